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

// The paperless paper's scored sections: points per right question.
constexpr judge::Section SingleChoiceSection{1, 20, 1};
constexpr judge::Section MultipleChoiceSection{21, 30, 2};
constexpr judge::Section ClozeSection{31, 35, 2};
// After them the typing question, then the operation questions to the end of
// the paper (44 questions). The mock exam's window fills the same rows: its
// typing text is row 36, its eight operation tasks rows 37 to 44.
constexpr int TypingQuestion = 36;
constexpr int FirstOperationQuestion = 37;
constexpr int LastQuestion = 44;

constexpr int questionsIn(const judge::Section& section)
{
    return section.last - section.first + 1;
}

constexpr bool isOperationQuestion(int q)
{
    return q >= FirstOperationQuestion && q <= LastQuestion;
}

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
    // The paperless paper's verdicts, one per question; its section scores
    // are read from them, never kept beside them.
    judge::Scorecard paperVerdicts;
    int singleChoiceScore() const { return paperVerdicts.score(SingleChoiceSection); }
    int multipleChoiceScore() const { return paperVerdicts.score(MultipleChoiceSection); }
    int clozeScore() const { return paperVerdicts.score(ClozeSection); }
    // Whether the paperless paper being answered is the timed one: from its
    // timed start to its hand-in or its leaving, whatever window is closed,
    // hidden or unloaded on the way.
    bool timedPaper = false;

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
};

// The one store of the run.
Store& sheet();
// Back to the start-of-run state; only tests use it.
void resetForTests();

} // namespace Module1
