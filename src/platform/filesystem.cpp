#include "platform/services.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

namespace {

// Splits a Windows path into its drive letter (lower case, or 0 for a
// relative path) and its components.
struct WinPath {
    QChar drive;
    QStringList parts;
};

WinPath parse(const QString& path)
{
    WinPath p;
    QString rest = path;
    static const QRegularExpression driveRe(QStringLiteral("^([A-Za-z]):"));
    const auto m = driveRe.match(rest);
    if (m.hasMatch()) {
        p.drive = m.captured(1).at(0).toLower();
        rest = rest.mid(2);
    }
    p.parts = rest.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    return p;
}

// A path with its drive: a relative one is taken from the current directory,
// and a path with no drive at all lies on C:.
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

// Resolves "." and ".."; false when ".." would climb above the drive.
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

bool isReadOnly(const QFileInfo& info)
{
    // Checked on the permission bits, not by access(): a root user may write
    // anywhere, but a folder the candidate made read-only must still count as such.
    return !(info.permissions() & QFileDevice::WriteOwner);
}

} // namespace

FileSystem::FileSystem(QString root) : root_(root.isEmpty() ? QString() : QDir::cleanPath(std::move(root))) {}

QString FileSystem::map(const QString& windowsPath) const
{
    WinPath p = absolute(windowsPath, current_);
    if (!normalise(p.parts))
        return QString();
    if (root_.isEmpty()) {
        // No mapping (the program on Windows itself): the path is the real one.
        return QString(p.drive).toUpper() + QStringLiteral(":/") + p.parts.join(QLatin1Char('/'));
    }
    QString local = root_ + QStringLiteral("/drive_") + p.drive;
    for (const QString& part : std::as_const(p.parts))
        local += QLatin1Char('/') + part;
    return local;
}

namespace {

// Whether a local path, once its links are resolved, still lies in the root.
// The nearest part of it that exists is what counts: a folder made inside a
// linked folder lands wherever the link points.
bool staysInRoot(const QString& root, const QString& local)
{
    if (root.isEmpty())
        return true;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return false;
    QString existing = local;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return false;
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

bool FileSystem::fail(const QString& message)
{
    lastError_ = message;
    return false;
}

bool FileSystem::folderExists(const QString& windowsPath) const
{
    const QString local = map(windowsPath);
    return !local.isEmpty() && QFileInfo(local).isDir();
}

bool FileSystem::createFolder(const QString& windowsPath)
{
    log_ << QStringLiteral("create ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath));
    if (!staysInRoot(root_, local))
        return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath));
    QFileInfo info(local);
    if (info.exists())
        return fail(QStringLiteral("文件夹已存在：%1").arg(windowsPath));
    if (!QFileInfo(info.absolutePath()).isDir())
        return fail(QStringLiteral("上级文件夹不存在：%1").arg(windowsPath));
    if (!QDir().mkdir(local))
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath));
    return true;
}

bool FileSystem::makePath(const QString& windowsPath)
{
    log_ << QStringLiteral("mkpath ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath));
    if (!staysInRoot(root_, local))
        return fail(QStringLiteral("拒绝在程序目录以外创建文件夹：%1").arg(windowsPath));
    if (QFileInfo(local).isDir())
        return true;
    if (!QDir().mkpath(local))
        return fail(QStringLiteral("无法创建文件夹：%1").arg(windowsPath));
    return true;
}

namespace {

// Removes one entry and, for a real folder, everything in it. Links are
// removed as links. Returns the first entry that could not be removed.
QString removeTree(const QString& local, bool clearReadOnly)
{
    const QFileInfo info(local);
    if (info.isSymLink() || info.isJunction() || !info.isDir()) {
        if (!info.isSymLink() && isReadOnly(info)) {
            if (!clearReadOnly)
                return local;
            QFile::setPermissions(local, info.permissions() | QFileDevice::WriteOwner);
        }
        return QFile::remove(local) ? QString() : local;
    }
    if (isReadOnly(info)) {
        if (!clearReadOnly)
            return local;
        QFile::setPermissions(local, info.permissions() | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QFileInfoList entries = QDir(local).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString failed = removeTree(entry.filePath(), clearReadOnly);
        if (!failed.isEmpty())
            return failed;
    }
    return QDir().rmdir(local) ? QString() : local;
}

} // namespace

bool FileSystem::deleteFolder(const QString& windowsPath, bool clearReadOnly)
{
    log_ << QStringLiteral("delete ") + windowsPath;
    const QString local = map(windowsPath);
    if (local.isEmpty())
        return fail(QStringLiteral("路径无效：%1").arg(windowsPath));
    const QFileInfo info(local);
    if (!info.exists() && !info.isSymLink())
        return fail(QStringLiteral("找不到文件夹：%1").arg(windowsPath));
    // The folder's parent must really lie inside the root: a linked parent
    // would carry the deletion somewhere else.
    if (!staysInRoot(root_, info.absolutePath()))
        return fail(QStringLiteral("拒绝删除程序目录以外的文件夹：%1").arg(windowsPath));
    if (info.isSymLink())
        return QFile::remove(local) ? true : fail(QStringLiteral("无法删除：%1").arg(windowsPath));
    if (!info.isDir())
        return fail(QStringLiteral("不是文件夹：%1").arg(windowsPath));
    const QString failed = removeTree(local, clearReadOnly);
    if (!failed.isEmpty())
        return fail(QStringLiteral("无法删除文件夹 %1（%2 无法删除，可能为只读）")
                        .arg(windowsPath, QDir(root_).relativeFilePath(failed)));
    return true;
}

bool FileSystem::setCurrentDirectory(const QString& windowsPath)
{
    log_ << QStringLiteral("chdir ") + windowsPath;
    if (!folderExists(windowsPath))
        return fail(QStringLiteral("找不到文件夹：%1").arg(windowsPath));
    WinPath p = absolute(windowsPath, current_);
    normalise(p.parts);
    current_ = QString(p.drive).toUpper() + QStringLiteral(":\\") + p.parts.join(QLatin1Char('\\'));
    return true;
}

} // namespace platform
