// No orphan data: every file compiled in from content/ is read by some loader
// of the program. Each loader is asked for everything it holds; a file that
// none of them opens is data that nothing shows.
#include "banks/data/operation_bank.h"
#include "banks/data/written_bank.h"
#include "common/content.h"
#include "common/item_bank.h"
#include "common/set_keys.h"
#include "common/site.h"
#include "common/store.h"
#include "legacy/data/folder_resets.h"
#include "legacy/data/invented_names.h"
#include "legacy/data/starting_documents.h"
#include "mockexam/data/task_bank.h"
#include "shell/data/analysis_links.h"
#include "shell/data/syllabus.h"
#include "study/data/demo_links.h"
#include "study/data/exercise_bank.h"
#include "study/data/exercise_tools.h"
#include "study/data/outlines.h"
#include "typing/data/typing_texts.h"
#include <QDirIterator>
#include <QTest>

namespace {

// Every compiled-in content file, relative to content/, sorted.
QStringList compiledIn()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/content"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next().mid(QStringLiteral(":/content/").size());
    out.sort();
    return out;
}

// Asks every loader of the program for all it holds.
void readEverything()
{
    Module1::Store store;
    for (const QString& key : sets::keys()) {
        mockexam::findSet(key);
        banks::writtenSet(key);
        banks::operationSet(key);
    }
    typing::examTexts();
    typing::examDesignLines();
    typing::standaloneTexts();
    typing::standaloneDesignLines();
    site::address();
    legacy::inventedNames();
    for (const QString& key : sets::keys(legacy::kStartingSets))
        legacy::startingSet(key);
    legacy::folderResets(1);
    syllabus::currentText();
    syllabus::olderText();
    shell::accessDemoLinkTable();
    shell::setDemoLinkTable();
    study::hintDemoLinkTable();
    for (const study::ExamPoint& point : study::examPointTable()) {
        study::outline(point.chapter, point.row);
        study::loadExercises(point.chapter, point.row, store);
        study::folderCommandLine(study::FolderKind::Answers, point.chapter, point.row, 1);
    }
    // The item banks: one strict loader reads every bank file.
    for (const QString& file : bank::allFiles())
        bank::file(file);
}

} // namespace

class TestContentFiles : public QObject {
    Q_OBJECT
private slots:
    void everyFileIsRead()
    {
        const QStringList files = compiledIn();
        QVERIFY(files.size() > 50);   // the check is never vacuous
        readEverything();
        const QStringList read = content::filesRead();
        QStringList unread;
        for (const QString& file : files)
            if (!read.contains(file))
                unread << file;
        QVERIFY2(unread.isEmpty(), qPrintable(QStringLiteral("no loader reads: ") + unread.join(QStringLiteral(", "))));
        // And nothing is read that is not compiled in.
        for (const QString& file : read)
            QVERIFY2(files.contains(file), qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "test_content_files.moc"
