#include "platform/opened_folders.h"
#include "platform/syscalls.h"
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#ifdef __linux__
#include <linux/fs.h>
#endif

// The deletion of a folder tree: a walk by opened folders that never follows
// a link and never enters a mount, looked through whole before anything goes.
namespace platform {

using namespace detail;

namespace {

// Where a deletion walk stopped: the entry (its path below the deleted
// folder, as bytes) and why.
struct WalkFailure {
    QByteArray entry;
    bool holder = false; // the folder that holds the deleted one
    Fault fault = Fault::None;
    QString what;
    bool recorded = false; // the file system has recorded it already (the locked folder moved)
};

// Before the removals in a folder of a walk below a locked folder: whether
// that folder (open as fd, reached from the folder that holds the tree by
// the names given: none for that folder itself) still stands where the walk
// found it, and the locked folder at its place. Moved and Link say at which
// of the names below the folder stood no longer there, or a link did (-1:
// above them); Failed, that the look itself failed, and why.
enum class Placed { Yes, Moved, Link, Failed, LockLost };
struct PlaceSeen {
    Placed placed = Placed::Yes;
    qsizetype at = -1;
    int error = 0;
};
using PlaceCheck = std::function<PlaceSeen(const QList<QByteArray>& below, int fd)>;

} // namespace

namespace detail {

std::shared_ptr<WatchQueue> makeWatchQueue()
{
    return std::make_shared<WatchQueue>();
}

WatchQueue::~WatchQueue()
{
    if (kept_ >= 0)
        ::close(kept_);
}

int WatchQueue::take()
{
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (kept_ >= 0)
            return std::exchange(kept_, -1);
    }
    return sys::calls.inotifyInit();
}

void WatchQueue::giveBack(int queue)
{
    // What the walk left unread (the ends of its watches, above all) is
    // read away: the next walk reads only its own.
    alignas(struct inotify_event) char buffer[4096];
    ssize_t n = 0;
    while ((n = sys::calls.read(queue, buffer, sizeof buffer)) > 0) {
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
        ::close(queue);
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (kept_ < 0) {
            kept_ = queue;
            return;
        }
    }
    ::close(queue);
}

} // namespace detail

namespace {

// What one look at `name` in dirFd (dirFd itself for an empty name), found
// as `st`, says: the mount it lies on (the last part is never followed when
// it is a link, but a mount on it is), and why it is locked against every
// change, if it is: set immutable (no removal, no change of its entries) or
// append-only (nothing in it may be removed). Read from the file system's
// attributes where it keeps them; only the administrator may lift them,
// whoever owns the entry. Where the look failed, its error.
struct EntryLook {
    Mount mount;
    QString locked;
    int error = 0;
};

EntryLook lookAtEntry(int dirFd, const QByteArray& name, const struct stat& st)
{
    EntryLook look;
    bool immutable = false;
    bool appendOnly = false;
    bool known = false;
    bool mounted = false;
#ifdef STATX_MNT_ID
    struct statx stx {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name.isEmpty() ? AT_EMPTY_PATH : 0);
    if (sys::calls.statx(dirFd, name.constData(), flags, STATX_MNT_ID, &stx) == 0) {
        mounted = true;
        look.mount.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
        look.mount.hasId = (stx.stx_mask & STATX_MNT_ID) != 0;
        look.mount.id = look.mount.hasId ? stx.stx_mnt_id : 0;
        known = (stx.stx_attributes_mask & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
        immutable = stx.stx_attributes & STATX_ATTR_IMMUTABLE;
        appendOnly = stx.stx_attributes & STATX_ATTR_APPEND;
    } else if (errno != ENOSYS && errno != EINVAL) {
        look.error = errno;
        return look;
    }
#endif
    if (!mounted && !mountOf(dirFd, name, look.mount)) {
        look.error = errno;
        return look;
    }
#ifdef FS_IOC_GETFLAGS
    // Older kernels give the flags only to an open file or folder; a device
    // or a pipe is never opened for them. One this user may not open, or a
    // file system that keeps no flags, has none to say; a disk that fails
    // says so.
    if (!known && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
        const int openFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        // The folder itself is opened afresh: dirFd may be open only as a
        // way (O_PATH), which gives no flags.
        const Fd fd(sys::calls.openat(dirFd, name.isEmpty() ? "." : name.constData(), openFlags));
        int attributes = 0;
        if (fd.ok() && sys::calls.getFlags(fd.get(), &attributes) == 0) {
            immutable = attributes & FS_IMMUTABLE_FL;
            appendOnly = attributes & FS_APPEND_FL;
        } else if (errno == EIO) {
            look.error = errno;
            return look;
        }
    }
#else
    (void)st;
    (void)known;
#endif
    if (immutable)
        look.locked = QStringLiteral("被设为不可更改（chattr +i），须由管理员用 chattr -i 解除");
    else if (appendOnly)
        look.locked = QStringLiteral("被设为只能追加（chattr +a），须由管理员用 chattr -a 解除");
    return look;
}

// The places of the folders a walk below a locked folder is in, checked at
// a cost that does not grow with the depth of the walk. Looking from the
// locked folder down by name each time would cost as many opens as the walk
// is deep, at every check: a deep tree would take the square of its depth.
//
// Each folder below the tree's top is watched (inotify) for a move of its
// own from the moment the walk enters it until it leaves it, and looked at
// once, after the watch is set: it must stand at its name in the folder the
// walk came from. A folder stays at its place until it is renamed, moved or
// exchanged, each of which the watch reports before the call that made it
// returns, or removed, which it can only be once empty, when what the walk
// is in has left it already. So when no watch of the walk has reported
// anything, every watched folder still stands where it was looked at, and a
// check reads the watches (one read), looks at the folder just entered (one
// step, from the folder that holds it now), and looks by name only from the
// locked folder down to the tree's top. Any folder the system would not
// watch (no watches left, no /proc, a file system whose folders may be moved
// out of this system's sight) is looked at by name at every check instead,
// from the locked folder down; so is every folder once the watches' queue
// overflowed and lost what it held.
class Places {
public:
    // holder: the names from the locked folder (lockFd) down to the folder
    // that holds the tree; lockInPlace: whether the locked folder still
    // stands at its place; without watches (none given by the system)
    // every folder is looked at by name.
    // queues: where the walk takes its queue of watches from, and gives it
    // back to, its watches let go, when it ends.
    Places(int lockFd, QList<QByteArray> holder, std::function<bool()> lockInPlace, std::shared_ptr<WatchQueue> queues)
        : lockFd_(lockFd), holder_(std::move(holder)), lockInPlace_(std::move(lockInPlace)), queues_(std::move(queues))
    {
    }
    Places(const Places&) = delete;
    Places& operator=(const Places&) = delete;
    ~Places()
    {
        if (events_ < 0)
            return;
        while (!kept_.isEmpty())
            unwatch(kept_.takeLast());
        queues_->giveBack(events_);
    }

    // `below`: the names from the folder that holds the tree down to the
    // folder open as fd (none for that folder itself).
    PlaceSeen check(const QList<QByteArray>& below, int fd) { return look(below, fd); }

private:
    struct Kept {
        QByteArray name;
        dev_t device;
        ino_t inode;
        int watch; // -1: not watched
    };

    static bool same(const struct stat& st, const Kept& kept)
    {
        return st.st_dev == kept.device && st.st_ino == kept.inode;
    }

    // A look that failed at the folder `at` names below the tree (-1: at or
    // above the folder that holds it), named by its own error: a name gone or
    // holding no folder is a move, a link there is named as one, and any
    // other error is the look's own.
    static PlaceSeen failed(qsizetype at)
    {
        const int error = errno;
        if (error == ELOOP)
            return PlaceSeen{Placed::Link, at};
        if (error == ENOENT || error == ENOTDIR)
            return PlaceSeen{Placed::Moved, at};
        return PlaceSeen{Placed::Failed, at, error};
    }

    PlaceSeen look(const QList<QByteArray>& below, int fd)
    {
        const qsizetype depth = below.size();
        if (!lockInPlace_())
            return PlaceSeen{Placed::LockLost};
        struct stat held {};
        if (sys::calls.fstat(fd, &held) != 0)
            return failed(depth - 1);
        // The walk goes depth first: the folders it has left are let go, and
        // a folder one deeper is the one it has just entered.
        while (kept_.size() > depth) {
            unwatch(kept_.takeLast());
            if (!unwatched_.isEmpty() && unwatched_.last() == kept_.size())
                unwatched_.removeLast();
        }
        const bool entered = depth > 0 && kept_.size() == depth - 1;
        if (entered) {
            kept_.append({below.last(), held.st_dev, held.st_ino, depth > 1 ? watch(fd) : -1});
            if (kept_.last().watch < 0)
                unwatched_.append(kept_.size() - 1);
        }
        if (depth > 0 && (kept_.size() != depth || !same(held, kept_.last())))
            return PlaceSeen{Placed::Moved, depth - 1};
        bool overflowed = false;
        const qsizetype reported = movedByWatch(overflowed);
        if (reported >= 0)
            return PlaceSeen{Placed::Moved, reported};
        // By name from the locked folder down to the deepest folder no watch
        // vouches for: the tree's top at least.
        const qsizetype byName = overflowed ? kept_.size() : unwatched_.isEmpty() ? 0 : unwatched_.last() + 1;
        // What each open found is what stands there: the last one says
        // which folder the walk reached.
        Fd at = Fd::borrowed(lockFd_);
        struct stat there {};
        for (const QByteArray& part : holder_) {
            at.reset(openWayAt(at.get(), part, &there));
            if (!at.ok())
                return failed(-1);
        }
        for (qsizetype i = 0; i < byName; ++i) {
            at.reset(openWayAt(at.get(), kept_.at(i).name, &there));
            if (!at.ok())
                return failed(i);
        }
        if (holder_.isEmpty() && byName == 0 && sys::calls.fstat(at.get(), &there) != 0)
            return failed(-1);
        if (byName == 0 ? there.st_dev != held.st_dev || there.st_ino != held.st_ino
                        : !same(there, kept_.at(byName - 1)))
            return PlaceSeen{Placed::Moved, byName - 1};
        if (!entered || byName == depth)
            return PlaceSeen{};
        // The folder just entered, watched but not looked at by name: at its
        // name in the folder the walk came from, wherever that one stands
        // (looked at by name above, or vouched for by its own watch).
        const Fd up(sys::calls.openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat parent {};
        if (!up.ok() || sys::calls.fstat(up.get(), &parent) != 0)
            return failed(depth - 2);
        if (!same(parent, kept_.at(depth - 2)))
            return PlaceSeen{Placed::Moved, depth - 2};
        struct stat named {};
        if (sys::calls.fstatat(up.get(), below.last().constData(), &named, AT_SYMLINK_NOFOLLOW) != 0)
            return failed(depth - 1);
        if (S_ISLNK(named.st_mode))
            return PlaceSeen{Placed::Link, depth - 1};
        return same(named, kept_.last()) ? PlaceSeen{} : PlaceSeen{Placed::Moved, depth - 1};
    }

    // Whether a watch on the file system of the open folder fd sees every
    // move: not on one shared over a network or served by a program (FUSE),
    // where another computer or the program itself may move a folder
    // without this system's knowledge.
    bool movesAllSeenHere(int fd)
    {
        struct statfs fs {};
        if (sys::calls.fstatfs(fd, &fs) != 0)
            return false;
        static const std::initializer_list<unsigned long> elsewhere = {
            0x6969,     // NFS
            0x517b,     // SMB
            0xff534d42, // CIFS
            0xfe534d42, // SMB2
            0x65735546, // FUSE
            0x00c36400, // Ceph
            0x01021997, // 9P
            0x5346414f, // AFS
            0x6b414653, // kAFS
            0x73757245, // Coda
            0x01161970, // GFS2
            0x7461636f, // OCFS2
            0x47504653, // GPFS
            0x0bd00bd0, // Lustre
        };
        return std::find(elsewhere.begin(), elsewhere.end(), static_cast<unsigned long>(fs.f_type)) == elsewhere.end();
    }

    // Watches the open folder fd for a move of its own; -1 where the system
    // will not.
    int watch(int fd)
    {
        if (events_ < 0 && !noEvents_) {
            if (movesAllSeenHere(fd))
                events_ = queues_->take();
            noEvents_ = events_ < 0;
        }
        if (events_ < 0)
            return -1;
        const QByteArray path = "/proc/self/fd/" + QByteArray::number(fd);
        const int watch =
            sys::calls.inotifyAddWatch(events_, path.constData(), IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR);
        if (watch >= 0)
            watched_.insert(watch);
        return watch;
    }
    void unwatch(const Kept& kept)
    {
        if (kept.watch < 0)
            return;
        watched_.remove(kept.watch);
        sys::calls.inotifyRmWatch(events_, kept.watch);
    }

    // The place in kept_ of a watched folder that has reported a move, a
    // removal or the end of its watch since the last check; -1 for none.
    // overflowed says whether the queue lost reports, or could not be read:
    // then every folder is looked at by name. What the watches let go report
    // (the end of their watch) is passed over.
    qsizetype movedByWatch(bool& overflowed)
    {
        if (events_ < 0)
            return -1;
        alignas(struct inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = sys::calls.read(events_, buffer, sizeof buffer);
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                overflowed = true;
            if (n <= 0)
                return -1;
            for (ssize_t at = 0; at + ssize_t(sizeof(struct inotify_event)) <= n;) {
                struct inotify_event event {};
                std::memcpy(&event, buffer + at, sizeof event);
                at += ssize_t(sizeof event) + ssize_t(event.len);
                if (event.mask & IN_Q_OVERFLOW)
                    overflowed = true;
                else if (watched_.contains(event.wd))
                    for (qsizetype i = 0; i < kept_.size(); ++i)
                        if (kept_.at(i).watch == event.wd)
                            return i;
            }
        }
    }

    int lockFd_;
    QList<QByteArray> holder_;
    std::function<bool()> lockInPlace_;
    QList<Kept> kept_;           // from the tree's top down to the folder checked last
    QList<qsizetype> unwatched_; // the places in kept_ of the folders not watched
    QSet<int> watched_;
    std::shared_ptr<WatchQueue> queues_;
    int events_ = -1; // the queue taken from queues_, given back at the end
    bool noEvents_ = false;
};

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
    // `found`: the device and inode the top entry had when it was found, or
    // nothing.
    // `placed`, where given, is asked before the removals in each folder.
    DeletionWalk(bool clearReadOnly, Mode mode, std::pair<quint64, quint64> found, PlaceCheck placed)
        : clearReadOnly_(clearReadOnly), survey_(mode == Mode::Survey), user_(::geteuid()), found_(found),
          placed_(std::move(placed))
    {
    }

    bool run(int parentFd, const QByteArray& name)
    {
        struct stat parent {};
        if (sys::calls.fstat(parentFd, &parent) != 0)
            return stopAt(Holder, faultOf(errno), QStringLiteral("无法读取"));
        const EntryLook holder = lookAtEntry(parentFd, {}, parent);
        if (holder.error != 0)
            return stopAt(Holder, faultOf(holder.error), QStringLiteral("无法读取"));
        mount_ = holder.mount;
        struct stat top {};
        const bool wasFound = found_.second != 0;
        if (sys::calls.fstatat(parentFd, name.constData(), &top, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && wasFound)
                return true; // gone meanwhile: nothing left to delete
            return stopAt(Top, faultOf(errno), QStringLiteral("无法读取"));
        }
        if (wasFound && (quint64(top.st_dev) != found_.first || quint64(top.st_ino) != found_.second))
            return replaced({}, name, top);
        if (!holder.locked.isEmpty())
            return stopAt(Holder, Fault::Locked, holder.locked);
        const EntryLook topLook = lookAtEntry(parentFd, name, top);
        if (topLook.error == ENOENT && wasFound)
            return true;
        if (topLook.error != 0)
            return stopAt(Top, faultOf(topLook.error), QStringLiteral("无法读取"));
        if (!topLook.locked.isEmpty())
            return stopAt(Top, Fault::Locked, topLook.locked);
        // The top folder goes from the folder that holds it, which the walk
        // never changes: this user must be allowed to remove entries there.
        if (const int error = removalRefused(parentFd, parent, false); error != 0)
            return refusedByPermission(error)
                       ? stopAt(Holder, Fault::NoPermission, QStringLiteral("不允许当前用户删除其中的文件夹"))
                       : stopAt(Holder, faultOf(error), QStringLiteral("无法读取"));
        if (!stickyAllows(parent, top))
            return stopAt(Top, Fault::NoPermission, QStringLiteral("在设有粘滞位的文件夹中，属于其他用户"));
        if (!onWalkMount(topLook.mount, quint64(top.st_dev), {}, name))
            return false;
        if (!S_ISDIR(top.st_mode))
            return inPlace({}, {}, parentFd) && unlinkEntry(parentFd, name, top, {});

        Levels levels;
        Fd current;
        if (enter(parentFd, name, top, current, levels) != Entered)
            return failure_.fault == Fault::None;
        for (;;) {
            Level& level = levels.last();
            if (level.next < level.names.size()) {
                const QByteArray entry = level.names.at(level.next++);
                struct stat st {};
                if (sys::calls.fstatat(current.get(), entry.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (errno == ENOENT)
                        continue; // gone meanwhile
                    return stop(levels, entry, faultOf(errno), QStringLiteral("无法读取"));
                }
                // One look at it tells its mount and whether it is locked.
                const EntryLook seen = lookAtEntry(current.get(), entry, st);
                if (seen.error == ENOENT)
                    continue; // gone meanwhile
                if (seen.error != 0)
                    return stop(levels, entry, faultOf(seen.error), QStringLiteral("无法读取"));
                if (!seen.locked.isEmpty())
                    return stop(levels, entry, Fault::Locked, seen.locked);
                if (!stickyAllows(level.st, st))
                    return stop(levels, entry, Fault::NoPermission,
                                QStringLiteral("在设有粘滞位的文件夹中，属于其他用户"));
                if (!onWalkMount(seen.mount, quint64(st.st_dev), levels, entry))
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
                if (!inPlace({}, {}, parentFd))
                    return false;
                if (sys::calls.unlinkat(parentFd, done.name.constData(), AT_REMOVEDIR) != 0)
                    return removalFailed(parentFd, {}, done);
                return true;
            }
            Fd up(sys::calls.openat(current.get(), "..", DirFlags));
            struct stat upStat {};
            if (!up.ok())
                return stop(levels, {}, faultOf(errno), QStringLiteral("无法打开"));
            if (sys::calls.fstat(up.get(), &upStat) != 0)
                return stop(levels, {}, faultOf(errno), QStringLiteral("无法读取"));
            // The folder just emptied lies in another folder now.
            if (upStat.st_dev != levels.last().st.st_dev || upStat.st_ino != levels.last().st.st_ino)
                return stop(levels, {}, Fault::Changed, kMoved);
            current.reset(up.release());
            if (!inPlace(levels, {}, current.get()))
                return false;
            if (!survey_ && sys::calls.unlinkat(current.get(), done.name.constData(), AT_REMOVEDIR) != 0)
                return removalFailed(current.get(), levels, done);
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

    // Whether the mount found for `name`, on `device`, is the walk's own;
    // stops if not.
    bool onWalkMount(Mount mount, quint64 device, const Levels& levels, const QByteArray& name)
    {
        mount.device = device;
        if (mount == mount_)
            return true;
        return stop(levels, name, Fault::OtherDevice, QStringLiteral("是另一个磁盘的挂载点"));
    }

    // Whether this user may remove the entries of the open folder dirFd:
    // write and search permission for the effective user, or, where
    // read-only folders are cleared, ownership of a folder that only lacks
    // its owner's bits (it is made writable first).
    // 0 where it may, else the error: EACCES (or EPERM) where it is
    // refused, EROFS on a read-only disk, any other where the look failed.
    int removalRefused(int dirFd, const struct stat& st, bool clearable) const
    {
        if (sys::calls.faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) == 0)
            return 0;
        const int error = errno;
        const mode_t owner = S_IRUSR | S_IWUSR | S_IXUSR;
        const bool cleared = clearable && clearReadOnly_ && st.st_uid == user_ && (st.st_mode & owner) != owner;
        return cleared && error == EACCES ? 0 : error;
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

    // What a folder found by the walk is said to be where it no longer
    // stands as found (`now` is what stands there): a link as a link, else
    // moved or replaced.
    bool replaced(const Levels& levels, const QByteArray& name, const struct stat& now)
    {
        if (S_ISLNK(now.st_mode))
            return stop(levels, name, Fault::Link, {});
        return stop(levels, name, Fault::Changed, kMoved);
    }

    // A call on the folder `name` in dirFd, found there a moment ago as
    // `found`, failed with `error`: where the error could mean that the
    // folder is gone or something else stands there, a look at the name
    // says which; any other error is the cause.
    bool failedAt(int dirFd, const Levels& levels, const QByteArray& name, const struct stat& found, int error,
                  const QString& what)
    {
        if (error == ENOENT || error == ENOTDIR || error == ELOOP) {
            struct stat now {};
            if (sys::calls.fstatat(dirFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    return stop(levels, name, Fault::Changed, kMoved);
                return stop(levels, name, faultOf(errno), QStringLiteral("无法读取"));
            }
            if (S_ISLNK(now.st_mode) || now.st_dev != found.st_dev || now.st_ino != found.st_ino)
                return replaced(levels, name, now);
        }
        return stop(levels, name, faultOf(error), what);
    }

    // The removal of the emptied folder `done` from dirFd failed.
    bool removalFailed(int dirFd, const Levels& levels, const Level& done)
    {
        return failedAt(dirFd, levels, done.name, done.st, errno, QStringLiteral("无法删除"));
    }

    // Whether an error of access(2) is the refusal it asks about, rather
    // than a failure of the look itself.
    // (A read-only disk is no permission's refusal: its own error names it.)
    static bool refusedByPermission(int error) { return error == EACCES || error == EPERM; }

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
        // A folder again by now (EISDIR): changed meanwhile.
        if (sys::calls.unlinkat(dirFd, name.constData(), 0) != 0 && errno != ENOENT)
            return stop(levels, name, errno == EISDIR ? Fault::Changed : faultOf(errno), QStringLiteral("无法删除"));
        return true;
    }

    enum Step { Entered, Gone, Failed };

    // Opens the folder `name` found in dirFd (with `st` as found) and reads
    // its names onto a new level. A folder that turned into a link or a file
    // in between goes as the entry it has become. What stands there is seen
    // in one open; the folder is then opened for reading by its name, and
    // must be the one seen, else it changed meanwhile.
    Step enter(int dirFd, const QByteArray& name, const struct stat& st, Fd& opened, Levels& levels)
    {
        if (!(st.st_mode & S_IWUSR) && !clearReadOnly_)
            return fault(levels, name, Fault::NoPermission, QStringLiteral("是只读的"));
        struct stat now {};
        const Fd seen(sys::calls.openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!seen.ok() || sys::calls.fstat(seen.get(), &now) != 0) {
            if (errno == ENOENT)
                return Gone;
            return fault(levels, name, faultOf(errno), QStringLiteral("无法打开"));
        }
        if (!S_ISDIR(now.st_mode))
            return unlinkEntry(dirFd, name, now, levels) ? Gone : Failed;
        opened.reset(sys::calls.openat(dirFd, name.constData(), DirFlags));
        struct stat read {};
        if (!opened.ok()) {
            const int error = errno;
            // Reached a moment ago, so it may be entered: refused for reading.
            if (error == EACCES)
                return fault(levels, name, Fault::CannotList, QStringLiteral("不允许当前用户查看其中的内容"));
            failedAt(dirFd, levels, name, now, error, QStringLiteral("无法打开"));
            return Failed;
        }
        if (sys::calls.fstat(opened.get(), &read) != 0)
            return fault(levels, name, faultOf(errno), QStringLiteral("无法读取"));
        if (read.st_dev != now.st_dev || read.st_ino != now.st_ino) {
            replaced(levels, name, read);
            return Failed;
        }
        now = read;
        // What was opened must still be on the walk's mount: a mount made in
        // between is left as it is.
        Mount mount;
        if (!mountOf(opened.get(), {}, mount))
            return fault(levels, name, faultOf(errno), QStringLiteral("无法读取"));
        if (!onWalkMount(mount, quint64(now.st_dev), levels, name))
            return Failed;
        if (!inPlace(levels, name, opened.get()))
            return Failed;
        const mode_t wanted = S_IRUSR | S_IWUSR | S_IXUSR;
        if (survey_) {
            // Its entries are looked at without changing it. One this user
            // may not list and enter could hide anything (a mount, a folder
            // of another owner) and stops the deletion itself.
            // One that may be entered but not read cannot be listed; one
            // that may be read but not entered is said to be one that
            // cannot be entered.
            if (sys::calls.faccessat(opened.get(), ".", X_OK, AT_EACCESS) != 0)
                return refusedByPermission(errno)
                           ? fault(levels, name, Fault::CannotEnter, QStringLiteral("不允许当前用户进入"))
                           : fault(levels, name, faultOf(errno), QStringLiteral("无法读取"));
            if (sys::calls.faccessat(opened.get(), ".", R_OK, AT_EACCESS) != 0)
                return refusedByPermission(errno)
                           ? fault(levels, name, Fault::CannotList, QStringLiteral("不允许当前用户查看其中的内容"))
                           : fault(levels, name, faultOf(errno), QStringLiteral("无法读取"));
        } else if ((now.st_mode & wanted) != wanted && now.st_uid == user_ &&
                   sys::calls.fchmod(opened.get(), (now.st_mode & 07777) | wanted) != 0) {
            // The folder's own mode may change (a folder cannot be
            // hard-linked): made writable and searchable so that its entries
            // can go.
            return fault(levels, name, faultOf(errno), QStringLiteral("无法取消只读"));
        }
        QList<QByteArray> names;
        if (!listNames(opened.get(), names))
            return fault(levels, name, faultOf(errno), QStringLiteral("无法读取其内容"));
        if (const int error = names.isEmpty() ? 0 : removalRefused(opened.get(), now, true); error != 0) {
            if (!refusedByPermission(error))
                return fault(levels, name, faultOf(error), QStringLiteral("无法读取"));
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

    // Before the removals in a folder: the folder (`levels` down to `entry`,
    // or the folder that holds the tree where both are empty) is asked
    // whether it still stands where the walk found it below the locked
    // folder, and that folder at its place. A survey removes nothing.
    bool inPlace(const Levels& levels, const QByteArray& entry, int fd)
    {
        if (survey_ || !placed_)
            return true;
        QList<QByteArray> below;
        for (const Level& level : levels)
            below << level.name;
        if (!entry.isEmpty())
            below << entry;
        const PlaceSeen seen = placed_(below, fd);
        // The folder that stood no longer there, or a link in its place,
        // named by its path below the tree, or the folder holding the tree.
        const auto at = [&](Fault f, const QString& what) {
            if (seen.at < 0 || below.isEmpty())
                return stopAt(Holder, f, what);
            QList<QByteArray> path = below.mid(1, std::min(seen.at, below.size() - 1));
            failure_ = {path.join('/'), false, f, what};
            return false;
        };
        switch (seen.placed) {
        case Placed::Yes: return true;
        case Placed::LockLost: failure_ = {{}, false, Fault::Moved, {}, true}; return false;
        case Placed::Moved: return at(Fault::Changed, kMoved);
        case Placed::Link: return at(Fault::Link, {});
        case Placed::Failed: break;
        }
        if (below.isEmpty())
            return stopAt(Holder, faultOf(seen.error), QStringLiteral("无法读取"));
        return stop(levels, entry, faultOf(seen.error), QStringLiteral("无法读取"));
    }

    inline static const QString kMoved = QStringLiteral("在删除时被移走或替换了");

    bool clearReadOnly_;
    bool survey_;
    uid_t user_;
    std::pair<quint64, quint64> found_;
    PlaceCheck placed_;
    Mount mount_;
    WalkFailure failure_;
};

// The Windows path of the namesake `onDisk` of the folder windowsPath names:
// that path where the name on disk is the one written, else the folder that
// holds it with the name as it is on disk, so that a message names an entry
// that exists.
QString namesakePath(const QString& windowsPath, const QByteArray& onDisk)
{
    const qsizetype cut =
        std::max(windowsPath.lastIndexOf(QLatin1Char('\\')), windowsPath.lastIndexOf(QLatin1Char('/')));
    if (QFile::encodeName(windowsPath.mid(cut + 1)) == onDisk)
        return windowsPath;
    return cut < 0 ? shown(onDisk) : windowsPath.left(cut) + QLatin1Char('\\') + shown(onDisk);
}

} // namespace

bool FileSystem::deleteFolder(const QString& windowsPath, bool clearReadOnly)
{
    log_ << QStringLiteral("delete ") + windowsPath;
    WinPath p;
    if (!resolve(windowsPath, p) || root_.isEmpty() || p.parts.isEmpty())
        return fail(windowsPath, Fault::Outside);
    // Every folder the name stands for, whatever its letter case, goes,
    // looked for in the folder that holds them (a link on the way inside the
    // root followed), the exact name first; a name that only a file holds is
    // refused below as no folder.
    const QByteArray asWritten = QFile::encodeName(p.parts.takeLast());
    const Walk holder = walkTo(p, true);
    QList<QByteArray> names;
    if (!holder.reached() || !namesakesIn(holder.at(), asWritten, names) || names.isEmpty())
        names = {asWritten};
    if (names.removeOne(asWritten))
        names.prepend(asWritten);
    QList<QByteArray> targets;
    for (const QByteArray& other : std::as_const(names)) {
        struct stat st {};
        if (holder.reached() && sys::calls.fstatat(holder.at(), other.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)))
            targets << other;
    }
    // None: the name as the disk holds it is refused below for what it is.
    if (targets.isEmpty())
        targets << names.first();
    // Whatever would stop the deletion (a read-only entry without clearing,
    // a mount, an entry this user may not remove) is found before anything
    // is deleted, and then everything stays. Each tree is reached afresh,
    // from the root, never through a link.
    for (const bool survey : {true, false})
        for (const QByteArray& target : std::as_const(targets))
            if (!deleteTree(windowsPath, holder.names + QList<QByteArray>{target}, clearReadOnly, survey))
                return false;
    return true;
}

bool FileSystem::deleteTree(const QString& windowsPath, const QList<QByteArray>& names, bool clearReadOnly, bool survey)
{
    QList<QByteArray> way = names;
    const QByteArray name = way.takeLast();
    const Walk parent = walkFromRoot(root_, way, false);
    if (!parent.reached()) {
        // A folder on the way became a link (or was swapped for one) after
        // the path was looked up: it is named, not followed.
        if (parent.error == ELOOP)
            return failLink(windowsPath, names, parent.stopped);
        return fail(windowsPath, faultOf(parent.error));
    }
    struct stat st {};
    if (sys::calls.fstatat(parent.at(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return fail(windowsPath, faultOf(errno));
    if (!S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode))
        return fail(windowsPath, Fault::InTheWay);
    return walkTree(namesakePath(windowsPath, name), parent.at(), name, clearReadOnly, survey, BelowLock{});
}

bool FileSystem::walkTree(const QString& windowsPath, int parentFd, const QByteArray& name, bool clearReadOnly,
                          bool survey, const BelowLock& below)
{
    PlaceCheck placed;
    if (below.lock) {
        // Never through a link: the very folder the walk holds open must
        // stand where it was found below the locked folder.
        const auto places = std::make_shared<Places>(
            below.lock->way_->lockedFd(), below.holder,
            [this, &below, &windowsPath] { return lockInPlace(*below.lock, windowsPath); }, watchQueue_);
        placed = [places](const QList<QByteArray>& names, int fd) { return places->check(names, fd); };
    }
    DeletionWalk walk(clearReadOnly, survey ? DeletionWalk::Mode::Survey : DeletionWalk::Mode::Delete, below.found,
                      std::move(placed));
    if (walk.run(parentFd, name))
        return true;
    const WalkFailure& failure = walk.failure();
    if (failure.recorded)
        return false;
    QString entry = windowsPath;
    if (failure.holder)
        entry = windowsPath.left(std::max<qsizetype>(windowsPath.lastIndexOf(QLatin1Char('\\')), 0));
    else if (!failure.entry.isEmpty())
        entry = shownBelow(windowsPath, failure.entry);
    // A folder this user may not enter, and a link in a folder's place, are
    // named themselves, as on the way to the folder; a read-only disk is the
    // whole disk's, not any one entry's.
    if (failure.fault == Fault::CannotEnter)
        return failCannotEnter(entry);
    if (failure.fault == Fault::Link)
        return failLink(entry);
    if (failure.fault == Fault::ReadOnlyDisk)
        return fail(windowsPath, failure.fault);
    const QString blocker = entry + QLatin1Char(' ') + failure.what;
    fail(windowsPath, failure.fault);
    lastBlocker_ = blocker;
    return false;
}

bool FileSystem::deleteFolderIn(const FolderLock& lock, const QString& windowsPath, bool clearReadOnly)
{
    // Never by path: what stands at the path without a lock may be anything.
    if (!lock.held())
        return fail(windowsPath, Fault::Other);
    QByteArray name;
    QList<QByteArray> holderParts;
    const Fd holder = openBelowLock(lock, windowsPath, name, &holderParts);
    if (!holder.ok())
        return false;
    // Every folder the name stands for, whatever its letter case, as the
    // folder opened holds them now: a folder, or a link to one, which goes
    // as the link it is. A name that only a file holds is left to the
    // creation after it, which names the file.
    QList<QByteArray> names;
    if (!namesakesIn(holder.get(), name, names))
        return fail(windowsPath, errno == EACCES ? Fault::CannotList : faultOf(errno));
    if (names.removeOne(name))
        names.prepend(name);
    QList<std::pair<QByteArray, std::pair<quint64, quint64>>> targets;
    for (const QByteArray& other : std::as_const(names)) {
        struct stat st {};
        struct stat to {};
        // Gone meanwhile: nothing to delete. A look that fails otherwise
        // says why.
        if (sys::calls.fstatat(holder.get(), other.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            return fail(windowsPath, faultOf(errno));
        }
        // A link is only looked through to see what it points to; one that
        // leads nowhere, or nowhere this user may look, is no folder's.
        if (S_ISLNK(st.st_mode) && sys::calls.fstatat(holder.get(), other.constData(), &to, 0) != 0) {
            if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == EACCES)
                continue;
            return fail(windowsPath, faultOf(errno));
        }
        if (S_ISDIR(st.st_mode) || (S_ISLNK(st.st_mode) && S_ISDIR(to.st_mode)))
            targets.append({other, {quint64(st.st_dev), quint64(st.st_ino)}});
    }
    if (targets.isEmpty())
        return true;
    log_ << QStringLiteral("delete ") + windowsPath;
    // Whatever would stop the deletion is found before anything goes, and
    // the folder must still stand at its place when it does.
    for (const bool survey : {true, false})
        for (const auto& [other, found] : std::as_const(targets))
            if (!walkTree(namesakePath(windowsPath, other), holder.get(), other, clearReadOnly, survey,
                          {&lock, holderParts, found}))
                return false;
    return true;
}

bool FileSystem::mayChangeLockedFolder(const FolderLock& lock)
{
    struct stat st {};
    if (!lock.held())
        return fail(lock.folder_, Fault::Other);
    const int locked = lock.way_->lockedFd();
    if (sys::calls.fstat(locked, &st) != 0)
        return fail(lock.folder_, faultOf(errno));
    // Read from the folder the lock holds: every practice folder is deleted
    // and made in it, so it alone at fault would fail each of them.
    Fault fault = Fault::None;
    const EntryLook seen = lookAtEntry(locked, {}, st);
    if (seen.error != 0)
        return fail(lock.folder_, faultOf(seen.error));
    QString why = seen.locked;
    if (!why.isEmpty()) {
        fault = Fault::Locked;
    } else if (sys::calls.faccessat(locked, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        // Refused, or the look itself failed (a read-only disk among them):
        // then its own error says why.
        const int error = errno;
        fault = faultOf(error);
        if (error == EACCES || error == EPERM)
            why = QStringLiteral("不允许当前用户删除或创建其中的文件夹");
    }
    if (fault == Fault::None)
        return true;
    fail(lock.folder_, fault);
    if (!why.isEmpty())
        lastBlocker_ = lock.folder_ + QLatin1Char(' ') + why;
    return false;
}

} // namespace platform
