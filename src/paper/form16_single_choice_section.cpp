#include "paper/form16_single_choice_section.h"
#include "common/forms/declare.h"
#include "common/store.h"

using Module1::sheet;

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
}

void Form16::ShowSingleChoiceQuestion(int q)
{
    Module1::Store& s = sheet();
    Label4->setText(QString());
    Command8->setVisible(false);
    setIndicatorsNeutral();
    paper::hideAnalysis();
    repaintCard();
    clearOptions(Option1);
    s.currentQuestion = q;
    if (Button* button = cardButton(q))
        button->setGraphicalBackColor(paper::CurrentQuestionColor);
    Label66->setText(s.QuestionStem()[q].text());
    Option1(0)->setText(s.OptionA()[q].text());
    Option1(1)->setText(s.OptionB()[q].text());
    Option1(2)->setText(s.OptionC()[q].text());
    Option1(3)->setText(s.OptionD()[q].text());
    Label2->setText(QString::number(q));
    // The stored letter is chosen as the candidate would choose it, which
    // judges it again against the key loaded now.
    const QString stored = paper::storedLetters(q);
    for (int i = 0; i < 4; ++i) {
        if (stored == QString(QChar(u'A' + i))) {
            Option1(i)->select();
            break;
        }
    }
}

void Form16::Option1_Click(int)
{
    // The question judged is the one in hand, read once; a window that shows
    // none of its questions judges nothing, so another section's answer or
    // tile is never touched.
    const int q = questionInHand();
    if (!q)
        return;
    int chosen = -1;
    for (int i = 0; i < 4 && chosen < 0; ++i)
        if (Option1(i)->value())
            chosen = i;
    if (chosen < 0)
        return;
    Module1::Store& s = sheet();
    const QString letter(QChar(u'A' + chosen));
    s.chosenLetters[size_t(q)] = letter;
    const judge::Verdict verdict = judge::choice(s.AnswerKey()[q].text(), letter);
    const bool right = verdict == judge::Verdict::Right;
    paper::writeTile(q, right ? paper::RightAnswerColor : paper::WrongAnswerColor);
    paper::recordVerdict(q, verdict);
    if (paper::trainingMode()) {
        if (right) {
            Label4->setText(QStringLiteral("恭喜您，选择正确！"));
            Command8->setVisible(true);
        } else {
            Label4->setText(QStringLiteral("您的选择不正确，请重新选择！"));
        }
    }
    for (int i = 1; i <= 4; ++i)
        setIndicator(i, i - 1 == chosen);
    cardButton(q)->setText(letter);
}
