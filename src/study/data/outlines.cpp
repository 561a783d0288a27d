#include "study/data/outlines.h"
#include "common/content.h"

#include <QJsonArray>
#include <QJsonObject>

namespace study {

namespace {

QJsonObject chapterEntry(int chapter)
{
    const QJsonArray chapters =
        content::document(QStringLiteral("study/outlines.json")).object().value(QStringLiteral("chapters")).toArray();
    for (const QJsonValue& entry : chapters) {
        const QJsonObject object = entry.toObject();
        if (object.value(QStringLiteral("index")).toInt() == chapter)
            return object;
    }
    return {};
}

QJsonArray examPoints(int chapter)
{
    return chapterEntry(chapter).value(QStringLiteral("examPoints")).toArray();
}

} // namespace

QString chapterCaption(int chapter)
{
    return chapterEntry(chapter).value(QStringLiteral("caption")).toString();
}

QStringList examPointTitles(int chapter)
{
    QStringList titles;
    for (const QJsonValue& point : examPoints(chapter))
        titles << point.toObject().value(QStringLiteral("title")).toString();
    return titles;
}

QString outline(int chapter, int row)
{
    const QJsonArray points = examPoints(chapter);
    if (row < 0 || row >= points.size())
        return QString();
    return content::text(points.at(row).toObject().value(QStringLiteral("outline")));
}

} // namespace study
