#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The invented firms, papers and products the older paper's texts name, each
// beside the real name it stands in for (invented_names.json beside this
// file), so that the tests can check that no content file quotes a real one.
namespace testdata {

struct InventedName {
    QString original;
    QString invented;
    QString kind;
};

// What invented_names.json holds.
struct NameTable {
    QList<InventedName> names;
    QString maker;
};
// Reads the table; a fault is a content::Fault naming the file and field.
NameTable parseNameTable(const QByteArray& json, const QString& fileName);

// invented_names.json as it stands, and its name in the messages of parseNameTable.
QByteArray nameTableJson();
QString nameTableFile();

const QList<InventedName>& inventedNames();

// The one software maker of the starting presentations.
QString makerName();

} // namespace testdata
