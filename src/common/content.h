#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <utility>

// Access to the compiled-in content under content/ (resource prefix ":/content/").
// Files are read lazily on first use and kept for the rest of the run.
namespace content {

// The raw bytes of content/<relativePath>. A missing file is a build fault:
// it aborts with a message naming the file. Every file read is noted.
QByteArray bytes(const QString& relativePath);

// The files read so far in this run, relative to content/, sorted: the test
// that no content file goes unread asks every loader for all it holds and
// compares.
QStringList filesRead();

// Whether a text holds a line break (CR or LF): a line of a content file
// must not.
bool holdsLineBreak(const QString& text);

// A fault in a content file. The message names the file and, below its top,
// the path of the object at fault: "content/x.json: sets[3].tasks[2]: missing
// field "row"".
struct Fault {
    QString message;
};

[[noreturn]] void fail(const QString& where, const QString& what);

// One JSON object of a content file, read field by field and strictly: a field
// that is required and absent, of the wrong type, or not named in only() is a
// Fault, so that a misspelt field never reads as 0 or as an empty text.
class Object {
public:
    // `where` names the object in messages: the file for the top object, or
    // any label a loader prefers (a set key, an item number).
    Object(QJsonObject object, QString where);

    // The top object of a file; anything else, or invalid JSON, is a Fault.
    static Object parse(const QByteArray& json, const QString& fileName);

    QString where() const;
    [[noreturn]] void fail(const QString& what) const;

    // Refuses every field not named here.
    void only(const QStringList& fields) const;
    bool has(const QString& field) const;
    // The fields, for an object whose field names are data (keyed by number).
    QStringList keys() const;

    // A whole number of 16 bits.
    int integer(const QString& field) const;
    // An array of such numbers, each element named in messages: "questions[2]".
    QList<int> integers(const QString& field) const;
    // A non-empty text; optionalString gives the empty text when it is absent.
    QString string(const QString& field) const;
    QString optionalString(const QString& field) const;
    // A text without a line break, which may be empty.
    QString line(const QString& field) const;
    // An array of lines: texts without line breaks, not all of them empty.
    QStringList lines(const QString& field) const;
    // An array of texts, any of them empty.
    QStringList strings(const QString& field) const;
    // A text given as one string or as an array of lines, joined with CR LF.
    QString text(const QString& field) const;
    // An array of such texts.
    QStringList texts(const QString& field) const;
    Object object(const QString& field) const;
    // The same, named in messages by `where` alone: a loader's own label for
    // an object whose field name is data ("content/x.json: slide \"series\"").
    Object object(const QString& field, const QString& where) const;
    // An array of objects, each named by its index: "tasks[2]".
    QList<Object> objects(const QString& field) const;
    // An array whose elements the caller reads; element(i) names each.
    QJsonArray array(const QString& field) const;
    // The where of element `index` of the array `field`, and an object of it.
    QString element(const QString& field, qsizetype index) const;
    Object elementObject(const QString& field, qsizetype index, const QJsonValue& value) const;

private:
    QJsonValue required(const QString& field) const;
    QString child(const QString& name) const;

    QJsonObject object_;
    QString file_; // the file, or the loader's own label
    QString path_; // below the file: "sets[3].tasks[2]", empty at the top
};

// Parses content/<relativePath> with `parse(bytes, "content/<relativePath>")`;
// a Fault is a build fault and aborts with its message (the content test reads
// every file, so it never reaches a user).
[[noreturn]] void abort(const Fault& fault);
template <typename Parse>
auto load(const QString& relativePath, Parse&& parse)
{
    try {
        return std::forward<Parse>(parse)(bytes(relativePath), QStringLiteral("content/") + relativePath);
    } catch (const Fault& f) {
        abort(f);
    }
}

} // namespace content
