#pragma once
#include <QStringList>

namespace shared {
// The demonstrations a link label of the analysis window opens, looked up
// when the click has its turn (see folders::afterFolderWork) from the Access
// exercise or the set's task on screen: the Access exercise's page first,
// then the set task's; empty when none matches.
QStringList analysisDemoLinks(int labelIndex);
} // namespace shared
