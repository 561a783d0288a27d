#include "legacy/data/invented_names.h"
#include "common/content.h"

namespace legacy {

NameTable parseNameTable(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("names"), QStringLiteral("maker")});
    NameTable table;
    for (const content::Object& o : root.objects(QStringLiteral("names"))) {
        // "where" lists the texts a name stands in, for whoever edits the table.
        o.only(
            {QStringLiteral("original"), QStringLiteral("invented"), QStringLiteral("kind"), QStringLiteral("where")});
        table.names.append({o.string(QStringLiteral("original")), o.string(QStringLiteral("invented")),
                            o.string(QStringLiteral("kind"))});
    }
    const content::Object maker = root.object(QStringLiteral("maker"));
    maker.only({QStringLiteral("name"), QStringLiteral("note")});
    table.maker = maker.string(QStringLiteral("name"));
    return table;
}

namespace {
const NameTable& table()
{
    static const NameTable read = content::load(QStringLiteral("legacy/invented_names.json"), parseNameTable);
    return read;
}
} // namespace

const QList<InventedName>& inventedNames()
{
    return table().names;
}

QString makerName()
{
    return table().maker;
}

} // namespace legacy
