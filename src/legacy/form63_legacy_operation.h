#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The operation questions 11 to 29 of the older thirty-item paper, one at a
// time: Windows file tasks, Word, Excel and PowerPoint documents, an Internet
// Explorer task and an e-mail task. Loading it has the chosen set's working
// folders reset on a worker thread and writes the set's task texts and model
// steps into rows 11 to 29; showing it puts no question up until a navigation
// press. It
// hands over to the single-choice section before question 11, to the typing
// task at question 30 and to the operation section at its last button.
class Form63 : public Form {
    Q_OBJECT
public:
    Form63();

    Frame* Frame2;                 // the top bar
    Label* Label26;                // "第"
    Label* Label2;                 // number of the question on screen
    Label* Label3;                 // "题"
    Label* Label23;                // "共"
    Label* Label24;                // "30"
    Label* Label25;                // "题"
    ControlArray<Button> Command1; // 最前一题, 上一题, 下一题, 最后一题
    Label* Label47;                // 返回
    Label* Label46;                // 交卷, or 退出 under review (HandInCaption)
    TextBox* Text1;                // task text of the question on screen
    Button* Command3;              // open button: the material of the question in hand
    Button* Command2;              // 试题评析

    // The confirmation of a hand-in.
    static QString HandInConfirmText();

protected:
    void Form_Load() override;
    // The close box returns to the operation section, as "返回" does, so a
    // window always stays on screen.
    void onCloseBox() override { Label47_Click(); }

private:
    // Every press waits for the window's reset (folders::afterFolderWork)
    // without freezing it, and the presses made meanwhile run after it in the
    // order last made, each on the question in hand at its turn.
    void Command1_Click(int index);
    void navigate(int index);
    void Command2_Click();
    void Command3_Click();
    void Label46_Click();
    void handInOrLeave();
    void Label47_Click();
    // Number, task text and open-button caption of CurrentQuestion.
    void showCurrentQuestion();
};
