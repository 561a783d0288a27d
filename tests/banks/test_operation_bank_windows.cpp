#include "banks/data/operation_bank.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form10_set_chooser.h"
#include "support/candidate_folder.h"
#include "support/fixture.h"
#include <QDirIterator>
#include <QFile>
#include <QtTest>

using Module1::sheet;

namespace {

const QString kCandidate = kCandidateFolder;

QString key(int n)
{
    return sets::key(n);
}

// Folders and files under the candidate folder (files marked with a leading '*').
QStringList treeOf(TestEnv& env)
{
    return folderTree(env, kCandidate);
}

// What a set's reset leaves: its re-created folders, from the one folder table.
QStringList treeOfSet(int n)
{
    QStringList out;
    for (const folders::FolderEntry& e : mockexam::findSet(key(n))->folders)
        if (e.recreate)
            out << e.paths;
    return out;
}

void fillWithSentinels()
{
    auto& s = sheet();
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            s.columns[c][r] = QStringLiteral("s%1/%2").arg(c).arg(r);
}

int writtenCells()
{
    int n = 0;
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            n += sheet().columns[c][r].text() == QStringLiteral("s%1/%2").arg(c).arg(r) ? 0 : 1;
    return n;
}

// Shows and at once hides both windows, as the paper's start does, with the
// key set in the set chooser first.
void loadBoth(const QString& setKey)
{
    forms::get<Form10>().Combo1->setText(setKey);
    forms::get<Form74>().Show();
    forms::get<Form74>().Hide();
    forms::get<Form75>().Show();
    forms::get<Form75>().Hide();
}

void unloadBoth()
{
    forms::unload<Form74>();
    forms::unload<Form75>();
}

} // namespace

class TestOperationBankWindows : public QObject {
    Q_OBJECT
private slots:
    // The candidate folder is made to exist and current on every load, for
    // any key.
    void setUp_data() { addCandidateFolderRows(); }
    void setUp()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, operations);
        TestEnv env;
        for (const QString& folder : existing)
            makeFolder(env, folder);
        fillWithSentinels();
        loadBoth(QStringLiteral("第21套"));
        QCOMPARE(env.fileSystem->log(), operations);
        QCOMPARE(writtenCells(), 0);
        QVERIFY(env.messages().isEmpty());
    }

    // A file where the candidate folder belongs: one message naming the
    // folder, and the set's rows are written all the same.
    void aFileInTheCandidateFoldersPlace()
    {
        TestEnv env;
        makeFolder(env, QStringLiteral("c:\\wexam"));
        makeFile(env, kCandidate);
        loadBoth(key(2));
        QCOMPARE(env.messages().size(), 1);
        QVERIFY(env.messages().first().contains(kCandidate));
        QCOMPARE(sheet().QuestionStem()[37].text(), banks::operationSet(key(2))->item(37)->stemText());
    }

    void eachSetIsWrittenByItsOwnWindow_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("byFirst");
        QTest::newRow("第1套") << 1 << true;
        QTest::newRow("第12套") << 12 << true;
        QTest::newRow("第13套") << 13 << false;
        QTest::newRow("第20套") << 20 << false;
    }
    void eachSetIsWrittenByItsOwnWindow()
    {
        QFETCH(int, n);
        QFETCH(bool, byFirst);
        TestEnv env;
        fillWithSentinels();
        forms::get<Form10>().Combo1->setText(key(n));
        forms::get<Form74>().Show();
        QCOMPARE(writtenCells(), byFirst ? 16 : 0);
        forms::get<Form75>().Show();
        QCOMPARE(writtenCells(), 16);
        const bank::ItemSet* set = banks::operationSet(key(n));
        QVERIFY(set);
        for (int row = 37; row <= 44; ++row) {
            QCOMPARE(sheet().QuestionStem()[row].text(), set->item(row)->stemText());
            QCOMPARE(sheet().AnalysisText()[row].text(), set->item(row)->explanationText());
        }
        QCOMPARE(treeOf(env).filter(QRegularExpression(QStringLiteral("^[^*]"))).size(), treeOfSet(n).size());
    }

    // Each set's folders are deleted and built again from the one folder
    // table; folders the task asks the candidate to make are only deleted;
    // loose files of the candidate folder are never touched.
    void resetBySet_data()
    {
        QTest::addColumn<QList<int>>("sets"); // loaded one after another
        for (int n = 1; n <= 20; ++n)
            QTest::newRow(qPrintable(key(n))) << QList<int>{n};
        QTest::newRow("set 1 after set 5: QWERTU rebuilt") << QList<int>{5, 1};
        QTest::newRow("set 3 after set 1: SSSQQQ left empty") << QList<int>{1, 3};
        QTest::newRow("set 6 twice: HNMTEW only deleted") << QList<int>{6, 6};
        QTest::newRow("set 15 after set 10: REAMK re-created") << QList<int>{10, 15};
        QTest::newRow("set 10 after set 15: REAMK only deleted") << QList<int>{15, 10};
        QTest::newRow("set 14 after set 13: shared top folders") << QList<int>{13, 14};
        QTest::newRow("set 7 after set 6: HNMTEW re-created") << QList<int>{6, 7};
    }
    void resetBySet()
    {
        QFETCH(QList<int>, sets);
        TestEnv env;
        makeFolder(env, kCandidate);
        for (const char* file : {"SS.html", "shen.txt", "Test.txt"})
            makeFile(env, kCandidate + QLatin1Char('\\') + QString::fromLatin1(file));
        for (int n : sets) {
            // The candidate's own work inside the set's folders and the folders it
            // was asked to make, as a previous sitting leaves them.
            for (const folders::FolderEntry& e : mockexam::findSet(key(n))->folders) {
                makeFolder(env, kCandidate + QLatin1Char('\\') + e.paths.first() + QStringLiteral("\\WORK"));
                makeFile(env, kCandidate + QLatin1Char('\\') + e.paths.first() + QStringLiteral("\\WORK\\a.txt"));
            }
            unloadBoth();
            loadBoth(key(n));
        }
        const QStringList tree = treeOf(env).filter(QRegularExpression(QStringLiteral("^[^*]")));
        for (const QString& folder : treeOfSet(sets.last()))
            QVERIFY2(tree.contains(folder), qPrintable(folder));
        for (const folders::FolderEntry& e : mockexam::findSet(key(sets.last()))->folders) {
            QVERIFY2(!tree.contains(e.paths.first() + QStringLiteral("\\WORK")), qPrintable(e.paths.first()));
            if (!e.recreate)
                QVERIFY2(!tree.contains(e.paths.first()), qPrintable(e.paths.first()));
        }
        for (const char* file : {"*SS.html", "*shen.txt", "*Test.txt"})
            QVERIFY(treeOf(env).contains(QString::fromLatin1(file)));
        QVERIFY(env.messages().isEmpty());
    }

    // Tasks of sets 6, 11 and 14 make a folder read-only, as the candidate
    // leaves it; the next load (of that set, or of set 13, which shares the
    // folder) still clears and rebuilds it and writes the rows.
    void readOnlyFolderOfATask_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set 6") << 6 << 6 << "BTGKSP\\VGHSA\\MWLQ";
        QTest::newRow("set 11") << 11 << 11 << "WQPC\\ARWP\\TREW";
        QTest::newRow("set 14") << 14 << 14 << "WGHST\\FSAQ\\XSGF";
        QTest::newRow("set 13 after set 14") << 14 << 13 << "WGHST\\FSAQ\\XSGF";
    }
    void readOnlyFolderOfATask()
    {
        QFETCH(int, first);
        QFETCH(int, next);
        QFETCH(QString, folder);
        TestEnv env;
        loadBoth(key(first));
        const QString mwlq = localPath(env, kCandidate + QLatin1Char('\\') + folder);
        QVERIFY(QFileInfo(mwlq).isDir());
        QVERIFY(QFile::setPermissions(mwlq, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(QFileInfo(mwlq).path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        unloadBoth();
        fillWithSentinels();
        loadBoth(key(next));
        QVERIFY(env.messages().isEmpty());
        QVERIFY(QFileInfo(mwlq).isDir());
        QCOMPARE(writtenCells(), 16);
    }

    void cellsOutsideRows37To44KeepWhatTheyHeld()
    {
        TestEnv env;
        fillWithSentinels();
        loadBoth(key(4));
        for (int c = 0; c < Module1::kColumns; ++c)
            for (int r = 0; r < Module1::kRows; ++r) {
                const bool written =
                    r >= 37 && r <= 44 &&
                    (c == int(Module1::Column::QuestionStem) || c == int(Module1::Column::AnalysisText));
                QCOMPARE(sheet().columns[c][r].text() != QStringLiteral("s%1/%2").arg(c).arg(r), written);
            }
    }

    // The one folder table serves both banks: 97 top folders, 6 of them only
    // deleted (each the first of its set), 207 folders to create.
    void folderTable()
    {
        int tops = 0, deleteOnly = 0, creations = 0;
        for (int n = 1; n <= 20; ++n) {
            const auto& folders = mockexam::findSet(key(n))->folders;
            for (int i = 0; i < folders.size(); ++i) {
                ++tops;
                if (!folders[i].recreate) {
                    ++deleteOnly;
                    QVERIFY2(i == 0, qPrintable(key(n)));
                    QCOMPARE(folders[i].paths.size(), 1);
                } else {
                    creations += folders[i].paths.size();
                }
            }
        }
        QCOMPARE(tops, 97);
        QCOMPARE(deleteOnly, 6);
        QCOMPARE(creations, 207);
    }

    void windowsAreEmptyAndNamedAfterThemselves()
    {
        TestEnv env;
        QCOMPARE(forms::get<Form74>().windowTitle(), QStringLiteral("Form74"));
        QCOMPARE(forms::get<Form75>().windowTitle(), QStringLiteral("Form75"));
        QVERIFY(forms::get<Form75>().findChildren<QWidget*>().isEmpty());
    }
};

QTEST_MAIN(TestOperationBankWindows)
#include "test_operation_bank_windows.moc"
