#include "platform/opened_folders.h"
#include "platform/syscalls.h"
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <sys/file.h>
#include <utility>

// The lock a reset holds on its candidate folder, and the checks that the
// locked folder still stands at its place before each step below it.
namespace platform {

using namespace detail;

bool FileSystem::lockInPlace(const FolderLock& lock, const QString& windowsPath)
{
    if (inPlace(lock, windowsPath))
        return true;
    lockLost_ = true;
    return false;
}

bool FileSystem::inPlace(const FolderLock& lock, const QString& windowsPath)
{
    // The folder at the locked path must be the very folder the lock holds.
    // A folder made or deleted in it after it was moved aside, or replaced,
    // would be lost to the candidate, or the work would land in a folder not
    // locked. Each name on the way is looked at once, in the folder before
    // it as the lock keeps it open, and must still be the folder opened
    // there: so the whole way stands as it was, at one look a folder.
    const LockedWay& held = *lock.way_;
    const auto moved = [&] { return fail(lock.folder_, Fault::Moved); };
    const auto failed = [&](int error) {
        return error == ENOENT || error == ENOTDIR ? moved() : fail(lock.folder_, faultOf(error));
    };
    struct stat st {};
    // The root by its path: the folders above it are taken as they are.
    if (sys::calls.fstatat(AT_FDCWD, QFile::encodeName(held.root).constData(), &st, 0) != 0)
        return failed(errno);
    if (!held.way.front().is(st))
        return moved();
    for (size_t i = 1; i < held.way.size(); ++i) {
        const Opened& at = held.way.at(i);
        if (sys::calls.fstatat(held.way.at(i - 1).fd.get(), at.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(errno);
        if (S_ISLNK(st.st_mode))
            return failLink(windowsPath, held.names(), qsizetype(i) - 1);
        if (!at.is(st))
            return moved();
    }
    return true;
}

Fd FileSystem::openBelowLock(const FolderLock& lock, const QString& windowsPath, QByteArray& last,
                             QList<QByteArray>* holder, std::pair<quint64, quint64>* opened)
{
    // The names below the locked folder, as written.
    WinPath held = absolute(lock.folder_, current_);
    WinPath path = absolute(windowsPath, current_);
    if (!liesBelow(lock.folder_, windowsPath) || !normalise(held.parts) || !normalise(path.parts)) {
        fail(windowsPath, Fault::Outside);
        return Fd();
    }
    if (!lockInPlace(lock, windowsPath))
        return Fd();
    Fd at = Fd::borrowed(lock.way_->lockedFd());
    QList<QByteArray> onDisk = lock.way_->names();
    const qsizetype lockedNames = onDisk.size();
    const QStringList names = path.parts.mid(held.parts.size());
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        QByteArray part = QFile::encodeName(names.at(i));
        struct stat st {};
        int next = openWayAt(at.get(), part, &st);
        if (next < 0 && errno == ENOENT) {
            // Written in another letter case on disk: the first such name.
            QList<QByteArray> same;
            if (namesakesIn(at.get(), part, same) && !same.isEmpty()) {
                part = same.first();
                next = openWayAt(at.get(), part, &st);
            }
            if (next < 0 && errno != ELOOP && errno != ENOTDIR && errno != EACCES)
                errno = ENOENT;
        }
        onDisk << part;
        if (next < 0) {
            const int error = errno;
            // The system refused to look in the folder before it.
            if (error == ELOOP)
                failLink(windowsPath, onDisk, onDisk.size() - 1);
            else if (error == EACCES)
                failCannotEnter(linkName(driveOf(windowsPath, current_), onDisk, onDisk.size() - 2));
            else
                fail(windowsPath, faultOf(error));
            return Fd();
        }
        at.reset(next);
        if (opened)
            *opened = {quint64(st.st_dev), quint64(st.st_ino)};
    }
    last = QFile::encodeName(names.last());
    if (holder)
        *holder = onDisk.mid(lockedNames);
    return at;
}

bool FileSystem::lockedFolderInPlace(const FolderLock& lock)
{
    if (!lock.held())
        return fail(lock.folder_, Fault::Other);
    return lockInPlace(lock, lock.folder_);
}

FileSystem::FolderLock FileSystem::lockFolder(const QString& windowsPath, bool wait) const
{
    FolderLock lock;
    lock.folder_ = windowsPath;
    WinPath p;
    if (!resolve(windowsPath, p) || root_.isEmpty() || p.parts.isEmpty())
        return lock;
    // The lock is on the folder itself, opened as it is (never through a
    // link): no entry beside it, whoever made it and whatever it is, can
    // stand in its place or keep it from being taken. The folders on the way
    // stay open with it, for the checks that it still stands at its place.
    Walk walk = walkTo(p, false);
    const auto linkAt = [&](qsizetype at) {
        lock.link_ = linkName(p.drive, walk.names, at);
        return Fault::Link;
    };
    // The set-up has just made or found the folder and the folders on the
    // way: one of them not there now, or something else there, was moved
    // away or replaced meanwhile; a link there is named as one. Any other
    // failure is named by its own error.
    if (!walk.reached()) {
        const int error = walk.error;
        if (error == EACCES)
            lock.link_ = wayName(windowsPath, walk.names.mid(0, walk.stopped));
        lock.fault_ = error == ELOOP                        ? linkAt(walk.stopped)
                      : error == ENOENT || error == ENOTDIR ? Fault::Moved
                      : error == EACCES                     ? Fault::CannotEnter
                                                            : faultOf(error);
        return lock;
    }
    // What stands there was seen in one open; the folder is then opened for
    // reading by its name, and must be the one seen.
    const int parent = walk.way.at(walk.way.size() - 2).fd.get();
    const QByteArray name = walk.names.last();
    Fd fd(sys::calls.openat(parent, name.constData(), DirFlags));
    struct stat opened {};
    // Another entry than the folder seen a moment before: what stands there
    // now is looked at once more, and a link there is named as one; else the
    // folder was moved away or replaced meanwhile.
    const auto notSeen = [&] {
        struct stat now {};
        if (sys::calls.fstatat(parent, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? Fault::Moved : faultOf(errno);
        return S_ISLNK(now.st_mode) ? linkAt(walk.names.size() - 1) : Fault::Moved;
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
    struct stat root {};
    if (sys::calls.fstat(fd.get(), &opened) != 0 || sys::calls.fstat(walk.way.front().fd.get(), &root) != 0) {
        lock.fault_ = faultOf(errno);
        return lock;
    }
    if (!walk.way.back().is(opened)) {
        lock.fault_ = notSeen();
        return lock;
    }
    walk.way.front().device = root.st_dev;
    walk.way.front().inode = root.st_ino;
    // Its contents belong to another disk, or to a folder mounted there
    // from elsewhere, where it lies on another mount than the folder that
    // holds it; mounts above it are no concern.
    Mount holder;
    Mount own;
    if (!mountOf(parent, {}, holder) || !mountOf(fd.get(), {}, own)) {
        lock.fault_ = faultOf(errno);
        return lock;
    }
    if (!(own == holder)) {
        lock.fault_ = Fault::OtherDevice;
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
    walk.way.back().fd = std::move(fd);
    lock.way_ = std::make_shared<LockedWay>(LockedWay{root_, std::move(walk.way)});
    lock.fault_ = Fault::None;
    return lock;
}

} // namespace platform
