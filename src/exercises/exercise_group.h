#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/store.h"
#include "exercises/data/exercise_sets.h"
#include <QStringList>

class ChoiceWindow;
class Form5;
class Form7;
class Form26;

// What the windows of the chapter theory exercises share. They reach one
// another, and the operation exercises, only through their lists of exercise
// types: the window left behind is unloaded, so at most one of them is loaded
// at a time, while the chapter study window stays loaded and hidden and keeps
// the chapter and exam point they all work on.
namespace exercises {

// The rows of an exercise-type list.
enum TypeRow { SingleChoiceRow = 0, FillInRow = 1, ShortAnswerRow = 2, OperationRow = 3 };

// Whether one of the chapter study window's chapter options first..last is
// chosen. Options the window does not have (chapter 1) count as not chosen.
// Reading loads the chapter study window, hidden, when it is not loaded.
bool chapterChosen(int first, int last);

// The chapter study window's choice, as the banks read it.
Selection studySelection();

// The rows of a type list: "选择题", "填空题", "简答题", and "操作题" while
// one of the chapters with operation exercises (2 to 7) is chosen.
QStringList typeRows();

// The captions a window shows in its header.
struct Captions {
    QString chapter;
    QString examPoint;
};

// What an opener writes on the window it opens: the two header labels, and
// for the windows with a type list, the list and the window's own row.
struct Header {
    Label* chapter = nullptr;
    Label* examPoint = nullptr;
    ListBox* types = nullptr; // none: the operation exercises have no list
    int ownRow = -1;
};
Header header(Form5& window);
Header header(ChoiceWindow& window);
Header header(Form26& window);
Header header(Form7& window);

// Empties the list, writes the header, adds the rows and selects the
// window's own row, whose click only shows the window again.
void fillHeader(const Header& target, const Captions& captions);

// Opens Target as the switching windows do: CurrentQuestion 1; Target shown,
// which creates it, so that its load fills the store for the chosen chapter
// and exam point; its header and list written; then source hidden and
// unloaded. A window opened from outside the group has no source to leave.
template <class Target>
void open(const Captions& captions, Form* source)
{
    Module1::sheet().currentQuestion = 1;
    Target& target = forms::get<Target>();
    target.Show();
    fillHeader(header(target), captions);
    if (source) {
        source->Hide();
        source->Unload();
    }
}

// The exercise-type switch of a window of the group, `own` being its header
// and its own row: that row only shows the window again; another row opens
// its window on the same chapter and exam point, with the window's captions,
// and leaves the window. "选择题" leads to the single-choice window of the
// chapters up to PowerPoint or to that of the Access and Internet chapters,
// by the chosen chapter; with no chapter chosen it leads nowhere, except from
// the short answers, whose switch knows only "up to PowerPoint" and
// "otherwise". A row outside the list does nothing.
void switchType(Form& window, const Header& own, int row);

// The top bar of the group's windows, Frame2: the chapter caption at the
// left, the exam-point caption at the right, a rule between them. The labels
// are named as each window names them.
void declareHeader(QWidget* window, Frame*& frame, Label*& chapter, const QString& chapterName, Label*& examPoint,
                   const QString& examPointName);

// The exercise-type list at the right, in its frame (Frame3 unless the
// window names it otherwise): its heading "习题类型" and List1 under it.
void declareTypeList(QWidget* window, Frame*& frame, Label*& heading, const QString& headingName,
                     const QFont& headingFont, ListBox*& list, const QString& frameName = QStringLiteral("Frame3"));

// "上一题" (index 0) or "下一题" (index 1) of the group's windows: a step
// back from question 1 stays there with the message that points to
// "下一题", a step on from the last question stays there with lastMessage.
// Returns the question to show.
int step(int index, const QString& lastMessage);

// Left alignment and 14 points: how the question boxes show every question.
void setQuestionFont(TextBox* box);

} // namespace exercises
