// The probe of the benchmarks' probe build (TRAINER_BENCH_PROBE): the
// program's own code is compiled there with -finstrument-functions, and every
// entry into one of its functions comes here first. When BENCH_SLOWER_IN
// names a function ("Form65::Form65", "startup::run") and a benchmark has
// armed work or a wait for the program's path now running, the first entry
// into that function spends it: processor work of the armed milliseconds, and
// a sleep of the armed milliseconds, then disarms. So a judge is shown to
// catch the program made slower where its work is done, without a line of the
// program changed.
//
// A function is found by the name its dynamic symbol demangles to, up to its
// parameters: functions of the program's shared libraries that are exported,
// not those local to a file (an unnamed namespace, static).
#include "../cpu_work.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#define NOT_PROBED __attribute__((no_instrument_function))

extern "C" {
// The work and the wait armed for the program's path now running, in
// milliseconds; set by the benchmark (bench::armedSlowerMs, armedWaitMs),
// spent and zeroed at the first entry into the named function, then noted
// (noteSpent).
double benchProbeWorkMs = 0;
double benchProbeWaitMs = 0;
}

namespace {

NOT_PROBED const std::string& target()
{
    static const std::string name = [] {
        const char* in = std::getenv("BENCH_SLOWER_IN");
        return std::string(in ? in : "");
    }();
    return name;
}

NOT_PROBED void wait(double ms)
{
    timespec t{time_t(ms / 1e3), long(std::fmod(ms, 1e3) * 1e6)};
    while (nanosleep(&t, &t) != 0) {
    }
}

// Whether the function at `fn` is the one named, from its symbol.
NOT_PROBED bool named(void* fn)
{
    Dl_info info{};
    if (dladdr(fn, &info) == 0 || info.dli_sname == nullptr)
        return false;
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    const char* name = status == 0 && demangled ? demangled : info.dli_sname;
    const std::string& want = target();
    const bool match =
        std::strncmp(name, want.c_str(), want.size()) == 0 && (name[want.size()] == '(' || name[want.size()] == '\0');
    std::free(demangled);
    return match;
}

// Each thread's answers so far, by address: a function's name is looked up
// once, not at every entry.
struct Seen {
    void* fn = nullptr;
    bool match = false;
};
constexpr unsigned kSeen = 4096;
thread_local Seen seen[kSeen];

NOT_PROBED bool isTarget(void* fn)
{
    Seen& s = seen[(reinterpret_cast<unsigned long>(fn) >> 4) % kSeen];
    if (s.fn != fn)
        s = {fn, named(fn)};
    return s.match;
}

// Each spending noted as one byte added to the file BENCH_PROBE_SPENT_FILE
// names, which the benchmark reads, also where the program ran as a fresh
// process of its own.
NOT_PROBED void noteSpent()
{
    if (const char* path = std::getenv("BENCH_PROBE_SPENT_FILE")) {
        const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0600);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = write(fd, "x", 1);
            close(fd);
        }
    }
}

} // namespace

extern "C" NOT_PROBED void __cyg_profile_func_enter(void* fn, void*)
{
    if (target().empty() || !isTarget(fn))
        return;
    double none = 0, workMs = 0, waitMs = 0;
    __atomic_exchange(&benchProbeWorkMs, &none, &workMs, __ATOMIC_SEQ_CST);
    __atomic_exchange(&benchProbeWaitMs, &none, &waitMs, __ATOMIC_SEQ_CST);
    if (workMs <= 0 && waitMs <= 0)
        return;
    if (workMs > 0)
        bench::spendProcessorMs(workMs);
    if (waitMs > 0)
        wait(waitMs);
    noteSpent();
}

extern "C" NOT_PROBED void __cyg_profile_func_exit(void*, void*) {}
