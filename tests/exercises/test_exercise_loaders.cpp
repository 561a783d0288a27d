/*
 * Loads question sets into the sheet returned by Module1::sheet() and compares its cells with the
 * bank and with what stood there before. Most tests first fill the listed cells with texts made
 * from their own column and row, so a cell that a load touched shows up as one that no longer
 * matches. Expected content comes mostly from findSet and findKey, which makes this a check of the
 * copying rather than of the wording. The last test replaces the direct key with two callbacks and
 * follows them through select to loadSelected. All tests share the one sheet, so it is reset
 * before each of them.
 */
#include "common/store.h"
#include "exercises/data/exercise_sets.h"
#include <QtTest>

// The fill-in and single-choice loaders by key: what a load writes, what it
// leaves, and how the chooser's selection picks the key.
using exercises::Kind;
using Module1::Column;

namespace {

// fillWithMarks and changedCells both walk this list. A column left out of it is neither marked
// nor compared, so a stray write there would go unnoticed.
constexpr Column kAll[] = {Column::QuestionStem,     Column::OptionA,          Column::OptionB,
                           Column::OptionC,          Column::OptionD,          Column::OptionE,
                           Column::AnswerKey,        Column::AnalysisText,     Column::RequirementHint3,
                           Column::RequirementHint1, Column::RequirementHint4, Column::RequirementHint5};

// Fills every cell with a text naming it, and QuestionCount with 99.
void fillWithMarks(Module1::Store& s)
{
    // Row 0 is marked too, although sets start at row 1, so that a load starting one row too early
    // is caught.
    for (Column c : kAll)
        for (int row = 0; row < Module1::kRows; ++row)
            s.column(c)[row] = QStringLiteral("mark %1/%2").arg(int(c)).arg(row);
    // A load that finds no set must leave this number standing.
    s.questionCount = 99;
}

// Must build exactly the text that fillWithMarks writes; if the two formats differ, changedCells
// reports every cell as changed.
QString mark(Column c, int row)
{
    return QStringLiteral("mark %1/%2").arg(int(c)).arg(row);
}

// The columns a load of this kind is expected to write. OptionE and the hint columns appear for no
// kind, so a write to one of them fails the comparison.
QList<Column> columnsOf(Kind kind)
{
    if (kind == Kind::FillIn)
        return {Column::QuestionStem, Column::AnswerKey, Column::AnalysisText};
    if (kind == Kind::ShortAnswer)
        return {Column::QuestionStem, Column::AnswerKey};
    // Reached by both choice kinds, which fill the same columns.
    return {Column::QuestionStem, Column::OptionA,   Column::OptionB,     Column::OptionC,
            Column::OptionD,      Column::AnswerKey, Column::AnalysisText};
}

// Which cells hold something other than their mark.
QStringList changedCells(Module1::Store& s)
{
    // Cells are named "column/row" by number, the same form in which loadWritesItsRowsOnly builds
    // its expected list.
    QStringList out;
    for (Column c : kAll)
        for (int row = 0; row < Module1::kRows; ++row)
            if (s.column(c)[row].text() != mark(c, row))
                out << QStringLiteral("%1/%2").arg(int(c)).arg(row);
    return out;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::FillIn: return QStringLiteral("fillin");
    case Kind::SingleChoice: return QStringLiteral("single");
    case Kind::AccessInternetChoice: return QStringLiteral("single2");
    case Kind::ShortAnswer: return QStringLiteral("short");
    }
    return {};
}

constexpr Kind kKinds[] = {Kind::FillIn, Kind::SingleChoice, Kind::AccessInternetChoice, Kind::ShortAnswer};

} // namespace

// Each data-driven test reads its rows from the _data slot of the same name, which Qt Test runs
// first.
class TestExerciseLoaders : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees cells left by an earlier one.
    void init() { Module1::resetForTests(); }

    // A key with its set writes rows 1..N of its kind's columns and
    // QuestionCount = N, and nothing else; a key without one writes nothing.
    void loadWritesItsRowsOnly_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        // Rows come from the key tables themselves, so a key added there is tested without a
        // change here.
        for (Kind kind : kKinds)
            for (const exercises::SetKey& key : exercises::keys(kind))
                QTest::newRow(qPrintable(kindName(kind) + " " + exercises::keyText(key.chapter, key.row)))
                    << kind << key.chapter << key.row;
    }

    void loadWritesItsRowsOnly()
    {
        QFETCH(Kind, kind);
        QFETCH(int, chapter);
        QFETCH(int, row);
        auto& s = Module1::sheet();
        fillWithMarks(s);
        const bank::ItemSet* set = exercises::findSet(kind, chapter, row);
        // The return value must agree with findSet: true exactly when the key has a set.
        QCOMPARE(exercises::loadSet(kind, chapter, row, s), set != nullptr);
        if (!set) {
            QCOMPARE(changedCells(s), QStringList());
            QCOMPARE(s.questionCount.number(), 99);
            return;
        }
        // The size is taken from the key table and not from the set, so a set that is longer or
        // shorter than its key promises fails below.
        const int n = exercises::findKey(kind, chapter, row)->size;
        QCOMPARE(s.questionCount.number(), n);
        QStringList expected;
        // For fill-in key 2,4 with its 3 questions this gives 3 columns times rows 1 to 3, so 9
        // cells.
        for (Column c : columnsOf(kind))
            for (int i = 1; i <= n; ++i)
                expected << QStringLiteral("%1/%2").arg(int(c)).arg(i);
        QStringList changed = changedCells(s);
        // Sorting both lists makes the comparison independent of the order in which the columns
        // were walked.
        expected.sort();
        changed.sort();
        QCOMPARE(changed, expected);
        const bank::Item* first = set->item(1);
        QCOMPARE(s.QuestionStem()[1].text(), first->stemText());
        // Checking the last row here and the first row above and below catches a copy that is
        // shifted by one at either end.
        QCOMPARE(s.AnswerKey()[n].text(), set->item(n)->keyText());
        // Short answers have no analysis column of their own; the explanation text is what lands
        // in AnswerKey.
        if (kind == Kind::ShortAnswer)
            QCOMPARE(s.AnswerKey()[1].text(), first->explanationText());
        else
            QCOMPARE(s.AnalysisText()[1].text(), first->explanationText());
        // Options are counted from 0 in the item, so index 3 is the one for column D.
        if (kind == Kind::SingleChoice || kind == Kind::AccessInternetChoice)
            QCOMPARE(s.OptionD()[1].text(), first->options.at(3));
    }

    // A smaller set leaves the rows beyond it as the larger one left them.
    void smallerSetLeavesTheRowsBeyondIt()
    {
        auto& s = Module1::sheet();
        QVERIFY(exercises::loadSet(Kind::FillIn, 2, 3, s));
        QCOMPARE(s.questionCount.number(), 13);
        // Rows 13 and 4 are remembered because they lie at the far end and just past the end of
        // the 3-row set loaded next.
        const QString stem13 = s.QuestionStem()[13].text();
        const QString key4 = s.AnswerKey()[4].text();
        QVERIFY(stem13.startsWith(QStringLiteral("13.")));
        QVERIFY(exercises::loadSet(Kind::FillIn, 2, 4, s));
        QCOMPARE(s.questionCount.number(), 3);
        QVERIFY(s.QuestionStem()[3].text().startsWith(QStringLiteral("3.")));
        QCOMPARE(s.QuestionStem()[13].text(), stem13);
        QCOMPARE(s.AnswerKey()[4].text(), key4);
        QCOMPARE(exercises::findSet(Kind::FillIn, 2, 4)->item(1)->stemText(), s.QuestionStem()[1].text());
    }

    // A smaller set after a larger one, for the Access single choices and
    // the short answers: rows 1..n are the new set's, the rows beyond it
    // keep the larger one's, QuestionCount is the smaller n.
    void laterSmallerSetKeepsTheRest_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("secondRow");
        QTest::newRow("single choice 6,0 then 6,6") << Kind::AccessInternetChoice << 0 << 6;
        QTest::newRow("short answer 6,0 then 6,1") << Kind::ShortAnswer << 0 << 1;
    }

    void laterSmallerSetKeepsTheRest()
    {
        QFETCH(Kind, kind);
        QFETCH(int, firstRow);
        QFETCH(int, secondRow);
        auto& s = Module1::sheet();
        fillWithMarks(s);
        QVERIFY(exercises::loadSet(kind, 6, firstRow, s));
        QVERIFY(exercises::loadSet(kind, 6, secondRow, s));
        const bank::ItemSet* first = exercises::findSet(kind, 6, firstRow);
        const bank::ItemSet* second = exercises::findSet(kind, 6, secondRow);
        QCOMPARE(s.questionCount.number(), second->count);
        // Up to the second set's count the row must come from the second set, after that from the
        // first. The first set has to be the larger one for the later rows to be tested at all.
        for (int row = 1; row <= first->count; ++row) {
            const bank::Item* item = row <= second->count ? second->item(row) : first->item(row);
            QCOMPARE(s.QuestionStem()[row].text(), item->stemText());
            QCOMPARE(s.AnswerKey()[row].text(), item->keyText());
            if (kind == Kind::AccessInternetChoice) {
                QCOMPARE(s.OptionB()[row].text(), item->options.at(1));
                QCOMPARE(s.AnalysisText()[row].text(), item->explanationText());
            } else {
                QCOMPARE(s.OptionA()[row].text(), mark(Column::OptionA, row));
                QCOMPARE(s.AnalysisText()[row].text(), mark(Column::AnalysisText, row));
            }
            QCOMPARE(s.OptionE()[row].text(), mark(Column::OptionE, row));
            QCOMPARE(s.RequirementHint1()[row].text(), mark(Column::RequirementHint1, row));
        }
        // Neither load reaches the row after the larger set, nor row 0, so both still hold their
        // marks.
        QCOMPARE(s.QuestionStem()[first->count + 1].text(), mark(Column::QuestionStem, first->count + 1));
        QCOMPARE(s.QuestionStem()[0].text(), mark(Column::QuestionStem, 0));
    }

    // Keys the tables do not have load nothing.
    void noSuchKeyWritesNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::newRow("single choice of Access") << Kind::SingleChoice << 6 << 0;
        QTest::newRow("single choice of Internet") << Kind::SingleChoice << 7 << 5;
        // Fill-in 2,4 exists, so this is the first row past the end of that chapter.
        QTest::newRow("row beyond Windows 7") << Kind::FillIn << 2 << 5;
        QTest::newRow("no chapter") << Kind::FillIn << 0 << 0;
        QTest::newRow("negative row") << Kind::SingleChoice << 2 << -1;
        QTest::newRow("chapter 8") << Kind::FillIn << 8 << 0;
        QTest::newRow("Word in the Access and Internet bank") << Kind::AccessInternetChoice << 3 << 0;
        QTest::newRow("row beyond Access") << Kind::AccessInternetChoice << 6 << 7;
        QTest::newRow("row beyond Internet, short answers") << Kind::ShortAnswer << 7 << 6;
        QTest::newRow("no row, short answers") << Kind::ShortAnswer << 2 << -1;
    }

    void noSuchKeyWritesNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(int, chapter);
        QFETCH(int, row);
        auto& s = Module1::sheet();
        fillWithMarks(s);
        // Makes sure the key is really absent from the table, so the refused load is not merely
        // due to a key without a set.
        QVERIFY(!exercises::findKey(kind, chapter, row));
        QVERIFY(!exercises::loadSet(kind, chapter, row, s));
        QCOMPARE(changedCells(s), QStringList());
        QCOMPARE(s.questionCount.number(), 99);
    }

    // The selection is asked key by key in table order, option first and row
    // second, both every time; the first key that holds is taken.
    void selectionIsReadKeyByKey()
    {
        QString reads;
        int chosenChapter = 2;
        // Both callbacks capture by reference, so changing chosenChapter or clearing reads later
        // acts on this same selection.
        exercises::Selection sel{[&](int k) {
                                     reads += QString::number(k);
                                     return k == chosenChapter;
                                 },
                                 [&] {
                                     reads += QLatin1Char('r');
                                     return 1;
                                 }};
        const exercises::SetKey* key = exercises::select(Kind::FillIn, sel);
        QVERIFY(key);
        QCOMPARE(std::pair(key->chapter, key->row), std::pair(2, 1));
        // The row callback always answers 1. The five chapter 1 keys fail on the chapter, key 2,0
        // passes on the chapter but fails on the row, and 2,1 passes on both and ends the search.
        // The "r" after each "1" shows that the row is read even when the chapter has already
        // failed.
        QCOMPARE(reads, QStringLiteral("1r1r1r1r1r2r2r"));
        // No chapter chosen: every key is asked, none holds.
        reads.clear();
        chosenChapter = 0;
        QVERIFY(!exercises::select(Kind::SingleChoice, sel));
        // One row read for each of the 29 single-choice keys, so the search ran through the whole
        // table.
        QCOMPARE(reads.count(QLatin1Char('r')), 29);
        // Chapter 1, reachable by key only, is selected like any other.
        chosenChapter = 1;
        auto& s = Module1::sheet();
        QVERIFY(exercises::loadSelected(Kind::SingleChoice, sel, s));
        // The row callback still answers 1, so this is the size of set 1,1.
        QCOMPARE(s.questionCount.number(), 33);
    }
};

QTEST_MAIN(TestExerciseLoaders)
#include "test_exercise_loaders.moc"
