#include "common/countdown.h"

void Countdown::reset(int minutes, int noticeAt)
{
    minutes_ = minutes;
    seconds_ = 0;
    noticeAt_ = noticeAt;
    over_ = minutes <= 0;
}

Countdown::Event Countdown::minuteTick()
{
    if (over_)
        return Event::None;
    --minutes_;
    if (minutes_ <= 0) {
        minutes_ = 0;
        over_ = true;
        return Event::TimeUp;
    }
    return minutes_ == noticeAt_ ? Event::Notice : Event::None;
}

void Countdown::secondTick()
{
    seconds_ = seconds_ == 0 ? 59 : seconds_ - 1;
}
