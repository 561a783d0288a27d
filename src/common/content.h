#pragma once
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Access to the compiled-in content under content/ (resource prefix ":/content/").
// Files are read lazily on first use and kept for the rest of the run.
namespace content {

// The parsed JSON file at content/<relativePath>. A missing or malformed file
// is a build fault: it aborts with a message naming the file.
const QJsonDocument& document(const QString& relativePath);

// The raw bytes of content/<relativePath>. A missing file is a build fault:
// it aborts with a message naming the file. Every file read is noted.
QByteArray bytes(const QString& relativePath);

// The files read so far in this run, relative to content/, sorted: the test
// that no content file goes unread asks every loader for all it holds and
// compares.
QStringList filesRead();

// A text stored either as one string or as an array of lines; lines are joined
// with CR LF, the line break every window of the program uses.
QString text(const QJsonValue& value);

// The strings of a JSON array, in order.
QStringList strings(const QJsonValue& value);

} // namespace content
