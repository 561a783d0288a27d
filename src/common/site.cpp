#include "common/site.h"
#include "common/content.h"
#include <QUrl>

namespace site {

namespace {
const QJsonObject& settings()
{
    static const QJsonObject object = content::document(QStringLiteral("shell/site.json")).object();
    return object;
}
} // namespace

QString address()
{
    QString base = settings().value(QStringLiteral("site")).toString();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString host()
{
    return QUrl(address()).host();
}

QString page(const QString& path)
{
    return address() + path;
}

QString mailAddress()
{
    QString domain = host();
    if (domain.startsWith(QLatin1String("www.")))
        domain = domain.mid(4);
    return settings().value(QStringLiteral("mailbox")).toString() + QLatin1Char('@') + domain;
}

} // namespace site
