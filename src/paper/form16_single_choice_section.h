#pragma once
#include "paper/paper_frame.h"

// The single-choice section of the paperless paper, questions 1 to 20: one
// question at a time with its four options, judged the moment an option is
// chosen, and the answer card of the twenty questions.
class Form16 : public paper::SectionWindow {
    Q_OBJECT
public:
    Form16();

    Label* Label66; // stem
    Line* Line1;
    ControlArray<OptionButton> Option1; // options A to D, one group

    // Brings question q (1..20) on screen, its stored letter chosen again
    // (and so judged again). Neither shows nor activates the window.
    void ShowSingleChoiceQuestion(int q);

protected:
    void Image3_Click(int index);
    void showQuestion(int q) override { ShowSingleChoiceQuestion(q); }

private:
    void Option1_Click(int index);
};
