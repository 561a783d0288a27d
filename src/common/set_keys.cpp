#include "common/set_keys.h"

namespace sets {

QString key(int n)
{
    return QStringLiteral("第%1套").arg(n);
}

QStringList keys(int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << key(n);
    return out;
}

int number(const QString& k, int count)
{
    // Read off the key rather than built keys compared: it is asked on every
    // bank load. Only a key as key() writes it counts ("第01套" does not).
    if (!k.startsWith(QStringLiteral("第")) || !k.endsWith(QStringLiteral("套")))
        return 0;
    bool ok = false;
    const int n = QStringView(k).mid(1, k.size() - 2).toInt(&ok);
    return ok && n >= 1 && n <= count && key(n) == k ? n : 0;
}

QString file(const QString& folder, int n)
{
    return QStringLiteral("%1/set%2.json").arg(folder).arg(n, 2, 10, QLatin1Char('0'));
}

QString folderRoot(int n)
{
    return n == 1 ? QStringLiteral("C:\\Tovaren(试用版)") : QStringLiteral("C:\\Norvane");
}

QString folder(int n, const QString& kind)
{
    return QStringLiteral("%1\\%2\\模拟考试\\%3").arg(folderRoot(n), kind, key(n));
}

} // namespace sets
