/*
 * Checks the outline texts of the study chapters, which are keyed by chapter number and zero-based
 * row of the exam point. The tests go from coarse to fine: captions and list sizes, then the first
 * line, last line and length of each outline, then totals, line shapes, numbering, and keys that
 * have no outline. No state passes from one test to the next; each reads the data afresh. The
 * expected numbers depend on each other, so a line added to one outline has to be followed up in
 * its table row and in the totals.
 */
#include "study/data/outlines.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// Outlines separate their lines with CR LF. Splitting on the pair, not on LF alone, leaves a stray
// CR or LF inside a line, where outlines() finds it.
const QString kBreak = QStringLiteral("\r\n");
// Both bounds are inclusive: the loops run over chapters 2 to 7, and unknownKeysGiveNothing()
// tries 1 and 8 just outside them.
constexpr int kFirstChapter = 2;
constexpr int kLastChapter = 7;
} // namespace

// Slots ending in _data are not tests themselves. Qt Test calls each one before the slot of the
// same name, which then runs once per row and reads the columns with QFETCH.
class TestOutlines : public QObject {
    Q_OBJECT
private slots:
    void chapters_data();
    void chapters();
    void outlines_data();
    void outlines();
    void totalsOverAllExamPoints();
    void everyLineHasAKnownShape();
    void irregularLinesKept();
    void numberingAndIndentation();
    void unknownKeysGiveNothing_data();
    void unknownKeysGiveNothing();
};

void TestOutlines::chapters_data()
{
    // QFETCH looks a column up by name and type, so both must match here and in chapters(). The
    // examPoints column adds up to the total checked further down: 5 + 5 + 8 + 6 + 7 + 6 = 37.
    QTest::addColumn<int>("chapter");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("examPoints");
    QTest::addColumn<QString>("firstExamPoint");
    QTest::addRow("Windows 7") << 2 << QStringLiteral("Windows 7操作系统") << 5 << QStringLiteral("操作系统基本知识");
    QTest::addRow("Word") << 3 << QStringLiteral("Word文字处理") << 5 << QStringLiteral("认识Word");
    QTest::addRow("Excel") << 4 << QStringLiteral("Excel报表软件") << 8 << QStringLiteral("认识Excel 2010");
    QTest::addRow("PowerPoint") << 5 << QStringLiteral("PowerPoint 2010演示文档的制作") << 6
                                << QStringLiteral("了解PowerPoint 2010");
    QTest::addRow("Access") << 6 << QStringLiteral("Access数据库") << 7 << QStringLiteral("数据库的基本概念");
    QTest::addRow("Internet") << 7 << QStringLiteral("互联网应用基础") << 6 << QStringLiteral("互联网的基本知识");
}

void TestOutlines::chapters()
{
    QFETCH(int, chapter);
    QFETCH(QString, caption);
    QFETCH(int, examPoints);
    QFETCH(QString, firstExamPoint);
    QCOMPARE(study::chapterCaption(chapter), caption);
    const QStringList titles = study::examPointTitles(chapter);
    QCOMPARE(titles.size(), examPoints);
    // first() needs a non-empty list. The size check above secures that, because a failed QCOMPARE
    // leaves the test and each row expects at least five titles.
    QCOMPARE(titles.first(), firstExamPoint);
    // removeDuplicates() changes the list it is called on and returns how many entries it took
    // out, so it works on a copy and 0 means that the titles are distinct.
    QCOMPARE(QStringList(titles).removeDuplicates(), 0);
    // One outline per listed exam point, and none beyond the list.
    for (int row = 0; row < examPoints; ++row)
        QVERIFY2(!study::outline(chapter, row).isEmpty(), qPrintable(titles.at(row)));
    // Rows count from 0, so the row equal to the list size is the first one without an outline:
    // row 5 for chapter 2, with its five exam points.
    QVERIFY(study::outline(chapter, examPoints).isEmpty());
}

void TestOutlines::outlines_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>("lineCount");
    // Each call adds one row whose tag is built from its key, such as "ch4 row5", so a failure
    // names the outline. The texts are UTF-8 literals and keep their leading blanks, which are
    // part of what is compared.
    const auto row = [](int chapter, int r, const char* title, const char* first, const char* last, int count) {
        QTest::addRow("ch%d row%d", chapter, r)
            << chapter << r << QString::fromUtf8(title) << QString::fromUtf8(first) << QString::fromUtf8(last) << count;
    };
    row(2, 0, "操作系统基本知识", "  考点一：操作系统的定义", "  考点四：Windows 7的桌面", 4);
    row(2, 1, "Windows 7的窗口和对话框", "  考点一：窗口的组成和操作", "  考点二：对话框的组成和操作", 2);
    row(2, 2, "个性化设置Windows 7", "  考点一：桌面图标个性化设置", "  考点三：个性化任务栏和“开始”菜单", 3);
    row(2, 3, "文件管理", "  考点一：资源管理器的使用", "  考点二：文件的基本操作", 2);
    row(2, 4, "Windows 7控制面板的使用", "  考点一：控制面板的基本操作", "  考点五：设备和打印机", 5);
    row(3, 0, "认识Word", "  考点一：Word的启动", "    8、“视图”功能区", 10);
    row(3, 1, "Word的文档编辑", "  考点一：文本的编辑", "    7、插入分节符/分页符", 15);
    row(3, 2, "Word的文档排版", "  考点一：设置字体", "  考点五：文档预览", 9);
    row(3, 3, "Word的文档打印", "  考点一：常规打印设置", "  考点二：打印选项设置", 2);
    row(3, 4, "Word 2010的高级应用", "  考点一：邮件合并功能", "  考点五：审阅功能", 5);
    row(4, 0, "认识Excel 2010", "  考点一：Excel2010的特点", "  考点四：Excel相关概念", 4);
    row(4, 1, "制作工作表", "  考点一：制作简单表格", "  考点三：常用编辑技巧", 3);
    row(4, 2, "单元格的引用", "  考点一：A1和R1C1引用样式", "  考点四：名称引用", 4);
    row(4, 3, "图形和图表的编辑技巧", "  考点一：Excel图表类型", "  考点二：制作图表步骤", 2);
    row(4, 4, "Excel中的函数及其应用", "  考点一：MAX函数", "  考点八：日期函数", 8);
    row(4, 5, "Excel数据管理", "  考点一：排序", "  考点三：分类汇总", 8);
    row(4, 6, "表格打印", "  考点一：表格打印", "   8、调整报表四周的空间", 9);
    row(4, 7, "Excel其他应用", "  考点一：加密Excel文件", "   考点五：修改扩展名", 5);
    row(5, 0, "了解PowerPoint 2010", "  考点一：启动PowerPoint 2010", "  考点二：PowerPoint 2010功能区划分", 2);
    row(5, 1, "演示文稿制作", "  考点一：新建PowerPoint 2010文档", "  考点十一：文稿另存为模板", 11);
    row(5, 2, "文稿动画制作与放映", "  考点一：设置动画", "  考点六：打包播放", 6);
    row(5, 3, "文稿的打印", "  考点一：文稿的打印", "    方法二：使用“文件”功能区", 3);
    row(5, 4, "PPT其他功能", "  考点一：文稿比较", "  考点四：动画控制方式", 4);
    row(5, 5, "制作PPT的几个原则", "  考点一：制作PPT的几个原则", "    原则8：设置超链接、动作要完整", 9);
    row(6, 0, "数据库的基本概念", "  考点一：数据库技术的发展与应用", "  考点六：数据库设计", 6);
    row(6, 1, "Access数据库基本知识", "  考点一：Access常用功能", "  考点三：运算符", 3);
    row(6, 2, "Access数据库管理系统", "  考点一：建立数据库", "  考点五：建立视图", 5);
    row(6, 3, "结构化查询语言SQL", "  考点一：数据查询", "  考点三：数据操纵", 3);
    row(6, 4, "使用Access窗体实现数据处理", "  考点一：窗体简介", "  考点三：窗体控件", 3);
    row(6, 5, "报表处理", "  考点一：报表的组成部分", "  考点五：报表的打印与预览", 5);
    row(6, 6, "Access编程", "  考点一：编程的含义", "  考点五：使用“命令按钮向导”执行常见编程任务", 5);
    row(7, 0, "互联网的基本知识", "  考点一：互联网的产生及发展", "  考点六：互联网的应用", 6);
    row(7, 1, "互联网的接入", "  考点一：互联网的接入", "    6、无线网络", 7);
    row(7, 2, "互联网信息浏览", "  考点一：WWW服务的基本概念", "  考点三：常用的互联网网站类型", 3);
    row(7, 3, "电子邮件应用", "  考点一：电子邮件应用", "  考点三：使用电子邮件客户端工具收发邮件", 3);
    row(7, 4, "个人网页的创建", "  考点一：利用软件设计个人网页（空间）", "  考点二：通过集成环境建立个人网页（空间）",
        2);
    row(7, 5, "计算机网络安全", "  考点一：计算机病毒的防范", "  考点四：学习并遵守计算机互联网安全的相关法律法规", 4);
}

void TestOutlines::outlines()
{
    QFETCH(int, chapter);
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    QFETCH(int, lineCount);
    // value() gives an empty string for a row outside the list, where at() would assert, so a
    // missing title shows up as an ordinary failed comparison.
    QCOMPARE(study::examPointTitles(chapter).value(row), title);
    const QString text = study::outline(chapter, row);
    // Breaks stand between lines and not after the last one: an outline of 4 lines has 3 breaks. A
    // trailing break would raise this count by one.
    QCOMPARE(text.count(kBreak), lineCount - 1);
    const QStringList lines = text.split(kBreak);
    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.last(), lastLine);
    for (const QString& line : lines) {
        QVERIFY2(!line.trimmed().isEmpty(), "blank line inside an outline");
        // The split has used up the complete CR LF pairs, so a CR or LF still found here stood
        // alone or in the wrong order.
        QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(line));
        QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
    }
}

void TestOutlines::totalsOverAllExamPoints()
{
    int examPoints = 0;
    int lines = 0;
    int longest = 0;
    // The minimum starts far above any real line count; starting at 0 it could never rise to the
    // shortest outline.
    int shortest = 1000;
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        const int rows = int(study::examPointTitles(chapter).size());
        examPoints += rows;
        for (int row = 0; row < rows; ++row) {
            // Splitting an empty text still gives one empty entry, so a missing outline counts as
            // 1 line and pulls the minimum below the expected 2.
            const int count = int(study::outline(chapter, row).split(kBreak).size());
            lines += count;
            longest = qMax(longest, count);
            shortest = qMin(shortest, count);
        }
    }
    QCOMPARE(examPoints, 37);
    // By chapter the line counts of outlines_data() give 16 + 41 + 43 + 35 + 30 + 25 = 190.
    QCOMPARE(lines, 190);
    QCOMPARE(longest, 15);
    QCOMPARE(shortest, 2);
}

void TestOutlines::everyLineHasAKnownShape()
{
    // Topic headings, numbered sub-items, and the method and principle lines.
    static const QRegularExpression shape(QStringLiteral(
        "^(  考点[一二三四五六七八九十]+[：、]|   考点[三四五]：|    \\d、|   \\d、|    方法[一二]：|    原则[1-8]：)\\S"));
    // The pattern ends in \S, so a marker with no text after it fails, and so does a second blank
    // after the marker. It takes one digit before "、", hence no sub-item 10. Lines are judged one
    // by one here; their order is the business of numberingAndIndentation().
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        const int rows = int(study::examPointTitles(chapter).size());
        for (int row = 0; row < rows; ++row) {
            const QStringList lines = study::outline(chapter, row).split(kBreak);
            QVERIFY2(lines.first().startsWith(QStringLiteral("  考点一")), qPrintable(lines.first()));
            for (const QString& line : lines)
                QVERIFY2(shape.match(line).hasMatch(),
                         qPrintable(QStringLiteral("ch%1 row%2: [%3]").arg(chapter).arg(row).arg(line)));
        }
    }
}

void TestOutlines::irregularLinesKept()
{
    // The formatting slips of the outlines are shown as they are.
    const QStringList layout = study::outline(3, 2).split(kBreak);
    // Indexes are line positions in the outline: two topics come first, then the four sub-items at
    // 2 to 5. Sub-items 2 and 4 share the same text under different numbers, and both have to
    // stay.
    QCOMPARE(layout.at(3), QStringLiteral("   2、项目符号"));
    QCOMPARE(layout.at(5), QStringLiteral("   4、项目符号"));
    // mid(1) drops the regular first topic and compares the rest as a whole, so a line added at
    // the end fails too.
    QCOMPARE(study::outline(4, 7).split(kBreak).mid(1),
             (QStringList{QStringLiteral("  考点二：保护单元格、工作簿、工作表"),
                          QStringLiteral("   考点三：隐藏公式、工作簿、工作表、行或列"),
                          QStringLiteral("   考点四：设置只读方式"), QStringLiteral("   考点五：修改扩展名")}));
    QCOMPARE(study::outline(5, 2).split(kBreak).at(1), QStringLiteral("  考点二、动画刷的使用"));
    QCOMPARE(study::outline(5, 4).split(kBreak).at(1), QStringLiteral("  考点二、设置程序"));
    QCOMPARE(study::outline(4, 5).split(kBreak).at(2), QStringLiteral("   1、使用自动筛选"));
    // One short outline is compared in full, which pins the separator and the absence of a break
    // at the end.
    QCOMPARE(study::outline(2, 1), QStringLiteral("  考点一：窗口的组成和操作\r\n  考点二：对话框的组成和操作"));
}

// Topics count 一, 二, ... through an outline, and sub-items, methods and
// principles count from 1 under their topic, so a line dropped, doubled or
// moved inside an outline shows. The blanks before a line follow its kind;
// only the exam points named here indent otherwise.
void TestOutlines::numberingAndIndentation()
{
    // The position in this string is the value less one: ordinal(3) takes index 2, "三". Above ten
    // the lambda puts "十" in front, so ordinal(11) is "十一", the highest topic number in use. The
    // rule holds up to 19.
    static const QString ordinals = QStringLiteral("一二三四五六七八九十");
    const auto ordinal = [](int n) {
        return n <= 10 ? ordinals.mid(n - 1, 1) : QStringLiteral("十") + ordinals.mid(n - 11, 1);
    };
    // The captures are the leading blanks, the ordinal and the separator. Both separators match
    // here, so that a wrong one is reported by its own check below and not as an unknown line.
    static const QRegularExpression heading(QStringLiteral("^( +)考点([一二三四五六七八九十]+)([：、])"));
    static const QRegularExpression subItem(QStringLiteral("^( +)(\\d+)、"));
    static const QRegularExpression method(QStringLiteral("^    方法([一二])："));
    static const QRegularExpression principle(QStringLiteral("^    原则(\\d)："));

    // Sub-items with three leading blanks instead of four.
    const QList<QPair<int, int>> shallowSubItems{{3, 2}, {4, 5}, {4, 6}};
    // (chapter, row, line index) of the headings that break the usual form.
    const QList<QList<int>> deepHeadings{{4, 7, 2}, {4, 7, 3}, {4, 7, 4}};
    // Line indexes count from 0, as in the loop: {5, 2, 1} is the second line of chapter 5, row 2.
    // Inserting a line above a listed heading shifts its index, and the entry has to follow.
    const QList<QList<int>> commaHeadings{{5, 2, 1}, {5, 4, 1}};

    int subItems = 0;
    for (int chapter = kFirstChapter; chapter <= kLastChapter; ++chapter) {
        const int rows = int(study::examPointTitles(chapter).size());
        for (int row = 0; row < rows; ++row) {
            const QStringList lines = study::outline(chapter, row).split(kBreak);
            // The two counters hold the last number seen, topic for headings and item for whatever
            // stands under the current heading. Both start at 0 so that the first increment
            // expects 1.
            int topic = 0;
            int item = 0;
            for (int i = 0; i < lines.size(); ++i) {
                const QString& line = lines.at(i);
                // The message counts lines from 1, while the exception lists above use the
                // zero-based index; subtract one when copying a position from a failure.
                const QString where =
                    QStringLiteral("ch%1 row%2 line %3: [%4]").arg(chapter).arg(row).arg(i + 1).arg(line);
                if (const QRegularExpressionMatch m = heading.match(line); m.hasMatch()) {
                    // The increment sits inside the check, which evaluates its condition once. For
                    // the sequence 一, 二, 四 the third heading is compared with ordinal(3), "三", and
                    // fails.
                    QVERIFY2(m.captured(2) == ordinal(++topic), qPrintable(where));
                    const bool deep = deepHeadings.contains(QList<int>{chapter, row, i});
                    QVERIFY2(m.captured(1).size() == (deep ? 3 : 2), qPrintable(where));
                    const bool comma = commaHeadings.contains(QList<int>{chapter, row, i});
                    QVERIFY2(m.captured(3) == (comma ? QStringLiteral("、") : QStringLiteral("：")), qPrintable(where));
                    // Each heading starts its own count, so the sub-items of the next topic begin
                    // at 1 again.
                    item = 0;
                } else if (const QRegularExpressionMatch m = subItem.match(line); m.hasMatch()) {
                    QVERIFY2(m.captured(2).toInt() == ++item, qPrintable(where));
                    const bool shallow = shallowSubItems.contains({chapter, row});
                    QVERIFY2(m.captured(1).size() == (shallow ? 3 : 4), qPrintable(where));
                    ++subItems;
                } else if (const QRegularExpressionMatch m = method.match(line); m.hasMatch()) {
                    // Methods are numbered with Chinese numerals and principles with digits, yet
                    // both use the item counter. Each kind is tied to its one exam point, so such
                    // a line turning up elsewhere fails even if its number fits.
                    QVERIFY2(chapter == 5 && row == 3 && m.captured(1) == ordinal(++item), qPrintable(where));
                } else if (const QRegularExpressionMatch m = principle.match(line); m.hasMatch()) {
                    QVERIFY2(chapter == 5 && row == 5 && m.captured(1).toInt() == ++item, qPrintable(where));
                } else {
                    QFAIL(qPrintable(where));
                }
                // A numbered line ahead of the first heading would pass the checks above, since
                // item also starts at 0; this one rejects it.
                QVERIFY2(topic > 0, qPrintable(where));
            }
        }
    }
    // 8 + 13 + 4 + 5 + 8 + 6 numbered sub-items under their topics.
    QCOMPARE(subItems, 44);
}

void TestOutlines::unknownKeysGiveNothing_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("row");
    // The keys lie on each side of the table: chapters below and above the range, a negative row,
    // and row 6 of chapter 7, whose six exam points end at row 5.
    QTest::addRow("chapter 0") << 0 << 0;
    QTest::addRow("chapter 1") << 1 << 0;
    QTest::addRow("chapter 8") << 8 << 0;
    QTest::addRow("negative row") << 2 << -1;
    QTest::addRow("row past the list") << 7 << 6;
}

void TestOutlines::unknownKeysGiveNothing()
{
    QFETCH(int, chapter);
    QFETCH(int, row);
    QVERIFY(study::outline(chapter, row).isEmpty());
    // For the two rows with a bad row number the chapter itself exists and does have titles and a
    // caption, so these checks apply to unknown chapters only.
    if (chapter < kFirstChapter || chapter > kLastChapter) {
        QVERIFY(study::examPointTitles(chapter).isEmpty());
        QVERIFY(study::chapterCaption(chapter).isEmpty());
    }
}

// The outlines are plain strings, so a core application without a display is enough to run these
// tests.
QTEST_GUILESS_MAIN(TestOutlines)
#include "test_outlines.moc"
