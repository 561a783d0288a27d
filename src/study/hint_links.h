#pragma once
#include <QStringList>

namespace study {
// The demonstrations to open for the hint on display in the hint window,
// looked up at the click by the chapter and exam point chosen in the chapter
// study window and the hint cells of the question store; usually one, none
// when nothing matches, one per exercise whose hints hold the text.
QStringList hintDemoLinks(const QString& hintText);
} // namespace study
