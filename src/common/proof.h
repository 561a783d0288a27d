#pragma once
// A proof point: the first line of each function that does the work of a
// figure the benchmarks measure (TRAINER_PROOF_POINT();). In the program's
// builds it is nothing at all. In a proof build, whose TRAINER_PROOF names
// functions and their slowings, one or more joined by commas
// ("Form65::Form_Load=slower:25", "Form4::Combo1_Click=wait:10,bank::parse=wait:10"),
// the point of each function named makes it slower where it ends, each time
// (the names and slowings come as TRAINER_PROOF_SLOWING, from the build's proof_slowing.h):
//   - slower:P spends processor work of P % of the processor time the
//     function's thread took inside it, less the time of named functions it
//     called (their work and their slowing), so that a path through several
//     named functions costs P % more, never more than that;
//   - wait:MS sleeps that many milliseconds, as a function waiting on a lock
//     or a file would, spending no processor time;
//   - painted:P makes what a press sets off P % slower, Qt's layout and
//     paint of the windows it leads to included: at the end of each paint of
//     one of the program's windows after the function was entered
//     (forms/proof_paints.h tells it of them) it spends P % of the
//     processor time its thread took since the function's entry or the last
//     such spending, less what named functions already made slower, until
//     the paint of the program's window in front (the one shown last: a
//     window the press shows, or the one it was pressed in) has ended; a
//     window under it, or the one the press leaves, may paint first; or
//     until the work it queued has been handled where no window it showed
//     awaits its paint (forms/proof_paints.h tells it of that too): then
//     the response is over. A painted function entered before its end adds
//     nothing;
//   - start:P spends, once, at the end of the next paint of one of the
//     program's windows after the function ended, processor work of P % of
//     the processor time the whole process has spent since it began: named
//     in the program's first window, it makes the process's start, its own
//     and Qt's included, P % slower.
// bench/compare.py builds such a build to show that it tells the slower
// program from the one before it. A function is named as the compiler
// writes it in the function's signature (Q_FUNC_INFO): class and namespaces,
// no arguments. Each process that holds a proof point says on its error
// output, at its end, how many times each named function was entered, so
// that a proof whose function the figures never reach is not taken for made.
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
#include <ctime>
#include <string>
#include <string_view>

namespace proof {

struct Slowing {
    enum Kind { None, Slower, Wait, Start, Painted } kind = None;
    // A percentage of the function's processor time (or of the process's,
    // for Start), or milliseconds
    double amount = 0;
    // Which of the build's slowings, counted from 0
    int index = -1;
};

// The most slowings one proof build names.
inline constexpr int kMostSlowings = 64;

// The build's slowing number `index`, "NAME=KIND:AMOUNT", or an empty view.
inline std::string_view nthSlowing(std::string_view all, int index)
{
    for (int i = 0;; ++i) {
        const size_t comma = all.find(',');
        if (i == index)
            return all.substr(0, comma);
        if (comma == std::string_view::npos)
            return {};
        all.remove_prefix(comma + 1);
    }
}

// The slowing `wanted` asks of the function whose signature is `signature`:
// the first of its slowings ("NAME=slower:P", "NAME=wait:MS", "NAME=start:P",
// joined by commas) whose NAME is the function's name, which stands in the
// signature before the arguments' "(" (or an ABI tag's "["), after the
// return type's space or the signature's start; none when no NAME is.
inline Slowing slowingFor(const char* wanted, const char* signature)
{
    const std::string_view within(signature);
    for (int index = 0; index < kMostSlowings; ++index) {
        const std::string_view one = nthSlowing(wanted, index);
        if (one.empty())
            break;
        const size_t equals = one.find('=');
        if (equals == std::string_view::npos || equals == 0)
            continue;
        const std::string_view name = one.substr(0, equals), how = one.substr(equals + 1);
        for (size_t at = within.find(name); at != std::string_view::npos; at = within.find(name, at + 1)) {
            const char before = at == 0 ? ' ' : within[at - 1];
            const char after = at + name.size() < within.size() ? within[at + name.size()] : '\0';
            if ((before != ' ' && before != '*' && before != '&') || (after != '(' && after != '['))
                continue;
            const auto amount = [&how](size_t skip) { return std::atof(std::string(how.substr(skip)).c_str()); };
            if (how.starts_with("slower:"))
                return {Slowing::Slower, amount(7), index};
            if (how.starts_with("wait:"))
                return {Slowing::Wait, amount(5), index};
            if (how.starts_with("start:"))
                return {Slowing::Start, amount(6), index};
            if (how.starts_with("painted:"))
                return {Slowing::Painted, amount(8), index};
            return {};
        }
    }
    return {};
}

// A processor-time clock's reading, in milliseconds.
inline double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor time of the calling thread.
inline double threadCpuMs()
{
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

// Processor time of the whole process since it began, every thread's.
inline double processCpuMs()
{
    return cpuMs(CLOCK_PROCESS_CPUTIME_ID);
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

// Processor time this thread has spent on the slowings themselves, so that
// a test tells them from Qt's own work around a paint.
inline thread_local double slowedMs = 0;

// Spends `ms` as a slowing, counted in `slowedMs`.
inline void slow(double ms)
{
    const double at = threadCpuMs();
    spend(ms);
    slowedMs += threadCpuMs() - at;
}

// Whether a start slowing has been asked in this process: it is spent once.
inline std::atomic<bool> startAsked{false};

// Processor time this thread has spent inside named functions already made
// slower, their work and their slowing: a function's own work is its time
// less that of the named functions it called, already made slower there.
inline thread_local double coveredByPoints = 0;

// Spends `percent` % of the thread's own work since `cpuMark`, when the
// work already made slower stood at `coveredMark`: its time less that of the
// named functions it called, already made slower there. Then all of it, the
// spending too, counts as made slower, so that an enclosing named function
// does not make it slower again.
inline void spendShare(double cpuMark, double coveredMark, double percent)
{
    slow((threadCpuMs() - cpuMark - (coveredByPoints - coveredMark)) * percent / 100);
    coveredByPoints = coveredMark + (threadCpuMs() - cpuMark);
}

// What this thread owes at the end of the next paint of one of the
// program's windows.
struct AwaitedPaint {
    // A start slowing's share of the process's processor time; 0 when none
    double startPercent = 0;
    // A painted slowing's share, 0 when none, and from when its thread's
    // work is counted
    double percent = 0;
    double cpuMark = 0;
    double coveredMark = 0;

    // The painted share counted afresh from now.
    void markNow()
    {
        cpuMark = threadCpuMs();
        coveredMark = coveredByPoints;
    }
    // Spends the painted share owed so far; then either the response is
    // over, or its share is counted afresh from now.
    void spendPainted(bool over)
    {
        if (percent == 0)
            return;
        spendShare(cpuMark, coveredMark, percent);
        if (over)
            percent = 0;
        else
            markNow();
    }
};
inline thread_local AwaitedPaint awaited;

// Whether the end of the paint about to be made may be awaited on this
// thread: a slowing entered before it awaits it, or a start slowing not yet
// asked may be asked inside it.
inline bool paintAwaited()
{
    static const bool startNamed = std::string_view(TRAINER_PROOF_SLOWING).find("=start:") != std::string_view::npos;
    return awaited.startPercent > 0 || awaited.percent > 0 || (startNamed && !startAsked);
}

// A paint of one of the program's windows has ended on this thread, of the
// window in front or of another: spends what the slowings entered before it
// owe. A painted slowing is owed until the window in front has painted.
inline void paintEnded(bool inFront)
{
    AwaitedPaint& a = awaited;
    if (a.startPercent > 0) {
        slow(processCpuMs() * a.startPercent / 100);
        a.startPercent = 0;
    }
    a.spendPainted(inFront);
}

// Set by forms/proof_paints.h: called as a painted function returns, so
// that the program's event loop tells when what it queued has been handled.
inline void (*paintedReturned)() = nullptr;

// What a painted function queued as it returned (its layout, the paints of
// windows already up, work posted on) has been handled: its share of the
// work so far is spent now. It is owed still where the window in front was
// shown and has not painted yet, as its expose comes from the window
// system later; else the response is over, and work after it (a piece of a
// window made ahead, then a later press) is not charged to it.
inline void queuedWorkDone(bool frontAwaitsPaint)
{
    awaited.spendPainted(!frontAwaitsPaint);
}

// How many times this process entered each named function, said at its end,
// a line for each of the build's slowings.
struct Entries {
    std::atomic<long> count[kMostSlowings]{};
    ~Entries()
    {
        for (int i = 0; i < kMostSlowings; ++i) {
            const std::string_view one = nthSlowing(TRAINER_PROOF_SLOWING, i);
            if (one.empty())
                break;
            std::fprintf(stderr, "proof %.*s: entered %ld times\n", int(one.size()), one.data(), count[i].load());
        }
    }
};
inline Entries entries;

// The guard a proof point puts at the start of its function: at the scope's
// end it spends the slowing asked of that function, if any.
class Point {
public:
    explicit Point(const Slowing& slowing)
        : slowing_(slowing), cpuAtStart_(slowing.kind == Slowing::Slower ? threadCpuMs() : 0),
          coveredAtStart_(coveredByPoints)
    {
        if (slowing_.kind != Slowing::None)
            ++entries.count[slowing_.index];
        if (slowing_.kind == Slowing::Painted && awaited.percent == 0) {
            awaited.percent = slowing_.amount;
            awaited.markNow();
        }
    }
    ~Point()
    {
        if (slowing_.kind == Slowing::Slower) {
            spendShare(cpuAtStart_, coveredAtStart_, slowing_.amount);
        } else if (slowing_.kind == Slowing::Start) {
            if (!startAsked.exchange(true))
                awaited.startPercent = slowing_.amount;
        } else if (slowing_.kind == Slowing::Painted) {
            if (paintedReturned)
                paintedReturned();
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
    double coveredAtStart_;
};

} // namespace proof

#define TRAINER_PROOF_POINT() \
    static const ::proof::Slowing trainerProofSlowing = ::proof::slowingFor(TRAINER_PROOF_SLOWING, Q_FUNC_INFO); \
    const ::proof::Point trainerProofPoint(trainerProofSlowing)

#endif
