#include "paper/form68_cloze_section.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/store.h"
#include "paper/paper_handover.h"
#include "paper/paper_mode.h"

using Module1::sheet;

namespace {

const paper::SectionLayout kLayout{
    .width = 14715,
    .height = 10125,
    .ownRow = 2,
    .cardTop = 2880,
    .scrollTop = 2880,
    .firstQuestion = Module1::ClozeSection.first,
    .questions = Module1::questionsIn(Module1::ClozeSection),
    .panelBack = appearance::White,
    .currentIconLeft = 240,
};

} // namespace

Form68::Form68() : SectionWindow(kLayout)
{
    Label66 = addStem(QStringLiteral("Label66"), 120, 120, 10695, 3975);
    Line1 = addRule(QStringLiteral("Line1"), 4320);

    const QFont font = appearance::font(QStringLiteral("宋体"), 12);
    for (int i = 0; i < 5; ++i) {
        const int top = 4440 + 600 * i;
        addIndicator(Frame6, i + 1, 360, 240, top + 120);
        CONTROL_AT(Option1, i, Frame6, .at = {600, top, 10335, 495}, .back = appearance::WindowBack,
                   .fore = appearance::WindowText, .font = font);
    }
    Label34 = findChild<Label*>(QStringLiteral("Label34"));
    Label35 = findChild<Label*>(QStringLiteral("Label35"));
    Label36 = findChild<Label*>(QStringLiteral("Label36"));
    Label11 = findChild<Label*>(QStringLiteral("Label11"));
    Label12 = findChild<Label*>(QStringLiteral("Label12"));

    on(Option1, &Form68::Option1_Click);
    on(Image4, &Form68::Image4_Click);
    connectMoves();
}

void Form68::Form_Load()
{
    // Only the card's viewport is sized: the card colours and the folder stay
    // as designed until a question is written, and so does the analysis
    // button, apart from the timed paper, which shows no analysis however
    // often the window is loaded in it.
    layOutCard();
    if (paper::timedPaperRunning())
        Command8->setVisible(false);
    // Five buttons fit the band between the section rows: nothing to scroll.
    VScroll1->setVisible(false);
}

void Form68::ShowClozeQuestion(int q)
{
    showLetterQuestion(q, Label66, Option1, true);
}

void Form68::Option1_Click(int)
{
    TRAINER_PROOF_POINT();
    judgeLetter(Option1);
}

void Form68::Image4_Click()
{
    // The question on screen is marked, also after another window has moved
    // CurrentQuestion away from the cloze section.
    if (Button* button = cardButton(questionInHand()))
        button->setGraphicalBackColor(paper::MarkedQuestionColor);
}

void Form68::connectMoves()
{
    on(Image3, &Form68::Image3_Click);
    connectSectionTitles({.typingTitle = true, .keepProgramButton = true});
}

void Form68::Image3_Click(int index)
{
    const int from = moveStart();
    leaveLetterQuestion(Option1, true);
    switch (index) {
    case 0:
        paper::enableBoth(Image3(0), Image3(1), false);
        sheet().currentQuestion = 1;
        paper::enterSingleChoice(*this, 1, paper::multipleChoiceCaption());
        return;
    case 1:
        if (from - 1 < layout().firstQuestion) {
            // The multiple-choice window's hand-in label stays as it is.
            sheet().currentQuestion = from - 1;
            paper::enterMultipleChoice(*this, from - 1, {});
            return;
        }
        ShowClozeQuestion(from - 1);
        return;
    case 2:
        paper::enableBoth(Image3(0), Image3(1));
        if (!ownQuestion(from + 1)) {
            sheet().currentQuestion = from + 1;
            paper::enterTyping(*this, true);
            return;
        }
        ShowClozeQuestion(from + 1);
        return;
    default: paper::enterLastQuestion(*this, paper::singleChoiceCaption()); return;
    }
}
