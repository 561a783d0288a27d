#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "《计算机应用基础》": describes the exam, holds the chosen set key in Combo1
// (SelectedSetKey) and, on "确定", starts the exam that the mode window
// selects. It stays loaded and hidden while the exam runs so that every
// set-dependent window can read the key.
class Form10 : public Form {
    Q_OBJECT
public:
    Form10();

    Label* Label1; // title
    Label* Label2; // description of the exam
    Frame* Frame2;
    Frame* Frame1; // 考试类型
    Label* Label5;
    Label* Label6;
    Frame* Frame3;    // set box
    ComboBox* Combo1; // SelectedSetKey
    Button* Command2; // 确定
    Label* Label3;    // 模拟
    Label* Label4;    // 考试
    Button* Command1; // 返回

    // "确定" for the full paperless paper in training mode: a fresh paper,
    // its four banks loaded, the time bar loaded and standing still, and the
    // single-choice section on question 1 with the hand-in label "退出". No
    // exam type of the mode window leads here yet.
    void StartPaperlessPaper();

protected:
    void Form_Load() override;
    // Once this window is painted, while the candidate picks a set, the exam
    // window is made ahead.
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void onCloseBox() override;

private:
    void Command1_Click();
    void Command2_Click();
    void startOperationExam(bool clockRuns);

    bool readAheadAfterPaint_ = false; // shown, its first paint not yet done
};
