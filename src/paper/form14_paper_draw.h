#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "正在组卷 请稍候……": a full-screen wait after the login. Eight seconds after
// it loads it draws a set, shows the start notice and unloads itself; its
// timer ticks once.
class Form14 : public Form {
    Q_OBJECT
public:
    Form14();

    Timer* Timer1;

private:
    void Timer1_Timer();
};
