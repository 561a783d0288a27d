#include "mockexam/form21_exam_mode.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "platform/services.h"
#include "shell/form59_main_menu.h"

const QString Form21::TrainingDescription = QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。");
const QString Form21::ExamDescription =
    QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");

Form21::Form21()
{
    setWindowTitle(QStringLiteral("模拟考试"));
    setClientSizeTwips(7245, 5595);
    setTitleBoxes(true, false);
    setFixedBorder(true);

    Frame3 = new Frame(this, QStringLiteral("Frame3"), QString());
    vb::place(Frame3, 720, 120, 5535, 4215);

    Frame2 = new Frame(Frame3, QStringLiteral("Frame2"), QStringLiteral("考试类型"));
    vb::place(Frame2, 360, 240, 4815, 1695);
    Frame2->setFont(vb::font(QStringLiteral("华文中宋"), 14.25));
    auto* paperless = new OptionButton(Frame2, arrayName(QStringLiteral("Option1"), 1), QStringLiteral("无纸化考试"));
    vb::place(paperless, 600, 720, 3015, 255);
    paperless->setFont(vb::font(QStringLiteral("华文中宋"), 12));
    Option1.add(1, paperless);

    Frame1 = new Frame(Frame3, QStringLiteral("Frame1"), QStringLiteral("练习模式"));
    vb::place(Frame1, 360, 2040, 4815, 975);
    Frame1->setFont(vb::font(QStringLiteral("宋体"), 14.25));
    auto* training = new OptionButton(Frame1, arrayName(QStringLiteral("Option2"), 0), QStringLiteral("训练模式"));
    vb::place(training, 600, 480, 1335, 375);
    auto* exam = new OptionButton(Frame1, arrayName(QStringLiteral("Option2"), 1), QStringLiteral("考试模式"));
    vb::place(exam, 2400, 480, 1695, 375);
    for (OptionButton* o : {training, exam}) {
        o->setFont(vb::font(QStringLiteral("华文中宋"), 12));
        connect(o, &OptionButton::Click, this, &Form21::Option2_Click);
    }
    Option2.add(0, training);
    Option2.add(1, exam);

    // Replaced by the mode description at load.
    Label2 = new Label(Frame3, QStringLiteral("Label2"), QStringLiteral("Label2"));
    vb::place(Label2, 360, 3360, 4815, 615);
    Label2->setBorder(true);
    vb::setBackColor(Label2, 0x80FFFF);
    Label2->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->setClickable(true);

    Command4 = new Button(this, QStringLiteral("Command4"), QStringLiteral("进入模拟考试系统"));
    vb::place(Command4, 2400, 4560, 2175, 375);
    Command4->setGraphicalBackColor(0xC0FFFF);
    Command4->setFont(vb::font(QStringLiteral("华文中宋"), 12));

    Command1 = new Button(this, QStringLiteral("Command1"), QStringLiteral("返回"));
    vb::place(Command1, 6360, 5040, 615, 375);

    Label3 = new Label(this, QStringLiteral("Label3"),
                       QStringLiteral("软件环境：Windows 7 操作系统 + MS Office 2010办公软件"));
    vb::place(Label3, 1080, 5160, 4935, 255);
    vb::setForeColor(Label3, 0xC00000);

    connect(Command4, &QPushButton::clicked, this, &Form21::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form21::Command1_Click);
    connect(Label2, &Label::Click, this, &Form21::Label2_Click);
}

void Form21::Form_Load()
{
    Option1(1)->setValue(true);
    // Selecting from code raises Option2_Click, which writes the description.
    Option2(0)->setValue(true);
}

void Form21::Option2_Click()
{
    if (Option2(0)->value())
        Label2->setText(TrainingDescription);
    else if (Option2(1)->value())
        Label2->setText(ExamDescription);
}

void Form21::Command4_Click()
{
    Module1::sheet().currentQuestion = 1;
    // The first touch loads the set chooser (its list and "第1套") before the
    // captions are written.
    Form10& chooser = forms::get<Form10>();
    chooser.Frame3->setTitle(QStringLiteral("共20套训练题"));
    chooser.Label5->setText(QStringLiteral("上机实践考试"));
    chooser.Label6->setText(QStringLiteral("课程代码：00019"));
    chooser.Show();
    // Hidden, not unloaded: the set chooser reads the type and mode from here.
    Hide();
}

void Form21::Command1_Click()
{
    forms::get<Form59>().Show();
    Hide();
    Unload();
}

void Form21::Label2_Click()
{
    platform::services().shell->open(Form59::MakerWebPage(), platform::Show::Maximized, nullptr);
}

void Form21::onCloseBox()
{
    // Closing the mode window leads back to the main menu, as "返回" does.
    Command1_Click();
}
