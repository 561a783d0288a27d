#include "shell/end_on_signals.h"
#include "common/forms/form.h"
#include "platform/ending_signals.h"
#include "platform/services.h"
#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace startup {

namespace {

// Whether a signal has asked for the end of the run.
bool endAsked = false;

// The pipe a signal writes to and the event loop reads from: a handler may
// do next to nothing (no lock, no allocation, no Qt), so it only says that a
// signal came. Read end first; both left open for the whole process.
int wake[2] = {-1, -1};

extern "C" void onEndingSignal(int signal)
{
    const int saved = errno;
    const char byte = char(signal);
    // The pipe never blocks: when it is full, the loop has been woken already.
    [[maybe_unused]] const ssize_t written = ::write(wake[1], &byte, 1);
    errno = saved;
}

void endRunNow()
{
    char bytes[64];
    while (::read(wake[0], bytes, sizeof bytes) > 0) {
    }
    endAsked = true;
    forms::endProgram();
    // Before the application's loop has begun, leaving it does nothing, and
    // a box shown then would keep its own loop running: close every box.
    platform::endModals();
}

} // namespace

void endRunOnSignals()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (wake[0] < 0) {
        if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
            wake[0] = wake[1] = -1;
            return; // the signals keep their usual effect
        }
        for (const int signal : platform::kEndingSignals) {
            struct sigaction was = {};
            if (::sigaction(signal, nullptr, &was) == 0 && was.sa_handler == SIG_IGN)
                continue;
            struct sigaction action = {};
            action.sa_handler = &onEndingSignal;
            sigemptyset(&action.sa_mask);
            // A call interrupted on another thread (the folder work's) goes on.
            action.sa_flags = SA_RESTART;
            ::sigaction(signal, &action, nullptr);
        }
    }
    // One reader for each application object the process makes.
    static QPointer<QCoreApplication> readFor;
    if (readFor == app)
        return;
    readFor = app;
    auto* reader = new QSocketNotifier(wake[0], QSocketNotifier::Read, app);
    QObject::connect(reader, &QSocketNotifier::activated, app, &endRunNow);
}

int runToTheEnd()
{
    if (endAsked)
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    return QCoreApplication::exec();
}

} // namespace startup
