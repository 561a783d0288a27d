#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "操作步骤": the shared window for a model solution, an answer with its
// analysis, or the model steps of a task. Callers write Text1, reveal the
// first n demonstration links and may hide "查看答案"; the window itself only
// opens the chosen set's answer folder and the links.
class Form9 : public Form {
    Q_OBJECT
public:
    Form9();

    TextBox* Text1;
    Label* Label1;              // "操作演示"
    ControlArray<Label> Label3; // links 1..6
    Button* Command1;           // 查看答案
    Button* Command2;           // 关闭

    // Makes links 1..n visible (callers never hide one).
    void showLinks(int n);

protected:
    void Form_Load() override;
    // The close box does what "关闭" does, waiting as it waits.
    void onCloseBox() override { Command2_Click(); }

private:
    void Command1_Click();
    void Command2_Click();
    void Label3_Click(int index);
};
