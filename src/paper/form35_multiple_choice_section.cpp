#include "paper/form35_multiple_choice_section.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/store.h"
#include "paper/paper_handover.h"
#include "paper/paper_mode.h"
#include "paper/paper_record.h"

using Module1::sheet;

namespace {

const paper::SectionLayout kLayout{
    .width = 14895,
    .height = 10155,
    .ownRow = 1,
    .cardTop = 2400,
    .scrollTop = 2400,
    .firstQuestion = Module1::MultipleChoiceSection.first,
    .questions = Module1::questionsIn(Module1::MultipleChoiceSection),
    .panelBack = appearance::HighlightText,
    .currentIconLeft = 120,
};

} // namespace

Form35::Form35() : SectionWindow(kLayout)
{
    Label75 = addStem(QStringLiteral("Label75"), 120, 120, 10695, 3975);
    Line2 = addRule(QStringLiteral("Line2"), 4320);

    const QFont font = appearance::font(QStringLiteral("宋体"), 12);
    for (int i = 0; i < 5; ++i) {
        const int top = 4440 + 600 * i;
        addIndicator(Frame6, i + 1, 240, 120, top + 120);
        CONTROL_AT(Check1, i, Frame6, .caption = "Check1", .at = {600, top, i == 0 ? 10335 : 10455, 495},
                   .back = appearance::HighlightText, .font = font);
    }
    on(Check1, &Form35::Check1_Click);
    on(Image3, &Form35::Image3_Click);
    on(Image4, &Form35::Image4_Click);
    connectSectionTitles({.ownTitle = true});
}

void Form35::ShowMultipleChoiceQuestion(int q)
{
    TRAINER_PROOF_POINT();
    Module1::Store& s = sheet();
    leaveQuestion();
    s.currentQuestion = q;
    if (Button* button = cardButton(q))
        button->setGraphicalBackColor(paper::CurrentQuestionColor);
    Label75->setText(s.QuestionStem()[q].text());
    for (const auto& [i, box] : Check1.items())
        box->setText(s.column(Module1::Column(int(Module1::Column::OptionA) + i))[q].text());
    Label2->setText(QString::number(q));
    restoreCombination(paper::storedLetters(q));
}

void Form35::restoreCombination(const QString& stored)
{
    if (!judge::isLetterSet(stored)) {
        setIndicatorsNeutral();
        for (const auto& [i, box] : Check1.items())
            box->setValueQuietly(false);
        return;
    }
    for (const auto& [i, box] : Check1.items())
        box->setValueQuietly(stored.contains(QChar(u'A' + i)));
    Check1_Click(0);
}

void Form35::Check1_Click(int)
{
    // The question judged is the one in hand, read once; with none of this
    // window's questions on screen nothing is judged.
    const int q = questionInHand();
    if (!q)
        return;
    Module1::Store& s = sheet();
    Label4->setText(QString());
    QString chosen;
    for (const auto& [i, box] : Check1.items())
        if (box->value())
            chosen += QChar(u'A' + i);
    const QString key = s.AnswerKey()[q].text();
    paper::recordAnswer(q, chosen, chosen.isEmpty() ? judge::Verdict::Blank : judge::multiple(key, chosen));
    if (!chosen.isEmpty() && paper::trainingMode()) {
        switch (judge::combination(key, chosen)) {
        case judge::Combination::Right:
            Label4->setText(QStringLiteral("恭喜您，选择正确"));
            Command8->setVisible(true);
            break;
        case judge::Combination::Incomplete: Label4->setText(QStringLiteral("您的选择不全，请继续选择！")); break;
        case judge::Combination::Wrong: Label4->setText(QStringLiteral("您的选择不正确，请重新选择！")); break;
        case judge::Combination::Blank: break;
        }
    }
    for (int i = 1; i <= 5; ++i)
        setIndicator(i, chosen.contains(QChar(u'A' + i - 1)));
    cardButton(q)->setText(chosen);
}

void Form35::Image3_Click(int index)
{
    const int from = moveStart();
    leaveQuestion();
    switch (index) {
    case 0:
        sheet().currentQuestion = 1;
        paper::enableBoth(Image3(0), Image3(1), false);
        paper::enterSingleChoice(*this, 1, paper::captionOf(Label26));
        return;
    case 1:
        if (from - 1 < Module1::MultipleChoiceSection.first) {
            sheet().currentQuestion = Module1::SingleChoiceSection.last;
            paper::enterSingleChoice(*this, Module1::SingleChoiceSection.last, paper::captionOf(Label26));
            return;
        }
        ShowMultipleChoiceQuestion(from - 1);
        return;
    case 2:
        paper::enableBoth(Image3(0), Image3(1));
        if (from + 1 > Module1::MultipleChoiceSection.last) {
            sheet().currentQuestion = Module1::ClozeSection.first;
            paper::enterCloze(*this, Module1::ClozeSection.first, paper::captionOf(Label26));
            return;
        }
        ShowMultipleChoiceQuestion(from + 1);
        return;
    default: paper::enterLastQuestion(*this, paper::captionOf(Label26)); return;
    }
}
