// The navigation pictures of the choice sections: first, previous, next and
// last question, and the hand-overs to the neighbouring sections' windows.
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"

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

// Into the cloze window on question 31, by its own display: the stored
// letter chosen again, which runs the cloze judging.
void enterCloze(paper::SectionWindow& from)
{
    Form68& target = forms::get<Form68>();
    target.Show();
    target.ShowClozeQuestion(31);
    target.Label26->setText(from.Label26->text());
    from.Hide();
}

// Into the operation window on the paper's last question, 44, with its
// "下一题" and "最后一题" disabled there.
void enterLastQuestion(paper::SectionWindow& from)
{
    Form28& target = forms::get<Form28>();
    target.Show();
    sheet().currentQuestion = 44;
    target.Label46->setText(from.Label26->text());
    target.EnterQuestion(44);
    target.Image3(2)->setEnabled(false);
    target.Image3(3)->setEnabled(false);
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
    case 2:
        Image3(0)->setEnabled(true);
        Image3(1)->setEnabled(true);
        if (++q > 20) {
            enterMultipleChoice(*this);
            return;
        }
        break;
    default:
        enterLastQuestion(*this);
        return;
    }
    ShowSingleChoiceQuestion(q);
}

void Form35::Image3_Click(int index)
{
    const int from = moveStart();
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
    case 2:
        Image3(0)->setEnabled(true);
        Image3(1)->setEnabled(true);
        if (from + 1 > 30) {
            sheet().currentQuestion = 31;
            enterCloze(*this);
            return;
        }
        ShowMultipleChoiceQuestion(from + 1);
        return;
    default:
        enterLastQuestion(*this);
        return;
    }
}
