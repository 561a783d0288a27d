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
#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <utility>

namespace bench {

// The monotonic clock, in nanoseconds: the same in every process.
inline long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Processor time of the calling thread, in milliseconds: what it worked,
// not what it waited while other processes had the processor.
inline double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor time of the whole process, in milliseconds: for work handed to
// threads of its own, which the calling thread's time misses.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Lets the program go idle for a moment, as it does while the candidate reads
// a window: deferred deletions and posted events run, those they post too
// (a window made ahead among them), so that no work left over is charged to
// the next measurement.
inline void settle()
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 20) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// What a fresh start prints once its first window is on the screen: the
// monotonic clock's time (ns) and the processor time the process used so far
// (us), for the benchmark that started it.
inline bool printStartTimes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpuUs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("%lld %lld\n", monotonicNs(), cpuUs);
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
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w.removeEventFilter(&watch);
}

// From a start until a widget is painted: milliseconds of the clock and of
// the processor time of the thread that paints.
struct Times {
    double wallMs, cpuMs;
};

// The times from start() until the widget that widget() names, once start()
// has run, is painted; `atPaint` runs at its first paint, inside the times.
inline Times paintedAfter(const std::function<void()>& start, const std::function<QWidget*()>& widget,
                          std::function<void()> atPaint = {})
{
    QElapsedTimer t;
    t.start();
    const double cpuAtStart = threadCpuMs();
    start();
    waitUntilPainted(*widget(), std::move(atPaint));
    return {t.nsecsElapsed() / 1e6, threadCpuMs() - cpuAtStart};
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
