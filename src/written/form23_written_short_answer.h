#pragma once
#include "written/section_window.h"

// The short-answer section of the written paper, items 50 to 55, the last of
// the paper. Short answers are never judged: "参考答案" shows the reference
// answer; in exam mode every step keeps the typed answer and marks the
// item's tile as attempted, and the action button becomes "交卷" for good.
class Form23 : public WrittenSectionWindow {
    Q_OBJECT
public:
    Form23();

    Frame* Frame1;
    Label* Label1;  // reading hint
    Label* Label5;  // the question
    LineBox* Text1; // the answer

protected:
    void Form_Load() override;
    void cmd_Click(int index) override;
    void action() override;
    void captureAnswer(int q) override;
};
