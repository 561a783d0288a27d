/*
 * Converts the held value each time it is read; the stored type stays as it was.
 */
#include "common/cell.h"

QString Cell::text() const
{
    if (const auto* s = std::get_if<QString>(&value_))
        return *s;
    if (const auto* n = std::get_if<int>(&value_))
        return QString::number(*n);
    return QString();
}

int Cell::number() const
{
    if (const auto* n = std::get_if<int>(&value_))
        return *n;
    if (const auto* s = std::get_if<QString>(&value_)) {
        bool ok = false;
        // Parsed as a double and then cut towards zero, so " 12 " reads as 12 and "3.7" as 3.
        const double v = s->trimmed().toDouble(&ok);
        return ok ? static_cast<int>(v) : 0;
    }
    return 0;
}
