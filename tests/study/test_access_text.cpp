// The Access exercises shown in the text panel (exam points 1 to 6): what
// writeAccessExercises puts into the store, the shape of every question text
// and solution (parts, lines, first lines, SQL lines, text tables that line up
// for double-width characters), the scratch rows left behind, the exercise
// given word for word, and the label-layout row of exam point 0 in the same file.
#include "common/store.h"
#include "study/data/access_text.h"
#include "support/content_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {
const QString kBreak = QStringLiteral("\r\n");
// Holds two separate lists: textExamPoints for the exercises of the text panel and examPoints for
// the label layout.
const QString kFile = QStringLiteral("study/access.json");
constexpr int kScratchRows = 10;

using Module1::Column;
using Module1::Store;

// Column and row are part of the text, so each cell's value is unique and a value moved from one
// cell to another shows up as a change too.
QString sentinel(int column, int row)
{
    return QStringLiteral("old %1/%2").arg(column).arg(row);
}

// A store in which every cell holds a recognisable text, with QuestionStem and
// AnswerKey of rows 1..20 emptied the way the bank does before it selects.
std::unique_ptr<Store> preparedStore()
{
    // Filling the whole store first lets the tests tell a cell that was never touched from one
    // that was written, even if it was written with an empty text.
    auto store = std::make_unique<Store>();
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            store->columns[c][r] = sentinel(c, r);
    // Row 0 and the rows above 20 keep their sentinels in both columns, so a write outside the
    // emptied range is still noticed.
    for (int r = 1; r <= 20; ++r) {
        store->QuestionStem()[r] = QString();
        store->AnswerKey()[r] = QString();
    }
    return store;
}

// For tests that load twice into one store. It leaves OptionA alone, and that is what lets scratch
// rows of the first load live on into the second.
void clearLikeTheBank(Store& store)
{
    for (int r = 1; r <= 20; ++r) {
        store.QuestionStem()[r] = QString();
        store.AnswerKey()[r] = QString();
    }
}

// Columns as seen on screen: a CJK character or full-width sign takes two.
int displayWidth(const QString& s)
{
    // Works per UTF-16 unit: below 0x80 counts one column, the rest two, including curly quotes.
    // "班级 S" is 2 + 2 + 1 + 1 = 6 columns wide.
    int width = 0;
    for (const QChar c : s)
        width += c.unicode() < 0x80 ? 1 : 2;
    return width;
}

QJsonObject textExamPoint(int row)
{
    // The default of -1 keeps an entry without a "row" from being read as row 0. If nothing
    // matches, the result is an empty object, whose members then read as missing and fail the
    // caller's comparisons.
    for (const QJsonValue& v : contentjson::object(kFile)[QStringLiteral("textExamPoints")].toArray())
        if (v[QStringLiteral("row")].toInt(-1) == row)
            return v.toObject();
    return {};
}

QJsonObject textExercise(int row, int number)
{
    // Looks the exam point up first and then searches its exercises by their stored number, not by
    // position. An unknown exam point leads to an empty array and so to an empty object.
    for (const QJsonValue& v : textExamPoint(row)[QStringLiteral("exercises")].toArray())
        if (v[QStringLiteral("exercise")].toInt(-1) == number)
            return v.toObject();
    return {};
}

bool isRule(const QString& line)
{
    // A rule starts and ends with a dash and has only dashes and bars between, so "--" is the
    // shortest one. A line such as "|--|" or a single "-" is not a rule.
    static const QRegularExpression rule(QStringLiteral("^-[-|]*-$"));
    return rule.match(line).hasMatch();
}

bool isPlainRule(const QString& line)
{
    // Plain rules form the top and bottom of a table and may also stand under a row that spans its
    // whole width.
    return isRule(line) && !line.contains(QLatin1Char('|'));
}

// Display columns at which `ch` occurs.
QList<int> columnsOf(const QString& line, QChar ch)
{
    // The column is recorded before the character's own width is added, so in "班级|" the bar is at
    // column 4, not at index 2.
    QList<int> out;
    int col = 0;
    for (const QChar c : line) {
        if (c == ch)
            out << col;
        col += c.unicode() < 0x80 ? 1 : 2;
    }
    return out;
}

// Display columns at which a run of non-blank characters starts.
QList<int> cellStarts(const QString& line)
{
    // Only the change from blank to non-blank records a start: "姓名  班级" gives 0 and 6, four
    // columns of text plus two spaces. Only the plain space counts as blank, so a full-width space
    // would count as part of a cell.
    QList<int> out;
    int col = 0;
    bool inCell = false;
    for (const QChar c : line) {
        const bool blank = c == QLatin1Char(' ');
        if (!blank && !inCell)
            out << col;
        inCell = !blank;
        col += c.unicode() < 0x80 ? 1 : 2;
    }
    return out;
}

// The width is in display columns. bars tells the two layouts apart: columns divided by "|" or
// columns aligned with spaces.
struct TextTable {
    int width = 0;
    bool bars = false;
};

// Finds the tables of a text (rule, row, rule, row, ..., rule) and checks that
// each lines up: plain outer rules, every line as wide as its rules, and
// either "|" at the same display columns in every bar rule and every row (a
// row without bars spans the table and is followed by a plain rule), or, in
// space-aligned tables, every cell starting in a column of the header row.
QList<TextTable> checkedTables(const QStringList& lines, QString* error)
{
    // On the first fault the function fills error and returns the tables accepted so far. It does
    // not clear error on success, so the caller has to pass in an empty string to judge the result
    // by it.
    QList<TextTable> tables;
    for (int i = 0; i < lines.size(); ++i) {
        if (!isRule(lines.at(i)))
            continue;
        int end = i;
        // Moves from rule to rule while exactly one row lies between them. With rules at 1, 3 and
        // 5 and text at 6, end goes from 1 to 3 to 5 and stops. Two rows in succession end the
        // table at the rule before them.
        while (end + 2 < lines.size() && !isRule(lines.at(end + 1)) && isRule(lines.at(end + 2)))
            end += 2;
        const QString where = QStringLiteral("table at line %1: ").arg(i + 1);
        // No row and rule followed, so the rule stands alone. Past this point end is at least i +
        // 2, which makes the header row at i + 1 a valid index.
        if (end == i) {
            *error = where + QStringLiteral("a rule without rows");
            return tables;
        }
        TextTable table;
        // A rule consists of ASCII characters only, so its size equals its display width.
        table.width = lines.at(i).size();
        if (!isPlainRule(lines.at(i)) || lines.at(end) != lines.at(i)) {
            *error = where + QStringLiteral("outer rules differ or carry bars");
            return tables;
        }
        // Takes the columns of the last rule that carries bars. The loop below holds every other
        // bar rule and the rows against them, so it does not matter which rule serves as the
        // reference.
        QList<int> barColumns;
        for (int k = i + 1; k < end; k += 2)
            if (!isPlainRule(lines.at(k + 1)))
                barColumns = columnsOf(lines.at(k + 1), QLatin1Char('|'));
        table.bars = !barColumns.isEmpty();
        const QList<int> headerStarts = cellStarts(lines.at(i + 1));
        for (int k = i; k <= end; ++k) {
            const QString& line = lines.at(k);
            // Compares display width, not size: a row with Chinese text has fewer characters than
            // its rule but must fill the same number of columns.
            if (displayWidth(line) != table.width) {
                *error = where + QStringLiteral("line %1 is %2 columns wide, rules %3")
                                     .arg(k + 1)
                                     .arg(displayWidth(line))
                                     .arg(table.width);
                return tables;
            }
            if (isRule(line)) {
                // A plain rule is accepted anywhere in a barred table, since it may close a
                // spanning row. One with bars must repeat the reference columns exactly.
                if (!isPlainRule(line) && columnsOf(line, QLatin1Char('|')) != barColumns) {
                    *error = where + QStringLiteral("rule at line %1 has other bars").arg(k + 1);
                    return tables;
                }
                continue;
            }
            if (table.bars) {
                const QList<int> bars = columnsOf(line, QLatin1Char('|'));
                // The line after a row is a rule inside the table, so k + 1 stays in range. A row
                // without bars passes only above a plain rule. Above a rule with bars it counts as
                // a row that lost its dividers.
                const bool spanning = bars.isEmpty() && isPlainRule(lines.at(k + 1));
                if (bars != barColumns && !spanning) {
                    *error = where + QStringLiteral("bars of line %1 do not line up").arg(k + 1);
                    return tables;
                }
            } else {
                const QList<int> starts = cellStarts(line);
                // A row may leave cells out, but each cell it has must start where a header cell
                // starts, and its first cell must start under the header's first one.
                for (int s : starts)
                    if (!headerStarts.contains(s) || starts.first() != headerStarts.first()) {
                        *error =
                            where +
                            QStringLiteral("cell of line %1 at column %2 is off the header columns").arg(k + 1).arg(s);
                        return tables;
                    }
            }
        }
        tables << table;
        // The loop's own increment then steps past the closing rule. Otherwise that rule would be
        // taken for the start of another table and reported as having no rows.
        i = end;
    }
    return tables;
}

// Returns the name of the first fault found, or an empty string, so that a failing QCOMPARE prints
// the reason.
QString lineBreakFault(const QString& text)
{
    QString rest = text;
    // Once the pairs are collapsed, a remaining carriage return must have stood alone. The
    // original text is left as it is, because the next check counts its pairs.
    rest.replace(kBreak, QStringLiteral("\n"));
    if (rest.contains(QLatin1Char('\r')))
        return QStringLiteral("lone carriage return");
    // Each pair contributes one line feed, so a difference between the counts means line feeds
    // without a carriage return.
    if (text.count(QLatin1Char('\n')) != text.count(kBreak))
        return QStringLiteral("lone line feed");
    if (text.contains(QLatin1Char('\t')))
        return QStringLiteral("tab");
    if (text.endsWith(QLatin1Char('\n')))
        return QStringLiteral("ends with a line break");
    return {};
}
} // namespace

// Each test method builds its own store, so the order of the tests does not matter. Within one
// test, the second of two loads sees the scratch rows left by the first.
class TestAccessText : public QObject {
    Q_OBJECT
private slots:
    void examPointsOutsideTheTextLayoutWriteNothing_data();
    void examPointsOutsideTheTextLayoutWriteNothing();
    void writesOnlyTextAnswerAndScratchCells_data();
    void writesOnlyTextAnswerAndScratchCells();
    void exerciseShape_data();
    void exerciseShape();
    void gradeSheetAndResultReportRules();
    void sqlExercises_data();
    void sqlExercises();
    void folderNames();
    void scratchRowsAfterComposition_data();
    void scratchRowsAfterComposition();
    void olderScratchRowsSurviveALaterLoad();
    void programmingExerciseWordForWord();
    void labelRowOfExamPointZero();
};

void TestAccessText::examPointsOutsideTheTextLayoutWriteNothing_data()
{
    // The valid range is 1 to 6. The rows take both neighbours, 0 and 7, as well as a negative and
    // a far larger number. Exam point 0 exists in the content file, but in its label list.
    QTest::addColumn<int>("examPoint");
    QTest::addRow("label exam point 0") << 0;
    QTest::addRow("past the last") << 7;
    QTest::addRow("no selection") << -1;
    QTest::addRow("far out") << 100;
}

void TestAccessText::examPointsOutsideTheTextLayoutWriteNothing()
{
    QFETCH(int, examPoint);
    auto store = preparedStore();
    // The state before the call has to be kept apart, because the writer changes the store it is
    // given.
    const Store before = *store;
    QCOMPARE(study::writeAccessExercises(examPoint, *store), 0);
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            QVERIFY2(store->columns[c][r] == before.columns[c][r],
                     qPrintable(QStringLiteral("column %1 row %2 changed").arg(c).arg(r)));
}

void TestAccessText::writesOnlyTextAnswerAndScratchCells_data()
{
    // n is the number of exercises of the exam point and also the expected return value. The six
    // rows add up to 14, one for each row of exerciseShape_data.
    QTest::addColumn<int>("examPoint");
    QTest::addColumn<int>("n");
    QTest::addRow("1 basics") << 1 << 2;
    QTest::addRow("2 management system") << 2 << 5;
    QTest::addRow("3 SQL") << 3 << 2;
    QTest::addRow("4 forms") << 4 << 2;
    QTest::addRow("5 reports") << 5 << 2;
    QTest::addRow("6 programming") << 6 << 1;
}

void TestAccessText::writesOnlyTextAnswerAndScratchCells()
{
    QFETCH(int, examPoint);
    QFETCH(int, n);
    auto store = preparedStore();
    const Store before = *store;
    QCOMPARE(study::writeAccessExercises(examPoint, *store), n);

    for (int r = 1; r <= n; ++r) {
        // Trimmed first because a composed text starts with a line break, which alone would make
        // the cell look filled.
        QVERIFY(!store->QuestionStem()[r].text().trimmed().isEmpty());
        QVERIFY(!store->AnswerKey()[r].text().trimmed().isEmpty());
    }
    for (int c = 0; c < Module1::kColumns; ++c) {
        const auto column = static_cast<Column>(c);
        for (int r = 0; r < Module1::kRows; ++r) {
            // Rows n + 1 to 20 of these two columns are not exempt, so they must stay empty as
            // prepared, and row 0 must keep its sentinel.
            const bool written = (column == Column::QuestionStem || column == Column::AnswerKey) && r >= 1 && r <= n;
            // Rows 1 to 10 of OptionA are only exempted here, for direct exam points too. What
            // they must hold is checked in scratchRowsAfterComposition.
            const bool scratch = column == Column::OptionA && r >= 1 && r <= kScratchRows;
            if (written || scratch)
                continue;
            QVERIFY2(store->columns[c][r] == before.columns[c][r],
                     qPrintable(QStringLiteral("column %1 row %2 changed").arg(c).arg(r)));
        }
    }
}

void TestAccessText::exerciseShape_data()
{
    // textParts and solutionParts are compared only for composed exercises, so direct ones carry
    // 0. The line counts leave out the empty line before a leading break, and tableWidths lists
    // the tables in the order they appear.
    QTest::addColumn<int>("examPoint");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<int>("textParts");
    QTest::addColumn<int>("textLines");
    QTest::addColumn<int>("solutionParts");
    QTest::addColumn<int>("solutionLines");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QList<int>>("tableWidths");
    QTest::addColumn<bool>("barTables");

    // The last two arguments default to no tables and no bars, so exercises of plain prose can
    // leave them out.
    const auto add = [](int ep, int ex, bool direct, int p, int textLines, int s, int solutionLines, const char* first,
                        QList<int> tables = {}, bool bars = false) {
        QTest::addRow("exam point %d exercise %d", ep, ex)
            << ep << ex << direct << p << textLines << s << solutionLines << QString::fromUtf8(first) << tables << bars;
    };
    add(1, 1, true, 0, 10, 0, 11,
        "学校有若干班级，每个班级有若干学生，每个学生选修多门课程，每门课程多名学生选修，现要产生如下表所示的学生成绩单，"
        "试设计满足成绩单的关系数据模型，并利用Access实现。",
        {72}, true);
    add(1, 2, true, 0, 14, 0, 11,
        "某单位召开运动会，该单位有多个部门，每个部门有多名运动员，每名运动员可以参加多项比赛，每个项目有多人参加。"
        "为了输出如下表所示的成绩报告单，请写出满足条件的关系数据模型，并利用Access实现。",
        {64}, true);
    // Six parts but 36 lines: two tables, 39 and 69 columns wide and aligned with spaces, make up
    // much of the text.
    add(2, 1, false, 6, 36, 6, 17, "（1）打开考生文件夹中的“samp1.accdb”数据库，在其中建立表“tTeacher”，表结构如下：",
        {39, 69});
    add(2, 2, false, 7, 25, 6, 23,
        "在考生文件夹中，存在两个数据库文件和一个照片文件，数据库文件名分别为“samp2.accdb”和“dResearch.accdb”，"
        "照片文件名为“照片.bmp”。请按以下操作要求，完成表的建立和修改：",
        {26, 28});
    add(2, 3, false, 7, 7, 6, 24,
        "在考生文件夹中的“samp3.accdb”数据库文件中已建立两个表对象（名为“员工表”和“部门表”）。请按以下要求，"
        "顺序完成表的各种操作：");
    add(2, 4, false, 7, 27, 6, 20,
        "在考生文件夹中有一个数据库文件“samp4.accdb”，里边已经设计好了表对象“tDoctor”、“tOffice”、“tPatient”和"
        "“tSubscribe”。请按以下操作要求，完成各种操作：",
        {30, 39});
    add(2, 5, false, 6, 6, 4, 26,
        "在考生文件夹中有一个数据库文件“samp5.accdb”，里面已经设计好3个关联表对象“tStudent”、“tCourse”和“tGrade”"
        "和一个空表“tTemp”。请按以下要求完成设计：");
    add(3, 1, true, 0, 11, 0, 19, "1、在考生文件夹中“samp6”数据库中有三个表：S（学生）、C（课程）、SC（成绩）");
    add(3, 2, true, 0, 11, 0, 19, "2、在考生文件夹中的“samp7”数据库中有三个表：S（学生）、C（课程）、SC（成绩）");
    add(4, 1, false, 5, 5, 4, 13,
        "考生文件夹中有数据库文件“samp8.accdb”，其中存在已经设计好的表对象“tAddr”和“tUser”，同时还有窗体对象“fEdit”"
        "和“fEuser”。请在此基础上按照以下要求补充“fEdit”窗体的设计：");
    add(4, 2, false, 7, 7, 4, 12,
        "打开考生文件夹中数据库文件“samp9.accdb”，里面已经设计了表对象“tStud”，同时还设计出窗体对象“fStud”和子窗体"
        "对象“fDetail”。请在此基础上按照以下要求补充“fStud”窗体的设计：");
    // Ten text parts of one line each, as many as there are scratch rows. This exercise is what
    // fills rows 8 to 10, which the survival test relies on.
    add(5, 1, false, 10, 10, 4, 19,
        "打开考生文件夹中的数据库文件“samp10.accdb”，已建立两个关联表对象（“档案表”和“工资表”）和一个查询对象（“qT”），"
        "请按以下要求，完成报表的各种操作。");
    add(5, 2, false, 6, 6, 4, 17,
        "打开考生文件夹中的数据库文件“samp11.accdb”，其中存在已经设计好的表对象“tStud”和查询对象“qStud”，同时还有以"
        "“qStud”为数据源的报表对象“rStud”。请在此基础上按照以下要求补充报表设计：");
    add(6, 1, false, 5, 5, 3, 15,
        "打开考生文件夹中的数据库文件“samp12.accdb”，其中存在已经设计好的表对象“tEmp”、窗体对象“fEmp”、报表对象“rEmp”"
        "和宏对象“mEmp”。请在此基础上按照以下要求补充设计：");
}

void TestAccessText::exerciseShape()
{
    QFETCH(int, examPoint);
    QFETCH(int, number);
    QFETCH(bool, direct);
    QFETCH(int, textParts);
    QFETCH(int, textLines);
    QFETCH(int, solutionParts);
    QFETCH(int, solutionLines);
    QFETCH(QString, firstLine);
    QFETCH(QList<int>, tableWidths);
    QFETCH(bool, barTables);

    auto store = preparedStore();
    study::writeAccessExercises(examPoint, *store);
    // Not const, because the break in front of a composed text is cut off below before its lines
    // are counted.
    QString text = store->QuestionStem()[number].text();
    QString solution = store->AnswerKey()[number].text();
    QCOMPARE(lineBreakFault(text), QString());
    QCOMPARE(lineBreakFault(solution), QString());

    // Texts gathered through the scratch rows start with the break before their first part.
    QCOMPARE(text.startsWith(kBreak), !direct);
    QCOMPARE(solution.startsWith(kBreak), !direct);
    // Left in place, the leading break would produce an empty first line, shift firstLine to index
    // 1 and raise both line counts by one.
    if (!direct) {
        text.remove(0, kBreak.size());
        solution.remove(0, kBreak.size());
    }
    const QStringList lines = text.split(kBreak);
    const QStringList steps = solution.split(kBreak);
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.size(), textLines);
    QCOMPARE(steps.size(), solutionLines);

    const QJsonObject item = textExercise(examPoint, number);
    // Ties the direct column of the table to the content file: an exam point switched to the other
    // composition has to be changed in both places.
    QCOMPARE(textExamPoint(examPoint)[QStringLiteral("composition")].toString(),
             direct ? QStringLiteral("direct") : QStringLiteral("scratchRows"));
    if (direct) {
        QVERIFY(item[QStringLiteral("text")].isArray() && item[QStringLiteral("solution")].isArray());
    } else {
        // The parts are counted in the content file because the finished text no longer shows
        // where one part of several lines ends and the next begins.
        QCOMPARE(item[QStringLiteral("textParts")].toArray().size(), textParts);
        QCOMPARE(item[QStringLiteral("solutionParts")].toArray().size(), solutionParts);
        // Each solution part opens with its numbered heading; nothing else does.
        QStringList headings;
        // Lines are picked by the marker alone but compared as a whole, so a heading with further
        // text on its line, a missing number or a swapped order all fail.
        for (const QString& step : steps)
            if (step.contains(QStringLiteral("【操作步骤】")))
                headings << step;
        QStringList expected;
        for (int k = 1; k <= solutionParts; ++k)
            expected << QStringLiteral("(%1)【操作步骤】").arg(k);
        QCOMPARE(headings, expected);
        // The list of headings does not show what stands before them. This makes heading (1) the
        // very first line of the solution.
        QCOMPARE(steps.first(), expected.first());
    }

    QString error;
    const QList<TextTable> tables = checkedTables(lines, &error);
    // Has to come before the widths are compared: after a fault the list is cut short, and the
    // message says more than a list of a different length.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QList<int> widths;
    for (const TextTable& t : tables) {
        widths << t.width;
        QCOMPARE(t.bars, barTables);
    }
    QCOMPARE(widths, tableWidths);
    // No table is expected in a solution, so a rule and row that slipped over from the question
    // text would be noticed here.
    QVERIFY(checkedTables(steps, &error).isEmpty());
}

void TestAccessText::gradeSheetAndResultReportRules()
{
    auto store = preparedStore();
    study::writeAccessExercises(1, *store);
    // Exam point 1 is composed directly, so index 0 is the introductory sentence and the table
    // begins at index 1, without an empty line in front.
    const QStringList sheet = store->QuestionStem()[1].text().split(kBreak);
    // The grade sheet opens with a row spanning the whole width: the rule under it is plain.
    QCOMPARE(sheet.at(1), QString(72, QLatin1Char('-')));
    QVERIFY(!sheet.at(2).contains(QLatin1Char('|')));
    QCOMPARE(sheet.at(3), QString(72, QLatin1Char('-')));
    // The first rule with bars lies under the second row, the one that holds the column headings.
    QVERIFY(sheet.at(5).contains(QLatin1Char('|')) && isRule(sheet.at(5)));

    const QStringList report = store->QuestionStem()[2].text().split(kBreak);
    // Segments of 10, 10, 10, 10, 9 and 10 dashes with five bars make 59 + 5 = 64 columns, the
    // width of the outer rules.
    const QString inner = QStringLiteral("----------|----------|----------|----------|---------|----------");
    QCOMPARE(report.at(1), QString(64, QLatin1Char('-')));
    // The report has 14 lines, so k takes 3, 5, 7, 9 and 11, the rules between its six rows. The
    // closing rule at 13 is plain and is checked on its own. This table has no spanning row at the
    // top.
    for (int k = 3; k < report.size() - 1; k += 2)
        QCOMPARE(report.at(k), inner);
    QCOMPARE(report.last(), QString(64, QLatin1Char('-')));
}

void TestAccessText::sqlExercises_data()
{
    // The statements listed here include their leading space, since they are compared with whole
    // lines of the solution. An empty list leaves samp7 to the structural checks alone.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("mustContain");
    QTest::addRow("samp6") << 1 << QStringLiteral("samp6")
                           << QStringList{QStringLiteral(" SELECT 姓名,班级 FROM S WHERE 性别='女'"),
                                          QStringLiteral(" UPDATE C SET 学时=学时*0.9")};
    QTest::addRow("samp7") << 2 << QStringLiteral("samp7") << QStringList{};
}

void TestAccessText::sqlExercises()
{
    QFETCH(int, number);
    QFETCH(QString, database);
    QFETCH(QStringList, mustContain);
    auto store = preparedStore();
    QCOMPARE(study::writeAccessExercises(3, *store), 2);
    const QStringList lines = store->QuestionStem()[number].text().split(kBreak);
    const QStringList steps = store->AnswerKey()[number].text().split(kBreak);

    // Three schema lines and an instruction line, then the six tasks.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("S（")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("C（")));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("SC（")));
    // A digit here would mean that the first task had moved up into the place of the instruction
    // line.
    QVERIFY(!lines.at(4).at(0).isDigit());
    // Tasks 1 to 6 stand at indexes 5 to 10, which accounts for all 11 lines that exerciseShape
    // expects.
    for (int k = 1; k <= 6; ++k)
        QVERIFY2(lines.at(4 + k).startsWith(QStringLiteral("%1）").arg(k)), qPrintable(lines.at(4 + k)));

    QCOMPARE(steps.first(), QStringLiteral("打开“%1”数据库后，执行如下操作：").arg(database));
    QStringList statements;
    QStringList taskLines;
    int stepWords = 0;
    for (const QString& step : steps) {
        // In these solutions a single leading space marks an SQL statement, and nothing else does.
        // Two spaces are rejected, so the marker stays exact.
        if (step.startsWith(QLatin1Char(' '))) {
            QVERIFY2(!step.startsWith(QStringLiteral("  ")), qPrintable(step));
            statements << step;
        }
        // The size test has to come first, because at(1) needs a second character. 0xFF09 is the
        // full-width closing parenthesis, so "1）" counts as a task and "1)" does not.
        if (step.size() > 1 && step.at(0).isDigit() && step.at(1) == QChar(0xFF09))
            taskLines << step;
        for (const QString& word : {QStringLiteral("第一步"), QStringLiteral("第二步"), QStringLiteral("第三步")})
            if (step.contains(word))
                ++stepWords;
    }
    QCOMPARE(statements.size(), 6);
    QCOMPARE(taskLines.size(), 6);
    // The three step words occur on three lines altogether. The solution spells the steps out for
    // the first task, and the other five refer back to them.
    QCOMPARE(stepWords, 3);
    QVERIFY(taskLines.first().startsWith(QStringLiteral("1）第一步")));
    // Starts at 2 because the first task is followed by its remaining steps, so its statement need
    // not be on the next line.
    for (int k = 2; k <= 6; ++k) {
        QVERIFY(taskLines.at(k - 1).startsWith(QStringLiteral("%1）同上述步骤").arg(k)));
        // Each statement follows the line of its task.
        QCOMPARE(steps.at(steps.indexOf(taskLines.at(k - 1)) + 1), statements.at(k - 1));
    }
    // The tasks cover selections, a join, a grouped count, an update and a delete.
    const QString all = statements.join(QLatin1Char('\n'));
    // The spaces around the word are part of the pattern, so a SELECT directly after a parenthesis
    // or at the end of a line would not count. Together with the UPDATE in fifth and the DELETE in
    // sixth place this fixes the mix of the six statements.
    QCOMPARE(all.count(QStringLiteral(" SELECT ")), 4);
    QVERIFY(all.contains(QStringLiteral("GROUP BY")) && all.contains(QStringLiteral("COUNT(")));
    QVERIFY(all.contains(QStringLiteral("FROM S,SC,C WHERE")));
    QVERIFY(statements.at(4).startsWith(QStringLiteral(" UPDATE ")));
    QVERIFY(statements.at(5).startsWith(QStringLiteral(" DELETE FROM ")));
    for (const QString& s : mustContain)
        QVERIFY2(statements.contains(s), qPrintable(s));
}

void TestAccessText::folderNames()
{
    auto store = preparedStore();
    study::writeAccessExercises(1, *store);
    for (int r = 1; r <= 2; ++r)
        QVERIFY(store->AnswerKey()[r].text().contains(QStringLiteral("D:\\MERVO")));
    // Loads exam point 2 into the same store without emptying it. That is enough here because rows
    // 2 and 3 are written again by this exam point.
    study::writeAccessExercises(2, *store);
    // The backslashes are doubled for C++ only. The stored text has single ones, and the folder
    // must occur in it exactly as spelled here.
    QVERIFY(store->QuestionStem()[2].text().contains(QStringLiteral("C:\\Norvane\\素材\\考点练习\\ACCESS\\622")));
    QVERIFY(store->QuestionStem()[3].text().contains(QStringLiteral("C:\\Norvane\\素材\\考点练习\\ACCESS\\623")));
}

void TestAccessText::scratchRowsAfterComposition_data()
{
    // What each scratch row 1..10 holds afterwards: "a" a solution part of the
    // last exercise, "qE" a text part of exercise E, "-" what it held before.
    QTest::addColumn<int>("examPoint");
    // The layouts follow from the part counts in exerciseShape_data, with each solution
    // overwriting the rows its text used. In exam point 2, exercise 5 has 6 text and 4 solution
    // parts, so rows 5 and 6 keep its text. Row 7 is left from exercise 4, whose text has 7 parts
    // and whose solution has 6.
    QTest::addColumn<QStringList>("rows");
    const auto rows = [](const char* layout) { return QString::fromLatin1(layout).split(QLatin1Char(' ')); };
    QTest::addRow("1 direct") << 1 << rows("- - - - - - - - - -");
    QTest::addRow("2") << 2 << rows("a a a a q5 q5 q4 - - -");
    QTest::addRow("3 direct") << 3 << rows("- - - - - - - - - -");
    QTest::addRow("4") << 4 << rows("a a a a q2 q2 q2 - - -");
    // Exercise 2 has 6 text parts and 4 solution parts, leaving rows 5 and 6. Rows 7 to 10 were
    // last written by the ten text parts of exercise 1.
    QTest::addRow("5") << 5 << rows("a a a a q2 q2 q1 q1 q1 q1");
    QTest::addRow("6") << 6 << rows("a a a q1 q1 - - - - -");
}

void TestAccessText::scratchRowsAfterComposition()
{
    QFETCH(int, examPoint);
    QFETCH(QStringList, rows);
    auto store = preparedStore();
    // The sentinels are numbered by column, so the enum value is needed to rebuild the text an
    // untouched scratch row must still hold.
    const int a = static_cast<int>(Column::OptionA);
    const int n = study::writeAccessExercises(examPoint, *store);

    // Collects the solution parts in row order, each with the break in front that the finished
    // solution has. Rows marked q are passed over here and handled in the second loop.
    QString answerParts;
    bool holdsAnswerParts = false;
    for (int k = 1; k <= kScratchRows; ++k) {
        const QString held = store->OptionA()[k].text();
        const QString what = rows.at(k - 1);
        if (what == QStringLiteral("-")) {
            QCOMPARE(held, sentinel(a, k));
        } else if (what == QStringLiteral("a")) {
            QVERIFY(held.startsWith(QStringLiteral("(%1)【操作步骤】").arg(k)));
            answerParts += kBreak + held;
            holdsAnswerParts = true;
        }
    }
    // n is the last exercise written, and its solution is the last thing to go into the scratch
    // rows. The flag skips direct exam points, whose rows hold no parts to compare.
    if (holdsAnswerParts)
        QCOMPARE(store->AnswerKey()[n].text(), answerParts);

    // A run of rows holding text parts of one exercise is the end of its text.
    for (int k = 1; k <= kScratchRows;) {
        const QString what = rows.at(k - 1);
        if (!what.startsWith(QLatin1Char('q'))) {
            ++k;
            continue;
        }
        // The inner loop moves k past the whole run, which is why the outer loop has no step of
        // its own. For exam point 5 the runs are rows 5 to 6, the end of text 2, and rows 7 to 10,
        // the end of text 1.
        QString tail;
        for (; k <= kScratchRows && rows.at(k - 1) == what; ++k)
            tail += kBreak + store->OptionA()[k].text();
        // Drops the "q" and reads the rest as the exercise number, so "q4" leads to row 4 of
        // QuestionStem.
        const int exercise = what.mid(1).toInt();
        QVERIFY2(store->QuestionStem()[exercise].text().endsWith(tail),
                 qPrintable(
                     QStringLiteral("scratch rows up to %1 are not the end of text %2").arg(k - 1).arg(exercise)));
    }
}

void TestAccessText::olderScratchRowsSurviveALaterLoad()
{
    auto store = preparedStore();
    study::writeAccessExercises(5, *store);
    // Splitting leaves an empty string in front for the leading break, so the list has 11 entries,
    // and the last three are text parts 8 to 10.
    const QStringList reportText = store->QuestionStem()[1].text().split(kBreak);
    QStringList fromReports;
    for (int k = 8; k <= 10; ++k)
        fromReports << store->OptionA()[k].text();
    // Rows 8 to 10 of the first report exercise are its last three lines.
    QCOMPARE(fromReports, reportText.mid(reportText.size() - 3));

    // Repeats what happens between two loads. The scratch rows are deliberately not part of it.
    clearLikeTheBank(*store);
    QCOMPARE(study::writeAccessExercises(2, *store), 5);
    // The longest exercises of exam point 2 have seven text parts, so its load stops at row 7 and
    // the three rows above it must be unchanged.
    for (int k = 8; k <= 10; ++k)
        QCOMPARE(store->OptionA()[k].text(), fromReports.at(k - 8));
    // The new load has replaced the question text itself, so only the scratch rows still carry the
    // earlier exam point.
    QVERIFY(store->QuestionStem()[1].text().startsWith(
        kBreak + QStringLiteral("（1）打开考生文件夹中的“samp1.accdb”数据库，在其中建立表“tTeacher”，表结构如下：")));
}

void TestAccessText::programmingExerciseWordForWord()
{
    // One entry per text part, each a single line. The whole list is joined for the question text,
    // and entries 4 and 5 are compared again with the scratch rows.
    const QStringList text{
        QStringLiteral("打开考生文件夹中的数据库文件“samp12.accdb”，其中存在已经设计好的表对象“tEmp”、窗体对象“fEmp”、"
                       "报表对象“rEmp”和宏对象“mEmp”。请在此基础上按照以下要求补充设计："),
        QStringLiteral("（1）将表对象“tEmp”中“聘用时间”字段的格式调整为“长日期”显示、“性别”字段的有效性文本设置为"
                       "“只能输入男和女”。"),
        QStringLiteral("（2）设置报表“rEmp”，使其按照“聘用时间”字段升序排列输出；将报表页面页脚区内名为“tPage”的文本框"
                       "控件设置为系统的日期。"),
        QStringLiteral(
            "（3）将“fEmp”窗体上名为“bTitle”的标签上移到距“btnP”命令按钮1厘米处（即标签的下边界距命令按钮的"
            "上边界1厘米）。同时，将窗体按钮“btnP”的单击事件属性设置为宏“mEmp”，以完成单击按钮打开报表的操作。"),
        QStringLiteral("注意：不能修改数据库中的宏对象“mEmp”；不能修改窗体对象“fEmp”和报表对象“rEmp”中未涉及的控件和"
                       "属性；不能修改表对象“tEmp”中未涉及的字段和属性。"),
    };
    // One inner list per solution part: a heading and four steps, so 3 * 5 = 15 lines as in
    // exerciseShape_data.
    const QList<QStringList> parts{
        {QStringLiteral("(1)【操作步骤】"),
         QStringLiteral("步骤1：打开数据库文件“samp12.accdb”，选中“表”对象，右键单击“tEmp”选择【设计视图】。"),
         QStringLiteral("步骤2：单击“聘用时间”字段行任一点，在“格式”右侧下拉列表中选中“长日期”。"),
         QStringLiteral("步骤3：单击“性别”字段行任一点，在“有效性文本”行输入：'只能输入男或女'。"),
         QStringLiteral("步骤4：按Ctrl+S保存修改，关闭设计视图。")},
        {QStringLiteral("(2)【操作步骤】"), QStringLiteral("步骤1：选中“报表”对象，右键单击“rEmp”选择【设计视图】。"),
         QStringLiteral(
             "步骤2：单击【设计】选项卡中【分组和排序】，单击“添加排序”，在“选择字段”下拉列表中选中“聘用时间”，"
             "关闭界面。"),
         QStringLiteral("步骤3：右键单击“未绑定”选择【属性】，在“控件来源”行输入：=Date()。"),
         QStringLiteral("步骤4：按Ctrl+S保存修改，关闭设计视图。")},
        {QStringLiteral("(3)【操作步骤】"), QStringLiteral("步骤1：选中“窗体”对象，右键单击“fEmp”选择【设计视图】。"),
         QStringLiteral("步骤2：右键单击“btnP”（输出）选择【属性】，查看“上边距”记录值，并记录下来。单击“事件”选项卡，"
                        "在“单击”行右侧下拉列表中选中“mEmp”，关闭属性表。"),
         QStringLiteral(
             "步骤3：简单公式：bTitle上边距＝ btnP上边距－1－bTitle的高度，右键单击标签控件“bTitle”选择【属性】，"
             "切换到“全部”选项卡，在“上边距”行输入“1cm”，关闭属性表。"),
         QStringLiteral("步骤4：按Ctrl+S保存修改，关闭设计视图。")},
    };

    auto store = preparedStore();
    QCOMPARE(study::writeAccessExercises(6, *store), 1);
    // The break stands before each part and not after it, so the text starts with one and does not
    // end with one.
    QCOMPARE(store->QuestionStem()[1].text(), kBreak + text.join(kBreak));
    QString solution;
    for (const QStringList& part : parts)
        solution += kBreak + part.join(kBreak);
    QCOMPARE(store->AnswerKey()[1].text(), solution);
    // The three solution parts sit in rows 1 to 3, text parts 4 and 5 above them.
    for (int k = 1; k <= 3; ++k)
        QCOMPARE(store->OptionA()[k].text(), parts.at(k - 1).join(kBreak));
    // Scratch rows count from 1 and the list from 0, so row 4 holds entry 3. Rows 1 to 3 had text
    // parts as well until the solution replaced them.
    QCOMPARE(store->OptionA()[4].text(), text.at(3));
    QCOMPARE(store->OptionA()[5].text(), text.at(4));
}

void TestAccessText::labelRowOfExamPointZero()
{
    const QJsonObject file = contentjson::object(kFile);
    QCOMPARE(file[QStringLiteral("chapter")].toInt(), 6);
    QCOMPARE(file[QStringLiteral("title")].toString(), QStringLiteral("Access数据库"));
    const QJsonArray points = file[QStringLiteral("examPoints")].toArray();
    QCOMPARE(points.size(), 1);
    // The default of -1 makes a missing "row" fail, where a plain toInt() would return the
    // expected 0.
    QCOMPARE(points.at(0)[QStringLiteral("row")].toInt(-1), 0);
    const QJsonArray items = points.at(0)[QStringLiteral("exercises")].toArray();
    QCOMPARE(items.size(), 1);
    const QJsonObject item = items.at(0).toObject();
    QCOMPARE(item[QStringLiteral("exercise")].toInt(), 1);
    // The intro is a single space, not an empty string, and the comparison tells the two apart.
    QCOMPARE(item[QStringLiteral("intro")].toString(), QStringLiteral(" "));
    // The list has five entries, of which only the first two carry text. The empty ones are
    // compared too, so dropping them from the content file fails.
    QCOMPARE(contentjson::strings(item[QStringLiteral("requirements")]),
             (QStringList{QStringLiteral("（1）请从开始菜单启动Access 2010数据库。"),
                          QStringLiteral("（2）然后通过快捷键或命令退出Access 2010。"), QString(), QString(),
                          QString()}));
    const QJsonArray hints = item[QStringLiteral("hints")].toArray();
    // The five hints match the five requirements by position. Hint 2 takes up two lines joined by
    // the break, while hints 3 to 5 are empty.
    QCOMPARE(hints.size(), 5);
    QCOMPARE(contentjson::text(hints.at(0)),
             QStringLiteral(
                 "单击“开始”-“所有程序”-“Microsoft Office”-“Microsoft Access 2010”命令即可启动Access 2010。"));
    QCOMPARE(contentjson::text(hints.at(1)),
             QStringLiteral("（1）按下Alt+F4键可退出Access 2010。") + kBreak +
                 QStringLiteral("（2）从“文件”功能区，从弹出的下拉列表中选择“退出”项也可以退出Access 2010。"));
    for (int k = 2; k < 5; ++k)
        QCOMPARE(contentjson::text(hints.at(k)), QString());
    // An absent "closing" also reads as an empty string, so this accepts both a missing and an
    // empty entry.
    QCOMPARE(item[QStringLiteral("closing")].toString(), QString());
}

// A QCoreApplication is enough because the tests look at stored texts and JSON and create no
// widgets.
QTEST_GUILESS_MAIN(TestAccessText)
#include "test_access_text.moc"
