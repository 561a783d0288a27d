#include "paper/form20_time_bar.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "paper/paper_hand_in.h"
#include "paper/paper_handover.h"
#include "paper/paper_mode.h"
#include "shared/exam_clock.h"

using Module1::sheet;

namespace {

constexpr unsigned kGreen = 0xFF00;

Frame* panel(QWidget* bar, const QString& name, int left, int width, unsigned back)
{
    auto* frame = forms::make<Frame>(bar, name, {.at = {left, 0, width, 495}, .back = back});
    frame->setBorder(Frame::Border::None);
    return frame;
}

} // namespace

Form20::Form20()
{
    design({.caption = "Form20",
            .width = 5805,
            .height = 510,
            .frameless = true,
            .topmost = true,
            .place = QPoint(6000, 0)});

    const QFont font = appearance::font(QStringLiteral("宋体"), 10.5);
    Frame1 = panel(this, QStringLiteral("Frame1"), 0, 855, kGreen);
    CONTROL(Label1, Frame1, .caption = "看题", .at = {0, 120, 855, 375}, .back = kGreen, .fore = appearance::Blue,
            .font = font, .align = Qt::AlignHCenter | Qt::AlignTop, .link = true);
    Frame3 = panel(this, QStringLiteral("Frame3"), 840, 2895, appearance::Peach);
    CONTROL(Label2, Frame3, .caption = "考生甲｜24680135792", .at = {0, 120, 2775, 255}, .back = appearance::Peach,
            .fore = appearance::Blue, .font = font, .align = Qt::AlignHCenter | Qt::AlignTop);
    Frame4 = panel(this, QStringLiteral("Frame4"), 3720, 2055, appearance::White);
    static const forms::Design time{.back = appearance::White, .fore = appearance::Red, .font = font};
    CONTROL(Label7, Frame4, .caption = "剩余时间：", .at = {120, 120, 975, 255}, .back = appearance::White,
            .fore = appearance::Red);
    CONTROL(Label3, Frame4, .like = &time, .caption = "89", .at = {960, 120, 375, 255},
            .align = Qt::AlignRight | Qt::AlignTop);
    CONTROL(Label4, Frame4, .like = &time, .caption = ":", .at = {1320, 120, 255, 255},
            .align = Qt::AlignHCenter | Qt::AlignTop);
    CONTROL(Label5, Frame4, .like = &time, .caption = "60", .at = {1560, 120, 375, 255},
            .align = Qt::AlignLeft | Qt::AlignTop);
    TIMER(Timer1, exam::MinuteTick, true);
    TIMER(Timer2, exam::SecondTick, true);

    on(Timer1, &Form20::Timer1_Timer);
    on(Timer2, &Form20::Timer2_Timer);
    on(Label1, &Form20::Label1_Click);
}

void Form20::Form_Load()
{
    clock_.reset(89, 4);
}

void Form20::onCloseBox()
{
    // Without the bar there would be no time-up, and the paper would be an
    // exam without an end.
    if (paper::timedPaperRunning())
        return;
    Unload();
}

void Form20::Timer1_Timer()
{
    // Handed in as a confirmed "交卷" hands it in: what was answered is
    // scored, every window of the paper closes, this bar among them, and the
    // results come up. Nothing of this window is touched after it.
    shared::examMinuteTick({*this, clock_, Label3, Timer1, Timer2}, [] { paper::handInPaper(); });
}

void Form20::Timer2_Timer()
{
    clock_.secondTick();
    Label5->setText(QString::number(clock_.seconds()));
}

void Form20::Label1_Click()
{
    // The window of the question on screen comes forward: as it was left, or
    // with that question brought back when its close box unloaded it.
    paper::lookAtQuestion(sheet().currentQuestion.number());
}
