#pragma once
#include "common/folder_entries.h"
#include "common/store.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// The operation tasks of the twenty mock sets: per set the folders its
// file-management task starts from, and eight tasks (rows 37 to 44) with their
// model steps and the number of demonstration links of each.
namespace mockexam {

struct Task {
    int row = 0;   // 37..44
    QString kind;  // Windows, Word, Excel, PowerPoint, Access, Internet, Outlook
    int links = 0; // demonstration links shown with the steps (1..6)
    QString stem;  // lines joined with CR LF
    QString steps;
};

struct TaskSet {
    QString key; // "第1套".."第20套"
    QList<folders::FolderEntry> folders;
    QList<Task> tasks; // rows 37..44 in order
};

// Reads one set file; a fault is a content::Fault naming the file and field.
TaskSet parseSet(const QByteArray& json, const QString& fileName);

// "第1套" .. "第20套", in order.
QStringList setKeys();

// The set whose key equals key exactly (no trimming, no case or width
// folding), or nullptr. Read once and kept; a holder of the pointer keeps
// the set also past the end of the run's cache (work still on its thread).
std::shared_ptr<const TaskSet> findSet(const QString& key);

// The task of `row` (37..44) in the set of `key`, or nullptr.
const Task* findTask(const QString& key, int row);

// Writes QuestionStem and AnalysisText of rows 37..44 for the set; returns
// false and writes nothing when no set has that key.
bool writeRows(const QString& key, Module1::Store& store);

// The number of link labels the steps of a task show; 0 for no match.
int demoLinkCount(const QString& key, int row);

} // namespace mockexam
