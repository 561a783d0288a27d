#include "platform/automation.h"

namespace platform {

QString AutoValue::describe() const
{
    switch (kind) {
    case Kind::Text: return QStringLiteral("text \"%1\"").arg(value.toString());
    case Kind::Int16: return QStringLiteral("i2 %1").arg(value.value<qint16>());
    case Kind::Int32: return QStringLiteral("i4 %1").arg(value.value<qint32>());
    case Kind::Single: return QStringLiteral("r4 %1").arg(double(value.value<float>()));
    case Kind::Double: return QStringLiteral("r8 %1").arg(value.toDouble());
    case Kind::Bool: return value.toBool() ? QStringLiteral("bool true") : QStringLiteral("bool false");
    }
    return QString();
}

QString AutomationCall::describe() const
{
    QStringList parts;
    for (const AutoValue& a : args)
        parts << a.describe();
    const QString list = args.isEmpty() ? QString() : QStringLiteral("(%1)").arg(parts.join(QStringLiteral(", ")));
    switch (kind) {
    case Kind::Create: return QStringLiteral("create ") + member;
    case Kind::Method: return QStringLiteral("call ") + member + list;
    case Kind::Get: return QStringLiteral("get ") + member + list;
    case Kind::Put: return QStringLiteral("put ") + member + list;
    }
    return QString();
}

} // namespace platform
