#include "platform/filesystem_internal.h"
#include "platform/syscalls.h"
#include <QFile>
#include <algorithm>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Folders opened one at a time below the root, by name and never through a
// link the system follows: what the creation, the lock and the deletion of
// folders go from.
namespace platform::detail {

#ifndef _WIN32
namespace {

// The folders above the root are taken as they are, links and all (a
// linked home folder, say), and the root itself is opened only to go on
// from it: like every folder on the way, it need only be entered.
int openRoot(const QString& root)
{
    return sys::calls.open(QFile::encodeName(root.isEmpty() ? QStringLiteral("/") : root).constData(),
                           O_PATH | O_DIRECTORY | O_CLOEXEC);
}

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
    Fd fd(sys::calls.openat(dirFd, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.ok() || sys::calls.fstat(fd.get(), &st) != 0)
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

#endif

} // namespace platform::detail
