#include "study/hint_links.h"

namespace study {
QString hintDemoLink(const QString&)
{
    return QString();
}
} // namespace study
