#pragma once
// What this system's folder code shares: folders opened one at a time below
// the root, by name and never through a link the system follows, from which
// the looks (folder_looks.cpp), the lock (folder_lock.cpp), the creation
// (folder_creation.cpp) and the deletion (folder_deletion.cpp) of folders
// all go, each call through the table of system calls (syscalls.h).
#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::detail {

// The cause of a failed call, by its error.
Fault faultOf(int error);

// A descriptor closed when it goes out of scope; a borrowed one is only used.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    static Fd borrowed(int fd)
    {
        Fd b(fd);
        b.owned_ = false;
        return b;
    }
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)), owned_(std::exchange(other.owned_, true)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
            owned_ = std::exchange(other.owned_, true);
        }
        return *this;
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0 && owned_)
            ::close(fd_);
        fd_ = fd;
        owned_ = true;
    }
    // The descriptor, no longer closed here (a borrowed one: still not).
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
    bool owned_ = true;
};

// The queue of folder watches (inotify) the deletion walks below a lock use,
// kept from one walk to the next. Closing a queue waits until the system has
// let go of the watches it held, a few and at times some tens of
// milliseconds, and a reset walks several trees, each twice (looked through,
// then deleted): a queue made and closed for each walk would leave a reset
// on the windows' thread waiting that long for each, without working. One
// walk uses it at a time; a walk that finds it taken makes one of its own.
class WatchQueue {
public:
    WatchQueue() = default;
    WatchQueue(const WatchQueue&) = delete;
    WatchQueue& operator=(const WatchQueue&) = delete;
    ~WatchQueue();
    // The queue kept from an earlier walk, else a new one (inotifyInit); -1
    // where the system gives none.
    int take();
    // A walk's queue, none of its watches left: read empty and kept for the
    // next walk, or closed where one is kept already or it cannot be read.
    void giveBack(int queue);

private:
    std::mutex mutex_;
    int kept_ = -1;
};

constexpr int DirFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// A folder on the way, opened only to go on from it: entering it (search
// right) is enough, reading it is not needed. A system that cannot open a
// folder that way is not one this program runs on: opening it for reading
// instead would refuse folders that may only be entered.
#ifndef O_PATH
#error "O_PATH is missing from <fcntl.h>: folders on the way could not be opened only to be entered"
#endif
constexpr int WayFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A folder opened on the way from the root: its name in the folder before
// it (none for the root), its descriptor, and the folder it was when opened.
struct Opened {
    QByteArray name;
    Fd fd;
    dev_t device = 0;
    ino_t inode = 0;
    bool is(const struct stat& st) const { return st.st_dev == device && st.st_ino == inode; }
};

// What a lock holds: the root's path, and the folders opened from the root
// down to the locked folder, which comes last, open for reading and locked.
// Whether the locked folder still stands at its place is asked of the
// folders kept open on its way, one look at each name: the cost of that
// check does not grow with anything but the depth of the candidate folder.
struct LockedWay {
    QString root;
    std::vector<Opened> way;
    int lockedFd() const { return way.back().fd.get(); }
    // The names below the root of the folders on the way, the drive's
    // folder first.
    QList<QByteArray> names() const
    {
        QList<QByteArray> out;
        for (size_t i = 1; i < way.size(); ++i)
            out << way.at(i).name;
        return out;
    }
};

// What one walk from the root down the parts of a path found: the folders
// opened, the root first (what the root is, device and inode, is not looked
// at); the names on disk below the root, the drive's
// folder first (each in its letter case on disk where it was found, as
// written below where the walk stopped); where it stopped (the place in
// `names` of the name it could not go on through, or -1 where it opened
// them all), and why: ENOENT for nothing there, ENOTDIR for an entry that is
// no folder, ELOOP for a link, EACCES for a folder this user may not enter,
// else the failed call's own error.
struct Walk {
    std::vector<Opened> way;
    QList<QByteArray> names;
    qsizetype stopped = -1;
    int error = 0;
    bool reached() const { return stopped < 0; }
    // The folder the walk stopped in, or the last one it opened.
    int at() const { return way.empty() ? -1 : way.back().fd.get(); }
};

// Opens the root, as it is: the folders above it are taken as they are,
// links and all (a linked home folder, say), and the root itself is opened
// only to go on from it.
int openRoot(const QString& root);

// Walks from the root down `names` (the drive's folder first), one opened
// folder at a time. A name not found as written is taken in another letter
// case where one exists on disk (the first such name), as Windows matches
// names. With followInside, a link on the way that points inside the root
// is followed as openFolderBelow follows it; else a link stops the walk.
Walk walkFromRoot(const QString& root, QList<QByteArray> names, bool followInside);

// Whether this user may enter (search) the open folder dirFd: false only
// where the system refuses it.
bool mayEnter(int dirFd);

// Opens the folder that `parts` name below `root` one opened folder at a
// time, none of them through a link the system follows. A link on the way
// is read and followed here, and only where its target lies inside the
// root: a link swapped in meanwhile is met by an open that refuses it, read
// afresh and refused when it points elsewhere. -1 with errno set on failure
// (ELOOP: a link that leaves the root, or too many links), and in `reached`
// the folders (below the root) from the root to the one the open failed in.
int openFolderBelow(const QString& root, const QList<QByteArray>& parts, QList<QByteArray>* reached = nullptr);

// The parts of a local path below the root.
QList<QByteArray> partsBelow(const QString& root, const QString& local);

// Opens the folder `name` in dirFd to go on from it (as WayFlags do), and
// says from that one open what stands there: the folder's descriptor (and
// in `st`, where given, what it is), or -1 with errno ELOOP for a link,
// ENOTDIR for any other entry that is no folder, else the open's own error.
// Never a second look at the name, which could find something else.
int openWayAt(int dirFd, const QByteArray& name, struct stat* st = nullptr);

// The names in a folder opened for reading, read from where its descriptor
// stands (a descriptor just opened: all of them), as the bytes they are;
// false with errno set where it cannot be read.
bool listNames(int dirFd, QList<QByteArray>& names);

// The entries of the open folder dirFd whose names are the same as `name`
// but for the letter case of A to Z, sorted; false with errno set where the
// folder cannot be read.
bool namesakesIn(int dirFd, const QByteArray& name, QList<QByteArray>& found);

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
bool mountOf(int dirFd, const QByteArray& name, Mount& mount);

} // namespace platform::detail
