#include "mockexam/form10_set_chooser.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "mockexam/exam_constants.h"

using Module1::sheet;

namespace {

void rectangle(QWidget* parent, int firstLine, int left, int top, int right, int bottom)
{
    auto name = [](int n) { return QStringLiteral("Line%1").arg(n); };
    vb::line(parent, name(firstLine), left, top, right, top);
    vb::line(parent, name(firstLine + 1), left, bottom, right, bottom);
    vb::line(parent, name(firstLine + 2), left, top, left, bottom);
    vb::line(parent, name(firstLine + 3), right, top, right, bottom);
}
} // namespace

Form10::Form10()
{
    setWindowTitle(QStringLiteral("《计算机应用基础》"));
    setClientSizeTwips(10200, 6600);
    setTitleBoxes(true, false);
    setFixedBorder(true);

    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("《计算机基础》考试方式与试卷结构"));
    vb::place(Label1, 1440, 120, 6855, 375);
    vb::setForeColor(Label1, 0x0000FF);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 18, true));

    // Replaced by the description at load.
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Label2"));
    vb::place(Label2, 120, 600, 9855, 3975);
    vb::setForeColor(Label2, 0xFF0000);
    vb::setBackColor(Label2, 0xFFFFFF);
    Label2->setBorder(true);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame2 = new Frame(this, QStringLiteral("Frame2"), QString());
    vb::place(Frame2, 1800, 4680, 7335, 1695);

    Frame1 = new Frame(Frame2, QStringLiteral("Frame1"), QStringLiteral("考试类型"));
    vb::place(Frame1, 120, 240, 3135, 1335);
    Label5 = new Label(Frame1, QStringLiteral("Label5"), QStringLiteral("无纸化考试"));
    vb::place(Label5, 120, 480, 2895, 375);
    Label6 = new Label(Frame1, QStringLiteral("Label6"), QStringLiteral("上机操作"));
    vb::place(Label6, 120, 720, 2895, 255);
    for (Label* l : {Label5, Label6}) {
        // Centred across, written from the top: the two lines overlap a little.
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        vb::setBackColor(l, 0xFFFFFF);
    }
    rectangle(Frame1, 5, 120, 480, 3000, 960);

    Frame3 = new Frame(Frame2, QStringLiteral("Frame3"), QStringLiteral("模拟题套数"));
    vb::place(Frame3, 3480, 240, 1695, 1335);
    Combo1 = new ComboBox(Frame3, QStringLiteral("Combo1"));
    vb::place(Combo1, 120, 480, 1335, 315);
    // A drop-down box takes the height its font needs, as at design.
    Combo1->resize(Combo1->width(), std::max(Combo1->height(), Combo1->sizeHint().height()));

    Command2 = new Button(Frame2, QStringLiteral("Command2"), QStringLiteral("确定"));
    vb::place(Command2, 5760, 720, 975, 375);
    Command2->setFont(vb::font(QStringLiteral("宋体"), 9));

    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("模拟"));
    vb::place(Label3, 600, 5040, 975, 495);
    Label4 = new Label(this, QStringLiteral("Label4"), QStringLiteral("考试"));
    vb::place(Label4, 600, 5640, 975, 615);
    for (Label* l : {Label3, Label4}) {
        vb::setForeColor(l, 0x0000FF);
        l->setFont(vb::font(QStringLiteral("黑体"), 21.75));
    }
    rectangle(this, 1, 480, 4920, 1680, 6240);

    Command1 = new Button(this, QStringLiteral("Command1"), QStringLiteral("返回"));
    vb::place(Command1, 9360, 6000, 615, 375);
    Command1->setGraphicalBackColor(0x8080FF);
    Command1->setFont(vb::font(QStringLiteral("宋体"), 9));

    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form10::Command2_Click);
}

void Form10::Form_Load()
{
    // Three lines joined by a line feed alone.
    Label2->setText(QStringLiteral("    1.本科目为电大(操作类)计算机应用基础无纸化考试。\n"
                                   "    2.考试时间一般为100分钟，考查Windows操作系统基本操作、Word文字处理软件、"
                                   "Excel电子表格软件、PowerPoint演示文稿的操作与使用。\n"
                                   "    3.考试平台：Windows 7 + MS Office 2010。"));
    Combo1->addItems(mockexam::setKeys());
    Combo1->setText(QStringLiteral("第1套"));
}

void Form10::Command1_Click()
{
    Hide();
    Unload();
    forms::get<Form21>().Show();
}

void Form10::Command2_Click()
{
    sheet().currentQuestion = 1;
    for (int row = 1; row <= 70; ++row)
        sheet().OptionE()[row] = QString();

    // Reading the mode window's options loads it with its defaults when it is
    // not loaded; it normally stays loaded while this window is up.
    Form21& mode = forms::get<Form21>();
    if (mode.Option1(1)->value() && mode.Option2(0)->value()) {
        startOperationExam(false);
    } else if (mode.Option1(1)->value() && mode.Option2(1)->value()) {
        startOperationExam(true);
    }
    // The full paperless paper (exam type 2 in training mode) starts here once
    // its bank, paper and time-bar windows are part of the program; the mode
    // window offers no such exam type yet, so nothing is done for it.
    Hide();
}

void Form10::startOperationExam(bool clockRuns)
{
    // Loading a bank window prepares the candidate folder and, for its own
    // sets, resets the set's folders and fills rows 37 to 44. Both are loaded
    // afresh for every exam, because both ends of an exam unload them.
    forms::get<Form76>().Hide();
    forms::get<Form77>().Hide();

    Form65& exam = forms::get<Form65>();
    exam.Show();
    exam.Command16(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    exam.Command3->setVisible(false);
    exam.Text1->setText(sheet().QuestionStem()[37].text());
    if (clockRuns) {
        exam.Timer1->setEnabled(true);
        exam.Timer2->setEnabled(true);
        exam.Frame1->setVisible(true);
    } else {
        // Disabled within this procedure, so no tick can come first.
        exam.Timer1->setEnabled(false);
        exam.Timer2->setEnabled(false);
    }
}

void Form10::onCloseBox()
{
    // Closing the set chooser leads back to the mode window, as "返回" does.
    Command1_Click();
}
