#pragma once

// The one exam clock model. Every exam clock of the program counts whole
// minutes down on its minute timer and, beside it, seconds 59..0 on its second
// timer; the windows own the two timers (other windows switch them on and off)
// and hand their ticks to a Countdown, which decides what a tick means.
class Countdown {
public:
    enum class Event { None, Notice, TimeUp };
    // Most clocks end on the tick that brings them to 0; the exam's typing
    // task shows its 0 for one more minute and ends on the tick after.
    enum class Ending { OnReachingZero, OnTickAfterZero };

    // noticeAt: the minute value at which the window shows its last-minutes
    // notice, or -1 for a clock that shows none.
    explicit Countdown(int minutes, int noticeAt = -1, Ending ending = Ending::OnReachingZero)
    {
        reset(minutes, noticeAt, ending);
    }

    void reset(int minutes, int noticeAt = -1, Ending ending = Ending::OnReachingZero);

    // One minute less. Reports Notice once when the minutes reach noticeAt and
    // TimeUp once at the end; after time-up no tick reports anything again,
    // however long the window's message stays open (a clock that ends on
    // reaching 0 shows its minutes running on below it meanwhile).
    Event minuteTick();
    // The seconds run 59..0 and wrap, independent of the minutes.
    void secondTick();

    int minutes() const { return minutes_; }
    int seconds() const { return seconds_; }
    bool over() const { return over_; }

private:
    int minutes_ = 0;
    int seconds_ = 0;
    int noticeAt_ = -1;
    Ending ending_ = Ending::OnReachingZero;
    bool over_ = false;
};
