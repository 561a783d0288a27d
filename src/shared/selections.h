#pragma once
#include <QString>

// What the candidate has chosen in the windows that choose, read afresh at
// every call from the window that holds it; reading creates that window
// hidden, with its first choice, when it is not loaded. Each is defined with
// its window, so the windows that read a choice need not know the chooser.
namespace shared {
// The set key in the set chooser's box (SelectedSetKey).
QString selectedSetKey();
// The chapter and the exam-point row chosen in the chapter study window.
int selectedChapter();
int selectedExamPoint();
} // namespace shared
