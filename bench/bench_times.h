#pragma once
// A window's paint timed both by the clock and by the processor time of the
// thread that paints: the benchmarks that judge processor time set the
// program against a plain window on work alone, whatever else the machine
// runs meanwhile, and print the clock's times beside.
#include "bench_support.h"
#include <QElapsedTimer>
#include <QWidget>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

// Processor time of the calling thread, in milliseconds: what it worked,
// not what it waited while other processes had the processor.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// From a start until a widget is painted: milliseconds of the clock and of
// the processor time of the thread that paints.
struct Times {
    double wallMs, cpuMs;
};

// The times from start() until the widget that widget() names, once start()
// has run, is painted; what the paint left pending is done after.
inline Times untilPainted(const std::function<void()>& start, const std::function<QWidget*()>& widget)
{
    FirstPaint watcher;
    QElapsedTimer t;
    t.start();
    const double cpuAtStart = threadCpuMs();
    start();
    QWidget* w = widget();
    w->installEventFilter(&watcher);
    waitForPaint(watcher);
    const Times times = {t.nsecsElapsed() / 1e6, threadCpuMs() - cpuAtStart};
    w->removeEventFilter(&watcher);
    settle();
    return times;
}

// Rounds of a window of the program against a plain window drawing the
// same: the times of each side, by the clock and in processor time, and the
// rounds' own ratios.
struct PairedRounds {
    std::vector<double> plainMs, programMs, plainCpuMs, programCpuMs, wallRatios, cpuRatios;

    void add(const Times& plain, const Times& program)
    {
        plainMs.push_back(plain.wallMs);
        programMs.push_back(program.wallMs);
        plainCpuMs.push_back(plain.cpuMs);
        programCpuMs.push_back(program.cpuMs);
        wallRatios.push_back(program.wallMs / plain.wallMs);
        cpuRatios.push_back(program.cpuMs / plain.cpuMs);
    }
};

} // namespace bench
