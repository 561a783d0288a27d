// The section tree of the paper's section windows: a click on a section's
// title opens the first question of that section in its window.
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/paper_handover.h"

using Module1::sheet;

namespace {

// The first question of each row's section, top to bottom.
constexpr int kFirstQuestion[11] = {1, 21, 31, 36, 37, 38, 40, 41, 42, 43, 44};

} // namespace

namespace paper {

void jumpToSection(Form& from, int q, Form28::ProgramButton program)
{
    sheet().currentQuestion = q;
    // The caption always comes from the single-choice window, which this
    // read loads, after the target, when it is not loaded.
    switch (q) {
    case 1:
        enterSingleChoice(from, 1, {});
        return;
    case 21:
        enterMultipleChoice(from, 21, singleChoiceCaption());
        return;
    case 31:
        enterCloze(from, 31, singleChoiceCaption());
        return;
    case 36:
        enterTyping(from, true);
        return;
    default:
        enterOperation(from, q, singleChoiceCaption(), program);
        return;
    }
}

void SectionWindow::connectSectionTitles(const SectionTitles& titles)
{
    titles_ = titles;
    for (int row = 0; row < 11; ++row) {
        const int q = kFirstQuestion[row];
        if ((q == 36 && !titles.typingTitle) || (ownQuestion(q) && !titles.ownTitle))
            continue;
        labels_[size_t(row)]->setClickable(true);
        connect(labels_[size_t(row)], &Label::Click, this, [this, row] { sectionTitleClick(row); });
    }
}

void SectionWindow::sectionTitleClick(int row)
{
    const int q = kFirstQuestion[row];
    if (ownQuestion(q)) {
        // The multiple-choice title in its own window keeps it on screen and
        // hides the single-choice window instead.
        sheet().currentQuestion = q;
        Show();
        Label26->setText(singleChoiceCaption()());
        showQuestion(q);
        forms::get<Form16>().Hide();
        return;
    }
    jumpToSection(*this, q, titles_.keepProgramButton ? Form28::ProgramButton::Kept : Form28::ProgramButton::Shown);
}

} // namespace paper
