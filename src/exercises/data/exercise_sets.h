#pragma once
#include "common/item_bank.h"
#include "common/store.h"
#include <QString>
#include <functional>
#include <span>

// The fill-in, single-choice and short-answer sets of the chapter theory
// exercises, one set per chapter and exam point. A set is keyed by the
// chapter option index k (1 computer basics, 2 Windows 7, 3 Word, 4 Excel,
// 5 PowerPoint, 6 Access, 7 Internet) and the 0-based exam-point row r. Each
// chapter and kind has a file of its own, content/exercises/fillin_chK.json,
// single_chK.json, single2_chK.json or short_chK.json, holding its sets under
// the keys "k,r"; a chapter whose file is not part of the program, or a file
// without the set, has no set to load.
namespace exercises {

enum class Kind {
    FillIn,               // stem, key and analysis; chapters 1 to 7
    SingleChoice,         // stem, options (A) to (D), key letter and analysis; chapters 1 to 5
    AccessInternetChoice, // the same layout, for the Access and Internet chapters (6 and 7)
    ShortAnswer,          // stem and reference answer; chapters 1 to 7
};

struct SetKey {
    int chapter = 0; // k
    int row = 0;     // r
    int size = 0;    // N, the number of questions of the set
};

// Every key of the kind, in the order the load tests them: chapter by
// chapter, within a chapter row 0 upwards.
std::span<const SetKey> keys(Kind kind);

// The key (k, r) of the kind, or nullptr when there is none.
const SetKey* findKey(Kind kind, int chapter, int row);

// "k,r": how a file names its sets.
QString keyText(int chapter, int row);

// The file of chapter k of the kind, relative to content/.
QString chapterFile(Kind kind, int chapter);

// The set (k, r) as the program holds it, or nullptr: no such key, or its
// questions are not part of the program.
const bank::ItemSet* findSet(Kind kind, int chapter, int row);

// Writes set (k, r) into rows 1 to N of the columns of its kind and sets
// QuestionCount to N; nothing else is touched, rows above N keep what they
// hold. Without a set nothing at all is written and the result is false.
bool loadSet(Kind kind, int chapter, int row, Module1::Store& store);

// How the load reads the chapter study window's choice: whether chapter
// option k is chosen (an option the window lacks is not), and the selected
// exam-point row. Both are asked afresh for every key tested.
struct Selection {
    std::function<bool(int chapter)> chapterChosen;
    std::function<int()> row;
};

// The first key, in table order, whose chapter option is chosen and whose row
// is the selected one; for each key the option is asked first, the row second.
// nullptr when no key holds.
const SetKey* select(Kind kind, const Selection& selection);

// The set the selection picks, loaded as loadSet does; false when no key
// holds or the key has no set.
bool loadSelected(Kind kind, const Selection& selection, Module1::Store& store);

} // namespace exercises
