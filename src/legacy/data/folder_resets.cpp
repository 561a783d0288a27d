#include "legacy/data/folder_resets.h"
#include "common/content.h"
#include "common/set_keys.h"
#include "legacy/data/legacy_bank.h"
#include <QRegularExpression>

namespace legacy {

namespace {

using Table = QList<QList<FolderReset>>;

// A folder name of the table: letters, digits and underscores only, so that
// no entry can reach above or beside the candidate folder.
bool plainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}

FolderReset readEntry(const content::Object& o)
{
    const auto fault = [&o](const QString& what) { o.fail(what); };
    FolderReset entry;
    if (o.has(QStringLiteral("clear"))) {
        o.only({QStringLiteral("clear")});
        entry.top = o.string(QStringLiteral("clear"));
    } else {
        o.only({QStringLiteral("rebuild")});
        const QStringList paths = o.lines(QStringLiteral("rebuild"));
        entry.rebuilt = true;
        entry.top = paths.first();
        entry.subfolders = paths.mid(1);
    }
    if (!plainName(entry.top))
        fault(QStringLiteral("\"%1\" is no plain folder name").arg(entry.top));
    QStringList made{entry.top};
    for (const QString& sub : std::as_const(entry.subfolders)) {
        const QStringList parts = sub.split(QLatin1Char('\\'));
        if (parts.size() < 2 || parts.size() > 3 || parts.first() != entry.top)
            fault(QStringLiteral("\"%1\" must lie one or two levels below \"%2\"").arg(sub, entry.top));
        for (const QString& part : parts)
            if (!plainName(part))
                fault(QStringLiteral("\"%1\" holds no plain folder name").arg(sub));
        if (!made.contains(parts.mid(0, parts.size() - 1).join(QLatin1Char('\\'))))
            fault(QStringLiteral("\"%1\" comes before its parent").arg(sub));
        made << sub;
    }
    return entry;
}

const Table& table()
{
    static const Table t = content::load(QStringLiteral("legacy/folder_resets.json"), parseFolderResets);
    return t;
}

} // namespace

Table parseFolderResets(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("note"), QStringLiteral("sets")});
    const QList<content::Object> rows = root.objects(QStringLiteral("sets"));
    if (rows.size() != kSets)
        root.fail(QStringLiteral("holds %1 sets, not %2").arg(rows.size()).arg(kSets));
    Table out;
    for (int i = 0; i < rows.size(); ++i) {
        const content::Object& set = rows.at(i);
        set.only({QStringLiteral("key"), QStringLiteral("entries")});
        const QString key = set.string(QStringLiteral("key"));
        if (key != sets::key(i + 1))
            set.fail(QStringLiteral("set %1 must be keyed \"%2\"").arg(i + 1).arg(sets::key(i + 1)));
        QList<FolderReset> entries;
        for (const content::Object& e : set.objects(QStringLiteral("entries")))
            entries << readEntry(e);
        if (entries.isEmpty())
            set.fail(QStringLiteral("a set resets at least one folder"));
        out << entries;
    }
    return out;
}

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
