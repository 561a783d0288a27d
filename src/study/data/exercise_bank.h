#pragma once
#include "common/store.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The operation exercises of exam-point practice: which exam point a chapter
// and list row select, how its exercises go into rows 1..n of the question
// store, and what the operation-exercise window shows right after the load.
// Chapters are keyed 2..7 like the chapter options of the chapter study window
// (2 Windows 7, 3 Word, 4 Excel, 5 PowerPoint, 6 Access, 7 Internet), exam
// points by their 0-based row in its exam-point list.
namespace study {

// How an exam point's exercises occupy their rows.
enum class RowLayout {
    // All twelve cells of each row: intro line, requirement lines 1..5,
    // closing line and the five hints (label panel).
    Label,
    // Only QuestionStem (whole question text) and AnswerKey (whole solution)
    // of each row; Access exam points 1..6 (Access text panel).
    AccessText,
};

// What the load does to an open-application button.
struct OpenApplicationButton {
    enum class Target {
        Unchanged, // neither button is touched
        Command7,  // the label panel's button
        Command2,  // the Access text panel's button
    };
    Target target = Target::Unchanged;
    bool visible = false; // Target != Unchanged: shown (then captioned) or hidden
    QString caption;      // set after showing; empty when the button is hidden
};

// The window's state right after the load, beyond the rows it wrote.
struct LoadDecisions {
    // Command9, Command10, Command11 and Command12 shown.
    bool folderButtons = false;
    // Frame7, the Access text panel, visible (the load hides it first).
    bool accessPanel = false;
    // Frame5 and Frame8 shown: the exam point has two exercises or more.
    bool navigationFrames = false;
    OpenApplicationButton openApplication;
};

struct ExamPoint {
    int chapter = 0;
    int row = 0;
    QString title;     // the exam point's list text
    int exercises = 0; // n, 1..5
    RowLayout layout = RowLayout::Label;
    LoadDecisions atLoad;
};

// The 37 exam points in the order the selection tests them: chapter 2 to 7,
// within a chapter row 0 upwards.
const QList<ExamPoint>& examPointTable();

// The exam point that chapter and row select, or nullptr.
const ExamPoint* findExamPoint(int chapter, int row);

// The compiled-in exercise file of a chapter (relative to content/); empty
// for a chapter without one.
QString chapterFile(int chapter);

// The label-layout exercises of a chapter file, by exam point row.
struct ChapterExercise {
    int number = 0;
    QString intro;
    QStringList requirements;
    QStringList hints;
    QString closing;
};
struct ChapterExamPoint {
    int row = 0;
    QList<ChapterExercise> exercises;
};
// Reads a chapter file; a fault is a content::Fault naming the file and field.
QList<ChapterExamPoint> parseChapterFile(const QByteArray& json, const QString& fileName);

// The load's display decisions for any selection, also one that matches no
// exam point (then no folder buttons, panel hidden, no navigation, and the
// Word, Excel and PowerPoint chapters still caption Command7 by chapter alone).
LoadDecisions decisionsAtLoad(int chapter, int row);

struct LoadResult {
    const ExamPoint* examPoint = nullptr; // nullptr: the selection matched nothing
    // Rows whose exercise the content held and the load wrote; 0 for the
    // Access text layout when its texts are not available.
    int rowsWritten = 0;
    LoadDecisions decisions;
};

// The store side of the window's load: empties rows 1..20 of QuestionStem and
// AnswerKey, then writes the selected exam point's exercises into rows 1..n in
// its layout and sets QuestionCount to n. A selection that matches nothing
// writes nothing further and leaves QuestionCount as it was. An exercise that
// the compiled-in content lacks leaves its row as the clearing left it.
LoadResult loadExercises(int chapter, int row, Module1::Store& store);

} // namespace study
