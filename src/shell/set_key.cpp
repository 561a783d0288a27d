#include "shell/set_key.h"

namespace shell {
QString selectedSetKey()
{
    return QString();
}
} // namespace shell
