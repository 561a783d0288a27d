#include "unittest/form3_unit_results.h"
#include "common/store.h"
#include "unittest/data/unit_bank.h"
#include "unittest/form4_unit_test.h"
#include "unittest/unit_prompt.h"

using Module1::sheet;

namespace {

constexpr unsigned kLetterRowColor = 0xC0E0FF;
constexpr int kTileLeft = 1500;
constexpr int kTileStep = 255;

Label* gridCell(QWidget* parent, const QString& array, int i, int top, const QString& caption)
{
    auto* l = new Label(parent, arrayName(array, i), caption);
    vb::place(l, kTileLeft + (i - 1) * kTileStep, top, kTileStep - 15, 285);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

Label* caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* l = new Label(parent, name, text);
    vb::place(l, left, top, width, 255);
    return l;
}

Label* swatch(QWidget* parent, const QString& name, unsigned colour, int left, int top)
{
    auto* l = new Label(parent, name, QString());
    vb::place(l, left, top, 375, 255);
    vb::setBackColor(l, colour);
    l->setBorder(true);
    return l;
}

} // namespace

Form3::Form3()
{
    setWindowTitle(QStringLiteral(" 评析"));
    setClientSizeTwips(12600, 8640);
    setTitleBoxes(true, false);
    setFixedBorder(true);
    setBackColor(0xFFFFFF);

    Frame1 = new Frame(this, QStringLiteral("Frame1"), QString());
    vb::place(Frame1, 120, 0, 12360, 735);
    Label1 = caption(Frame1, QStringLiteral("Label1"), QStringLiteral("测验单元："), 240, 300, 1335);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label1->resize(Label1->width(), twips::px(300));
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QString());
    vb::place(Label2, 1560, 240, 7215, 375);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 14.25, true));

    Frame3 = new Frame(this, QStringLiteral("Frame3"), QString());
    vb::place(Frame3, 120, 780, 12360, 3615);
    Label8 = caption(Frame3, QStringLiteral("Label8"), QStringLiteral("题号"), 120, 270, 1335);
    Label10 = caption(Frame3, QStringLiteral("Label10"), QStringLiteral("你选择的答案"), 120, 570, 1335);
    Label104 = caption(Frame3, QStringLiteral("Label104"), QStringLiteral("本题正确答案"), 120, 870, 1335);
    for (int i = 1; i <= unittest::kQuestions; ++i) {
        Label* tile = gridCell(Frame3, QStringLiteral("Label3"), i, 240, QString::number(i));
        vb::setBackColor(tile, UnansweredQuestionColor);
        tile->setClickable(true);
        tile->setCursor(vb::handCursor());
        connect(tile, &Label::Click, this, [this, i] { Label3_Click(i); });
        Label3.add(i, tile);
        for (auto [array, row, top] : {std::tuple{QStringLiteral("Label4"), &Label4, 540},
                                       std::tuple{QStringLiteral("Label6"), &Label6, 840}}) {
            Label* cell = gridCell(Frame3, array, i, top, QString());
            vb::setBackColor(cell, kLetterRowColor);
            cell->setBorder(true);
            row->add(i, cell);
        }
    }

    // The legend: captions with their swatches, left to right.
    Label13 = caption(Frame3, QStringLiteral("Label13"), QStringLiteral("当前试题："), 1500, 1320, 1215);
    Label59 = swatch(Frame3, QStringLiteral("Label59"), CurrentTileColor, 2700, 1320);
    Label11 = caption(Frame3, QStringLiteral("Label11"), QStringLiteral("未做试题："), 3600, 1320, 1215);
    Label63 = swatch(Frame3, QStringLiteral("Label63"), UntouchedTileColor, 4800, 1320);
    Label7 = caption(Frame3, QStringLiteral("Label7"), QStringLiteral("做对试题："), 5700, 1320, 1215);
    Label65 = swatch(Frame3, QStringLiteral("Label65"), RightAnswerColor, 6900, 1320);
    Label5 = caption(Frame3, QStringLiteral("Label5"), QStringLiteral("做错试题："), 7800, 1320, 1215);
    Label67 = swatch(Frame3, QStringLiteral("Label67"), WrongAnswerColor, 9000, 1320);

    Label150 = caption(Frame3, QStringLiteral("Label150"), QStringLiteral("测验结果"), 120, 1800, 1335);
    Label150->setFont(vb::font(QStringLiteral("宋体"), 10.5, true));
    Label150->resize(Label150->width(), twips::px(300));
    Label153 = caption(Frame3, QStringLiteral("Label153"), QStringLiteral("本单元测验得分："), 240, 2400, 2175);
    Label153->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label153->resize(Label153->width(), twips::px(300));
    Label157 = new Label(Frame3, QStringLiteral("Label157"), QString());
    vb::place(Label157, 2400, 2220, 1815, 615);
    vb::setForeColor(Label157, 0x0000FF);
    Label157->setFont(vb::font(QStringLiteral("宋体"), 21.75, true));
    Label157->setBorder(true);
    Label157->setAlignment(Qt::AlignCenter);
    Label139 = caption(Frame3, QStringLiteral("Label139"), QStringLiteral("结论"), 4440, 2400, 615);
    Label139->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label139->resize(Label139->width(), twips::px(300));
    Text1 = new TextBox(Frame3, QStringLiteral("Text1"), QString());
    vb::place(Text1, 5160, 1920, 7020, 1515);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 14.25, true));

    Frame2 = new Frame(this, QStringLiteral("Frame2"), QString());
    vb::place(Frame2, 120, 4440, 12360, 3615);
    Label106 = new Label(Frame2, QStringLiteral("Label106"),
                         QStringLiteral("说明：单击上面的题号标签可在下面迅速看到该题的内容和分析："));
    vb::place(Label106, 120, 240, 10095, 285);
    vb::setForeColor(Label106, 0x000080);
    vb::setBackColor(Label106, 0xFFFF80);
    Label106->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label140 = caption(Frame2, QStringLiteral("Label140"), QStringLiteral("试题分析"), 120, 660, 1335);
    Text2 = new TextBox(Frame2, QStringLiteral("Text2"), QStringLiteral("Text2"));
    vb::place(Text2, 120, 960, 10095, 2535);
    Text2->setLocked(true);
    Text2->setFont(vb::font(QStringLiteral("宋体"), 12));

    Frame4 = new Frame(Frame2, QStringLiteral("Frame4"), QString());
    vb::place(Frame4, 10440, 900, 1695, 1455);
    const QString captions[] = {QStringLiteral("上一题"), QStringLiteral("下一题")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new Button(Frame4, arrayName(QStringLiteral("cmd"), i), captions[i]);
        vb::place(b, 240, 300 + i * 600, 1215, 375);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        cmd.add(i, b);
    }

    Command5 = new Button(this, QStringLiteral("Command5"), QStringLiteral("返回"));
    vb::place(Command5, 11160, 8160, 1215, 375);
    connect(Command5, &QPushButton::clicked, this, &Form3::Command5_Click);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text2);
}

QString Form3::UnitReviewText(int n)
{
    auto& s = sheet();
    const QString crlf = QStringLiteral("\r\n");
    return s.QuestionStem()[n].text() + crlf + s.OptionA()[n].text() + crlf + s.OptionB()[n].text() + crlf +
           s.OptionC()[n].text() + crlf + s.OptionD()[n].text() + crlf + QStringLiteral("正确答案：") +
           s.AnswerKey()[n].text() + crlf + QStringLiteral("试题分析：") + s.AnalysisText()[n].text();
}

void Form3::Form_Load()
{
    // Every load shows the grid; the callers that only load it hide it again.
    Show();
    sheet().currentQuestion = 1;
    vb::setBackColor(Label3(1), CurrentTileColor);
    Text2->setText(UnitReviewText(1));
    for (int i = 1; i <= unittest::kQuestions; ++i)
        Label6(i)->setText(sheet().AnswerKey()[i].text());
}

void Form3::Label3_Click(int k)
{
    for (int i = 1; i <= unittest::kQuestions; ++i) {
        const QString chosen = Label4(i)->text();
        const unsigned colour = chosen == Label6(i)->text() ? RightAnswerColor
                                : !chosen.isEmpty()          ? WrongAnswerColor
                                                             : UnansweredQuestionColor;
        vb::setBackColor(Label3(i), colour);
    }
    sheet().currentQuestion = k;
    vb::setBackColor(Label3(k), CurrentTileColor);
    Text2->setText(UnitReviewText(k));
}

void Form3::cmd_Click(int index)
{
    auto& s = sheet();
    int n = s.currentQuestion.number();
    if (index == 0) {
        n -= 1;
        if (n < 1) {
            n = 1;
            unittest::prompt(QStringLiteral("请单击“下一题”按钮。"));
        }
    } else {
        n += 1;
        if (n > s.questionCount.number()) {
            n = s.questionCount.number();
            unittest::prompt(QStringLiteral("本单元测验试题完毕！"));
        }
    }
    s.currentQuestion = n;
    Text2->setText(UnitReviewText(n));
}

void Form3::Command5_Click()
{
    Hide();
    forms::get<Form4>().Show();
}

void Form3::onCloseBox()
{
    // Closed by its title bar, the grid leads back to the unit test as "返回"
    // does; unloading it would leave no window on screen.
    Command5_Click();
}
