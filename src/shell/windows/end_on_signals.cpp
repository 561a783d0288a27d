#include "shell/end_on_signals.h"
#include <QCoreApplication>

// Windows has none of the signals that end a run here: the run ends by its
// own "退出" and the application's loop alone.
namespace startup {

void endRunOnSignals() {}

int runToTheEnd()
{
    return QCoreApplication::exec();
}

} // namespace startup
