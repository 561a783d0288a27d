#pragma once
// A proof point: the first line of each function that does the work of a
// figure the benchmarks measure (TRAINER_PROOF_POINT();). In the program's
// builds it is nothing at all. In a proof build, whose TRAINER_PROOF names one
// function and a slowing ("Form65::Form_Load=slower:25", "startup::prepareRun=wait:10"),
// the point of that function alone makes it slower where it ends, each time
// (the name and slowing come as TRAINER_PROOF_SLOWING, from the build's proof_slowing.h):
//   - slower:P spends processor work of P % of the processor time the
//     function's thread took inside it, so that the function costs P % more;
//   - wait:MS sleeps that many milliseconds, as a function waiting on a lock
//     or a file would, spending no processor time;
//   - start:P spends, the first time the function ends and then never again,
//     processor work of P % of the processor time the whole process has
//     spent since it began: at the first paint of the program's first window
//     it makes the process's start, its own and Qt's included, P % slower.
// bench/compare.py builds such a build to show that it tells the slower
// program from the one before it. The function is named as the compiler
// writes it in the function's signature (Q_FUNC_INFO): class and namespaces,
// no arguments. Each process that holds a proof point says on its error
// output, at its end, how many times the named function was entered, so that
// a proof whose function the figure never reaches is not taken for made.
#include <QtGlobal>

#ifndef TRAINER_PROOF

#define TRAINER_PROOF_POINT() static_assert(true, "")

#else

#ifndef TRAINER_PROOF_SLOWING
#include "proof_slowing.h"
#endif
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

namespace proof {

struct Slowing {
    enum Kind { None, Slower, Wait, Start } kind = None;
    // A percentage of the function's processor time (or of the process's,
    // for Start), or milliseconds
    double amount = 0;
};

// The slowing `wanted` ("NAME=slower:P", "NAME=wait:MS", "NAME=start:P") asks of the function
// whose signature is `signature`: none unless NAME is its name, which stands
// in the signature before the arguments' "(" (or an ABI tag's "["), after the
// return type's space or the signature's start.
inline Slowing slowingFor(const char* wanted, const char* signature)
{
    const char* equals = std::strchr(wanted, '=');
    if (!equals || equals == wanted)
        return {};
    const std::string_view name(wanted, size_t(equals - wanted)), within(signature);
    for (size_t at = within.find(name); at != std::string_view::npos; at = within.find(name, at + 1)) {
        const char before = at == 0 ? ' ' : within[at - 1];
        const char after = at + name.size() < within.size() ? within[at + name.size()] : '\0';
        if ((before != ' ' && before != '*' && before != '&') || (after != '(' && after != '['))
            continue;
        const char* how = equals + 1;
        if (std::strncmp(how, "slower:", 7) == 0)
            return {Slowing::Slower, std::atof(how + 7)};
        if (std::strncmp(how, "wait:", 5) == 0)
            return {Slowing::Wait, std::atof(how + 5)};
        if (std::strncmp(how, "start:", 6) == 0)
            return {Slowing::Start, std::atof(how + 6)};
        return {};
    }
    return {};
}

inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor time of the whole process since it began, every thread's.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Spends `ms` of the calling thread's processor time.
inline void spend(double ms)
{
    const double until = threadCpuMs() + ms;
    volatile unsigned sink = 0;
    while (threadCpuMs() < until)
        for (int i = 0; i < 1000; ++i)
            sink = sink * 31 + unsigned(i);
}

// Whether a start slowing has been spent in this process: it is spent once.
inline std::atomic<bool> startSpent{false};

// How many times this process entered the named function, said at its end.
struct Entries {
    std::atomic<long> count{0};
    ~Entries() { std::fprintf(stderr, "proof %s: entered %ld times\n", TRAINER_PROOF_SLOWING, count.load()); }
};
inline Entries entries;

// The guard a proof point puts at the start of its function: at the scope's
// end it spends the slowing asked of that function, if any.
class Point {
public:
    explicit Point(const Slowing& slowing)
        : slowing_(slowing), cpuAtStart_(slowing.kind == Slowing::Slower ? threadCpuMs() : 0)
    {
        if (slowing_.kind != Slowing::None)
            ++entries.count;
    }
    ~Point()
    {
        if (slowing_.kind == Slowing::Slower) {
            spend((threadCpuMs() - cpuAtStart_) * slowing_.amount / 100);
        } else if (slowing_.kind == Slowing::Start) {
            if (!startSpent.exchange(true))
                spend(processCpuMs() * slowing_.amount / 100);
        } else if (slowing_.kind == Slowing::Wait) {
            const long long ns = (long long)(slowing_.amount * 1e6);
            const timespec wait{time_t(ns / 1000000000), long(ns % 1000000000)};
            nanosleep(&wait, nullptr);
        }
    }
    Point(const Point&) = delete;
    Point& operator=(const Point&) = delete;

private:
    Slowing slowing_;
    double cpuAtStart_;
};

} // namespace proof

#define TRAINER_PROOF_POINT() \
    static const ::proof::Slowing trainerProofSlowing = ::proof::slowingFor(TRAINER_PROOF_SLOWING, Q_FUNC_INFO); \
    const ::proof::Point trainerProofPoint(trainerProofSlowing)

#endif
