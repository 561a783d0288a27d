/*
 * Shows Form72 and Form73 and checks which cells of the shared store Module1::sheet() they write
 * for the key in Form10's combo box. Form72 answers for sets 1 to 12 and Form73 for 13 to 20. The
 * writing happens when a window loads, so the sentinels and the key must be in place before the
 * first Show, and a later key has no effect until the windows are unloaded. Each test first makes
 * a TestEnv, then prepares the store and shows the windows.
 */
#include "banks/data/written_bank.h"
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "support/fixture.h"
#include <QtTest>

namespace {

// Every cell of the store holds a sentinel naming its place, so that any write
// shows and any cell the load must leave is seen to be left.
void fillWithSentinels()
{
    auto& s = Module1::sheet();
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            s.columns[c][r] = QStringLiteral("s%1/%2").arg(c).arg(r);
    for (int r = 0; r < Module1::kRows; ++r)
        s.chosenLetters[r] = QStringLiteral("L%1").arg(r);
    // Arbitrary marks for the two numbers, which have no cell in the columns; tests look for 7 and
    // 9 again after a load.
    s.currentQuestion = 7;
    s.questionCount = 9;
}

bool isSentinel(int column, int row)
{
    return Module1::sheet().columns[column][row].text() == QStringLiteral("s%1/%2").arg(column).arg(row);
}

// Counts the cells that have lost their own sentinel, including any that were emptied. The chosen
// letters and the two numbers are not part of the count and need checks of their own.
int writtenCells()
{
    int n = 0;
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            n += isSentinel(c, r) ? 0 : 1;
    return n;
}

// setEditText puts in the text even when the list has no such entry, which lets the tests try keys
// that name no set.
void setKey(const QString& key)
{
    forms::get<Form10>().Combo1->setEditText(key);
}

// Shows and at once hides both windows, as the paper's start does.
void loadBoth()
{
    forms::get<Form72>().Show();
    forms::get<Form72>().Hide();
    forms::get<Form73>().Show();
    forms::get<Form73>().Hide();
}

} // namespace

class TestWrittenBankWindows : public QObject {
    Q_OBJECT
private slots:
    // Sets 12 and 13 stand on either side of the division between the two windows.
    void eachSetIsWrittenByItsOwnWindow_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("byFirst");
        QTest::newRow("第1套") << "第1套" << true;
        QTest::newRow("第4套") << "第4套" << true;
        QTest::newRow("第12套") << "第12套" << true;
        QTest::newRow("第13套") << "第13套" << false;
        QTest::newRow("第20套") << "第20套" << false;
    }

    void eachSetIsWrittenByItsOwnWindow()
    {
        QFETCH(QString, key);
        QFETCH(bool, byFirst);
        const bank::ItemSet* set = banks::writtenSet(key);
        QVERIFY(set);
        TestEnv env;
        fillWithSentinels();
        setKey(key);
        forms::get<Form72>().Show();
        // 260 cells agree with 20 x 4 + 15 x 5 = 155 options plus three cells for each of the 35
        // items, among them the stem and key compared below. For sets from 13 on, Form72 must
        // leave everything alone.
        QCOMPARE(writtenCells(), byFirst ? 260 : 0);
        forms::get<Form73>().Show();
        // The total is the same for every row: Form73 adds nothing after Form72 has written, or
        // writes all 260 itself.
        QCOMPARE(writtenCells(), 260);
        auto& s = Module1::sheet();
        for (const bank::Item& item : set->items) {
            // The item number is the row, so item 1 stands in row 1 and row 0 stays unused.
            QCOMPARE(s.QuestionStem()[item.no].text(), item.stemText());
            QCOMPARE(s.AnswerKey()[item.no].text(), item.key);
        }
    }

    void keysThatNameNoSetWriteNothing_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* k : {" 第1套", "第1套 ", "第01套", "第一套", "第21套", "第０套", "", "第2"})
            QTest::newRow(k) << QString::fromUtf8(k);
    }

    void keysThatNameNoSetWriteNothing()
    {
        QFETCH(QString, key);
        TestEnv env;
        fillWithSentinels();
        setKey(key);
        loadBoth();
        QCOMPARE(writtenCells(), 0);
        // Checked apart because writtenCells does not look at this number.
        QCOMPARE(Module1::sheet().currentQuestion.number(), 7);
    }

    // Hiding a window leaves it loaded, so showing it again under another key must not write. Only
    // unloading makes the next Show load anew. The first stems of sets 1 and 2 differ, so a wrong
    // write would be seen.
    void aLoadedWindowWritesNothingUntilUnloaded()
    {
        TestEnv env;
        setKey(QStringLiteral("第1套"));
        loadBoth();
        const QString first = Module1::sheet().QuestionStem()[1].text();
        setKey(QStringLiteral("第2套"));
        loadBoth(); // still loaded: no load runs
        QCOMPARE(Module1::sheet().QuestionStem()[1].text(), first);
        forms::unload<Form72>();
        forms::unload<Form73>();
        loadBoth();
        QCOMPARE(Module1::sheet().QuestionStem()[1].text(),
                 banks::writtenSet(QStringLiteral("第2套"))->item(1)->stemText());
    }

    void withoutTheSetChooserSet1IsWritten()
    {
        TestEnv env;
        // setKey is left out on purpose here, as it would touch Form10 before Form72 does. Asking
        // isLoaded before get below shows that it was Form72's load that brought the chooser in,
        // hidden.
        QVERIFY(!forms::isLoaded<Form10>());
        forms::get<Form72>().Show();
        QVERIFY(forms::isLoaded<Form10>());
        QVERIFY(!forms::get<Form10>().isVisible());
        QCOMPARE(Module1::sheet().AnswerKey()[1].text(), banks::writtenSet(QStringLiteral("第1套"))->item(1)->key);
    }

    void cellsOutsideTheLayoutKeepWhatTheyHeld()
    {
        // One set for each window, so that both are held to the same layout.
        for (int n : {1, 13}) {
            const QString key = sets::key(n);
            TestEnv env;
            fillWithSentinels();
            setKey(key);
            loadBoth();
            using Module1::Column;
            for (int c = 0; c < Module1::kColumns; ++c) {
                QVERIFY(isSentinel(c, 0));
                for (int r = 36; r < Module1::kRows; ++r)
                    QVERIFY(isSentinel(c, r));
            }
            // Rows 1 to 20 are single choice with four options, so column E must keep its
            // sentinels there.
            for (int r = 1; r <= 20; ++r)
                QVERIFY(isSentinel(int(Column::OptionE), r));
            for (Column c : {Column::RequirementHint1, Column::RequirementHint3, Column::RequirementHint4,
                             Column::RequirementHint5})
                for (int r = 1; r <= 35; ++r)
                    QVERIFY(isSentinel(int(c), r));
            QCOMPARE(Module1::sheet().chosenLetters[3], QStringLiteral("L3"));
            QCOMPARE(Module1::sheet().questionCount.number(), 9);
        }
    }

    void windowsAreEmptyAndNamedAfterThemselves()
    {
        TestEnv env;
        QCOMPARE(forms::get<Form72>().windowTitle(), QStringLiteral("Form72"));
        QCOMPARE(forms::get<Form73>().windowTitle(), QStringLiteral("Form73"));
        // findChildren searches every level, so an empty list means the window has no widget
        // inside it at all.
        QVERIFY(forms::get<Form72>().findChildren<QWidget*>().isEmpty());
    }
};

// Creates a QApplication, which widgets need.
QTEST_MAIN(TestWrittenBankWindows)
#include "test_written_bank_windows.moc"
