#pragma once
#include <QString>

namespace shell {
// The set key in the set chooser's box (SelectedSetKey), read afresh at every
// call. Empty while the mock exam's set chooser is not part of the program.
QString selectedSetKey();
} // namespace shell
