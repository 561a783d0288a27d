#include "mockexam/bank_load.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/exam_constants.h"
#include "platform/services.h"
#include "shell/set_key.h"
#include <QFileInfo>
#include <QStringList>

namespace mockexam {

namespace {

struct Trouble {
    QStringList lines;
    void add(const QString& folder, const QString& what) { lines << QStringLiteral("%1（%2）").arg(folder, what); }
};

QString wexamFolder()
{
    return QStringLiteral("c:\\wexam");
}

// Makes the candidate folder exist and current, by absolute paths. Stops at
// the first refused step; false then.
bool setUpCandidateFolder(platform::FileSystem& fs, Trouble& trouble)
{
    const QString candidate = candidateFolder();
    auto chdir = [&](const QString& path) {
        if (fs.setCurrentDirectory(path))
            return true;
        trouble.add(path, QStringLiteral("无法进入"));
        return false;
    };
    auto mkdir = [&](const QString& path) {
        if (fs.createFolder(path))
            return true;
        trouble.add(path, QStringLiteral("无法创建"));
        return false;
    };
    if (fs.folderExists(candidate))
        return chdir(candidate);
    if (fs.folderExists(wexamFolder()))
        return chdir(wexamFolder()) && mkdir(candidate) && chdir(candidate);
    return chdir(QStringLiteral("c:\\")) && mkdir(wexamFolder()) && chdir(wexamFolder()) && mkdir(candidate) &&
           chdir(candidate);
}

// Whether the candidate folder is a real folder at its own place. A link
// there (or on the way to it) would carry the reset's deletions into the
// folder it points to, which is not the candidate's.
bool candidateFolderIsItself(const platform::FileSystem& fs)
{
    const QString local = fs.map(candidateFolder());
    if (local.isEmpty())
        return false;
    const QString canonical = QFileInfo(local).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    if (fs.root().isEmpty())   // real Windows paths: case does not matter
        return canonical.compare(QFileInfo(local).absoluteFilePath(), Qt::CaseInsensitive) == 0;
    // Links above the mapped root (a linked home folder, say) are no concern.
    const QString root = QFileInfo(fs.root()).canonicalFilePath();
    return !root.isEmpty() && canonical == root + local.mid(fs.root().size());
}

// Deletes and re-creates the set's starting folders, and deletes the folders
// its file-management task asks the candidate to create, entry by entry.
// Only the set's own top folders are deleted; read-only entries inside them
// (a task of some sets makes a folder read-only) are made writable first.
void resetSetFolders(platform::FileSystem& fs, const TaskSet& set, Trouble& trouble)
{
    const QString base = candidateFolder() + QLatin1Char('\\');
    for (const FolderEntry& entry : set.folders) {
        if (entry.paths.isEmpty())
            continue;
        const QString top = base + entry.paths.first();
        if (fs.folderExists(top) && !fs.deleteFolder(top, true)) {
            trouble.add(top, QStringLiteral("无法删除"));
            continue;
        }
        if (!entry.recreate)
            continue;
        for (const QString& relative : entry.paths) {
            const QString folder = base + relative;
            if (!fs.createFolder(folder)) {
                // The folders beneath it cannot be made either.
                trouble.add(folder, QStringLiteral("无法创建"));
                break;
            }
        }
    }
}

} // namespace

bool loadBank(int firstSet, int lastSet)
{
    platform::FileSystem& fs = *platform::services().fileSystem;
    Trouble trouble;
    const bool candidateReady = setUpCandidateFolder(fs, trouble);

    // The key is read afresh before each comparison; the first equal key wins.
    int chosen = 0;
    for (int i = firstSet; i <= lastSet && !chosen; ++i)
        if (shell::selectedSetKey() == QStringLiteral("第%1套").arg(i))
            chosen = i;

    if (chosen) {
        const QString key = QStringLiteral("第%1套").arg(chosen);
        if (const TaskSet* set = findSet(key)) {
            if (candidateReady && !candidateFolderIsItself(fs))
                trouble.add(candidateFolder(), QStringLiteral("是指向别处的链接，未清理本套文件夹"));
            else if (candidateReady)
                resetSetFolders(fs, *set, trouble);
            writeRows(key, Module1::sheet());
        }
    }

    // Reported by the window that holds the set; a failed set-up for a key
    // that no window holds is reported by the last window only, so the same
    // trouble never comes up twice.
    const bool reports = chosen || (lastSet == 20 && !setKeys().contains(shell::selectedSetKey()));
    if (!trouble.lines.isEmpty() && reports) {
        platform::services().messageBox->show(
            {QStringLiteral("以下文件夹未能准备好，考生文件夹可能不完整：\r\n") + trouble.lines.join(QStringLiteral("\r\n")) +
                 QStringLiteral("\r\n请关闭正在使用这些文件夹的程序，退出后重新选择本套试题。"),
             programTitle(), platform::Buttons::Ok, platform::Icon::Warning});
    }
    return chosen != 0;
}

} // namespace mockexam
