// The section tree of the choice sections: a click on a section's title
// opens the first question of that section in its window.
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form68_cloze_section.h"

using Module1::sheet;

namespace {

// The first question of each row's section, top to bottom; 0 for the typing
// row, whose title answers no click.
constexpr int kFirstQuestion[11] = {1, 21, 31, 0, 37, 38, 40, 41, 42, 43, 44};

} // namespace

namespace paper {

void SectionWindow::connectSectionTitles()
{
    for (int row = 0; row < 11; ++row) {
        const int q = kFirstQuestion[row];
        // A window's own single-choice title, and the typing title, do nothing.
        if (!q || (q == 1 && ownQuestion(1)))
            continue;
        labels_[size_t(row)]->setClickable(true);
        connect(labels_[size_t(row)], &Label::Click, this, [this, row] { sectionTitleClick(row); });
    }
}

void SectionWindow::sectionTitleClick(int row)
{
    const int q = kFirstQuestion[row];
    sheet().currentQuestion = q;
    // A jump into a choice or cloze window brings the question on screen by
    // that window's own display, so the stored answer is put back (and
    // judged once) and the card shows which questions are answered.
    if (q == 1) {
        Form16& target = forms::get<Form16>();
        target.Show();
        target.ShowSingleChoiceQuestion(1);
        Hide();
        return;
    }
    // The caption always comes from the single-choice window, which this
    // read loads, after the target, when it is not loaded.
    auto handInCaption = [] { return forms::get<Form16>().Label26->text(); };
    if (q == 21) {
        Form35& target = forms::get<Form35>();
        target.Show();
        target.Label26->setText(handInCaption());
        target.ShowMultipleChoiceQuestion(21);
        // The multiple-choice title in its own window keeps it on screen and
        // hides the single-choice window instead.
        if (this == &target)
            forms::get<Form16>().Hide();
        else
            Hide();
        return;
    }
    if (q == 31) {
        Form68& target = forms::get<Form68>();
        target.Show();
        target.Label26->setText(handInCaption());
        target.ShowClozeQuestion(31);
        Hide();
        return;
    }
    Form28& target = forms::get<Form28>();
    target.Show();
    target.Label46->setText(handInCaption());
    target.EnterQuestion(q);
    Hide();
}

} // namespace paper
