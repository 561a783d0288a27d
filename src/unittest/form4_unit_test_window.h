#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/judge.h"

// "单元测验": a test of forty single-choice questions on one of seven units.
// Each choice is judged at once into the hidden result grid (Form3); the
// window itself shows no verdict. "评析本单元" shows the grid with the score
// and a grade comment.
class Form4 : public Form {
    Q_OBJECT
public:
    Form4();

    Frame* Frame1;
    Label* Label2;    // 请选择测验单元：
    ComboBox* Combo1; // the unit box
    Frame* Frame2;
    TextBox* Text1;                       // the question box
    ControlArray<OptionButton> Optbutton; // options A..D
    Frame* Frame4;
    ControlArray<Button> cmd; // (0) 上一题, (1) 下一题
    Button* Command1;         // 评析本单元
    Button* Command2;         // 返回

    // The question on screen, and the row of the store it shows and judges.
    int UnitTestQuestion = 1;
    // 2.5 for every question whose last chosen letter is its key.
    double UnitTestScore() const;

    // The score as the grid shows it: a leading blank, no trailing zeros.
    static QString scoreCaption(double score);
    static QString gradeComment(double score);

protected:
    void Form_Load() override;
    void onCloseBox() override;

private:
    void Combo1_Click();
    void Optbutton_Click(int index);
    void cmd_Click(int index);
    void Command1_Click();
    void Command2_Click();

    void showQuestion(int n);
    void resetAfterUnitChange();
    static void clearChosenLetters();

    // One verdict per question: judging a question again replaces its verdict.
    judge::Scorecard verdicts_;
};
