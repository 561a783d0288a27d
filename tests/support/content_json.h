#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Content files as plain JSON, for tests that compare what a loader gives
// with what the file itself holds.
namespace contentjson {

// The top object of content/<relativePath>. A file that is missing, not valid
// JSON or not one object ends the test run with a message naming it.
QJsonObject object(const QString& relativePath);

// A text stored either as one string or as an array of lines; the lines are
// joined with CR LF, as the loaders join them.
QString text(const QJsonValue& value);

// The strings of a JSON array, in order.
QStringList strings(const QJsonValue& value);

} // namespace contentjson
