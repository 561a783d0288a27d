#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "进入答题，请等待。": the full-screen wait before the first question. Eight
// seconds after it loads it draws the set of the exam, starts a fresh paper
// of that set with its time bar, opens the single-choice section on
// question 1 with the analysis buttons hidden, and unloads itself; its timer
// ticks once.
class Form27 : public Form {
    Q_OBJECT
public:
    Form27();

    Timer* Timer1;

private:
    void Timer1_Timer();
};
