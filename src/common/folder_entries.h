#pragma once
#include "common/content.h"
#include <QString>
#include <QStringList>

// One entry of a set's folder table: what the reset of a candidate folder
// does with one top folder. The tables of both papers (the mock exam's in
// each set's file, the older paper's in legacy/folder_resets.json) are
// written in this one shape and read into it by readFolderEntry.
namespace folders {

struct FolderEntry {
    // Made again: the top folder is deleted and made again, empty, then the
    // folders below it, parent before child. Only deleted: one top folder,
    // one the candidate is asked to create.
    bool recreate = true;
    QStringList paths; // relative to the candidate folder, '\' separated; the top folder first
};

// Reads {"recreate": [top, folders below it...]} or {"deleteOnly": top} and
// checks it as it is read: plain names (letters, digits, underscore), so that
// no entry can reach above or beside the candidate folder, and each further
// folder one or two levels below the top folder, after its own parent. A
// fault is a content::Fault naming the file and field.
FolderEntry readFolderEntry(const content::Object& o);

} // namespace folders
