#pragma once
#include "paper/paper_frame.h"

// The cloze section of the paperless paper, questions 31 to 35: a passage
// with numbered blanks and five options, each naming the fillers of every
// blank, judged the moment an option is chosen. It has no loading of its
// own: until a question is written into it, it shows its design state.
class Form68 : public paper::SectionWindow {
    Q_OBJECT
public:
    Form68();

    Label* Label66; // stem
    Line* Line1;
    ControlArray<OptionButton> Option1; // options A to E, one group
    // The numbers beside the card buttons; "34" is a number like the others.
    Label* Label34;
    Label* Label35;
    Label* Label36;
    Label* Label11;
    Label* Label12;

    // Brings question q (31..35) on screen, its stored letter chosen again
    // (and so judged again). Marks on the other card buttons stay; the mark
    // of q's own button goes. Neither shows nor activates the window.
    void ShowClozeQuestion(int q);

protected:
    void Form_Load() override;
    void showQuestion(int q) override { ShowClozeQuestion(q); }

private:
    void Option1_Click(int index);
    void Image4_Click();
    // The moves of the navigation pictures and the section titles.
    void connectMoves();
    void Image3_Click(int index);
};
