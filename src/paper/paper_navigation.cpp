// The navigation pictures of the choice sections: first, previous, next and
// last question, and the hand-overs between the two windows.
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form35_multiple_choice_section.h"

using Module1::sheet;

namespace {

// Into the single-choice window on question p, by its own display: the
// stored letter chosen again and judged once, the verdict and card of the
// question left there cleared first.
void enterSingleChoice(paper::SectionWindow& from, int p)
{
    Form16& target = forms::get<Form16>();
    target.Show();
    target.ShowSingleChoiceQuestion(p);
    target.Label26->setText(from.Label26->text());
    from.Hide();
}

// Into the multiple-choice window on question 21, likewise.
void enterMultipleChoice(paper::SectionWindow& from)
{
    Form35& target = forms::get<Form35>();
    target.Show();
    target.ShowMultipleChoiceQuestion(21);
    target.Label26->setText(from.Label26->text());
    from.Hide();
}

} // namespace

namespace paper {

void SectionWindow::leaveQuestion()
{
    hideAnalysis();
    Command8->setVisible(false);
    Label4->setText(QString());
    repaintCard();
}

} // namespace paper

void Form16::Image3_Click(int index)
{
    // "最后一题" hands over to the operation section's window once it is
    // part of the program; until then the question stays as it is.
    if (index == 3)
        return;
    int q = moveStart();
    leaveQuestion();
    setIndicatorsNeutral();
    clearOptions(Option1);
    switch (index) {
    case 0:
        q = 1;
        Image3(0)->setEnabled(false);
        Image3(1)->setEnabled(false);
        break;
    case 1:
        if (q <= 1) {
            q = 1;
            Image3(0)->setEnabled(false);
            Image3(1)->setEnabled(false);
        } else {
            --q;
        }
        break;
    default:
        Image3(0)->setEnabled(true);
        Image3(1)->setEnabled(true);
        if (++q > 20) {
            enterMultipleChoice(*this);
            return;
        }
        break;
    }
    ShowSingleChoiceQuestion(q);
}

void Form35::Image3_Click(int index)
{
    const int from = moveStart();
    // Past question 30 and on "最后一题" the paper goes on in the cloze and
    // the operation sections' windows once they are part of the program;
    // until then the question stays as it is.
    if (index == 3 || (index == 2 && from >= 30))
        return;
    leaveQuestion();
    switch (index) {
    case 0:
        sheet().currentQuestion = 1;
        Image3(0)->setEnabled(false);
        Image3(1)->setEnabled(false);
        enterSingleChoice(*this, 1);
        return;
    case 1:
        if (from - 1 <= 20) {
            sheet().currentQuestion = 20;
            enterSingleChoice(*this, 20);
            return;
        }
        ShowMultipleChoiceQuestion(from - 1);
        return;
    default:
        Image3(0)->setEnabled(true);
        Image3(1)->setEnabled(true);
        ShowMultipleChoiceQuestion(from + 1);
        return;
    }
}
