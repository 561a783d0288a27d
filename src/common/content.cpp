#include "common/content.h"
#include <QFile>
#include <QHash>
#include <QJsonParseError>
#include <QSet>
#include <QtGlobal>

namespace content {

namespace {
QSet<QString>& readSoFar()
{
    static QSet<QString> files;
    return files;
}
} // namespace

QByteArray bytes(const QString& relativePath)
{
    QFile f(QStringLiteral(":/content/") + relativePath);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("content file missing: content/%s", qPrintable(relativePath));
    readSoFar().insert(relativePath);
    return f.readAll();
}

QStringList filesRead()
{
    QStringList out(readSoFar().cbegin(), readSoFar().cend());
    out.sort();
    return out;
}

const QJsonDocument& document(const QString& relativePath)
{
    static QHash<QString, QJsonDocument> cache;
    auto it = cache.find(relativePath);
    if (it != cache.end())
        return *it;
    QJsonParseError error{};
    QJsonDocument doc = QJsonDocument::fromJson(bytes(relativePath), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("content file content/%s is not valid JSON at offset %d: %s", qPrintable(relativePath),
               error.offset, qPrintable(error.errorString()));
    return *cache.insert(relativePath, doc);
}

QString text(const QJsonValue& value)
{
    if (value.isArray())
        return strings(value).join(QStringLiteral("\r\n"));
    return value.toString();
}

QStringList strings(const QJsonValue& value)
{
    QStringList out;
    const QJsonArray array = value.toArray();
    out.reserve(array.size());
    for (const QJsonValue& v : array)
        out << v.toString();
    return out;
}

} // namespace content
