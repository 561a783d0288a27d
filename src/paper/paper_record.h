#pragma once
#include "common/judge.h"
#include <QString>

// The paper's record of each answer: the letters chosen, the one verdict per
// question the section scores derive from, and the question's tile in the
// results window.
namespace paper {

// Forgets every answer of the paper: no letters stored, no verdicts, and no
// tiles (the results window goes, with them).
void clearRecord();

// The letters stored for question q, "" for a row outside the store.
QString storedLetters(int q);

// Writes the results tile of question q (1..44), loading the results window
// when needed, which leaves CurrentQuestion as it is. Any other q is left alone.
void writeTile(int q, unsigned color);

// Records the verdict on question q; the section scores derive from the
// verdicts: a question counts once, and a withdrawn or wrong answer not at all.
void recordVerdict(int q, judge::Verdict verdict);

// Records the letters chosen for question q of a choice or cloze section and
// their verdict: the letters stored, the tile right or wrong, the verdict
// recorded. No letters withdraw the answer: it counts for nothing, and the
// tile of a question answered before shows it as never answered, not with
// the verdict on the options that were cleared.
void recordAnswer(int q, const QString& letters, judge::Verdict verdict);

} // namespace paper
