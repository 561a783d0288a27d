#pragma once
#include "written/section_window.h"

// The fill-in section of the written paper, items 35 to 49. The action
// button's caption is its state: "评判试题" judges the typed answer (three
// tries, a message for each), "重新填写" clears for the next try, "查看分析"
// and "查看答案" show the key and explanation, "交卷" hands the paper in. In
// exam mode every step keeps the answer of the item it leaves in OptionE and
// records it on the item's tile, without a message.
class Form13 : public WrittenSectionWindow {
    Q_OBJECT
public:
    Form13();

    Frame* Frame1;
    Label* Label4;  // reading hint
    TextBox* Text2; // the stem
    Label* Label5;  // 填写答案：
    LineBox* Text1; // the answer

    static const QString JudgeCaption;    // 评判试题
    static const QString RetryCaption;    // 重新填写
    static const QString AnalysisCaption; // 查看分析
    static const QString AnswerCaption;   // 查看答案

protected:
    void Form_Load() override;
    void cmd_Click(int index) override;
    void action() override;
    void captureAnswer(int q) override;

private:
    void judgeAnswer();
    void retry();
};
