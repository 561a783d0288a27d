#include "platform/services.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <utility>

#ifndef _WIN32
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#endif
#endif

namespace platform {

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

namespace {

// Whether a local path, once its links are resolved, still lies in the root.
// The nearest part of it that exists is what counts: a folder made inside a
// linked folder lands wherever the link points.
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

} // namespace

bool FileSystem::fail(const QString& message, Fault fault)
{
    lastBlocker_.clear();
    lastError_ = message;
    lastFault_ = fault;
    return false;
}

namespace {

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

// A name that stands where a folder should: a file, or nothing at all.
Fault occupant(const QString& local)
{
    const QFileInfo info(local);
    if (info.isSymLink())
        return Fault::Link;
    return info.exists() ? Fault::InTheWay : Fault::Missing;
}

// Every entry that the last part of a mapped path names without regard to
// letter case, the one map() chose first. Under a mapped root "forest" and
// "FOREST" can both exist, where Windows would see one folder.
QStringList namesakes(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return present(local) ? QStringList{local} : QStringList{};
    const QFileInfo info(local);
    return sameNames(info.path(), info.fileName());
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

// A descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

constexpr int DirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The parts of a local path below the root.
QList<QByteArray> partsBelow(const QString& root, const QString& local)
{
    QList<QByteArray> parts;
    for (const QString& part : local.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << QFile::encodeName(part);
    return parts;
}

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

// Opens, one name at a time and without following a link, the folder that
// holds the last part of `local`, which lies below `root`; the last part
// comes back in `last`. -1 with errno set on failure (ELOOP: a link on the
// way, whose place among the parts below the root comes back in linkAt).
int openParentOf(const QString& root, const QString& local, QByteArray& last, qsizetype* linkAt = nullptr)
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
        const int next = ::openat(fd.get(), parts.at(i).constData(), DirFlags);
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

// Opens the folder that `parts` name below `root` one opened folder at a
// time, none of them through a link the system follows, making the missing
// ones where `create` says so. A link on the way is read and followed here,
// and only where its target lies inside the root: a link swapped in
// meanwhile is met by an open that refuses it, read afresh and refused when
// it points elsewhere. -1 with errno set on failure (ELOOP: a link that
// leaves the root, or too many links).
int openFolderBelow(const QString& root, const QList<QByteArray>& parts, bool create)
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
        int next = ::openat(fd.get(), part.constData(), DirFlags);
        if (next < 0 && errno == ENOENT && create) {
            if (::mkdirat(fd.get(), part.constData(), 0777) != 0 && errno != EEXIST)
                return -1;
            next = ::openat(fd.get(), part.constData(), DirFlags);
        }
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
#endif

bool FileSystem::createFolder(const QString& windowsPath)
{
    log_ << QStringLiteral("create ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
    if (!staysInRoot(root_, local))
        return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath), Fault::Link);
    QFileInfo info(local);
    // The name is taken by an entry of any letter case.
    if (const QStringList taken = namesakes(root_, local); !taken.isEmpty()) {
        const QFileInfo holder(taken.first());
        return fail(QStringLiteral("文件夹已存在：%1").arg(windowsPath),
                    holder.isDir() && !holder.isSymLink() ? Fault::Other : occupant(taken.first()));
    }
    if (!QFileInfo(info.absolutePath()).isDir())
        return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath), occupant(info.absolutePath()));
#ifndef _WIN32
    QList<QByteArray> parts = partsBelow(root_, local);
    const QByteArray name = parts.takeLast();
    Fd parent(openFolderBelow(root_, parts, false));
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

bool FileSystem::makePath(const QString& windowsPath)
{
    log_ << QStringLiteral("mkpath ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
    if (!staysInRoot(root_, local))
        return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath), Fault::Link);
    if (QFileInfo(local).isDir())
        return true;
#ifndef _WIN32
    const Fd made(openFolderBelow(root_, partsBelow(root_, local), true));
    if (!made.ok()) {
        if (errno == ELOOP)
            return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath), Fault::Link);
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath), faultOf(errno));
    }
#else
    if (!QDir().mkpath(local)) {
        // The nearest part that stands in the way says why.
        QString part = local;
        while (!QFileInfo::exists(part) && QFileInfo(part).path() != part)
            part = QFileInfo(part).path();
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath),
                    QFileInfo(part).isDir() ? Fault::NoPermission : Fault::InTheWay);
    }
#endif
    return true;
}

#ifdef _WIN32
namespace {

// Windows has no folder handles of this kind; its links are junctions,
// removed as entries. Returns the first entry that could not be removed.
// A survey removes and changes nothing: it only finds that entry.
QString removeTreeByPaths(const QString& local, bool clearReadOnly, bool survey)
{
    const QFileInfo info(local);
    const bool readOnly = !(info.permissions() & QFileDevice::WriteOwner);
    if (info.isSymLink() || info.isJunction() || !info.isDir()) {
        if (!info.isSymLink() && readOnly) {
            if (!clearReadOnly)
                return local;
            QFile::setPermissions(local, info.permissions() | QFileDevice::WriteOwner);
        }
        return survey || QFile::remove(local) ? QString() : local;
    }
    if (readOnly) {
        if (!clearReadOnly)
            return local;
        QFile::setPermissions(local, info.permissions() | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QFileInfoList entries =
        QDir(local).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString failed = removeTreeByPaths(entry.filePath(), clearReadOnly, survey);
        if (!failed.isEmpty())
            return failed;
    }
    return survey || QDir().rmdir(local) ? QString() : local;
}

} // namespace
#else
namespace {

// Where a deletion walk stopped: the entry (its path below the deleted
// folder, as bytes) and why.
struct WalkFailure {
    QByteArray entry;
    bool holder = false; // the folder that holds the deleted one
    Fault fault = Fault::None;
    QString what;
};

// The names in a folder, as the bytes they are.
bool listNames(int dirFd, QList<QByteArray>& names)
{
    const int copy = ::dup(dirFd);
    if (copy < 0)
        return false;
    DIR* dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return false;
    }
    int error = 0;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(dir);
        if (!e) {
            error = errno;
            break;
        }
        const QByteArray name(e->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(dir);
    errno = error;
    return error == 0;
}

// The mount an entry lies on: the mount id where the kernel gives one (a
// folder bind-mounted from elsewhere on the same disk keeps its device number
// but not its mount), else only the device number.
struct Mount {
    quint64 device = 0;
    quint64 id = 0;
    bool hasId = false;
    bool operator==(const Mount& o) const { return device == o.device && (!hasId || !o.hasId || id == o.id); }
};

// The mount of `name` in dirFd, or of dirFd itself for an empty name; the
// last part is never followed when it is a link, but a mount on it is.
bool mountOf(int dirFd, const QByteArray& name, Mount& mount)
{
#ifdef STATX_MNT_ID
    struct statx stx {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name.isEmpty() ? AT_EMPTY_PATH : 0);
    if (::statx(dirFd, name.constData(), flags, STATX_MNT_ID, &stx) == 0) {
        mount.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
        mount.hasId = (stx.stx_mask & STATX_MNT_ID) != 0;
        mount.id = mount.hasId ? stx.stx_mnt_id : 0;
        return true;
    }
    if (errno != ENOSYS && errno != EINVAL)
        return false;
#endif
    struct stat st {};
    if (name.isEmpty() ? ::fstat(dirFd, &st) != 0 : ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    mount = {quint64(st.st_dev), 0, false};
    return true;
}

// Why `name` in dirFd (dirFd itself for an empty name), found as `st`, is
// locked against every change, or nothing: set immutable (no removal, no
// change of its entries) or append-only (nothing in it may be removed).
// Read from the file system's attributes where it keeps them; only the
// administrator may lift them, whoever owns the entry.
QString lockedWords(int dirFd, const QByteArray& name, const struct stat& st)
{
    bool immutable = false;
    bool appendOnly = false;
    bool known = false;
#ifdef STATX_ATTR_IMMUTABLE
    struct statx stx {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name.isEmpty() ? AT_EMPTY_PATH : 0);
    if (::statx(dirFd, name.constData(), flags, 0, &stx) == 0 &&
        (stx.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND))) {
        known = true;
        immutable = stx.stx_attributes & STATX_ATTR_IMMUTABLE;
        appendOnly = stx.stx_attributes & STATX_ATTR_APPEND;
    }
#endif
#ifdef FS_IOC_GETFLAGS
    // Older kernels give the flags only to an open file or folder; a device
    // or a pipe is never opened for them.
    if (!known && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        const int openFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        const Fd fd(name.isEmpty() ? ::dup(dirFd) : ::openat(dirFd, name.constData(), openFlags));
        int attributes = 0;
        if (fd.ok() && ::ioctl(fd.get(), FS_IOC_GETFLAGS, &attributes) == 0) {
            immutable = attributes & FS_IMMUTABLE_FL;
            appendOnly = attributes & FS_APPEND_FL;
        }
    }
#else
    (void)st;
    (void)known;
#endif
    if (immutable)
        return QStringLiteral("被设为不可更改（chattr +i），须由管理员用 chattr -i 解除");
    if (appendOnly)
        return QStringLiteral("被设为只能追加（chattr +a），须由管理员用 chattr -a 解除");
    return {};
}

// Deletes the folder `name` in the open folder `parentFd` and everything in
// it, depth first, by names relative to open folders: the length of a path
// never matters and a name is never decoded. A folder is opened without
// following a link, so a folder swapped for a link goes as the link it has
// become, and never when it lies on another mount than its parent (another
// disk, or a folder bind-mounted from elsewhere): nothing inside a mount is
// deleted or changed. Going back up, the parent is opened again through ".."
// and must be the folder it was, so only a few descriptors are open at any
// depth. An entry's path is put together only when it is reported.
//
// A survey walks the same way and changes nothing: it only looks for the
// first entry that would stop the deletion (read-only without clearing, a
// mount, a folder this user may not remove entries from), so that a tree
// holding one is left whole rather than half deleted.
class DeletionWalk {
public:
    enum class Mode { Delete, Survey };
    DeletionWalk(bool clearReadOnly, const FileSystem::WalkSeams& seams, Mode mode = Mode::Delete)
        : clearReadOnly_(clearReadOnly), survey_(mode == Mode::Survey), seams_(seams), user_(::geteuid())
    {
    }

    bool run(int parentFd, const QByteArray& name)
    {
        struct stat parent {};
        if (::fstat(parentFd, &parent) != 0 || !mountOf(parentFd, {}, mount_))
            return stopAt(Holder, faultOf(errno), QStringLiteral("无法读取"));
        struct stat top {};
        if (::fstatat(parentFd, name.constData(), &top, AT_SYMLINK_NOFOLLOW) != 0)
            return stopAt(Top, faultOf(errno), QStringLiteral("无法读取"));
        if (const QString locked = lockedWords(parentFd, {}, parent); !locked.isEmpty())
            return stopAt(Holder, Fault::Locked, locked);
        if (const QString locked = lockedWords(parentFd, name, top); !locked.isEmpty())
            return stopAt(Top, Fault::Locked, locked);
        // The top folder goes from the folder that holds it, which the walk
        // never changes: this user must be allowed to remove entries there.
        if (!mayRemoveFrom(parentFd, parent, false))
            return stopAt(Holder, Fault::NoPermission, QStringLiteral("不允许当前用户删除其中的文件夹"));
        if (!stickyAllows(parent, top))
            return stopAt(Top, Fault::NoPermission, QStringLiteral("在设有粘滞位的文件夹中，属于其他用户"));
        if (!sameMount(parentFd, name, top, {}))
            return false;
        if (!S_ISDIR(top.st_mode))
            return unlinkEntry(parentFd, name, top, {});

        Levels levels;
        Fd current;
        if (enter(parentFd, name, top, current, levels) != Entered)
            return failure_.fault == Fault::None;
        for (;;) {
            Level& level = levels.last();
            if (level.next < level.names.size()) {
                const QByteArray entry = level.names.at(level.next++);
                struct stat st {};
                if (::fstatat(current.get(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (errno == ENOENT)
                        continue; // gone meanwhile
                    return stop(levels, entry, faultOf(errno), QStringLiteral("无法读取"));
                }
                if (const QString locked = lockedWords(current.get(), entry, st); !locked.isEmpty())
                    return stop(levels, entry, Fault::Locked, locked);
                if (!stickyAllows(level.st, st))
                    return stop(levels, entry, Fault::NoPermission,
                                QStringLiteral("在设有粘滞位的文件夹中，属于其他用户"));
                if (!sameMount(current.get(), entry, st, levels))
                    return false;
                if (!S_ISDIR(st.st_mode)) {
                    if (!unlinkEntry(current.get(), entry, st, levels))
                        return false;
                    continue;
                }
                Fd child;
                switch (enter(current.get(), entry, st, child, levels)) {
                case Entered: current.reset(child.release()); break;
                case Gone: break;
                case Failed: return false;
                }
                continue;
            }
            // Everything in this folder is gone: up to its parent, and the
            // folder itself goes.
            const Level done = levels.takeLast();
            if (levels.isEmpty()) {
                current.reset();
                if (survey_)
                    return true;
                if (::unlinkat(parentFd, done.name.constData(), AT_REMOVEDIR) != 0)
                    return stopAt(Top, faultOf(errno), QStringLiteral("无法删除"));
                return true;
            }
            Fd up(::openat(current.get(), "..", DirFlags));
            struct stat upStat {};
            if (!up.ok() || ::fstat(up.get(), &upStat) != 0 || upStat.st_dev != levels.last().st.st_dev ||
                upStat.st_ino != levels.last().st.st_ino)
                return stop(levels, {}, Fault::Other, QStringLiteral("在删除时被移走了"));
            current.reset(up.release());
            if (!survey_ && ::unlinkat(current.get(), done.name.constData(), AT_REMOVEDIR) != 0)
                return stop(levels, done.name, faultOf(errno), QStringLiteral("无法删除"));
        }
    }

    const WalkFailure& failure() const { return failure_; }

private:
    struct Level {
        QByteArray name; // in its parent
        struct stat st;  // as opened
        QList<QByteArray> names;
        qsizetype next = 0;
    };
    using Levels = QList<Level>;
    enum Place { Top, Holder };

    static QByteArray pathOf(const Levels& levels, const QByteArray& entry)
    {
        QByteArray path;
        for (qsizetype i = 1; i < levels.size(); ++i)
            path += levels.at(i).name + '/';
        if (entry.isEmpty())
            path.chop(1);
        else
            path += entry;
        return path;
    }

    // The device the walk takes an entry to be on; the test seam may say
    // otherwise. Its path is put together only for the seam.
    quint64 deviceOf(const Levels& levels, const QByteArray& entry, quint64 device) const
    {
        return seams_.device ? seams_.device(pathOf(levels, entry), device) : device;
    }

    // Whether `name` in dirFd lies on the walk's own mount; stops if not.
    bool sameMount(int dirFd, const QByteArray& name, const struct stat& st, const Levels& levels)
    {
        Mount mount;
        if (!mountOf(dirFd, name, mount)) {
            if (errno == ENOENT)
                return true; // gone meanwhile: nothing left to enter
            return stop(levels, name, faultOf(errno), QStringLiteral("无法读取"));
        }
        return onWalkMount(mount, quint64(st.st_dev), levels, name);
    }

    // Whether the mount found for `name`, on `device`, is the walk's own;
    // stops if not.
    bool onWalkMount(Mount mount, quint64 device, const Levels& levels, const QByteArray& name)
    {
        mount.device = deviceOf(levels, levels.isEmpty() ? QByteArray() : name, device);
        if (mount == mount_)
            return true;
        return stop(levels, name, Fault::OtherDevice, QStringLiteral("是另一个磁盘的挂载点"));
    }

    // Whether this user may remove the entries of the open folder dirFd:
    // write and search permission for the effective user, or, where
    // read-only folders are cleared, ownership of a folder that only lacks
    // its owner's bits (it is made writable first).
    bool mayRemoveFrom(int dirFd, const struct stat& st, bool clearable) const
    {
        if (::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) == 0)
            return true;
        const mode_t owner = S_IRUSR | S_IWUSR | S_IXUSR;
        return clearable && clearReadOnly_ && st.st_uid == user_ && (st.st_mode & owner) != owner && errno == EACCES;
    }

    // In a folder with the sticky bit only the owner of an entry, the
    // owner of the folder or the administrator may remove it.
    bool stickyAllows(const struct stat& folder, const struct stat& entry) const
    {
        return !(folder.st_mode & S_ISVTX) || user_ == 0 || user_ == entry.st_uid || user_ == folder.st_uid;
    }

    bool stop(const Levels& levels, const QByteArray& entry, Fault fault, const QString& what)
    {
        failure_ = {levels.isEmpty() ? QByteArray() : pathOf(levels, entry), false, fault, what};
        return false;
    }
    bool stopAt(Place place, Fault fault, const QString& what)
    {
        failure_ = {{}, place == Holder, fault, what};
        return false;
    }

    // A file, a link or any other entry that is no folder: unlinked as the
    // entry it is. A read-only file is never changed to let it go: deleting
    // it asks for a writable folder, not a writable file, and the file may be
    // a hard link to one outside the tree.
    bool unlinkEntry(int dirFd, const QByteArray& name, const struct stat& st, const Levels& levels)
    {
        if (!S_ISLNK(st.st_mode) && !(st.st_mode & S_IWUSR) && !clearReadOnly_)
            return stop(levels, name, Fault::NoPermission, QStringLiteral("是只读的"));
        if (survey_)
            return true;
        if (::unlinkat(dirFd, name.constData(), 0) != 0 && errno != ENOENT)
            return stop(levels, name, faultOf(errno), QStringLiteral("无法删除"));
        return true;
    }

    enum Step { Entered, Gone, Failed };

    // Opens the folder `name` found in dirFd (with `st` as found) and reads
    // its names onto a new level. A folder that turned into a link or a file
    // in between goes as the entry it has become.
    Step enter(int dirFd, const QByteArray& name, const struct stat& st, Fd& opened, Levels& levels)
    {
        if (!(st.st_mode & S_IWUSR) && !clearReadOnly_)
            return fault(levels, name, Fault::NoPermission, QStringLiteral("是只读的"));
        if (seams_.beforeOpen && !survey_)
            seams_.beforeOpen(levels.isEmpty() ? QByteArray() : pathOf(levels, name));
        opened.reset(::openat(dirFd, name.constData(), DirFlags));
        struct stat now {};
        if (!opened.ok()) {
            const int error = errno;
            if ((error == ELOOP || error == ENOTDIR) &&
                ::fstatat(dirFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(now.st_mode))
                return unlinkEntry(dirFd, name, now, levels) ? Gone : Failed;
            return fault(levels, name, faultOf(error), QStringLiteral("无法打开"));
        }
        if (::fstat(opened.get(), &now) != 0)
            return fault(levels, name, faultOf(errno), QStringLiteral("无法读取"));
        // What was opened must still be on the walk's mount: a mount made in
        // between is left as it is.
        Mount mount;
        if (!mountOf(opened.get(), {}, mount))
            return fault(levels, name, faultOf(errno), QStringLiteral("无法读取"));
        if (!onWalkMount(mount, quint64(now.st_dev), levels, name))
            return Failed;
        const mode_t wanted = S_IRUSR | S_IWUSR | S_IXUSR;
        if (survey_) {
            // Its entries are looked at without changing it. One this user
            // may not list and enter could hide anything (a mount, a folder
            // of another owner) and stops the deletion itself.
            if (::faccessat(opened.get(), ".", R_OK | X_OK, AT_EACCESS) != 0)
                return fault(levels, name, Fault::NoPermission, QStringLiteral("不允许当前用户查看其中的内容"));
        } else if ((now.st_mode & wanted) != wanted && now.st_uid == user_ &&
                   ::fchmod(opened.get(), (now.st_mode & 07777) | wanted) != 0) {
            // The folder's own mode may change (a folder cannot be
            // hard-linked): made writable and searchable so that its entries
            // can go.
            return fault(levels, name, faultOf(errno), QStringLiteral("无法取消只读"));
        }
        QList<QByteArray> names;
        if (!listNames(opened.get(), names))
            return fault(levels, name, faultOf(errno), QStringLiteral("无法读取其内容"));
        if (!names.isEmpty() && !mayRemoveFrom(opened.get(), now, true)) {
            const bool others = now.st_uid != user_;
            return fault(levels, name, Fault::NoPermission,
                         others ? QStringLiteral("属于其他用户，不允许当前用户删除其中的内容")
                                : QStringLiteral("不允许当前用户删除其中的内容"));
        }
        levels.append({name, now, names, 0});
        return Entered;
    }

    Step fault(const Levels& levels, const QByteArray& entry, Fault f, const QString& what)
    {
        stop(levels, entry, f, what);
        return Failed;
    }

    bool clearReadOnly_;
    bool survey_;
    const FileSystem::WalkSeams& seams_;
    uid_t user_;
    Mount mount_;
    WalkFailure failure_;
};

} // namespace
#endif

namespace {

// Whether a character is one that cannot be seen or that changes how the
// text around it runs: format characters (direction marks and embeddings,
// zero-width characters, the byte order mark, ...), the line and paragraph
// separators, and the other default-ignorable ones that show as nothing
// (fillers, variation selectors). Two names that look alike would then
// differ in what is not seen.
bool invisible(char32_t u)
{
    if (QChar::category(u) == QChar::Other_Format)
        return true;
    return u == 0x2028 || u == 0x2029 || u == 0x034f || u == 0x115f || u == 0x1160 || u == 0x17b4 || u == 0x17b5 ||
           (u >= 0x180b && u <= 0x180f) || u == 0x3164 || (u >= 0xfe00 && u <= 0xfe0f) || u == 0xffa0 ||
           (u >= 0xfff0 && u <= 0xfff8) || (u >= 0xe0000 && u <= 0xe0fff);
}

// The code point of the UTF-8 sequence at bytes[i], with its length in n;
// none (n = 0) where the bytes there are not UTF-8: a stray or missing
// continuation byte, an overlong form, a surrogate or a value past U+10FFFF.
char32_t decodeAt(const QByteArray& bytes, qsizetype i, int& n)
{
    n = 0;
    const auto byte = [&](qsizetype k) { return uchar(bytes.at(k)); };
    const uchar lead = byte(i);
    int length = 0;
    char32_t u = 0;
    char32_t least = 0;
    if (lead < 0x80)
        length = 1, u = lead;
    else if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, u = lead & 0x1f, least = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, u = lead & 0x0f, least = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, u = lead & 0x07, least = 0x10000;
    else
        return 0;
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        u = (u << 6) | (byte(i + k) & 0x3f);
    }
    if (u < least || u > 0x10ffff || (u >= 0xd800 && u <= 0xdfff))
        return 0;
    n = length;
    return u;
}

// A name as a message may show it, from the bytes it is on disk: control
// characters (a newline would split the message and could make a line of
// its own) and the characters that cannot be seen or that turn the
// direction of text are written as escapes, and so is each byte that is not
// UTF-8 (as \xHH), so that two names that differ never look alike. Every
// byte that is not UTF-8 is at least 0x80, and the controls written as \xHH
// are below it: the two never meet. A backslash of the name itself is
// doubled, so that a name typed as the text of an escape ("a\u202eb") is
// not taken for the character the escape stands for.
QString shown(const QByteArray& name)
{
    QString out;
    for (qsizetype i = 0; i < name.size();) {
        int n = 0;
        const char32_t u = decodeAt(name, i, n);
        if (n == 0) {
            out += QStringLiteral("\\x%1").arg(uint(uchar(name.at(i))), 2, 16, QLatin1Char('0'));
            ++i;
            continue;
        }
        i += n;
        if (u == '\\')
            out += QStringLiteral("\\\\");
        else if (u == '\n')
            out += QStringLiteral("\\n");
        else if (u == '\r')
            out += QStringLiteral("\\r");
        else if (u == '\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || u == 0x7f)
            out += QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'));
        else if ((u >= 0x80 && u < 0xa0) || invisible(u))
            out += u <= 0xffff ? QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'))
                               : QStringLiteral("\\U%1").arg(uint(u), 8, 16, QLatin1Char('0'));
        else
            out += QString::fromUcs4(&u, 1);
    }
    return out;
}

#ifndef _WIN32
// The Windows path of a link found on the way to a folder: its drive ("c"),
// then the names on disk (parts below the root, the drive's folder first)
// up to the link at place `at`, each as shown.
QString linkName(QChar drive, const QList<QByteArray>& parts, qsizetype at)
{
    QStringList names;
    for (qsizetype i = 1; i <= at && i < parts.size(); ++i)
        names << shown(parts.at(i));
    return drive + QStringLiteral(":\\") + names.join(QLatin1Char('\\'));
}
#endif

} // namespace

bool FileSystem::deleteFolder(const QString& windowsPath, bool clearReadOnly)
{
    log_ << QStringLiteral("delete ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath), Fault::Outside);
    // Every folder the name stands for, whatever its letter case, goes; a
    // name that only a file holds is refused below as no folder.
    QStringList targets;
    for (const QString& other : namesakes(root_, local)) {
        const QFileInfo info(other);
        if (info.isDir() || info.isSymLink())
            targets << other;
    }
    if (targets.isEmpty())
        targets << local;
    // Whatever would stop the deletion (a read-only entry without clearing,
    // a mount, an entry this user may not remove) is found before anything
    // is deleted, and then everything stays.
    for (const QString& target : std::as_const(targets))
        if (!deleteTree(windowsPath, target, clearReadOnly, true))
            return false;
    for (const QString& target : std::as_const(targets))
        if (!deleteTree(windowsPath, target, clearReadOnly, false))
            return false;
    return true;
}

bool FileSystem::deleteTree(const QString& windowsPath, const QString& local, bool clearReadOnly, bool survey)
{
#ifndef _WIN32
    QByteArray name;
    qsizetype linkAt = -1;
    Fd parent(openParentOf(root_, local, name, &linkAt));
    if (!parent.ok()) {
        const Fault fault = faultOf(errno);
        if (fault == Fault::Link && linkAt >= 0) {
            // A folder on the way became a link (or was swapped for one)
            // after the path was looked up: it is named, not followed.
            const QString link = linkName(absolute(windowsPath, current_).drive, partsBelow(root_, local), linkAt);
            fail(QStringLiteral("拒绝删除：%1 的上级 %2 是链接，未跟随它").arg(windowsPath, link), Fault::LinkInPlace);
            lastBlocker_ = link + QStringLiteral(" 是链接，不是文件夹");
            return false;
        }
        if (fault == Fault::Link)
            return fail(QStringLiteral("拒绝删除：%1 的上级是指向别处的链接").arg(windowsPath), fault);
        return fail(missingFolderText(windowsPath), fault);
    }
    struct stat st {};
    if (::fstatat(parent.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fail(missingFolderText(windowsPath), faultOf(errno));
    if (!S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))
        return fail(QStringLiteral("不是文件夹：%1").arg(windowsPath), Fault::InTheWay);
    DeletionWalk walk(clearReadOnly, seams_, survey ? DeletionWalk::Mode::Survey : DeletionWalk::Mode::Delete);
    if (walk.run(parent.get(), name))
        return true;
    const WalkFailure& failure = walk.failure();
    QString entry = windowsPath;
    if (failure.holder)
        entry = windowsPath.left(std::max<qsizetype>(windowsPath.lastIndexOf(QLatin1Char('\\')), 0));
    else if (!failure.entry.isEmpty())
        entry += QLatin1Char('\\') + shown(failure.entry).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString blocker = entry + QLatin1Char(' ') + failure.what;
    fail(QStringLiteral("无法删除文件夹 %1（%2）").arg(windowsPath, blocker), failure.fault);
    lastBlocker_ = blocker;
    return false;
#else
    const QFileInfo info(local);
    if (!info.exists() && !info.isSymLink())
        return fail(missingFolderText(windowsPath), Fault::Missing);
    if (!staysInRoot(root_, info.absolutePath()))
        return fail(QStringLiteral("拒绝删除程序目录以外的文件夹：%1").arg(windowsPath), Fault::Link);
    if (info.isSymLink())
        return survey || QFile::remove(local) ? true
                                              : fail(QStringLiteral("无法删除：%1").arg(windowsPath), Fault::Other);
    if (!info.isDir())
        return fail(QStringLiteral("不是文件夹：%1").arg(windowsPath), Fault::InTheWay);
    const QString failed = removeTreeByPaths(local, clearReadOnly, survey);
    if (!failed.isEmpty())
        return fail(QStringLiteral("无法删除文件夹 %1（%2 无法删除，可能为只读）")
                        .arg(windowsPath, QDir(root_).relativeFilePath(failed)),
                    Fault::NoPermission);
    return true;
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

#ifndef _WIN32
namespace {

// The opened folder that holds the folder a Windows path names, with that
// folder's name; -1 when it cannot be opened without a link.
int openHolderOf(const FileSystem& fs, const QString& windowsPath, QByteArray& name)
{
    const QString local = fs.map(windowsPath);
    return local.isEmpty() ? -1 : openParentOf(fs.root(), local, name);
}

} // namespace
#endif

bool FileSystem::isMountPoint(const QString& windowsPath) const
{
#ifndef _WIN32
    QByteArray name;
    const Fd parent(openHolderOf(*this, windowsPath, name));
    Mount holder;
    Mount own;
    return parent.ok() && mountOf(parent.get(), {}, holder) && mountOf(parent.get(), name, own) && !(own == holder);
#else
    (void)windowsPath;
    return false;
#endif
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
    // system that takes no locks (ENOLCK) says so rather than be taken for
    // another program holding the folder.
    QElapsedTimer waited;
    waited.start();
    while (flockCall(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            lock.fault_ = faultOf(errno);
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
