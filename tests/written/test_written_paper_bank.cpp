/*
 * Checks the written-paper bank along two paths: through the user interface, where opening the
 * single-choice window copies a set into the shared store, and directly, by reading the item sets.
 * The load tests construct a TestEnv, fill the store with sentinels, put a key in the set chooser,
 * open the window and then look at which cells changed. The content tests walk the items
 * themselves and check keys, layout and line breaks against tables held here. All expected answers
 * come from those two tables, so a change to the bank's answers needs the same change in them.
 */
#include "common/set_keys.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "support/fixture.h"
#include "written/data/written_paper.h"
#include "written/form11_written_single_choice.h"
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using Module1::sheet;

namespace {

// The single-choice keys of each set, items 1 to 34, and the fill-in answers,
// items 35 to 49, exactly as the paper fixes them.
const char* const kKeys[written::kSets] = {
    "DBAABCDDADAADCBAABDCCBCBADDBABCCAC", "ABCDADBCDADDACDBACABDDBACACCDABBAD", "ABBADCADADCCDBDDBABBDDCCBDDADAABDA",
    "CDCACDABCBDBBACABDDDDCBDAADCCABABC", "CBDBADBBCBDBABACDCCBADAABADBCACDCD", "ACBABCADBCCBAACDCCBDCDADBBBCABCBCA",
};
// Indexed the other way round from kKeys: the row is the item number minus 35 and the column is
// the set number minus 1, so item 36 of set 1 is kFillIn[1][0], "键盘". Comparison is exact, so
// full-width characters such as those in "＝A1＆A2" and the space in "Alt +F4" count as part of the
// answer.
const char* const kFillIn[15][written::kSets] = {
    {"ASCII", "215", "1", "16", "二进制数据", "字节"},
    {"键盘", "目标", "ASCII", "字长", "四", "1024"},
    {"010010", "1", "Alt +F4", "办公自动化", "越强", "编译程序"},
    {"地址", "五月", "下一级菜单", "标题栏", "Shift", "对象的快捷菜单"},
    {"资源管理器", "3", "按钮名称", "剪贴板", "只读", "12"},
    {"Shift", "HTML", "粘贴", "选项当前不可用", "回收站", "128"},
    {"分页符", "RAM", "SUM", "底端对齐", "格式刷", "转发"},
    {"剪切", "算术逻辑", "Alt", "注释文本", "文档", "时钟频率"},
    {"等差序列", "硬盘", "=SUM(A3:A100)", "混合引用", "分类汇总", "活动窗口"},
    {"=B3-$B4+D2", "级联菜单", "Sheet2!$E$2", "打印范围", "Ctrl", "Ctrl"},
    {"单元格的引用", "Tab", "选定", "右下角", "=A＄1+＄B10", "树状"},
    {"折线图", "4", "#", "自动筛选", "50", "插入"},
    {"动作路径", "备注母版", "幻灯片浏览视图", "全部应用", "Pngsetup.exe", "应用"},
    {"32", "UPDATE", "32", "传输控制协议", "模拟", "地址"},
    {"互联网", "＝A1＆A2", "因特网", "回形针", "信头", "超媒体"},
};

// Every cell of the store holds a sentinel naming its place, so that any write
// shows and any cell the load must leave is seen to be left.
void fillWithSentinels()
{
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            sheet().columns[c][r] = QStringLiteral("s%1/%2").arg(c).arg(r);
    // Neither value equals 55, so a load that writes the count shows, and so does one that
    // disturbs the current question.
    sheet().currentQuestion = 7;
    sheet().questionCount = 9;
}

// Returns (column, row) pairs in column order for each cell whose text is no longer its own
// sentinel. It is meaningful only after fillWithSentinels(); without that, untouched cells would
// be reported as written.
QList<QPair<int, int>> writtenCells()
{
    QList<QPair<int, int>> out;
    for (int c = 0; c < Module1::kColumns; ++c)
        for (int r = 0; r < Module1::kRows; ++r)
            if (sheet().columns[c][r].text() != QStringLiteral("s%1/%2").arg(c).arg(r))
                out << qMakePair(c, r);
    return out;
}

// Opens the single-choice window afresh with the key in the set chooser's box.
void loadWith(const QString& key)
{
    // The order matters: unloading first makes the last call build the window again and so run its
    // load, and the key has to be in the box by then because the load reads it there.
    forms::unload<Form11>();
    forms::get<Form10>().Combo1->setText(key);
    forms::get<Form11>();
}

bool hasCrLfOnly(const QString& text)
{
    // Matches a carriage return with no line feed after it, or a line feed with no carriage return
    // before it. "a\r\nb" passes and "a\nb" fails. The two extra tests also refuse a break at the
    // very start or end, so "a\r\n" fails although its pair is complete. Empty text passes.
    static const QRegularExpression loneBreak(QStringLiteral("\r(?!\n)|(?<!\r)\n"));
    return !loneBreak.match(text).hasMatch() && !text.startsWith(QLatin1Char('\r')) &&
           !text.endsWith(QLatin1Char('\n'));
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus _data first
// to get its rows. A failed check returns from the slot, so the loops stop at the first bad cell
// or item of a row.
class TestWrittenPaperBank : public QObject {
    Q_OBJECT
private slots:
    // The load of the single-choice window writes the set named in the set
    // chooser's box: 295 cells of rows 1 to 55, nothing else, and the count.
    void setsLoadByTheirKeys_data()
    {
        QTest::addColumn<int>("set");
        for (int n = 1; n <= written::kSets; ++n)
            QTest::newRow(qPrintable(sets::key(n))) << n;
    }
    void setsLoadByTheirKeys()
    {
        QFETCH(int, set);
        TestEnv env;
        fillWithSentinels();
        loadWith(sets::key(set));
        const QList<QPair<int, int>> cells = writtenCells();
        // 295 fits 34 × 4 = 136 option cells, 55 stems, 55 keys and 49 analysis texts. The loop
        // below then bounds where those cells may lie.
        QCOMPARE(cells.size(), 295);
        using Module1::Column;
        for (const auto& [column, row] : cells) {
            QVERIFY2(row >= 1 && row <= 55, qPrintable(QStringLiteral("row %1").arg(row)));
            // The cast relies on the store's column index being the numeric value of the Column
            // enumerator.
            const auto c = static_cast<Column>(column);
            const bool option = c >= Column::OptionA && c <= Column::OptionD;
            QVERIFY(c != Column::OptionE);
            QVERIFY(!option || row <= 34);
            QVERIFY(c != Column::AnalysisText || row <= 49);
        }
        QCOMPARE(sheet().questionCount.number(), 55);
        QCOMPARE(sheet().currentQuestion.number(), 7);
        QVERIFY(forms::get<Form11>().Command1->isHidden());
        // Store rows are numbered by item from 1, with row 0 left alone, while the key strings
        // count from 0; hence the i - 1.
        for (int i = 1; i <= 34; ++i)
            QCOMPARE(sheet().AnswerKey()[i].text(), QString(QChar::fromLatin1(kKeys[set - 1][i - 1])));
        for (int i = 35; i <= 49; ++i)
            QCOMPARE(sheet().AnswerKey()[i].text(), QString::fromUtf8(kFillIn[i - 35][set - 1]));
        QVERIFY(sheet().QuestionStem()[55].text().startsWith(QStringLiteral("55.")));
    }

    void keysThatNameNoSetWriteNothing_data()
    {
        QTest::addColumn<QString>("key");
        // Near misses of a valid key: numbers beyond the six sets, a space before or after, a
        // full-width digit, a Chinese numeral. They pin the match as exact, with no trimming or
        // normalising.
        for (const char* k : {"第7套", "第20套", " 第1套", "第1套 ", "第１套", "第一套", ""})
            QTest::newRow(k) << QString::fromUtf8(k);
    }
    void keysThatNameNoSetWriteNothing()
    {
        QFETCH(QString, key);
        TestEnv env;
        fillWithSentinels();
        loadWith(key);
        QCOMPARE(writtenCells().size(), 0);
        // The count keeps its sentinel as well, so an unknown key leaves the previous count
        // standing instead of clearing it.
        QCOMPARE(sheet().questionCount.number(), 9);
        QVERIFY(forms::get<Form11>().Command1->isHidden());
    }

    void withoutTheSetChooserSet1IsLoaded()
    {
        TestEnv env;
        QVERIFY(!forms::isLoaded<Form10>());
        forms::get<Form11>();
        // Opening the window brings the chooser into being as a side effect, but must not show it.
        QVERIFY(forms::isLoaded<Form10>());
        QVERIFY(!forms::get<Form10>().isVisible());
        // These two values identify the set: of the six, only set 1 has D as its first key and
        // ASCII as item 35.
        QCOMPARE(sheet().AnswerKey()[1].text(), QStringLiteral("D"));
        QCOMPARE(sheet().AnswerKey()[35].text(), QStringLiteral("ASCII"));
    }

    // Another set over set 1 leaves the store exactly as set 2 alone would:
    // every cell of the layout takes set 2's text, the candidate's answers and
    // the cells beside the layout stay.
    void anotherSetReplacesEveryCell()
    {
        TestEnv env;
        auto snapshot = [] {
            QStringList cells;
            for (int c = 0; c < Module1::kColumns; ++c)
                for (int r = 0; r < Module1::kRows; ++r)
                    cells << sheet().columns[c][r].text();
            return cells;
        };
        fillWithSentinels();
        loadWith(sets::key(2));
        const QStringList alone = snapshot();
        // The refill puts both runs on the same starting state. No refill comes between the next
        // two loads, so a cell that set 1 writes and set 2 fails to overwrite would differ from
        // the first snapshot.
        fillWithSentinels();
        loadWith(sets::key(1));
        loadWith(sets::key(2));
        QCOMPARE(snapshot(), alone);
        // Equal snapshots alone would not notice a cell that both runs wrongly write, so one cell
        // beside the layout is checked against its sentinel, column 5, row 3.
        QCOMPARE(sheet().OptionE()[3].text(), QStringLiteral("s5/3"));
    }

    // The six sets as one table: the fixed keys and answers, the counts and
    // the writing conventions of the paper.
    void contentFollowsThePaper_data()
    {
        QTest::addColumn<int>("set");
        for (int n = 1; n <= written::kSets; ++n)
            QTest::newRow(qPrintable(sets::key(n))) << n;
    }
    void contentFollowsThePaper()
    {
        QFETCH(int, set);
        const bank::ItemSet* paper = written::paperSet(set);
        // This check and the size check guard the code after them, which dereferences the pointer
        // and indexes 55 items.
        QVERIFY(paper);
        QCOMPARE(paper->items.size(), 55);
        static const QRegularExpression underscores(QStringLiteral("_+"));
        for (int i = 0; i < 55; ++i)
            QCOMPARE(paper->items[i].no, i + 1);
        for (const bank::Item& item : paper->items) {
            const QString where = QStringLiteral("set %1 item %2").arg(set).arg(item.no);
            const QString stem = item.stemText();
            QVERIFY2(stem.startsWith(QString::number(item.no) + QLatin1Char('.')), qPrintable(where));
            // Just these two items have a stem of more than one part; a multi-part stem anywhere
            // else fails, and so does a single-part one here.
            const bool worksheet = (set == 3 && item.no == 27) || (set == 2 && item.no == 39);
            QVERIFY2((item.stem.size() > 1) == worksheet, qPrintable(where));
            for (const QString& text : {stem, item.key, item.explanationText()})
                QVERIFY2(hasCrLfOnly(text), qPrintable(where));
            if (item.no <= 34) {
                QCOMPARE(item.type, bank::ItemType::Single);
                QCOMPARE(item.key, QString(QChar::fromLatin1(kKeys[set - 1][item.no - 1])));
                QCOMPARE(item.options.size(), 4);
                // Set 1 item 23 marks its gap with underscores, so it must have no （） pair; the
                // other single-choice stems have exactly one pair and no run of four underscores.
                const bool fourUnderscores = set == 1 && item.no == 23;
                QVERIFY2(stem.count(QStringLiteral("（）")) == (fourUnderscores ? 0 : 1), qPrintable(where));
                QVERIFY2(stem.contains(QStringLiteral("____")) == fourUnderscores, qPrintable(where));
                for (int k = 0; k < 4; ++k) {
                    const QChar l(u'A' + k);
                    // Items 23 and 24 use full-width brackets with no space after them, as in
                    // "（A）标准"; the rest use "(A) " with one space. The check after the prefix
                    // rejects a second space.
                    const QString prefix = item.no == 23 || item.no == 24 ? QStringLiteral("（%1）").arg(l)
                                                                          : QStringLiteral("(%1) ").arg(l);
                    QVERIFY2(item.options[k].startsWith(prefix),
                             qPrintable(where + QLatin1Char(' ') + item.options[k]));
                    QVERIFY2(!item.options[k].mid(prefix.size()).startsWith(QLatin1Char(' ')), qPrintable(where));
                }
                QCOMPARE(item.explanation.size(), 1);
            } else if (item.no <= 49) {
                QCOMPARE(item.type, bank::ItemType::FillIn);
                QCOMPARE(item.key, QString::fromUtf8(kFillIn[item.no - 35][set - 1]));
                int count = 0;
                // The pattern is greedy, so a whole run is one match: ten underscores count as one
                // blank of length 10. A stem with two separate runs gives a count of 2 and fails.
                for (auto it = underscores.globalMatch(stem); it.hasNext();) {
                    const qsizetype length = it.next().capturedLength();
                    QVERIFY2(length >= 6 && length <= 13, qPrintable(where));
                    ++count;
                }
                QVERIFY2(count == 1, qPrintable(where));
                QCOMPARE(item.explanation.size(), 1);
            } else {
                QCOMPARE(item.type, bank::ItemType::Short);
                QVERIFY2(!item.keyText().isEmpty(), qPrintable(where));
            }
        }
    }

    void sampleItemsAreVerbatim()
    {
        const bank::ItemSet* one = written::paperSet(1);
        const bank::Item* two = one->item(2);
        QCOMPARE(two->stemText(), QStringLiteral("2.计算机系统在打印汉字时，使用汉字的（）。"));
        QCOMPARE(two->options, (QStringList{"(A) 机内码", "(B) 字形码", "(C) 输入码", "(D) 国标码"}));
        QCOMPARE(two->explanationText(), QStringLiteral("计算机系统在打印汉字时，使用汉字的字形码。"));
        QCOMPARE(one->item(36)->stemText(), QStringLiteral("36.目前，最常用的微型计算机输入设备是鼠标和__________。"));
        QCOMPARE(one->item(36)->explanationText(), QStringLiteral("目前，最常用的微型计算机输入设备是鼠标和键盘。"));
        QCOMPARE(one->item(52)->stemText(), QStringLiteral("52.简述Word中创建空白表格的三种方法。"));
        QCOMPARE(one->item(52)->keyText(),
                 QStringLiteral("Word中创建空白表格的三种方法：\r\n（1）插入表格\r\n（2）绘制表格\r\n（3）快速表格"));
        const bank::Item* width = written::paperSet(3)->item(23);
        QCOMPARE(width->options, (QStringList{"（A）标准", "（B）加宽", "（C）两端对齐", "（D）紧缩"}));
        QCOMPARE(width->key, QStringLiteral("C"));
    }

    // Across the whole bank: 330 items, 26 of the 36 reference answers of
    // several lines, and no question asked twice.
    void bankAsAWhole()
    {
        int items = 0;
        int multiLine = 0;
        QHash<QString, QString> stems;
        static const QRegularExpression number(QStringLiteral("^\\d+\\."));
        for (int n = 1; n <= written::kSets; ++n) {
            for (const bank::Item& item : written::paperSet(n)->items) {
                ++items;
                if (item.type == bank::ItemType::Short && item.explanation.size() > 1)
                    ++multiLine;
                // Dropping the leading number lets the same question be caught under different
                // item numbers. Only the stem is compared, so two items with equal stems clash
                // even if their options differ.
                const QString question = item.stemText().remove(number);
                const QString where = QStringLiteral("set %1 item %2").arg(n).arg(item.no);
                QVERIFY2(!stems.contains(question),
                         qPrintable(where + QStringLiteral(" repeats ") + stems.value(question)));
                // Stores where the question was first seen, so that a later repeat can name both
                // places in its message.
                stems.insert(question, where);
            }
        }
        // 6 sets × 55 items = 330. Items 50 to 55 of each set make up the 36 short ones.
        QCOMPARE(items, 330);
        QCOMPARE(multiLine, 26);
    }
};

QTEST_MAIN(TestWrittenPaperBank)
#include "test_written_paper_bank.moc"
