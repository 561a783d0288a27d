#include "platform/filesystem_internal.h"
#include "platform/services.h"
#include <QDir>
#include <QFileInfo>
#include <utility>

#ifndef _WIN32
#include <cerrno>
#endif

// The file system's paths: Windows paths mapped under the root with names
// matched as Windows matches them, the current folder, and the causes of
// failed calls. Folders are opened one at a time in opened_folders.cpp, made
// in folder_creation.cpp, locked in folder_lock.cpp and deleted in
// folder_deletion.cpp; the names messages show are in shown_names.cpp.
namespace platform {

using namespace detail;

namespace {

WinPath parse(const QString& path)
{
    // By hand rather than by regular expressions: every folder of a set's
    // reset passes through here several times.
    WinPath p;
    QStringView rest(path);
    const auto isLetter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':') && isLetter(rest.at(0))) {
        p.drive = rest.at(0).toLower();
        rest = rest.mid(2);
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i <= rest.size(); ++i) {
        if (i < rest.size() && rest.at(i) != QLatin1Char('\\') && rest.at(i) != QLatin1Char('/'))
            continue;
        if (i > start)
            p.parts << rest.mid(start, i - start).toString();
        start = i + 1;
    }
    return p;
}

} // namespace

namespace detail {

WinPath absolute(const QString& path, const QString& current)
{
    WinPath p = parse(path);
    if (p.drive.isNull()) {
        WinPath cur = parse(current);
        cur.parts += p.parts;
        p = cur;
        if (p.drive.isNull())
            p.drive = QLatin1Char('c');
    }
    return p;
}

bool normalise(QStringList& parts)
{
    QStringList out;
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (out.isEmpty())
                return false;
            out.removeLast();
            continue;
        }
        out << part;
    }
    parts = out;
    return true;
}

} // namespace detail

namespace {

// Whether an entry of that path exists, a link counted as itself.
bool present(const QString& local)
{
    const QFileInfo info(local);
    return info.exists() || info.isSymLink();
}

// The entries of folder `dir` whose names equal `name` without regard to
// letter case, as paths: the exact name first, then the others sorted.
QStringList sameNames(const QString& dir, const QString& name)
{
    QStringList out;
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& n : names)
        if (detail::sameButForAsciiCase(n, name))
            out << dir + QLatin1Char('/') + n;
    const QString exact = dir + QLatin1Char('/') + name;
    if (out.removeOne(exact))
        out.prepend(exact);
    return out;
}

} // namespace

namespace detail {

QChar driveOf(const QString& windowsPath, const QString& current)
{
    return absolute(windowsPath, current).drive;
}

} // namespace detail

FileSystem::FileSystem(QString root) : root_(root.isEmpty() ? QString() : QDir::cleanPath(std::move(root))) {}

FileSystem FileSystem::unusable(const QString& reason)
{
    FileSystem fs{QString()};
    fs.unusableReason_ = reason.isEmpty() ? QStringLiteral("没有可用的用户数据文件夹") : reason;
    return fs;
}

QString FileSystem::map(const QString& windowsPath) const
{
    if (!usable())
        return QString();
    WinPath p = absolute(windowsPath, current_);
    if (!normalise(p.parts))
        return QString();
    if (root_.isEmpty()) {
        // No mapping (the program on Windows itself): the path is the real one.
        return QString(p.drive).toUpper() + QStringLiteral(":/") + p.parts.join(QLatin1Char('/'));
    }
    QString local = root_ + QStringLiteral("/drive_") + p.drive;
    QString asGiven = local;
    for (const QString& part : std::as_const(p.parts))
        asGiven += QLatin1Char('/') + part;
    if (present(asGiven))
        return asGiven;
    // Windows matches names without regard to letter case: each part that
    // exists on disk in another case is taken as it is written there.
    bool resolving = true;
    for (const QString& part : std::as_const(p.parts)) {
        QString next = local + QLatin1Char('/') + part;
        if (resolving && !present(next)) {
            const QStringList same = sameNames(local, part);
            if (same.isEmpty())
                resolving = false; // nothing below a missing part exists either
            else
                next = same.first();
        }
        local = next;
    }
    return local;
}

QString FileSystem::withPlaceHere(const QString& windowsPath) const
{
    // Without a root the path is the real one.
    const QString local = root_.isEmpty() ? QString() : map(windowsPath);
    if (local.isEmpty())
        return windowsPath;
    return QStringLiteral("%1（在这台电脑上是 %2）").arg(windowsPath, QDir::toNativeSeparators(local));
}

QString FileSystem::missingFolderText(const QString& windowsPath) const
{
    return QStringLiteral("找不到文件夹：%1").arg(withPlaceHere(windowsPath));
}

namespace detail {

bool staysInRoot(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return true;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    // A part renamed away between the two looks has no canonical path: looked
    // for again, rather than taken for a link that leads elsewhere.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QString existing = local;
        while (!QFileInfo::exists(existing)) {
            const QString parent = QFileInfo(existing).path();
            if (parent == existing)
                return false;
            existing = parent;
        }
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty())
            return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
    }
    return false;
}

} // namespace detail

bool FileSystem::fail(const QString& message, Fault fault)
{
    lastBlocker_.clear();
    lockLost_ = false;
    lastError_ = message;
    lastFault_ = fault;
    return false;
}

namespace detail {

#ifndef _WIN32
Fault faultOf(int error)
{
    switch (error) {
    case EEXIST:
    case ENOTDIR: return Fault::InTheWay;
    case EACCES:
    case EPERM:
    case EROFS: return Fault::NoPermission;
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
#endif

QStringList namesakes(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return present(local) ? QStringList{local} : QStringList{};
    const QFileInfo info(local);
    return sameNames(info.path(), info.fileName());
}

} // namespace detail

namespace detail {

Fault occupant(const QString& local)
{
    const QFileInfo info(local);
    if (info.isSymLink())
        return Fault::Link;
    return info.exists() ? Fault::InTheWay : Fault::Missing;
}

} // namespace detail

bool FileSystem::folderExists(const QString& windowsPath) const
{
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return false;
    if (QFileInfo(local).isDir())
        return true;
    for (const QString& other : namesakes(root_, local))
        if (QFileInfo(other).isDir())
            return true;
    return false;
}

bool FileSystem::setCurrentDirectory(const QString& windowsPath)
{
    log_ << QStringLiteral("chdir ") + windowsPath;
    if (!folderExists(windowsPath)) {
#ifndef _WIN32
        // A folder on the way that this user may not enter hides the rest:
        // it is named itself, the data location's own folder included, not
        // taken for a missing one.
        const QString local = map(windowsPath);
        QList<QByteArray> reached;
        if (!local.isEmpty() && !root_.isEmpty() &&
            !Fd(openFolderBelow(root_, partsBelow(root_, local), &reached)).ok() && errno == EACCES)
            return failCannotEnter(wayName(windowsPath, reached));
#endif
        return fail(missingFolderText(windowsPath), usable() ? occupant(map(windowsPath)) : Fault::Missing);
    }
    WinPath p = absolute(windowsPath, current_);
    normalise(p.parts);
    current_ = QString(p.drive).toUpper() + QStringLiteral(":\\") + p.parts.join(QLatin1Char('\\'));
    return true;
}

} // namespace platform
