#pragma once
// The calling thread's processor time, and processor work of a given amount,
// in the C library alone: for the benchmarks and for the probe of the probe
// build (bench/probe), which links nothing else.
#include <ctime>

namespace bench {

// Processor time of the calling thread, in milliseconds: what it worked,
// not what it waited while other processes had the processor.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor work of the calling thread, of the given milliseconds.
inline void spendProcessorMs(double ms)
{
    if (ms <= 0)
        return;
    const double until = threadCpuMs() + ms;
    volatile unsigned sink = 0;
    do {
        for (int i = 0; i < 2000; ++i)
            sink = sink * 31 + unsigned(i);
    } while (threadCpuMs() < until);
}

} // namespace bench
