#include "banks/data/operation_bank.h"
#include <QFile>

namespace banks {

const bank::ItemSet* operationSet(const QString& key)
{
    for (int n = 1; n <= 20; ++n) {
        if (key != QStringLiteral("第%1套").arg(n))
            continue;
        const QString path = QStringLiteral("banks/operation/set%1.json").arg(n, 2, 10, QLatin1Char('0'));
        if (!QFile::exists(QStringLiteral(":/content/") + path))
            return nullptr;
        return bank::file(path).find(key);
    }
    return nullptr;
}

} // namespace banks
