/*
 * Reads the table of invented names from its JSON file and serves it to the tests. The accessors
 * share one parsed copy, filled on first use, while parseNameTable takes its bytes as an argument
 * and so can be run on other JSON too.
 */
#include "support/invented_names.h"
#include "common/content.h"
#include <QFile>
#include <QtTest>

namespace testdata {

NameTable parseNameTable(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("names"), QStringLiteral("maker")});
    NameTable table;
    for (const content::Object& o : root.objects(QStringLiteral("names"))) {
        // "where" lists the texts a name stands in, for whoever edits the table.
        o.only(
            {QStringLiteral("original"), QStringLiteral("invented"), QStringLiteral("kind"), QStringLiteral("where")});
        // Filled by position: the order must stay that of InventedName's members. All three are
        // QString, so a swap would still compile.
        table.names.append({o.string(QStringLiteral("original")), o.string(QStringLiteral("invented")),
                            o.string(QStringLiteral("kind"))});
    }
    const content::Object maker = root.object(QStringLiteral("maker"));
    maker.only({QStringLiteral("name"), QStringLiteral("note")});
    table.maker = maker.string(QStringLiteral("name"));
    return table;
}

QString nameTableFile()
{
    return QStringLiteral("tests/support/invented_names.json");
}

QByteArray nameTableJson()
{
    QFile f(QStringLiteral(TRAINER_TEST_SUPPORT_DIR "/invented_names.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("invented_names.json is missing");
    return f.readAll();
}

namespace {
const NameTable& table()
{
    // A local static is initialised once, even with several threads, and lives until the program
    // ends, so the references handed out stay valid. A fault in the table ends the run.
    static const NameTable read = [] {
        try {
            return parseNameTable(nameTableJson(), nameTableFile());
        } catch (const content::Fault& f) {
            qFatal("%s", qPrintable(f.message));
        }
    }();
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

} // namespace testdata
