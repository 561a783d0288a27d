#include "exercises/data/exercise_sets.h"
#include "common/proof.h"
#include <QFile>

namespace exercises {

namespace {

// The fill-in sets, 404 questions.
// clang-format off
constexpr SetKey kFillIn[] = {
    {1, 0, 13}, {1, 1, 22}, {1, 2, 12}, {1, 3, 5},  {1, 4, 18},
    {2, 0, 12}, {2, 1, 5},  {2, 2, 7},  {2, 3, 13}, {2, 4, 3},
    {3, 0, 8},  {3, 1, 4},  {3, 2, 3},  {3, 3, 5},  {3, 4, 7},
    {4, 0, 10}, {4, 1, 13}, {4, 2, 10}, {4, 3, 4},  {4, 4, 6},  {4, 5, 5},  {4, 6, 3}, {4, 7, 3},
    {5, 0, 12}, {5, 1, 12}, {5, 2, 6},  {5, 3, 2},  {5, 4, 3},  {5, 5, 7},
    {6, 0, 19}, {6, 1, 14}, {6, 2, 7},  {6, 3, 19}, {6, 4, 13}, {6, 5, 16}, {6, 6, 5},
    {7, 0, 23}, {7, 1, 6},  {7, 2, 11}, {7, 3, 13}, {7, 4, 10}, {7, 5, 15},
};

// The single-choice sets of chapters 1 to 5, 449 questions; the Access and
// Internet chapters have a window and a bank of their own.
constexpr SetKey kSingleChoice[] = {
    {1, 0, 24}, {1, 1, 33}, {1, 2, 17}, {1, 3, 5},  {1, 4, 47},
    {2, 0, 14}, {2, 1, 14}, {2, 2, 7},  {2, 3, 32}, {2, 4, 11},
    {3, 0, 6},  {3, 1, 68}, {3, 2, 22}, {3, 3, 5},  {3, 4, 5},
    {4, 0, 13}, {4, 1, 24}, {4, 2, 12}, {4, 3, 7},  {4, 4, 17}, {4, 5, 8},  {4, 6, 4}, {4, 7, 3},
    {5, 0, 11}, {5, 1, 20}, {5, 2, 12}, {5, 3, 2},  {5, 4, 3},  {5, 5, 3},
};

// The single-choice sets of the Access and Internet chapters, 232 questions.
constexpr SetKey kAccessInternetChoice[] = {
    {6, 0, 48}, {6, 1, 14}, {6, 2, 16}, {6, 3, 9},  {6, 4, 14}, {6, 5, 25}, {6, 6, 5},
    {7, 0, 33}, {7, 1, 5},  {7, 2, 17}, {7, 3, 18}, {7, 4, 9},  {7, 5, 19},
};

// The short-answer sets, 121 questions. Computer basics has sets too, though
// the chapter study window offers no way to choose that chapter.
constexpr SetKey kShortAnswer[] = {
    {1, 0, 2}, {1, 1, 8}, {1, 2, 2}, {1, 3, 1}, {1, 4, 3},
    {2, 0, 2}, {2, 1, 3}, {2, 2, 3}, {2, 3, 6}, {2, 4, 2},
    {3, 0, 2}, {3, 1, 3}, {3, 2, 2}, {3, 3, 2}, {3, 4, 4},
    {4, 0, 2}, {4, 1, 4}, {4, 2, 4}, {4, 3, 2}, {4, 4, 8}, {4, 5, 2}, {4, 6, 2}, {4, 7, 2},
    {5, 0, 2}, {5, 1, 2}, {5, 2, 2}, {5, 3, 2}, {5, 4, 2}, {5, 5, 3},
    {6, 0, 8}, {6, 1, 2}, {6, 2, 4}, {6, 3, 2}, {6, 4, 2}, {6, 5, 2}, {6, 6, 2},
    {7, 0, 3}, {7, 1, 3}, {7, 2, 3}, {7, 3, 2}, {7, 4, 2}, {7, 5, 2},
};
// clang-format on

} // namespace

std::span<const SetKey> keys(Kind kind)
{
    switch (kind) {
    case Kind::FillIn: return kFillIn;
    case Kind::SingleChoice: return kSingleChoice;
    case Kind::AccessInternetChoice: return kAccessInternetChoice;
    case Kind::ShortAnswer: return kShortAnswer;
    }
    return {};
}

const SetKey* findKey(Kind kind, int chapter, int row)
{
    for (const SetKey& key : keys(kind))
        if (key.chapter == chapter && key.row == row)
            return &key;
    return nullptr;
}

QString keyText(int chapter, int row)
{
    return QStringLiteral("%1,%2").arg(chapter).arg(row);
}

QString chapterFile(Kind kind, int chapter)
{
    const char* stem = "single";
    switch (kind) {
    case Kind::FillIn: stem = "fillin"; break;
    case Kind::SingleChoice: break;
    case Kind::AccessInternetChoice: stem = "single2"; break;
    case Kind::ShortAnswer: stem = "short"; break;
    }
    return QStringLiteral("exercises/%1_ch%2.json").arg(QLatin1String(stem)).arg(chapter);
}

const bank::ItemSet* findSet(Kind kind, int chapter, int row)
{
    if (!findKey(kind, chapter, row))
        return nullptr;
    // Chapters are authored one file at a time; a file not yet written is
    // a chapter without sets, not a fault.
    const QString file = chapterFile(kind, chapter);
    if (!QFile::exists(QStringLiteral(":/content/") + file))
        return nullptr;
    return bank::file(file).find(keyText(chapter, row));
}

bool loadSet(Kind kind, int chapter, int row, Module1::Store& store)
{
    TRAINER_PROOF_POINT();
    const bank::ItemSet* set = findSet(kind, chapter, row);
    if (!set)
        return false;
    bank::write(*set, store);
    store.questionCount = set->count;
    return true;
}

const SetKey* select(Kind kind, const Selection& selection)
{
    for (const SetKey& key : keys(kind)) {
        // Both are read afresh for every key, the option first: its read
        // loads the chapter study window when it is not loaded, and the row
        // must come from the loaded window.
        const bool chosen = selection.chapterChosen(key.chapter);
        const int row = selection.row();
        if (chosen && row == key.row)
            return &key;
    }
    return nullptr;
}

bool loadSelected(Kind kind, const Selection& selection, Module1::Store& store)
{
    const SetKey* key = select(kind, selection);
    return key && loadSet(kind, key->chapter, key->row, store);
}

} // namespace exercises
