#pragma once
#include "common/exam_constants.h"
#include "common/store.h"
#include <QString>
#include <array>
#include <optional>

// The operation rows of the paper, 37 to 44, as every exam window offers
// them: the task type of each row, and for each type the caption of the
// button that opens its application and the program that button starts. The
// mock exam's eight tasks are these rows in order; the study windows and the
// older paper caption their buttons with the same words.
namespace exam {

constexpr int kOperationRows = Module1::LastQuestion - Module1::FirstOperationQuestion + 1;

// The type of each operation row, the first row first. The rows follow the
// order of the types, each type but typing on one row or on neighbouring
// rows, so the paper's section list names them in type order.
constexpr std::array<TaskType, kOperationRows> kOperationRowTypes = {
    TaskType::Os,         TaskType::Word,   TaskType::Word,     TaskType::Excel,
    TaskType::PowerPoint, TaskType::Access, TaskType::Internet, TaskType::Outlook,
};

// The type of operation row q; q must be one (Module1::isOperationQuestion).
constexpr TaskType operationRowType(int q)
{
    return kOperationRowTypes[q - Module1::FirstOperationQuestion];
}

// The first and the last operation row of a type; 0 for typing, which has
// no operation row.
constexpr int firstRowOf(TaskType type)
{
    for (int q = Module1::FirstOperationQuestion; q <= Module1::LastQuestion; ++q)
        if (operationRowType(q) == type)
            return q;
    return 0;
}
constexpr int lastRowOf(TaskType type)
{
    for (int q = Module1::LastQuestion; q >= Module1::FirstOperationQuestion; --q)
        if (operationRowType(q) == type)
            return q;
    return 0;
}

namespace rows_detail {
constexpr bool rowsInTypeOrder()
{
    int next = Module1::FirstOperationQuestion;
    for (int t = 0; t < kTaskTypes - 1; ++t) {
        if (firstRowOf(TaskType(t)) != next)
            return false;
        next = lastRowOf(TaskType(t)) + 1;
    }
    return next == Module1::LastQuestion + 1 && firstRowOf(TaskType::Typing) == 0;
}
} // namespace rows_detail
static_assert(rows_detail::rowsInTypeOrder(), "every operation type but typing on its own run of rows, in type order");

// The open-application button of a type: its caption and the program it
// starts. The Windows task and typing start no program: both are empty.
struct ApplicationButton {
    const char* caption; // UTF-8
    const char* program;
};
constexpr std::array<ApplicationButton, kTaskTypes> kApplicationButtons = {{
    {"", ""}, // Os
    {"打开[Word]应用程序", "WINWORD"},
    {"打开[Excel]应用程序", "EXCEL"},
    {"打开[PowerPoint]应用程序", "POWERPNT"},
    {"打开[Access]应用程序", "MSACCESS"},
    {"打开[Ie]应用程序", "iexplore"},
    {"打开[Outlook]应用程序", "OUTLOOK"},
    {"", ""}, // Typing
}};

inline QString applicationCaption(TaskType type)
{
    return QString::fromUtf8(kApplicationButtons[int(type)].caption);
}
inline QString applicationProgram(TaskType type)
{
    return QString::fromLatin1(kApplicationButtons[int(type)].program);
}

// The type whose button bears this caption, compared exactly (letter case
// too); none for any other text, the empty one included.
inline std::optional<TaskType> typeOfApplicationCaption(const QString& caption)
{
    if (caption.isEmpty())
        return std::nullopt;
    for (int t = 0; t < kTaskTypes; ++t)
        if (caption == applicationCaption(TaskType(t)))
            return TaskType(t);
    return std::nullopt;
}

} // namespace exam
