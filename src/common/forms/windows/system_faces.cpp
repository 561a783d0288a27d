#include "common/forms/system_faces.h"

namespace appearance {

QString familyOf(const QString& face)
{
    // The faces the windows name are Windows' own.
    return face;
}

} // namespace appearance
