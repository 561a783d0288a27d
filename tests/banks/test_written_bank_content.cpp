/*
 * Checks the written bank by holding each set against its row of kTables, each item's text against
 * the shared form, recurring stems against kRecurrences, and totals against fixed counts. The
 * tests reach a set through set(), which ends the program when the bank lacks it. They change no
 * shared state, so they can run in any order. The text helpers lean on what
 * itemsKeepTheConventions verifies, such as the number before the first dot and the last line of a
 * cloze passage, so a failure there can cause failures elsewhere.
 */
#include "banks/data/written_bank.h"
#include "common/set_keys.h"
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <map>

// The written items 1 to 35 of the twenty mock sets, checked item by item
// against the paper's own tables (held here, apart from the data) and against
// the conventions every set keeps.
namespace {

// One row of expectations for a set. The strings are indexed from 0 while items count from 1, so
// each group subtracts its first number. The multiple keys differ in length and are therefore
// separated by commas, while the other strings spend exactly one character on an item.
struct SetTable {
    int set;
    const char* single;   // keys of items 1..20
    const char* multiple; // keys of items 21..30
    const char* cloze;    // keys of items 31..35
    const char* chapters; // items 1..35: B Basics, W Windows, D Word, E Excel, P PowerPoint, A Access, I Internet
    const char* blanks;   // blanks of items 31..35
};

// clang-format off
const SetTable kTables[] = {
    {1, "CABDDACDAADBACDBACDB", "ABCDE,ABCDE,ABCDE,AE,ABC,ABC,ABCDE,BCDE,ABCD,ABCE", "BAADB", "BBBBBBBWWDDEEPPAIIIIWBDBEPAIBBBWDEI", "33433"},
    {2, "AAAADCADADACABAADCDA", "AB,ABC,BCE,ACD,ABC,ABCDE,ABCDE,ABCDE,ABD,ABCDE", "DBBCC", "BBBBBBBWWWDDEEPPAIIIWWWBEBBPAIBPAAI", "44354"},
    {3, "BBBBCADBDDCDADABCBBD", "ABCE,ABCE,ABD,BCE,ACE,ACDE,AB,ABCDE,AC,ABCDE", "ABDEC", "BBBBBBBWWDDEEPPIIIIBBWBDPBBAIIBAWDI", "33333"},
    {4, "ACDBADABCDACBBCABCBB", "BCE,ABDE,ABC,ABC,ACD,ABDE,ABC,AE,ABC,ADE", "BBCAB", "BBBBBBBBBBWWDDEEPPIIBWDEIIIWAIBEAII", "33333"},
    {5, "BDAADCCDABAACBDDCBBD", "DE,ABCE,ABC,ABCD,ABCDE,ABCE,ABCDE,ABE,ABCDE,ABCD", "AABDD", "BBBBBBBBBBWWDDEEPIIBBWDEIIPABBBEAAI", "34333"},
    {6, "CCADBDACBCBDDBBBDCCB", "BC,ABCDE,ABCDE,BCD,ABCD,AC,BDE,AB,ACDE,BC", "BBABC", "BBBBBBBBBBWWDDEEPPIIBWWWBBBWIBBDEAI", "35333"},
    {7, "BABDBDBDCDCBCCCDCACB", "ABC,BD,ABCDE,BC,ABCDE,ABCD,DE,ACD,ABCD,ABCDE", "CBDCC", "BBBBBBWWWDDEEPPIIIIBBWDEBBWBPIBWEII", "44343"},
    {8, "BBBACAABCBAAACACABAD", "ABCDE,ABCDE,ABCD,ABCD,ABCDE,ABCE,ACD,CE,AB,ABCDE", "ADECC", "BBBBBBBWWWDDEEPPIIBBBWDEIWWBWDWDEEP", "35333"},
    {9, "CDDACDAADDDCAACDDBAB", "ABCDE,ABCD,ABCDE,BC,ABCDE,AE,ABCD,BCD,ABCDE,BC", "ECCAA", "BBBBBBBBWWDDEEPPIIIIIWDIIIIWWBBEPAI", "34434"},
    {10, "ABBCCAACADABDBAABCAB", "ABC,ABD,ABCD,ABCD,ABCD,DE,AE,BE,DE,ACE", "BCCBA", "BBBBBBBBBBWWWDDEEPPIBWDEIIBIBBBWDEA", "45333"},
    {11, "CDBBCBDBDBDDDAADDBAA", "DE,ABCD,ABDE,ABCDE,ABCDE,AE,CE,BE,DE,CE", "CCDAC", "BBBBBBBBBWWDDEEPPIIIBWDEIBWIIWBPAEA", "34333"},
    {12, "BDBBCACCBDDDAACDBDDC", "ABCDE,ABCDE,ABCDE,ABCDE,CE,BE,ABCE,ABCDE,ABCD,ABCDE", "BBCCD", "BBBBBBBBBWWWWDDEEPPIIWDEBBBWDEDEAII", "33333"},
    {13, "ACACBAAACCBABDCBBADA", "ABCDE,ABC,ABCDE,ABCDE,ABCDE,CE,CDE,ABD,ABCD,ABD", "CBCCB", "BBBBBBBBBBBBWWDDEEPIBWDPIBIIPWDEPII", "44344"},
    {14, "BCACCBDABDBDCBBACABC", "ABCD,ABCE,BCE,ABCDE,ABCDE,AE,BE,ABCE,CE,AE", "CCCDC", "BBBBBBBBBBWWWEEPPIIIWWEDIBBBIIDEPII", "34445"},
    {15, "CBCCCCABCCDABBCBBDAB", "ABCDE,ABCDE,ABC,ABCD,ABCDE,DE,AB,ABCE,ABD,BE", "BBCCD", "BBBBBBBBBBWWWDDEEPPIBWDPBIBWIIDEPII", "33334"},
    {16, "BCABCABDBACCACCABBAD", "BE,BE,BE,ABDE,BE,DE,BE,ABD,BE,AE", "CCCCC", "BBBBBBBBBBWWWDDEPIIIBBBBBWWDPIDEPII", "34334"},
    {17, "BAACDAABBCDBBBCBABCB", "BE,AE,DE,BE,AE,CE,CE,ABCE,CE,BE", "CDCCD", "BBBBBBBBBIWDDEEPIIWIBDWBBBWIIIWEAII", "45443"},
    {18, "BACDAACCBDBCDBCDBDAB", "DE,CE,DE,ABCDE,ABCD,CDE,ABCD,ABCD,ACD,ABCDE", "DCDDE", "BBBBBBBBBBBWWDDEEPIIWWWBBBDEAADEAII", "33342"},
    {19, "AADDBDBBBBDADDDCCACD", "ABCDE,ABCDE,DE,AE,ABCE,AE,CE,ABC,ABCD,ABC", "CDDDC", "BBBWBBBBBWWWDEEPPIIBBBWDIIWBAADEPAI", "43444"},
    {20, "BBACBBBAAAACBCCCABDA", "AE,CE,DE,BE,CE,DE,CE,CE,CD,ABC", "BDADD", "BBBBBBBBBBWDDEEPPIIIBWWWIIIIIADEPAI", "45344"},
};
// clang-format on

QString chapterOf(QChar c)
{
    // The map is built once, on the first call. at() throws for a letter without an entry, so a
    // mistyped chapter letter in kTables stops the run instead of passing as an empty name.
    static const std::map<char16_t, QString> names = {
        {u'B', "Basics"},     {u'W', "Windows"}, {u'D', "Word"},     {u'E', "Excel"},
        {u'P', "PowerPoint"}, {u'A', "Access"},  {u'I', "Internet"},
    };
    return names.at(c.unicode());
}

QString key(int set)
{
    return sets::key(set);
}

// Gives a reference into the bank, not a copy. A missing set ends the whole program through
// qFatal, because a helper that returns a reference has no way to fail just the calling test.
const bank::ItemSet& set(int n)
{
    const bank::ItemSet* s = banks::writtenSet(key(n));
    if (!s)
        qFatal("%s is not in the bank", qPrintable(key(n)));
    return *s;
}

// Last line of every cloze stem. It contains an empty pair of brackets itself, which kPlaceholder
// would match, so placeholders are counted in choice stems only.
const QString kClosingLine = QStringLiteral("划线处应依次填写为（）。");
// A numbered blank: underscores, one digit in full-width brackets, underscores. The digit is
// captured, so ___（2）___ yields 2. A single digit limits a passage to nine blanks.
const QRegularExpression kBlank(QStringLiteral("_+（(\\d)）_+"));
// An answer gap in a choice stem: full-width brackets that are empty or hold one to three ordinary
// or ideographic spaces, or ASCII brackets around one to three spaces. Brackets with text inside
// do not match.
const QRegularExpression kPlaceholder(QStringLiteral("（）|（[ \u3000]{1,3}）|\\( {1,3}\\)"));

// The stem after its number, e.g. "下列…（）。" of "12.下列…（）。".
QString stemBody(const bank::Item& item)
{
    // Only the first dot counts, so later dots in the text survive. Without a dot indexOf gives
    // -1, and mid(0) returns the whole text.
    const QString text = item.stemText();
    return text.mid(text.indexOf(QLatin1Char('.')) + 1);
}

// The passage of a cloze item with the keyed fillers in its blanks, without
// its number and closing line: what most cloze explanations are.
QString filledPassage(const bank::Item& item)
{
    QString passage = stemBody(item);
    // The 2 stands for the line break \r\n before the closing line; itemsKeepTheConventions checks
    // that each cloze stem ends in exactly these characters.
    passage.chop(kClosingLine.size() + 2);
    // The key letter becomes an index, so C picks options.at(2). That option holds one filler per
    // blank, parted by the enumeration comma.
    const QStringList fillers = item.options.at(item.key.at(0).unicode() - u'A').split(QStringLiteral("、"));
    QString out;
    qsizetype from = 0;
    // Copies the text between blanks and puts the filler in place of each match. Matches refer to
    // positions in passage, which stays unchanged while out grows. With the fillers x and y,
    // "a_（1）_b_（2）_c" becomes "axbyc". value() gives an empty string for a number beyond the
    // fillers, where at() would be out of range.
    for (auto it = kBlank.globalMatch(passage); it.hasNext();) {
        const auto m = it.next();
        out += passage.mid(from, m.capturedStart() - from) + fillers.value(m.captured(1).toInt() - 1);
        from = m.capturedEnd();
    }
    return out + passage.mid(from);
}

// Looks for one character of the main block of Chinese ideographs. Full-width brackets and the
// ideographic full stop lie outside that range, so punctuation alone does not count as Chinese.
bool holdsChinese(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// Pairs the paper asks twice, written set/item; a recurring question keeps
// its options and key, and its stem may differ only in the closing stop.
enum class Options {
    Same,      // the same options in the same order, the same key
    Reordered, // the same options in another order, each key naming the same answer
    FirstFour, // options A to D and the key the same, another option E
};
// Both places are given as set and item number. The choice of Options decides how strictly
// recurringItemsAskTheSameQuestion compares the two items.
struct Recurrence {
    int setA, itemA, setB, itemB;
    Options options;
};
// Used in two ways: these pairs must agree as their Options value says, and their items are exempt
// from noOtherStemStandsTwice. Two items that come to share a stem need an entry here.
const Recurrence kRecurrences[] = {
    {2, 6, 15, 9, Options::Same},
    {2, 11, 10, 15, Options::Same},
    {4, 13, 6, 14, Options::Same},
    {5, 4, 9, 4, Options::Same},
    {5, 18, 14, 19, Options::Same},
    {6, 18, 7, 14, Options::Same},
    {8, 5, 10, 5, Options::Same},
    {10, 9, 17, 6, Options::Same},
    // The same question under the keys C and B: the options stand so that
    // each key names the right one.
    {13, 9, 15, 8, Options::Reordered},
    // The keyed option first in both, the others in another order.
    {17, 2, 19, 2, Options::Reordered},
    // Options C and D exchanged, the key B in both.
    {7, 5, 20, 5, Options::Reordered},
    {16, 23, 17, 21, Options::FirstFour},
};

// Removes at most one stop, full-width or ASCII. The argument is taken by value, so the caller's
// string keeps its stop.
QString withoutClosingStop(QString stem)
{
    if (stem.endsWith(u'。') || stem.endsWith(u'.'))
        stem.chop(1);
    return stem;
}

} // namespace

class TestWrittenBankContent : public QObject {
    Q_OBJECT
private slots:
    // One data row per set, so a failure in one set does not keep the others from being checked.
    void setsFollowTheirTables_data()
    {
        QTest::addColumn<int>("n");
        for (const SetTable& t : kTables)
            QTest::newRow(qPrintable(key(t.set))) << t.set;
    }

    void setsFollowTheirTables()
    {
        QFETCH(int, n);
        // Relies on the rows of kTables standing in order of their set numbers from 1, without
        // gaps.
        const SetTable& t = kTables[n - 1];
        const bank::ItemSet& s = set(n);
        QCOMPARE(s.items.size(), 35);
        const QStringList multiple = QString::fromLatin1(t.multiple).split(QLatin1Char(','));
        for (int no = 1; no <= 35; ++no) {
            const bank::Item* item = s.item(no);
            QVERIFY2(item, qPrintable(QStringLiteral("item %1 missing").arg(no)));
            const QString where = QStringLiteral("%1 item %2").arg(key(n)).arg(no);
            // Picks the key from the string of the item's group. In set 1, item 24 reads
            // multiple.at(3), which is AE, and item 33 reads cloze[2], which is A.
            const QString expectedKey = no <= 20   ? QString(QLatin1Char(t.single[no - 1]))
                                        : no <= 30 ? multiple.at(no - 21)
                                                   : QString(QLatin1Char(t.cloze[no - 31]));
            QVERIFY2(item->key == expectedKey, qPrintable(where + ": key " + item->key));
            const bank::ItemType type = no <= 20   ? bank::ItemType::Single
                                        : no <= 30 ? bank::ItemType::Multiple
                                                   : bank::ItemType::Cloze;
            QVERIFY2(item->type == type, qPrintable(where + ": form"));
            // Single choice offers A to D; multiple choice and cloze offer A to E.
            QVERIFY2(item->options.size() == (no <= 20 ? 4 : 5), qPrintable(where + ": options"));
            QVERIFY2(item->chapter == chapterOf(QLatin1Char(t.chapters[no - 1])),
                     qPrintable(where + ": chapter " + item->chapter));
            // Only cloze items have an entry in blanks. Subtracting '0' turns the digit into its
            // number: item 33 of set 1 reads '4' and must have 4 blanks.
            if (no > 30)
                QVERIFY2(item->blanks == t.blanks[no - 31] - '0', qPrintable(where + ": blank count"));
        }
    }

    // All sets run in one test without data rows, and QVERIFY2 returns at the first failure. The
    // prefix in where therefore has to name the set and item, and later items stay unchecked until
    // that one passes.
    void itemsKeepTheConventions()
    {
        for (const SetTable& t : kTables) {
            for (const bank::Item& item : set(t.set).items) {
                const QString where = QStringLiteral("%1 item %2: ").arg(key(t.set)).arg(item.no);
                const QString stem = item.stemText();
                // The number's digits and the dot fill the places before the index tested here.
                // For item 12 that is index 3, the first character of the actual text, which must
                // not be a space.
                QVERIFY2(stem.startsWith(QStringLiteral("%1.").arg(item.no)) &&
                             !stem.at(QString::number(item.no).size() + 1).isSpace(),
                         qPrintable(where + "stem starts with its number"));
                // The stem and the explanation obey the same text rules, so both go through one
                // loop.
                for (const QString& text : {stem, item.explanationText()}) {
                    QVERIFY2(holdsChinese(text), qPrintable(where + "text without Chinese"));
                    QVERIFY2(!text.startsWith(QStringLiteral("\r\n")) && !text.endsWith(QStringLiteral("\r\n")),
                             qPrintable(where + "line break at an end"));
                    QVERIFY2(!text.contains(QStringLiteral("\r\n\r\n")), qPrintable(where + "empty line"));
                    // Words that mark text still to be written. The expression is static so that
                    // it is compiled once rather than for each text.
                    static const QRegularExpression filler(QStringLiteral("TODO|待补充|待定|xxx|XXX|示例文本"));
                    QVERIFY2(!filler.match(text).hasMatch(), qPrintable(where + "filler text"));
                }
                // A set drops duplicates, so two equal options among five leave four entries and
                // the sizes compared after the loop differ.
                QSet<QString> distinct;
                for (const QString& option : item.options) {
                    QVERIFY2(!option.at(0).isSpace(), qPrintable(where + "option begins with a blank"));
                    // Options hold bare text without their letter. The test looks for the letter A
                    // alone, the one a lettered list would begin with.
                    QVERIFY2(!option.startsWith(QStringLiteral("A.")) && !option.startsWith(QStringLiteral("(A)")),
                             qPrintable(where + "option carries its letter"));
                    distinct.insert(option);
                }
                QVERIFY2(distinct.size() == item.options.size(), qPrintable(where + "two options alike"));
                // Choice items end here: one stem line and at most one answer gap. The continue
                // keeps them from the passage checks below, which would fail for them.
                if (item.type != bank::ItemType::Cloze) {
                    QVERIFY2(item.stem.size() == 1, qPrintable(where + "choice stem of several lines"));
                    QVERIFY2(stem.count(kPlaceholder) <= 1, qPrintable(where + "more than one placeholder"));
                    continue;
                }
                // filledPassage cuts this ending off by length alone, so its result depends on
                // this check.
                QVERIFY2(stem.endsWith(QStringLiteral("\r\n") + kClosingLine), qPrintable(where + "closing line"));
                // Blanks must be numbered 1, 2, 3 in reading order. The counter moves on after
                // each match and ends one past the last blank, so three blanks leave it at 4 and
                // the count is expected - 1.
                int expected = 1;
                for (auto it = kBlank.globalMatch(stem); it.hasNext(); ++expected)
                    QVERIFY2(it.next().captured(1).toInt() == expected, qPrintable(where + "blanks out of order"));
                QVERIFY2(expected - 1 == item.blanks, qPrintable(where + "blank count of the passage"));
                // Applies to wrong options as well as the keyed one: an option for four blanks
                // must split into four fillers.
                for (const QString& option : item.options)
                    QVERIFY2(option.split(QStringLiteral("、")).size() == item.blanks,
                             qPrintable(where + "fillers of " + option));
            }
        }
    }

    void recurringItemsAskTheSameQuestion()
    {
        for (const Recurrence& r : kRecurrences) {
            const bank::Item& a = *set(r.setA).item(r.itemA);
            const bank::Item& b = *set(r.setB).item(r.itemB);
            const QString where = QStringLiteral("%1/%2 and %3/%4").arg(r.setA).arg(r.itemA).arg(r.setB).arg(r.itemB);
            // The bodies are compared without their numbers, since the same question usually
            // stands at different places in the two sets.
            QVERIFY2(withoutClosingStop(stemBody(a)) == withoutClosingStop(stemBody(b)), qPrintable(where + ": stems"));
            if (r.options == Options::Same) {
                QVERIFY2(a.options == b.options, qPrintable(where + ": options"));
                QVERIFY2(a.key == b.key, qPrintable(where + ": keys"));
            } else if (r.options == Options::FirstFour) {
                // The one pair of this kind, 16/23 and 17/21, has the key BE in both tables, so
                // option E is a right answer in each although its text differs.
                QVERIFY2(a.options.mid(0, 4) == b.options.mid(0, 4), qPrintable(where + ": options A to D"));
                QVERIFY2(a.options.at(4) != b.options.at(4), qPrintable(where + ": option E"));
                QVERIFY2(a.key == b.key, qPrintable(where + ": keys"));
            } else {
                // Sorted copies show that both items offer the same texts whatever their order;
                // the bank's own lists stay as they are.
                QStringList sortedA = a.options, sortedB = b.options;
                sortedA.sort();
                sortedB.sort();
                QVERIFY2(sortedA == sortedB, qPrintable(where + ": options"));
                // Turns the key letter into the option's text. Item 13/9 has the key C and 15/8
                // the key B, so index 2 of one must equal index 1 of the other. Reading the first
                // letter suffices because these pairs are single choice.
                const auto keyed = [](const bank::Item& i) { return i.options.at(i.key.at(0).unicode() - u'A'); };
                QVERIFY2(keyed(a) == keyed(b), qPrintable(where + ": the two keys name different answers"));
            }
        }
    }

    void noOtherStemStandsTwice()
    {
        // Collects both items of every listed pair. The 12 pairs name 24 different items, which
        // leaves 676 of the 700 stems to be compared with each other.
        QSet<QPair<int, int>> paired;
        for (const Recurrence& r : kRecurrences)
            paired << qMakePair(r.setA, r.itemA) << qMakePair(r.setB, r.itemB);
        // Maps each stem body to the set/item where it was first met, so that a failure can name
        // both places.
        QHash<QString, QString> seen;
        for (const SetTable& t : kTables) {
            for (const bank::Item& item : set(t.set).items) {
                if (paired.contains(qMakePair(t.set, item.no)))
                    continue;
                const QString body = withoutClosingStop(stemBody(item));
                const QString here = QStringLiteral("%1/%2").arg(t.set).arg(item.no);
                QVERIFY2(!seen.contains(body), qPrintable(here + " repeats " + seen.value(body)));
                seen.insert(body, here);
            }
        }
    }

    void wholeBankCounts()
    {
        // Counting with ++ creates an entry at 0 when a key is first met. The maps thus hold only
        // keys that occur, and comparing whole maps also catches a key that should not appear.
        std::map<QString, int> single, multiple, cloze;
        std::map<int, int> blanks;
        int passagesOfSeveralLines = 0, filledExplanations = 0;
        std::map<bank::ItemType, int> explanationsOfSeveralLines;
        for (const SetTable& t : kTables) {
            for (const bank::Item& item : set(t.set).items) {
                auto& keys = item.type == bank::ItemType::Single     ? single
                             : item.type == bank::ItemType::Multiple ? multiple
                                                                     : cloze;
                ++keys[item.key];
                if (item.explanation.size() > 1)
                    ++explanationsOfSeveralLines[item.type];
                if (item.type != bank::ItemType::Cloze)
                    continue;
                ++blanks[item.blanks];
                // The closing line is one entry of the stem and a passage of one line another, so
                // more than two entries mean a passage of several lines.
                passagesOfSeveralLines += item.stem.size() > 2 ? 1 : 0;
                filledExplanations += item.explanationText() == filledPassage(item) ? 1 : 0;
            }
        }
        // The counts add up to 400 single, 200 multiple and 100 cloze items, which is 20 sets of
        // 20, 10 and 5. Changing a key in the bank means changing its row in kTables and two
        // counts here.
        const std::map<QString, int> singleCounts = {{"A", 105}, {"B", 115}, {"C", 93}, {"D", 87}};
        const std::map<QString, int> clozeCounts = {{"A", 13}, {"B", 22}, {"C", 39}, {"D", 22}, {"E", 4}};
        const std::map<QString, int> multipleCounts = {{"AB", 5},    {"AC", 2},   {"AE", 13},  {"BC", 5},
                                                       {"BD", 1},    {"BE", 15},  {"CD", 1},   {"CE", 15},
                                                       {"DE", 14},   {"ABC", 16}, {"ABD", 7},  {"ABE", 1},
                                                       {"ACD", 5},   {"ACE", 2},  {"ADE", 1},  {"BCD", 2},
                                                       {"BCE", 4},   {"BDE", 1},  {"CDE", 2},  {"ABCD", 22},
                                                       {"ABCE", 12}, {"ABDE", 4}, {"ACDE", 2}, {"BCDE", 1},
                                                       {"ABCDE", 47}};
        QCOMPARE(single, singleCounts);
        QCOMPARE(cloze, clozeCounts);
        QCOMPARE(multiple, multipleCounts);
        // count() looks the key up without adding it, which operator[] would do.
        QVERIFY(!multiple.count(QStringLiteral("AD")));
        // The outer brackets keep the commas of the braces from being read as separate macro
        // arguments. The counts add up to the 100 cloze items.
        QCOMPARE(blanks, (std::map<int, int>{{2, 1}, {3, 58}, {4, 34}, {5, 7}}));
        QCOMPARE(passagesOfSeveralLines, 20);
        QCOMPARE(explanationsOfSeveralLines[bank::ItemType::Single], 1);
        QCOMPARE(explanationsOfSeveralLines[bank::ItemType::Multiple], 9);
        QCOMPARE(explanationsOfSeveralLines[bank::ItemType::Cloze], 19);
        // The other 20 of the 100 cloze explanations differ from their filled passage, which is
        // allowed; only the number is held.
        QCOMPARE(filledExplanations, 80);
    }

    // Keys must match exactly: surrounding spaces, a leading zero, a Chinese numeral, a number
    // outside 1 to 20 and the empty string all yield null rather than a nearby set.
    void unknownKeysFindNoSet()
    {
        for (const char* k : {" 第1套", "第1套 ", "第01套", "第一套", "第21套", "第0套", ""})
            QVERIFY2(!banks::writtenSet(QString::fromUtf8(k)), k);
    }
};

// Creates a QCoreApplication, enough because no window is opened. The moc include must follow,
// since the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestWrittenBankContent)
#include "test_written_bank_content.moc"
