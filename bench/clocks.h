#pragma once
// The clocks, the first-paint watcher and the first-paint report that the
// benchmarks and their fresh processes share, in Qt alone, so that
// bench_floor, which links nothing of the program, uses the same ones as the
// benchmarks.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <utility>

namespace bench {

// Processor time of the calling thread, in milliseconds: what it worked,
// not what it waited while other processes had the processor.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The monotonic clock, in nanoseconds: the same in every process.
inline long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Processor time of the whole process, in milliseconds: for work handed to
// threads of its own, which the calling thread's time misses.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The calling thread's times as the scheduler keeps them
// (/proc/thread-self/schedstat), in milliseconds: on a processor, and ready to
// run but waiting for one while other threads had it. Both none where the
// system does not keep them.
struct Schedule {
    double onProcessorMs = 0, waitingForProcessorMs = 0;
    bool known = false;
};

inline Schedule threadSchedule()
{
    Schedule s;
    if (std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
        unsigned long long run = 0, delay = 0;
        s.known = std::fscanf(f, "%llu %llu", &run, &delay) == 2;
        std::fclose(f);
        s.onProcessorMs = run / 1e6;
        s.waitingForProcessorMs = delay / 1e6;
    }
    return s;
}

// A path's time the thread waited without working: the clock's time less the
// time it worked and less the time it waited for a processor, over the
// schedule's two readings at the path's start and end; what is left is what
// it waited for (a sleep, a lock, a pipe, another thread, the window system).
// Not a number where the schedule is not known.
inline double idleMs(double wallMs, const Schedule& atStart, const Schedule& atEnd)
{
    if (!atStart.known || !atEnd.known)
        return std::numeric_limits<double>::quiet_NaN();
    return std::max(0.0, wallMs - (atEnd.onProcessorMs - atStart.onProcessorMs) -
                             (atEnd.waitingForProcessorMs - atStart.waitingForProcessorMs));
}

// One turn of the event loop while a benchmark waits for the program: it
// sleeps until an event comes (the window system's expose, a posted paint,
// a timer), as the program's own loop does, so that the wait is counted as
// waiting, not as processor time spent asking for events over and over;
// the window system, on a busy machine, keeps it waiting longer or shorter.
inline void turn()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Lets the program go idle for a moment, as it does while the candidate reads
// a window: deferred deletions and posted events run, those they post too
// (a window made ahead among them), so that no work left over is charged to
// the next measurement.
inline void settle()
{
    QElapsedTimer idle;
    idle.start();
    // Wakes the loop while nothing else comes.
    QTimer wake;
    wake.start(5);
    while (idle.elapsed() < 20) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        turn();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a fresh start prints once its first window is on the screen: the
// monotonic clock's time (ns), the processor time the process used so far
// (us), and its main thread's time on a processor and waiting for one (us,
// threadSchedule; -1 where not known), for the benchmark that started it,
// which knows when it was started.
inline bool printStartTimes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpuUs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    const Schedule s = threadSchedule();
    std::printf("%lld %lld %lld %lld\n", monotonicNs(), cpuUs, s.known ? (long long)(s.onProcessorMs * 1e3) : -1LL,
                s.known ? (long long)(s.waitingForProcessorMs * 1e3) : -1LL);
    std::fflush(stdout);
    return true;
}

// Runs `atPaint` (if any) when the first paint of a widget it watches
// arrives, inside that paint event, before the widget draws.
class OnFirstPaint : public QObject {
public:
    explicit OnFirstPaint(std::function<void()> atPaint = {}) : atPaint_(std::move(atPaint)) {}
    bool seen() const { return seen_; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            if (atPaint_)
                atPaint_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> atPaint_;
    bool seen_ = false;
};

// Runs the event loop until the widget is painted; `atPaint` runs at its
// first paint.
inline void waitUntilPainted(QWidget& w, std::function<void()> atPaint = {})
{
    OnFirstPaint watch(std::move(atPaint));
    w.installEventFilter(&watch);
    while (!watch.seen())
        turn();
    w.removeEventFilter(&watch);
}

// From a start until a widget is painted: milliseconds of the clock, of the
// processor time of the thread that paints, and of the time it waited without
// working (idleMs; not a number where not measured).
struct Times {
    double wallMs, cpuMs;
    double waitMs = std::numeric_limits<double>::quiet_NaN();
};

// The times of a span from the moment it is made (or restarted): the clock's,
// the processor time (of the calling thread unless told), and what the
// thread waited without working.
class Stopwatch {
public:
    explicit Stopwatch(double (*processor)() = threadCpuMs) : processor_(processor) { restart(); }
    void restart()
    {
        atStart_ = threadSchedule();
        clock_.start();
        cpuAtStart_ = processor_();
    }
    Times elapsed() const
    {
        const double wallMs = clock_.nsecsElapsed() / 1e6, cpuMs = processor_() - cpuAtStart_;
        return {wallMs, cpuMs, idleMs(wallMs, atStart_, threadSchedule())};
    }

private:
    double (*processor_)();
    Schedule atStart_;
    QElapsedTimer clock_;
    double cpuAtStart_ = 0;
};

// The times from start() until the widget that widget() names, once start()
// has run, is painted; `atPaint` runs at its first paint, inside the times.
inline Times paintedAfter(const std::function<void()>& start, const std::function<QWidget*()>& widget,
                          std::function<void()> atPaint = {})
{
    const Stopwatch watch;
    start();
    waitUntilPainted(*widget(), std::move(atPaint));
    return watch.elapsed();
}

// For OnFirstPaint in a fresh process: once the first paint is on the
// screen, does `then` and ends the event loop, with 0 when `then` succeeded,
// else 1.
inline std::function<void()> thenQuit(std::function<bool()> then)
{
    return [then = std::move(then)] {
        // Queued: it runs once the paint has been put on the screen.
        QTimer::singleShot(0, qApp, [then] { QCoreApplication::exit(then() ? 0 : 1); });
    };
}

} // namespace bench
