#include "legacy/data/folder_resets.h"
#include "common/content.h"
#include "common/set_keys.h"
#include "legacy/data/legacy_bank.h"

namespace legacy {

namespace {

using Table = QList<QList<folders::FolderEntry>>;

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
        QList<folders::FolderEntry> entries;
        for (const content::Object& e : set.objects(QStringLiteral("entries")))
            entries << folders::readFolderEntry(e);
        if (entries.isEmpty())
            set.fail(QStringLiteral("a set resets at least one folder"));
        out << entries;
    }
    return out;
}

const QList<folders::FolderEntry>& folderResets(int n)
{
    static const QList<folders::FolderEntry> none;
    return n >= 1 && n <= kSets ? table().at(n - 1) : none;
}

int folderResetSets()
{
    return table().size();
}

} // namespace legacy
