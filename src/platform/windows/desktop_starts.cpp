#include "platform/desktop.h"
#include "platform/this_system.h"
#include <QProcess>
#include <QWidget>
#include <shellapi.h>
#include <windows.h>

// How Windows starts programs, opens targets and shows folders: the programs
// the exercises name are there, and the shell opens a target as the system
// is set to.
namespace platform {

bool startProgram(const QString& executable, const QStringList& command)
{
    Q_UNUSED(executable);
    return QProcess::startDetached(command.first(), command.mid(1));
}

QStringList programsLookedFor(const QString& windowsName)
{
    return {windowsName};
}

bool DesktopShell::open(const QString& target, Show show, QWidget* owner, QString* failed)
{
    Q_UNUSED(failed);
    HWND hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    // Values above 32 are the shell's success.
    return reinterpret_cast<INT_PTR>(ShellExecuteW(hwnd, L"open", reinterpret_cast<LPCWSTR>(target.utf16()), nullptr,
                                                   nullptr, static_cast<int>(show))) > 32;
}

bool DesktopExplorer::showFolder(const QString& path, const QString& local, QString* failed)
{
    Q_UNUSED(local);
    Q_UNUSED(failed);
    const QString args = QStringLiteral("/n,") + path;
    const HINSTANCE opened = ShellExecuteW(nullptr, L"open", L"explorer.exe", reinterpret_cast<LPCWSTR>(args.utf16()),
                                           nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(opened) > 32;
}

} // namespace platform
