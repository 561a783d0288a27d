#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// What the three section windows of the written paper share: the caption,
// the frame of section buttons "试题类型" (the window's own section yellow and
// without a handler), "上一题"/"下一题", the orange action button, the red
// verdict line and "返回". The candidate moves between the windows by the
// section buttons and by stepping across items 34/35 and 49/50; a window
// left is hidden, not unloaded, and keeps its controls.
class WrittenSectionWindow : public Form {
    Q_OBJECT
public:
    enum class Section { SingleChoice, FillIn, ShortAnswer };

    Frame* Frame2;    // 试题类型
    Button* Command2; // 单选题
    Button* Command3; // 填空题
    Button* Command4; // 简答题
    Frame* Frame3;
    ControlArray<Button> cmd; // 0 上一题, 1 下一题
    Button* Command1;         // the action button; "交卷" hands the paper in
    Label* Label3;            // verdict line
    Button* Command5;         // 返回

    static const QString HandInCaption; // "交卷"

protected:
    // The window's own section, its action button's first caption and its
    // client area in twips.
    WrittenSectionWindow(Section own, const QString& actionCaption, int width, int height);

    virtual void cmd_Click(int index) = 0;
    // Command1 with any caption but "交卷".
    virtual void action() = 0;
    // Keeps the typed answer of item q as a step does in exam mode; the
    // single-choice window keeps each choice as it is made and has nothing to do.
    virtual void captureAnswer(int /*q*/) {}

    void onCloseBox() override { Command5_Click(); }

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void captureInExamMode();
};
