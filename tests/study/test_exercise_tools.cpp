/*
 * Pins down the study lookups that turn a chapter, exam point row and exercise number into a
 * folder command line, a button caption or a link count, and a caption into the programs to start.
 * An empty string or list stands for "nothing to open", so the tests turn emptiness into yes or no
 * and compare it across tables. Two tests walk whole key ranges and check agreement and totals.
 * The data-driven ones then fix exact results for chosen keys.
 */
#include "launch_captions.h"
#include "shared/data/analysis_links.h"
#include "study/data/exercise_bank.h"
#include "study/data/exercise_tools.h"
#include <QtTest>

using study::FolderKind;

class ExerciseToolsTest : public QObject {
    Q_OBJECT
private slots:
    // Every key of both folder tables, walked over all exam points and
    // exercise numbers 0..6: the candidate-work and source folders exist for
    // 46 keys, the answer folders for 53, and they differ in nine.
    void folderTableSizes()
    {
        // Chapter 2 reads rows[1] = 5, chapter 7 reads rows[6] = 6. The leading 0 only pads the
        // index for chapter 1, which the loop skips.
        const int rows[] = {0, 5, 5, 8, 6, 7, 6}; // exam points of chapters 2..7 (index chapter - 1)
        int exerciseKeys = 0, answerKeys = 0, onlyAnswer = 0, onlyExercise = 0;
        for (int chapter = 2; chapter <= 7; ++chapter)
            for (int row = 0; row < rows[chapter - 1]; ++row)
                for (int exercise = 1; exercise <= 5; ++exercise) {
                    // A key counts as present when its command line is not empty.
                    // hasExerciseFolders() must give the same answer as the candidate-work table
                    // for each key walked.
                    const bool e =
                        !study::folderCommandLine(FolderKind::CandidateWork, chapter, row, exercise).isEmpty();
                    const bool a = !study::folderCommandLine(FolderKind::Answers, chapter, row, exercise).isEmpty();
                    QCOMPARE(study::hasExerciseFolders(chapter, row, exercise), e);
                    exerciseKeys += e;
                    answerKeys += a;
                    onlyAnswer += a && !e;
                    onlyExercise += e && !a;
                }
        // Rows marked "any" match every exercise number: count them once.
        const int anyRows = 8; // Word 3; Excel 2, 6, 7; PowerPoint 3, 4, 5; Access 6
        // An "any" row is hit by all five exercise numbers, so four of its hits are surplus: 8 * 4
        // = 32, which means the raw counts are 78 and 85.
        QCOMPARE(exerciseKeys - anyRows * 4, 46);
        QCOMPARE(answerKeys - anyRows * 4, 53);
        // These two need no correction because an "any" row has both folders and cancels out. The
        // totals fit together: 46 - 1 and 53 - 8 both leave 45 shared keys.
        QCOMPARE(onlyAnswer, 8);
        QCOMPARE(onlyExercise, 1);
    }

    // The per-exercise tables agree with each other and with the load over
    // every exercise the bank offers: a visible button always has something
    // to open, and what the load shows for exercise 1 is what stepping back
    // to it shows.
    void tablesAgreeOverAllExercises()
    {
        // Counted so that the conditional checks below cannot pass by never running; the totals
        // are compared after the loop.
        int samples = 0, captions = 0;
        for (const study::ExamPoint& p : study::examPointTable()) {
            const QString where = QStringLiteral("chapter %1 row %2").arg(p.chapter).arg(p.row);
            QVERIFY2(study::hasExerciseFolders(p.chapter, p.row, 1) == p.atLoad.folderButtons, qPrintable(where));
            for (int e = 1; e <= p.exercises; ++e) {
                const QString at = where + QStringLiteral(" exercise %1").arg(e);
                const bool answers = !study::folderCommandLine(FolderKind::Answers, p.chapter, p.row, e).isEmpty();
                QVERIFY2(study::hintShowsAnswerButton(p.chapter, p.row, e) == answers, qPrintable(at));
                const QString caption = study::openApplicationCaption(p.chapter, p.row, e);
                if (!caption.isEmpty()) {
                    ++captions;
                    QVERIFY2(!study::programsForCaption(caption).isEmpty(), qPrintable(at));
                    // Only exercise 1 is on show at load, so only its caption can be compared with
                    // the load state.
                    if (e == 1)
                        QCOMPARE(caption, p.atLoad.openApplication.caption);
                }
                if (study::sampleWindow(p.chapter, p.row, e) != 0) {
                    ++samples;
                    QCOMPARE(p.chapter, 3);
                }
                if (p.layout == study::RowLayout::AccessText) {
                    int links = 0;
                    // A link with exercise 0 belongs to every exercise of its exam point, so it is
                    // added to the count for each e.
                    for (const shared::AccessDemoLink& l : shared::accessDemoLinkTable())
                        links += l.examPoint == p.row && (l.exercise == 0 || l.exercise == e);
                    QVERIFY2(study::accessLinkCount(p.row, e) == links, qPrintable(at));
                }
            }
            // Checked apart from the exercise loop, because the load caption may be set where
            // openApplicationCaption() returns nothing for exercise 1.
            if (!p.atLoad.openApplication.caption.isEmpty())
                QVERIFY2(!study::programsForCaption(p.atLoad.openApplication.caption).isEmpty(), qPrintable(where));
        }
        QCOMPARE(samples, 5);
        QCOMPARE(captions, 4);
        // Beyond the exercises there is nothing to reveal.
        QCOMPARE(study::accessLinkCount(2, 6), 0);
        QCOMPARE(study::accessLinkCount(0, 1), 0);
        QCOMPARE(study::accessLinkCount(7, 1), 0);
    }

    void commandLines_data()
    {
        // The enum travels as an int and is cast back to FolderKind in commandLines(). Column
        // names must match the QFETCH names there.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("line");
        const int work = int(FolderKind::CandidateWork), source = int(FolderKind::SourceMaterial),
                  answers = int(FolderKind::Answers);
        // The folder name joins chapter, row and exercise: 3, 1, 2 gives 312. Expected lines are
        // read as UTF-8 when streamed into the QString column, so this source must stay UTF-8.
        QTest::newRow("word 312 work") << work << 3 << 1 << 2
                                       << "explorer /n,C:\\Norvane\\考生文件夹\\考点练习\\WORD\\312";
        // Chapter 2 differs twice: its folders sit under another product root, and they are named
        // by the exercise number alone.
        QTest::newRow("windows 2 work") << work << 2 << 3 << 2
                                        << "explorer /n,C:\\Tovaren(试用版)\\考生文件夹\\考点练习\\WINDOWS\\2";
        // A row that matches any exercise number still leads to one fixed folder: exercise 0 gives
        // 421 here, and exercise 3 gives 661 in the Access case below.
        QTest::newRow("excel any source")
            << source << 4 << 2 << 0 << "explorer /n,C:\\Norvane\\原始素材\\考点练习\\EXCEL\\421";
        QTest::newRow("access 621 work") << work << 6 << 2 << 1
                                         << "explorer /n,C:\\Norvane\\考生文件夹\\考点练习\\ACCESS\\621";
        QTest::newRow("access any source")
            << source << 6 << 6 << 3 << "explorer /n,C:\\Norvane\\原始素材\\考点练习\\ACCESS\\661";
        QTest::newRow("windows answer 1")
            << answers << 2 << 3 << 1 << "explorer /n,C:\\Tovaren(试用版)\\答案\\考点练习\\WINDOWS\\1";
        QTest::newRow("internet answer") << answers << 7 << 4 << 2
                                         << "explorer /n,C:\\Norvane\\答案\\考点练习\\互联网应用基础\\742";
        QTest::newRow("word row 3 exercise 0")
            << answers << 3 << 3 << 0 << "explorer /n,C:\\Norvane\\答案\\考点练习\\WORD\\331";
        QTest::newRow("ppt answer 511") << answers << 5 << 1 << 1
                                        << "explorer /n,C:\\Norvane\\答案\\考点练习\\PPT\\511";
        // Keys without a folder must give an empty line, not a path to a folder that does not
        // exist.
        QTest::newRow("word 324 has no answer") << answers << 3 << 2 << 4 << "";
        QTest::newRow("access row 1 no work") << work << 6 << 1 << 1 << "";
        QTest::newRow("internet row 4 exercise 3") << answers << 7 << 4 << 3 << "";
        QTest::newRow("windows row 0") << work << 2 << 0 << 1 << "";
        QTest::newRow("no chapter") << answers << 0 << 0 << 1 << "";
    }
    void commandLines()
    {
        QFETCH(int, kind);
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(QString, line);
        QCOMPARE(study::folderCommandLine(FolderKind(kind), chapter, row, exercise), line);
    }

    void launchTable_data()
    {
        // Must run first: it has to supply the caption and programs columns, since nothing here
        // declares them before the extra rows are added.
        addLaunchCaptionRows();
        // Captions outside the table, compared exactly.
        QTest::newRow("letter case differs") << "打开[IE]应用程序" << QStringList{};
        QTest::newRow("design caption") << "Command3" << QStringList{};
    }
    void launchTable()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, programs);
        QCOMPARE(study::programsForCaption(caption), programs);
    }
};

QTEST_GUILESS_MAIN(ExerciseToolsTest)
#include "test_exercise_tools.moc"
