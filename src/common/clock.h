#pragma once
#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

// Where the program's timers get their ticks. The running program uses the
// event loop's timers; tests put a ManualClock in its place and run an hour
// of exam time in milliseconds.
class Clock {
public:
    using TimerId = int;
    virtual ~Clock() = default;
    // Starts a repeating timer; the first tick comes one interval from now.
    virtual TimerId start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void stop(TimerId id) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;
    TimerId start(int intervalMs, std::function<void()> onTick) override;
    void stop(TimerId id) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class ManualClock final : public Clock {
public:
    TimerId start(int intervalMs, std::function<void()> onTick) override;
    void stop(TimerId id) override;

    // Moves time forward, firing every tick that falls due, in time order.
    void advance(qint64 ms);
    qint64 now() const { return now_; }
    int activeTimers() const { return static_cast<int>(timers_.size()); }

private:
    struct Entry {
        qint64 interval;
        qint64 due;
        std::function<void()> onTick;
    };
    std::map<TimerId, Entry> timers_;
    qint64 now_ = 0;
    TimerId nextId_ = 1;
};

namespace clocks {
// The clock the program uses; a SystemClock unless a test installed another.
Clock& current();
// Installs a clock (not owned); nullptr restores the system clock.
void install(Clock* clock);
} // namespace clocks
