#pragma once
#include "common/cell.h"
#include "common/judge.h"
#include <QString>
#include <array>
#include <optional>

// The question store every window fills and reads: twelve parallel columns of
// 71 rows (row 0 stays unused), the chosen letters of the paperless paper and
// the scalar companions. It starts empty at every program start and is never saved.
namespace Module1 {

constexpr int kRows = 71;

enum class Column {
    QuestionStem,
    OptionA,
    OptionB,
    OptionC,
    OptionD,
    OptionE,
    AnswerKey,
    AnalysisText,
    RequirementHint3,
    RequirementHint1,
    RequirementHint4,
    RequirementHint5,
};
constexpr int kColumns = 12;

class SheetColumn {
public:
    // Rows outside 0..70 are a programming error; they read as empty and
    // writes to them are dropped rather than corrupting a neighbour.
    Cell& operator[](int row);
    const Cell& operator[](int row) const;
    bool inRange(int row) const { return row >= 0 && row < kRows; }

private:
    std::array<Cell, kRows> rows_{};
    Cell scratch_;
};

struct Store {
    std::array<SheetColumn, kColumns> columns;
    std::array<QString, kRows> chosenLetters;

    Cell currentQuestion;
    Cell questionCount;
    Cell fillInTries;
    Cell singleChoiceScore;
    Cell multipleChoiceScore;
    int16_t clozeScore = 0;
    // The paperless paper's verdicts, one per question, from which its
    // section scores are derived.
    judge::Scorecard paperVerdicts;

    SheetColumn& column(Column c) { return columns[static_cast<int>(c)]; }
    SheetColumn& QuestionStem() { return column(Column::QuestionStem); }
    SheetColumn& OptionA() { return column(Column::OptionA); }
    SheetColumn& OptionB() { return column(Column::OptionB); }
    SheetColumn& OptionC() { return column(Column::OptionC); }
    SheetColumn& OptionD() { return column(Column::OptionD); }
    SheetColumn& OptionE() { return column(Column::OptionE); }
    SheetColumn& AnswerKey() { return column(Column::AnswerKey); }
    SheetColumn& AnalysisText() { return column(Column::AnalysisText); }
    SheetColumn& RequirementHint1() { return column(Column::RequirementHint1); }
    SheetColumn& RequirementHint3() { return column(Column::RequirementHint3); }
    SheetColumn& RequirementHint4() { return column(Column::RequirementHint4); }
    SheetColumn& RequirementHint5() { return column(Column::RequirementHint5); }

    // Adds 2 to the cloze score; refuses (returns false, score unchanged) a
    // carry past the 16-bit range instead of wrapping to a negative score.
    bool addClozePoints();
    // Adds to a loosely typed score (empty counts as 0).
    static void addPoints(Cell& score, int points);
};

// The one store of the run.
Store& sheet();
// Back to the start-of-run state; only tests use it.
void resetForTests();

} // namespace Module1
