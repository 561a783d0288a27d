// The section tree of the choice sections: a click on a section's title
// opens the first question of that section in its window.
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form35_multiple_choice_section.h"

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
    // The cloze and operation sections take their jumps once their windows
    // are part of the program.
    if (q > 30)
        return;
    sheet().currentQuestion = q;
    // The jump brings the question on screen by the target's own display,
    // so the stored answer is put back (and judged once) and the card shows
    // which questions are answered.
    if (q == 1) {
        Form16& target = forms::get<Form16>();
        target.Show();
        target.ShowSingleChoiceQuestion(1);
        Hide();
        return;
    }
    Form35& target = forms::get<Form35>();
    target.Show();
    // The caption always comes from the single-choice window, which this
    // read loads when it is not loaded.
    target.Label26->setText(forms::get<Form16>().Label26->text());
    target.ShowMultipleChoiceQuestion(21);
    // The multiple-choice title in its own window keeps it on screen and
    // hides the single-choice window instead.
    if (this == &target)
        forms::get<Form16>().Hide();
    else
        Hide();
}

} // namespace paper
