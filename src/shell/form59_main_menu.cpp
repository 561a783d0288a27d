#include "shell/form59_main_menu.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/site.h"
#include "mockexam/form21_exam_mode.h"
#include "platform/services.h"
#include "shell/form70_syllabus.h"
#include "study/form2_chapter_study.h"
#include "unittest/form3_unit_results.h"
#include "unittest/form4_unit_test_window.h"

QString Form59::MakerWebPage()
{
    return site::address();
}

QString Form59::MakerMailLink()
{
    return QStringLiteral("mailto:") + site::mailAddress();
}

namespace {
constexpr unsigned kLinkBack = appearance::PaleBlue;
} // namespace

Form59::Form59()
{
    TRAINER_PROOF_POINT();
    // The pale blue of the picture's edge.
    design({.caption = "Norvane考试题库全真练习软件_全面练习版",
            .width = 7365,
            .height = 7185,
            .back = 0xFBF1E4,
            .boxes = TitleBoxes::Minimize,
            .fixed = true});

    CONTROL(Image1, this, .at = {120, 0, 7230, 7230}, .picture = ":/assets/menu_picture.png");
    const QFont big = appearance::font("华文中宋", 12);
    CONTROL(Command5, this, .caption = "考试大纲", .at = {1200, 6000, 1400, 495}, .back = appearance::LightYellow,
            .font = big);
    CONTROL(Command2, this, .caption = "考点练习", .at = {2760, 6000, 1400, 495}, .back = appearance::LightYellow,
            .font = big);
    CONTROL(Command4, this, .caption = "模拟考试", .at = {4320, 6000, 1400, 495}, .back = appearance::LightYellow,
            .font = big);
    // "退出" in its orange, in the default font.
    CONTROL(Command7, this, .caption = "退出", .at = {6360, 6720, 615, 375}, .back = appearance::DeepOrange);

    // A rectangle framing the three main buttons, and a rule along the top.
    appearance::line(this, QStringLiteral("Line2"), 960, 5760, 5880, 5760);
    appearance::line(this, QStringLiteral("Line3"), 960, 6720, 5880, 6720);
    appearance::line(this, QStringLiteral("Line4"), 960, 5760, 960, 6720);
    appearance::line(this, QStringLiteral("Line5"), 5880, 5760, 5880, 6720);
    appearance::line(this, QStringLiteral("Line1"), 0, 0, 7920, 0);

    const QFont link = appearance::font("宋体", 9, false, true);
    CONTROL(Label2, this, .caption = QStringLiteral("诺万 网址：") + site::host(), .at = {840, 6840, 2535, 255},
            .back = kLinkBack, .fore = appearance::Blue, .font = link, .link = true,
            .cursor = appearance::handCursor());
    CONTROL(Label5, this, .caption = QStringLiteral("联系邮箱：") + site::mailAddress(), .at = {3480, 6840, 2415, 255},
            .back = kLinkBack, .fore = appearance::DarkBlue, .font = link, .link = true,
            .cursor = appearance::handCursor());

    on(Command2, &Form59::Command2_Click);
    on(Command4, &Form59::Command4_Click);
    on(Command5, &Form59::Command5_Click);
    on(Command7, &Form59::Command7_Click);
    on(Label2, &Form59::Label2_Click);
    on(Label5, &Form59::Label5_Click);

    // "退出" holds the focus when the menu opens.
    setTabOrder(Command7, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Command5);
    Command7->setFocus();
}

// The menu's first paint ends the program's start: a proof build can make
// the whole start slower here (start:P), its own set-up and Qt's included.
void Form59::paintEvent(QPaintEvent* event)
{
    TRAINER_PROOF_POINT();
    Form::paintEvent(event);
}

void Form59::Command2_Click()
{
    forms::get<Form2>().Show();
    Hide();
    Unload();
}

void Form59::Command4_Click()
{
    forms::get<Form21>().Show();
    Hide();
    Unload();
}

void Form59::Command5_Click()
{
    forms::get<Form70>().Show();
}

void Form59::OpenUnitTest()
{
    forms::get<Form4>().Show();
    Form3& grid = forms::get<Form3>();
    grid.Show();
    grid.Hide();
    Hide();
    Unload();
}

void Form59::Command7_Click()
{
    forms::endProgram();
}

void Form59::Label2_Click()
{
    platform::openLinks({MakerWebPage()}, platform::Show::Maximized);
}

void Form59::Label5_Click()
{
    // A mail composer opened hidden would never be seen: open it normally.
    platform::openLinks({MakerMailLink()}, platform::Show::Normal, this);
}

void Form59::onCloseBox()
{
    // The menu's close box ends the run, as "退出" does.
    forms::endProgram();
}
