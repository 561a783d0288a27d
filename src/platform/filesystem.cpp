#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The file system's paths and folders: Windows paths mapped under the root
// with names matched as Windows matches them, folders created and locked one
// opened folder at a time. The deletion of a tree lies in folder_deletion.cpp,
// the names messages show in shown_names.cpp.
namespace platform {

using namespace detail;

namespace {

// Splits a Windows path into its drive letter (lower case, or 0 for a
// relative path) and its components.
struct WinPath {
    QChar drive;
    QStringList parts;
};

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

// A path with its drive: a relative one is taken from the current directory,
// and a path with no drive at all lies on C:.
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

// Resolves "." and ".."; false when ".." would climb above the drive.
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

namespace detail {

QChar driveOf(const QString& windowsPath, const QString& current)
{
    return absolute(windowsPath, current).drive;
}

} // namespace detail

FileSystem::FileSystem(QString root) : root_(root.isEmpty() ? QString() : QDir::cleanPath(std::move(root))) {}

FileSystem FileSystem::unusable(const QString& reason)
{
    FileSystem fs{QString()};
    fs.unusableReason_ = reason.isEmpty() ? QStringLiteral("没有可用的用户数据文件夹") : reason;
    return fs;
}

QString FileSystem::map(const QString& windowsPath) const
{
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

namespace detail {

bool staysInRoot(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return true;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    QString existing = local;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return false;
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace detail

bool FileSystem::fail(const QString& message, Fault fault)
{
    lastBlocker_.clear();
    lockLost_ = false;
    lastError_ = message;
    lastFault_ = fault;
    return false;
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

QStringList namesakes(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return present(local) ? QStringList{local} : QStringList{};
    const QFileInfo info(local);
    return sameNames(info.path(), info.fileName());
}

} // namespace detail

namespace {

// A name that stands where a folder should: a file, or nothing at all.
Fault occupant(const QString& local)
{
    const QFileInfo info(local);
    if (info.isSymLink())
        return Fault::Link;
    return info.exists() ? Fault::InTheWay : Fault::Missing;
}

} // namespace

bool FileSystem::folderExists(const QString& windowsPath) const
{
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return false;
    if (QFileInfo(local).isDir())
        return true;
    for (const QString& other : namesakes(root_, local))
        if (QFileInfo(other).isDir())
            return true;
    return false;
}

#ifndef _WIN32
namespace {

// The folders above the root are taken as they are, links and all (a
// linked home folder, say), and the root itself is opened only to go on
// from it: like every folder on the way, it need only be entered.
int openRoot(const QString& root)
{
    return ::open(QFile::encodeName(root.isEmpty() ? QStringLiteral("/") : root).constData(),
                  O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Whether this user may enter (search) the open folder dirFd.
bool mayEnter(int dirFd)
{
    return ::faccessat(dirFd, ".", X_OK, AT_EACCESS) == 0;
}

// Opens the folder that `parts` name below `root` one opened folder at a
// time, none of them through a link the system follows. A link on the way
// is read and followed here, and only where its target lies inside the
// root: a link swapped in meanwhile is met by an open that refuses it, read
// afresh and refused when it points elsewhere. -1 with errno set on failure
// (ELOOP: a link that leaves the root, or too many links), and in `reached`
// the folders (below the root) from the root to the one the open failed in.
int openFolderBelow(const QString& root, const QList<QByteArray>& parts, QList<QByteArray>* reached = nullptr)
{
    const QByteArray rootBytes = QFile::encodeName(root.isEmpty() ? QStringLiteral("/") : root);
    const QByteArray canonicalRoot =
        QFile::encodeName(QFileInfo(root.isEmpty() ? QStringLiteral("/") : root).canonicalFilePath());
    Fd fd(openRoot(root));
    if (!fd.ok())
        return -1;
    QList<QByteArray> at; // the folders from the root to fd
    QList<QByteArray> todo = parts;
    int links = 0;
    while (!todo.isEmpty()) {
        const QByteArray part = todo.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (at.isEmpty()) {
                errno = ELOOP;
                return -1;
            }
            at.removeLast();
            todo = at + todo;
            at.clear();
            fd.reset(openRoot(root));
            if (!fd.ok())
                return -1;
            continue;
        }
        const int next = openWayAt(fd.get(), part);
        if (next >= 0) {
            fd.reset(next);
            at << part;
            continue;
        }
        if (errno != ELOOP) {
            if (reached)
                *reached = at;
            return -1;
        }
        char target[4096];
        const ssize_t length = ::readlinkat(fd.get(), part.constData(), target, sizeof target);
        if (length < 0) {
            if (errno == EINVAL)
                errno = ESTALE; // a link a moment ago, no link now
            return -1;
        }
        if (length == 0 || length == ssize_t(sizeof target) || ++links > 40) {
            errno = ELOOP;
            return -1;
        }
        QByteArray to(target, length);
        if (to.startsWith('/')) {
            QByteArray rest;
            for (const QByteArray& base : {canonicalRoot, rootBytes}) {
                if (base == "/" || to == base || to.startsWith(base + '/')) {
                    rest = base == "/" ? to : to.mid(base.size());
                    to.clear();
                    break;
                }
            }
            if (!to.isEmpty()) {
                errno = ELOOP;
                return -1;
            }
            at.clear();
            fd.reset(openRoot(root));
            if (!fd.ok())
                return -1;
            to = rest;
        }
        todo = to.split('/') + todo;
    }
    return fd.release();
}

} // namespace

namespace detail {

QList<QByteArray> partsBelow(const QString& root, const QString& local)
{
    QList<QByteArray> parts;
    for (const QString& part : local.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << QFile::encodeName(part);
    return parts;
}

int openParentOf(const QString& root, const QString& local, QByteArray& last, qsizetype* linkAt)
{
    Fd fd(openRoot(root));
    QList<QByteArray> parts = partsBelow(root, local);
    if (!fd.ok() || parts.isEmpty()) {
        if (fd.ok())
            errno = EINVAL;
        return -1;
    }
    last = parts.takeLast();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const int next = openWayAt(fd.get(), parts.at(i));
        if (next < 0) {
            if (errno == ELOOP && linkAt)
                *linkAt = i;
            return -1;
        }
        fd.reset(next);
    }
    return fd.release();
}

int openHolderOf(const FileSystem& fs, const QString& windowsPath, QByteArray& name)
{
    const QString local = fs.map(windowsPath);
    return local.isEmpty() ? -1 : openParentOf(fs.root(), local, name);
}

int openWayAt(int dirFd, const QByteArray& name)
{
    // Opened as whatever stands there, a link as the link: what the open
    // found is what its descriptor is.
    Fd fd(::openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0)
        return -1;
    if (S_ISDIR(st.st_mode))
        return fd.release();
    fd.reset();
    errno = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
    return -1;
}

bool namesakesIn(int dirFd, const QByteArray& name, QList<QByteArray>& found)
{
    QList<QByteArray> names;
    const Fd listing(::openat(dirFd, ".", DirFlags));
    if (!listing.ok() || !listNames(listing.get(), names))
        return false;
    found.clear();
    for (const QByteArray& other : std::as_const(names))
        if (sameButForAsciiCase(other, name))
            found << other;
    std::sort(found.begin(), found.end());
    return true;
}

} // namespace detail
#endif

bool FileSystem::nameTaken(const QString& windowsPath, const QString& local)
{
    const QStringList taken = namesakes(root_, local);
    if (taken.isEmpty())
        return false;
    const QFileInfo holder(taken.first());
    fail(QStringLiteral("文件夹已存在：%1").arg(windowsPath),
         holder.isDir() && !holder.isSymLink() ? Fault::Other : occupant(taken.first()));
    return true;
}

#ifndef _WIN32
namespace {

// The Windows path of the folder that holds windowsPath.
QString holderPath(const QString& windowsPath, const QString& current)
{
    WinPath p = absolute(windowsPath, current);
    normalise(p.parts);
    if (!p.parts.isEmpty())
        p.parts.removeLast();
    return QString(p.drive) + QStringLiteral(":\\") + p.parts.join(QLatin1Char('\\'));
}

} // namespace

QString FileSystem::wayName(const QString& windowsPath, const QList<QByteArray>& folders) const
{
    return folders.isEmpty() ? QDir::toNativeSeparators(root_)
                             : linkName(driveOf(windowsPath, current_), folders, folders.size() - 1);
}

bool FileSystem::failCannotEnter(const QString& folder)
{
    fail(QStringLiteral("不允许当前用户进入文件夹：%1").arg(folder), Fault::CannotEnter);
    lastBlocker_ = folder;
    return false;
}

bool FileSystem::makeFolderAt(int parentFd, const QString& windowsPath, const QByteArray& name, Fault existing,
                              const QString& holder)
{
    // Every entry that takes the name in any letter case, from the folder
    // opened; one this user may enter but not read is asked for the name
    // itself only.
    QList<QByteArray> names;
    if (!namesakesIn(parentFd, name, names)) {
        if (!mayEnter(parentFd))
            return failCannotEnter(holder);
        names = {name};
    }
    for (const QByteArray& other : std::as_const(names)) {
        struct stat st {};
        if (::fstatat(parentFd, other.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone meanwhile, or never there
        return fail(QStringLiteral("文件夹已存在：%1").arg(windowsPath), S_ISDIR(st.st_mode)   ? existing
                                                                         : S_ISLNK(st.st_mode) ? Fault::Link
                                                                                               : Fault::InTheWay);
    }
    if (::mkdirat(parentFd, name.constData(), 0777) == 0)
        return true;
    const int error = errno;
    if (error == EACCES && !mayEnter(parentFd))
        return failCannotEnter(holder);
    // Free a moment ago, taken now.
    return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath),
                error == EEXIST ? Fault::Changed : faultOf(error));
}
#endif

bool FileSystem::createFolder(const QString& windowsPath)
{
    log_ << QStringLiteral("create ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
    if (!staysInRoot(root_, local))
        return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath), Fault::Link);
#ifndef _WIN32
    QList<QByteArray> parts = partsBelow(root_, local);
    if (parts.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
    const QByteArray name = parts.takeLast();
    const auto named = [&](const QList<QByteArray>& folders) { return wayName(windowsPath, folders); };
    QList<QByteArray> reached;
    Fd parent(openFolderBelow(root_, parts, &reached));
    if (!parent.ok()) {
        if (errno == ELOOP)
            return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath), Fault::Link);
        if (errno == EACCES)
            return failCannotEnter(named(reached));
        return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), faultOf(errno));
    }
    return makeFolderAt(parent.get(), windowsPath, name, Fault::Other, named(parts));
#else
    QFileInfo info(local);
    if (nameTaken(windowsPath, local))
        return false;
    if (!QFileInfo(info.absolutePath()).isDir())
        return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), occupant(info.absolutePath()));
    if (!QDir().mkdir(local))
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath), Fault::Other);
    return true;
#endif
}

#ifndef _WIN32
bool FileSystem::failLinkInPlace(const QString& refused, const QString& windowsPath, const QList<QByteArray>& parts,
                                 qsizetype at)
{
    const QString link = linkName(driveOf(windowsPath, current_), parts, at);
    fail(QStringLiteral("%1：%2 的上级 %3 是链接，未跟随它").arg(refused, windowsPath, link), Fault::LinkInPlace);
    lastBlocker_ = link + QStringLiteral(" 是链接，不是文件夹");
    return false;
}

bool FileSystem::lockInPlace(const FolderLock& lock, const QString& windowsPath, const QString& refused)
{
    if (inPlace(lock, windowsPath, refused))
        return true;
    lockLost_ = true;
    return false;
}

bool FileSystem::inPlace(const FolderLock& lock, const QString& windowsPath, const QString& refused)
{
    // Looked for from the root, one opened folder at a time: the folder at
    // the locked path must be the very folder the lock holds. A folder made
    // or deleted in it after it was moved aside, or replaced, would be lost
    // to the candidate, or the work would land in a folder not locked.
    const QList<QByteArray> parts = partsBelow(root_, lock.local_);
    const auto moved = [&] {
        return fail(QStringLiteral("考生文件夹在准备时被移走或替换了：%1").arg(lock.folder_), Fault::Moved);
    };
    QByteArray name;
    qsizetype linkAt = -1;
    const Fd holder(openParentOf(root_, lock.local_, name, &linkAt));
    if (!holder.ok()) {
        if (errno == ELOOP && linkAt >= 0)
            return failLinkInPlace(refused, windowsPath, parts, linkAt);
        return errno == ENOENT || errno == ENOTDIR
                   ? moved()
                   : fail(QStringLiteral("无法进入：%1").arg(lock.folder_), faultOf(errno));
    }
    const Fd there(::openat(holder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat now {};
    struct stat held {};
    if (!there.ok() || ::fstat(there.get(), &now) != 0)
        return errno == ENOENT ? moved() : fail(QStringLiteral("无法进入：%1").arg(lock.folder_), faultOf(errno));
    if (S_ISLNK(now.st_mode))
        return failLinkInPlace(refused, windowsPath, parts, parts.size() - 1);
    if (::fstat(lock.fd_, &held) != 0 || held.st_dev != now.st_dev || held.st_ino != now.st_ino)
        return moved();
    return true;
}

int FileSystem::openBelowLock(const FolderLock& lock, const QString& windowsPath, const QString& refused,
                              QByteArray& last, QList<QByteArray>* holder)
{
    // The names below the locked folder, as written.
    WinPath held = absolute(lock.folder_, current_);
    WinPath path = absolute(windowsPath, current_);
    bool below = normalise(held.parts) && normalise(path.parts) && path.drive == held.drive &&
                 path.parts.size() > held.parts.size();
    for (qsizetype i = 0; below && i < held.parts.size(); ++i)
        below = sameButForAsciiCase(path.parts.at(i), held.parts.at(i));
    if (!below) {
        fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
        return -1;
    }
    if (!lockInPlace(lock, windowsPath, refused))
        return -1;
    Fd at(::fcntl(lock.fd_, F_DUPFD_CLOEXEC, 0));
    QList<QByteArray> onDisk = partsBelow(root_, lock.local_);
    const QStringList names = path.parts.mid(held.parts.size());
    for (qsizetype i = 0; at.ok() && i + 1 < names.size(); ++i) {
        QByteArray part = QFile::encodeName(names.at(i));
        int next = openWayAt(at.get(), part);
        if (next < 0 && errno == ENOENT) {
            // Written in another letter case on disk: the first such name.
            QList<QByteArray> same;
            if (namesakesIn(at.get(), part, same) && !same.isEmpty()) {
                part = same.first();
                next = openWayAt(at.get(), part);
            }
            if (next < 0 && errno != ELOOP && errno != ENOTDIR && errno != EACCES)
                errno = ENOENT;
        }
        onDisk << part;
        if (next < 0) {
            const int error = errno;
            if (error == ELOOP)
                failLinkInPlace(refused, windowsPath, onDisk, onDisk.size() - 1);
            else if (error == EACCES && !mayEnter(at.get()))
                failCannotEnter(linkName(driveOf(windowsPath, current_), onDisk, onDisk.size() - 2));
            else
                fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), faultOf(error));
            return -1;
        }
        at.reset(next);
    }
    if (!at.ok()) {
        fail(QStringLiteral("无法进入：%1").arg(lock.folder_), faultOf(errno));
        return -1;
    }
    last = QFile::encodeName(names.last());
    if (holder)
        *holder = onDisk.mid(partsBelow(root_, lock.local_).size());
    return at.release();
}
#endif

bool FileSystem::lockedFolderInPlace(const FolderLock& lock)
{
#ifndef _WIN32
    if (!lock.held() || lock.fd_ < 0)
        return fail(QStringLiteral("未加锁：%1").arg(lock.folder_), Fault::Other);
    return lockInPlace(lock, lock.folder_, QStringLiteral("准备中断"));
#else
    (void)lock;
    return true;
#endif
}

bool FileSystem::createFolderIn(const FolderLock& lock, const QString& windowsPath)
{
#ifndef _WIN32
    // Never by path: what stands at the path without a lock may be anything.
    if (!lock.held() || lock.fd_ < 0)
        return fail(QStringLiteral("未加锁，拒绝创建：%1").arg(windowsPath), Fault::Other);
    log_ << QStringLiteral("create ") + windowsPath;
    QByteArray name;
    const Fd holder(openBelowLock(lock, windowsPath, QStringLiteral("拒绝创建"), name));
    // The reset has just deleted every folder of that name: one there now
    // was made meanwhile.
    return holder.ok() &&
           makeFolderAt(holder.get(), windowsPath, name, Fault::Changed, holderPath(windowsPath, current_));
#else
    (void)lock;
    return createFolder(windowsPath);
#endif
}

bool FileSystem::setCurrentDirectory(const QString& windowsPath)
{
    log_ << QStringLiteral("chdir ") + windowsPath;
    if (!folderExists(windowsPath)) {
#ifndef _WIN32
        // A folder on the way that this user may not enter hides the rest:
        // it is named itself, the data location's own folder included, not
        // taken for a missing one.
        const QString local = map(windowsPath);
        QList<QByteArray> reached;
        if (!local.isEmpty() && !root_.isEmpty() &&
            !Fd(openFolderBelow(root_, partsBelow(root_, local), &reached)).ok() && errno == EACCES)
            return failCannotEnter(wayName(windowsPath, reached));
#endif
        return fail(missingFolderText(windowsPath), usable() ? occupant(map(windowsPath)) : Fault::Missing);
    }
    WinPath p = absolute(windowsPath, current_);
    normalise(p.parts);
    current_ = QString(p.drive).toUpper() + QStringLiteral(":\\") + p.parts.join(QLatin1Char('\\'));
    return true;
}

FileSystem::FolderLock& FileSystem::FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
#ifndef _WIN32
        if (fd_ >= 0)
            ::close(fd_);
#endif
        fd_ = std::exchange(other.fd_, -1);
        fault_ = std::exchange(other.fault_, Fault::Other);
        folder_ = std::move(other.folder_);
        local_ = std::move(other.local_);
    }
    return *this;
}

FileSystem::FolderLock::~FolderLock()
{
#ifndef _WIN32
    if (fd_ >= 0)
        ::close(fd_); // closing the file lets the lock go
#endif
}

FileSystem::FolderLock FileSystem::lockFolder(const QString& windowsPath, bool wait) const
{
    FolderLock lock;
    lock.folder_ = windowsPath;
#ifndef _WIN32
    // The lock is on the folder itself, opened as it is (never through a
    // link): no entry beside it, whoever made it and whatever it is, can
    // stand in its place or keep it from being taken.
    lock.local_ = map(windowsPath);
    QByteArray name;
    errno = EINVAL;
    const Fd parent(lock.local_.isEmpty() ? -1 : openParentOf(root_, lock.local_, name));
    if (!parent.ok()) {
        lock.fault_ = errno == ELOOP ? Fault::LinkInPlace : faultOf(errno);
        return lock;
    }
    // What stands there is seen in one open; the folder is then opened for
    // reading by its name, and must be the one seen.
    const Fd way(openWayAt(parent.get(), name));
    if (!way.ok()) {
        lock.fault_ = errno == ELOOP ? Fault::LinkInPlace : faultOf(errno);
        return lock;
    }
    Fd fd(::openat(parent.get(), name.constData(), DirFlags));
    struct stat seen {};
    struct stat opened {};
    if (!fd.ok()) {
        // One this user may write and search but not read cannot be
        // locked, and says so, not that it may be read-only.
        const int error = errno;
        lock.fault_ = error == EACCES                                         ? Fault::CannotList
                      : error == ENOENT || error == ENOTDIR || error == ELOOP ? Fault::Changed
                                                                              : faultOf(error);
        return lock;
    }
    if (::fstat(way.get(), &seen) != 0 || ::fstat(fd.get(), &opened) != 0 || seen.st_dev != opened.st_dev ||
        seen.st_ino != opened.st_ino) {
        lock.fault_ = Fault::Changed;
        return lock;
    }
    const auto flockCall = [this](int folder, int operation) {
        return lockCall_ ? lockCall_(folder, operation) : ::flock(folder, operation);
    };
    // Polled rather than blocked on, so that the wait has an end. A file
    // system that refuses the lock says so rather than be taken for another
    // program holding the folder: one that takes no locks (ENOLCK), does not
    // support them (EOPNOTSUPP, ENOSYS, EINVAL: a FUSE or network file
    // system) or fails to take one (EIO: a lock service gone).
    QElapsedTimer waited;
    waited.start();
    while (flockCall(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const int error = errno;
            const bool refused =
                error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL || error == EIO;
            lock.fault_ = refused ? Fault::NoLocks : faultOf(error);
            return lock;
        }
        if (!wait || waited.elapsed() >= lockWaitMs_) {
            lock.fault_ = Fault::Preparing;
            return lock;
        }
        ::usleep(20000);
    }
    lock.fd_ = fd.release();
#else
    (void)windowsPath;
    (void)wait;
#endif
    lock.fault_ = Fault::None;
    return lock;
}

} // namespace platform
