/*
 * Drives study::loadExercises with a chapter and a row and checks what it writes to a
 * Module1::Store, what it clears, what it leaves alone and which window decisions it returns. The
 * tests begin with usedStore, which fills each listed column with texts naming their own cell, so
 * a later look at a cell tells whether the load touched it; only the check of the exam point table
 * does without a store. The expectations per exam point sit in selection_data, and the helpers
 * verifyClearing and verifyUntouched are shared by the matching and the non-matching cases. Two
 * tests load twice into the same store and compare with a copy taken between the loads. Where a
 * chapter's JSON is not among the Qt resources, only the clearing, the count and the decisions are
 * checked.
 */
#include "study/data/access_text.h"
#include "study/data/exercise_bank.h"
#include "study/data/outlines.h"

#include <QFile>
#include <QTest>
#include <memory>

using study::OpenApplicationButton;

namespace {

// Last row that the load empties in QuestionStem and AnswerKey. The tests also use row
// kClearedRows + 1, that is 21, as a guard behind the cleared range, so a store column needs at
// least 22 rows.
constexpr int kClearedRows = 20;
// Lies outside the 1 to 5 exercises an exam point can have, so a count of 99 after a load means
// that the load did not set it.
constexpr int kOldCount = 99;

// Open-application button columns: 0 neither button touched, 7 Command7, 2 Command2.
constexpr int kUntouched = 0;
// These numbers only have to differ from each other and from kUntouched; buttonNumber is the one
// place that ties them to the enum.
constexpr int kCommand7 = 7;
constexpr int kCommand2 = 2;

// Maps the target to a plain int, which can be a test data column and is printed readably by
// QCOMPARE when a check fails.
int buttonNumber(OpenApplicationButton::Target target)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a target is added. Until it gets its own case, such a target would count as untouched.
    switch (target) {
    case OpenApplicationButton::Target::Command7: return kCommand7;
    case OpenApplicationButton::Target::Command2: return kCommand2;
    case OpenApplicationButton::Target::Unchanged: break;
    }
    // Reached by Unchanged, which breaks out of the switch.
    return kUntouched;
}

// The columns that usedStore fills and the checks walk through. A column left out here would be
// neither prefilled nor checked. The order does not matter to the callers.
const QList<Module1::Column>& allColumns()
{
    using C = Module1::Column;
    // Built once and kept for the whole run, which is what makes returning a reference valid.
    static const QList<C> columns{C::QuestionStem,     C::OptionA,          C::OptionB,          C::OptionC,
                                  C::OptionD,          C::OptionE,          C::AnswerKey,        C::AnalysisText,
                                  C::RequirementHint3, C::RequirementHint1, C::RequirementHint4, C::RequirementHint5};
    return columns;
}

// The columns the load does not clear first.
QList<Module1::Column> unclearedColumns()
{
    // Works on a copy: removing the two cleared columns must not shrink the shared static list.
    // Ten of the twelve columns remain.
    QList<Module1::Column> out = allColumns();
    out.removeAll(Module1::Column::QuestionStem);
    out.removeAll(Module1::Column::AnswerKey);
    return out;
}

// The text an untouched cell must still hold. It carries both the column's enum value and the row,
// for example "old 5/3" for value 5 and row 3, so a text that ended up in another row or column
// fails the comparison too. fewerExercisesAfterMore relies on the "old" prefix.
QString old(Module1::Column column, int row)
{
    return QStringLiteral("old %1/%2").arg(static_cast<int>(column)).arg(row);
}

// A store whose rows 0..21 hold recognisable earlier texts and whose count is 99.
std::unique_ptr<Module1::Store> usedStore()
{
    // The caller owns the store. Each test, and each data row of a test, makes a new one, so no
    // load sees the results of an earlier case.
    auto store = std::make_unique<Module1::Store>();
    for (Module1::Column c : allColumns())
        for (int row = 0; row <= kClearedRows + 1; ++row)
            store->column(c)[row] = old(c, row);
    store->questionCount = kOldCount;
    return store;
}

// Tells whether the chapter's JSON is in the Qt resources; the ":/" prefix addresses those and not
// the disk. The chapter must lie in 0..7, since at() does not accept an index outside the list;
// selection passes 2 to 7.
bool contentCompiledIn(int chapter)
{
    // Indexed directly by chapter number. The two empty entries stand for 0 and 1, so that chapter
    // 2 finds "windows7" and chapter 7 finds "internet".
    static const QStringList files{QString(),
                                   QString(),
                                   QStringLiteral("windows7"),
                                   QStringLiteral("word"),
                                   QStringLiteral("excel"),
                                   QStringLiteral("powerpoint"),
                                   QStringLiteral("access"),
                                   QStringLiteral("internet")};
    return QFile::exists(QStringLiteral(":/content/study/%1.json").arg(files.at(chapter)));
}

// Rows 1..20 of QuestionStem and AnswerKey beyond the written ones are empty,
// row 0 and row 21 untouched.
void verifyClearing(Module1::Store& store, int firstCleared)
{
    // Only these two columns are emptied by the load. A failing check returns from this helper
    // alone; Qt Test records the failure and the calling test carries on with its next line.
    for (Module1::Column c : {Module1::Column::QuestionStem, Module1::Column::AnswerKey}) {
        QCOMPARE(store.column(c)[0].text(), old(c, 0));
        // firstCleared is the row after the last written one: with 5 exercises rows 6 to 20 must
        // be empty, and with no match the caller passes 1 so that all twenty must be.
        for (int row = firstCleared; row <= kClearedRows; ++row)
            QVERIFY2(store.column(c)[row].text().isEmpty(), qPrintable(QStringLiteral("row %1").arg(row)));
        // Row 21 shows that the clearing stops at row 20.
        QCOMPARE(store.column(c)[kClearedRows + 1].text(), old(c, kClearedRows + 1));
    }
}

// Both ends are included, so 0 to kClearedRows + 1 covers every row that usedStore filled. If from
// is greater than to, nothing is checked.
void verifyUntouched(Module1::Store& store, Module1::Column c, int from, int to)
{
    for (int row = from; row <= to; ++row)
        QCOMPARE(store.column(c)[row].text(), old(c, row));
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to get its rows. Since Q_OBJECT stands in a .cpp file, the moc output has to be included at the
// end of that file.
class TestExerciseBank : public QObject {
    Q_OBJECT
private slots:
    void selection_data();
    void selection();
    void tableInSelectionOrder();
    void noMatch_data();
    void noMatch();
    void fewerExercisesAfterMore();
    void accessTextLeavesLabelCells();
};

void TestExerciseBank::selection_data()
{
    // The values streamed into each row below must follow the order and types of these columns. A
    // new column therefore needs a value at the same place in every row.
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("exercises");
    QTest::addColumn<bool>("accessText");
    QTest::addColumn<bool>("folderButtons");
    // In the rows below this is true exactly where the exam point has more than one exercise, so
    // changing a count from 1 to 2 or back affects this column as well.
    QTest::addColumn<bool>("navigation");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<QString>("caption");
    // Exercise 1 on screen, where the chapter's content is compiled in: its
    // intro line, and a fragment of its first requirement line (empty: not checked).
    QTest::addColumn<QString>("intro");
    QTest::addColumn<QString>("firstRequirement");

    // An empty text and a single space are different expectations: the comparison of intro and
    // caption is exact, so none and blank cannot be swapped.
    const QString none;
    const QString blank = QStringLiteral(" ");
    const QString word = QStringLiteral("打开[Word]应用程序");
    const QString excel = QStringLiteral("打开[Excel]应用程序");
    const QString ppt = QStringLiteral("打开[PowerPoint]应用程序");
    const QString access = QStringLiteral("打开[Access]应用程序");
    const QString ie = QStringLiteral("打开[Ie]应用程序");
    const QString explorer = QStringLiteral("打开[Windows资源管理器]");
    // Puts the file name into the intro line that the Excel rows share. The name is read as UTF-8,
    // so the literals passed in must reach the program in that encoding.
    auto excelIntro = [](const char* file) {
        return QStringLiteral("请打开考生文件夹中的“%1”，然后按下列要求对原文进行操作：").arg(QString::fromUtf8(file));
    };

    // Read in column order: one exercise, no Access text, no folder buttons, no navigation, and
    // Command7 as the target but hidden and without a caption. A target other than Unchanged thus
    // does not imply a visible button.
    QTest::addRow("chapter %d row %d", 2, 0)
        << 2 << 0 << QStringLiteral("操作系统基本知识") << 1 << false << false << false << kCommand7 << false << none
        << none << QStringLiteral("1.将桌面背景设置为一张图片。");
    QTest::addRow("chapter %d row %d", 2, 1)
        << 2 << 1 << QStringLiteral("Windows 7的窗口和对话框") << 1 << false << false << false << kCommand7 << true
        << QStringLiteral("打开[记事本和写字板程序]") << none << QStringLiteral("记事本");
    QTest::addRow("chapter %d row %d", 2, 2)
        << 2 << 2 << QStringLiteral("个性化设置Windows 7") << 1 << false << false << false << kCommand7 << false << none
        << none << QStringLiteral("控制面板");
    QTest::addRow("chapter %d row %d", 2, 3)
        << 2 << 3 << QStringLiteral("文件管理") << 3 << false << false << true << kCommand7 << true << explorer << none
        << QStringLiteral("1.请在D盘上建立文件夹MERVO.");
    QTest::addRow("chapter %d row %d", 2, 4)
        << 2 << 4 << QStringLiteral("Windows 7控制面板的使用") << 1 << false << false << false << kCommand7 << true
        << explorer << none << QStringLiteral("大图标");
    QTest::addRow("chapter %d row %d", 3, 0) << 3 << 0 << QStringLiteral("认识Word") << 1 << false << false << false
                                             << kCommand7 << true << word << blank << QStringLiteral("启动Word");
    QTest::addRow("chapter %d row %d", 3, 1)
        << 3 << 1 << QStringLiteral("Word的文档编辑") << 5 << false << false << true << kCommand7 << true << word
        << blank << QStringLiteral("空白文档");
    QTest::addRow("chapter %d row %d", 3, 2)
        << 3 << 2 << QStringLiteral("Word的文档排版") << 5 << false << true << true << kCommand7 << true << word
        << QStringLiteral("请打开考生文件夹中的“练习二”，然后按下列要求对原文进行编辑：") << QStringLiteral("隶书");
    QTest::addRow("chapter %d row %d", 3, 3)
        << 3 << 3 << QStringLiteral("Word的文档打印") << 1 << false << true << false << kCommand7 << true << word
        << QStringLiteral("请打开考生文件夹中的“练习三”，然后按下列要求进行编辑：")
        << QStringLiteral(
               "1.将文章页面设置为：自定义大小（宽度18厘米、高度12厘米）、横向；页边距为：上下为2.5厘米、左右为2厘米。");
    QTest::addRow("chapter %d row %d", 3, 4)
        << 3 << 4 << QStringLiteral("Word 2010的高级应用") << 3 << false << true << true << kCommand7 << true << word
        << QStringLiteral("请打开考生文件夹中的“奖学金名单.xlsx”和“奖学金奖状.docx”两个文件：")
        << QStringLiteral("将“奖学金名单.xlsx”内“获奖名单”工作表中的记录按照指定的模板制作成奖状。");
    QTest::addRow("chapter %d row %d", 4, 0) << 4 << 0 << QStringLiteral("认识Excel 2010") << 1 << false << false
                                             << false << kCommand7 << true << excel << blank << none;
    QTest::addRow("chapter %d row %d", 4, 1) << 4 << 1 << QStringLiteral("制作工作表") << 4 << false << false << true
                                             << kCommand7 << true << excel << blank << none;
    QTest::addRow("chapter %d row %d", 4, 2) << 4 << 2 << QStringLiteral("单元格的引用") << 1 << false << true << false
                                             << kCommand7 << true << excel << excelIntro("练习四") << none;
    QTest::addRow("chapter %d row %d", 4, 3) << 4 << 3 << QStringLiteral("图形和图表的编辑技巧") << 2 << false << true
                                             << true << kCommand7 << true << excel << excelIntro("练习七") << none;
    QTest::addRow("chapter %d row %d", 4, 4) << 4 << 4 << QStringLiteral("Excel中的函数及其应用") << 2 << false << true
                                             << true << kCommand7 << true << excel << excelIntro("练习五") << none;
    QTest::addRow("chapter %d row %d", 4, 5) << 4 << 5 << QStringLiteral("Excel数据管理") << 2 << false << true << true
                                             << kCommand7 << true << excel << excelIntro("练习十") << none;
    QTest::addRow("chapter %d row %d", 4, 6) << 4 << 6 << QStringLiteral("表格打印") << 1 << false << true << false
                                             << kCommand7 << true << excel << excelIntro("练习十二") << none;
    QTest::addRow("chapter %d row %d", 4, 7) << 4 << 7 << QStringLiteral("Excel其他应用") << 1 << false << true << false
                                             << kCommand7 << true << excel << excelIntro("练习十三") << none;
    QTest::addRow("chapter %d row %d", 5, 0) << 5 << 0 << QStringLiteral("了解PowerPoint 2010") << 1 << false << false
                                             << false << kCommand7 << true << ppt << blank << none;
    QTest::addRow("chapter %d row %d", 5, 1) << 5 << 1 << QStringLiteral("演示文稿制作") << 5 << false << false << true
                                             << kCommand7 << true << ppt << blank << none;
    QTest::addRow("chapter %d row %d", 5, 2) << 5 << 2 << QStringLiteral("文稿动画制作与放映") << 3 << false << true
                                             << true << kCommand7 << true << ppt << blank << none;
    QTest::addRow("chapter %d row %d", 5, 3) << 5 << 3 << QStringLiteral("文稿的打印") << 1 << false << true << false
                                             << kCommand7 << true << ppt << blank << none;
    QTest::addRow("chapter %d row %d", 5, 4) << 5 << 4 << QStringLiteral("PPT其他功能") << 1 << false << true << false
                                             << kCommand7 << true << ppt << blank << none;
    QTest::addRow("chapter %d row %d", 5, 5)
        << 5 << 5 << QStringLiteral("制作PPT的几个原则") << 1 << false << true << false << kCommand7 << true << ppt
        << QStringLiteral("请打开考生文件夹中的“无纸化考试”演示文稿，按照下列要求设置演示文稿：") << none;
    // The one Access row that loads like the other chapters: it uses Command7 and has an intro and
    // a requirement to check. The rows after it use the Access text layout and Command2.
    QTest::addRow("chapter %d row %d", 6, 0)
        << 6 << 0 << QStringLiteral("数据库的基本概念") << 1 << false << false << false << kCommand7 << true << access
        << blank << QStringLiteral("（1）请从开始菜单启动Access 2010数据库。");
    // Intro and first requirement are left empty for the Access text rows because selection
    // returns before it would compare them.
    QTest::addRow("chapter %d row %d", 6, 1) << 6 << 1 << QStringLiteral("Access数据库基本知识") << 2 << true << false
                                             << true << kCommand2 << true << access << none << none;
    QTest::addRow("chapter %d row %d", 6, 2) << 6 << 2 << QStringLiteral("Access数据库管理系统") << 5 << true << true
                                             << true << kCommand2 << true << access << none << none;
    QTest::addRow("chapter %d row %d", 6, 3) << 6 << 3 << QStringLiteral("结构化查询语言SQL") << 2 << true << true
                                             << true << kCommand2 << true << access << none << none;
    QTest::addRow("chapter %d row %d", 6, 4) << 6 << 4 << QStringLiteral("使用Access窗体实现数据处理") << 2 << true
                                             << true << true << kCommand2 << true << access << none << none;
    QTest::addRow("chapter %d row %d", 6, 5) << 6 << 5 << QStringLiteral("报表处理") << 2 << true << true << true
                                             << kCommand2 << true << access << none << none;
    QTest::addRow("chapter %d row %d", 6, 6) << 6 << 6 << QStringLiteral("Access编程") << 1 << true << true << false
                                             << kCommand2 << true << access << none << none;
    QTest::addRow("chapter %d row %d", 7, 0) << 7 << 0 << QStringLiteral("互联网的基本知识") << 1 << false << false
                                             << false << kCommand7 << false << none << blank << none;
    QTest::addRow("chapter %d row %d", 7, 1) << 7 << 1 << QStringLiteral("互联网的接入") << 1 << false << false << false
                                             << kCommand7 << false << none << blank << none;
    QTest::addRow("chapter %d row %d", 7, 2) << 7 << 2 << QStringLiteral("互联网信息浏览") << 2 << false << false
                                             << true << kCommand7 << true << ie << blank << none;
    QTest::addRow("chapter %d row %d", 7, 3) << 7 << 3 << QStringLiteral("电子邮件应用") << 2 << false << false << true
                                             << kCommand7 << true << ie << blank << none;
    QTest::addRow("chapter %d row %d", 7, 4)
        << 7 << 4 << QStringLiteral("个人网页的创建") << 2 << false << true << true << kCommand7 << true
        << QStringLiteral("打开[记事本]应用程序") << blank << none;
    QTest::addRow("chapter %d row %d", 7, 5) << 7 << 5 << QStringLiteral("计算机网络安全") << 2 << false << false
                                             << true << kCommand7 << true << ie << blank << none;
}

void TestExerciseBank::selection()
{
    QFETCH(int, chapter);
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(int, exercises);
    QFETCH(bool, accessText);
    QFETCH(bool, folderButtons);
    QFETCH(bool, navigation);
    QFETCH(int, button);
    QFETCH(bool, buttonShown);
    QFETCH(QString, caption);
    QFETCH(QString, intro);
    QFETCH(QString, firstRequirement);

    auto store = usedStore();
    const study::LoadResult result = study::loadExercises(chapter, row, *store);

    // Must come first, because QVERIFY leaves the test on failure and the lines below dereference
    // the pointer.
    QVERIFY(result.examPoint);
    // Compares pointers, so the load has to return the very entry that findExamPoint returns and
    // not an equal copy.
    QCOMPARE(result.examPoint, study::findExamPoint(chapter, row));
    QCOMPARE(result.examPoint->title, title);
    QCOMPARE(result.examPoint->exercises, exercises);
    QCOMPARE(result.examPoint->layout == study::RowLayout::AccessText, accessText);
    // Holds whether or not the chapter's content is present, unlike rowsWritten further down.
    QCOMPARE(store->questionCount.number(), exercises);

    // What the window shows right after the load, the same from the table and from the load.
    for (const study::LoadDecisions& d : {result.decisions, result.examPoint->atLoad}) {
        QCOMPARE(d.folderButtons, folderButtons);
        QCOMPARE(d.accessPanel, accessText);
        QCOMPARE(d.navigationFrames, navigation);
        QCOMPARE(buttonNumber(d.openApplication.target), button);
        QCOMPARE(d.openApplication.visible, buttonShown);
        QCOMPARE(d.openApplication.caption, caption);
    }

    if (accessText) {
        // The Access texts come from their own writer; the load only adds the
        // clearing before and the count after, and no label cell is touched.
        Module1::Store expected;
        // Repeats the load's clearing on a fresh store before the writer runs, so that the rows
        // the writer does not fill are empty on both sides of the comparison.
        for (int i = 1; i <= kClearedRows; ++i) {
            expected.QuestionStem()[i] = QString();
            expected.AnswerKey()[i] = QString();
        }
        // Besides giving the expected number of rows, this call fills the expected store, so it
        // has to stay ahead of the loop that compares the texts.
        QCOMPARE(result.rowsWritten, study::writeAccessExercises(row, expected));
        for (int i = 1; i <= kClearedRows; ++i) {
            QCOMPARE(store->QuestionStem()[i].text(), expected.QuestionStem()[i].text());
            QCOMPARE(store->AnswerKey()[i].text(), expected.AnswerKey()[i].text());
        }
        // OptionA is left out here because the Access texts use part of it for scratch lines; the
        // check after the loop covers its remaining rows.
        for (Module1::Column c : unclearedColumns()) {
            if (c != Module1::Column::OptionA)
                verifyUntouched(*store, c, 0, kClearedRows + 1);
        }
        // Rows 0 to 10 of OptionA are not checked; from row 11 up to the guard row 21 the earlier
        // texts must still be there.
        verifyUntouched(*store, Module1::Column::OptionA, 11, kClearedRows + 1);
        return;
    }

    // For example, with 3 exercises this demands empty cells in rows 4 to 20 and old texts in rows
    // 0 and 21.
    verifyClearing(*store, exercises + 1);
    // Without the JSON the load still clears, sets the count and decides about the window, but
    // writes no row, so the ten other columns must keep their old texts throughout.
    if (!contentCompiledIn(chapter)) {
        // Chapters 2 and 3 may not take this way out: if their resources are absent, the test
        // fails instead of passing with fewer checks.
        QVERIFY2(chapter > 3, "the Windows 7 and Word exercises are part of this build");
        QCOMPARE(result.rowsWritten, 0);
        for (Module1::Column c : unclearedColumns())
            verifyUntouched(*store, c, 0, kClearedRows + 1);
        return;
    }

    QCOMPARE(result.rowsWritten, exercises);
    QCOMPARE(store->QuestionStem()[1].text(), intro);
    if (!firstRequirement.isEmpty())
        QVERIFY2(store->OptionA()[1].text().contains(firstRequirement), qPrintable(store->OptionA()[1].text()));
    // All twelve cells of rows 1..n are written, nothing beyond.
    for (Module1::Column c : allColumns()) {
        // Only a change from the old text is required, so a cell that was deliberately written as
        // empty counts as written.
        for (int i = 1; i <= exercises; ++i)
            QVERIFY2(store->column(c)[i].text() != old(c, i), qPrintable(old(c, i)));
    }
    // QuestionStem and AnswerKey are missing here because verifyClearing has already checked their
    // rows outside the written range.
    for (Module1::Column c : unclearedColumns()) {
        verifyUntouched(*store, c, 0, 0);
        verifyUntouched(*store, c, exercises + 1, kClearedRows + 1);
    }
}

// Walks the table once and shows that it is sorted by chapter and row without gaps and that its
// titles agree with examPointTitles.
void TestExerciseBank::tableInSelectionOrder()
{
    const QList<study::ExamPoint>& table = study::examPointTable();
    QCOMPARE(table.size(), 37);
    int total = 0;
    // Starting with chapter 2 keeps the first entry from counting as a change of chapter.
    int previousChapter = 2;
    int expectedRow = 0;
    for (const study::ExamPoint& p : table) {
        if (p.chapter != previousChapter) {
            QCOMPARE(p.chapter, previousChapter + 1);
            // On a change of chapter expectedRow equals the number of rows just passed. After rows
            // 0 to 4 of chapter 2 it is 5, which must be the length of that chapter's title list.
            // The check has to run before the two variables are reset.
            QCOMPARE(expectedRow, study::examPointTitles(previousChapter).size());
            previousChapter = p.chapter;
            expectedRow = 0;
        }
        // QCOMPARE evaluates its arguments once, so the increment happens once per entry.
        QCOMPARE(p.row, expectedRow++);
        // value() gives an empty string for a row outside the title list, so a surplus entry shows
        // up as a failed comparison and not as an access out of range.
        QCOMPARE(p.title, study::examPointTitles(p.chapter).value(p.row));
        QVERIFY(p.exercises >= 1 && p.exercises <= 5);
        total += p.exercises;
    }
    QCOMPARE(previousChapter, 7);
    // The sum of the exercises column in selection_data. Adding or removing an exercise means
    // changing its row there and this total together.
    QCOMPARE(total, 73);
}

// Selections without an exam point: no row selected, the first row past a chapter's list, and
// chapters outside 2 to 7. Word, Excel and PowerPoint still set their button and caption, while
// the other chapters leave the buttons alone.
void TestExerciseBank::noMatch_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Word, no row selected") << 3 << -1 << kCommand7 << QStringLiteral("打开[Word]应用程序");
    QTest::newRow("Excel row beyond the list") << 4 << 8 << kCommand7 << QStringLiteral("打开[Excel]应用程序");
    QTest::newRow("PowerPoint row beyond the list")
        << 5 << 6 << kCommand7 << QStringLiteral("打开[PowerPoint]应用程序");
    QTest::newRow("Windows 7 row beyond the list") << 2 << 5 << kUntouched << QString();
    QTest::newRow("Access, no row selected") << 6 << -1 << kUntouched << QString();
    QTest::newRow("Access row beyond the list") << 6 << 7 << kUntouched << QString();
    QTest::newRow("Internet row beyond the list") << 7 << 6 << kUntouched << QString();
    QTest::newRow("no chapter option") << 0 << 0 << kUntouched << QString();
    QTest::newRow("chapter past the options") << 8 << 0 << kUntouched << QString();
}

void TestExerciseBank::noMatch()
{
    QFETCH(int, chapter);
    QFETCH(int, row);
    QFETCH(int, button);
    QFETCH(QString, caption);

    auto store = usedStore();
    const study::LoadResult result = study::loadExercises(chapter, row, *store);

    QVERIFY(!result.examPoint);
    QVERIFY(!study::findExamPoint(chapter, row));
    QCOMPARE(result.rowsWritten, 0);
    // The old count survives a load without a match, although the two columns are emptied all the
    // same.
    QCOMPARE(store->questionCount.number(), kOldCount);
    verifyClearing(*store, 1);
    for (Module1::Column c : unclearedColumns())
        verifyUntouched(*store, c, 0, kClearedRows + 1);

    QVERIFY(!result.decisions.folderButtons);
    QVERIFY(!result.decisions.accessPanel);
    QVERIFY(!result.decisions.navigationFrames);
    QCOMPARE(buttonNumber(result.decisions.openApplication.target), button);
    // Visibility needs no column of its own: in these cases the button is shown exactly when a
    // target is set.
    QCOMPARE(result.decisions.openApplication.visible, button != kUntouched);
    QCOMPARE(result.decisions.openApplication.caption, caption);
}

// Loads an exam point with five exercises and then one with three, to show what remains in rows 4
// and 5. It needs the Word content in the resources, since without it the first load would leave
// the "old" texts in place.
void TestExerciseBank::fewerExercisesAfterMore()
{
    auto store = usedStore();
    study::loadExercises(3, 1, *store); // five exercises
    // The snapshot must be taken between the two loads; the later comparisons use it as the state
    // before the second one.
    Module1::Store afterFive = *store;
    study::loadExercises(3, 4, *store); // three exercises

    QCOMPARE(store->questionCount.number(), 3);
    // The rows that only the first load filled: the stem and key are emptied by the second load,
    // while the other ten columns keep the texts of the five exercises.
    for (int row : {4, 5}) {
        QVERIFY(store->QuestionStem()[row].text().isEmpty());
        QVERIFY(store->AnswerKey()[row].text().isEmpty());
        for (Module1::Column c : unclearedColumns()) {
            // Makes sure the first load wrote this cell. Otherwise the next comparison would also
            // pass with a text that neither load had touched.
            QVERIFY(!afterFive.column(c)[row].text().startsWith(QStringLiteral("old")));
            QCOMPARE(store->column(c)[row].text(), afterFive.column(c)[row].text());
        }
    }
    // Earlier texts really were replaced in rows 1..3.
    for (int row = 1; row <= 3; ++row)
        QVERIFY(store->RequirementHint1()[row].text() != afterFive.RequirementHint1()[row].text());
}

// Loads Word texts and then Access texts over them. Both exam points have five exercises, so rows
// 1 to 5 are in use each time, yet apart from OptionA the columns that are not cleared must still
// show the Word texts.
void TestExerciseBank::accessTextLeavesLabelCells()
{
    auto store = usedStore();
    study::loadExercises(3, 1, *store);
    Module1::Store afterLabel = *store;
    study::loadExercises(6, 2, *store);

    QCOMPARE(store->questionCount.number(), 5);
    for (Module1::Column c : unclearedColumns()) {
        if (c == Module1::Column::OptionA)
            continue; // scratch lines of the Access texts
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(store->column(c)[row].text(), afterLabel.column(c)[row].text());
    }
}

// Creates a QCoreApplication without a GUI, so these tests run without a display and cannot create
// widgets.
QTEST_GUILESS_MAIN(TestExerciseBank)
#include "test_exercise_bank.moc"
