#pragma once
// The clocks and the first-paint report that the benchmarks and their fresh
// processes share, in Qt alone, so that bench_floor, which links nothing of
// the program, uses the same ones as the benchmarks.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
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

// After the watched window's first paint, once it is on the screen, does
// `then` and ends the event loop, with 0 when `then` succeeded, else 1.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool()> then) : then_(std::move(then)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: it runs once the paint has been put on the screen.
            QTimer::singleShot(0, qApp, [this] { QCoreApplication::exit(then_() ? 0 : 1); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> then_;
    bool seen_ = false;
};

} // namespace bench
