/*
 * Builds every address from two configured strings, read from site.json once at first use. The
 * calls chain: the mail domain comes from the host, and the host from the slash-ended base.
 */
#include "common/site.h"
#include "common/content.h"
#include <QUrl>

namespace site {

Settings parse(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("site"), QStringLiteral("mailbox")});
    return Settings{root.string(QStringLiteral("site")), root.string(QStringLiteral("mailbox"))};
}

namespace {
const Settings& settings()
{
    static const Settings read = content::load(QStringLiteral("shell/site.json"), parse);
    return read;
}
} // namespace

QString address()
{
    QString base = settings().site;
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
    return settings().mailbox + QLatin1Char('@') + domain;
}

} // namespace site
