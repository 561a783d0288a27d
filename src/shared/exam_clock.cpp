/*
 * Takes one minute off an exam's countdown, shows what is left and acts on the event that the
 * countdown reports.
 */
#include "shared/exam_clock.h"
#include "common/exam_constants.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "platform/services.h"
#include "shared/notices.h"
#include <QPointer>

namespace shared {

void examMinuteTick(const ExamClock& clock, const std::function<void()>& end)
{
    const Countdown::Event event = clock.countdown.minuteTick();
    // Written before the event is examined, so the label is current under the notice and the
    // time-up message as well.
    clock.minutes->setText(QString::number(clock.countdown.minutes()));
    if (event == Countdown::Event::Notice) {
        forms::get<Form17>().Show();
        return;
    }
    if (event != Countdown::Event::TimeUp)
        return;
    clock.minuteTimer->setEnabled(false);
    clock.secondTimer->setEnabled(false);
    // The clock holds a plain reference to the window, which would dangle if the window were
    // destroyed during the message; the QPointer turns null instead.
    const QPointer<Form> window(&clock.window);
    platform::services().messageBox->show(
        {QStringLiteral("时间已到，考试结束！"), exam::programTitle(), platform::Buttons::Ok, platform::Icon::None});
    if (!window || window->isUnloading())
        return;
    end();
}

} // namespace shared
