#include "legacy/data/invented_names.h"
#include "common/content.h"

namespace legacy {

namespace {
const QJsonObject& table()
{
    static const QJsonObject root = content::document(QStringLiteral("legacy/invented_names.json")).object();
    return root;
}
} // namespace

const QList<InventedName>& inventedNames()
{
    static const QList<InventedName> names = [] {
        QList<InventedName> out;
        for (const QJsonValue& v : table().value(QStringLiteral("names")).toArray()) {
            const QJsonObject o = v.toObject();
            out.append({o.value(QStringLiteral("original")).toString(), o.value(QStringLiteral("invented")).toString(),
                        o.value(QStringLiteral("kind")).toString()});
        }
        return out;
    }();
    return names;
}

QString makerName()
{
    return table().value(QStringLiteral("maker")).toObject().value(QStringLiteral("name")).toString();
}

} // namespace legacy
