#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The compact panel of the operation section: the task in hand in a small
// text box with a one-line bar, for working beside the task's program while
// the paper's windows are hidden. "返回" leads back to the operation section.
class Form1 : public Form {
    Q_OBJECT
public:
    Form1();

    Frame* Frame2; // the bar
    Label* Label1;
    Label* Label2; // the number of the task
    Label* Label3;
    Label* Label23;
    Label* Label24;
    Label* Label25;
    ControlArray<Button> Command1; // 最前一题, 上一题, 下一题, 最后一题
    Label* Label47;                // 返回
    Label* Label46;                // the hand-in label, HandInCaption
    TextBox* Text1;                // task text
    Button* Command3;              // open the task's program (OpenApplicationCaption)
    Button* Command5;              // 打开考生文件夹
    Button* Command2;              // 试题评析

    // Brings operation question q (37..44) on screen: its number and task
    // text, and the program button hidden for 37, shown with the caption of
    // q's program otherwise. Neither shows the window nor sets CurrentQuestion.
    void ShowPanelQuestion(int q);

protected:
    void Form_Load() override;

private:
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Label47_Click();
    // The moves of the navigation buttons.
    void connectMoves();
    void Command1_Click(int index);
    void Label46_Click();
};
