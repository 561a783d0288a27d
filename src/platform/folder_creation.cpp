#include "platform/opened_folders.h"
#include "platform/syscalls.h"
#include <QFile>
#include <cerrno>

// The creation of folders: one at a time, each inside a folder already
// opened, by path or below a held lock.
namespace platform {

using namespace detail;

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

bool FileSystem::makeFolderAt(int parentFd, const QString& windowsPath, const QByteArray& name, Fault existing,
                              const QString& holder)
{
    // Every entry that takes the name in any letter case, from the folder
    // opened; one this user may enter but not read is asked for the name
    // itself only.
    QList<QByteArray> names;
    if (!namesakesIn(parentFd, name, names)) {
        if (errno != EACCES)
            return fail(holder, faultOf(errno));
        if (!mayEnter(parentFd))
            return failCannotEnter(holder);
        names = {name};
    }
    // What holds the name: a folder fails as `existing`, a link is named as
    // one, anything else is in the way. A look that fails says why.
    const auto taken = [&](const QByteArray& other, bool& found) {
        struct stat st {};
        found = sys::calls.fstatat(parentFd, other.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (!found)
            return errno == ENOENT || fail(holder, faultOf(errno));
        if (S_ISLNK(st.st_mode))
            return failLink(windowsPath);
        return fail(windowsPath, S_ISDIR(st.st_mode) ? existing : Fault::InTheWay);
    };
    for (const QByteArray& other : std::as_const(names)) {
        bool found = false;
        if (!taken(other, found) || found)
            return false;
    }
    if (sys::calls.mkdirat(parentFd, name.constData(), 0777) == 0)
        return true;
    const int error = errno;
    if (error == EACCES && !mayEnter(parentFd))
        return failCannotEnter(holder);
    // Free a moment ago, taken now: said as what took it.
    bool found = false;
    if (error == EEXIST && (!taken(name, found) || found))
        return false;
    return fail(windowsPath, faultOf(error));
}

bool FileSystem::createFolder(const QString& windowsPath)
{
    log_ << QStringLiteral("create ") + windowsPath;
    WinPath p;
    if (!resolve(windowsPath, p) || root_.isEmpty())
        return fail(windowsPath, Fault::Outside);
    // A link on the way is followed only inside the root, as the walk
    // follows it: one that leads elsewhere refuses the creation. The drive's
    // own folder is made in the root.
    QList<QByteArray> names{QFile::encodeName(QStringLiteral("drive_") + p.drive)};
    for (const QString& part : std::as_const(p.parts))
        names << QFile::encodeName(part);
    const QByteArray last = names.takeLast();
    const Walk walk = walkFromRoot(root_, names, true);
    if (!walk.reached()) {
        if (walk.error == ELOOP)
            return failLink(windowsPath, walk.names, walk.stopped);
        if (walk.error == EACCES)
            return failCannotEnter(wayName(windowsPath, walk.names.mid(0, walk.stopped)));
        return fail(windowsPath, faultOf(walk.error));
    }
    return makeFolderAt(walk.at(), windowsPath, last, Fault::Other, wayName(windowsPath, walk.names));
}

bool FileSystem::createFolderIn(const FolderLock& lock, const QString& windowsPath)
{
    // Never by path: what stands at the path without a lock may be anything.
    if (!lock.held())
        return fail(windowsPath, Fault::Other);
    log_ << QStringLiteral("create ") + windowsPath;
    QByteArray name;
    QList<QByteArray> holderParts;
    std::pair<quint64, quint64> opened;
    const Fd holder = openBelowLock(lock, windowsPath, name, &holderParts, &opened);
    // The reset has just deleted every folder of that name: one there now
    // was made meanwhile.
    const QString holderName = holderPath(windowsPath, current_);
    if (!holder.ok() || !makeFolderAt(holder.get(), windowsPath, name, Fault::Changed, holderName))
        return false;
    // Made in the locked folder itself: that one is looked at when the
    // reset ends.
    if (holderParts.isEmpty())
        return true;
    // The folder it was made in, looked for again from the locked folder:
    // moved away or replaced meanwhile, the new folder went with it, and
    // that is said.
    Fd at = Fd::borrowed(lock.way_->lockedFd());
    struct stat there {};
    qsizetype reached = 0;
    for (; at.ok() && reached < holderParts.size(); ++reached)
        at.reset(openWayAt(at.get(), holderParts.at(reached), &there));
    const int error = at.ok() ? 0 : errno;
    if (!at.ok() && error != ENOENT && error != ENOTDIR && error != ELOOP)
        return fail(holderName, faultOf(error));
    if (at.ok() && std::pair<quint64, quint64>(there.st_dev, there.st_ino) == opened)
        return true;
    if (error == ELOOP) {
        const QList<QByteArray> names = lock.way_->names() + holderParts;
        return failLink(windowsPath, names, names.size() - holderParts.size() + reached - 1);
    }
    fail(windowsPath, Fault::Changed);
    lastBlocker_ = holderName + QLatin1Char(' ') + faultWords(Fault::Moved);
    return false;
}

} // namespace platform
