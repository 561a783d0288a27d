#pragma once
#include "common/set_keys.h"
#include "legacy/folder_reset.h"
#include "mockexam/data/task_bank.h"
#include "shared/set_folders.h"
#include "support/candidate_folder.h"
#include <QString>
#include <functional>

// The two resets the folder-safety tests run, on the candidate folders they
// work in: the mock exam's (and the paperless paper's) for set 1, or the
// older paper's for set 9. Both start with the folder SSSQQQ or HNWQMW.

// The older paper's candidate folder.
inline const QString kLegacyFolder = QStringLiteral("c:\\exam\\1501001");

// The two resets a table runs, by name: the mock exam's and the older paper's.
inline void addResetRows(const std::function<void(const char* reset, bool legacy)>& addRows)
{
    for (const bool legacy : {false, true})
        addRows(legacy ? "older paper" : "mock exam", legacy);
}

// Where a reset works: its candidate folder, that folder's parent and the
// first folder the reset deletes.
struct ResetPlace {
    QString candidate;
    QString parent;
    QString top;
    explicit ResetPlace(bool legacy)
        : candidate(legacy ? kLegacyFolder : kCandidateFolder),
          parent(candidate.left(candidate.lastIndexOf(QLatin1Char('\\')))),
          top(candidate + (legacy ? QStringLiteral("\\HNWQMW") : QStringLiteral("\\SSSQQQ")))
    {
    }
};

// The reset a row names, in a candidate folder already set up.
inline QList<folders::FolderTrouble> runReset(platform::FileSystem& fs, bool legacy)
{
    if (legacy)
        return legacy::resetFolders(fs, 9);
    const auto set = mockexam::findSet(sets::key(1));
    return set ? folders::resetSetFolders(fs, *set) : QList<folders::FolderTrouble>{};
}
