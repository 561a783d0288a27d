#include "typing/form34_exam_typing.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "paper/paper_handover.h"
#include "platform/services.h"
#include <QPointer>

Form34::Form34()
{
    design({.caption = "计算机应用基础无纸笔模拟考试系统[计算机应用基础]- Microsoft Internet Explorer",
            .width = 11145,
            .height = 8715});

    CONTROL(Frame8, this, .at = {0, 0, 11175, 8775}, .back = appearance::White);
    // Made first so that it lies beneath the lines and boxes.
    CONTROL(Label64, Frame8, .at = {360, 360, 10095, 7095}, .back = appearance::ButtonFace, .border = true);

    // Each box has the left edge, width and face of the line above it, so that
    // the typed characters stand under the characters they copy. The boxes are
    // made in order, which makes the tab order Text1 to Text8.
    const QStringList text = typing::examDesignLines();
    const forms::Design line = {.back = appearance::ButtonFace, .font = typing::lineFont(12)};
    const forms::Design input = {.back = appearance::White, .fore = appearance::Blue, .font = typing::lineFont(12)};
    CONTROL(Label1, Frame8, .like = &line, .caption = text.value(0), .at = {480, 600, 9855, 375});
    CONTROL(Text1, Frame8, .like = &input, .at = {480, 960, 9855, 375});
    CONTROL(Label2, Frame8, .like = &line, .caption = text.value(1), .at = {480, 1440, 9855, 375});
    CONTROL(Text2, Frame8, .like = &input, .at = {480, 1800, 9855, 375});
    CONTROL(Label3, Frame8, .like = &line, .caption = text.value(2), .at = {480, 2280, 9855, 375});
    CONTROL(Text3, Frame8, .like = &input, .at = {480, 2640, 9855, 375});
    CONTROL(Label23, Frame8, .like = &line, .caption = text.value(3), .at = {480, 3120, 9855, 375});
    CONTROL(Text4, Frame8, .like = &input, .at = {480, 3480, 9855, 375});
    CONTROL(Label24, Frame8, .like = &line, .caption = text.value(4), .at = {480, 3960, 9855, 375});
    CONTROL(Text5, Frame8, .like = &input, .at = {480, 4320, 9855, 375});
    CONTROL(Label25, Frame8, .like = &line, .caption = text.value(5), .at = {480, 4800, 9855, 375});
    CONTROL(Text6, Frame8, .like = &input, .at = {480, 5160, 9855, 375});
    CONTROL(Label26, Frame8, .like = &line, .caption = text.value(6), .at = {480, 5640, 9855, 375});
    CONTROL(Text7, Frame8, .like = &input, .at = {480, 6000, 9855, 375});
    CONTROL(Label46, Frame8, .like = &line, .caption = text.value(7), .at = {480, 6480, 9855, 375});
    CONTROL(Text8, Frame8, .like = &input, .at = {480, 6840, 9855, 375});
    // A line edit keeps two pixels of its own either side of the text; given
    // back, its text starts where the other boxes' does and a full line fits
    // as it does there.
    for (TypingLine* single : {Text7, Text8})
        single->setTextMargins(-2, 0, -2, 0);
    lineLabels_ = {Label1, Label2, Label3, Label23, Label24, Label25, Label26, Label46};
    boxes_ = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};

    CONTROL(Label65, Frame8, .caption = typing::instructions(), .at = {360, 7560, 7335, 615},
            .back = appearance::Yellow, .fore = appearance::Red, .wrap = true);
    CONTROL(Frame1, Frame8, .at = {7920, 7560, 2055, 495}, .back = appearance::White);
    const forms::Design clock = {.fore = appearance::Red, .font = typing::lineFont(10.5)};
    CONTROL(Label5, Frame1, .caption = "剩余时间：", .at = {120, 120, 975, 255}, .back = appearance::White,
            .fore = appearance::Red);
    CONTROL(Label13, Frame1, .like = &clock, .caption = "10", .at = {1080, 120, 255, 255});
    CONTROL(Label11, Frame1, .like = &clock, .caption = ":", .at = {1320, 120, 255, 255}, .align = Qt::AlignCenter);
    CONTROL(Label4, Frame1, .like = &clock, .caption = "60", .at = {1560, 120, 375, 255});
    // Still until the window is first shown.
    TIMER(Timer1, exam::MinuteTick, false);
    TIMER(Timer2, exam::SecondTick, false);

    // Every box checks its line but Text8: the last line leads nowhere.
    for (int k = 1; k <= 6; ++k)
        connect(static_cast<TypingBox*>(box(k)), &TypingBox::Change, this, [this, k] { checkLine(k); });
    connect(Text7, &QLineEdit::textChanged, this, [this] { checkLine(7); });
    on(Timer1, &Form34::Timer1_Timer);
    on(Timer2, &Form34::Timer2_Timer);
}

void Form34::Form_Load()
{
    typing::showLines(typing::examTexts(), lineLabels_);
}

void Form34::onCloseBox()
{
    // Closing question 36 hides it, its lines kept and its clock running,
    // and the paper takes the candidate back to where they came from: the
    // paper goes on, and the program with it.
    if (!paper::leaveTyping(*this))
        Unload();
}

void Form34::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (clockStarted_)
        return;
    clockStarted_ = true;
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
}

QString Form34::boxText(int k) const
{
    if (auto* t = qobject_cast<TypingBox*>(box(k)))
        return t->text();
    return static_cast<TypingLine*>(box(k))->text();
}

void Form34::checkLine(int k)
{
    typing::judgeLine(typing::examTexts(), k, boxText(k), box(k), box(k + 1));
}

void Form34::Timer1_Timer()
{
    // The minute timer runs on behind the open message; the countdown reports
    // time-up once, so a tick before the candidate dismissed it stacks nothing.
    if (clock_.minuteTick() != Countdown::Event::TimeUp) {
        Label13->setText(QString::number(clock_.minutes()));
        return;
    }
    QPointer<Form34> self(this);
    platform::services().messageBox->show({QStringLiteral("汉字录入时间已到，不能再继续录入了！"), exam::programTitle(),
                                           platform::Buttons::Ok, platform::Icon::None});
    // The exam may have ended, and taken this window with it, while the
    // message was open.
    if (!self || isUnloading())
        return;
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    for (int k = 1; k <= typing::ExamLineCount; ++k) {
        if (auto* t = qobject_cast<TypingBox*>(box(k)))
            t->setLocked(true);
        else
            static_cast<TypingLine*>(box(k))->setLocked(true);
    }
}

void Form34::Timer2_Timer()
{
    clock_.secondTick();
    Label4->setText(QString::number(clock_.seconds()));
}
