/*
 * Checks two syllabus texts, the current one and an older one, against fixed totals, chosen lines
 * and the indentation of each kind of line. Each test fetches the text afresh, splits it at CRLF
 * and sorts the lines with the small pattern helpers, so the tests share no state and can run in
 * any order. The counts support each other: the lines sorted by kind add up to the non-empty lines
 * that the gap checks find. One test reads the JSON content file instead of the finished text and
 * compares each item's wording with the level stored beside it.
 */
#include "shell/data/syllabus.h"
#include "support/content_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// Splitting at the pair, not at a bare line feed, leaves a stray CR or LF inside a line, where the
// comparisons can see it.
const QString kBreak = QStringLiteral("\r\n");

int leadingSpaces(const QString& line)
{
    // Counts only U+0020. A tab or a full-width space ends the run and stays at the front of the
    // body, where the indent tests reject it.
    int n = 0;
    while (n < line.size() && line.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

bool isChapterHeading(const QString& body)
{
    // One numeral from 一 to 七 followed by the mark 、 at the very start, so the indent has to be
    // removed first. A chapter beginning 八、 would not match until the class is extended.
    static const QRegularExpression chapter(QStringLiteral("^[一二三四五六七]、"));
    return chapter.match(body).hasMatch();
}

bool isNumberedItem(const QString& body)
{
    // Takes exactly one digit before the dot: "3.单元格" matches, while "10." does not, because its
    // second character is not a dot.
    static const QRegularExpression item(QStringLiteral("^\\d\\."));
    return item.match(body).hasMatch();
}

bool isSubItem(const QString& body)
{
    // The parentheses are the full-width ones and hold a single digit, so "（7）" matches while
    // "(7)" and "（10）" do not.
    static const QRegularExpression sub(QStringLiteral("^（\\d）"));
    return sub.match(body).hasMatch();
}

} // namespace

// Qt Test pairs slots by name: currentLines_data supplies the rows for currentLines, and
// olderLines_data those for olderLines. Renaming one of a pair without the other breaks the link.
class TestSyllabus : public QObject {
    Q_OBJECT
private slots:
    void currentTotalsAndGaps();
    void currentLines_data();
    void currentLines();
    void currentIndentPerLineKind();
    void currentItemsPerChapter();
    void currentItemLevels();
    void olderTotalsAndGaps();
    void olderLines_data();
    void olderLines();
    void olderIndentPerLineKind();
    void olderExamPoints();
};

void TestSyllabus::currentTotalsAndGaps()
{
    const QString text = syllabus::currentText();
    // The size is in UTF-16 units and includes the breaks, which account for 2 * 290 = 580 of the
    // 4526.
    QCOMPARE(text.size(), 4526);
    QCOMPARE(text.count(kBreak), 290);
    QVERIFY(text.startsWith(kBreak));
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    // Equal counts of CR, LF and CRLF pairs mean that neither character occurs outside a pair.
    QCOMPARE(text.count(QLatin1Char('\r')), 290);
    QCOMPARE(text.count(QLatin1Char('\n')), 290);

    // An empty first line, one empty line between neighbours, and two after
    // the content heading: the text lines sit at 1, 3, 5, then 8, 10, .. 290.
    const QStringList lines = text.split(kBreak);
    // 290 breaks cut the text into 291 pieces. The first is empty because the text starts with a
    // break, and the last, index 290, is a text line because no break follows it.
    QCOMPARE(lines.size(), 291);
    QList<int> filled;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            filled << i;
        QVERIFY2(!lines.at(i).endsWith(QLatin1Char(' ')), qPrintable(lines.at(i)));
    }
    // Three lines plus (290 - 8) / 2 + 1 = 142 more give 145 filled lines, the same total as the
    // counts by kind in currentIndentPerLineKind: 3 + 1 + 7 + 44 + 90.
    QList<int> expected{1, 3, 5};
    for (int i = 8; i <= 290; i += 2)
        expected << i;
    QCOMPARE(filled, expected);
}

void TestSyllabus::currentLines_data()
{
    // This index is the 0-based position after the split, with empty lines counted, so
    // neighbouring text lines lie two apart. The older table below numbers its lines from 1
    // instead.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QString>("body");
    QTest::addRow("title") << 1 << 39 << QStringLiteral("《计算机应用基础》自学考试大纲");
    QTest::addRow("course") << 3 << 3
                            << QStringLiteral(
                                   "计算机应用基础是高等教育自学考试多个专业考试计划中规定必考的公共课，是经管、"
                                   "文史、法律、外语、医药、土建等非计算机专业学生学习计算机基本知识，"
                                   "掌握计算机基本技能所必修的一门基础课程。");
    QTest::addRow("content heading") << 5 << 39 << QStringLiteral("考试内容与要求");
    QTest::addRow("first chapter") << 8 << 1 << QStringLiteral("一、计算机基础知识");
    QTest::addRow("first item") << 10 << 2 << QStringLiteral("1.计算机的起源和发展历史，要求达到“识记”层次。");
    QTest::addRow("sub-item after a gap in numbering")
        << 28 << 3 << QStringLiteral("（4）计算机主板的构造和功能，识别微型计算机的各种接口。");
    QTest::addRow("Word chapter") << 74 << 1 << QStringLiteral("三、Word 文字处理");
    QTest::addRow("item with 的层次") << 140 << 2 << QStringLiteral("3.单元格的引用，要求达到“简单应用”的层次。");
    QTest::addRow("seventh sub-item") << 182 << 3 << QStringLiteral("（7）模板的选用和另存。");
    QTest::addRow("Access chapter") << 196 << 1 << QStringLiteral("六、Access 数据库");
    QTest::addRow("last sub-item") << 282 << 3
                                   << QStringLiteral(
                                          "（4）养成良好的计算机及互联网使用习惯，学习和遵守相关的法律法规。");
    QTest::addRow("exam-method heading") << 284 << 39 << QStringLiteral("考试方式和命题");
    QTest::addRow("written exam") << 288 << 2
                                  << QStringLiteral("2.理论笔试考试时间为150分钟，考试方式为闭卷，考试时只允许携带笔、"
                                                    "橡皮和尺，答卷必须使用蓝色或黑色铅笔或圆珠笔书写。"
                                                    "主要题型有单项选择题、填空题、简答题和综合应用题等。");
    QTest::addRow("last line") << 290 << 2
                               << QStringLiteral("3.上机实践考试时间一般为60分钟，考查Windows操作系统基本操作、"
                                                 "Word文字处理软件、Excel电子表格软件、PowerPoint演示文稿、"
                                                 "Aceess数据库、Internet浏览器和电子邮件的使用。");
}

void TestSyllabus::currentLines()
{
    QFETCH(int, index);
    QFETCH(int, spaces);
    QFETCH(QString, body);
    const QStringList lines = syllabus::currentText().split(kBreak);
    // value() yields an empty string for an index past the end, so a shortened text fails the
    // comparison rather than stopping on an out-of-range access. The indent is rebuilt from its
    // count and compared together with the body.
    QCOMPARE(lines.value(index), QString(spaces, QLatin1Char(' ')) + body);
}

void TestSyllabus::currentIndentPerLineKind()
{
    // Headings are recognised by their full wording, as they have no number to match. A reworded
    // heading would drop into the last branch and fail on its indent of 39.
    const QStringList headings{QStringLiteral("《计算机应用基础》自学考试大纲"), QStringLiteral("考试内容与要求"),
                               QStringLiteral("考试方式和命题")};
    int headingCount = 0, courseCount = 0, chapterCount = 0, numberedCount = 0, subCount = 0;
    for (const QString& line : syllabus::currentText().split(kBreak)) {
        if (line.isEmpty())
            continue;
        const int spaces = leadingSpaces(line);
        const QString body = line.mid(spaces);
        // leadingSpaces stops at the first character that is not a plain space, so this catches an
        // indent that goes on with a tab or a full-width space.
        QVERIFY2(!body.at(0).isSpace(), qPrintable(line));
        int expected = 0;
        if (headings.contains(body)) {
            expected = 39;
            ++headingCount;
        } else if (isChapterHeading(body)) {
            expected = 1;
            ++chapterCount;
        } else if (isNumberedItem(body)) {
            expected = 2;
            ++numberedCount;
        } else if (isSubItem(body)) {
            expected = 3;
            ++subCount;
        } else {
            // The paragraph shares its indent of 3 with the sub-items, so an unrecognised line
            // with three spaces would pass the indent check. The count of exactly one such line
            // below is what exposes it.
            expected = 3; // the course paragraph
            ++courseCount;
        }
        QVERIFY2(spaces == expected, qPrintable(QStringLiteral("%1 spaces: %2").arg(spaces).arg(line)));
    }
    QCOMPARE(headingCount, 3);
    QCOMPARE(courseCount, 1);
    QCOMPARE(chapterCount, 7);
    // 41 items inside the chapters plus three under the exam-method heading.
    QCOMPARE(numberedCount, 41 + 3);
    QCOMPARE(subCount, 90);
}

void TestSyllabus::currentItemsPerChapter()
{
    QList<int> items;
    QList<int> subItems;
    for (const QString& line : syllabus::currentText().split(kBreak)) {
        const QString body = line.trimmed();
        // The numbered lines after this heading belong to no chapter. Without the break they would
        // be added to the seventh one, making its count 9 instead of 6.
        if (body == QStringLiteral("考试方式和命题"))
            break;
        if (isChapterHeading(body)) {
            // Each chapter heading opens a new counter in both lists, and later lines count
            // towards the last one. The isEmpty tests below keep last() from being called before
            // the first chapter.
            items << 0;
            subItems << 0;
        } else if (!items.isEmpty() && isNumberedItem(body)) {
            ++items.last();
        } else if (!items.isEmpty() && isSubItem(body)) {
            ++subItems.last();
        }
    }
    // The entries add up to 41 items and, in the next list, 90 sub-items, matching the totals by
    // kind.
    QCOMPARE(items, (QList<int>{6, 7, 5, 7, 6, 4, 6}));
    QCOMPARE(subItems, (QList<int>{11, 7, 16, 12, 12, 13, 19}));
}

void TestSyllabus::currentItemLevels()
{
    // Every item ends with the level the candidate must reach, and the level
    // recorded beside it in the content file is that same level.
    static const QRegularExpression ending(QStringLiteral("达到“(识记|领会|简单应用|综合应用)”的?层次。$"));
    // The level is stored only in the content file, so this test reads the JSON directly. The
    // optional 的 in the pattern accepts both endings in use, “识记”层次 and “简单应用”的层次.
    const QJsonObject doc = contentjson::object(QStringLiteral("shell/syllabus.json"));
    int checked = 0;
    for (const QJsonValue& chapter : doc.value(QStringLiteral("chapters")).toArray()) {
        for (const QJsonValue& item : chapter.toObject().value(QStringLiteral("items")).toArray()) {
            const QString text = item.toObject().value(QStringLiteral("text")).toString();
            const QRegularExpressionMatch match = ending.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            QCOMPARE(match.captured(1), item.toObject().value(QStringLiteral("level")).toString());
            ++checked;
        }
    }
    // Also guards against an empty pass: with a missing or renamed array the loops would run zero
    // times and no comparison would fail.
    QCOMPARE(checked, 41);
}

void TestSyllabus::olderTotalsAndGaps()
{
    const QString text = syllabus::olderText();
    QCOMPARE(text.size(), 2511);
    // 65 breaks give 66 lines. Unlike the current text, this one begins with a text line and has
    // no blank line between neighbours.
    QCOMPARE(text.count(kBreak), 65);
    QCOMPARE(text.count(QLatin1Char('\r')), 65);
    QCOMPARE(text.count(QLatin1Char('\n')), 65);
    const QStringList lines = text.split(kBreak);
    QCOMPARE(lines.size(), 66);
    QList<int> emptyLines; // 1-based
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            emptyLines << i + 1;
        QVERIFY2(!lines.at(i).endsWith(QLatin1Char(' ')), qPrintable(lines.at(i)));
    }
    QCOMPARE(emptyLines, (QList<int>{9, 55}));
}

void TestSyllabus::olderLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QString>("body");
    QTest::addRow("first line") << 1 << 28 << QStringLiteral("基本要求");
    QTest::addRow("first requirement") << 2 << 4
                                       << QStringLiteral("1.具有使用微型计算机的基础知识（包括计算机病毒的防治常识）");
    QTest::addRow("last requirement") << 8 << 4
                                      << QStringLiteral("7.了解计算机网络的基本概念和因特网（Internet）的初步知识，"
                                                        "掌握IE浏览器软件和Outlook Express软件的基本操作和使用。");
    QTest::addRow("content heading") << 10 << 28 << QStringLiteral("考试内容");
    QTest::addRow("first chapter") << 11 << 0 << QStringLiteral("一、基础知识");
    QTest::addRow("item with sub-items") << 21 << 4 << QStringLiteral("3.Windows操作系统的基本操作和应用：");
    QTest::addRow("longest sub-item")
        << 25 << 6
        << QStringLiteral("（4）熟练掌握资源管理系统“我的电脑”或“资源管理器”的操作与应用。"
                          "文件和文件夹的创建、移动、复制、删除、更名、查找、替换、打印和属性设置。");
    QTest::addRow("Excel chapter") << 36 << 0 << QStringLiteral("四、电子表格软件的功能和使用");
    QTest::addRow("last chapter") << 51 << 0 << QStringLiteral("六、因特网（Internet）的初步知识和应用");
    QTest::addRow("end of content")
        << 54 << 4
        << QStringLiteral(
               "3.因特网（Internet）的简单应用：拨号连接、浏览器（IE6.0）的使用，电子邮件的收发和搜索引擎的使用。");
    QTest::addRow("exam-method heading") << 56 << 28 << QStringLiteral("考试方式");
    QTest::addRow("exam length") << 57 << 4 << QStringLiteral("1.采用无纸化考试，上机操作。考试时间为90分钟。");
    QTest::addRow("typing part") << 62 << 6
                                 << QStringLiteral("（3）汉字录入能力测试。（录入150个汉字，限时10分钟）（10分）");
    QTest::addRow("last line") << 66 << 6 << QStringLiteral("（7）浏览器（IE6.0）的简单使用和电子邮件收发。（10分）");
}

void TestSyllabus::olderLines()
{
    QFETCH(int, number);
    QFETCH(int, spaces);
    QFETCH(QString, body);
    const QStringList lines = syllabus::olderText().split(kBreak);
    // The rows count lines from 1 and the list from 0, so "last line" with number 66 reads index
    // 65.
    QCOMPARE(lines.value(number - 1), QString(spaces, QLatin1Char(' ')) + body);
}

void TestSyllabus::olderIndentPerLineKind()
{
    const QStringList headings{QStringLiteral("基本要求"), QStringLiteral("考试内容"), QStringLiteral("考试方式")};
    int headingCount = 0, chapterCount = 0, itemCount = 0, subCount = 0;
    for (const QString& line : syllabus::olderText().split(kBreak)) {
        if (line.isEmpty())
            continue;
        const int spaces = leadingSpaces(line);
        const QString body = line.mid(spaces);
        QVERIFY2(!body.at(0).isSpace(), qPrintable(line));
        // No line can have -1 leading spaces, so one that fits none of the four kinds fails the
        // comparison below. This text has no free paragraph that would need a default indent.
        int expected = -1;
        if (headings.contains(body)) {
            expected = 28;
            ++headingCount;
        } else if (isChapterHeading(body)) {
            expected = 0;
            ++chapterCount;
        } else if (isNumberedItem(body)) {
            expected = 4;
            ++itemCount;
        } else if (isSubItem(body)) {
            expected = 6;
            ++subCount;
        }
        QVERIFY2(spaces == expected, qPrintable(QStringLiteral("%1 spaces: %2").arg(spaces).arg(line)));
    }
    QCOMPARE(headingCount, 3);
    QCOMPARE(chapterCount, 6);
    // Seven requirements, 31 content items and three exam-method items. With 3 headings, 6
    // chapters and 14 sub-items they make 64, which is the 66 lines less the two empty ones.
    QCOMPARE(itemCount, 7 + 31 + 3);
    QCOMPARE(subCount, 7 + 7);
}

void TestSyllabus::olderExamPoints()
{
    static const QRegularExpression points(QStringLiteral("（(\\d+)分）"));
    const QStringList parts = syllabus::olderText().split(kBreak).mid(59);
    QCOMPARE(parts.size(), 7);
    QList<int> scores;
    for (const QString& part : parts) {
        QRegularExpressionMatchIterator it = points.globalMatch(part);
        // Keeps the last match, so the score closing the line wins over an earlier mark. In the
        // typing part, “限时10分钟” does not match because no parenthesis stands directly before its
        // digits. A line without a score would give 0.
        QString last;
        while (it.hasNext())
            last = it.next().captured(1);
        scores << last.toInt();
    }
    // The seven scores add up to 100.
    QCOMPARE(scores, (QList<int>{20, 10, 10, 25, 15, 10, 10}));
}

// Runs the tests under a QCoreApplication, without a GUI. The .moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSyllabus)
#include "test_syllabus.moc"
