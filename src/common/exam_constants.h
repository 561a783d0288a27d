#pragma once
#include "common/colours.h"
#include "common/judge.h"
#include <QString>

// Values the exam windows share: the mock exam's, the paperless paper's and
// the older paper's.
namespace exam {

// Background of the task button on view, and of the other task buttons.
constexpr unsigned CurrentQuestionColor = 0x8000;
constexpr unsigned UnansweredQuestionColor = appearance::ButtonFace;

// The tiles of every results grid (the papers' and the unit test's): a right
// or a wrong answer, an operation task whose program was started, and a
// question never answered.
constexpr unsigned RightAnswerColor = appearance::Red;
constexpr unsigned WrongAnswerColor = appearance::Yellow;
constexpr unsigned AttemptedColor = appearance::LightBlue;
constexpr unsigned UntouchedTileColor = appearance::LightGrey;

// The tile colour that records a verdict, and the verdict a tile records:
// some results grids keep how a question went only in its tile. A grid drawn
// with another colour for its unanswered tiles gives it as `blankTile`.
constexpr unsigned tileColor(judge::Verdict verdict, unsigned blankTile = UntouchedTileColor)
{
    switch (verdict) {
    case judge::Verdict::Right: return RightAnswerColor;
    case judge::Verdict::Wrong: return WrongAnswerColor;
    case judge::Verdict::Attempted: return AttemptedColor;
    case judge::Verdict::Blank: break;
    }
    return blankTile;
}
constexpr judge::Verdict tileVerdict(unsigned tileColor)
{
    switch (tileColor) {
    case RightAnswerColor: return judge::Verdict::Right;
    case WrongAnswerColor: return judge::Verdict::Wrong;
    case AttemptedColor: return judge::Verdict::Attempted;
    default: return judge::Verdict::Blank;
    }
}

// The task types of the operation exam, in the order of the task panels' headers.
enum class TaskType { Os, Word, Excel, PowerPoint, Access, Internet, Outlook, Typing };
constexpr int kTaskTypes = 8;

// The exam clock: a minute timer and, apart from it, a second timer.
constexpr int MinuteTick = 63000;
constexpr int SecondTick = 1000;
// The wait of the paper-draw and exam-start screens of the timed paper.
constexpr int StartDelay = 8000;

// Where the candidate works on the Windows task; created when missing and
// made the current directory before every exam.
inline QString candidateFolder()
{
    return QStringLiteral("c:\\wexam\\15010001");
}
// Where the candidate works in the paperless paper's operation section and
// the older paper; created when missing when their windows load.
inline QString legacyCandidateFolder()
{
    return QStringLiteral("c:\\exam\\1501001");
}
// The caption of the button that opens it on the Windows question of those
// papers.
inline QString legacyCandidateFolderCaption()
{
    return QStringLiteral("打开考生文件夹[C:\\exam\\1501001]");
}

// The title of the program's own notices (time up, folder trouble).
inline QString programTitle()
{
    return QStringLiteral("Norvane");
}

} // namespace exam
