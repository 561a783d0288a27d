#include "mockexam/form21_exam_mode.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "platform/services.h"
#include "shell/form59_main_menu.h"

const QString Form21::TrainingDescription = QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。");
const QString Form21::ExamDescription =
    QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");

Form21::Form21()
{
    design({.caption = "模拟考试", .width = 7245, .height = 5595, .boxes = TitleBoxes::Minimize, .fixed = true});

    const QFont option = appearance::font("华文中宋", 12);
    CONTROL(Frame3, this, .at = {720, 120, 5535, 4215});
    CONTROL(Frame2, Frame3, .caption = "考试类型", .at = {360, 240, 4815, 1695},
            .font = appearance::font("华文中宋", 14.25));
    CONTROL_AT(Option1, 1, Frame2, .caption = "无纸化考试", .at = {600, 720, 3015, 255}, .font = option);
    // Outside the group of (1), so that selecting it leaves (1) selected.
    CONTROL_AT(Option1, 0, Frame2, .hidden = true)->setAutoExclusive(false);
    CONTROL(Frame1, Frame3, .caption = "练习模式", .at = {360, 2040, 4815, 975},
            .font = appearance::font("宋体", 14.25));
    CONTROL_AT(Option2, 0, Frame1, .caption = "训练模式", .at = {600, 480, 1335, 375}, .font = option);
    CONTROL_AT(Option2, 1, Frame1, .caption = "考试模式", .at = {2400, 480, 1695, 375}, .font = option);
    // Replaced by the mode description at load.
    CONTROL(Label2, Frame3, .caption = "Label2", .at = {360, 3360, 4815, 615}, .back = 0x80FFFF,
            .font = appearance::font("宋体", 10.5), .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true, .border = true,
            .link = true, .cursor = Qt::PointingHandCursor);
    CONTROL(Command4, this, .caption = "进入模拟考试系统", .at = {2400, 4560, 2175, 375},
            .back = appearance::LightYellow, .font = option);
    CONTROL(Command1, this, .caption = "返回", .at = {6360, 5040, 615, 375});
    CONTROL(Label3, this, .caption = "软件环境：Windows 7 操作系统 + MS Office 2010办公软件",
            .at = {1080, 5160, 4935, 255}, .fore = appearance::DarkBlue);

    on(Option2, &Form21::Option2_Click);
    on(Command4, &Form21::Command4_Click);
    on(Command1, &Form21::Command1_Click);
    on(Label2, &Form21::Label2_Click);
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
    TRAINER_PROOF_POINT();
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
    platform::openLinks({Form59::MakerWebPage()}, platform::Show::Maximized);
}

void Form21::onCloseBox()
{
    // Closing the mode window leads back to the main menu, as "返回" does.
    Command1_Click();
}
