#pragma once
#include "common/store.h"

// The shape of the paperless paper, as its section list orders it: 44
// questions, the three scored sections first (single choice 1..20, multiple
// choice 21..30, cloze 31..35), then the typing question and the operation
// questions to the end of the paper.
namespace paper {

using Module1::ClozeSection;
using Module1::MultipleChoiceSection;
using Module1::SingleChoiceSection;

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

} // namespace paper
