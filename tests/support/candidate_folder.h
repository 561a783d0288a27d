#pragma once
#include <QString>

// The candidate's folder every set load makes ready.
inline const QString kCandidateFolder = QStringLiteral("c:\\wexam\\15010001");

// The columns "existing" (folders there beforehand) and "operations" (what
// both bank loads ask of the file system) with one row per starting state:
// nothing there, c:\wexam only, both folders there. Each load makes the
// candidate folder exist and current.
void addCandidateFolderRows();
