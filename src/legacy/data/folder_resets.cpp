#include "legacy/data/folder_resets.h"
#include "common/content.h"
#include "common/set_keys.h"
#include "legacy/data/legacy_bank.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace legacy {

namespace {



using Table = QList<QList<FolderReset>>;

[[noreturn]] void fault(const QString& where, const QString& what)
{
    qFatal("content/legacy/folder_resets.json, %s: %s", qPrintable(where), qPrintable(what));
}

// A folder name of the table: letters, digits and underscores only, so that
// no entry can reach above or beside the candidate folder.
bool plainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}

FolderReset readEntry(const QJsonObject& o, const QString& where)
{
    FolderReset entry;
    if (o.size() != 1 || !(o.contains(QStringLiteral("clear")) || o.contains(QStringLiteral("rebuild"))))
        fault(where, QStringLiteral("an entry is either {\"clear\": name} or {\"rebuild\": [top, subfolders...]}"));
    if (o.contains(QStringLiteral("clear"))) {
        entry.top = o.value(QStringLiteral("clear")).toString();
    } else {
        const QStringList paths = content::strings(o.value(QStringLiteral("rebuild")));
        if (paths.isEmpty())
            fault(where, QStringLiteral("a rebuilt entry names its top folder"));
        entry.rebuilt = true;
        entry.top = paths.first();
        entry.subfolders = paths.mid(1);
    }
    if (!plainName(entry.top))
        fault(where, QStringLiteral("\"%1\" is no plain folder name").arg(entry.top));
    QStringList made{entry.top};
    for (const QString& sub : std::as_const(entry.subfolders)) {
        const QStringList parts = sub.split(QLatin1Char('\\'));
        if (parts.size() < 2 || parts.size() > 3 || parts.first() != entry.top)
            fault(where, QStringLiteral("\"%1\" must lie one or two levels below \"%2\"").arg(sub, entry.top));
        for (const QString& part : parts)
            if (!plainName(part))
                fault(where, QStringLiteral("\"%1\" holds no plain folder name").arg(sub));
        if (!made.contains(parts.mid(0, parts.size() - 1).join(QLatin1Char('\\'))))
            fault(where, QStringLiteral("\"%1\" comes before its parent").arg(sub));
        made << sub;
    }
    return entry;
}

const Table& table()
{
    static const Table t = [] {
        Table out;
        const QJsonObject root = content::document(QStringLiteral("legacy/folder_resets.json")).object();
        const QJsonArray rows = root.value(QStringLiteral("sets")).toArray();
        if (rows.size() != kSets)
            fault(QStringLiteral("sets"), QStringLiteral("holds %1 sets, not %2").arg(rows.size()).arg(kSets));
        for (int i = 0; i < rows.size(); ++i) {
            const QJsonObject set = rows.at(i).toObject();
            const QString key = set.value(QStringLiteral("key")).toString();
            if (key != sets::key(i + 1))
                fault(key, QStringLiteral("set %1 must be keyed \"%2\"").arg(i + 1).arg(sets::key(i + 1)));
            QList<FolderReset> entries;
            for (const QJsonValue& e : set.value(QStringLiteral("entries")).toArray())
                entries << readEntry(e.toObject(), key);
            if (entries.isEmpty())
                fault(key, QStringLiteral("a set resets at least one folder"));
            out << entries;
        }
        return out;
    }();
    return t;
}

} // namespace

const QList<FolderReset>& folderResets(int n)
{
    static const QList<FolderReset> none;
    return n >= 1 && n <= kSets ? table().at(n - 1) : none;
}

int folderResetSets()
{
    return table().size();
}

} // namespace legacy
