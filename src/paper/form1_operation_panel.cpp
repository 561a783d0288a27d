#include "paper/form1_operation_panel.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form28_operation_section.h"
#include "paper/paper_hand_in.h"
#include "paper/paper_handover.h"
#include "paper/paper_mode.h"
#include "shared/form9_analysis.h"

using Module1::sheet;

Form1::Form1()
{
    design({.caption = "计算机应用基础无纸笔模拟考试系统[计算机应用基础]- Microsoft Internet Explorer",
            .width = 9330,
            .height = 3900,
            .back = appearance::PaleBlue});

    CONTROL(Frame2, this, .at = {120, 120, 9015, 375}, .back = appearance::PaleGreen);
    Frame2->setBorder(Frame::Border::None);
    static const forms::Design word{.at = {0, 60, 255, 255}, .back = appearance::PaleGreen};
    CONTROL(Label1, Frame2, .like = &word, .caption = "第", .at = {120, 60, 255, 255});
    CONTROL(Label2, Frame2, .like = &word, .caption = "Label2", .at = {360, 60, 615, 255}, .fore = appearance::Red,
            .align = Qt::AlignCenter);
    CONTROL(Label3, Frame2, .like = &word, .caption = "题", .at = {960, 60, 255, 255});
    CONTROL(Label23, Frame2, .like = &word, .caption = "共", .at = {1560, 60, 255, 255});
    CONTROL(Label24, Frame2, .like = &word, .caption = QString::number(Module1::LastQuestion),
            .at = {1800, 60, 375, 255}, .fore = appearance::Red, .align = Qt::AlignCenter);
    CONTROL(Label25, Frame2, .like = &word, .caption = "题", .at = {2160, 60, 255, 255});
    const char* const moves[] = {"最前一题", "上一题", "下一题", "最后一题"};
    // Wide enough for the four-character captions, and clear of "返回".
    for (int i = 0; i < 4; ++i)
        CONTROL_AT(Command1, i, Frame2, .caption = QString::fromUtf8(moves[i]), .at = {2640 + 1035 * i, 30, 975, 315},
                   .back = appearance::LightCyan);
    CONTROL(Label47, Frame2, .like = &word, .caption = "返回", .at = {7560, 60, 495, 255}, .fore = appearance::Blue,
            .link = true);
    CONTROL(Label46, Frame2, .like = &word, .caption = "交卷", .at = {8280, 60, 495, 255}, .fore = appearance::Red,
            .link = true);

    CONTROL(Text1, this, .caption = "Text1", .at = {120, 600, 9015, 2655},
            .font = appearance::font(QStringLiteral("宋体"), 12), .locked = true);
    CONTROL(Command3, this, .caption = "Command3", .at = {120, 3480, 3480, 375}, .back = appearance::Orange);
    CONTROL(Command5, this, .caption = "打开考生文件夹", .at = {3720, 3480, 2175, 375}, .back = appearance::Orange);
    CONTROL(Command2, this, .caption = "试题评析", .at = {7920, 3480, 975, 375}, .back = appearance::Peach);

    createPopMenu(QStringLiteral("内容不可更改"));
    guardRightClick(Text1);

    on(Command2, &Form1::Command2_Click);
    on(Command3, &Form1::Command3_Click);
    on(Command5, &Form1::Command5_Click);
    on(Label47, &Form1::Label47_Click);
    connectMoves();
    on(Label46, &Form1::Label46_Click);
}

void Form1::Form_Load()
{
    // The Windows task starts no program.
    Command3->setVisible(sheet().currentQuestion.number() != Module1::FirstOperationQuestion);
}

void Form1::Command2_Click()
{
    Module1::Store& s = sheet();
    int q = s.currentQuestion.number();
    // The candidate may have gone on to a scored section with the panel left
    // on screen: while the timed paper runs it speaks only of its own
    // operation question.
    if (paper::timedPaperRunning()) {
        q = Label2->text().toInt();
        if (q < Module1::FirstOperationQuestion || q > Module1::LastQuestion)
            return;
    }
    Form9& analysis = forms::get<Form9>();
    analysis.Text1->setText(s.AnswerKey()[q].text() + QStringLiteral("\r\n") + s.AnalysisText()[q].text());
    analysis.Show();
}

void Form1::Command3_Click()
{
    Form28::OpenApplication(Command3->text());
}

void Form1::Command5_Click()
{
    Form28::OpenMaterialFolder();
}

void Form1::Label47_Click()
{
    forms::get<Form28>().ShowQuestionFrame(Label2->text().toInt());
    Form28::TakeBackQuestion(*this, Text1->text(), Label2->text(), Command3->text());
}

void Form1::connectMoves()
{
    on(Command1, &Form1::Command1_Click);
}

void Form1::Command1_Click(int index)
{
    const int from = paper::operationStart(Label2);
    if (index == 0) {
        // The card button of question 1 in yellow, and the single-choice
        // window's hand-in label left as it is.
        paper::enterFirstQuestion(*this, {}).Command9(0)->setGraphicalBackColor(appearance::Yellow);
        return;
    }
    if (index == 2)
        paper::enableBoth(Command1(0), Command1(1));
    const int q = paper::operationStep(index, from);
    if (isUnloading())
        return;
    if (q < Module1::FirstOperationQuestion) {
        sheet().currentQuestion = q;
        paper::enterTyping(*this, true);
        return;
    }
    if (index == 1)
        paper::enableBoth(Command1(2), Command1(3));
    sheet().currentQuestion = q;
    ShowPanelQuestion(q);
}

void Form1::ShowPanelQuestion(int q)
{
    Label2->setText(QString::number(q));
    Text1->setText(sheet().QuestionStem()[q].text());
    Command3->setVisible(q != Module1::FirstOperationQuestion);
    if (q != Module1::FirstOperationQuestion)
        Command3->setText(Form28::OpenApplicationCaption(q));
}

void Form1::Label46_Click()
{
    paper::handIn(*this, Label46->text());
}
