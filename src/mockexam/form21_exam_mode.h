#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "模拟考试": the entry of the mock exam. The candidate picks the exam type and
// training or exam mode; the window stays loaded and hidden while the set
// chooser and the exam run, because the set chooser reads both choices.
class Form21 : public Form {
    Q_OBJECT
public:
    Form21();

    Frame* Frame3;
    Frame* Frame2; // 考试类型
    // ExamTypeChoice: (1) "无纸化考试" on screen; (0) the written paper, never
    // shown and outside (1)'s group, selected only by the opening of the
    // written paper, so the set chooser's dispatch never sees it.
    ControlArray<OptionButton> Option1;
    Frame* Frame1;                      // 练习模式
    ControlArray<OptionButton> Option2; // ExamModeChoice: (0) 训练模式, (1) 考试模式
    Label* Label2;                      // description of the chosen mode
    Button* Command4;                   // 进入模拟考试系统
    Button* Command1;                   // 返回
    Label* Label3;                      // software note

    static const QString TrainingDescription;
    static const QString ExamDescription;

protected:
    void Form_Load() override;
    void onCloseBox() override;

private:
    void Option2_Click();
    void Command4_Click();
    void Command1_Click();
    void Label2_Click();
};
