#include "support/content_json.h"
#include "common/content.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace contentjson {

QJsonObject object(const QString& relativePath)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(content::bytes(relativePath), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("content/%s is not one JSON object: %s", qPrintable(relativePath), qPrintable(error.errorString()));
    return doc.object();
}

QString text(const QJsonValue& value)
{
    return value.isArray() ? strings(value).join(QStringLiteral("\r\n")) : value.toString();
}

QStringList strings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray())
        out << v.toString();
    return out;
}

} // namespace contentjson
