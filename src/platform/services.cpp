#include "platform/services.h"
#include "platform/desktop.h"
#include <QDir>
#include <QStandardPaths>

namespace platform {

Services& services()
{
    static Services s;
    return s;
}

void install(const Services& s) { services() = s; }

QString defaultRoot()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share/trainer");
    return base;
}

void installRealServices()
{
    static DesktopMessageBox messageBox;
    static DesktopShell shell;
    static DesktopExplorer explorer;
#ifdef _WIN32
    static FileSystem fileSystem{QString()};   // Windows paths are real there
#else
    static FileSystem fileSystem(defaultRoot());
    QDir().mkpath(fileSystem.root() + QStringLiteral("/drive_c"));
#endif
    install(Services{&messageBox, &shell, &explorer, &fileSystem});
}

QString explorerPath(const QString& commandLine)
{
    static const QString prefix = QStringLiteral("explorer /n,");
    if (!commandLine.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    return commandLine.mid(prefix.size());
}

QStringList programCommand(const QString& windowsName)
{
    return programCommand(windowsName,
                          [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); });
}

QStringList programCommand(const QString& windowsName, const std::function<bool(const QString&)>& isInstalled)
{
    QString name = windowsName.trimmed().toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);

    // The Windows programs the exercises name, and what plays their part here:
    // the office suite's matching module, the default browser and mail client,
    // the file manager on the mapped drive C:, and a plain text editor.
    static const QList<QStringList> textEditors = {
        {"gedit"}, {"gnome-text-editor"}, {"mousepad"}, {"kate"}, {"kwrite"},
        {"xed"}, {"pluma"}, {"featherpad"}, {"leafpad"}};
    struct Entry {
        const char* windowsName;
        QList<QStringList> candidates;
    };
    static const QList<Entry> table = {
        {"winword", {{"soffice", "--writer"}, {"libreoffice", "--writer"}}},
        {"excel", {{"soffice", "--calc"}, {"libreoffice", "--calc"}}},
        {"powerpnt", {{"soffice", "--impress"}, {"libreoffice", "--impress"}}},
        {"msaccess", {{"soffice", "--base"}, {"libreoffice", "--base"}}},
        // x-www-browser and sensible-browser start the browser the desktop is
        // set to; xdg-open on an empty page is the last resort.
        {"iexplore", {{"x-www-browser"}, {"sensible-browser"}, {"xdg-open", "about:blank"}}},
        {"outlook", {{"xdg-email"}, {"thunderbird"}, {"evolution"}}},
        {"explorer", {{"xdg-open", "@root"}}},
        {"notepad", textEditors},
        {"wordpad", textEditors},
    };
    for (const Entry& e : table) {
        if (name != QLatin1String(e.windowsName))
            continue;
        for (QStringList candidate : e.candidates) {
            if (!isInstalled(candidate.first()))
                continue;
            for (QString& arg : candidate)
                if (arg == QLatin1String("@root"))
                    arg = services().fileSystem ? services().fileSystem->map(QStringLiteral("C:\\"))
                                                : defaultRoot() + QStringLiteral("/drive_c");
            return candidate;
        }
        return {};
    }
    return {};
}

} // namespace platform
