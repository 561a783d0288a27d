/*
 * Checks the table that ties exercise hints to the addresses of their demonstrations, and the
 * lookup that finds addresses from the text of a hint. The first tests fix the table's order and
 * numbering and compare it with the JSON data file, with the exercises as loaded and with the
 * address pattern. The later ones run lookups with texts read from freshly loaded stores. Expected
 * links are given as numbers and turned into addresses through the same table, so lookup tests
 * decide which entry is found, while the form of an address is checked separately.
 */
#include "common/site.h"
#include "study/data/demo_links.h"
#include "study/data/exercise_bank.h"
#include "study/data/outlines.h"
#include "support/content_json.h"

#include <QSet>
#include <QTest>
#include <QUrl>
#include <memory>

using study::HintDemoLink;

namespace {

const QList<HintDemoLink>& table()
{
    return study::hintDemoLinkTable();
}

// Searches by the number field and not by position, so the result does not depend on the order of
// the table. A number that no entry has gives a null string.
QString addressOf(int number)
{
    for (const HintDemoLink& link : table())
        if (link.number == number)
            return link.address;
    return QString();
}

// Keeps the order of the numbers, which matters because lookup results are compared as ordered
// lists. An empty input gives an empty list, the expected value for a lookup that finds nothing.
QStringList addressesOf(const QList<int>& numbers)
{
    QStringList out;
    for (int n : numbers)
        out << addressOf(n);
    return out;
}

// A store holding the exercises of (chapter, row) as the exercise window loads them.
std::unique_ptr<Module1::Store> loaded(int chapter, int row)
{
    // The caller gets a store of its own, so a test can overwrite cells, as textInTwoExercises
    // does, without affecting another.
    auto store = std::make_unique<Module1::Store>();
    study::loadExercises(chapter, row, *store);
    return store;
}

// Reads a hint by exercise and hint number, both starting at 1. hintColumn() picks the column, so
// the tests need not know where a hint is stored.
QString cell(const Module1::Store& store, int exercise, int hint)
{
    return store.columns[static_cast<int>(study::hintColumn(hint))][exercise].text();
}

// Finds a group of the data file by chapter and examPoint, the latter being called row in these
// tests. When no group matches, the empty object yields empty strings, and the title comparison in
// groupLayout fails.
QJsonObject jsonGroup(int chapter, int row)
{
    const QJsonArray groups =
        contentjson::object(QStringLiteral("study/hint_links.json")).value(QStringLiteral("groups")).toArray();
    for (const QJsonValue& g : groups) {
        const QJsonObject group = g.toObject();
        if (group.value(QStringLiteral("chapter")).toInt() == chapter &&
            group.value(QStringLiteral("examPoint")).toInt() == row)
            return group;
    }
    return {};
}

} // namespace

// Tests with a _data partner run once per data row; the others run once and walk the whole table
// or build their own case.
class HintDemoLinksTest : public QObject {
    Q_OBJECT
private slots:
    void numberedInTableOrder()
    {
        // 247 is a fixed total. Adding or removing a link means changing it here, in
        // addressesNameTheirExercise and in everyHintOpensItsOwnDemo, together with the number
        // ranges in groupLayout_data.
        QCOMPARE(table().size(), 247);
        QList<QPair<int, int>> groups;
        for (qsizetype i = 0; i < table().size(); ++i) {
            // The entry at index 0 has number 1 and the one at index 246 has number 247, so
            // numbers can neither repeat nor leave a gap.
            QCOMPARE(table()[i].number, int(i) + 1);
            const QPair<int, int> group{table()[i].chapter, table()[i].examPoint};
            // A group is recorded when its pair differs from that of the entry before. If it is in
            // the list already, another group stands between its entries, as in the order 3/1,
            // 3/2, 3/1.
            if (groups.isEmpty() || groups.last() != group) {
                QVERIFY2(!groups.contains(group), "a group's entries are not adjacent");
                groups << group;
            }
        }
        QCOMPARE(groups.size(), 31);
    }

    // Each group's place in the numbering and the hint counts of its exercises.
    void groupLayout_data()
    {
        // Hint counts and number range must agree: for 文件管理, "5 5 5" makes 15 hints, and 16 to 30
        // is 15 numbers. Each row starts one above the end of the row before it, so a hint added
        // to one group shifts the numbers of all later rows.
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("hintCounts"); // per exercise, exercise 1 first
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("操作系统基本知识")
            << 2 << 0 << QStringLiteral("操作系统基本知识") << QStringLiteral("5") << 1 << 5;
        QTest::newRow("Windows 7的窗口和对话框")
            << 2 << 1 << QStringLiteral("Windows 7的窗口和对话框") << QStringLiteral("5") << 6 << 10;
        QTest::newRow("个性化设置Windows 7")
            << 2 << 2 << QStringLiteral("个性化设置Windows 7") << QStringLiteral("5") << 11 << 15;
        QTest::newRow("文件管理") << 2 << 3 << QStringLiteral("文件管理") << QStringLiteral("5 5 5") << 16 << 30;
        QTest::newRow("Windows 7控制面板的使用")
            << 2 << 4 << QStringLiteral("Windows 7控制面板的使用") << QStringLiteral("4") << 31 << 34;
        QTest::newRow("认识Word") << 3 << 0 << QStringLiteral("认识Word") << QStringLiteral("5") << 35 << 39;
        // Five exercises with 5 + 5 + 5 + 2 + 1 = 18 hints take the numbers 40 to 57.
        QTest::newRow("Word的文档编辑") << 3 << 1 << QStringLiteral("Word的文档编辑") << QStringLiteral("5 5 5 2 1")
                                        << 40 << 57;
        QTest::newRow("Word的文档排版") << 3 << 2 << QStringLiteral("Word的文档排版") << QStringLiteral("5 5 4 3 5")
                                        << 58 << 79;
        QTest::newRow("Word的文档打印") << 3 << 3 << QStringLiteral("Word的文档打印") << QStringLiteral("5") << 80
                                        << 84;
        QTest::newRow("Word 2010的高级应用")
            << 3 << 4 << QStringLiteral("Word 2010的高级应用") << QStringLiteral("1 5 5") << 85 << 95;
        QTest::newRow("认识Excel 2010") << 4 << 0 << QStringLiteral("认识Excel 2010") << QStringLiteral("5") << 96
                                        << 100;
        QTest::newRow("制作工作表") << 4 << 1 << QStringLiteral("制作工作表") << QStringLiteral("5 4 4 4") << 101
                                    << 117;
        QTest::newRow("单元格的引用") << 4 << 2 << QStringLiteral("单元格的引用") << QStringLiteral("4") << 118 << 121;
        QTest::newRow("图形和图表的编辑技巧")
            << 4 << 3 << QStringLiteral("图形和图表的编辑技巧") << QStringLiteral("3 3") << 122 << 127;
        QTest::newRow("Excel中的函数及其应用")
            << 4 << 4 << QStringLiteral("Excel中的函数及其应用") << QStringLiteral("4 4") << 128 << 135;
        QTest::newRow("Excel数据管理") << 4 << 5 << QStringLiteral("Excel数据管理") << QStringLiteral("4 3") << 136
                                       << 142;
        QTest::newRow("表格打印") << 4 << 6 << QStringLiteral("表格打印") << QStringLiteral("4") << 143 << 146;
        QTest::newRow("Excel其他应用") << 4 << 7 << QStringLiteral("Excel其他应用") << QStringLiteral("4") << 147
                                       << 150;
        QTest::newRow("了解PowerPoint 2010")
            << 5 << 0 << QStringLiteral("了解PowerPoint 2010") << QStringLiteral("4") << 151 << 154;
        QTest::newRow("演示文稿制作") << 5 << 1 << QStringLiteral("演示文稿制作") << QStringLiteral("5 5 3 5 3") << 155
                                      << 175;
        QTest::newRow("文稿动画制作与放映")
            << 5 << 2 << QStringLiteral("文稿动画制作与放映") << QStringLiteral("5 5 3") << 176 << 188;
        QTest::newRow("文稿的打印") << 5 << 3 << QStringLiteral("文稿的打印") << QStringLiteral("4") << 189 << 192;
        QTest::newRow("PPT其他功能") << 5 << 4 << QStringLiteral("PPT其他功能") << QStringLiteral("4") << 193 << 196;
        QTest::newRow("制作PPT的几个原则")
            << 5 << 5 << QStringLiteral("制作PPT的几个原则") << QStringLiteral("5") << 197 << 201;
        // Chapter 6 appears with row 0 only. Its row 2 has exercises but no links, which
        // lookupEdgeCases relies on.
        QTest::newRow("数据库的基本概念")
            << 6 << 0 << QStringLiteral("数据库的基本概念") << QStringLiteral("2") << 202 << 203;
        QTest::newRow("互联网的基本知识")
            << 7 << 0 << QStringLiteral("互联网的基本知识") << QStringLiteral("3") << 204 << 206;
        QTest::newRow("互联网的接入") << 7 << 1 << QStringLiteral("互联网的接入") << QStringLiteral("3") << 207 << 209;
        QTest::newRow("互联网信息浏览") << 7 << 2 << QStringLiteral("互联网信息浏览") << QStringLiteral("5 5") << 210
                                        << 219;
        QTest::newRow("电子邮件应用") << 7 << 3 << QStringLiteral("电子邮件应用") << QStringLiteral("4 5") << 220
                                      << 228;
        QTest::newRow("个人网页的创建") << 7 << 4 << QStringLiteral("个人网页的创建") << QStringLiteral("4 5") << 229
                                        << 237;
        QTest::newRow("计算机网络安全") << 7 << 5 << QStringLiteral("计算机网络安全") << QStringLiteral("5 5") << 238
                                        << 247;
    }
    void groupLayout()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, hintCounts);
        QFETCH(int, first);
        QFETCH(int, last);

        // Index e - 1 holds the number of hints seen so far for exercise e. The list grows as the
        // group's entries pass by, so one walk checks numbering, exercise order and hint order
        // together.
        QList<int> counts;
        int expectedNumber = first;
        for (const HintDemoLink& link : table()) {
            if (link.chapter != chapter || link.examPoint != row)
                continue;
            QCOMPARE(link.number, expectedNumber++);
            // At link 21 of 文件管理, which is exercise 2, hint 1, counts has one element; 2 equals 1
            // + 1, a zero is appended, and the hint check raises it to 1. A jump from exercise 1
            // to 3 fails here, before an index past the end is used.
            if (link.exercise > counts.size()) {
                QCOMPARE(link.exercise, counts.size() + 1); // exercises ascending, none skipped
                counts << 0;
            }
            QCOMPARE(link.hint, ++counts[link.exercise - 1]); // hints 1..m ascending
        }
        // expectedNumber has moved one past the last matching entry. If the group has no entry at
        // all it is still first, and this comparison fails.
        QCOMPARE(expectedNumber - 1, last);
        QStringList countText;
        for (int c : counts)
            countText << QString::number(c);
        QCOMPARE(countText.join(QLatin1Char(' ')), hintCounts);

        // The readable fields of the data file say the same as the program.
        const QJsonObject group = jsonGroup(chapter, row);
        QCOMPARE(group.value(QStringLiteral("examPointTitle")).toString(), title);
        QCOMPARE(study::examPointTitles(chapter).value(row), title);
        QCOMPARE(group.value(QStringLiteral("chapterCaption")).toString(), study::chapterCaption(chapter));
        // The data file states the range as text, so the group of 文件管理 must say "16-30".
        QCOMPARE(group.value(QStringLiteral("links")).toString(), QStringLiteral("%1-%2").arg(first).arg(last));
    }

    // One entry for each non-empty hint of each exercise the label panel
    // shows, and none for the Access text panel's exam points.
    void entriesAreTheLoadedHints()
    {
        // Counts the exam points with a label panel. The total must be 31, the same as the number
        // of groups in the table.
        int labelPoints = 0;
        for (const study::ExamPoint& point : study::examPointTable()) {
            const auto store = loaded(point.chapter, point.row);
            if (point.layout == study::RowLayout::Label)
                ++labelPoints;
            // Both loops run to 5 whatever the exam point holds, so an entry for an exercise or
            // hint that does not exist is found as well as a missing one.
            for (int exercise = 1; exercise <= 5; ++exercise) {
                for (int hint = 1; hint <= 5; ++hint) {
                    bool listed = false;
                    for (const HintDemoLink& link : table())
                        listed = listed || (link.chapter == point.chapter && link.examPoint == point.row &&
                                            link.exercise == exercise && link.hint == hint);
                    // The two flags must agree both ways. The conditions are tested from left to
                    // right, so a cell is read only for a label panel and for an exercise the exam
                    // point has.
                    const bool expected = point.layout == study::RowLayout::Label && exercise <= point.exercises &&
                                          !cell(*store, exercise, hint).isEmpty();
                    QVERIFY2(listed == expected, qPrintable(QStringLiteral("%1/%2 exercise %3 hint %4")
                                                                .arg(point.chapter)
                                                                .arg(point.row)
                                                                .arg(exercise)
                                                                .arg(hint)));
                }
            }
        }
        QCOMPARE(labelPoints, 31);
    }

    // Builds the expected path from the fields of the entry itself, so two entries with swapped
    // addresses fail even though both addresses are well formed.
    void addressesNameTheirExercise()
    {
        // Indexed by chapter. The table's chapters run from 2 to 7, so the first two places are
        // fillers. A chapter 8 needs another element, or the index runs past the end.
        static const char* const slugs[] = {"", "", "windows7", "word", "excel", "powerpoint", "access", "internet"};
        QSet<QString> seen;
        for (const HintDemoLink& link : table()) {
            // In strict mode QUrl reports malformed text as invalid; its default mode would first
            // try to correct some mistakes and could let them pass.
            const QUrl url(link.address, QUrl::StrictMode);
            QVERIFY2(url.isValid(), qPrintable(link.address));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QCOMPARE(url.host(), site::host());
            // The exam point number is the row, counted from 0, while exercise and hint start at
            // 1. Link 23 must therefore name point-3, exercise-2 and hint-3.
            QCOMPARE(url.path(), QStringLiteral("/exercises/%1/point-%2/exercise-%3/hint-%4")
                                     .arg(QLatin1String(slugs[link.chapter]))
                                     .arg(link.examPoint)
                                     .arg(link.exercise)
                                     .arg(link.hint));
            seen.insert(link.address);
        }
        // The set drops duplicates, so 247 members show that no two entries share an address.
        QCOMPARE(seen.size(), 247);
    }

    // The hint text as the hint button writes it, looked up under the same
    // choice: the first and last link of every group.
    void lookupByHintText_data()
    {
        // The expected numbers are written out and not taken from the table. The last link of a
        // group equals the end of its range in groupLayout_data, except for 互联网的接入, where the last
        // hint finds 208 and not 209.
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("hint");
        QTest::addColumn<int>("link");
        QTest::newRow("操作系统基本知识 first") << 2 << 0 << 1 << 1 << 1;
        QTest::newRow("操作系统基本知识 last") << 2 << 0 << 1 << 5 << 5;
        QTest::newRow("Windows 7的窗口和对话框 first") << 2 << 1 << 1 << 1 << 6;
        QTest::newRow("Windows 7的窗口和对话框 last") << 2 << 1 << 1 << 5 << 10;
        QTest::newRow("个性化设置Windows 7 first") << 2 << 2 << 1 << 1 << 11;
        QTest::newRow("个性化设置Windows 7 last") << 2 << 2 << 1 << 5 << 15;
        QTest::newRow("文件管理 first") << 2 << 3 << 1 << 1 << 16;
        QTest::newRow("文件管理 last") << 2 << 3 << 3 << 5 << 30;
        QTest::newRow("Windows 7控制面板的使用 first") << 2 << 4 << 1 << 1 << 31;
        QTest::newRow("Windows 7控制面板的使用 last") << 2 << 4 << 1 << 4 << 34;
        QTest::newRow("认识Word first") << 3 << 0 << 1 << 1 << 35;
        QTest::newRow("认识Word last") << 3 << 0 << 1 << 5 << 39;
        QTest::newRow("Word的文档编辑 first") << 3 << 1 << 1 << 1 << 40;
        QTest::newRow("Word的文档编辑 last") << 3 << 1 << 5 << 1 << 57;
        QTest::newRow("Word的文档排版 first") << 3 << 2 << 1 << 1 << 58;
        QTest::newRow("Word的文档排版 last") << 3 << 2 << 5 << 5 << 79;
        QTest::newRow("Word的文档打印 first") << 3 << 3 << 1 << 1 << 80;
        QTest::newRow("Word的文档打印 last") << 3 << 3 << 1 << 5 << 84;
        QTest::newRow("Word 2010的高级应用 first") << 3 << 4 << 1 << 1 << 85;
        QTest::newRow("Word 2010的高级应用 last") << 3 << 4 << 3 << 5 << 95;
        QTest::newRow("认识Excel 2010 first") << 4 << 0 << 1 << 1 << 96;
        QTest::newRow("认识Excel 2010 last") << 4 << 0 << 1 << 5 << 100;
        QTest::newRow("制作工作表 first") << 4 << 1 << 1 << 1 << 101;
        QTest::newRow("制作工作表 last") << 4 << 1 << 4 << 4 << 117;
        QTest::newRow("单元格的引用 first") << 4 << 2 << 1 << 1 << 118;
        QTest::newRow("单元格的引用 last") << 4 << 2 << 1 << 4 << 121;
        QTest::newRow("图形和图表的编辑技巧 first") << 4 << 3 << 1 << 1 << 122;
        QTest::newRow("图形和图表的编辑技巧 last") << 4 << 3 << 2 << 3 << 127;
        QTest::newRow("Excel中的函数及其应用 first") << 4 << 4 << 1 << 1 << 128;
        QTest::newRow("Excel中的函数及其应用 last") << 4 << 4 << 2 << 4 << 135;
        QTest::newRow("Excel数据管理 first") << 4 << 5 << 1 << 1 << 136;
        QTest::newRow("Excel数据管理 last") << 4 << 5 << 2 << 3 << 142;
        QTest::newRow("表格打印 first") << 4 << 6 << 1 << 1 << 143;
        QTest::newRow("表格打印 last") << 4 << 6 << 1 << 4 << 146;
        QTest::newRow("Excel其他应用 first") << 4 << 7 << 1 << 1 << 147;
        QTest::newRow("Excel其他应用 last") << 4 << 7 << 1 << 4 << 150;
        QTest::newRow("了解PowerPoint 2010 first") << 5 << 0 << 1 << 1 << 151;
        QTest::newRow("了解PowerPoint 2010 last") << 5 << 0 << 1 << 4 << 154;
        QTest::newRow("演示文稿制作 first") << 5 << 1 << 1 << 1 << 155;
        QTest::newRow("演示文稿制作 last") << 5 << 1 << 5 << 3 << 175;
        QTest::newRow("文稿动画制作与放映 first") << 5 << 2 << 1 << 1 << 176;
        QTest::newRow("文稿动画制作与放映 last") << 5 << 2 << 3 << 3 << 188;
        QTest::newRow("文稿的打印 first") << 5 << 3 << 1 << 1 << 189;
        QTest::newRow("文稿的打印 last") << 5 << 3 << 1 << 4 << 192;
        QTest::newRow("PPT其他功能 first") << 5 << 4 << 1 << 1 << 193;
        QTest::newRow("PPT其他功能 last") << 5 << 4 << 1 << 4 << 196;
        QTest::newRow("制作PPT的几个原则 first") << 5 << 5 << 1 << 1 << 197;
        QTest::newRow("制作PPT的几个原则 last") << 5 << 5 << 1 << 5 << 201;
        QTest::newRow("数据库的基本概念 first") << 6 << 0 << 1 << 1 << 202;
        QTest::newRow("数据库的基本概念 last") << 6 << 0 << 1 << 2 << 203;
        QTest::newRow("互联网的基本知识 first") << 7 << 0 << 1 << 1 << 204;
        QTest::newRow("互联网的基本知识 last") << 7 << 0 << 1 << 3 << 206;
        QTest::newRow("互联网的接入 first") << 7 << 1 << 1 << 1 << 207;
        // Hints 2 and 3 of this exercise read the same, so the lower hint number wins.
        QTest::newRow("互联网的接入 hint 2") << 7 << 1 << 1 << 2 << 208;
        QTest::newRow("互联网的接入 last") << 7 << 1 << 1 << 3 << 208;
        QTest::newRow("互联网信息浏览 first") << 7 << 2 << 1 << 1 << 210;
        QTest::newRow("互联网信息浏览 last") << 7 << 2 << 2 << 5 << 219;
        QTest::newRow("电子邮件应用 first") << 7 << 3 << 1 << 1 << 220;
        QTest::newRow("电子邮件应用 last") << 7 << 3 << 2 << 5 << 228;
        QTest::newRow("个人网页的创建 first") << 7 << 4 << 1 << 1 << 229;
        QTest::newRow("个人网页的创建 last") << 7 << 4 << 2 << 5 << 237;
        QTest::newRow("计算机网络安全 first") << 7 << 5 << 1 << 1 << 238;
        QTest::newRow("计算机网络安全 last") << 7 << 5 << 2 << 5 << 247;
        // A link from the middle of a group: it starts at 16, exercise 1 takes five numbers, and
        // hint 3 of exercise 2 is 16 + 5 + 2 = 23.
        QTest::newRow("文件管理 exercise 2 hint 3") << 2 << 3 << 2 << 3 << 23;
        // Exercise 1 takes 101 to 105, so hint 1 of exercise 2 is 106. Its hint 4 is 109, the last
        // number before exercise 3.
        QTest::newRow("制作工作表 exercise 2 hint 1") << 4 << 1 << 2 << 1 << 106;
        QTest::newRow("制作工作表 exercise 2 hint 4") << 4 << 1 << 2 << 4 << 109;
    }
    void lookupByHintText()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, exercise);
        QFETCH(int, hint);
        QFETCH(int, link);
        const auto store = loaded(chapter, row);
        // The text comes from the same store that is searched, so a change in the wording of a
        // hint does not break the test as long as the hints stay distinct.
        const QString text = cell(*store, exercise, hint);
        // An empty text can match unfilled cells, as lookupEdgeCases shows, so a hint that was not
        // loaded has to stop the test here.
        QVERIFY(!text.isEmpty());
        // The whole list is compared, so a further match in another exercise of the exam point
        // fails as well.
        QCOMPARE(study::hintDemoLinks(chapter, row, text, *store), QStringList{addressOf(link)});
    }

    // Every hint of every chapter, shown under its own choice, opens its own
    // demonstration and no other: no hint repeats an earlier hint of its
    // exercise or a hint of another exercise of its exam point. The one
    // repetition the content calls for is the phone hint of 互联网的接入.
    void everyHintOpensItsOwnDemo()
    {
        int checked = 0;
        for (const HintDemoLink& link : table()) {
            // Loads the exam point again for each entry, so each lookup sees the store as it is
            // right after loading.
            const auto store = loaded(link.chapter, link.examPoint);
            const QString text = cell(*store, link.exercise, link.hint);
            // Links 208 and 209 are hints 2 and 3 of the same exercise and have equal text, so
            // looking up the text of 209 must give 208.
            const int expected = link.number == 209 ? 208 : link.number;
            // The message carries the link number and the text, because without data rows the test
            // name would not tell which entry failed.
            QVERIFY2(study::hintDemoLinks(link.chapter, link.examPoint, text, *store) ==
                         QStringList{addressOf(expected)},
                     qPrintable(QStringLiteral("link %1: %2").arg(link.number).arg(text)));
            ++checked;
        }
        // Without this count an empty table would pass, since the loop would check nothing.
        QCOMPARE(checked, 247);
    }

    // Selections, texts and store contents that match nothing, or more than once.
    void lookupEdgeCases_data()
    {
        // The loaded exam point and the chosen one are separate columns because they can differ:
        // the rows in the store are searched under the entries of the choice.
        QTest::addColumn<int>("loadChapter"); // exam point whose exercises are in the store
        QTest::addColumn<int>("loadRow");     // (chapter 0: the store is empty)
        QTest::addColumn<int>("chapter");     // the choice at the click
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("links");
        // The texts are read here into QStrings that the data rows keep, so these two stores may
        // go when the function ends. The test loads its own.
        const auto word = loaded(3, 1);
        const QString wordHint = cell(*word, 1, 1);
        const auto access = loaded(6, 2);
        const QString solution = access->AnswerKey()[1].text();

        // The text is taken from the loaded exam point itself, yet the result is empty because the
        // table has no entry for 6/2.
        QTest::newRow("Access text panel: no group") << 6 << 2 << 6 << 2 << solution << QList<int>{};
        // Chapter 0 with row -1 must give an empty list, even though the text is present in the
        // store.
        QTest::newRow("nothing chosen") << 3 << 1 << 0 << -1 << wordHint << QList<int>{};
        // The last exam point of chapter 3 with links is row 4, so row 5 is one too far.
        QTest::newRow("row beyond the chapter") << 3 << 1 << 3 << 5 << wordHint << QList<int>{};
        QTest::newRow("text in no cell") << 3 << 1 << 3 << 1 << QStringLiteral("单击“开始”按钮。") << QList<int>{};
        // Texts are matched exactly; one added blank is enough to find nothing.
        QTest::newRow("trailing blank") << 3 << 1 << 3 << 1 << wordHint + QLatin1Char(' ') << QList<int>{};
        QTest::newRow("design text of the hint window") << 3 << 1 << 3 << 1 << QStringLiteral("Text1") << QList<int>{};
        // The candidate went back and chose another exam point: the old rows
        // are searched under the new choice's entries.
        QTest::newRow("old rows, new choice") << 3 << 1 << 3 << 2 << wordHint << QList<int>{58};
        // The text stands at exercise 1, hint 1 of the loaded rows. The entry for that place is
        // link 58 under the choice 3/2 and link 1 under 2/0.
        QTest::newRow("old rows, Windows 7 row 0") << 3 << 1 << 2 << 0 << wordHint << QList<int>{1};
        // A cell never filled is the empty text.
        QTest::newRow("empty text, empty store") << 0 << 0 << 2 << 0 << QString() << QList<int>{1};
        // Links 1 to 5 have filled cells, and unfilled cells elsewhere in the store have no entry,
        // so no link is found. In the empty store all five cells equal the empty text, but only
        // the first equal hint of an exercise counts, which leaves link 1.
        QTest::newRow("empty text, loaded store") << 2 << 0 << 2 << 0 << QString() << QList<int>{};
    }
    void lookupEdgeCases()
    {
        QFETCH(int, loadChapter);
        QFETCH(int, loadRow);
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QList<int>, links);
        // A loadChapter of 0 skips loading and leaves a store with nothing filled in.
        const auto store = loadChapter ? loaded(loadChapter, loadRow) : std::make_unique<Module1::Store>();
        // Order counts, and an empty list of links demands that nothing at all is returned.
        QCOMPARE(study::hintDemoLinks(chapter, row, text, *store), addressesOf(links));
    }

    // The same text among the hints of two exercises opens one page for each,
    // in exercise order; within an exercise only its first equal hint counts.
    void textInTwoExercises()
    {
        const auto store = loaded(4, 3); // 图形和图表的编辑技巧: links 122-124 and 125-127
        const QString text = cell(*store, 1, 3);
        // Puts the text of exercise 1, hint 3 into hints 2 and 3 of exercise 2. It now stands at
        // links 124, 126 and 127, and 127 must drop out as the second equal hint of its exercise.
        store->columns[static_cast<int>(study::hintColumn(2))][2] = text;
        store->columns[static_cast<int>(study::hintColumn(3))][2] = text;
        QCOMPARE(study::hintDemoLinks(4, 3, text, *store), addressesOf({124, 126}));
    }
};

// Creates a QCoreApplication and no GUI application, so the test also runs where there is no
// display.
QTEST_GUILESS_MAIN(HintDemoLinksTest)
#include "test_hint_demo_links.moc"
