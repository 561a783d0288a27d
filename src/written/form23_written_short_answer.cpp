/*
 * Takes the answers to the last six items, which are stored but not compared with a key. A step in
 * exam mode first keeps the typed text, then moves currentQuestion and fills the boxes from the
 * store. Stepping back before item 50 hands over to the fill-in window.
 */
#include "written/form23_written_short_answer.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "shared/form9_analysis.h"
#include "shared/question_steps.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

using Module1::sheet;

Form23::Form23() : WrittenSectionWindow(Section::ShortAnswer, QStringLiteral("参考答案"), 10440, 5640)
{
    CONTROL(Frame1, this, .at = {120, 120, 7935, 4455});
    CONTROL(Label1, Frame1, .caption = "  请在下面文本框中回答简答题：", .at = {120, 240, 7695, 375},
            .font = appearance::font("宋体", 12));
    // The system's window colours.
    CONTROL(Label5, Frame1, .caption = "提示:请单击“下一题”按钮开始做第一套题", .at = {120, 720, 7695, 615},
            .back = appearance::WindowBack, .fore = appearance::WindowText, .font = appearance::font("宋体", 15, true),
            .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true);
    CONTROL(Text1, Frame1, .at = {120, 1320, 7695, 3015});
    Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Form23::Form_Load()
{
    Show();
    Text1->setFocus();
}

void Form23::captureAnswer(int q)
{
    written::keepAnswer(q, Text1->text());
}

void Form23::cmd_Click(int index)
{
    const int q = sheet().currentQuestion.number();
    if (written::examMode()) {
        Command1->setText(HandInCaption);
        // Must run before the number moves and Text1 is refilled, or the text would be lost or
        // kept under another item.
        captureAnswer(q);
    }
    Text1->setFocus();
    Text1->setFont(appearance::font(QStringLiteral("宋体"), 14));
    Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->clear();

    int next = 0;
    if (index == 0) {
        next = q - 1;
        sheet().currentQuestion = next;
        // 50 - 1 = 49 is the last fill-in item.
        if (next == written::kFirstShort - 1) {
            written::enterFillIn(next);
            Hide();
            return;
        }
    } else {
        next = questions::stepOn(QStringLiteral("已是最后一题！"));
    }
    Label5->setText(sheet().QuestionStem()[next].text());
    // In exam mode the store already holds the text just typed, so showing the same item again
    // brings it back.
    Text1->setText(sheet().OptionE()[next].text());
}

void Form23::action()
{
    Form9& analysis = forms::get<Form9>();
    analysis.Show();
    analysis.Text1->setText(sheet().AnswerKey()[sheet().currentQuestion.number()].text());
}
