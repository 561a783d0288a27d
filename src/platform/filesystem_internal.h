#pragma once
// What the sources of the file system share among themselves, and nothing
// outside src/platform uses: filesystem.cpp maps paths, opened_folders.cpp
// opens folders one at a time, folder_creation.cpp makes them,
// folder_lock.cpp locks them, folder_deletion.cpp walks a tree to delete it,
// and shown_names.cpp writes the names of entries as messages show them.
#include "platform/services.h"
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <mutex>
#include <utility>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::detail {

// Whether two names are the same but for the letter case of A to Z, as
// text or as the bytes on disk. Only those letters count: the set folders'
// names are plain ASCII, and Unicode case folding would take "ſSSQQQ" (long
// s) or a name with the Kelvin sign for one of them, and delete it with the
// candidate's work in it.
inline char32_t asciiLower(char32_t u)
{
    return u >= U'A' && u <= U'Z' ? u + (U'a' - U'A') : u;
}
inline char32_t asciiLower(QChar c)
{
    return asciiLower(char32_t(c.unicode()));
}
inline char32_t asciiLower(char c)
{
    return asciiLower(char32_t(uchar(c)));
}
template <class Name>
bool sameButForAsciiCase(const Name& a, const Name& b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](auto c) { return asciiLower(c); };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The drive letter (lower case) of a Windows path, a relative one taken from
// the current directory.
QChar driveOf(const QString& windowsPath, const QString& current);

// A Windows path split into its drive letter (lower case, or 0 for a
// relative path) and its components.
struct WinPath {
    QChar drive;
    QStringList parts;
};
// A path with its drive: a relative one is taken from the current directory,
// and a path with no drive at all lies on C:.
WinPath absolute(const QString& path, const QString& current);
// Resolves "." and ".."; false when ".." would climb above the drive.
bool normalise(QStringList& parts);

#ifdef _WIN32
// A name that stands where a folder should: a file, or nothing at all.
Fault occupant(const QString& local);

// Every entry that the last part of a mapped path names without regard to
// letter case, the one map() chose first. Under a mapped root "forest" and
// "FOREST" can both exist, where Windows would see one folder.
QStringList namesakes(const QString& root, const QString& local);

// Whether a local path, once its links are resolved, still lies in the root.
// The nearest part of it that exists is what counts: a folder made inside a
// linked folder lands wherever the link points.
bool staysInRoot(const QString& root, const QString& local);
#endif

// A name as a message may show it, from the bytes it is on disk, with what
// could make two different names look alike written as escapes and, where
// there is one, the name put in double quotes: no two entries below a folder
// show as the same path.
QString shown(const QByteArray& name);

// About how many Latin letters' width a path in a message may take: a line
// of the message box breaks nowhere inside a path, and one much longer is
// cut off.
constexpr qsizetype kShownPathColumns = 80;

// The Windows path of an entry below `folder` (its path below it as bytes,
// parts split by '/'), each part as shown. A path too wide for a message
// keeps the folder and the entry's own name whole and leaves out folders
// between them ("c:\wexam\15010001\WORD1\…\x\y\名字"); a folder named "…" shows
// in quotes.
QString shownBelow(const QString& folder, const QByteArray& relative);

#ifndef _WIN32
Fault faultOf(int error);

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

// Opens, one name at a time and without following a link, the folder that
// holds the last part of `local`, which lies below `root`; the last part
// comes back in `last`. The folders are opened as ways (WayFlags): the one
// returned serves the *at calls, not reading. -1 with errno set on failure
// (ELOOP: a link on the way, whose place among the parts below the root
// comes back in linkAt).
int openParentOf(const QString& root, const QString& local, QByteArray& last, qsizetype* linkAt = nullptr);

// The opened folder that holds the folder a Windows path names, with that
// folder's name; -1 when it cannot be opened without a link.
int openHolderOf(const FileSystem& fs, const QString& windowsPath, QByteArray& name);

// The Windows path of a link found on the way to a folder: its drive ("c"),
// then the names on disk (parts below the root, the drive's folder first)
// up to the link at place `at`, each as shown.
QString linkName(QChar drive, const QList<QByteArray>& parts, qsizetype at);

// Opens the folder `name` in dirFd to go on from it (as WayFlags do), and
// says from that one open what stands there: the folder's descriptor, or -1
// with errno ELOOP for a link, ENOTDIR for any other entry that is no
// folder, else the open's own error. Never a second look at the name, which
// could find something else.
int openWayAt(int dirFd, const QByteArray& name);

// The names in an open folder (one opened for reading), as the bytes they
// are; false with errno set where it cannot be read.
bool listNames(int dirFd, QList<QByteArray>& names);

// The entries of the open folder dirFd whose names are the same as `name`
// but for the letter case of A to Z, sorted; false with errno set where the
// folder cannot be read.
bool namesakesIn(int dirFd, const QByteArray& name, QList<QByteArray>& found);
#endif

} // namespace platform::detail
