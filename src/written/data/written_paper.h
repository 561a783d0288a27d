#pragma once
#include "common/item_bank.h"
#include "common/judge.h"
#include "common/store.h"
#include <QString>
#include <functional>

// The written mock paper of the theory course: 55 items in six sets, row i of
// the store holding item i. The section windows keep the candidate's answers
// in OptionE and how each item went only in the result sheet's tile colours;
// everything here is what they share apart from the windows.
namespace written {

constexpr int kSets = 6;
constexpr int kFirstFillIn = 35; // items 1..34 single choice
constexpr int kFirstShort = 50;  // items 35..49 fill-in, 50..55 short answer
constexpr int kItems = 55;

// The two objective sections: one point per right single choice, two per
// right fill-in; short answers are scored by the candidate.
constexpr judge::Section SingleChoiceSection{1, kFirstFillIn - 1, 1};
constexpr judge::Section FillInSection{kFirstFillIn, kFirstShort - 1, 2};

// Set n (1..6) of the written paper as compiled in, or nullptr when the file
// holds no set of that key.
const bank::ItemSet* paperSet(int n);

struct Scores {
    int singleChoice = 0;
    int fillIn = 0;
};
// The section scores as the tiles 1..49 record them; tile(i) is the colour of tile i.
Scores score(const std::function<unsigned(int)>& tile);

// A score as the sheet shows it: the digits after one blank, the place a sign
// would take (" 34", " 0").
QString scoreCaption(int score);

// The analysis window's text of a single-choice or fill-in item: "正确答案：",
// the key, a line break and the explanation, without a heading before it.
QString analysisText(Module1::Store& store, int item);

// How the result sheet reached an item: by its tile (also when the sheet is
// created or opened) or by stepping. They differ for the short answers only.
enum class ReviewRoute { Tile, Step };

// The review text of item 1..55; empty for any other number.
QString reviewText(Module1::Store& store, int item, ReviewRoute route);

} // namespace written
