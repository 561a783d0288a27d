#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include <QDir>
#include <QFileInfo>

// The file system of a Windows build: paths are the real ones (or mapped
// under a root), looked at and made by path. It resets no candidate folder:
// this build has no check that no link (a junction, say) stands in the
// folder's place or on the way to it, and a reset through one would delete
// whatever it points to. So every reset is refused as a whole, with the
// reason, and nothing is deleted. The reset itself, from opened folders
// through the table of system calls, is the other system's program
// (folder_looks.cpp and the files beside it), which this build leaves out.
namespace platform {

using namespace detail;

namespace detail {

std::shared_ptr<WatchQueue> makeWatchQueue()
{
    return nullptr;
}

} // namespace detail

QString FileSystem::map(const QString& windowsPath) const
{
    WinPath p;
    if (!resolve(windowsPath, p))
        return QString();
    if (root_.isEmpty())
        return unmapped(p);
    const QString below = p.parts.join(QLatin1Char('/'));
    return root_ + QStringLiteral("/drive_") + p.drive + (below.isEmpty() ? QString() : QLatin1Char('/') + below);
}

FileSystem::Look FileSystem::look(const QString& windowsPath) const
{
    Look look;
    const QString local = map(windowsPath);
    look.folder = !local.isEmpty() && QFileInfo(local).isDir();
    return look;
}

bool FileSystem::setCurrentDirectory(const QString& windowsPath)
{
    log_ << QStringLiteral("chdir ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty() || !QFileInfo(local).isDir()) {
        if (!local.isEmpty() && QFileInfo::exists(local))
            return fail(windowsPath, Fault::InTheWay);
        return failSaying(missingFolderText(windowsPath), Fault::Missing);
    }
    WinPath p;
    resolve(windowsPath, p);
    current_ = QString(p.drive).toUpper() + QStringLiteral(":\\") + p.parts.join(QLatin1Char('\\'));
    return true;
}

bool FileSystem::createFolder(const QString& windowsPath)
{
    log_ << QStringLiteral("create ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(windowsPath, Fault::Outside);
    // Windows matches names without regard to letter case itself.
    const QFileInfo info(local);
    if (info.exists() || info.isSymLink())
        return fail(windowsPath, info.isDir() && !info.isSymLink() ? Fault::Other : Fault::InTheWay);
    if (!QFileInfo(info.absolutePath()).isDir())
        return fail(windowsPath, Fault::Missing);
    return QDir().mkdir(local) || fail(windowsPath, Fault::Other);
}

// Every reset is refused: the lock is never held, and nothing is deleted or
// made below one.
FileSystem::FolderLock FileSystem::lockFolder(const QString& windowsPath, bool wait) const
{
    (void)wait;
    FolderLock lock;
    lock.folder_ = windowsPath;
    lock.fault_ = Fault::Unchecked;
    return lock;
}

bool FileSystem::lockedFolderInPlace(const FolderLock& lock)
{
    return fail(lock.folder_, Fault::Unchecked);
}

bool FileSystem::mayChangeLockedFolder(const FolderLock& lock)
{
    return fail(lock.folder_, Fault::Unchecked);
}

bool FileSystem::createFolderIn(const FolderLock& lock, const QString& windowsPath)
{
    (void)lock;
    return fail(windowsPath, Fault::Unchecked);
}

bool FileSystem::deleteFolderIn(const FolderLock& lock, const QString& windowsPath, bool clearReadOnly)
{
    (void)lock;
    (void)clearReadOnly;
    return fail(windowsPath, Fault::Unchecked);
}

bool FileSystem::deleteFolder(const QString& windowsPath, bool clearReadOnly)
{
    (void)clearReadOnly;
    log_ << QStringLiteral("delete ") + windowsPath;
    return fail(windowsPath, Fault::Unchecked);
}

} // namespace platform
