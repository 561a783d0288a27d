#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "考生须知": the full-screen notice before the timed paper, with "开始考试",
// which opens the exam loader. It is hidden, not unloaded.
class Form15 : public Form {
    Q_OBJECT
public:
    Form15();

    Button* Command1; // 开始考试

private:
    void Command1_Click();
};
