/*
 * Reads the JSON content compiled into the program and hands it out as checked values, throwing a
 * Fault at the first thing that does not fit. The bytes of a file become a top Object through
 * parse(), and a loader then asks it for fields by type. Nested objects come out as Objects that
 * carry the file label and a growing path, so a message can point at the exact spot. A field is
 * checked only when it is asked for, so a loader must call only() itself to have unknown ones
 * refused. The set of files read is the one shared state.
 */
#include "common/content.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QtGlobal>
#include <cmath>
#include <optional>

namespace content {

namespace {
// A function-local static is built on the first call, so a loader that runs during static
// initialisation still finds a constructed set.
QSet<QString>& readSoFar()
{
    static QSet<QString> files;
    return files;
}

// A text stored as one string or as an array of lines; the lines are joined
// with CR LF, the line break every window of the program uses.
QString joinedText(const QJsonValue& value)
{
    if (!value.isArray())
        return value.toString();
    QStringList lines;
    for (const QJsonValue& line : value.toArray())
        lines << line.toString();
    return lines.join(QStringLiteral("\r\n"));
}
// The value as a whole number of 16 bits, or nothing.
std::optional<int> wholeNumber(const QJsonValue& v)
{
    // The range test comes before the cast, as converting a double that int cannot hold is
    // undefined. 3.0 passes as 3; 3.5 fails the floor test and 40000 the upper bound.
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || std::floor(d) != d || d < -32768 || d > 32767)
        return std::nullopt;
    return static_cast<int>(d);
}
} // namespace

bool holdsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QByteArray bytes(const QString& relativePath)
{
    QFile f(QStringLiteral(":/content/") + relativePath);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("content file missing: content/%s", qPrintable(relativePath));
    // Noted only after the open succeeded, as qFatal does not return.
    readSoFar().insert(relativePath);
    return f.readAll();
}

QStringList filesRead()
{
    QStringList out(readSoFar().cbegin(), readSoFar().cend());
    // A QSet has no fixed order, so the list is sorted to compare equal from run to run.
    out.sort();
    return out;
}

void fail(const QString& where, const QString& what)
{
    throw Fault{where + QStringLiteral(": ") + what};
}

void abort(const Fault& fault)
{
    qFatal("%s", qPrintable(fault.message));
}

Object::Object(QJsonObject object, QString where) : object_(std::move(object)), file_(std::move(where)) {}

Object Object::parse(const QByteArray& json, const QString& fileName)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // Inside the class the plain name fail finds the member, which needs an object; the qualified
    // one takes the label directly.
    if (error.error != QJsonParseError::NoError)
        content::fail(fileName,
                      QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    // An array at the top is valid JSON too and would otherwise pass as an object without fields.
    if (!doc.isObject())
        content::fail(fileName, QStringLiteral("must hold one object"));
    return Object(doc.object(), fileName);
}

QString Object::where() const
{
    return path_.isEmpty() ? file_ : file_ + QStringLiteral(": ") + path_;
}

void Object::fail(const QString& what) const
{
    content::fail(where(), what);
}

QString Object::child(const QString& name) const
{
    // The file is left out here because where() puts it in front: below "sets[3]" the field "row"
    // gives "sets[3].row".
    return path_.isEmpty() ? name : path_ + QLatin1Char('.') + name;
}

void Object::only(const QStringList& fields) const
{
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (!fields.contains(it.key()))
            fail(QStringLiteral("unknown field \"%1\"").arg(it.key()));
}

bool Object::has(const QString& field) const
{
    return object_.contains(field);
}

QStringList Object::keys() const
{
    return object_.keys();
}

QJsonValue Object::required(const QString& field) const
{
    const QJsonValue v = object_.value(field);
    // A JSON null is not undefined: it passes here and is refused by the caller's type check, as a
    // wrong type rather than a missing field.
    if (v.isUndefined())
        fail(QStringLiteral("missing field \"%1\"").arg(field));
    return v;
}

int Object::integer(const QString& field) const
{
    const std::optional<int> n = wholeNumber(required(field));
    if (!n)
        fail(QStringLiteral("field \"%1\" must be a whole number").arg(field));
    return *n;
}

QList<int> Object::integers(const QString& field) const
{
    const QJsonArray a = array(field);
    QList<int> out;
    out.reserve(a.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        const std::optional<int> n = wholeNumber(a.at(i));
        // element() already starts with the file, so the free fail is used; the member would put
        // where() in front a second time.
        if (!n)
            content::fail(element(field, i), QStringLiteral("must be a whole number"));
        out << *n;
    }
    return out;
}

QString Object::string(const QString& field) const
{
    const QJsonValue v = required(field);
    if (!v.isString())
        fail(QStringLiteral("field \"%1\" must be a text").arg(field));
    if (v.toString().isEmpty())
        fail(QStringLiteral("field \"%1\" is empty").arg(field));
    return v.toString();
}

QString Object::optionalString(const QString& field) const
{
    // Only absence gives the empty text; a field that is present but empty is still a Fault from
    // string().
    return has(field) ? string(field) : QString();
}

QString Object::line(const QString& field) const
{
    const QJsonValue v = required(field);
    if (!v.isString())
        fail(QStringLiteral("field \"%1\" must be a text").arg(field));
    const QString s = v.toString();
    if (holdsLineBreak(s))
        fail(QStringLiteral("field \"%1\" holds a line break").arg(field));
    return s;
}

QStringList Object::strings(const QString& field) const
{
    const QJsonValue v = required(field);
    if (!v.isArray())
        fail(QStringLiteral("field \"%1\" must be an array of texts").arg(field));
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            fail(QStringLiteral("field \"%1\" must be an array of texts").arg(field));
        out << e.toString();
    }
    return out;
}

QStringList Object::lines(const QString& field) const
{
    const QStringList out = strings(field);
    for (const QString& line : out)
        if (holdsLineBreak(line))
            fail(QStringLiteral("field \"%1\" holds a line break inside a line").arg(field));
    // Joining without a separator shows whether any line has text: ["", ""] is refused, while
    // ["a", "", "b"] keeps its blank line.
    if (out.isEmpty() || out.join(QString()).isEmpty())
        fail(QStringLiteral("field \"%1\" is empty").arg(field));
    return out;
}

QString Object::text(const QString& field) const
{
    const QJsonValue v = required(field);
    if (v.isString())
        return v.toString();
    if (!v.isArray())
        fail(QStringLiteral("field \"%1\" must be a text or an array of lines").arg(field));
    // An empty array is accepted and gives an empty text, just as an empty string does.
    return strings(field).join(QStringLiteral("\r\n"));
}

QStringList Object::texts(const QString& field) const
{
    const QJsonArray a = array(field);
    QStringList out;
    out.reserve(a.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QJsonValue& v = a.at(i);
        // For a value that is no array toArray() is empty, so the loop leaves this false. An empty
        // array stays true and becomes an empty text.
        bool lines = v.isArray();
        for (const QJsonValue& line : v.toArray())
            lines = lines && line.isString();
        // Must come before joinedText(), which would turn a number among the lines into an empty
        // line without complaint.
        if (!v.isString() && !lines)
            content::fail(element(field, i), QStringLiteral("must be a text or an array of lines"));
        out << joinedText(v);
    }
    return out;
}

Object Object::object(const QString& field) const
{
    const QJsonValue v = required(field);
    if (!v.isObject())
        fail(QStringLiteral("field \"%1\" must be an object").arg(field));
    Object o(v.toObject(), file_);
    o.path_ = child(field);
    return o;
}

Object Object::object(const QString& field, const QString& where) const
{
    // The inner call still reports a missing or mistyped field under this object's own path. The
    // new Object starts with an empty path, so messages about its fields begin with `where` alone.
    return Object(object(field).object_, where);
}

QJsonArray Object::array(const QString& field) const
{
    const QJsonValue v = required(field);
    if (!v.isArray())
        fail(QStringLiteral("field \"%1\" must be an array").arg(field));
    return v.toArray();
}

QString Object::element(const QString& field, qsizetype index) const
{
    return file_ + QStringLiteral(": ") + child(field) + QStringLiteral("[%1]").arg(index);
}

Object Object::elementObject(const QString& field, qsizetype index, const QJsonValue& value) const
{
    if (!value.isObject())
        content::fail(element(field, index), QStringLiteral("must be an object"));
    Object o(value.toObject(), file_);
    // Set without the file, unlike element(), since where() adds it. Fields further down extend
    // it, as in "tasks[2].row".
    o.path_ = child(field) + QStringLiteral("[%1]").arg(index);
    return o;
}

QList<Object> Object::objects(const QString& field) const
{
    const QJsonArray a = array(field);
    QList<Object> out;
    out.reserve(a.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        out << elementObject(field, i, a.at(i));
    return out;
}

} // namespace content
