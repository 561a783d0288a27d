/*
 * Turns the selected key into a number, so that one range check decides: set 13 against 1 to 12
 * returns before any write.
 */
#include "banks/written_bank_load.h"
#include "banks/data/written_bank.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "shared/selections.h"

namespace banks {

void loadWrittenBank(int firstSet, int lastSet)
{
    const int n = sets::number(shared::selectedSetKey());
    if (n < firstSet || n > lastSet)
        return;
    if (const bank::ItemSet* set = writtenSet(sets::key(n)))
        bank::write(*set, Module1::sheet());
}

} // namespace banks
