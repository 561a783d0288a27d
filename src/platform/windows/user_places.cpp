#include "platform/this_system.h"
#include <QStandardPaths>

// Where Windows keeps the program's folders: the drives are the real ones,
// and the cache is the system's own for the program.
namespace platform {

FileSystem realFileSystem()
{
    return FileSystem{QString()}; // Windows paths are real there
}

QString realCacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

} // namespace platform
