#include "written/form23_written_short_answer.h"
#include "common/store.h"
#include "shell/form9_analysis.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

using Module1::sheet;

Form23::Form23() : WrittenSectionWindow(Section::ShortAnswer, QStringLiteral("参考答案"))
{
    setClientSizeTwips(10440, 5640);
    setFixedBorder(true);

    Frame1 = itemFrame(120, 120, 7935, 4455);
    Label1 = new Label(Frame1, QStringLiteral("Label1"), QStringLiteral("  请在下面文本框中回答简答题："));
    vb::place(Label1, 120, 240, 7695, 375);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));

    Label5 = new Label(Frame1, QStringLiteral("Label5"), QStringLiteral("提示:请单击“下一题”按钮开始做第一套题"));
    vb::place(Label5, 120, 720, 7695, 615);
    vb::setBackColor(Label5, 0x80000005);
    vb::setForeColor(Label5, 0x80000008);
    Label5->setFont(vb::font(QStringLiteral("宋体"), 15, true));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Text1 = new LineBox(Frame1, QStringLiteral("Text1"), QString());
    vb::place(Text1, 120, 1320, 7695, 3015);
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
        captureAnswer(q);
    }
    Text1->setFocus();
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14));
    Text1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->clear();

    int next = 0;
    if (index == 0) {
        next = q - 1;
        sheet().currentQuestion = next;
        if (next == written::kFirstShort - 1) {
            written::enterFillIn(next);
            Hide();
            return;
        }
    } else {
        next = written::stepOnWithin(QStringLiteral("已是最后一题！"));
    }
    Label5->setText(sheet().QuestionStem()[next].text());
    Text1->setText(sheet().OptionE()[next].text());
}

void Form23::action()
{
    Form9& analysis = forms::get<Form9>();
    analysis.Show();
    analysis.Text1->setText(sheet().AnswerKey()[sheet().currentQuestion.number()].text());
}
