/*
 * Checks the sheet of cells that the exam and exercise code share, and the set keys that choose
 * what is loaded into it. The sheet tests take the one Store that sheet() returns by reference, so
 * what a test writes stays there until init() resets it. The loader test runs a set load, an
 * exercise load and a second set load in turn, copying the Store between steps and comparing cell
 * by cell. The data-driven tests cover how a Cell reads as text and number, and which keys name a
 * set.
 */
#include "common/set_keys.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "study/data/exercise_bank.h"
#include <QtTest>

using namespace Module1;
// Lets a Cell travel through QVariant, which addColumn<Cell> and QFETCH(Cell, ...) below depend
// on. The macro has to stand at global scope.
Q_DECLARE_METATYPE(Cell)

class StoreTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { resetForTests(); }

    void startsEmpty()
    {
        Store& s = sheet();
        QCOMPARE(s.currentQuestion.number(), 0);
        QCOMPARE(s.currentQuestion.text(), QString());
        for (const Cell* scalar : {&s.questionCount, &s.fillInTries})
            QVERIFY(scalar->isEmpty() && scalar->number() == 0 && scalar->text().isEmpty());
        QCOMPARE(s.singleChoiceScore(), 0);
        QCOMPARE(s.multipleChoiceScore(), 0);
        QCOMPARE(s.clozeScore(), 0);
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                QVERIFY(s.columns[c][r].text().isEmpty() && s.columns[c][r].number() == 0);
        for (const QString& letters : s.chosenLetters)
            QVERIFY(letters.isEmpty());
    }

    void cellReads_data()
    {
        QTest::addColumn<Cell>("cell");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << Cell() << "" << 0;
        QTest::newRow("integer") << Cell(37) << "37" << 37;
        QTest::newRow("negative") << Cell(-5) << "-5" << -5;
        // A signed 16-bit number ends at 32767 and would turn 40000 into -25536.
        QTest::newRow("past 16 bits, not wrapped") << Cell(40000) << "40000" << 40000;
        QTest::newRow("numeric text") << Cell(QStringLiteral("12")) << "12" << 12;
        // Text that is not a number as a whole reads as 0; the 1 inside it is not picked out.
        QTest::newRow("chinese text") << Cell(QStringLiteral("第1套")) << "第1套" << 0;
        QTest::newRow("blank text") << Cell(QStringLiteral(" ")) << " " << 0;
    }
    void cellReads()
    {
        QFETCH(Cell, cell);
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(cell.text(), text);
        QCOMPARE(cell.number(), number);
    }

    void writesStayInTheirCell()
    {
        Store& s = sheet();
        s.QuestionStem()[37] = QStringLiteral("1.请在考生文件夹下完成如下操作：");
        s.AnalysisText()[37] = QStringLiteral("（1）…");
        QCOMPARE(s.QuestionStem()[37].text(), QStringLiteral("1.请在考生文件夹下完成如下操作："));
        // The rows on either side and another column at the same row would show a write that
        // landed one off.
        QVERIFY(s.QuestionStem()[36].isEmpty());
        QVERIFY(s.QuestionStem()[38].isEmpty());
        QVERIFY(s.OptionA()[37].isEmpty());
        // Each hint column is its own column.
        s.RequirementHint1()[1] = QStringLiteral("h1");
        s.RequirementHint3()[1] = QStringLiteral("h3");
        QCOMPARE(s.RequirementHint1()[1].text(), QStringLiteral("h1"));
        QCOMPARE(s.RequirementHint3()[1].text(), QStringLiteral("h3"));
        QVERIFY(s.RequirementHint4()[1].isEmpty());
    }

    void outOfRangeRowsAreHarmless()
    {
        Store& s = sheet();
        s.OptionA()[71] = QStringLiteral("lost");
        s.OptionA()[-1] = QStringLiteral("lost");
        QVERIFY(s.OptionA()[71].isEmpty());
        QVERIFY(s.OptionA()[-1].isEmpty());
        // Rows 70 and 0 are the neighbours of the two bad indexes, so a write clamped into range
        // instead of dropped would turn up here.
        QVERIFY(s.OptionA()[70].isEmpty());
        QVERIFY(s.OptionA()[0].isEmpty());
    }

    // One sheet serves every feature: each loader writes only its own rows
    // and columns, so a mock set's tasks survive a later exercise load, and
    // the exercises' columns beyond their rows keep what was there.
    void loadersShareTheSheet()
    {
        Store& s = sheet();
        // Two marks that neither loader may touch: row 50 lies outside the set's rows 37 to 44,
        // and chosenLetters is not part of the columns.
        s.OptionE()[50] = QStringLiteral("B");
        s.chosenLetters[3] = QStringLiteral("ABD");
        QVERIFY(mockexam::writeRows(QStringLiteral("第3套"), s));
        // A copy, because s refers to the live sheet that the next load changes.
        const Store afterSet = s;
        QVERIFY(!s.QuestionStem()[37].text().isEmpty() && !s.AnalysisText()[44].text().isEmpty());

        QVERIFY(study::loadExercises(3, 1, s).examPoint); // five Word exercises
        QCOMPARE(s.questionCount.number(), 5);
        // Rows 0 to 20 are left out, as the exercises may write there; from row 21 on, the set's
        // tasks included, everything must be as before.
        for (int c = 0; c < kColumns; ++c)
            for (int r = 21; r < kRows; ++r)
                QVERIFY2(s.columns[c][r] == afterSet.columns[c][r],
                         qPrintable(QStringLiteral("column %1 row %2").arg(c).arg(r)));
        QCOMPARE(s.chosenLetters, afterSet.chosenLetters);
        QCOMPARE(s.OptionE()[50].text(), QStringLiteral("B"));

        // The next set replaces only the two columns of rows 37 to 44.
        const Store afterExercises = s;
        QVERIFY(mockexam::writeRows(QStringLiteral("第4套"), s));
        for (int c = 0; c < kColumns; ++c) {
            const bool written = c == int(Column::QuestionStem) || c == int(Column::AnalysisText);
            for (int r = 0; r < kRows; ++r) {
                const bool changed = !(s.columns[c][r] == afterExercises.columns[c][r]);
                // The equality works both ways: each of the 16 cells (two columns, eight rows)
                // must differ between the two sets, and no other cell may. QuestionStem row 40 has
                // to change, OptionA row 40 must not.
                QVERIFY2(changed == (written && r >= 37 && r <= 44),
                         qPrintable(QStringLiteral("column %1 row %2").arg(c).arg(r)));
            }
        }
        // A key that names no set writes nothing.
        const Store afterSecondSet = s;
        QVERIFY(!mockexam::writeRows(QStringLiteral("第21套"), s));
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows; ++r)
                QVERIFY(s.columns[c][r] == afterSecondSet.columns[c][r]);
    }

    // A set key read back to its number: only a key exactly as the set
    // chooser lists it names a set.
    void setKeyNumbers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("number");
        QTest::newRow("first") << "第1套" << 20 << 1;
        QTest::newRow("last") << "第20套" << 20 << 20;
        QTest::newRow("past the count") << "第21套" << 20 << 0;
        // With the next row this shows that the limit is the count passed in, itself included: of
        // 15 sets, 15 is found and 16 gives 0.
        QTest::newRow("within a smaller count") << "第15套" << 15 << 15;
        QTest::newRow("past a smaller count") << "第16套" << 15 << 0;
        QTest::newRow("zero") << "第0套" << 20 << 0;
        // QString::toInt would read "01", "+1" and " 1" as 1, so converting the middle part is not
        // enough; the spelling has to match too.
        QTest::newRow("leading zero") << "第01套" << 20 << 0;
        QTest::newRow("signed") << "第+1套" << 20 << 0;
        QTest::newRow("inner blank") << "第 1套" << 20 << 0;
        QTest::newRow("trailing blank") << "第1套 " << 20 << 0;
        QTest::newRow("full-width digit") << "第１套" << 20 << 0;
        QTest::newRow("typed prefix") << "第2" << 20 << 0;
        QTest::newRow("no number") << "第套" << 20 << 0;
        QTest::newRow("empty") << "" << 20 << 0;
    }
    void setKeyNumbers()
    {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(int, number);
        QCOMPARE(sets::number(key, count), number);
        // Only a found number goes back to a key, since 0 stands for no set: "第15套" gives 15, and
        // 15 must give "第15套" again.
        if (number > 0)
            QCOMPARE(sets::key(number), key);
    }
};

// Runs on a QCoreApplication, without a display, so no test here may create a widget.
QTEST_GUILESS_MAIN(StoreTest)
#include "test_store.moc"
