#include "shell/notices.h"

NoticeForm::NoticeForm(const Design& d)
{
    setWindowTitle(d.caption);
    setClientSizeTwips(d.width, d.height);
    if (d.backColor)
        setBackColor(d.backColor);
    if (d.fixedBorder) {
        setTitleBoxes(false, false);
        setFixedBorder(true);
    }
    Label1 = new Label(this, QStringLiteral("Label1"), d.label);
    vb::place(Label1, d.labelLeft, d.labelTop, d.labelWidth, d.labelHeight);
    Label1->setWordWrap(true);
    if (d.labelPoints > 0)
        Label1->setFont(vb::font(QStringLiteral("宋体"), d.labelPoints));
    if (d.backColor)
        vb::setBackColor(Label1, d.backColor);
    // The fallback face runs a little wider than the original one: let a
    // one-line notice take the room it needs inside the window.
    const int needed = Label1->fontMetrics().horizontalAdvance(d.label) + 2;
    if (needed > Label1->width())
        Label1->resize(std::min(needed, width() - Label1->x()), Label1->height());
    Command1 = new Button(this, QStringLiteral("Command1"), d.button);
    vb::place(Command1, d.buttonLeft, d.buttonTop, d.buttonWidth, d.buttonHeight);
    if (d.buttonPoints > 0)
        Command1->setFont(vb::font(QStringLiteral("宋体"), d.buttonPoints));
    connect(Command1, &QPushButton::clicked, this, &NoticeForm::Command1_Click);
}

void NoticeForm::Command1_Click()
{
    Hide();
    Unload();
}

Form17::Form17()
    : NoticeForm({QStringLiteral("报警"), 3960, 1980, 0, false, QStringLiteral("  考试时间还有最后5分钟！"), 600, 480,
                  2895, 255, 12, QStringLiteral("关闭窗口"), 1200, 1320, 1455, 375, 0})
{
}

Form18::Form18()
    : NoticeForm({QStringLiteral("考试结束"), 4035, 1920, 0, false, QStringLiteral("考试时间已到，请交卷！"), 840, 480,
                  2655, 255, 12, QStringLiteral("确定"), 1440, 1320, 855, 375, 10.5})
{
}

Form30::Form30()
    : NoticeForm({QStringLiteral("提示窗口"), 5205, 3195, 0x80C0FF, true, QStringLiteral("Label1"), 120, 120, 4815,
                  2535, 0, QStringLiteral("关闭"), 2280, 2760, 735, 375, 12})
{
}

Form58::Form58()
    : NoticeForm({QStringLiteral("提示"), 8010, 1665, 0x80C0FF, false, QStringLiteral("   "), 240, 240, 7575, 855, 12,
                  QStringLiteral("关闭"), 3600, 1200, 855, 375, 12})
{
}
