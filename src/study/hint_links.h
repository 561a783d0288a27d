#pragma once
#include <QString>

namespace study {
// The demonstration of the hint on display in the hint window, looked up by
// the chosen chapter and exam point and the exact hint text; empty when none.
QString hintDemoLink(const QString& hintText);
} // namespace study
