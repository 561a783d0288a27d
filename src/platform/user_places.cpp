#include "platform/this_system.h"
#include <QDir>

// Where this desktop keeps the program's folders: below the per-user data and
// cache folders of the XDG rules (services.h), drive C: a folder there.
namespace platform {

FileSystem realFileSystem()
{
    // Without a usable place the exam runs without a candidate folder,
    // rather than putting its folders at the top of the file system.
    const QString root = defaultRoot();
    return root.isEmpty() ? FileSystem::unusable(noHomeReason())
           : QDir().mkpath(root + QStringLiteral("/drive_c"))
               ? FileSystem(root)
               : FileSystem::unusable(QStringLiteral("无法在 %1 中建立文件夹").arg(root));
}

QString realCacheRoot()
{
    return defaultCacheRoot();
}

} // namespace platform
