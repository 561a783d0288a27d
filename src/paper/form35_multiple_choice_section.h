#pragma once
#include "paper/paper_frame.h"

// The multiple-choice section of the paperless paper, questions 21 to 30:
// five check boxes, any number of which make the answer. Every change of a
// box judges the boxes as they stand: right, incomplete or wrong.
class Form35 : public paper::SectionWindow {
    Q_OBJECT
public:
    Form35();

    Label* Label75; // stem
    Line* Line2;
    ControlArray<CheckBox> Check1; // options A to E

    // Brings question q (21..30) on screen with its stored combination put
    // back and judged once. Neither shows nor activates the window.
    void ShowMultipleChoiceQuestion(int q);
    // Puts a stored combination back on the boxes without judging the
    // combinations they pass through, then judges it once; anything that is
    // no combination clears the boxes and judges nothing.
    void restoreCombination(const QString& stored);

protected:
    void Image3_Click(int index);
    void showQuestion(int q) override { ShowMultipleChoiceQuestion(q); }

private:
    void Check1_Click(int index);
};
