/*
 * Guards row access and owns the one store, created on first use.
 */
#include "common/store.h"

namespace Module1 {

Cell& SheetColumn::operator[](int row)
{
    if (!inRange(row)) {
        // Emptied at each bad access, so text written through an earlier one is never read back.
        scratch_.clear();
        return scratch_;
    }
    return rows_[static_cast<size_t>(row)];
}

const Cell& SheetColumn::operator[](int row) const
{
    static const Cell empty;
    if (!inRange(row))
        return empty;
    return rows_[static_cast<size_t>(row)];
}

namespace {
Store*& storage()
{
    static Store* s = new Store();
    return s;
}
} // namespace

Store& sheet()
{
    return *storage();
}

void resetForTests()
{
    delete storage();
    storage() = new Store();
}

} // namespace Module1
