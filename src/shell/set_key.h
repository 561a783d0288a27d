#pragma once
#include <QString>

namespace shell {
// The set key in the set chooser's box (SelectedSetKey), read afresh at every
// call; reading it creates the set chooser hidden when it is not loaded.
QString selectedSetKey();
} // namespace shell
