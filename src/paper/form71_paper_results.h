#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "shared/results_legend.h"

// "无纸化考试模考结果": the results window of the paperless paper. While the
// paper runs it stays hidden and gathers the status tile of every question,
// which the judging colours: the only record of right and wrong answers.
// After the hand-in it shows the tiles and the section scores, and reviews
// any question with its key and explanation, or its model steps.
class Form71 : public Form, public ResultsLegend {
    Q_OBJECT
public:
    Form71();

    Frame* Frame1;               // single choice, tiles 1 to 20
    Frame* Frame2;               // multiple choice, 21 to 30
    Frame* Frame3;               // cloze, 31 to 35
    Frame* Frame9;               // typing, 36
    Frame* Frame8;               // operation, 37 to 44
    ControlArray<Label> Label10; // PaperStatusTiles, 1 to 44
    // The scores, written by the hand-in, and the note on the operation tasks.
    Frame* Frame7;
    Label* Label1;
    Label* Label2; // single choice
    Label* Label3;
    Label* Label4; // multiple choice
    Label* Label13;
    Label* Label12; // cloze
    Label* Label5;
    // The viewer.
    Frame* Frame4;
    TextBox* Text2;
    Label* Label106;
    Frame* Frame5;
    ControlArray<Button> cmd; // 上一题, 下一题
    Button* Command5;         // 返回

    // What the viewer shows of question q; a null text for the typing
    // question and anything outside the paper, where the viewer keeps its text.
    static QString ReviewText(int q);

protected:
    // Loading reviews question 1 and leaves CurrentQuestion as it is: the
    // judging that loads the window by its first tile goes on with its own
    // question.
    void Form_Load() override;

private:
    void review(int q);
    void Label10_Click(int index);
    void cmd_Click(int index);
    void Command5_Click();
};
