#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include "platform/syscalls.h"
#include <QElapsedTimer>
#include <QFile>
#include <utility>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The lock a reset holds on its candidate folder, and the checks that the
// locked folder still stands at its place before each step below it.
namespace platform {

using namespace detail;

#ifndef _WIN32
bool FileSystem::failLinkInPlace(const QString& windowsPath, const QList<QByteArray>& parts, qsizetype at)
{
    const QString link = linkName(driveOf(windowsPath, current_), parts, at);
    fail(windowsPath, Fault::LinkInPlace);
    lastBlocker_ = link + QStringLiteral(" 是链接，不是文件夹");
    return false;
}

bool FileSystem::lockInPlace(const FolderLock& lock, const QString& windowsPath)
{
    if (inPlace(lock, windowsPath))
        return true;
    lockLost_ = true;
    return false;
}

bool FileSystem::inPlace(const FolderLock& lock, const QString& windowsPath)
{
    // Looked for from the root, one opened folder at a time: the folder at
    // the locked path must be the very folder the lock holds. A folder made
    // or deleted in it after it was moved aside, or replaced, would be lost
    // to the candidate, or the work would land in a folder not locked.
    const QList<QByteArray> parts = partsBelow(root_, lock.local_);
    const auto moved = [&] { return fail(lock.folder_, Fault::Moved); };
    QByteArray name;
    qsizetype linkAt = -1;
    const Fd holder(openParentOf(root_, lock.local_, name, &linkAt));
    if (!holder.ok()) {
        if (errno == ELOOP && linkAt >= 0)
            return failLinkInPlace(windowsPath, parts, linkAt);
        return errno == ENOENT || errno == ENOTDIR ? moved() : fail(lock.folder_, faultOf(errno));
    }
    const Fd there(sys::calls.openat(holder.get(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat now {};
    struct stat held {};
    if (!there.ok() || sys::calls.fstat(there.get(), &now) != 0)
        return errno == ENOENT ? moved() : fail(lock.folder_, faultOf(errno));
    if (S_ISLNK(now.st_mode))
        return failLinkInPlace(windowsPath, parts, parts.size() - 1);
    if (sys::calls.fstat(lock.fd_, &held) != 0)
        return fail(lock.folder_, faultOf(errno));
    if (held.st_dev != now.st_dev || held.st_ino != now.st_ino)
        return moved();
    return true;
}

int FileSystem::openBelowLock(const FolderLock& lock, const QString& windowsPath, QByteArray& last,
                              QList<QByteArray>* holder)
{
    // The names below the locked folder, as written.
    WinPath held = absolute(lock.folder_, current_);
    WinPath path = absolute(windowsPath, current_);
    bool below = normalise(held.parts) && normalise(path.parts) && path.drive == held.drive &&
                 path.parts.size() > held.parts.size();
    for (qsizetype i = 0; below && i < held.parts.size(); ++i)
        below = sameButForAsciiCase(path.parts.at(i), held.parts.at(i));
    if (!below) {
        fail(windowsPath, Fault::Outside);
        return -1;
    }
    if (!lockInPlace(lock, windowsPath))
        return -1;
    Fd at(sys::calls.dup(lock.fd_));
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
                failLinkInPlace(windowsPath, onDisk, onDisk.size() - 1);
            else if (error == EACCES && !mayEnter(at.get()))
                failCannotEnter(linkName(driveOf(windowsPath, current_), onDisk, onDisk.size() - 2));
            else
                fail(windowsPath, faultOf(error));
            return -1;
        }
        at.reset(next);
    }
    if (!at.ok()) {
        fail(lock.folder_, faultOf(errno));
        return -1;
    }
    last = QFile::encodeName(names.last());
    if (holder)
        *holder = onDisk.mid(partsBelow(root_, lock.local_).size());
    return at.release();
}
#endif

Fault FileSystem::folderInPlace(const QString& windowsPath)
{
#ifndef _WIN32
    const QString local = map(windowsPath);
    if (local.isEmpty()) {
        fail(windowsPath, Fault::Outside);
        return Fault::Outside;
    }
    if (lookFault_ != Fault::None) {
        fail(windowsPath, lookFault_);
        return lastFault_;
    }
    // From the root down, one opened folder at a time: each open sees what
    // stands there, a link as a link.
    const QList<QByteArray> parts = partsBelow(root_, local);
    Fd at(openFolderBelow(root_, {}));
    for (qsizetype i = 0; at.ok() && i < parts.size(); ++i) {
        const int next = openWayAt(at.get(), parts.at(i));
        if (next < 0 && errno == ELOOP) {
            const QString link = linkName(driveOf(windowsPath, current_), parts, i);
            fail(link, Fault::Link);
            lastBlocker_ = link;
            return Fault::Link;
        }
        at.reset(next);
    }
    if (at.ok())
        return Fault::None;
    const int error = errno;
    fail(windowsPath, error == ENOENT ? Fault::Missing : faultOf(error));
    return lastFault_;
#else
    (void)windowsPath;
    return Fault::None;
#endif
}

bool FileSystem::lockedFolderInPlace(const FolderLock& lock)
{
#ifndef _WIN32
    if (!lock.held() || lock.fd_ < 0)
        return fail(lock.folder_, Fault::Other);
    return lockInPlace(lock, lock.folder_);
#else
    (void)lock;
    return true;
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
        folder_ = std::move(other.folder_);
        local_ = std::move(other.local_);
        link_ = std::move(other.link_);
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
    if (lookFault_ != Fault::None) {
        lock.fault_ = lookFault_;
        return lock;
    }
    const QList<QByteArray> parts = partsBelow(root_, lock.local_);
    const auto linkAt = [&](qsizetype at) {
        lock.link_ = linkName(driveOf(windowsPath, current_), parts, at);
        return Fault::LinkInPlace;
    };
    QByteArray name;
    qsizetype linkOnTheWay = -1;
    errno = EINVAL;
    const Fd parent(lock.local_.isEmpty() ? -1 : openParentOf(root_, lock.local_, name, &linkOnTheWay));
    // The set-up has just made or found the folder and the folders on the
    // way: one of them not there now, or something else there, was moved
    // away or replaced meanwhile; a link there is named as one. Any other
    // failure is named by its own error.
    if (!parent.ok()) {
        const int error = errno;
        lock.fault_ = error == ELOOP && linkOnTheWay >= 0   ? linkAt(linkOnTheWay)
                      : error == ENOENT || error == ENOTDIR ? Fault::Moved
                                                            : faultOf(error);
        return lock;
    }
    // What stands there is seen in one open; the folder is then opened for
    // reading by its name, and must be the one seen.
    const Fd way(openWayAt(parent.get(), name));
    if (!way.ok()) {
        const int error = errno;
        lock.fault_ = error == ELOOP                        ? linkAt(parts.size() - 1)
                      : error == ENOENT || error == ENOTDIR ? Fault::Moved
                                                            : faultOf(error);
        return lock;
    }
    Fd fd(sys::calls.openat(parent.get(), name.constData(), DirFlags));
    struct stat seen {};
    struct stat opened {};
    // Another entry than the folder seen a moment before: what stands there
    // now is looked at once more, and a link there is named as one; else the
    // folder was moved away or replaced meanwhile.
    const auto notSeen = [&] {
        struct stat now {};
        if (sys::calls.fstatat(parent.get(), name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? Fault::Moved : faultOf(errno);
        return S_ISLNK(now.st_mode) ? linkAt(parts.size() - 1) : Fault::Moved;
    };
    if (!fd.ok()) {
        // One this user may write and search but not read cannot be
        // locked, and says so, not that it may be read-only.
        const int error = errno;
        lock.fault_ = error == ELOOP || error == ENOENT || error == ENOTDIR ? notSeen()
                      : error == EACCES                                     ? Fault::CannotList
                                                                            : faultOf(error);
        return lock;
    }
    if (sys::calls.fstat(way.get(), &seen) != 0 || sys::calls.fstat(fd.get(), &opened) != 0) {
        lock.fault_ = faultOf(errno);
        return lock;
    }
    if (seen.st_dev != opened.st_dev || seen.st_ino != opened.st_ino) {
        lock.fault_ = notSeen();
        return lock;
    }
    // Polled rather than blocked on, so that the wait has an end. A file
    // system that refuses the lock says so rather than be taken for another
    // program holding the folder: one that takes no locks (ENOLCK), does not
    // support them (EOPNOTSUPP, ENOSYS, EINVAL: a FUSE or network file
    // system) or fails to take one (EIO: a lock service gone).
    QElapsedTimer waited;
    waited.start();
    while (sys::calls.flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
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
