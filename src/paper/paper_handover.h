#pragma once
#include "paper/form28_operation_section.h"
#include <QString>
#include <functional>

class Form;
class Form16;
class Form34;
class Label;

// How a move through the paperless paper reaches another section window: it
// shows the target, copies a hand-in caption into it, brings the question up
// there and hides the window the move was made from. A choice or cloze
// question comes up through its window's own display, so its stored answer is
// put back and judged once, and the card shows which questions are answered.
namespace paper {

// Where a move takes the hand-in caption from. It is read when the move comes
// to it, after the target was shown: reading another window's label loads
// that window when it is not loaded. An empty source copies nothing.
using CaptionSource = std::function<QString()>;
CaptionSource captionOf(const Label* handIn);
CaptionSource singleChoiceCaption();   // Form16.Label26
CaptionSource multipleChoiceCaption(); // Form35.Label26

void enterSingleChoice(Form& from, int q, const CaptionSource& caption);
void enterMultipleChoice(Form& from, int q, const CaptionSource& caption);
void enterCloze(Form& from, int q, const CaptionSource& caption);
// Question q (37..44) of the operation window as a section entry brings it.
Form28& enterOperation(Form& from, int q, const CaptionSource& caption,
                       Form28::ProgramButton program = Form28::ProgramButton::Shown);
// The operation window on the paper's last question, 44, with its "下一题"
// and "最后一题" disabled there.
void enterLastQuestion(Form& from, const CaptionSource& caption);
// The typing window shown, "36" written beside its clock when asked; its
// first touch loads its lines and starts its clock. It notes which kind of
// window from is, the one to go back to when it is closed.
void enterTyping(Form& from, bool writeNumber);
// Which kind of the paper's windows handed question 36 over to this typing
// window, as enterTyping noted it; None while the window serves the mock exam
// (no window of the paper handed it over since it was loaded). A kind, not the
// window: it holds when that window is unloaded meanwhile, so that closing 36
// still leads back into the paper and never discards what was typed or
// restarts the clock.
enum class TypingSource { None, Cloze, Operation, Panel };
TypingSource typingSource(const Form34& typing);
// The close box of the typing window on question 36: back to the window
// that handed the question over, on the neighbouring question there (35 in
// the cloze window, 37 in the operation window or its compact panel), the
// typing window hidden with its lines and clock. Where that window was
// closed meanwhile, the window of that question comes back as "看题" brings
// it (the operation window in place of a closed panel). False, and nothing
// done, when no window of the paper handed it over.
bool leaveTyping(Form34& typing);

// "看题": the window of question q comes forward (q below 21, and 0 and
// below, the single-choice window; to 30 the multiple-choice one; to 35 the
// cloze one; 36 the typing window; to 44 the operation window, the compact
// panel hidden; nothing past 44). A window that shows a question of its
// section comes as it was left, except the operation window on another of
// its questions (its compact panel moved on meanwhile), which brings q up as
// a section entry would. One loaded afresh (its close box unloaded it), or
// one that shows none of its questions, brings q up as a card click on q
// would, its stored answer chosen again, its card showing the section's
// stored answers and its hand-in caption that of the paper's other windows.
void lookAtQuestion(int q);

// A section entry of the cloze or operation window, or of a choice window
// into another section: CurrentQuestion becomes q (1, 21, 31, 36 or 37..44)
// and the window of q takes over, with the hand-in caption of the
// single-choice window (none into that window itself).
void jumpToSection(Form& from, int q, Form28::ProgramButton program);

// The steps the operation window and its compact panel share.
// The question an operation move starts from: CurrentQuestion while it is an
// operation question, else the one the window's number label shows, else 37.
int operationStart(const Label* number);
// Where "上一题" (1), "下一题" (2) or "最后一题" (3) of the operation window or
// the panel leads from q: below 37 to the typing question; past 44 it stays
// at 44 and says so.
int operationStep(int index, int q);
// Into question 1 from the operation window or the panel: the single-choice
// window's "最前一题" and "上一题" disabled there.
Form16& enterFirstQuestion(Form& from, const CaptionSource& caption);
// A pair of navigation controls ("最前一题" and "上一题", or "下一题" and
// "最后一题"): disabled at their end of the paper, enabled again after a move
// away from it.
inline void enableBoth(QWidget* first, QWidget* second, bool enabled = true)
{
    first->setEnabled(enabled);
    second->setEnabled(enabled);
}

} // namespace paper
