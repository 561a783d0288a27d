#include "typing/form19_typing_test_window.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "paper/form16_single_choice_section.h"
#include "platform/services.h"
#include <QPointer>

namespace {
constexpr unsigned Grey = 0xC0C0C0;
} // namespace

Form19::Form19()
{
    design({.caption = "汉字录入系统", .width = 8940, .height = 6330, .back = Grey});

    // Made first so that it lies beneath the lines and boxes.
    CONTROL(Label5, this, .at = {120, 120, 8655, 5415}, .back = appearance::White, .border = true);
    // The reference lines; the boxes are made after all the labels so that
    // each lies above them (the box of line 5 reaches a pixel into line 6).
    const QStringList text = typing::standaloneDesignLines();
    const forms::Design line = {.back = appearance::White, .font = typing::lineFont(14.25)};
    CONTROL(Label6, this, .like = &line, .caption = text.value(0), .at = {240, 240, 8415, 375});
    CONTROL(Label7, this, .like = &line, .caption = text.value(1), .at = {240, 1080, 8415, 375});
    CONTROL(Label8, this, .like = &line, .caption = text.value(2), .at = {240, 1920, 8415, 375});
    CONTROL(Label9, this, .like = &line, .caption = text.value(3), .at = {240, 2760, 8415, 375});
    CONTROL(Label10, this, .like = &line, .caption = text.value(4), .at = {240, 3600, 8415, 375});
    CONTROL(Label11, this, .like = &line, .caption = text.value(5), .at = {240, 4440, 8535, 375});
    lineLabels_ = {Label6, Label7, Label8, Label9, Label10, Label11};

    CONTROL(Label1, this, .caption = "打字剩余时间：", .at = {120, 5760, 1695, 255}, .back = Grey,
            .font = appearance::font("宋体", 12));
    CONTROL(Label2, this, .caption = "9", .at = {1680, 5760, 255, 255}, .back = appearance::White,
            .font = typing::lineFont(12, true), .align = Qt::AlignRight | Qt::AlignVCenter);
    CONTROL(Label3, this, .caption = "：", .at = {1920, 5760, 255, 255}, .back = appearance::White,
            .font = typing::lineFont(10.5), .align = Qt::AlignRight | Qt::AlignVCenter);
    CONTROL(Label4, this, .caption = "60", .at = {2160, 5760, 375, 255}, .back = appearance::White,
            .font = typing::lineFont(12, true));
    CONTROL(Label12, this, .caption = typing::instructions(), .at = {2640, 5640, 5415, 615}, .back = appearance::Yellow,
            .fore = appearance::Red, .wrap = true);

    // The tab order follows the names, not the screen: "退出", then Text1 to
    // Text6 (lines 5, 1, 3, 4, 2 and 6). The window sets no focus itself, so
    // the focus starts on "退出".
    CONTROL(Command1, this, .caption = "退出", .at = {8160, 5760, 735, 375}, .back = appearance::Cyan,
            .font = appearance::font("宋体", 12, true));
    const forms::Design box = {.back = appearance::White, .fore = appearance::Blue, .font = typing::lineFont(14.25)};
    CONTROL(Text1, this, .like = &box, .at = {240, 4080, 8295, 375});
    CONTROL(Text2, this, .like = &box, .at = {240, 600, 8295, 375});
    CONTROL(Text3, this, .like = &box, .at = {240, 2280, 8295, 375});
    CONTROL(Text4, this, .like = &box, .at = {240, 3120, 8295, 375});
    CONTROL(Text5, this, .like = &box, .at = {240, 1440, 8295, 375});
    CONTROL(Text6, this, .like = &box, .at = {240, 4800, 8295, 375});
    lineBoxes_ = {Text2, Text5, Text3, Text4, Text1, Text6};

    TIMER(Timer1, exam::MinuteTick, true);
    TIMER(Timer2, exam::SecondTick, true);

    // The box of the last line has no check: it leads nowhere.
    for (int k = 1; k < typing::StandaloneLineCount; ++k)
        connect(lineBox(k), &TypingBox::Change, this, [this, k] { checkLine(k); });
    on(Timer1, &Form19::Timer1_Timer);
    on(Timer2, &Form19::Timer2_Timer);
    on(Command1, &Form19::Command1_Click);
}

void Form19::Form_Load()
{
    typing::showLines(typing::standaloneTexts(), lineLabels_);
}

void Form19::checkLine(int line)
{
    typing::judgeLine(typing::standaloneTexts(), line, lineBox(line)->text(), lineBox(line), lineBox(line + 1));
}

void Form19::Timer1_Timer()
{
    // The minute clock runs apart from the seconds.
    const Countdown::Event event = clock_.minuteTick();
    Label2->setText(QString::number(clock_.minutes()));
    if (event != Countdown::Event::TimeUp)
        return;
    QPointer<Form19> self(this);
    platform::services().messageBox->show(
        {QStringLiteral("打字测试时间已到！"), exam::programTitle(), platform::Buttons::Ok, platform::Icon::None});
    if (self) {
        Hide();
        Unload();
        forms::get<Form16>().Show();
    }
}

void Form19::Timer2_Timer()
{
    clock_.secondTick();
    Label4->setText(QString::number(clock_.seconds()));
}

void Form19::Command1_Click()
{
    forms::get<Form16>().Show();
    Hide();
    Unload();
}
