/*
 * Narrows the shared folder lookup to banks/written, passing the key on unchanged.
 */
#include "banks/data/written_bank.h"

namespace banks {

const bank::ItemSet* writtenSet(const QString& key)
{
    return bank::setInFolder(QStringLiteral("banks/written"), key);
}

} // namespace banks
