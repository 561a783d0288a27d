#include "platform/opened_folders.h"
#include "platform/syscalls.h"
#include <QDir>
#include <QFile>
#include <cerrno>

// The looks at the disk: each one walk from the root down a path, one opened
// folder at a time, and what it found said from that walk alone, with the
// cause of a look that failed returned with it.
namespace platform {

using namespace detail;

namespace detail {

Fault faultOf(int error)
{
    switch (error) {
    case EEXIST:
    case ENOTDIR: return Fault::InTheWay;
    case EACCES:
    case EPERM: return Fault::NoPermission;
    case EROFS: return Fault::ReadOnlyDisk;
    case EIO: return Fault::DiskError;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Fault::DiskFull;
    case ELOOP: return Fault::Link;
    case EILSEQ:
    case ENAMETOOLONG: return Fault::Unreadable;
    case EXDEV: return Fault::OtherDevice;
    case ENOENT: return Fault::Missing;
    case EBUSY:
    case ETXTBSY: return Fault::InUse;
    case ENOLCK: return Fault::NoLocks;
    // What a name or handle stood for is no longer there as it was: a file
    // replaced on a network file system's server, or, as the walks here use
    // it, an entry found otherwise at a second look than at the first.
    case ESTALE: return Fault::Changed;
    default: return Fault::Other;
    }
}

} // namespace detail

namespace {

// Whether a walk that stopped with this error found what stands at the name
// (nothing, no folder, a link), rather than failed to tell.
bool found(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EINVAL;
}

} // namespace

Walk FileSystem::walkTo(const WinPath& path, bool followInside) const
{
    QList<QByteArray> names{QFile::encodeName(QStringLiteral("drive_") + path.drive)};
    for (const QString& part : path.parts)
        names << QFile::encodeName(part);
    return walkFromRoot(root_, names, followInside);
}

QString FileSystem::map(const QString& windowsPath) const
{
    WinPath p;
    if (!resolve(windowsPath, p))
        return QString();
    if (root_.isEmpty())
        return unmapped(p); // no mapping: the path is the real one
    // Each part that exists on disk in another letter case is taken as it
    // is written there; nothing below a missing part exists either.
    QString local = root_;
    for (const QByteArray& name : walkTo(p, true).names)
        local += QLatin1Char('/') + QFile::decodeName(name);
    return local;
}

QString FileSystem::wayName(const QString& windowsPath, const QList<QByteArray>& folders) const
{
    return folders.isEmpty() ? QDir::toNativeSeparators(root_)
                             : linkName(driveOf(windowsPath, current_), folders, folders.size() - 1);
}

FileSystem::Look FileSystem::lookAt(const Walk& walk, const QString& windowsPath) const
{
    Look look;
    if (walk.reached()) {
        look.folder = true;
        return look;
    }
    int error = walk.error;
    if (walk.stopped == walk.names.size() - 1 && error == ELOOP) {
        // A link to a folder counts as one, as it does for Windows: only
        // looked through, to see what it points to.
        struct stat st {};
        if (sys::calls.fstatat(walk.at(), walk.names.last().constData(), &st, 0) == 0) {
            look.folder = S_ISDIR(st.st_mode);
            return look;
        }
        // One that leads nowhere, or nowhere this user may look, is no
        // folder's.
        error = errno == EACCES ? ENOENT : errno;
    }
    if (error == EACCES) {
        // The system refused to look in the folder the walk stopped in.
        look.fault = Fault::CannotEnter;
        look.where = wayName(windowsPath, walk.names.mid(0, walk.stopped));
    } else if (!found(error)) {
        look.fault = faultOf(error);
        look.where = windowsPath;
    }
    return look;
}

FileSystem::Look FileSystem::look(const QString& windowsPath) const
{
    WinPath p;
    if (!resolve(windowsPath, p) || root_.isEmpty())
        return {};
    return lookAt(walkTo(p, true), windowsPath);
}

bool FileSystem::failLink(const QString& link)
{
    // Named itself, wherever it was found: the folder it stands for is
    // neither entered nor changed.
    fail(link, Fault::Link);
    lastBlocker_ = link;
    return false;
}

bool FileSystem::failLink(const QString& windowsPath, const QList<QByteArray>& names, qsizetype at)
{
    return failLink(linkName(driveOf(windowsPath, current_), names, at));
}

bool FileSystem::failCannotEnter(const QString& folder)
{
    fail(folder, Fault::CannotEnter);
    lastBlocker_ = folder;
    return false;
}

bool FileSystem::setCurrentDirectory(const QString& windowsPath)
{
    log_ << QStringLiteral("chdir ") + windowsPath;
    WinPath p;
    if (!resolve(windowsPath, p) || root_.isEmpty())
        return failSaying(missingFolderText(windowsPath), Fault::Missing);
    // What stands there, and why a look failed, are said from the one walk:
    // a second look could find something else.
    const Walk walk = walkTo(p, true);
    const Look seen = lookAt(walk, windowsPath);
    if (!seen.folder) {
        if (seen.fault == Fault::CannotEnter)
            return failCannotEnter(seen.where);
        if (seen.fault != Fault::None)
            return fail(windowsPath, seen.fault);
        if (walk.error == ELOOP)
            return failLink(windowsPath, walk.names, walk.stopped);
        if (walk.error == ENOTDIR && walk.stopped == walk.names.size() - 1)
            return fail(windowsPath, Fault::InTheWay);
        return failSaying(missingFolderText(windowsPath), Fault::Missing);
    }
    current_ = QString(p.drive).toUpper() + QStringLiteral(":\\") + p.parts.join(QLatin1Char('\\'));
    return true;
}

} // namespace platform
