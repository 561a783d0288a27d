/*
 * Reads the unit-test question bank and checks it from three sides: the stored text of every row,
 * what a load writes into the shared store, and agreement with two other banks that ask some of
 * the same questions. The helpers at the top fetch a unit or a row and reduce texts to a
 * comparable form, and the test methods build on them. Functions ending in _data feed the test of
 * the same name one row at a time. The tests that load a unit share Module1's sheet, so each
 * resets it before use and again at its end.
 */
#include "banks/data/written_bank.h"
#include "common/item_bank.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "unittest/data/unit_bank.h"
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <map>

// The seven units of the unit test, checked row by row against the course's
// own tables (held here, apart from the data) and against the conventions
// every unit keeps.
namespace {

// Row numbers in the lists and maps count from 1, while the characters of keys count from 0, so
// the key of row r is keys[r - 1].
struct UnitTable {
    int unit;
    const char* name;
    const char* keys;      // rows 1 to 40
    // Cross-checks the table itself: once the bank's keys equal the string above, a count that
    // differs means that string and these numbers disagree. The four numbers add up to 40 in every
    // unit.
    int counts[4];         // how many rows are keyed A, B, C, D
    QList<int> prefixRows; // units 1-4: rows whose prefix has no blank; 5-7: rows with the blank
    QList<int> underscoreRows;
    // Maps a row to its number of lines. A row that is absent must have exactly one line, so
    // single-line rows need no entry.
    std::map<int, int> stemLines;        // rows whose stem has several lines
    std::map<int, int> explanationLines; // rows whose explanation has several lines
};

// Both ends of a range count. For example {{2, 2}, {35, 37}} gives 2, 35, 36, 37, and a single row
// is written with the same number twice.
QList<int> rows(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> out;
    for (auto [first, last] : ranges)
        for (int r = first; r <= last; ++r)
            out << r;
    return out;
}

// Built once, on the first call, so the reference stays valid for the whole run. Entries must stay
// in unit order, because units() picks its table by position, unit 1 at index 0.
const QList<UnitTable>& tables()
{
    // clang-format off
    static const QList<UnitTable> t = {
        {1, "计算机基础知识", "ACCCBDADCBAABABABCBCDCDCCAACDDBBBACBCBBB", {9, 13, 12, 6}, {}, {}, {}, {}},
        {2, "Windows 7操作系统", "ACBCBCADCDBCBACACBBDCCABBCABADBABCADDADD", {10, 11, 11, 8},
         {19, 21, 25, 26, 34}, {15}, {}, {{5, 3}}},
        {3, "Word文字处理", "DCDCAADBCCCBACACAACDCBCDCCBCDCBADACBCCDD", {8, 6, 17, 9},
         rows({{2, 2}, {9, 9}, {29, 29}, {35, 37}}), {23, 28, 31}, {}, {}},
        {4, "Excel报表软件", "CDDBCACAABCCCCBABCDCCCCCDCABCBCBDABBCCBB", {6, 11, 18, 5},
         rows({{2, 2}, {7, 7}, {9, 10}, {16, 16}, {18, 27}, {30, 31}, {33, 33}, {36, 38}, {40, 40}}), {35}, {}, {}},
        {5, "PowerPoint 2010演示文档的制作", "CDACCDCAACBBDBBBBCAACADDBBBAACADCACDDACC", {11, 9, 12, 8},
         {3, 4, 6, 11, 13, 14, 29, 32, 34, 35, 39}, {17, 26}, {}, {}},
        {6, "Access数据库", "CDABBCDDAAACABBDADDACAADDBACCBBABBACCAAA", {15, 9, 8, 8},
         rows({{3, 4}, {6, 6}, {10, 40}}), {4}, {{4, 4}, {16, 3}}, {{4, 2}, {13, 2}, {14, 2}}},
        {7, "互联网应用基础", "CADCAABBBCCBBACDABDDDBCDDBCCCCBDBACCACCD", {7, 10, 14, 9},
         {6, 8, 9, 15, 24, 25, 27, 28, 30, 32, 34, 35, 39, 40}, {}, {}, {}},
    };
    // clang-format on
    return t;
}

// A unit that cannot be found ends the whole run through qFatal. The QVERIFY macros leave a
// function with a plain return, which one that must return a reference cannot use.
const bank::ItemSet& unitSet(int unit)
{
    const bank::ItemSet* s = unittest::unit(unittest::unitNames().value(unit - 1));
    if (!s)
        qFatal("unit %d is not in the bank", unit);
    return *s;
}

const bank::Item& row(int unit, int no)
{
    // Looks the row up by its question number, not by its position in the list. That the two
    // agree, with row r at index r - 1, is checked in units().
    const bank::Item* item = unitSet(unit).item(no);
    if (!item)
        qFatal("unit %d has no row %d", unit, no);
    return *item;
}

// Whether option text of `letter` follows its prefix after one blank.
bool wantsBlank(const UnitTable& t, int row, int option)
{
    // Has to come before the general rule: row 12 lies in the listed range 10 to 40, which would
    // demand a blank for D as well. Options count from 0 here, so option < 3 means A, B and C.
    if (t.unit == 6 && row == 12)
        return option < 3; // the one row whose options differ: D has no blank
    const bool listed = t.prefixRows.contains(row);
    // The list names the exceptions, and their sense turns round after unit 4. Row 19 of unit 2 is
    // listed and has no blank; row 3 of unit 5 is listed and has one. Unit 1 lists nothing, so all
    // its options have the blank.
    return t.unit <= 4 ? !listed : listed;
}

// An option without its "(A)" prefix and the blank after it.
QString optionBody(const QString& option)
{
    // The prefix is always taken as three characters. Trimming makes both styles equal: "(B) cat"
    // and "(B)cat" both give "cat".
    return option.mid(3).trimmed();
}

// What a question says, whatever its number and option prefixes: the stem
// after its number, the option bodies.
QString rowBody(const bank::Item& item)
{
    // Takes everything after the first full stop, later full stops included, so only the number is
    // lost: "7.a.b" gives "a.b".
    QStringList parts{item.stemText().section(QLatin1Char('.'), 1)};
    for (const QString& o : item.options)
        parts << optionBody(o);
    // The separator keeps the borders between options: without it the bodies "ab", "c" and "a",
    // "bc" would give the same text.
    return parts.join(QLatin1Char('|'));
}

// A text with its item number, its option prefixes, its blanks and the width
// of its punctuation taken out: what two banks that share a question agree on.
QString comparable(QString text)
{
    static const QRegularExpression number(QStringLiteral("^\\d+\\."));
    static const QRegularExpression prefix(QStringLiteral("^\\([A-D]\\)"));
    // Number first, then prefix, both only at the start of the text. In the other order an option
    // such as "(A)2.5" would first lose "(A)" and then "2." as if that were an item number.
    text.remove(number).remove(prefix);
    static const std::pair<QChar, QChar> widths[] = {{u'（', u'('}, {u'）', u')'}, {u'，', u','}, {u'：', u':'},
                                                     {u'；', u';'}, {u'？', u'?'}, {u'！', u'!'}};
    // The full-width full stop is not among these pairs. It matters only at the very end of a
    // text, where the last step takes it off.
    for (auto [full, half] : widths)
        text.replace(full, half);
    // Line breaks go along with the blanks, so two texts split into lines at different places
    // still agree. This has to happen before the closing stop is looked for, since a blank after
    // the stop would hide it.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // Drops one closing stop of either width. "5.Windows操作系统是（）。" ends up as "Windows操作系统是()".
    if (text.endsWith(u'。') || text.endsWith(u'.'))
        text.chop(1);
    return text;
}

} // namespace

// A check that fails leaves its test method at once and skips the reset at the end. That is why
// the loading tests also reset the store before they begin.
class TestUnitBank : public QObject {
    Q_OBJECT
private slots:
    void units_data()
    {
        QTest::addColumn<int>("unit");
        for (const UnitTable& t : tables())
            QTest::newRow(t.name) << t.unit;
    }

    // Keys, numbering, prefixes and the forms of every text, against the table.
    void units()
    {
        QFETCH(int, unit);
        // The unit number from the data row is also the position in the table, shifted by one. The
        // name check that follows catches a table and a name list that are out of step.
        const UnitTable& t = tables()[unit - 1];
        QCOMPARE(unittest::unitNames().value(unit - 1), QString::fromUtf8(t.name));
        const bank::ItemSet& set = unitSet(unit);
        QCOMPARE(set.key, QString::fromUtf8(t.name));
        // Stops the test unless there are exactly 40 items, so the loop below can index rows 0 to
        // 39 without leaving the list.
        QCOMPARE(set.items.size(), 40);

        QString keys;
        int counts[4] = {};
        for (int r = 1; r <= 40; ++r) {
            const bank::Item& item = set.items[r - 1];
            const QString where = QStringLiteral("row %1").arg(r);
            // Ties the position in the list to the question number, which is what lets row()
            // search by number and this loop go by index.
            QCOMPARE(item.no, r);
            QCOMPARE(item.type, bank::ItemType::Single);
            keys += item.key;
            counts[item.key.at(0).unicode() - u'A'] += 1;

            // The number, a full stop, the question without a blank between.
            const QString stem = item.stemText();
            const QString number = QString::number(r) + u'.';
            // number.size() is the index of the first character after the full stop: 2 for row 5
            // ("5."), 3 for row 12 ("12.").
            QVERIFY2(stem.startsWith(number) && !stem.at(number.size()).isSpace(), qPrintable(where));

            // The gap: underscores where listed, "（ ）" in one row, "（）" everywhere else.
            const bool underscores = stem.contains(QStringLiteral("__"));
            QCOMPARE(underscores, t.underscoreRows.contains(r));
            if (!underscores) {
                const QString gap = unit == 7 && r == 9 ? QStringLiteral("（ ）") : QStringLiteral("（）");
                QVERIFY2(stem.contains(gap), qPrintable(where + u' ' + stem));
            }

            // Several lines only where listed, joined with CR LF, never empty
            // at either end.
            QVERIFY2(item.stem.size() == (t.stemLines.count(r) ? t.stemLines.at(r) : 1), qPrintable(where));
            QVERIFY2(item.explanation.size() == (t.explanationLines.count(r) ? t.explanationLines.at(r) : 1),
                     qPrintable(where));
            // A line may stand flush left or be indented by exactly two blanks, as the SELECT line
            // of Access row 16 is. With three blanks mid(2) still starts with a blank and differs
            // from the trimmed line, so the check fails. Blanks at the end of a line fail in both
            // forms.
            for (const QStringList* lines : {&item.stem, &item.explanation})
                for (const QString& line : *lines)
                    QVERIFY2(!line.trimmed().isEmpty() &&
                                 (line == line.trimmed() ||
                                  (line.startsWith(QStringLiteral("  ")) && line.mid(2) == line.trimmed())),
                             qPrintable(where + u' ' + line));

            // Four options "(A)".."(D)", with one blank or none after the
            // prefix as listed, then the text; no two alike.
            QCOMPARE(item.options.size(), 4);
            // Collects the texts without prefix and blank. The letters alone make whole options
            // differ, so only the bodies can show two equal answers.
            QSet<QString> bodies;
            for (int i = 0; i < 4; ++i) {
                const QString& o = item.options[i];
                const QString prefix = QStringLiteral("(%1)").arg(QChar(u'A' + i));
                QVERIFY2(o.startsWith(prefix), qPrintable(where + u' ' + o));
                const QString rest = o.mid(3);
                const bool blank = wantsBlank(t, r, i);
                // With a blank, "(A) 256" leaves " 256": one blank, then a character that is none,
                // so two blanks fail. Without, "(A)cta" leaves "cta". The size tests come first
                // because an option that ends after its prefix has no character to look at.
                QVERIFY2(blank ? rest.size() > 1 && rest[0] == u' ' && !rest[1].isSpace()
                               : !rest.isEmpty() && !rest[0].isSpace(),
                         qPrintable(where + QStringLiteral(" option ") + o));
                // The option is known to start with its bracket by now, so this can only fail on
                // blanks at the end.
                QVERIFY2(o == o.trimmed(), qPrintable(where + u' ' + o));
                bodies.insert(optionBody(o));
            }
            QVERIFY2(bodies.size() == 4, qPrintable(where + QStringLiteral(": two options alike")));
        }
        // The keys are joined in row order, so two rows with swapped keys are noticed although the
        // four counts would stay the same.
        QCOMPARE(keys, QString::fromLatin1(t.keys));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(counts[i], t.counts[i]);
    }

    // A loaded unit fills all seven columns of rows 1 to 40 and the count.
    void loadingFillsEveryCell()
    {
        for (const QString& name : unittest::unitNames()) {
            // Starts each unit from an empty store. Otherwise cells filled by the unit before
            // would be counted for this one.
            Module1::resetForTests();
            auto& s = Module1::sheet();
            QVERIFY(unittest::loadUnit(name, s));
            QCOMPARE(s.questionCount.number(), 40);
            int filled = 0;
            using C = Module1::Column;
            for (C c : {C::QuestionStem, C::OptionA, C::OptionB, C::OptionC, C::OptionD, C::AnswerKey, C::AnalysisText})
                for (int r = 1; r <= 40; ++r)
                    filled += s.column(c)[r].text().isEmpty() ? 0 : 1;
            // Seven columns of 40 rows make 280 cells, so a single empty explanation or option is
            // enough to fail.
            QCOMPARE(filled, 280);
            // OptionE takes the candidate's chosen letters in the test window, not a fifth option,
            // so a load into a fresh store has to leave it empty.
            for (int r = 1; r <= 40; ++r)
                QVERIFY(s.OptionE()[r].isEmpty());
        }
        Module1::resetForTests();
    }

    void noQuestionIsAskedTwice()
    {
        // Maps a question's body to the place where it first appeared, over all seven units, so
        // that a failure can name both places.
        QHash<QString, QString> seen;
        for (int unit = 1; unit <= 7; ++unit) {
            for (const bank::Item& item : unitSet(unit).items) {
                const QString body = rowBody(item);
                const QString here = QStringLiteral("unit %1 row %2").arg(unit).arg(item.no);
                QVERIFY2(!seen.contains(body), qPrintable(here + QStringLiteral(" repeats ") + seen.value(body)));
                seen.insert(body, here);
            }
        }
        // Two rows may share a stem as long as they ask about different options.
        QCOMPARE(row(1, 28).stemText(), QStringLiteral("28.下列说法不正确的是（）."));
        QCOMPARE(row(1, 29).stemText(), QStringLiteral("29.下列说法不正确的是（）."));
        QVERIFY(row(1, 28).options != row(1, 29).options);
    }

    // Rows quoted in the course's description, byte for byte.
    void samples_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("no");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("explanation"); // empty: not quoted
        // clang-format off
        QTest::newRow("basics 1") << 1 << 1 << "1.英文CAM的含义是（）。"
                                  << QStringList{"(A) 计算机辅助制造", "(B) 计算机辅助设计", "(C) 计算机集成制造系统",
                                                 "(D) 计算机辅助教学"}
                                  << "A" << "英文CAM的含义是计算机辅助制造，CAM是英文Computer Aided Manufacturing简写。";
        QTest::newRow("windows 5")
            << 2 << 5 << "5.Windows操作系统是（）。"
            << QStringList{"(A) 单用户单任务系统", "(B) 单用户多任务系统", "(C) 多用户多任务系统", "(D) 多用户单任务系统"}
            << "B"
            << "单用户单任务操作系统：是指一台计算机同时只能有一个用户在使用，该用户一次只能提交一个作业，"
               "一个用户独自享用系统的全部硬件和软件资源。\r\n"
               "单用户多任务操作系统：是指一台计算机同时只能有一个用户在使用，该用户一次可以提交多个作业，"
               "一个用户独自享用系统的全部硬件和软件资源。\r\n"
               "WIN7系统只能有一个用户在使用，该用户一次可以提交多个作业，一个用户独自享用系统的全部硬件和软件资源。"
               "所以WIN7是单用户多任务的操作系统。";
        // Options without a blank, because row 9 is among the prefixRows of unit 3. The quoted
        // samples thus cover both prefix styles.
        QTest::newRow("word 9") << 3 << 9 << "9.把单词cta改成cat,再把teh改成the后，单击“撤消上一次”按钮会显示（）。"
                                << QStringList{"(A)cta", "(B)cat", "(C)teh", "(D)the"} << "C"
                                << "“撤消上一次”按钮会显示最近一次的撤消前结果，因此会显示teh。";
        QTest::newRow("excel 1") << 4 << 1 << "1.一个Excel工作簿最多可包含工作表的个数是（）个。"
                                 << QStringList{"(A) 256", "(B) 任意多个", "(C) 255", "(D) 3"} << "C" << "";
        // The text after the prefix starts with a full stop of its own, which has to stay: the
        // option is "(C).pptx", not a prefix followed by punctuation.
        QTest::newRow("powerpoint 5") << 5 << 5 << "5.PowerPoint 2010演示文稿的扩展名是（）。"
                                      << QStringList{"(A).docx", "(B).xlsx", "(C).pptx", "(D).potx"} << "C"
                                      << "PowerPoint 2010演示文稿的扩展名是.pptx。";
        QTest::newRow("access 16")
            << 6 << 16
            << "16.在Access的“学生”表中有“学号”、“姓名”、“性别”和“入学成绩”字段。有以下SELECT语句：\r\n"
               "  SELECT 性别,avg(入学成绩) FROM 学生 GROUP BY 性别\r\n其功能是（）。"
            << QStringList{"(A) 计算并显示所有学生的入学成绩的平均值", "(B) 按性别分组计算并显示所有学生的入学成绩的平均值",
                           "(C) 计算并显示所有学生的性别和入学成绩的平均值", "(D) 按性别分组计算并显示性别和入学成绩的平均值"}
            << "D" << "GROUP BY子句用于对检索结果进行分组，可以利用它进行分组汇总。";
        QTest::newRow("internet 2") << 7 << 2 << "2.Internet实现了分布在世界各地的各类网络的互联，其最基础和核心的协议是（）。"
                                    << QStringList{"(A)TCP/IP", "(B)FTP", "(C)HTML", "(D)HTTP"} << "A"
                                    << "Internet实现了分布在世界各地的各类网络的互联，其最基础和核心的协议是TCP/IP。";
        // clang-format on
    }
    void samples()
    {
        QFETCH(int, unit);
        QFETCH(int, no);
        QFETCH(QString, stem);
        QFETCH(QStringList, options);
        QFETCH(QString, key);
        QFETCH(QString, explanation);
        const bank::Item& item = row(unit, no);
        QCOMPARE(item.stemText(), stem);
        QCOMPARE(item.options, options);
        QCOMPARE(item.key, key);
        // An empty explanation in the data row skips the comparison, as for "excel 1". It does not
        // claim that the bank's explanation is empty.
        if (!explanation.isEmpty())
            QCOMPARE(item.explanationText(), explanation);
    }

    // Questions the written items of the mock sets ask too: worded as there,
    // and each bank's key names the same answer.
    void rowsSharedWithTheWrittenItems_data()
    {
        // The first pair of numbers names the row in this bank, the second pair the mock set and
        // the item within it. "internet 31" is unit 7 row 31 against set 18 item 20.
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("no");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("item");
        QTest::newRow("powerpoint 22") << 5 << 22 << 2 << 15;
        QTest::newRow("powerpoint 27") << 5 << 27 << 1 << 15;
        QTest::newRow("powerpoint 33") << 5 << 33 << 4 << 18;
        QTest::newRow("powerpoint 39") << 5 << 39 << 7 << 15;
        QTest::newRow("internet 31") << 7 << 31 << 18 << 20;
    }
    void rowsSharedWithTheWrittenItems()
    {
        QFETCH(int, unit);
        QFETCH(int, no);
        QFETCH(int, set);
        QFETCH(int, item);
        const bank::Item& ours = row(unit, no);
        const bank::ItemSet* written = banks::writtenSet(sets::key(set));
        QVERIFY(written);
        const bank::Item* theirs = written->item(item);
        QVERIFY(theirs);
        QCOMPARE(comparable(ours.stemText()), comparable(theirs->stemText()));
        QCOMPARE(comparable(ours.explanationText()), comparable(theirs->explanationText()));
        QStringList mine, others;
        for (const QString& o : ours.options)
            mine << comparable(o);
        for (const QString& o : theirs->options)
            others << comparable(o);
        // Turns a key into the text of the option it names, "C" into index 2. The two banks may
        // list the options in a different order, so the texts are compared and not the letters.
        auto answer = [](const QStringList& options, const QString& key) {
            return options.value(key.at(0).unicode() - u'A');
        };
        QCOMPARE(answer(mine, ours.key), answer(others, theirs->key));
        // With the options in the same order, the letters have to agree as well.
        if (mine == others)
            QCOMPARE(ours.key, theirs->key);
        // Sorted only after the answers have been looked up, since sorting breaks the link between
        // a letter and its position. After that, equal lists mean the same four options in
        // whatever order.
        mine.sort();
        others.sort();
        QCOMPARE(mine, others);
    }

    // Access rows 1-5 and 7-27 are exercises of the Access chapter: the same
    // question, options and explanation under the unit's own number and
    // prefix rule, and the same key.
    void rowsSharedWithTheAccessChapter()
    {
        struct Shared {
            int row, point, item;
        };
        // The entry {7, 2, 1} reads: row 7 of unit 6 is item 1 of the set with key "6,2" in the
        // chapter's bank.
        static const Shared shared[] = {{1, 0, 7},  {2, 0, 9},   {3, 0, 15},  {4, 0, 18},  {5, 0, 25},  {7, 2, 1},
                                        {8, 1, 3},  {9, 1, 6},   {10, 1, 9},  {11, 1, 11}, {12, 1, 14}, {13, 3, 2},
                                        {14, 3, 3}, {15, 3, 4},  {16, 3, 6},  {17, 3, 7},  {18, 4, 2},  {19, 4, 7},
                                        {20, 4, 8}, {21, 4, 10}, {22, 4, 14}, {23, 5, 2},  {24, 5, 7},  {25, 6, 1},
                                        {26, 6, 2}, {27, 6, 3}};
        const bank::BankFile& chapter = bank::file(QStringLiteral("exercises/single2_ch6.json"));
        for (const auto& [no, point, item] : shared) {
            const bank::ItemSet* set = chapter.find(QStringLiteral("6,%1").arg(point));
            QVERIFY(set);
            const bank::Item* theirs = set->item(item);
            QVERIFY(theirs);
            const bank::Item& ours = row(6, no);
            const QString where =
                QStringLiteral("Access row %1 and exam point %2 item %3").arg(no).arg(point).arg(item);
            QVERIFY2(comparable(ours.stemText()) == comparable(theirs->stemText()), qPrintable(where + ": stem"));
            QVERIFY2(comparable(ours.explanationText()) == comparable(theirs->explanationText()),
                     qPrintable(where + ": explanation"));
            // Compared position by position, unlike the written items above: here the options must
            // also stand in the same order, which is why the keys can be compared as letters.
            for (int i = 0; i < 4; ++i)
                QVERIFY2(comparable(ours.options.value(i)) == comparable(theirs->options.value(i)),
                         qPrintable(where + ": option " + QChar(u'A' + i)));
            QVERIFY2(ours.key == theirs->key, qPrintable(where + ": key"));
        }
        // comparable() strips the number from both stems, so the comparisons above cannot see it.
        // This confirms on one row that the unit's own number is in place.
        QCOMPARE(row(6, 11).stem.first().left(3), QStringLiteral("11."));
    }

    // The loader compares the whole text: a name with a blank added or
    // removed, or a letter in the other case, is no unit.
    void namesMatchExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << "word文字处理";
        QTest::newRow("blank after") << "Access数据库 ";
        QTest::newRow("blank before") << " 互联网应用基础";
        QTest::newRow("blank removed") << "PowerPoint2010演示文档的制作";
        QTest::newRow("blank doubled") << "Windows  7操作系统";
        QTest::newRow("part of a name") << "计算机基础";
        QTest::newRow("empty") << "";
    }
    void namesMatchExactly()
    {
        QFETCH(QString, text);
        QVERIFY(!unittest::unit(text));
        Module1::resetForTests();
        auto& s = Module1::sheet();
        // Marks the store with values that no unit would leave, a count of 12 and a foreign stem,
        // so that a refused load that still wrote something is noticed. The key cell stays empty
        // for the same reason.
        s.questionCount = 12;
        s.QuestionStem()[1] = QStringLiteral("earlier");
        QVERIFY(!unittest::loadUnit(text, s));
        QCOMPARE(s.questionCount.number(), 12);
        QCOMPARE(s.QuestionStem()[1].text(), QStringLiteral("earlier"));
        QCOMPARE(s.AnswerKey()[1].text(), QString());
        Module1::resetForTests();
    }

    // A load writes the seven columns of rows 1 to 40 and nothing else.
    void loadingLeavesOtherCellsAlone()
    {
        Module1::resetForTests();
        auto& s = Module1::sheet();
        // Gives every cell a text of its own, row 0 and the rows past 40 included, so a changed
        // cell shows wherever it is.
        for (int c = 0; c < Module1::kColumns; ++c)
            for (int r = 0; r < Module1::kRows; ++r)
                s.columns[c][r] = QStringLiteral("earlier %1,%2").arg(c).arg(r);
        s.chosenLetters[3] = QStringLiteral("B");
        s.currentQuestion = 9;
        QVERIFY(unittest::loadUnit(QStringLiteral("Access数据库"), s));
        using C = Module1::Column;
        const QSet<C> written{C::QuestionStem, C::OptionA,   C::OptionB,     C::OptionC,
                              C::OptionD,      C::AnswerKey, C::AnalysisText};
        for (int c = 0; c < Module1::kColumns; ++c)
            for (int r = 0; r < Module1::kRows; ++r) {
                // C(c) relies on the numbers of the Column values being the positions in columns.
                const bool mine = written.contains(C(c)) && r >= 1 && r <= 40;
                // Passes when exactly one of two things holds: the cell still has its earlier
                // text, or it belongs to the load. Stem row 16 has changed and is part of the
                // load; stem row 41 is unchanged and is not.
                QVERIFY2((s.columns[c][r].text() == QStringLiteral("earlier %1,%2").arg(c).arg(r)) != mine,
                         qPrintable(QStringLiteral("column %1 row %2").arg(c).arg(r)));
            }
        QCOMPARE(s.chosenLetters[3], QStringLiteral("B"));
        QCOMPARE(s.currentQuestion.number(), 9);
        // A stem of several lines arrives in its single cell as the joined text.
        QCOMPARE(s.QuestionStem()[16].text(), row(6, 16).stemText());
        Module1::resetForTests();
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated code has to be
// included at the end, after the class.
QTEST_MAIN(TestUnitBank)
#include "test_unit_bank.moc"
