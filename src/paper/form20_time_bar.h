#pragma once
#include "common/countdown.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include <cstdint>

// The time bar of the paperless paper: a narrow strip without border at the
// top of the screen, kept above every other window, with "看题", the
// candidate and the time left. Its clock starts when it loads and runs while
// it is hidden; at four minutes left it shows the notice, at none it ends the
// paper: the clock stops and, once the candidate has read that the time is
// up, the paper is handed in as a confirmed "交卷" hands it in, to the results.
// While the timed paper runs nothing closes it away: the window manager's
// close (the bar has no close box of its own) is refused.
class Form20 : public Form {
    Q_OBJECT
public:
    Form20();

    Frame* Frame1;
    Label* Label1; // 看题
    Frame* Frame3;
    Label* Label2; // the candidate and the admission number
    Frame* Frame4;
    Label* Label7; // 剩余时间：
    Label* Label3; // minutes
    Label* Label4; // :
    Label* Label5; // seconds
    Timer* Timer1; // minute tick
    Timer* Timer2; // second tick

    int16_t MinutesLeft() const { return static_cast<int16_t>(clock_.minutes()); }

protected:
    void Form_Load() override;
    // Refused while the timed paper runs: the clock leaves with the hand-in.
    void onCloseBox() override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Label1_Click();

    // 89 minutes, the notice at four left.
    Countdown clock_{89, 4};
};
