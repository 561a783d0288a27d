#include "platform/services.h"
#include "platform/desktop.h"
#include "platform/desktop_automation.h"
#include "platform/this_system.h"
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

void install(const Services& s)
{
    services() = s;
}

namespace {

// A per-user folder by the XDG rules: the variable's value when it is an
// absolute path (a relative one is ignored, as the rules say), else the
// folder under HOME, then subfolder. Empty without either, or when the
// result would be the top of the file system.
QString userFolder(const QString& xdgValue, const QString& home, const QString& underHome, const QString& subfolder)
{
    QString base;
    if (!xdgValue.isEmpty() && QDir::isAbsolutePath(xdgValue))
        base = xdgValue;
    else if (!home.isEmpty() && QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QStringLiteral("/"))
        base = home + QLatin1Char('/') + underHome;
    if (base.isEmpty() || QDir::cleanPath(base) == QStringLiteral("/"))
        return QString();
    return QDir::cleanPath(base + QLatin1Char('/') + subfolder);
}

// The program's own folder name below a per-user location: organisation and
// application name, as the desktop's standard locations use them.
QString programSubfolder()
{
    QStringList names;
    for (const QString& name : {QCoreApplication::organizationName(), QCoreApplication::applicationName()})
        if (!name.isEmpty())
            names << name;
    return names.isEmpty() ? QStringLiteral("trainer") : names.join(QLatin1Char('/'));
}

} // namespace

QString dataRoot(const QString& xdgDataHome, const QString& home, const QString& subfolder)
{
    return userFolder(xdgDataHome, home, QStringLiteral(".local/share"), subfolder);
}

QString cacheRoot(const QString& xdgCacheHome, const QString& home, const QString& subfolder)
{
    return userFolder(xdgCacheHome, home, QStringLiteral(".cache"), subfolder);
}

QString defaultRoot()
{
    return dataRoot(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"), programSubfolder());
}

QString defaultCacheRoot()
{
    return cacheRoot(qEnvironmentVariable("XDG_CACHE_HOME"), qEnvironmentVariable("HOME"), programSubfolder());
}

QString noHomeReason()
{
    return QStringLiteral("找不到用户的主文件夹（HOME 未设置或不可用）");
}

void installRealServices()
{
    static DesktopMessageBox messageBox;
    static DesktopShell shell;
    static DesktopExplorer explorer;
    static FileSystem fileSystem = realFileSystem();
    static DesktopPrograms programs;
    // The starting documents of the older paper are only the files the
    // office suite makes new documents from: they go to the cache, never
    // near the candidate's folders, and without a home nowhere at all.
    const QString cache = realCacheRoot();
    static DesktopAutomation automation(cache.isEmpty() ? QString() : cache + QStringLiteral("/starting-documents"));
    install(Services{&messageBox, &shell, &explorer, &fileSystem, &programs, &automation});
}

QString noDataLocationText(const QString& windowsPath, const QString& reason)
{
    return QStringLiteral("无法打开文件夹 %1：%2，这台电脑上没有存放练习文件夹的数据位置。").arg(windowsPath, reason);
}

QString explorerPath(const QString& commandLine)
{
    static const QString prefix = QStringLiteral("explorer /n,");
    if (!commandLine.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    return commandLine.mid(prefix.size());
}

QString programKey(const QString& windowsName)
{
    QString name = windowsName.section(QLatin1Char('\\'), -1).trimmed().toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return name;
}

namespace {

// The Windows programs the exercises name: the name a message gives each,
// however a window spells it, and what plays its part here: the office
// suite's matching module, the default browser and mail client, the file
// manager on the mapped drive C:, and a plain text editor.
struct Program {
    const char* key;
    const char* shownAs;
    QList<QStringList> candidates;
};

const Program* programOf(const QString& key)
{
    static const QList<QStringList> textEditors = {{"gedit"},    {"gnome-text-editor"},
                                                   {"mousepad"}, {"kate"},
                                                   {"kwrite"},   {"xed"},
                                                   {"pluma"},    {"featherpad"},
                                                   {"leafpad"}};
    static const QList<QStringList> mail = {{"xdg-email"}, {"thunderbird"}, {"evolution"}};
    static const QList<Program> table = {
        {"winword", "Word（WINWORD.EXE）", {{"soffice", "--writer"}, {"libreoffice", "--writer"}}},
        {"excel", "Excel（EXCEL.EXE）", {{"soffice", "--calc"}, {"libreoffice", "--calc"}}},
        {"powerpnt", "PowerPoint（POWERPNT.EXE）", {{"soffice", "--impress"}, {"libreoffice", "--impress"}}},
        {"msaccess", "Access（MSACCESS.EXE）", {{"soffice", "--base"}, {"libreoffice", "--base"}}},
        // x-www-browser and sensible-browser start the browser the desktop is
        // set to; xdg-open on an empty page is the last resort.
        {"iexplore",
         "Internet Explorer（iexplore.exe）",
         {{"x-www-browser"}, {"sensible-browser"}, {"xdg-open", "about:blank"}}},
        {"outlook", "Outlook（OUTLOOK.EXE）", mail},
        // The older paper's mail program is the desktop's mail client too.
        {"msimn", "Outlook Express（msimn.exe）", mail},
        {"explorer", "资源管理器（explorer.exe）", {{"xdg-open", "@root"}}},
        {"notepad", "记事本（notepad.exe）", textEditors},
        // WordPad is the rich-text editor of the two: the office suite's word
        // processor, so that it and Notepad are two windows side by side (a
        // text editor started twice would often open a second tab instead).
        {"wordpad", "写字板（wordpad.exe）",
         QList<QStringList>{{"soffice", "--writer"}, {"libreoffice", "--writer"}} + textEditors},
    };
    for (const Program& p : table)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

QList<QStringList> candidatesFor(const QString& key)
{
    const Program* p = programOf(key);
    return p ? p->candidates : QList<QStringList>();
}

bool isOfficeSuite(const QString& program)
{
    return program == QLatin1String("soffice") || program == QLatin1String("libreoffice");
}

// What a program found here that did not start, or whose opener ended with
// an error, came to.
QString failedText(const QString& program)
{
    return QStringLiteral("找到了 %1，但它没有启动或启动后出错退出").arg(program);
}

QString shownName(const QString& windowsName)
{
    const Program* program = programOf(programKey(windowsName));
    return program ? QString::fromUtf8(program->shownAs) : windowsName;
}

QString nothingFoundText(const QString& windowsName, QStringList tried)
{
    tried.removeDuplicates();
    const QString name = shownName(windowsName);
    if (tried.isEmpty())
        return QStringLiteral("无法启动 %1：这台电脑上没有与它对应的程序。").arg(name);
    return QStringLiteral("无法启动 %1：这台电脑上没有找到可以代替它的程序（找过 %2）。")
        .arg(name, tried.join(QStringLiteral("、")));
}

} // namespace

QStringList programCommand(const QString& windowsName)
{
    return programCommand(windowsName,
                          [](const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); });
}

QStringList programCommand(const QString& windowsName, const std::function<bool(const QString&)>& isInstalled)
{
    for (QStringList candidate : candidatesFor(programKey(windowsName))) {
        if (!isInstalled(candidate.first()))
            continue;
        for (QString& arg : candidate)
            if (arg == QLatin1String("@root"))
                arg = services().fileSystem ? services().fileSystem->map(QStringLiteral("C:\\")) : QString();
        if (candidate.contains(QString()))
            return {}; // no mapped drive to show
        return candidate;
    }
    return {};
}

QStringList programCandidates(const QString& windowsName)
{
    QStringList out;
    for (const QStringList& candidate : candidatesFor(programKey(windowsName)))
        if (!out.contains(candidate.first()))
            out << candidate.first();
    return out;
}

QStringList newDocumentCommand(const QString& windowsName, const QString& file)
{
    QStringList command = programCommand(windowsName);
    if (command.isEmpty())
        return {QStringLiteral("xdg-open"), file};
    // The office suite's "-n" takes the files after it as templates: each
    // opens as a new, untitled document made from it.
    if (isOfficeSuite(command.first()))
        command << QStringLiteral("-n");
    return command << file;
}

QString notStartedText(const QString& windowsName, const QString& failed)
{
    if (!failed.isEmpty())
        return QStringLiteral("无法启动 %1：%2。").arg(shownName(windowsName), failedText(failed));
    return nothingFoundText(windowsName, programsLookedFor(windowsName));
}

QString documentNotOpenedText(const QString& windowsName, const QString& file, const QString& failed)
{
    QStringList tried = programCandidates(windowsName);
    tried << QStringLiteral("xdg-open");
    return (failed.isEmpty() ? nothingFoundText(windowsName, tried) : notStartedText(windowsName, failed)) +
           QStringLiteral("本题的文档已写在 %1，可以另行打开。").arg(QDir::toNativeSeparators(file));
}

namespace {

// Opens each target through the shell's "open"; what nothing opened is said
// in one message, a line for each. Whether every one was opened.
bool openEach(const QStringList& targets, Show show, QWidget* owner,
              const std::function<QString(const QString&, const QString&)>& notOpenedText)
{
    QStringList notOpened;
    for (const QString& target : targets) {
        QString failed;
        if (!services().shell->open(target, show, owner, &failed))
            notOpened << notOpenedText(target, failed);
    }
    if (!notOpened.isEmpty())
        services().messageBox->show(
            {notOpened.join(QStringLiteral("\r\n")), QStringLiteral("提示"), Buttons::Ok, Icon::Information});
    return notOpened.isEmpty();
}

} // namespace

bool openApplications(const QStringList& windowsNames, Show show)
{
    return openEach(windowsNames, show, nullptr,
                    [](const QString& name, const QString& failed) { return notStartedText(name, failed); });
}

QString linkNotOpenedText(const QString& target, const QString& failed)
{
    const bool mail = target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
    if (!failed.isEmpty())
        return mail ? QStringLiteral("无法写邮件给 %1：%2。").arg(target.mid(7), failedText(failed))
                    : QStringLiteral("无法打开网页 %1：%2。").arg(target, failedText(failed));
    if (mail)
        return QStringLiteral("无法写邮件给 %1：这台电脑上没有设置可以写邮件的程序（找过 xdg-open）。")
            .arg(target.mid(7));
    return QStringLiteral("无法打开网页 %1：这台电脑上没有设置可以打开它的浏览器（找过 xdg-open）。").arg(target);
}

bool openLinks(const QStringList& targets, Show show, QWidget* owner)
{
    return openEach(targets, show, owner, linkNotOpenedText);
}

} // namespace platform
