#include "platform/opened_folders.h"
#include "platform/syscalls.h"
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

// Folders opened one at a time below the root, by name and never through a
// link the system follows: what the creation, the lock and the deletion of
// folders go from.
namespace platform::detail {

int openRoot(const QString& root)
{
    return sys::calls.open(QFile::encodeName(root.isEmpty() ? QStringLiteral("/") : root).constData(),
                           O_PATH | O_DIRECTORY | O_CLOEXEC);
}

namespace {

// The root's path with its links resolved, as the system reports the folder
// opened for it; empty where it cannot be read.
QByteArray canonicalOf(const QString& root)
{
    const Fd fd(openRoot(root));
    if (!fd.ok())
        return {};
    char path[4096];
    const ssize_t length =
        sys::calls.readlinkat(AT_FDCWD, ("/proc/self/fd/" + QByteArray::number(fd.get())).constData(), path,
                              sizeof path);
    return length > 0 && length < ssize_t(sizeof path) ? QByteArray(path, length) : QByteArray();
}

} // namespace

bool mayEnter(int dirFd)
{
    // Only a refusal says no: a look that fails otherwise leaves the cause
    // to the call that failed before it.
    return sys::calls.faccessat(dirFd, ".", X_OK, AT_EACCESS) == 0 || (errno != EACCES && errno != EPERM);
}

int openFolderBelow(const QString& root, const QList<QByteArray>& parts, QList<QByteArray>* reached)
{
    const QByteArray rootBytes = QFile::encodeName(root.isEmpty() ? QStringLiteral("/") : root);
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
        const ssize_t length = sys::calls.readlinkat(fd.get(), part.constData(), target, sizeof target);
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
            const QByteArray canonicalRoot = canonicalOf(root);
            for (const QByteArray& base : {canonicalRoot, rootBytes}) {
                if (base.isEmpty())
                    continue;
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

QList<QByteArray> partsBelow(const QString& root, const QString& local)
{
    QList<QByteArray> parts;
    for (const QString& part : local.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << QFile::encodeName(part);
    return parts;
}

Walk walkFromRoot(const QString& root, QList<QByteArray> names, bool followInside)
{
    Walk walk;
    // The root is taken as it is: what it is, only a lock asks.
    Fd at(openRoot(root));
    if (!at.ok()) {
        walk.names = std::move(names);
        walk.stopped = 0;
        walk.error = errno;
        return walk;
    }
    walk.way.push_back({{}, std::move(at)});
    struct stat st {};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const int here = walk.at();
        int next = openWayAt(here, names.at(i), &st);
        // The drive's folder is the program's own, named as it is.
        if (next < 0 && errno == ENOENT && i > 0) {
            QList<QByteArray> same;
            // A folder this user may enter but not read hides other letter
            // cases: the name is taken as written, and not there.
            if (!namesakesIn(here, names.at(i), same)) {
                if (errno == EACCES)
                    errno = ENOENT;
            } else if (!same.isEmpty()) {
                names[i] = same.first();
                next = openWayAt(here, names.at(i), &st);
            } else {
                errno = ENOENT;
            }
        }
        // A link inside the root is followed as the opens from the root
        // follow it; the folder it leads to is what stands there.
        if (next < 0 && errno == ELOOP && followInside) {
            next = openFolderBelow(root, names.mid(0, i + 1));
            if (next >= 0 && sys::calls.fstat(next, &st) != 0) {
                const int error = errno;
                ::close(next);
                errno = error;
                next = -1;
            }
        }
        if (next < 0) {
            walk.stopped = i;
            walk.error = errno;
            break;
        }
        walk.way.push_back({names.at(i), Fd(next), st.st_dev, st.st_ino});
    }
    walk.names = std::move(names);
    return walk;
}

int openWayAt(int dirFd, const QByteArray& name, struct stat* seen)
{
    // Opened as whatever stands there, a link as the link: what the open
    // found is what its descriptor is.
    Fd fd(sys::calls.openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || sys::calls.fstat(fd.get(), &st) != 0)
        return -1;
    if (S_ISDIR(st.st_mode)) {
        if (seen)
            *seen = st;
        return fd.release();
    }
    fd.reset();
    errno = S_ISLNK(st.st_mode) ? ELOOP : ENOTDIR;
    return -1;
}

bool listNames(int dirFd, QList<QByteArray>& names)
{
    // Read in large batches: a folder of a few hundred entries takes one
    // call, and one more finds its end.
    alignas(struct dirent64) char buffer[32768];
    for (;;) {
        const ssize_t n = sys::calls.getdents(dirFd, buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        for (ssize_t at = 0; at < n;) {
            struct dirent64 entry {};
            // Where the name begins in an entry: its fixed part comes first.
            const size_t fixed = size_t(entry.d_name - reinterpret_cast<const char*>(&entry));
            std::memcpy(&entry, buffer + at, fixed);
            const char* name = buffer + at + fixed;
            const QByteArray bytes(name, qsizetype(::strnlen(name, entry.d_reclen - fixed)));
            if (bytes != "." && bytes != "..")
                names << bytes;
            at += entry.d_reclen;
            if (entry.d_reclen == 0)
                break;
        }
    }
}

bool namesakesIn(int dirFd, const QByteArray& name, QList<QByteArray>& found)
{
    QList<QByteArray> names;
    const Fd listing(sys::calls.openat(dirFd, ".", DirFlags));
    if (!listing.ok() || !listNames(listing.get(), names))
        return false;
    found.clear();
    for (const QByteArray& other : std::as_const(names))
        if (sameButForAsciiCase(other, name))
            found << other;
    std::sort(found.begin(), found.end());
    return true;
}

bool mountOf(int dirFd, const QByteArray& name, Mount& mount)
{
#ifdef STATX_MNT_ID
    struct statx stx {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name.isEmpty() ? AT_EMPTY_PATH : 0);
    if (sys::calls.statx(dirFd, name.constData(), flags, STATX_MNT_ID, &stx) == 0) {
        mount.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
        mount.hasId = (stx.stx_mask & STATX_MNT_ID) != 0;
        mount.id = mount.hasId ? stx.stx_mnt_id : 0;
        return true;
    }
    if (errno != ENOSYS && errno != EINVAL)
        return false;
#endif
    struct stat st {};
    if (name.isEmpty() ? sys::calls.fstat(dirFd, &st) != 0
                       : sys::calls.fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    mount = {quint64(st.st_dev), 0, false};
    return true;
}

} // namespace platform::detail
