#include "common/forms/system_faces.h"
#include <QFont>
#include <QStringList>

namespace appearance {

QString familyOf(const QString& face)
{
    // The Windows faces the windows name are not installed here: go straight
    // to their fallback rather than have the font system search for them.
    QString family = face;
    const QStringList subs = QFont::substitutes(face);
    if (!subs.isEmpty())
        family = subs.first();
    return family;
}

} // namespace appearance
