/*
 * Gives the shared folder load a callback that writes the set's rows into the store's sheet; a key
 * without a set writes nothing.
 */
#include "banks/operation_bank_load.h"
#include "banks/data/operation_bank.h"
#include "common/store.h"
#include "shared/set_folders.h"

namespace banks {

void loadOperationBank(int firstSet, int lastSet)
{
    folders::loadSet(firstSet, lastSet, [](const QString& key) {
        if (const bank::ItemSet* set = operationSet(key))
            bank::write(*set, Module1::sheet());
    });
}

} // namespace banks
