#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include "platform/syscalls.h"
#include <QDir>
#include <QFile>
#include <iterator>
#include <utility>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#endif

// The file system's paths: Windows paths mapped under the root with names
// matched as Windows matches them, the current folder, and the causes of
// failed calls. Folders are opened one at a time in opened_folders.cpp, made
// in folder_creation.cpp, locked in folder_lock.cpp and deleted in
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

#ifdef _WIN32
namespace {

// Whether an entry of that path exists, a link counted as itself.
bool present(const QString& local)
{
    const QFileInfo info(local);
    return info.exists() || info.isSymLink();
}

// The entries of folder `dir` whose names equal `name` without regard to
// letter case, as paths: the exact name first, then the others sorted.
QStringList sameNames(const QString& dir, const QString& name)
{
    QStringList out;
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : names)
        if (detail::sameButForAsciiCase(n, name))
            out << dir + QLatin1Char('/') + n;
    const QString exact = dir + QLatin1Char('/') + name;
    if (out.removeOne(exact))
        out.prepend(exact);
    return out;
}

} // namespace
#else
namespace {

// The folder that holds `local` (below root), opened as openFolderBelow
// opens folders, and the last part of `local` in `name`.
int openHolder(const QString& root, const QString& local, QByteArray& name)
{
    QList<QByteArray> parts = partsBelow(root, local);
    if (parts.isEmpty()) {
        errno = EINVAL;
        return -1;
    }
    name = parts.takeLast();
    return openFolderBelow(root, parts);
}

// Whether a failed look at the disk left what it looked for unknown, rather
// than found it absent: a disk error, say, is not a missing folder.
bool unknown(int error)
{
    return error != ENOENT && error != ENOTDIR && error != ELOOP && error != EACCES && error != EINVAL;
}

} // namespace
#endif

namespace detail {

QChar driveOf(const QString& windowsPath, const QString& current)
{
    return absolute(windowsPath, current).drive;
}

} // namespace detail

FileSystem::FileSystem(QString root) : root_(root.isEmpty() ? QString() : QDir::cleanPath(std::move(root)))
{
#ifndef _WIN32
    watchQueue_ = std::make_shared<WatchQueue>();
#endif
}

FileSystem FileSystem::unusable(const QString& reason)
{
    FileSystem fs{QString()};
    fs.unusableReason_ = reason.isEmpty() ? QStringLiteral("没有可用的用户数据文件夹") : reason;
    return fs;
}

QString FileSystem::map(const QString& windowsPath) const
{
    lookFault_ = Fault::None;
    if (!usable())
        return QString();
    WinPath p = absolute(windowsPath, current_);
    if (!normalise(p.parts))
        return QString();
    if (root_.isEmpty()) {
        // No mapping (the program on Windows itself): the path is the real one.
        return QString(p.drive).toUpper() + QStringLiteral(":/") + p.parts.join(QLatin1Char('/'));
    }
    QString local = root_ + QStringLiteral("/drive_") + p.drive;
#ifdef _WIN32
    QString asGiven = local;
    for (const QString& part : std::as_const(p.parts))
        asGiven += QLatin1Char('/') + part;
    if (present(asGiven))
        return asGiven;
    // Windows matches names without regard to letter case: each part that
    // exists on disk in another case is taken as it is written there.
    bool resolving = true;
    for (const QString& part : std::as_const(p.parts)) {
        QString next = local + QLatin1Char('/') + part;
        if (resolving && !present(next)) {
            const QStringList same = sameNames(local, part);
            if (same.isEmpty())
                resolving = false; // nothing below a missing part exists either
            else
                next = same.first();
        }
        local = next;
    }
    return local;
#else
    // Windows matches names without regard to letter case: each part that
    // exists on disk in another case is taken as it is written there (the
    // first such name), looked for in the folder opened before it; nothing
    // below a missing part exists either. A look that fails is noted.
    QList<QByteArray> onDisk{QFile::encodeName(local.mid(root_.size() + 1))};
    Fd at(openFolderBelow(root_, onDisk));
    if (!at.ok())
        noteLook(errno);
    for (const QString& part : std::as_const(p.parts)) {
        QByteArray name = QFile::encodeName(part);
        if (at.ok()) {
            struct stat st {};
            bool found = sys::calls.fstatat(at.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            if (!found && errno == ENOENT) {
                QList<QByteArray> same;
                if (!namesakesIn(at.get(), name, same))
                    noteLook(errno);
                else if ((found = !same.isEmpty()))
                    name = same.first();
            } else if (!found) {
                noteLook(errno);
            }
            if (found) {
                onDisk << name;
                at.reset(openWayAt(at.get(), name));
                // A link inside the root is followed, as the opens from the
                // root follow it.
                if (!at.ok() && errno == ELOOP)
                    at.reset(openFolderBelow(root_, onDisk));
                if (!at.ok())
                    noteLook(errno);
            } else {
                at.reset();
            }
        }
        local += QLatin1Char('/') + QFile::decodeName(name);
    }
    return local;
#endif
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
        {Fault::DiskFull, "磁盘已满", "请清理磁盘，腾出空间。"},
        {Fault::DiskError, "磁盘读写出错",
         "请让管理员检查这个磁盘（例如用 fsck），或把 XDG_DATA_HOME 设为另一个磁盘上的文件夹后重新启动本程序。"},
        {Fault::Link, "是指向别处的链接", "请删除这个链接，换成真正的文件夹。"},
        {Fault::LinkInPlace, "本应是文件夹的地方是一个链接，未跟随它", "请删除这个链接，换成真正的文件夹。"},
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

namespace detail {

#ifndef _WIN32
Fault faultOf(int error)
{
    switch (error) {
    case EEXIST:
    case ENOTDIR: return Fault::InTheWay;
    case EACCES:
    case EPERM:
    case EROFS: return Fault::NoPermission;
    case EIO: return Fault::DiskError;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Fault::DiskFull;
    case ELOOP: return Fault::Link;
    case EILSEQ:
    case ENAMETOOLONG: return Fault::Unreadable;
    case EXDEV: return Fault::OtherDevice;
    case ENOENT: return Fault::Missing;
    case EBUSY:
    case ETXTBSY: return Fault::InUse;
    case ENOLCK: return Fault::NoLocks;
    // What a name or handle stood for is no longer there as it was: a file
    // replaced on a network file system's server, or, as the walks here use
    // it, an entry found otherwise at a second look than at the first.
    case ESTALE: return Fault::Changed;
    default: return Fault::Other;
    }
}
#endif

} // namespace detail

#ifdef _WIN32
namespace detail {

bool staysInRoot(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return true;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    // A part renamed away between the two looks has no canonical path: looked
    // for again, rather than taken for a link that leads elsewhere.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QString existing = local;
        while (!QFileInfo::exists(existing)) {
            const QString parent = QFileInfo(existing).path();
            if (parent == existing)
                return false;
            existing = parent;
        }
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
    }
    return false;
}

} // namespace detail

namespace detail {

QStringList namesakes(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return present(local) ? QStringList{local} : QStringList{};
    const QFileInfo info(local);
    return sameNames(info.path(), info.fileName());
}

Fault occupant(const QString& local)
{
    const QFileInfo info(local);
    if (info.isSymLink())
        return Fault::Link;
    return info.exists() ? Fault::InTheWay : Fault::Missing;
}

} // namespace detail

#endif

bool FileSystem::folderExists(const QString& windowsPath) const
{
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return false;
#ifdef _WIN32
    if (QFileInfo(local).isDir())
        return true;
    for (const QString& other : namesakes(root_, local))
        if (QFileInfo(other).isDir())
            return true;
    return false;
#else
    // The name as map() chose it, then every namesake of another letter
    // case, each looked at in the folder that holds them (a link to a
    // folder counts as one, as it does for Windows).
    QByteArray name;
    const Fd holder(openHolder(root_, local, name));
    if (!holder.ok())
        return noteLook(errno);
    const auto isFolder = [&](const QByteArray& other) {
        struct stat st {};
        if (sys::calls.fstatat(holder.get(), other.constData(), &st, 0) == 0)
            return S_ISDIR(st.st_mode);
        return noteLook(errno);
    };
    if (isFolder(name))
        return true;
    QList<QByteArray> others;
    if (!namesakesIn(holder.get(), name, others))
        return noteLook(errno);
    for (const QByteArray& other : std::as_const(others))
        if (other != name && isFolder(other))
            return true;
    return false;
#endif
}

#ifndef _WIN32
bool FileSystem::noteLook(int error) const
{
    if (lookFault_ == Fault::None && unknown(error))
        lookFault_ = faultOf(error);
    return false;
}

Fault FileSystem::occupantOf(const QString& local) const
{
    // What stands at the name, looked at without following it.
    QByteArray name;
    const Fd holder(openHolder(root_, local, name));
    struct stat st {};
    if (!holder.ok() || sys::calls.fstatat(holder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || errno == ENOTDIR || errno == EINVAL ? Fault::Missing : faultOf(errno);
    return S_ISLNK(st.st_mode) ? Fault::Link : Fault::InTheWay;
}
#endif

bool FileSystem::setCurrentDirectory(const QString& windowsPath)
{
    log_ << QStringLiteral("chdir ") + windowsPath;
    if (!folderExists(windowsPath)) {
#ifndef _WIN32
        // A look that failed says why; else a folder on the way that this user may not enter hides the rest:
        // it is named itself, the data location's own folder included, not
        // taken for a missing one.
        if (lookFault_ != Fault::None)
            return fail(windowsPath, lookFault_);
        const QString local = map(windowsPath);
        QList<QByteArray> reached;
        if (!local.isEmpty() && !root_.isEmpty() &&
            !Fd(openFolderBelow(root_, partsBelow(root_, local), &reached)).ok() && errno == EACCES)
            return failCannotEnter(wayName(windowsPath, reached));
        if (!usable())
            return failSaying(missingFolderText(windowsPath), Fault::Missing);
        const Fault fault = occupantOf(local);
        return fault == Fault::Missing ? failSaying(missingFolderText(windowsPath), fault) : fail(windowsPath, fault);
#else
        return failSaying(missingFolderText(windowsPath), usable() ? occupant(map(windowsPath)) : Fault::Missing);
#endif
    }
    WinPath p = absolute(windowsPath, current_);
    normalise(p.parts);
    current_ = QString(p.drive).toUpper() + QStringLiteral(":\\") + p.parts.join(QLatin1Char('\\'));
    return true;
}

} // namespace platform
