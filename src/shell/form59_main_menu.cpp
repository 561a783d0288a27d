#include "shell/form59_main_menu.h"
#include "common/site.h"
#include "platform/services.h"
#include "shell/form70_syllabus.h"
#include "mockexam/form21_exam_mode.h"
#include "study/form2_chapter_study.h"

QString Form59::MakerWebPage()
{
    return site::address();
}

QString Form59::MakerMailLink()
{
    return QStringLiteral("mailto:") + site::mailAddress();
}

Form59::Form59()
{
    setWindowTitle(QStringLiteral("Norvane考试题库全真练习软件_全面练习版"));
    setClientSizeTwips(7365, 7185);
    setTitleBoxes(true, false);
    setFixedBorder(true);
    setBackColor(0xFBF1E4);   // the pale blue of the picture's edge

    Image1 = new Picture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/menu_picture.jpg"));
    vb::place(Image1, 120, 0, 7230, 7230);

    auto mainButton = [this](const QString& name, const QString& caption, int left) {
        auto* b = new Button(this, name, caption);
        vb::place(b, left, 6000, 1400, 495);
        b->setGraphicalBackColor(0xC0FFFF);
        b->setFont(vb::font(QStringLiteral("华文中宋"), 12));
        return b;
    };
    Command5 = mainButton(QStringLiteral("Command5"), QStringLiteral("考试大纲"), 1200);
    Command2 = mainButton(QStringLiteral("Command2"), QStringLiteral("考点练习"), 2760);
    Command4 = mainButton(QStringLiteral("Command4"), QStringLiteral("模拟考试"), 4320);

    // "退出" in its orange, in the default font.
    Command7 = new Button(this, QStringLiteral("Command7"), QStringLiteral("退出"));
    vb::place(Command7, 6360, 6720, 615, 375);
    Command7->setGraphicalBackColor(0x80FF);

    // A rectangle framing the three main buttons, and a rule along the top.
    vb::line(this, QStringLiteral("Line2"), 960, 5760, 5880, 5760);
    vb::line(this, QStringLiteral("Line3"), 960, 6720, 5880, 6720);
    vb::line(this, QStringLiteral("Line4"), 960, 5760, 960, 6720);
    vb::line(this, QStringLiteral("Line5"), 5880, 5760, 5880, 6720);
    vb::line(this, QStringLiteral("Line1"), 0, 0, 7920, 0);

    auto linkLabel = [this](const QString& name, const QString& caption, unsigned fore, int left, int width) {
        auto* l = new Label(this, name, caption);
        vb::place(l, left, 6840, width, 255);
        vb::setBackColor(l, 0xFFC0C0);
        vb::setForeColor(l, fore);
        l->setFont(vb::font(QStringLiteral("宋体"), 9, false, true));
        l->setCursor(vb::handCursor());
        l->setClickable(true);
        return l;
    };
    Label2 = linkLabel(QStringLiteral("Label2"), QStringLiteral("诺万 网址：") + site::host(), 0xFF0000, 840, 2535);
    Label5 = linkLabel(QStringLiteral("Label5"), QStringLiteral("联系邮箱：") + site::mailAddress(), 0xC00000, 3480, 2415);

    connect(Command2, &QPushButton::clicked, this, &Form59::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form59::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form59::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Form59::Command7_Click);
    connect(Label2, &Label::Click, this, &Form59::Label2_Click);
    connect(Label5, &Label::Click, this, &Form59::Label5_Click);

    // "退出" holds the focus when the menu opens.
    setTabOrder(Command7, Command2);
    setTabOrder(Command2, Command4);
    setTabOrder(Command4, Command5);
    Command7->setFocus();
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

void Form59::Command7_Click()
{
    forms::endProgram();
}

void Form59::Label2_Click()
{
    platform::services().shell->open(MakerWebPage(), platform::Show::Maximized, nullptr);
}

void Form59::Label5_Click()
{
    // A mail composer opened hidden would never be seen: open it normally.
    platform::services().shell->open(MakerMailLink(), platform::Show::Normal, this);
}

void Form59::onCloseBox()
{
    // The menu's close box ends the run, as "退出" does.
    forms::endProgram();
}
