#include "shell/startup.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/proof.h"
#include "platform/services.h"
#include "shell/end_on_signals.h"
#include "shell/form59_main_menu.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace startup {

namespace {

// Qt's own Chinese catalogue, so that the texts Qt draws itself (a text box's
// context menu, a scroll bar's menu, standard buttons) read as they do on a
// Chinese desktop, whatever the machine's language. Where it is not installed
// the program runs with Qt's English texts.
void installQtTranslation()
{
    auto* catalogue = new QTranslator(qApp);
    if (catalogue->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(catalogue);
    else
        delete catalogue;
}

} // namespace

void prepareRun()
{
    TRAINER_PROOF_POINT();
    QApplication::setApplicationName(QStringLiteral("trainer"));
    QApplication::setOrganizationName(QStringLiteral("Norvane"));
    // Windows hide and show each other all the time; the runtime decides when
    // the run is over (no window visible any more), not Qt's last-close rule.
    QApplication::setQuitOnLastWindowClosed(false);
    appearance::installFontFallbacks();
    installQtTranslation();
    platform::installRealServices();
    forms::setQuitWhenNoneVisible(true);
    endRunOnSignals();
}

int run(int& argc, char** argv)
{
    QApplication app(argc, argv);
    prepareRun();
    forms::get<Form59>().Show();
    return runToTheEnd();
}

} // namespace startup
