#include "paper/form16_single_choice_section.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "paper/paper_handover.h"

namespace {

const paper::SectionLayout kLayout{
    .width = 14715,
    .height = 10125,
    .ownRow = 0,
    .cardTop = 1800,
    .scrollTop = 1920,
    .firstQuestion = Module1::SingleChoiceSection.first,
    .questions = Module1::questionsIn(Module1::SingleChoiceSection),
    .panelBack = appearance::White,
    .currentIconLeft = 240,
};

} // namespace

Form16::Form16() : SectionWindow(kLayout)
{
    // Its first position is fixed: the inner area at 255, 540 on the screen.
    appearance::place(this, 255, 540, kLayout.width, kLayout.height);

    Label66 = addStem(QStringLiteral("Label66"), 120, 240, 10815, 3855);
    Line1 = addRule(QStringLiteral("Line1"), 4200);

    const QFont font = appearance::font(QStringLiteral("宋体"), 12);
    for (int i = 0; i < 4; ++i) {
        const int top = 4440 + 840 * i;
        addIndicator(Frame6, i + 1, 360, 240, top + 120);
        CONTROL_AT(Option1, i, Frame6, .at = {600, top, 10095, 615}, .back = appearance::WindowBack,
                   .fore = appearance::WindowText, .font = font);
    }
    on(Option1, &Form16::Option1_Click);
    on(Image3, &Form16::Image3_Click);
    on(Image4, &Form16::Image4_Click);
    connectSectionTitles({});
}

void Form16::ShowSingleChoiceQuestion(int q)
{
    showLetterQuestion(q, Label66, Option1, false);
}

void Form16::Option1_Click(int)
{
    judgeLetter(Option1);
}

void Form16::Image3_Click(int index)
{
    TRAINER_PROOF_POINT();
    int q = moveStart();
    leaveQuestion();
    setIndicatorsNeutral();
    clearOptions(Option1);
    switch (index) {
    case 1:
        if (q > 1) {
            --q;
            break;
        }
        [[fallthrough]]; // "上一题" on question 1 is "最前一题"
    case 0:
        q = 1;
        paper::enableBoth(Image3(0), Image3(1), false);
        break;
    case 2:
        paper::enableBoth(Image3(0), Image3(1));
        if (++q > Module1::SingleChoiceSection.last) {
            paper::enterMultipleChoice(*this, Module1::MultipleChoiceSection.first, paper::captionOf(Label26));
            return;
        }
        break;
    default: paper::enterLastQuestion(*this, paper::captionOf(Label26)); return;
    }
    ShowSingleChoiceQuestion(q);
}
