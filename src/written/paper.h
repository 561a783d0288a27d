#pragma once
#include "common/judge.h"
#include <QString>

class Form11;

// The written paper's procedures that more than one of its windows runs: how
// it is opened, the modes it reads from the mode window, the entries into
// each section window, the tile record, the hand-in and the end.
namespace written {

enum class Mode { Training, Exam };

// Opens a fresh paper of the set named by key: the key goes into the set
// chooser's box, the written type and the mode are selected on the mode
// window (both stay loaded and hidden), the single-choice window is shown
// with no item yet, so that its "下一题" shows item 1. Nothing of an earlier
// paper carries over: its section windows and result sheet are closed and
// the answers in rows 1..55 emptied.
Form11& openPaper(const QString& key, Mode mode);

// The modes, read afresh from the mode window at every step.
bool trainingMode();
bool examMode();

// Records how item went on the result sheet; the first record of a paper
// creates the sheet, hidden.
void recordTile(int item, judge::Verdict verdict);

// Keeps the typed answer of a fill-in or short-answer item in OptionE,
// trimmed of ordinary blanks, and records it on the item's tile: right or
// wrong for a fill-in, attempted for a short answer, untouched when empty.
void keepAnswer(int item, const QString& typed);

// Entries into the section windows, each showing its window on the item;
// CurrentQuestion becomes item. freshLook (the section button "单选题") sets
// the stem's font and empties the verdict line first.
void enterSingleChoice(int item, bool freshLook);
void enterFillIn(int item);
void enterShortAnswer(int item);

// Counts the red tiles into the two scores, shows the result sheet opened at
// item 1 and hides the three section windows.
void handIn();

// "返回" of a section window (keepResults) or of the result sheet: closes the
// section windows, and the sheet too unless kept, and shows the set chooser.
void endPaper(bool keepResults);

} // namespace written
