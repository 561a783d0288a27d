#pragma once
#include "common/folder_entries.h"
#include <QByteArray>
#include <QList>
#include <QString>

// The working folders of the older paper's Windows questions: loading its
// operation window brings the chosen set's folders under the legacy candidate
// folder back to where the set's tasks begin. The table is data
// (content/legacy/folder_resets.json), read once and checked as it is read.
namespace legacy {

// Reads and checks the table, one list of entries a set; a fault is a
// content::Fault naming the file and field.
QList<QList<folders::FolderEntry>> parseFolderResets(const QByteArray& json, const QString& fileName);

// The entries of set n (1..15), in order; empty for any other n.
const QList<folders::FolderEntry>& folderResets(int n);

// The number of sets the table holds.
int folderResetSets();

} // namespace legacy
