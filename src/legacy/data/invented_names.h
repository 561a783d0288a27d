#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The older paper's texts once quoted real firms, papers and products; each has
// one invented name of the same kind, used by every stem and starting document.
namespace legacy {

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

const QList<InventedName>& inventedNames();

// The one software maker of the starting presentations.
QString makerName();

} // namespace legacy
