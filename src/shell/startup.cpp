#include "shell/startup.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "platform/services.h"
#include <QApplication>

namespace startup {

void prepareRun()
{
    QApplication::setApplicationName(QStringLiteral("trainer"));
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    // Windows hide and show each other all the time; the runtime decides when
    // the run is over (no window visible any more), not Qt's last-close rule.
    QApplication::setQuitOnLastWindowClosed(false);
    appearance::installFontFallbacks();
    platform::installRealServices();
    forms::setQuitWhenNoneVisible(true);
}

} // namespace startup
