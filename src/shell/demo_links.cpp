#include "shell/demo_links.h"

namespace shell {
QString analysisDemoLink(int)
{
    return QString();
}
} // namespace shell
