#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include "platform/syscalls.h"
#include <QDir>
#include <QFile>

#ifdef _WIN32
#include <QFileInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The creation of folders: one at a time, each inside a folder already
// opened, by path or below a held lock.
namespace platform {

using namespace detail;

#ifdef _WIN32
bool FileSystem::nameTaken(const QString& windowsPath, const QString& local)
{
    const QStringList taken = namesakes(root_, local);
    if (taken.isEmpty())
        return false;
    const QFileInfo holder(taken.first());
    fail(windowsPath, holder.isDir() && !holder.isSymLink() ? Fault::Other : occupant(taken.first()));
    return true;
}
#endif

#ifndef _WIN32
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

QString FileSystem::wayName(const QString& windowsPath, const QList<QByteArray>& folders) const
{
    return folders.isEmpty() ? QDir::toNativeSeparators(root_)
                             : linkName(driveOf(windowsPath, current_), folders, folders.size() - 1);
}

bool FileSystem::failCannotEnter(const QString& folder)
{
    fail(folder, Fault::CannotEnter);
    lastBlocker_ = folder;
    return false;
}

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
        return fail(windowsPath, S_ISDIR(st.st_mode) ? existing : S_ISLNK(st.st_mode) ? Fault::Link : Fault::InTheWay);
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
#endif

bool FileSystem::createFolder(const QString& windowsPath)
{
    log_ << QStringLiteral("create ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(windowsPath, Fault::Outside);
#ifndef _WIN32
    // A link on the way is followed only inside the root (openFolderBelow):
    // one that leads elsewhere refuses the creation.
    QList<QByteArray> parts = partsBelow(root_, local);
    if (parts.isEmpty())
        return fail(windowsPath, Fault::Outside);
    const QByteArray name = parts.takeLast();
    const auto named = [&](const QList<QByteArray>& folders) { return wayName(windowsPath, folders); };
    QList<QByteArray> reached;
    Fd parent(openFolderBelow(root_, parts, &reached));
    if (!parent.ok()) {
        if (errno == ELOOP)
            return fail(windowsPath, Fault::Link);
        if (errno == EACCES)
            return failCannotEnter(named(reached));
        return fail(windowsPath, faultOf(errno));
    }
    return makeFolderAt(parent.get(), windowsPath, name, Fault::Other, named(parts));
#else
    if (!staysInRoot(root_, local))
        return fail(windowsPath, Fault::Link);
    QFileInfo info(local);
    if (nameTaken(windowsPath, local))
        return false;
    if (!QFileInfo(info.absolutePath()).isDir())
        return fail(windowsPath, occupant(info.absolutePath()));
    if (!QDir().mkdir(local))
        return fail(windowsPath, Fault::Other);
    return true;
#endif
}

bool FileSystem::createFolderIn(const FolderLock& lock, const QString& windowsPath)
{
#ifndef _WIN32
    // Never by path: what stands at the path without a lock may be anything.
    if (!lock.held() || lock.fd_ < 0)
        return fail(windowsPath, Fault::Other);
    log_ << QStringLiteral("create ") + windowsPath;
    QByteArray name;
    QList<QByteArray> holderParts;
    const Fd holder(openBelowLock(lock, windowsPath, name, &holderParts));
    // The reset has just deleted every folder of that name: one there now
    // was made meanwhile.
    const QString holderName = holderPath(windowsPath, current_);
    if (!holder.ok() || !makeFolderAt(holder.get(), windowsPath, name, Fault::Changed, holderName))
        return false;
    // The folder it was made in, looked for again from the locked folder:
    // moved away or replaced meanwhile, the new folder went with it, and
    // that is said (the locked folder itself is looked at when the reset
    // ends).
    Fd at(sys::calls.dup(lock.fd_));
    for (const QByteArray& part : std::as_const(holderParts))
        if (at.ok())
            at.reset(openWayAt(at.get(), part));
    const int error = at.ok() ? 0 : errno;
    struct stat there {};
    struct stat made {};
    if (!at.ok() && error != ENOENT && error != ENOTDIR && error != ELOOP)
        return fail(holderName, faultOf(error));
    if (at.ok() && (sys::calls.fstat(at.get(), &there) != 0 || sys::calls.fstat(holder.get(), &made) != 0))
        return fail(holderName, faultOf(errno));
    if (at.ok() && there.st_dev == made.st_dev && there.st_ino == made.st_ino)
        return true;
    fail(windowsPath, error == ELOOP ? Fault::LinkInPlace : Fault::Changed);
    lastBlocker_ = holderName +
                   (error == ELOOP ? QStringLiteral(" 是链接，不是文件夹") : QStringLiteral(" 在准备时被移走或替换了"));
    return false;
#else
    (void)lock;
    return createFolder(windowsPath);
#endif
}

} // namespace platform
