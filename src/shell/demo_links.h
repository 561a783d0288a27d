#pragma once
#include <QString>

namespace shell {
// The demonstration a link label of the analysis window opens, looked up at
// the click from the exercise or task on screen; empty when none matches.
QString analysisDemoLink(int labelIndex);
} // namespace shell
