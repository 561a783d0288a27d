/*
 * Runs repeating callbacks under integer ids, driven by Qt's event loop or by time moved by hand.
 * The installed clock is used first, else one SystemClock built on first need. Each clock counts
 * its ids up from 1 without reusing them, so stopping an old id cannot hit a newer timer.
 */
#include "common/clock.h"
#include <QHash>
#include <QPointer>
#include <QTimer>

struct SystemClock::Impl {
    QHash<TimerId, QPointer<QTimer>> timers;
    TimerId nextId = 1;
};

SystemClock::SystemClock() : impl_(std::make_unique<Impl>()) {}

SystemClock::~SystemClock()
{
    for (auto& t : impl_->timers)
        delete t.data();
}

Clock::TimerId SystemClock::start(int intervalMs, std::function<void()> onTick)
{
    auto* timer = new QTimer();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(onTick));
    const TimerId id = impl_->nextId++;
    impl_->timers.insert(id, timer);
    timer->start();
    return id;
}

void SystemClock::stop(TimerId id)
{
    if (auto t = impl_->timers.take(id)) {
        t->stop();
        t->deleteLater(); // the tick that stops it may still be on the stack
    }
}

Clock::TimerId ManualClock::start(int intervalMs, std::function<void()> onTick)
{
    const TimerId id = nextId_++;
    // At least 1, because with a step of 0 the due time would never pass the target and advance()
    // would not end.
    const qint64 interval = intervalMs > 0 ? intervalMs : 1;
    timers_[id] = Entry{interval, now_ + interval, std::move(onTick)};
    return id;
}

void ManualClock::stop(TimerId id)
{
    timers_.erase(id);
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = now_ + ms;
    for (;;) {
        auto next = timers_.end();
        // The strict comparison leaves ties to the lowest id, as the map is ordered by id.
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end())
            break;
        now_ = next->second.due;
        // Moved on before the tick, which may erase this entry. With an interval of 1000,
        // advance(2500) from 0 ticks at 1000 and 2000, then leaves the time at 2500.
        next->second.due += next->second.interval;
        // Copy: the tick may stop or restart its own timer.
        auto onTick = next->second.onTick;
        onTick();
    }
    now_ = target;
}

namespace clocks {
namespace {
Clock*& installed()
{
    static Clock* c = nullptr;
    return c;
}
} // namespace

Clock& current()
{
    if (Clock* c = installed())
        return *c;
    static SystemClock system;
    return system;
}

void install(Clock* clock)
{
    installed() = clock;
}
} // namespace clocks
