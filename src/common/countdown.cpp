#include "common/countdown.h"

void Countdown::reset(int minutes, int noticeAt, Ending ending)
{
    minutes_ = minutes > 0 ? minutes : 0;
    seconds_ = 0;
    noticeAt_ = noticeAt;
    ending_ = ending;
    over_ = false;
}

Countdown::Event Countdown::minuteTick()
{
    if (over_) {
        // A clock that ended on reaching 0 goes on counting below it while
        // its window's message is open; the other one holds its 0.
        if (ending_ == Ending::OnReachingZero)
            --minutes_;
        return Event::None;
    }
    if (minutes_ > 0) {
        --minutes_;
        if (minutes_ > 0 || ending_ == Ending::OnTickAfterZero)
            return minutes_ == noticeAt_ ? Event::Notice : Event::None;
    }
    over_ = true;
    return Event::TimeUp;
}

void Countdown::secondTick()
{
    seconds_ = seconds_ == 0 ? 59 : seconds_ - 1;
}
