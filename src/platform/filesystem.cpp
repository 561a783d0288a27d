#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include <QDir>
#include <iterator>
#include <utility>

// The file system's Windows paths, the current folder, and the causes of
// failed calls in words, the same on every system. How a path is looked up
// and what is done on disk is each system's own: on this one, folders are
// looked at from opened folders in folder_looks.cpp, locked in
// folder_lock.cpp, made in folder_creation.cpp and deleted in
// folder_deletion.cpp; the names messages show are in shown_names.cpp.
namespace platform {

using namespace detail;

namespace {

WinPath parse(const QString& path)
{
    // By hand rather than by regular expressions: every folder of a set's
    // reset passes through here several times.
    WinPath p;
    QStringView rest(path);
    const auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':') && isLetter(rest.at(0))) {
        p.drive = rest.at(0).toLower();
        rest = rest.mid(2);
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && rest.at(i) != QLatin1Char('\\') && rest.at(i) != QLatin1Char('/'))
            continue;
        if (i > start)
            p.parts << rest.mid(start, i - start).toString();
        start = i + 1;
    }
    return p;
}

} // namespace

namespace detail {

WinPath absolute(const QString& path, const QString& current)
{
    WinPath p = parse(path);
    if (p.drive.isNull()) {
        WinPath cur = parse(current);
        cur.parts += p.parts;
        p = cur;
        if (p.drive.isNull())
            p.drive = QLatin1Char('c');
    }
    return p;
}

bool normalise(QStringList& parts)
{
    QStringList out;
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (out.isEmpty())
                return false;
            out.removeLast();
            continue;
        }
        out << part;
    }
    parts = out;
    return true;
}

} // namespace detail

namespace detail {

QChar driveOf(const QString& windowsPath, const QString& current)
{
    return absolute(windowsPath, current).drive;
}

} // namespace detail

FileSystem::FileSystem(QString root)
    : root_(root.isEmpty() ? QString() : QDir::cleanPath(std::move(root))), watchQueue_(makeWatchQueue())
{
}

FileSystem FileSystem::unusable(const QString& reason)
{
    FileSystem fs{QString()};
    fs.unusableReason_ = reason.isEmpty() ? QStringLiteral("没有可用的用户数据文件夹") : reason;
    return fs;
}

bool FileSystem::resolve(const QString& windowsPath, WinPath& path) const
{
    if (!usable())
        return false;
    path = absolute(windowsPath, current_);
    return normalise(path.parts);
}

QString FileSystem::unmapped(const WinPath& path)
{
    return QString(path.drive).toUpper() + QStringLiteral(":/") + path.parts.join(QLatin1Char('/'));
}

bool FileSystem::liesBelow(const QString& folder, const QString& windowsPath) const
{
    WinPath above = absolute(folder, current_);
    WinPath below = absolute(windowsPath, current_);
    if (!normalise(above.parts) || !normalise(below.parts) || above.drive != below.drive ||
        below.parts.size() <= above.parts.size())
        return false;
    for (qsizetype i = 0; i < above.parts.size(); ++i)
        if (!sameButForAsciiCase(above.parts.at(i), below.parts.at(i)))
            return false;
    return true;
}

QString FileSystem::withPlaceHere(const QString& windowsPath) const
{
    // Without a root the path is the real one.
    const QString local = root_.isEmpty() ? QString() : map(windowsPath);
    if (local.isEmpty())
        return windowsPath;
    return QStringLiteral("%1（在这台电脑上是 %2）").arg(windowsPath, QDir::toNativeSeparators(local));
}

QString FileSystem::missingFolderText(const QString& windowsPath) const
{
    return QStringLiteral("找不到文件夹：%1").arg(withPlaceHere(windowsPath));
}

namespace {

// What a cause is in words, and what the candidate can do about it.
struct Cause {
    Fault fault;
    const char* words;
    const char* advice;
};

const Cause& causeOf(Fault fault)
{
    static const Cause causes[] = {
        {Fault::InTheWay, "有同名的文件挡住了", "请把挡住的文件移走或改名。"},
        {Fault::NoPermission, "没有权限，可能为只读",
         "请在所列文件或文件夹的属性中取消只读，或让当前用户可以删除和写入它。"},
        {Fault::ReadOnlyDisk, "所在的磁盘是只读的（以只读方式挂载），无法更改其中的内容",
         "请让管理员把这个磁盘重新挂载为可写的（例如 sudo mount -o remount,rw 后接它的挂载点），或把 XDG_DATA_HOME "
         "设为可写磁盘上的文件夹后重新启动本程序。"},
        {Fault::DiskFull, "磁盘已满", "请清理磁盘，腾出空间。"},
        {Fault::DiskError, "磁盘读写出错",
         "请让管理员检查这个磁盘（例如用 fsck），或把 XDG_DATA_HOME 设为另一个磁盘上的文件夹后重新启动本程序。"},
        {Fault::Link, "本应是文件夹，却是一个链接，未跟随它", "请删除这个链接，换成真正的文件夹。"},
        {Fault::CannotList, "不允许当前用户读取，无法列出其中的内容",
         "请在所列文件夹的属性中让当前用户可以读取它（查看其中的内容）。"},
        {Fault::Unreadable, "其中有名称无法读取的文件", "请在文件管理器中把名称无法读取的文件删除或改名。"},
        {Fault::OtherDevice, "其中挂载着另一个磁盘", "请先卸载挂载在其中的磁盘（U盘、网络共享等）。"},
        {Fault::Outside, "不在考生文件夹之内，未处理", "本套试题的文件夹清单有误，请告知软件提供者。"},
        {Fault::Missing, "上级文件夹不存在", "请检查考生文件夹是否被移走或改名。"},
        {Fault::InUse, "正被其他程序使用", "请关闭正在使用这些文件夹的程序。"},
        {Fault::Locked, "被锁定，不允许更改",
         "请让管理员用 chattr -i（不可更改）或 chattr -a（只能追加）解除所列文件或文件夹的锁定，例如 sudo chattr -i -a 文件名。"},
        {Fault::Preparing, "本程序的另一个窗口正在准备这个考生文件夹", "请等另一个窗口准备完毕，或把它关闭。"},
        {Fault::Moved, "在准备时被移走或替换了",
         "请检查考生文件夹是否被移走、改名或替换；准备考生文件夹时请不要移动其中的文件夹。"},
        {Fault::Changed, "在准备时被改动了",
         "请检查考生文件夹是否被移走、改名或替换；准备考生文件夹时请不要移动其中的文件夹。"},
        {Fault::CannotEnter, "不允许当前用户进入这个文件夹",
         "请在所列文件夹的属性中让当前用户可以进入它（打开其中的文件夹）。"},
        {Fault::NoLocks, "所在的文件系统无法给它加锁",
         "请让管理员为这个文件系统开启文件锁（例如网络文件系统的锁服务），或把 XDG_DATA_HOME "
         "设为本机磁盘上的文件夹后重新启动本程序。"},
        {Fault::Unchecked, "在这个系统上无法确认它的位置上没有链接",
         "本程序在这个系统上不清理考生文件夹，请手动删除所列文件夹中上次留下的文件和文件夹。"},
        {Fault::Other, "系统拒绝了操作", "请关闭正在使用这些文件夹的程序。"},
    };
    for (const Cause& c : causes)
        if (c.fault == fault)
            return c;
    return causes[std::size(causes) - 1];
}

} // namespace

QString faultWords(Fault fault)
{
    return QString::fromUtf8(causeOf(fault).words);
}

QString faultAdvice(Fault fault)
{
    return QString::fromUtf8(causeOf(fault).advice);
}

bool FileSystem::fail(const QString& path, Fault fault)
{
    lastBlocker_.clear();
    lockLost_ = false;
    lastPath_ = path;
    lastMessage_.clear();
    lastFault_ = fault;
    return false;
}

bool FileSystem::failSaying(const QString& message, Fault fault)
{
    fail(QString(), fault);
    lastMessage_ = message;
    return false;
}

QString FileSystem::lastError() const
{
    if (!lastMessage_.isEmpty() || lastFault_ == Fault::None)
        return lastMessage_;
    QString words = faultWords(lastFault_);
    // A blocker that is only the path again (a folder that may not be
    // entered, a link) is not said twice.
    if (!lastBlocker_.isEmpty() && lastBlocker_ != lastPath_)
        words += QStringLiteral("，") + lastBlocker_;
    return QStringLiteral("%1（%2）").arg(lastPath_, words);
}

} // namespace platform
