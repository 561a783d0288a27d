/*
 * Takes typed answers for the fill-in items and judges them on request. Command1's caption decides
 * what action does, and fillInTries in the shared store decides which message a verdict gets; a
 * step resets both. The enter functions in written fill the next section's window when a step
 * leaves the range, and enterFillIn fills this one on the way in. In exam mode answers go to the
 * store on each step.
 */
#include "written/form13_written_fill_in.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "shared/form9_analysis.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

using Module1::sheet;

const QString Form13::JudgeCaption = QStringLiteral("评判试题");
const QString Form13::RetryCaption = QStringLiteral("重新填写");
const QString Form13::AnalysisCaption = QStringLiteral("查看分析");
const QString Form13::AnswerCaption = QStringLiteral("查看答案");

Form13::Form13() : WrittenSectionWindow(Section::FillIn, JudgeCaption, 10395, 5610)
{
    const QFont text = appearance::font("宋体", 14.25);
    CONTROL(Frame1, this, .at = {0, 120, 8055, 4455});
    CONTROL(Label4, Frame1, .caption = "  请仔细阅读填空题题目，然后将答案写在下边的填写答案处：",
            .at = {120, 240, 7815, 375}, .back = appearance::LightGrey, .font = appearance::font("宋体", 12),
            .align = Qt::AlignLeft | Qt::AlignVCenter);
    CONTROL(Text2, Frame1, .caption = "Text2", .at = {120, 720, 7815, 2895}, .font = text, .locked = true);
    // Five full-width characters at this size take 95 px; a little wider than
    // drawn at design, so that the colon is not clipped. The answer box still
    // starts clear of it.
    CONTROL(Label5, Frame1, .caption = "填写答案：", .at = {120, 3840, 1455, 375}, .fore = appearance::Blue,
            .font = appearance::font("宋体", 14.25, true));
    CONTROL(Text1, Frame1, .at = {1680, 3720, 6255, 585}, .back = appearance::Orange, .font = text);
    // Two lines of verdict: the tries' messages are long.
    appearance::place(Label3, 240, 4800, 3735, 615);
    Label3->setWordWrap(true);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text2);
}

void Form13::Form_Load()
{
    // Shown first, so that the focus goes to a box already on screen.
    Show();
    Text1->setFocus();
}

void Form13::captureAnswer(int q)
{
    written::keepAnswer(q, Text1->text());
}

// The answer is captured while currentQuestion still names the item being left and before Text1 is
// overwritten; the other way round it would be stored under the wrong item.
void Form13::cmd_Click(int index)
{
    const int q = sheet().currentQuestion.number();
    Command1->setText(JudgeCaption);
    if (written::examMode()) {
        Command1->setText(HandInCaption);
        captureAnswer(q);
    }
    // Reset ahead of the early returns, so a candidate who leaves the section and comes back
    // starts with the first try.
    sheet().fillInTries = 0;
    Text1->setFocus();
    Text2->setFont(appearance::font(QStringLiteral("宋体"), 14));
    Label3->clear();

    const int next = index == 0 ? q - 1 : q + 1;
    sheet().currentQuestion = next;
    if (next == written::kFirstFillIn - 1) {
        // 35 - 1 = 34 goes back to single choice; false leaves that window's font and verdict line
        // alone until the kept letter is judged again.
        written::enterSingleChoice(next, false);
        Hide();
        return;
    }
    if (next == written::kFirstShort) {
        written::enterShortAnswer(next);
        Hide();
        return;
    }
    Text2->setText(sheet().QuestionStem()[next].text());
    Text1->setText(sheet().OptionE()[next].text());
}

// The hand-in caption has no branch here, so it neither judges nor shows a key.
void Form13::action()
{
    const QString caption = Command1->text();
    if (caption == JudgeCaption) {
        judgeAnswer();
    } else if (caption == RetryCaption) {
        retry();
    } else if (caption == AnalysisCaption || caption == AnswerCaption) {
        Form9& analysis = forms::get<Form9>();
        analysis.Show();
        analysis.Text1->setText(written::analysisText(sheet(), sheet().currentQuestion.number()));
    }
}

// The verdict stays on this window: neither the tile nor OptionE is written here. Three wrong
// answers run through tries 0, 1 and 2; the third offers the answer and leaves the count at 3.
void Form13::judgeAnswer()
{
    static const QString right[] = {QStringLiteral("恭喜您，填写的答案正确！"),
                                    QStringLiteral("恭喜您，填写的答案正确了！"),
                                    QStringLiteral("恭喜您，填写的答案终于正确了！")};
    static const QString wrong[] = {QStringLiteral("填写的答案不正确，仔细想想重新填写一次！"),
                                    QStringLiteral("填写的答案还是不正确，再努力好好想想！"),
                                    QStringLiteral("填写的答案还是不正确，查看试题答案吧！")};
    const int tries = sheet().fillInTries.number();
    // The count indexes both message arrays, so it must be 0 to 2.
    if (tries < 0 || tries >= 3)
        return;
    const int q = sheet().currentQuestion.number();
    if (judge::fillIn(sheet().AnswerKey()[q].text(), Text1->text()) == judge::Verdict::Right) {
        Label3->setText(right[tries]);
        Command1->setText(AnalysisCaption);
        return;
    }
    Label3->setText(wrong[tries]);
    Command1->setText(tries == 2 ? AnswerCaption : RetryCaption);
    sheet().fillInTries = tries + 1;
}

// The count of tries is left alone, so the next verdict takes the next message.
void Form13::retry()
{
    Label3->clear();
    Text1->clear();
    Text1->setFocus();
    Command1->setText(JudgeCaption);
}
