#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "填空题": the fill-in questions of the exam point chosen on the chapter
// study window, one at a time. The answer is judged with up to three tries;
// the judge button's caption is the judging state of the question on screen.
// Its load is the fill-in bank.
class Form5 : public Form {
    Q_OBJECT
public:
    Form5();

    // Header, written by the window that opens this one.
    Frame* Frame2;
    Label* Label6; // chapter
    Label* Label3; // exam point

    Frame* Frame1;
    Label* Label4;    // instruction
    TextBox* Text2;   // question
    Label* Label5;    // 填写答案：
    LineBox* Text1;   // answer
    Label* Label7;    // verdict
    Button* Command2; // 评判试题 / 重新填写 / 查看分析 / 查看答案

    Frame* Frame3;
    Label* Label1;  // 习题类型
    ListBox* List1; // exercise types

    ControlArray<Button> Command1; // 0 上一题, 1 下一题
    Button* Command3;              // 返回

protected:
    void Form_Load() override;
    // The close box leads back to the chapter study window, as "返回" does:
    // closing must never leave the program with only hidden windows.
    void onCloseBox() override { Command3_Click(); }

private:
    void judgeAnswer();
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void List1_Click();
};
