#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// Whether two names are the same but for the letter case of A to Z. Only
// those letters count: the set folders' names are plain ASCII, and Unicode
// case folding would take "ſSSQQQ" (long s) or a name with the Kelvin sign
// for one of them, and delete it with the candidate's work in it.
bool sameButForAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i].unicode()) != lower(b[i].unicode()))
            return false;
    return true;
}

// The entries of folder `dir` whose names equal `name` without regard to
// letter case, as paths: the exact name first, then the others sorted.
QStringList sameNames(const QString& dir, const QString& name)
{
    QStringList out;
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : names)
        if (sameButForAsciiCase(n, name))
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

// Whether an open of `name` in dirFd without following a link failed with
// `error` because a link stands there: the system says "not a folder"
// (ENOTDIR) for a link opened as a folder, and that must not read as a
// file in the way.
bool refusedLink(int dirFd, const QByteArray& name, int error)
{
    struct stat st {};
    return (error == ENOTDIR || error == ELOOP) && ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(st.st_mode);
}

// Opens the folder that `parts` name below `root` one opened folder at a
// time, none of them through a link the system follows. A link on the way
// is read and followed here, and only where its target lies inside the
// root: a link swapped in meanwhile is met by an open that refuses it, read
// afresh and refused when it points elsewhere. -1 with errno set on failure
// (ELOOP: a link that leaves the root, or too many links).
int openFolderBelow(const QString& root, const QList<QByteArray>& parts)
{
    const QByteArray rootBytes = QFile::encodeName(root.isEmpty() ? QStringLiteral("/") : root);
    const QByteArray canonicalRoot =
        QFile::encodeName(QFileInfo(root.isEmpty() ? QStringLiteral("/") : root).canonicalFilePath());
    // Links above the root (a linked home folder, say) are no concern.
    const auto openRoot = [&] { return ::open(rootBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); };
    Fd fd(openRoot());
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
            fd.reset(openRoot());
            if (!fd.ok())
                return -1;
            continue;
        }
        const int next = ::openat(fd.get(), part.constData(), WayFlags);
        if (next >= 0) {
            fd.reset(next);
            at << part;
            continue;
        }
        if (errno != ELOOP && errno != ENOTDIR)
            return -1;
        const int error = errno;
        char target[4096];
        const ssize_t length = ::readlinkat(fd.get(), part.constData(), target, sizeof target);
        if (length < 0) {
            if (errno == EINVAL)
                errno = error; // no link: a file in the way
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
            fd.reset(openRoot());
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
    // Links above the root (a linked home folder, say) are no concern.
    Fd fd(::open(root.isEmpty() ? "/" : QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QList<QByteArray> parts = partsBelow(root, local);
    if (!fd.ok() || parts.isEmpty()) {
        if (fd.ok())
            errno = EINVAL;
        return -1;
    }
    last = parts.takeLast();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const int next = ::openat(fd.get(), parts.at(i).constData(), WayFlags);
        if (next < 0) {
            const int error = errno;
            if (refusedLink(fd.get(), parts.at(i), error)) {
                if (linkAt)
                    *linkAt = i;
                errno = ELOOP;
            } else {
                errno = error;
            }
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

bool FileSystem::createFolder(const QString& windowsPath)
{
    log_ << QStringLiteral("create ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
    if (!staysInRoot(root_, local))
        return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath), Fault::Link);
    QFileInfo info(local);
    if (nameTaken(windowsPath, local))
        return false;
    if (!QFileInfo(info.absolutePath()).isDir())
        return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), occupant(info.absolutePath()));
#ifndef _WIN32
    QList<QByteArray> parts = partsBelow(root_, local);
    const QByteArray name = parts.takeLast();
    Fd parent(openFolderBelow(root_, parts));
    if (!parent.ok()) {
        if (errno == ELOOP)
            return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath), Fault::Link);
        return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), faultOf(errno));
    }
    if (::mkdirat(parent.get(), name.constData(), 0777) != 0)
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath), faultOf(errno));
#else
    if (!QDir().mkdir(local))
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath), Fault::Other);
#endif
    return true;
}

bool FileSystem::createFolderIn(const FolderLock& lock, const QString& windowsPath)
{
#ifndef _WIN32
    if (!lock.held() || lock.fd_ < 0 || root_.isEmpty())
        return createFolder(windowsPath);
    log_ << QStringLiteral("create ") + windowsPath;
    const QString base = map(lock.folder_);
    const QString local = map(windowsPath);
    if (base.isEmpty() || local.isEmpty() || !local.startsWith(base + QLatin1Char('/')))
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
    const QList<QByteArray> all = partsBelow(root_, local);
    const qsizetype baseParts = partsBelow(root_, base).size();
    // A link where the locked folder or a folder on the way stood: named,
    // never followed.
    const auto linkInPlace = [&](qsizetype at) {
        const QString link = linkName(driveOf(windowsPath, current_), all, at);
        fail(QStringLiteral("拒绝创建：%1 的上级 %2 是链接，未跟随它").arg(windowsPath, link), Fault::LinkInPlace);
        lastBlocker_ = link + QStringLiteral(" 是链接，不是文件夹");
        return false;
    };
    // The locked folder must still be the one at its place: a folder made
    // in it after it was moved aside would be lost to the candidate.
    QByteArray name;
    qsizetype linkAt = -1;
    const Fd holder(openParentOf(root_, base, name, &linkAt));
    if (!holder.ok())
        return errno == ELOOP && linkAt >= 0
                   ? linkInPlace(linkAt)
                   : fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), faultOf(errno));
    struct stat held {};
    struct stat there {};
    if (::fstatat(holder.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), faultOf(errno));
    if (S_ISLNK(there.st_mode))
        return linkInPlace(baseParts - 1);
    if (::fstat(lock.fd_, &held) != 0 || held.st_dev != there.st_dev || held.st_ino != there.st_ino)
        return fail(QStringLiteral("上级文件夹在准备时被移走了：%1").arg(windowsPath), Fault::Missing);
    if (nameTaken(windowsPath, local))
        return false;
    // From the locked folder down, one opened folder at a time.
    Fd way;
    int at = lock.fd_;
    for (qsizetype i = baseParts; i + 1 < all.size(); ++i) {
        const int next = ::openat(at, all.at(i).constData(), WayFlags);
        if (next < 0) {
            const int error = errno;
            if (refusedLink(at, all.at(i), error))
                return linkInPlace(i);
            return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), faultOf(error));
        }
        way.reset(next);
        at = way.get();
    }
    if (::mkdirat(at, all.last().constData(), 0777) != 0)
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath), faultOf(errno));
    return true;
#else
    (void)lock;
    return createFolder(windowsPath);
#endif
}

bool FileSystem::setCurrentDirectory(const QString& windowsPath)
{
    log_ << QStringLiteral("chdir ") + windowsPath;
    if (!folderExists(windowsPath))
        return fail(missingFolderText(windowsPath), usable() ? occupant(map(windowsPath)) : Fault::Missing);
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
    QByteArray name;
    const Fd parent(openHolderOf(*this, windowsPath, name));
    if (!parent.ok()) {
        lock.fault_ = errno == ELOOP ? Fault::LinkInPlace : faultOf(errno);
        return lock;
    }
    Fd fd(::openat(parent.get(), name.constData(), DirFlags));
    if (!fd.ok()) {
        // The folder is opened for reading: one this user may write and
        // search but not read cannot be locked, and says so, not that it
        // may be read-only.
        const int error = errno;
        lock.fault_ = refusedLink(parent.get(), name, error) ? Fault::LinkInPlace
                      : error == EACCES                      ? Fault::CannotList
                                                             : faultOf(error);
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
