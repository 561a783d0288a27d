#pragma once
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

const QList<InventedName>& inventedNames();

// The one software maker of the starting presentations.
QString makerName();

} // namespace legacy
