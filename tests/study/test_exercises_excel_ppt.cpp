// The operation exercises of the Excel and PowerPoint chapters, read straight
// from their content files: the shape of every exercise (intro, numbered
// requirement lines, hints per requirement and their line counts, closing
// line), the two exercises fixed word for word, and the folders and values the
// texts name. What every chapter file keeps to is linted in
// test_chapter_files.cpp.
#include "support/content_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
const QString kBreak = QStringLiteral("\r\n");
const QString kExcel = QStringLiteral("study/excel.json");
const QString kPowerPoint = QStringLiteral("study/powerpoint.json");
// Each exercise stores exactly this many requirement and hint slots; unused ones are kept as empty
// entries at the end.
constexpr int kLines = 5;

QJsonObject chapterFile(const QString& path)
{
    return contentjson::object(path);
}

QJsonArray examPoints(const QString& path)
{
    return chapterFile(path).value(QStringLiteral("examPoints")).toArray();
}

// Finds an exercise by its stored row and exercise values, not by array position, and returns an
// empty object when there is no match.
QJsonObject exercise(const QString& path, int row, int number)
{
    for (const QJsonValue& point : examPoints(path)) {
        // Row 0 is a real exam point, so a missing or non-numeric row must not read as 0; the
        // default -1 matches no row asked for here.
        if (point[QStringLiteral("row")].toInt(-1) != row)
            continue;
        for (const QJsonValue& item : point[QStringLiteral("exercises")].toArray())
            if (item[QStringLiteral("exercise")].toInt(-1) == number)
                return item.toObject();
    }
    return {};
}

// The lines of a hint as stored: an array of lines, one string, or nothing.
QStringList hintLines(const QJsonValue& hint)
{
    // The stored form decides the count: an array gives one line per element, a non-empty string
    // counts as a single line, and an empty string gives no lines at all, which is how an unused
    // slot shows up as 0 in the expected counts.
    if (hint.isArray())
        return contentjson::strings(hint);
    const QString text = hint.toString();
    return text.isEmpty() ? QStringList() : QStringList{text};
}

// Uses full-width parentheses, so stepNumber(2) is "（2）", three characters long. Both requirement
// lines and the steps inside a hint are numbered this way.
QString stepNumber(int k)
{
    return QStringLiteral("（%1）").arg(k);
}

// Every displayed text of an exercise, labelled for failure messages.
QList<QPair<QString, QString>> displayedTexts(const QJsonObject& item)
{
    // Hints go through contentjson::text() because they may be stored as an array or a string; the
    // other texts are plain strings. Labels count from 1 to match the numbers shown in the texts.
    QList<QPair<QString, QString>> out;
    out.append({QStringLiteral("intro"), item[QStringLiteral("intro")].toString()});
    const QJsonArray requirements = item[QStringLiteral("requirements")].toArray();
    for (int k = 0; k < requirements.size(); ++k)
        out.append({QStringLiteral("requirement %1").arg(k + 1), requirements.at(k).toString()});
    const QJsonArray hints = item[QStringLiteral("hints")].toArray();
    for (int k = 0; k < hints.size(); ++k)
        out.append({QStringLiteral("hint %1").arg(k + 1), contentjson::text(hints.at(k))});
    out.append({QStringLiteral("closing"), item[QStringLiteral("closing")].toString()});
    return out;
}

// Every exercise of a chapter file with the row of its exam point.
QList<QPair<int, QJsonObject>> allExercises(const QString& path)
{
    QList<QPair<int, QJsonObject>> out;
    for (const QJsonValue& point : examPoints(path))
        for (const QJsonValue& item : point[QStringLiteral("exercises")].toArray())
            out.append({point[QStringLiteral("row")].toInt(-1), item.toObject()});
    return out;
}

// Declares the single path column and one row per chapter file, so a test using it as its data
// function runs once for each file.
void addFileRows()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("Excel") << kExcel;
    QTest::addRow("PowerPoint") << kPowerPoint;
}
} // namespace

class TestExercisesExcelPpt : public QObject {
    Q_OBJECT
private slots:
    void exerciseShape_data();
    void exerciseShape();
    void givenInFull_data();
    void givenInFull();
    void targetAndMaterialFolders_data() { addFileRows(); }
    void targetAndMaterialFolders();
    void workbookPasswords();
    void chartFollowsInsertedRow();
};

void TestExercisesExcelPpt::exerciseShape_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("intro");
    QTest::addColumn<int>("requirementCount");
    // Always five entries, one per hint slot. Entries from requirementCount onwards must be 0,
    // because exerciseShape() ties an empty hint to an unused requirement line.
    QTest::addColumn<QList<int>>("hintLineCounts");
    QTest::addColumn<QString>("closing");

    // One space, not an empty string: an exercise without an opening sentence still stores this
    // space, and the comparison is exact.
    const QString blank = QStringLiteral(" ");
    const auto opens = [](const char* name) {
        return QStringLiteral("请打开考生文件夹中的“%1”，然后按下列要求对原文进行操作：").arg(QString::fromUtf8(name));
    };
    // Most exercises have no closing line and leave the default, a null QString, which compares
    // equal to a stored empty string.
    const auto add = [](const QString& path, int row, int number, const QString& intro, int count, QList<int> lines,
                        const QString& closing = QString()) {
        QTest::addRow("%s row%d ex%d", path == kExcel ? "Excel" : "PowerPoint", row, number)
            << path << row << number << intro << count << lines << closing;
    };

    // Read as five requirements, where the second hint has two lines and the others one each.
    add(kExcel, 0, 1, blank, 5, {1, 2, 1, 1, 1});
    add(kExcel, 1, 1, blank, 5, {1, 1, 3, 1, 3},
        QStringLiteral("按上述步骤操作完成后，将工作簿文件以“EXCEL基本操作”为名保存在D盘MERVO文件夹中。"));
    // Four requirements with hints of 1, 1, 3 and 1 lines; the final 0 stands for the unused fifth
    // slot.
    add(kExcel, 1, 2, opens("练习一"), 4, {1, 1, 3, 1, 0});
    add(kExcel, 1, 3, opens("练习二"), 4, {2, 2, 2, 7, 0});
    add(kExcel, 1, 4, opens("练习三"), 4, {2, 3, 2, 3, 0});
    add(kExcel, 2, 1, opens("练习四"), 4, {3, 2, 2, 2, 0});
    add(kExcel, 3, 1, opens("练习七"), 3, {2, 4, 6, 0, 0});
    add(kExcel, 3, 2, opens("练习八"), 3, {4, 1, 3, 0, 0});
    add(kExcel, 4, 1, opens("练习五"), 4, {2, 3, 2, 2, 0});
    add(kExcel, 4, 2, opens("练习六"), 4, {4, 3, 2, 2, 0});
    add(kExcel, 5, 1, opens("练习十"), 4, {2, 3, 2, 5, 0});
    add(kExcel, 5, 2, opens("练习十一"), 3, {2, 3, 5, 0, 0});
    add(kExcel, 6, 1, opens("练习十二"), 4, {2, 1, 1, 1, 0});
    add(kExcel, 7, 1, opens("练习十三"), 4, {3, 4, 3, 2, 0});

    add(kPowerPoint, 0, 1, blank, 4, {1, 3, 2, 1, 0});
    add(kPowerPoint, 1, 1, blank, 5, {1, 1, 1, 2, 3});
    add(kPowerPoint, 1, 2, blank, 5, {4, 2, 1, 1, 1});
    add(kPowerPoint, 1, 3, blank, 3, {1, 2, 1, 0, 0});
    add(kPowerPoint, 1, 4, blank, 5, {1, 3, 4, 2, 2});
    add(kPowerPoint, 1, 5, blank, 3, {1, 2, 2, 0, 0});
    add(kPowerPoint, 2, 1, blank, 5, {1, 2, 1, 1, 2});
    add(kPowerPoint, 2, 2, blank, 5, {1, 2, 1, 1, 1});
    add(kPowerPoint, 2, 3, blank, 3, {5, 3, 1, 0, 0});
    add(kPowerPoint, 3, 1, blank, 4, {1, 1, 1, 1, 0});
    add(kPowerPoint, 4, 1, blank, 4, {1, 3, 2, 2, 0});
    add(kPowerPoint, 5, 1, QStringLiteral("请打开考生文件夹中的“无纸化考试”演示文稿，按照下列要求设置演示文稿："), 5,
        {3, 3, 7, 3, 4});
}

void TestExercisesExcelPpt::exerciseShape()
{
    QFETCH(QString, path);
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(QString, intro);
    QFETCH(int, requirementCount);
    QFETCH(QList<int>, hintLineCounts);
    QFETCH(QString, closing);

    const QJsonObject item = exercise(path, row, number);
    // Checked first, since an empty object would otherwise fail on the intro comparison and hide
    // that the exercise was not found.
    QVERIFY2(!item.isEmpty(), "exercise missing");
    QCOMPARE(item[QStringLiteral("intro")].toString(), intro);
    QCOMPARE(item[QStringLiteral("closing")].toString(), closing);

    // Requirement lines fill from the first without gaps, each carrying its own number.
    const QJsonArray requirements = item[QStringLiteral("requirements")].toArray();
    // The size is fixed before the loop because at() past the end yields an undefined value
    // instead of an error.
    QCOMPARE(requirements.size(), kLines);
    for (int k = 0; k < kLines; ++k) {
        // Unused slots must be strings too. Without this check a null would read as an empty
        // string and pass the emptiness test below.
        QVERIFY2(requirements.at(k).isString(), qPrintable(QStringLiteral("requirement %1").arg(k + 1)));
        const QString line = requirements.at(k).toString();
        if (k < requirementCount) {
            // The number alone is not enough: the line has to be longer than its "（1）" prefix, so
            // some text must follow.
            QVERIFY2(line.startsWith(stepNumber(k + 1)) && line.size() > stepNumber(k + 1).size(), qPrintable(line));
        } else {
            QVERIFY2(line.isEmpty(), qPrintable(line));
        }
    }

    // One hint per requirement line, with the line count its exercise calls for.
    const QJsonArray hints = item[QStringLiteral("hints")].toArray();
    QCOMPARE(hints.size(), kLines);
    for (int k = 0; k < kLines; ++k) {
        const QJsonValue hint = hints.at(k);
        QVERIFY2(hint.isString() || hint.isArray(), qPrintable(QStringLiteral("hint %1").arg(k + 1)));
        const QStringList lines = hintLines(hint);
        QVERIFY2(lines.size() == hintLineCounts.at(k),
                 qPrintable(QStringLiteral("hint %1 has %2 lines").arg(k + 1).arg(lines.size())));
        // Ties hints to requirements in both directions: a used line must have a hint, and an
        // unused line must not have one.
        QCOMPARE(lines.isEmpty(), k >= requirementCount);
        // Empty and one-line hints carry no step numbers, so the numbering rules apply from two
        // lines up.
        if (lines.size() < 2)
            continue;
        // A hint of several lines is a run of steps "（1）", "（2）", ..., with at
        // most an unnumbered sentence before the first step or after the last.
        int step = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(QStringLiteral("hint %1 line %2").arg(k + 1).arg(i + 1)));
            // Only the next number in sequence advances the count. After "（1）" a line starting
            // "（3）" or a second "（1）" falls into the other branch and is rejected there.
            if (line.startsWith(stepNumber(step + 1))) {
                ++step;
            } else {
                const bool leading = i == 0;
                // A last line counts as trailing text only once a step has been seen.
                const bool trailing = i == lines.size() - 1 && step > 0;
                // An unnumbered line must not open with a full-width parenthesis; otherwise a
                // misnumbered first or last step would be accepted as a plain sentence.
                QVERIFY2((leading || trailing) && !line.startsWith(QStringLiteral("（")), qPrintable(line));
            }
        }
        // At least two steps are needed, so a two-line hint must have both lines numbered, while a
        // three-line hint may hold one plain sentence and two steps.
        QVERIFY2(step >= 2, qPrintable(QStringLiteral("hint %1 has %2 steps").arg(k + 1).arg(step)));
    }
}

// Rows name only the file and the exam point; givenInFull() always reads exercise 1. Both lists
// need five entries, with empty strings for unused slots.
void TestExercisesExcelPpt::givenInFull_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("requirements");
    QTest::addColumn<QStringList>("hints");

    QTest::addRow("Excel row0 ex1")
        << kExcel << 0
        << QStringList{QStringLiteral("（1）请从“开始”菜单启动Excel。"),
                       QStringLiteral("（2）请改变新建工作簿默认工作表数为5。"),
                       QStringLiteral("（3）请插入一张新工作表。"),
                       QStringLiteral("（4）请将当前单元格指针移动到最后一行。"), QStringLiteral("（5）请退出Excel。")}
        << QStringList{
               QStringLiteral("打开“开始”菜单、将鼠标指针指向“所有程序”-“Microsoft Office”-“Microsoft Office Excel "
                              "2010”单击即可."),
               QStringLiteral(
                   "（1）单击“文件”选项卡中的“选项”命令，打开“Excel 选项”对话框。\r\n"
                   "（2）单击左侧的“常规”选项，在“新建工作簿时”组中，将“包含的工作表数”改为5，单击“确定”按钮。"),
               QStringLiteral("单击工作区下方的“插入工作表”按钮，在工作簿中添加一张工作表，默认名称是Sheet4。"),
               QStringLiteral("按Ctrl + 箭头键，可快速将当前单元格指针移动到当前数据区域的边缘。"),
               QStringLiteral("单击“文件”选项卡中“退出”命令即可退出Excel。")};

    QTest::addRow("PowerPoint row3 ex1")
        << kPowerPoint << 3
        << QStringList{QStringLiteral("（1）请打开考生文件夹中的“中国梦”演示文稿，设置打印份数为3份。"),
                       QStringLiteral("（2）打印内容设置为打印第1张和第3张幻灯片。"),
                       QStringLiteral("（3）打印版式设置为整页幻灯片。"), QStringLiteral("（4）打印颜色为纯黑白。"),
                       QString()}
        << QStringList{
               QStringLiteral(
                   "（1）打开“文件”功能区，选择“打印”命令，单击打开“打印”窗口，在打印份数右侧单击三角箭头，设置份数为3。"),
               QStringLiteral("在“设置”组中，单击第1个选项，然后单击“自定义范围”，然后输入要打印的幻灯片张数：1,3。"),
               QStringLiteral("在“设置”组中，单击第2个选项，然后从列表中选择“整页幻灯片”。"),
               QStringLiteral("在“设置”组中，单击第4个选项，然后从颜色下拉列表中选择“纯黑白”。设置完保存演示文稿。"),
               QString()};
}

void TestExercisesExcelPpt::givenInFull()
{
    QFETCH(QString, path);
    QFETCH(int, row);
    QFETCH(QStringList, requirements);
    QFETCH(QStringList, hints);
    const QJsonObject item = exercise(path, row, 1);
    QCOMPARE(item[QStringLiteral("intro")].toString(), QStringLiteral(" "));
    QCOMPARE(contentjson::strings(item[QStringLiteral("requirements")]), requirements);
    // Each hint is flattened to one string, so a hint of several steps is compared with its line
    // breaks included, as in the second Excel hint above with its "\r\n".
    QStringList stored;
    for (const QJsonValue& hint : item[QStringLiteral("hints")].toArray())
        stored << contentjson::text(hint);
    QCOMPARE(stored, hints);
    QCOMPARE(item[QStringLiteral("closing")].toString(), QString());
}

// Target folders on drive D are always MERVO; PowerPoint material lies under the
// product folder's exercise material.
void TestExercisesExcelPpt::targetAndMaterialFolders()
{
    QFETCH(QString, path);
    // Each alternative matches a mention of drive D that is not followed by the required folder,
    // so any match is a failure. "D盘MERVO文件夹" and "D:\MERVO" produce no match.
    const QRegularExpression driveD(QStringLiteral("D盘(?!MERVO文件夹)|D:\\\\(?!MERVO)"));
    // After C++ and regex escaping this is one literal backslash followed by the word, so only
    // paths are caught and the bare word in running text is left alone.
    const QRegularExpression material(QStringLiteral("\\\\素材"));
    const QString materialFolder = QStringLiteral("C:\\Norvane\\素材\\考点练习\\PPT");
    for (const auto& [row, item] : allExercises(path)) {
        for (const auto& [label, text] : displayedTexts(item)) {
            QVERIFY2(!driveD.match(text).hasMatch(), qPrintable(label + QStringLiteral(": ") + text));
            // A text with such a path must give the full folder, directly followed by the word for
            // folder. The rule runs on both files, though the folder is the PowerPoint one.
            if (material.match(text).hasMatch())
                QVERIFY2(text.contains(materialFolder + QStringLiteral("文件夹")), qPrintable(text));
        }
    }
}

void TestExercisesExcelPpt::workbookPasswords()
{
    const QJsonObject item = exercise(kExcel, 7, 1);
    const QStringList requirements = contentjson::strings(item[QStringLiteral("requirements")]);
    const QJsonArray hints = item[QStringLiteral("hints")].toArray();
    // Collects the distinct numbers of exactly the given length, in order of first appearance.
    const auto numbers = [](const QString& text, int digits) {
        QStringList found;
        // The lookarounds reject digits that belong to a longer run: with digits = 5, "123456"
        // gives nothing rather than its first five digits.
        const QRegularExpression re(QStringLiteral("(?<!\\d)\\d{%1}(?!\\d)").arg(digits));
        for (auto it = re.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        // A password that a text mentions twice counts once. The first mention keeps its place, so
        // two lists can be compared in order.
        found.removeDuplicates();
        return found;
    };

    // An open password and a different modify password, both of five digits,
    // as the save-as hint types them.
    const QStringList fileLocks = numbers(requirements.at(0), 5);
    QCOMPARE(fileLocks.size(), 2);
    // Both values and their order must match, so swapping the two passwords in the hint fails as
    // well.
    QCOMPARE(numbers(contentjson::text(hints.at(0)), 5), fileLocks);

    // One six-digit sheet password, set in hint 2 and used again in hint 3.
    const QStringList sheetLock = numbers(requirements.at(1), 6);
    QCOMPARE(sheetLock.size(), 1);
    QCOMPARE(numbers(contentjson::text(hints.at(1)), 6), sheetLock);
    QCOMPARE(numbers(contentjson::text(hints.at(2)), 6), sheetLock);
}

// The chart exercise inserts a data row inside the chart's source range. Its
// hint fills that row and, should the chart not pick it up, adds that very row
// as a series; pointing the chart at the range as it stood before the
// insertion would cut off the last row instead.
void TestExercisesExcelPpt::chartFollowsInsertedRow()
{
    const QJsonObject item = exercise(kExcel, 3, 2);
    const QStringList requirements = contentjson::strings(item[QStringLiteral("requirements")]);
    // Captures the first and last row of the chart's source range; the columns A and E are fixed
    // in the pattern.
    const QRegularExpression sourceRange(QStringLiteral("以A(\\d+):E(\\d+)单元格区域的数据"));
    const QRegularExpressionMatch source = sourceRange.match(requirements.at(0));
    QVERIFY2(source.hasMatch(), qPrintable(requirements.at(0)));
    const QRegularExpression insertion(QStringLiteral("在第(\\d+)行之前插入一行"));
    const QRegularExpressionMatch inserted = insertion.match(requirements.at(2));
    QVERIFY2(inserted.hasMatch(), qPrintable(requirements.at(2)));
    const int top = source.captured(1).toInt();
    const int bottom = source.captured(2).toInt();
    const int row = inserted.captured(1).toInt();
    // The new row must fall inside the range. For a range A3:E8, inserting before rows 4 to 8
    // passes; before row 3 the whole range would just move down, and before row 9 the new row
    // would lie outside it.
    QVERIFY(row > top && row <= bottom);

    const QString hint = contentjson::text(item[QStringLiteral("hints")].toArray().at(2));
    // Both %1 markers take the same number, so row 5 would ask for "A5:E5", the full row to be
    // filled in.
    QVERIFY2(hint.contains(QStringLiteral("A%1:E%1").arg(row)), qPrintable(hint));
    // The same row without column A: the values for the added series.
    QVERIFY2(hint.contains(QStringLiteral("B%1:E%1").arg(row)), qPrintable(hint));
    // The range as it stood before the insertion must not appear. With A3:E8 the data ends in row
    // 9 once a row is inserted, so "$A$3:$E$8" would miss the last one.
    QVERIFY2(!hint.contains(QStringLiteral("$A$%1:$E$%2").arg(top).arg(bottom)), qPrintable(hint));
}

QTEST_GUILESS_MAIN(TestExercisesExcelPpt)
#include "test_exercises_excel_ppt.moc"
