#include "paper/form16_single_choice_section.h"
#include "common/forms/declare.h"

namespace {

const paper::SectionLayout kLayout{14715, 10125, 0, 1800, 1920, 1, 20, 0xFFFFFF, 240};

} // namespace

Form16::Form16() : SectionWindow(kLayout)
{
    // Its first position is fixed: the inner area at 255, 540 on the screen.
    vb::place(this, 255, 540, kLayout.width, kLayout.height);

    Label66 = addStem(QStringLiteral("Label66"), 120, 240, 10815, 3855);
    Line1 = addRule(QStringLiteral("Line1"), 4200);

    const QFont font = vb::font(QStringLiteral("宋体"), 12);
    for (int i = 0; i < 4; ++i) {
        const int top = 4440 + 840 * i;
        addIndicator(Frame6, i + 1, 360, 240, top + 120);
        CONTROL_AT(Option1, i, Frame6, .at = {600, top, 10095, 615}, .back = 0x80000005, .fore = 0x80000008,
                   .font = font);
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
