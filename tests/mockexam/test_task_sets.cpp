#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "set_checks.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace mockexam;

namespace {

const QString kTwo = QStringLiteral("  ");
const QString kThree = QStringLiteral("   ");
const QString kNone;

const QStringList kKinds = {
    QStringLiteral("Windows"), QStringLiteral("Word"), QStringLiteral("Word"), QStringLiteral("Excel"),
    QStringLiteral("PowerPoint"), QStringLiteral("Access"), QStringLiteral("Internet"), QStringLiteral("Outlook"),
};

QString resourceOf(int set)
{
    return QStringLiteral(":/content/mockexam/set%1.json").arg(set, 2, 10, QLatin1Char('0'));
}

// The numbers k of the lines that the pattern's first capture finds, in order.
QList<int> numbersOf(const QStringList& lines, const QRegularExpression& pattern)
{
    QList<int> out;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = pattern.match(line);
        if (m.hasMatch())
            out << m.captured(1).toInt();
    }
    return out;
}

QList<int> oneTo(int n)
{
    QList<int> out;
    for (int k = 1; k <= n; ++k)
        out << k;
    return out;
}

// Requirement lines of a stem: "（k）" behind an optional indent.
const QRegularExpression& requirementPattern()
{
    static const QRegularExpression re(QStringLiteral("^[ \u3000]*（(\\d+)）"));
    return re;
}

// Header lines of the Access steps, "(k)【操作步骤】" (one set writes full-width parentheses).
const QRegularExpression& headerPattern()
{
    static const QRegularExpression re(QStringLiteral("^(?:\\((\\d+)\\)|（(\\d+)）)【操作步骤】$"));
    return re;
}

int headerNumber(const QString& line)
{
    const QRegularExpressionMatch m = headerPattern().match(line);
    if (!m.hasMatch())
        return 0;
    return (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toInt();
}

// The first layout fault of a stored text, or an empty string.
QString textFault(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("empty text");
    if (text.startsWith(kBreak) || text.endsWith(kBreak))
        return QStringLiteral("text begins or ends with CR LF");
    for (const QString& line : linesOf(text)) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return QStringLiteral("line holds a break: ") + line;
    }
    return {};
}

// The first fault of a steps text of rows 38 to 41 and 43, 44: numbered
// paragraphs 1..n from the first line on, the paragraphs between them indented.
QString numberedStepsFault(const QStringList& steps, int expectedNumbers)
{
    if (!steps.first().startsWith(QStringLiteral("（1）")))
        return QStringLiteral("steps do not open with （1）: ") + steps.first();
    const QList<int> numbers = numbersOf(steps, kStepNumber);
    if (expectedNumbers >= 0 && numbers != oneTo(expectedNumbers))
        return QStringLiteral("step numbers do not run 1..%1").arg(expectedNumbers);
    if (numbers != oneTo(numbers.size()))
        return QStringLiteral("step numbers are not consecutive");
    for (const QString& line : steps) {
        if (!kStepNumber.match(line).hasMatch() && !line.startsWith(QLatin1Char(' ')))
            return QStringLiteral("continuation paragraph without indent: ") + line;
    }
    return {};
}

// The first fault of Access steps: header k for each requirement k, each
// followed by "步骤1：", "步骤2：" ... or by exactly one unnumbered line.
QString accessStepsFault(const QStringList& steps, int requirements)
{
    if (headerNumber(steps.first()) != 1)
        return QStringLiteral("steps do not open with header 1: ") + steps.first();
    int header = 0;
    int stepNo = 0;
    bool unnumbered = false;
    auto closeGroup = [&]() -> QString {
        if (header > 0 && stepNo == 0 && !unnumbered)
            return QStringLiteral("header %1 has no step").arg(header);
        return {};
    };
    for (const QString& line : steps) {
        const int h = headerNumber(line);
        if (h > 0) {
            if (const QString f = closeGroup(); !f.isEmpty())
                return f;
            if (h != header + 1)
                return QStringLiteral("header %1 follows header %2").arg(h).arg(header);
            header = h;
            stepNo = 0;
            unnumbered = false;
            continue;
        }
        if (line.startsWith(QStringLiteral("步骤"))) {
            if (unnumbered || !line.startsWith(QStringLiteral("步骤%1：").arg(stepNo + 1)))
                return QStringLiteral("step out of order under header %1: ").arg(header) + line;
            ++stepNo;
        } else {
            if (unnumbered || stepNo > 0)
                return QStringLiteral("stray line under header %1: ").arg(header) + line;
            unnumbered = true;
        }
    }
    if (const QString f = closeGroup(); !f.isEmpty())
        return f;
    if (header != requirements)
        return QStringLiteral("%1 headers for %2 requirements").arg(header).arg(requirements);
    return {};
}

// Folder lists flattened for comparison: re-created paths as written, only
// deleted folders with a leading "-".
QStringList flatFolders(const TaskSet& set)
{
    QStringList out;
    for (const FolderEntry& e : set.folders) {
        for (const QString& p : e.paths)
            out << (e.recreate ? p : QStringLiteral("-") + p);
    }
    return out;
}

QString folderFault(const TaskSet& set)
{
    QStringList tops;
    for (const FolderEntry& e : set.folders) {
        if (e.paths.isEmpty())
            return QStringLiteral("entry without folders");
        const QString top = e.paths.first();
        if (top.isEmpty() || top.contains(QLatin1Char('\\')))
            return QStringLiteral("entry does not start with a top folder: ") + top;
        if (tops.contains(top))
            return QStringLiteral("top folder listed twice: ") + top;
        tops << top;
        if (!e.recreate && e.paths.size() != 1)
            return QStringLiteral("only-deleted entry names more than one folder: ") + top;
        for (int i = 1; i < e.paths.size(); ++i) {
            const QString& p = e.paths.at(i);
            const QString parent = p.left(p.lastIndexOf(QLatin1Char('\\')));
            if (!e.paths.mid(0, i).contains(parent) || p.endsWith(QLatin1Char('\\')))
                return QStringLiteral("folder listed before its parent: ") + p;
        }
    }
    return {};
}

} // namespace

class TestTaskSets : public QObject {
    Q_OBJECT
private slots:
    void layoutOfEverySet_data();
    void layoutOfEverySet();
    void folderLists_data();
    void folderLists();
    void rowShapes_data();
    void rowShapes();
    void firstSetWindowsStem();
    void accessStepsUseMaterialFolder_data();
    void accessStepsUseMaterialFolder();
    void writeRowsFillsSixteenCells_data();
    void writeRowsFillsSixteenCells();
    void unknownKeyWritesNothing_data();
    void unknownKeyWritesNothing();
};

void TestTaskSets::layoutOfEverySet_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QList<int>>("links");           // rows 37..44
    QTest::addColumn<QStringList>("closingIndents"); // rows 38..42; empty: no closing line

    const QStringList allIdeographic(5, kIdeographic);
    const QStringList noAccessClosing = {kIdeographic, kIdeographic, kIdeographic, kIdeographic, kNone};
    struct Row {
        QList<int> links;
        QStringList closing;
    };
    const QList<Row> rows = {
        {{5, 3, 2, 3, 2, 6, 2, 1}, {kTwo, kThree, kTwo, kTwo, kTwo}},
        {{5, 3, 2, 3, 2, 4, 1, 1}, {kNone, kNone, kTwo, kTwo, kTwo}},
        {{5, 5, 5, 3, 2, 5, 1, 1}, {kTwo, kTwo, kTwo, kTwo, kIdeographic}},
        {{5, 3, 2, 3, 2, 5, 1, 1}, {kTwo, kIdeographic, kIdeographic, kIdeographic, kNone}},
        {{5, 3, 2, 2, 2, 6, 1, 1}, {kTwo, kTwo, kTwo, kIdeographic, kIdeographic}},
        {{5, 3, 2, 2, 2, 5, 2, 1}, allIdeographic},
        {{5, 3, 2, 3, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 4, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 2, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 5, 2, 1}, allIdeographic},
        {{5, 3, 3, 3, 2, 6, 1, 1}, noAccessClosing},
        {{5, 3, 2, 3, 2, 6, 2, 1}, allIdeographic},
        {{5, 3, 2, 2, 2, 6, 1, 1}, allIdeographic},
        {{5, 3, 2, 3, 2, 5, 1, 1}, noAccessClosing},
    };
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(keyOf(i + 1))) << i + 1 << rows[i].links << rows[i].closing;
}

void TestTaskSets::layoutOfEverySet()
{
    QFETCH(int, set);
    QFETCH(QList<int>, links);
    QFETCH(QStringList, closingIndents);
    QVERIFY2(QFile::exists(resourceOf(set)), "every set is compiled in");

    const QString key = keyOf(set);
    const TaskSet* loaded = findSet(key);
    QVERIFY(loaded);
    QCOMPARE(loaded->key, key);
    QVERIFY2(folderFault(*loaded).isEmpty(), qPrintable(folderFault(*loaded)));
    QVERIFY(!loaded->folders.isEmpty());
    QCOMPARE(loaded->tasks.size(), 8);

    for (int i = 0; i < 8; ++i) {
        const Task& t = loaded->tasks.at(i);
        const int row = 37 + i;
        const QString where = QStringLiteral("%1 row %2: ").arg(key).arg(row);
        QCOMPARE(t.row, row);
        QCOMPARE(t.kind, kKinds.at(i));
        QCOMPARE(t.links, links.at(i));
        QCOMPARE(demoLinkCount(key, row), links.at(i));
        QVERIFY2(textFault(t.stem).isEmpty(), qPrintable(where + textFault(t.stem)));
        QVERIFY2(textFault(t.steps).isEmpty(), qPrintable(where + textFault(t.steps)));

        const QStringList stem = linesOf(t.stem);
        const QStringList steps = linesOf(t.steps);
        const QList<int> requirements = numbersOf(stem.mid(1), requirementPattern());

        // First line of the stem.
        if (row == 42) {
            static const QRegularExpression database(QStringLiteral("samp\\d\\.(accdb|mdb)"));
            QVERIFY2(stem.first().startsWith(QStringLiteral("6.")), qPrintable(where + stem.first()));
            QVERIFY2(database.match(stem.first()).hasMatch(), qPrintable(where + stem.first()));
        } else {
            QCOMPARE(stem.first(), firstLine(key, row));
        }
        QVERIFY2(requirements == oneTo(requirements.size()), qPrintable(where + QStringLiteral("requirement numbers")));

        if (row == 37) {
            // Five requirement lines, no indent in set 1 and two spaces elsewhere.
            QCOMPARE(stem.size(), 6);
            QCOMPARE(requirements, oneTo(5));
            const QString indent = set == 1 ? QString() : kTwo;
            for (int k = 1; k <= 5; ++k)
                QVERIFY2(stem.at(k).startsWith(indent + QStringLiteral("（%1）").arg(k)), qPrintable(where + stem.at(k)));
            QCOMPARE(steps.size(), 5);
            for (int k = 1; k <= 5; ++k)
                QVERIFY2(steps.at(k - 1).startsWith(QStringLiteral("（%1）").arg(k)), qPrintable(where + steps.at(k - 1)));
            continue;
        }

        if (row <= 42) {
            QVERIFY2(!requirements.isEmpty(), qPrintable(where + QStringLiteral("no numbered requirement")));
            const QString indent = closingIndents.at(row - 38);
            if (indent.isEmpty()) {
                QVERIFY2(!t.stem.contains(kClosing), qPrintable(where + QStringLiteral("unexpected closing line")));
            } else {
                QCOMPARE(stem.last(), indent + kClosing);
                QCOMPARE(t.stem.count(kClosing), 1);
            }
        }

        QString fault;
        // In set 15's first Word task the steps of requirement 3 carry on under
        // those of requirement 2 without a number of their own.
        const bool mergedSteps = set == 15 && row == 38;
        if (row <= 41)
            fault = numberedStepsFault(steps, requirements.size() - (mergedSteps ? 1 : 0));
        else if (row == 42)
            fault = accessStepsFault(steps, requirements.size());
        else if (steps.size() > 1)
            fault = numberedStepsFault(steps, -1);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
    }

    // No stem is shared with another set.
    for (int other = 1; other <= 20; ++other) {
        if (other == set || !QFile::exists(resourceOf(other)))
            continue;
        const TaskSet* o = findSet(keyOf(other));
        QVERIFY(o);
        for (int i = 0; i < qMin(8, int(o->tasks.size())); ++i)
            QVERIFY2(o->tasks.at(i).stem != loaded->tasks.at(i).stem,
                     qPrintable(QStringLiteral("row %1 shared with %2").arg(37 + i).arg(keyOf(other))));
    }
}

void TestTaskSets::folderLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("第1套") << QStringLiteral("第1套")
                          << QStringList{"SSSQQQ", "SSSQQQ\\FBNRTY", "QWERTU", "QWERTU\\QWBNMW",
                                         "QWERTU\\QWBNMW\\QERMMR", "APPLE", "APPLE\\PFDK", "DFGUPR",
                                         "DFGUPR\\TWVGU", "DFGUPR\\TWVGU\\ALEM", "TWEQP", "TWEQP\\QZASG",
                                         "TWEQP\\QZASG\\WKQA", "QSKML", "QSKML\\PPPMWQ", "QSKML\\PPPMWQ\\TREEWQ"};
    QTest::newRow("第2套") << QStringLiteral("第2套")
                          << QStringList{"-TONGK", "HNWQMW", "HNWQMW\\ANHGK", "HNWQMW\\ANHGK\\QWEGGH", "PVAS",
                                         "PVAS\\FHDW", "DFRTHG", "DFRTHG\\VMQC", "NWQMWN", "ZSAP", "ZSAP\\TREEWQ",
                                         "QWERTU", "QWERTU\\PPPMWQ", "QWERTU\\PPPMWQ\\AAHW"};
    QTest::newRow("第3套") << QStringLiteral("第3套")
                          << QStringList{"SSSQQQ", "NWQMWN", "NWQMWN\\QWEGGH", "ASERTU", "ASERTU\\KBMQ", "HYKWQ",
                                         "HYKWQ\\RVBGH", "HYKWQ\\RVBGH\\QOOPL"};
    QTest::newRow("第4套") << QStringLiteral("第4套")
                          << QStringList{"HNWQMW", "HNWQMW\\GHHHT", "ASERTU", "ASERTU\\SDHK", "ASERTU\\SDHK\\EGGHT",
                                         "CRQP", "CRQP\\LNMW", "BNKMW", "BNKMW\\MWSA", "BNKMW\\MWSA\\YBEW"};
    QTest::newRow("第5套") << QStringLiteral("第5套")
                          << QStringList{"GHRTYU", "GHRTYU\\BNHJQ", "GHRTYU\\BNHJQ\\DFRTHG", "PPPMWQ",
                                         "PPPMWQ\\QTGHR", "QWERTU", "QWERTU\\VGHSA", "QWERTU\\VGHSA\\MWLQ", "EWQPV",
                                         "EWQPV\\YMKU", "SLQPW", "SLQPW\\BGWTU", "WSPVK", "WSPVK\\FRPWC",
                                         "WSPVK\\FRPWC\\TRUQW"};
}

void TestTaskSets::folderLists()
{
    QFETCH(QString, key);
    QFETCH(QStringList, folders);
    const TaskSet* set = findSet(key);
    QVERIFY(set);
    QCOMPARE(flatFolders(*set), folders);
}

void TestTaskSets::rowShapes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("requirements"); // numbered stem lines
    QTest::addColumn<int>("otherLines");   // stem lines besides the first, the numbered and the closing
    QTest::addColumn<bool>("closing");
    QTest::addColumn<int>("stepLines");
    QTest::addColumn<int>("stepNumbers");  // numbered step paragraphs; row 42: header lines
    QTest::addColumn<bool>("indented");    // task lines behind two spaces (else no indent)

    struct Shape {
        int requirements, otherLines;
        bool closing;
        int stepLines, stepNumbers;
        bool indented;
    };
    const QList<QList<Shape>> sets = {
        {{5, 0, false, 5, 5, false}, {3, 0, true, 8, 3, true}, {2, 0, true, 6, 2, true}, {3, 0, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {6, 0, true, 15, 6, true}, {2, 0, false, 2, 2, true}, {0, 5, false, 3, 3, true}},
        {{5, 0, false, 5, 5, true}, {3, 0, false, 9, 3, true}, {2, 0, false, 8, 2, true}, {3, 0, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {4, 0, true, 14, 4, true}, {0, 1, false, 4, 4, true}, {0, 4, false, 3, 3, true}},
        {{5, 0, false, 5, 5, true}, {5, 0, true, 14, 5, true}, {5, 0, true, 14, 5, true}, {3, 5, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {4, 1, true, 15, 4, true}, {0, 1, false, 2, 2, false}, {0, 1, false, 3, 3, false}},
        {{5, 0, false, 5, 5, true}, {3, 0, true, 6, 3, true}, {2, 0, true, 8, 2, true}, {3, 0, true, 3, 3, true},
         {2, 0, true, 2, 2, true}, {5, 0, false, 21, 5, true}, {0, 1, false, 1, 0, true}, {0, 4, false, 3, 3, true}},
        {{5, 0, false, 5, 5, true}, {3, 0, true, 7, 3, true}, {2, 0, true, 5, 2, true}, {2, 0, true, 9, 2, true},
         {2, 0, true, 2, 2, true}, {6, 0, true, 22, 6, true}, {0, 1, false, 4, 4, true}, {0, 4, false, 5, 5, true}},
    };
    for (int s = 0; s < sets.size(); ++s) {
        for (int i = 0; i < 8; ++i) {
            const Shape& sh = sets[s][i];
            const QString key = keyOf(s + 1);
            QTest::addRow("%s row %d", qPrintable(key), 37 + i)
                << key << 37 + i << sh.requirements << sh.otherLines << sh.closing << sh.stepLines << sh.stepNumbers
                << sh.indented;
        }
    }
}

void TestTaskSets::rowShapes()
{
    QFETCH(QString, key);
    QFETCH(int, row);
    QFETCH(int, requirements);
    QFETCH(int, otherLines);
    QFETCH(bool, closing);
    QFETCH(int, stepLines);
    QFETCH(int, stepNumbers);
    QFETCH(bool, indented);

    const TaskSet* set = findSet(key);
    QVERIFY(set);
    QCOMPARE(set->tasks.size(), 8);
    const Task& t = set->tasks.at(row - 37);
    const QStringList stem = linesOf(t.stem);
    const QStringList steps = linesOf(t.steps);

    QStringList taskLines = stem.mid(1);
    const bool hasClosing = !taskLines.isEmpty() && taskLines.last().endsWith(kClosing);
    QCOMPARE(hasClosing, closing);
    if (hasClosing)
        taskLines.removeLast();
    const int numbered = numbersOf(taskLines, requirementPattern()).size();
    QCOMPARE(numbered, requirements);
    QCOMPARE(taskLines.size() - numbered, otherLines);
    for (const QString& line : taskLines) {
        if (indented)
            QVERIFY2(line.startsWith(kTwo) && !line.at(2).isSpace(), qPrintable(line));
        else
            QVERIFY2(!line.at(0).isSpace(), qPrintable(line));
    }

    QCOMPARE(steps.size(), stepLines);
    if (row == 42) {
        int headers = 0;
        for (const QString& line : steps)
            headers += headerNumber(line) > 0 ? 1 : 0;
        QCOMPARE(headers, stepNumbers);
    } else {
        QCOMPARE(numbersOf(steps, kStepNumber).size(), stepNumbers);
    }
}

void TestTaskSets::firstSetWindowsStem()
{
    const TaskSet* set = findSet(QStringLiteral("第1套"));
    QVERIFY(set);
    const QStringList expected = {
        QStringLiteral("1.请在考生文件夹下完成如下操作："),
        QStringLiteral("（1）在考生文件夹下SSSQQQ\\FBNRTY文件夹中建立一个新文件夹HNWQMW。"),
        QStringLiteral("（2）将考生文件夹下QWERTU\\QWBNMW文件夹中的QERMMR文件夹移动到考生文件夹下的APPLE\\PFDK文件夹中。"),
        QStringLiteral("（3）将考生文件夹下DFGUPR\\TWVGU文件夹中的ALEM文件夹删除。"),
        QStringLiteral("（4）将考生文件夹下TWEQP\\QZASG文件夹中WKQA文件夹重命名为QHHT"),
        QStringLiteral("（5）将QSKML\\PPPMWQ下的TREEWQ文件夹的属性设置为“隐藏”。"),
    };
    QCOMPARE(set->tasks.first().stem, expected.join(kBreak));
}

void TestTaskSets::accessStepsUseMaterialFolder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::newRow("第1套") << QStringLiteral("第1套") << QStringLiteral("photo.bmp");
    QTest::newRow("第3套") << QStringLiteral("第3套") << QStringLiteral("Stab.xlsx");
    QTest::newRow("第5套") << QStringLiteral("第5套") << QStringLiteral("Test.xlsx");
}

void TestTaskSets::accessStepsUseMaterialFolder()
{
    QFETCH(QString, key);
    QFETCH(QString, file);
    const TaskSet* set = findSet(key);
    QVERIFY(set);
    const Task& access = set->tasks.at(5);
    QVERIFY(access.stem.contains(file));
    QVERIFY(access.steps.contains(QStringLiteral("C:\\Norvane\\素材\\模拟考试\\") + key));
    QVERIFY(access.steps.contains(file));
}

void TestTaskSets::writeRowsFillsSixteenCells_data()
{
    QTest::addColumn<QString>("key");
    for (int s = 1; s <= 5; ++s)
        QTest::newRow(qPrintable(keyOf(s))) << keyOf(s);
}

void TestTaskSets::writeRowsFillsSixteenCells()
{
    QFETCH(QString, key);
    Module1::Store store;
    for (int r = 0; r < Module1::kRows; ++r) {
        store.QuestionStem()[r] = QStringLiteral("stem %1").arg(r);
        store.AnalysisText()[r] = QStringLiteral("steps %1").arg(r);
        store.OptionE()[r] = QStringLiteral("option %1").arg(r);
    }

    QVERIFY(writeRows(key, store));

    const TaskSet* set = findSet(key);
    QVERIFY(set);
    for (int r = 0; r < Module1::kRows; ++r) {
        if (r >= 37 && r <= 44) {
            const Task& t = set->tasks.at(r - 37);
            QCOMPARE(store.QuestionStem()[r].text(), t.stem);
            QCOMPARE(store.AnalysisText()[r].text(), t.steps);
            QVERIFY(!t.stem.isEmpty() && !t.steps.isEmpty());
        } else {
            QCOMPARE(store.QuestionStem()[r].text(), QStringLiteral("stem %1").arg(r));
            QCOMPARE(store.AnalysisText()[r].text(), QStringLiteral("steps %1").arg(r));
        }
        QCOMPARE(store.OptionE()[r].text(), QStringLiteral("option %1").arg(r));
    }
}

void TestTaskSets::unknownKeyWritesNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("beyond the last set") << QStringLiteral("第21套");
    QTest::newRow("trailing space") << QStringLiteral("第1套 ");
    QTest::newRow("leading space") << QStringLiteral(" 第1套");
    QTest::newRow("leading zero") << QStringLiteral("第01套");
    QTest::newRow("bare number") << QStringLiteral("1");
    QTest::newRow("empty") << QString();
}

void TestTaskSets::unknownKeyWritesNothing()
{
    QFETCH(QString, key);
    Module1::Store store;
    QVERIFY(writeRows(QStringLiteral("第2套"), store));
    const TaskSet* previous = findSet(QStringLiteral("第2套"));
    QVERIFY(previous);

    QVERIFY(!findSet(key));
    QVERIFY(!writeRows(key, store));
    QCOMPARE(demoLinkCount(key, 37), 0);
    for (int r = 37; r <= 44; ++r) {
        QCOMPARE(store.QuestionStem()[r].text(), previous->tasks.at(r - 37).stem);
        QCOMPARE(store.AnalysisText()[r].text(), previous->tasks.at(r - 37).steps);
    }
}

QTEST_GUILESS_MAIN(TestTaskSets)
#include "test_task_sets.moc"
