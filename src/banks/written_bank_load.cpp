#include "banks/written_bank_load.h"
#include "banks/data/written_bank.h"
#include "common/store.h"
#include "shell/set_key.h"

namespace banks {

void loadWrittenBank(int firstSet, int lastSet)
{
    for (int n = firstSet; n <= lastSet; ++n) {
        const QString key = QStringLiteral("第%1套").arg(n);
        if (shell::selectedSetKey() != key)
            continue;
        if (const bank::ItemSet* set = writtenSet(key))
            bank::write(*set, Module1::sheet());
        return;
    }
}

} // namespace banks
