#pragma once
#include "common/countdown.h"
#include <functional>

class Form;
class Label;
class Timer;

// The minute tick of an exam window's clock, the same for the mock exam and
// the paperless paper: the minutes label shows the minutes left, and the
// notice (Form17) comes at its minute. At time-up both of the window's timers
// stop first, so that no minute counts on below 0 and no second time-up
// comes while the message is open; the candidate reads "时间已到，考试结束！";
// then `end` ends the exam, unless the window went while the message was
// open: the exam it timed ended otherwise, and another may have begun.
// Nothing of the window is touched after the message but through `end`.
namespace shared {

struct ExamClock {
    Form& window;
    Countdown& countdown;
    Label* minutes;     // the minutes left
    Timer* minuteTimer; // the window's minute tick
    Timer* secondTimer; // and its second tick
};

void examMinuteTick(const ExamClock& clock, const std::function<void()>& end);

} // namespace shared
