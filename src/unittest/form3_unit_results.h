#pragma once
#include "common/exam_constants.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"

// " 评析": the result grid of the unit test. One tile per question coloured by
// its status, the chosen and the correct letter under it, the score and the
// grade comment, and the review of any one question. The unit-test window
// keeps it loaded and hidden while the candidate answers, writes every
// judgement into it and shows it on evaluation.
class Form3 : public Form {
    Q_OBJECT
public:
    Form3();

    // Tile backgrounds. The question under review is a lighter green than
    // the papers' current question; a question not yet answered has the
    // button face of every question button, and untouched, right and wrong
    // tiles are those of every results grid (exam::).
    static constexpr unsigned CurrentTileColor = 0xC000;
    static constexpr unsigned UnansweredQuestionColor = exam::UnansweredQuestionColor;

    Frame* Frame1;
    Label* Label1; // 测验单元：
    Label* Label2; // the unit name, written on evaluation
    Frame* Frame3;
    Label* Label8;              // 题号
    Label* Label10;             // 你选择的答案
    Label* Label104;            // 本题正确答案
    ControlArray<Label> Label3; // tiles 1..40
    ControlArray<Label> Label4; // chosen letters 1..40
    ControlArray<Label> Label6; // correct letters 1..40
    Label* Label13;             // legend: 当前试题：
    Label* Label59;
    Label* Label11; // 未做试题：
    Label* Label63;
    Label* Label7; // 做对试题：
    Label* Label65;
    Label* Label5; // 做错试题：
    Label* Label67;
    Label* Label150; // 测验结果
    Label* Label153; // 本单元测验得分：
    Label* Label157; // the score
    Label* Label139; // 结论
    TextBox* Text1;  // the grade comment
    Frame* Frame2;
    Label* Label106; // the note on the tiles
    Label* Label140; // 试题分析
    TextBox* Text2;  // the review box
    Frame* Frame4;
    ControlArray<Button> cmd; // (0) 上一题, (1) 下一题
    Button* Command5;         // 返回

    // Stem, the four options and the answer with its explanation of question n.
    static QString UnitReviewText(int n);

protected:
    void Form_Load() override;
    void onCloseBox() override;

private:
    void Label3_Click(int k);
    void cmd_Click(int index);
    void Command5_Click();
};
