#include "banks/data/written_bank.h"
#include "common/set_keys.h"
#include <QFile>

namespace banks {

const bank::ItemSet* writtenSet(const QString& key)
{
    const int n = sets::number(key);
    if (n == 0)
        return nullptr;
    const QString path = QStringLiteral("banks/written/set%1.json").arg(n, 2, 10, QLatin1Char('0'));
    if (!QFile::exists(QStringLiteral(":/content/") + path))
        return nullptr;
    return bank::file(path).find(key);
}

} // namespace banks
