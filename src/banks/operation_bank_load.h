#pragma once

namespace banks {

// What an operation-item bank window does when it loads: the operation exam's
// own load (candidate folder, exact key chain, folder reset with the same
// checks and the same message) with the rows of the paperless paper's bank.
void loadOperationBank(int firstSet, int lastSet);

} // namespace banks
