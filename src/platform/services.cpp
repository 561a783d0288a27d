#include "platform/services.h"
#include "platform/desktop.h"
#include "platform/desktop_automation.h"
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <atomic>
#include <thread>

namespace platform {

namespace {

// What finishes the work left running, and the thread that must run it.
struct PendingWork {
    std::atomic<bool> waiting{false};
    std::thread::id thread;
    std::function<void()> finish;
};

PendingWork& pendingWork()
{
    static PendingWork p;
    return p;
}

} // namespace

void finishBeforeNextUse(std::function<void()> finish)
{
    PendingWork& p = pendingWork();
    p.waiting.store(false, std::memory_order_relaxed);
    p.thread = std::this_thread::get_id();
    p.finish = std::move(finish);
    if (p.finish)
        p.waiting.store(true, std::memory_order_release);
}

void finishPendingWork()
{
    PendingWork& p = pendingWork();
    // Only the thread that left the work finishes it: the work's own thread
    // would wait for itself.
    if (!p.waiting.load(std::memory_order_acquire) || std::this_thread::get_id() != p.thread)
        return;
    p.waiting.store(false, std::memory_order_relaxed);
    // Taken before it runs: what it does may use the services again.
    const std::function<void()> finish = std::exchange(p.finish, {});
    finish();
}

Services& services()
{
    static Services s;
    finishPendingWork();
    return s;
}

void install(const Services& s) { services() = s; }

QString dataRoot(const QString& xdgDataHome, const QString& home, const QString& subfolder)
{
    QString base;
    if (!xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome))
        base = xdgDataHome;
    else if (!home.isEmpty() && QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QStringLiteral("/"))
        base = home + QStringLiteral("/.local/share");
    if (base.isEmpty() || QDir::cleanPath(base) == QStringLiteral("/"))
        return QString();
    return QDir::cleanPath(base + QLatin1Char('/') + subfolder);
}

QString defaultRoot()
{
    QStringList names;
    for (const QString& name : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!name.isEmpty())
            names << name;
    return dataRoot(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"),
                    names.isEmpty() ? QStringLiteral("trainer") : names.join(QLatin1Char('/')));
}

void installRealServices()
{
    static DesktopMessageBox messageBox;
    static DesktopShell shell;
    static DesktopExplorer explorer;
#ifdef _WIN32
    static FileSystem fileSystem{QString()};   // Windows paths are real there
#else
    // Without a usable place the exam runs without a candidate folder,
    // rather than putting its folders at the top of the file system.
    const QString root = defaultRoot();
    static FileSystem fileSystem = root.isEmpty()
                                       ? FileSystem::unusable(QStringLiteral("找不到用户的主文件夹（HOME 未设置或不可用）"))
                                   : QDir().mkpath(root + QStringLiteral("/drive_c"))
                                       ? FileSystem(root)
                                       : FileSystem::unusable(QStringLiteral("无法在 %1 中建立文件夹").arg(root));
#endif
    static DesktopPrograms programs;
    // The starting documents of the older paper go beside the mapped drives,
    // never onto drive C: where the candidate's own folders are.
    const QString base = fileSystem.root().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                             : fileSystem.root();
    static DesktopAutomation automation(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/trainer-starting-documents")
                                                       : base + QStringLiteral("/starting-documents"));
    install(Services{&messageBox, &shell, &explorer, &fileSystem, &programs, &automation});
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
        // WordPad is the rich-text editor of the two: the office suite's word
        // processor, so that it and Notepad are two windows side by side (a
        // text editor started twice would often open a second tab instead).
        {"wordpad", QList<QStringList>{{"soffice", "--writer"}, {"libreoffice", "--writer"}} + textEditors},
    };
    for (const Entry& e : table) {
        if (name != QLatin1String(e.windowsName))
            continue;
        for (QStringList candidate : e.candidates) {
            if (!isInstalled(candidate.first()))
                continue;
            for (QString& arg : candidate)
                if (arg == QLatin1String("@root"))
                    arg = services().fileSystem ? services().fileSystem->map(QStringLiteral("C:\\")) : QString();
            if (candidate.contains(QString()))
                return {};   // no mapped drive to show
            return candidate;
        }
        return {};
    }
    return {};
}

} // namespace platform
