/*
 * Turns one JSON object of a folder table into a FolderEntry, refusing it with a Fault at the
 * first rule it breaks. The field present decides the kind of entry, and the checks on the paths
 * then run alike for both.
 */
#include "common/folder_entries.h"
#include <QRegularExpression>

namespace folders {

namespace {

bool plainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}

} // namespace

FolderEntry readFolderEntry(const content::Object& o)
{
    FolderEntry entry;
    if (o.has(QStringLiteral("recreate"))) {
        o.only({QStringLiteral("recreate")});
        entry.paths = o.lines(QStringLiteral("recreate")); // refuses an empty list
    } else {
        // With neither field present, an empty object passes this line and string() below reports
        // "deleteOnly" as missing.
        o.only({QStringLiteral("deleteOnly")});
        entry.recreate = false;
        entry.paths = QStringList{o.string(QStringLiteral("deleteOnly"))};
    }
    const QString& top = entry.paths.first();
    if (!plainName(top))
        o.fail(QStringLiteral("\"%1\" is no plain folder name").arg(top));
    for (qsizetype i = 1; i < entry.paths.size(); ++i) {
        const QString& below = entry.paths.at(i);
        const QStringList parts = below.split(QLatin1Char('\\'));
        if (parts.size() < 2 || parts.size() > 3 || parts.first() != top)
            o.fail(QStringLiteral("\"%1\" must lie one or two levels below \"%2\"").arg(below, top));
        for (const QString& part : parts)
            if (!plainName(part))
                o.fail(QStringLiteral("\"%1\" holds no plain folder name").arg(below));
        // Only the entries before this one count: "w\a\b" needs "w\a" earlier in the list, and
        // "w\a" needs "w".
        if (!entry.paths.mid(0, i).contains(parts.mid(0, parts.size() - 1).join(QLatin1Char('\\'))))
            o.fail(QStringLiteral("\"%1\" comes before its parent").arg(below));
    }
    return entry;
}

} // namespace folders
