/*
 * Narrows the shared folder lookup to banks/operation, passing the key on unchanged.
 */
#include "banks/data/operation_bank.h"

namespace banks {

const bank::ItemSet* operationSet(const QString& key)
{
    return bank::setInFolder(QStringLiteral("banks/operation"), key);
}

} // namespace banks
