#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "简答题": the short-answer questions of the exam point chosen on the
// chapter study window, one at a time, with a box to answer in that nothing
// reads, and the reference answer on request. Its load is the short-answer
// bank.
class Form26 : public Form {
    Q_OBJECT
public:
    Form26();

    // Header, written by the window that opens this one.
    Frame* Frame2;
    Label* Label3; // chapter
    Label* Label4; // exam point

    Frame* Frame3;
    Label* Label1;  // instruction
    Label* Label5;  // question
    LineBox* Text1; // the candidate's answer, never read

    Frame* Frame4;
    ControlArray<Button> Command1; // 0 上一题, 1 下一题
    Frame* Frame1;
    Button* Command2; // 参考答案
    Button* Command8; // 返回

    Frame* Frame5;
    Label* Label2;  // 习题类型
    ListBox* List1; // exercise types

protected:
    void Form_Load() override;
    // The close box leads back to the chapter study window, as "返回" does:
    // closing must never leave the program with only hidden windows.
    void onCloseBox() override { Command8_Click(); }

private:
    void Command1_Click(int index);
    void Command2_Click();
    void Command8_Click();
    void List1_Click();
};
