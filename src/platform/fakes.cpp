#include "platform/fakes.h"
#include <QDialog>
#include <QTimer>

namespace platform {

Answer FakeMessageBox::show(const MessageRequest& request)
{
    shown << request;
    Answer answer = request.buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    if (!answers_.isEmpty())
        answer = answers_.takeFirst();
    else if (decide)
        answer = decide(request);

    QDialog box;
    box.setWindowTitle(request.title);
    QTimer::singleShot(0, &box, [this, &box, request] {
        if (whileOpen)
            whileOpen(request);
        // One more turn of the loop before the answer, so that whatever the
        // wait posted runs while the box is still open, as it would on screen.
        QTimer::singleShot(0, &box, [&box] { box.done(0); });
    });
    runModal(box);
    return answer;
}

void ScriptedRandom::script(std::initializer_list<double> values)
{
    for (double v : values) {
        Q_ASSERT(v >= 0 && v < 1);
        values_ << v;
    }
}

double ScriptedRandom::next()
{
    ++draws;
    if (!values_.isEmpty())
        last_ = values_.takeFirst();
    return last_;
}

} // namespace platform
