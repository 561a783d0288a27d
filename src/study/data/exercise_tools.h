#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The per-exercise tables of the operation-exercise window: its folders, the
// hint window's answer-folder button, the open-application button, the sample
// pictures and the demonstration-link counts of the Access solutions. All are
// keyed by chapter (2..7), exam-point row and exercise number.
namespace study {

enum class FolderKind { CandidateWork, SourceMaterial, Answers };

// What folders.json holds.
struct FolderRow {
    int chapter = 0;
    int row = 0;
    QString any;                   // the folder of every exercise, or empty
    QHash<int, QString> exercises; // else the folder of each exercise that has one
};
struct FolderTables {
    QHash<int, QString> roots; // by chapter
    QString defaultRoot;
    QString candidateWork, sourceMaterial, answers;
    QHash<int, QString> applicationFolders; // by chapter
    QList<FolderRow> exerciseFolders, answerFolders;
};
// Reads folders.json; a fault is a content::Fault naming the file and field.
FolderTables parseFolderTables(const QByteArray& json, const QString& fileName);

// The "explorer /n,PATH" line a folder button starts, or empty when the
// folder table has no row for the exercise. Candidate work and source material
// come from the exercise folder table, answers from the answer folder table.
QString folderCommandLine(FolderKind kind, int chapter, int row, int exercise);

// Whether the exercise has a row in the exercise folder table, i.e. whether
// the window's four folder buttons are shown for it.
bool hasExerciseFolders(int chapter, int row, int exercise);

// Whether a hint button leaves the hint window's "查看答案文件" visible.
bool hintShowsAnswerButton(int chapter, int row, int exercise);

// The study windows' own open-application buttons, for tools no exam task
// opens, and their captions.
enum class StudyTool { NotepadAndWordpad, Notepad, Explorer };
QString toolCaption(StudyTool tool);

// The caption stepping to this exercise gives the open-application button,
// or empty when stepping leaves the button as it is.
QString openApplicationCaption(int chapter, int row, int exercise);

// The programs an open-application caption starts, in order; empty for a
// caption that names none (compared exactly).
QStringList programsForCaption(const QString& caption);

// The number of the sample-picture window of the exercise (37, 38, 32, 36 or
// 39), or 0 when it has none.
int sampleWindow(int chapter, int row, int exercise);

// How many demonstration links "试题分析" reveals for an Access text-panel
// exercise (rows 1..6); 0 for no match.
int accessLinkCount(int row, int exercise);

} // namespace study
