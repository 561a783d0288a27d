#pragma once
#include <QString>

namespace unittest {

// A navigation message of the unit-test windows: title "提示", an OK button.
void prompt(const QString& text);

} // namespace unittest
