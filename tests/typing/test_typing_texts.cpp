/*
 * Checks the typing texts of the exam and the stand-alone trainer, and the functions that look
 * them up, measure them and compare typed lines with them. The main tool is cutLines, a separate
 * greedy line cutter: a text's lines are joined and cut again, and must come out unchanged. It
 * measures with gbkWidth, so the width and cutting tables pin down both on small inputs, and the
 * bank tests rest on them. The remaining tests cover selection by key, the design-time label
 * texts, uniqueness and exact matching.
 */
#include "common/set_keys.h"
#include "support/typing_lines.h"
#include "typing/data/typing_texts.h"
#include <QSet>
#include <QTest>

using namespace typing;
using testdata::examLines;
using testdata::standaloneLines;

namespace {

// Characters of a text, counting a surrogate pair once.
int characterCount(const QString& text)
{
    return int(text.toUcs4().size());
}

// The limit is the end of ASCII, not the start of Chinese, in step with the width table, where é
// takes two columns. A surrogate pair counts as wide through its first half; an empty line does
// not.
bool startsWide(const QString& line)
{
    return !line.isEmpty() && line.at(0).unicode() >= 0x80;
}

// Cuts `text` greedily into lines of at most `width` columns (gbkWidth): a line
// takes characters while its width stays within `width`; the next character
// opens the next line. The cut falls anywhere, inside a word or number too, and
// never between the two halves of a surrogate pair. An empty text gives no lines.
QStringList cutLines(const QString& text, int width)
{
    QStringList lines;
    QString line;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        // A surrogate without its partner, at the end of the text for instance, is taken as a
        // single unit, so the loop still moves on.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            units = 2;
        const QString character = text.mid(i, units);
        const int w = gbkWidth(character);
        // The check for an empty line lets a character wider than the whole width stand alone on
        // its line instead of putting an empty line before it. With width 4, "a数据" reaches 1, then
        // 3; 据 would make 5, so it opens the next line.
        if (used + w > width && !line.isEmpty()) {
            lines.append(line);
            line.clear();
            used = 0;
        }
        line += character;
        used += w;
        i += units;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// Half-width sentence punctuation where the texts use the full-width forms.
bool hasHalfWidthPunctuation(const QString& text)
{
    // The full stop is not in the list, so a decimal point passes; nor are brackets.
    for (QChar c : text)
        if (QStringLiteral(",;:!?").contains(c))
            return true;
    return false;
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot of the same name ending in _data exists,
// it runs first and the test is then repeated for each row it added, reading the columns by name
// with QFETCH.
class TypingTextsTest : public QObject {
    Q_OBJECT

private slots:
    void examTexts_data();
    void examTexts();
    void examSampleLine();
    void examDesignLines();
    void standaloneTexts_data();
    void standaloneTexts();
    void standaloneSampleLine();
    void standaloneDesignLines();
    void allTextsDistinct();
    void selectionByKey_data();
    void selectionByKey();
    void width_data();
    void width();
    void cutting_data();
    void cutting();
    void matching_data();
    void matching();
};

// Each typing-task text: eight lines cut greedily at 82 bytes, lines 1 to 7
// full (set 11 opens with 81 bytes because its next character is wide), line 8
// of the length the set's table gives.
void TypingTextsTest::examTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("firstLineBytes");
    QTest::addColumn<int>("lastLineBytes");
    // Indexed by set number less one: set 1 ends with 46 bytes, set 18 with the shortest line, 16,
    // and set 20 with the longest, 80.
    const int last[20] = {46, 48, 36, 36, 42, 46, 40, 44, 34, 54, 40, 32, 42, 32, 38, 48, 62, 16, 34, 80};
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("%s", qPrintable(sets::key(n))) << n << (n == 11 ? 81 : 82) << last[n - 1];
}

void TypingTextsTest::examTexts()
{
    QFETCH(int, number);
    QFETCH(int, firstLineBytes);
    QFETCH(int, lastLineBytes);

    // Compared before at() is used, which needs an index within the list.
    QCOMPARE(typing::examTexts().size(), 20);
    const TypingText& text = typing::examTexts().at(number - 1);
    QCOMPARE(text.key, sets::key(number));
    QVERIFY(!text.topic.isEmpty());
    QCOMPARE(examLines(text.key), text.lines);

    const QStringList& lines = text.lines;
    QCOMPARE(lines.size(), ExamLineCount);
    const QString whole = lines.join(QString());
    // This rules out a line broken too early as well as one that is too long: if the next
    // character still fitted, cutLines would have kept it on the line.
    QCOMPARE(cutLines(whole, 82), lines);
    QCOMPARE(gbkWidth(lines.first()), firstLineBytes);
    for (int k = 1; k < 7; ++k)
        QCOMPARE(gbkWidth(lines.at(k)), 82);
    QCOMPARE(gbkWidth(lines.last()), lastLineBytes);
    if (firstLineBytes == 81)
        QVERIFY(startsWide(lines.at(1)));

    // The limits follow from the table: seven full lines make 574 bytes, plus 16 for set 18 gives
    // 590, plus 80 for set 20 gives 654. Set 11 lies between, at 81 + 6 * 82 + 40 = 613.
    QVERIFY(gbkWidth(whole) >= 590 && gbkWidth(whole) <= 654);
    QVERIFY(characterCount(whole) >= 295 && characterCount(whole) <= 344);
    // A line of 82 bytes holds at least 41 characters, all of them wide. Narrow ones raise the
    // count: 31 wide and 20 narrow characters also fill 82 bytes and make 51.
    for (int k = 0; k < 7; ++k)
        QVERIFY2(characterCount(lines.at(k)) >= 41 && characterCount(lines.at(k)) <= 51, qPrintable(lines.at(k)));
    QVERIFY2(!hasHalfWidthPunctuation(whole), qPrintable(whole));
}

void TypingTextsTest::examSampleLine()
{
    QCOMPARE(examLines(QStringLiteral("第1套")).first(),
             QStringLiteral("在计算机各种应用领域中，目前以数据处理所占的比例最大，数据处理的范围很广泛，但是其"));
}

void TypingTextsTest::examDesignLines()
{
    const QStringList design = typing::examDesignLines();
    const QStringList set1 = examLines(QStringLiteral("第1套"));
    QCOMPARE(design.size(), ExamLineCount);
    QCOMPARE(design.mid(0, 3), set1.mid(0, 3));
    // Labels 4 to 6 carry the text that follows line 3, cut at other places.
    QVERIFY(set1.mid(3).join(QString()).startsWith(design.mid(3, 3).join(QString())));
    // Each label must differ from the line in the same place, or the join above could pass with
    // the very same cuts.
    for (int k = 3; k < 6; ++k) {
        QVERIFY(!design.at(k).isEmpty());
        QVERIFY(design.at(k) != set1.at(k));
    }
    QCOMPARE(design.at(6), QStringLiteral("Label26"));
    QCOMPARE(design.at(7), QStringLiteral("Label46"));
}

// Each stand-alone text: six lines, lines 1 to 5 cut greedily at 58 columns
// (texts 1 to 11, one less where the next character is wide) or 56 columns
// (texts 12 to 40); line 6 holds the rest.
void TypingTextsTest::standaloneTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("columns");
    for (int n = 1; n <= 40; ++n)
        QTest::addRow("%s", qPrintable(sets::key(n))) << n << (n <= 11 ? 58 : 56);
}

void TypingTextsTest::standaloneTexts()
{
    QFETCH(int, number);
    QFETCH(int, columns);

    QCOMPARE(typing::standaloneTexts().size(), 40);
    const TypingText& text = typing::standaloneTexts().at(number - 1);
    QCOMPARE(text.key, sets::key(number));
    QVERIFY(!text.topic.isEmpty());
    QCOMPARE(standaloneLines(text.key), text.lines);

    const QStringList& lines = text.lines;
    QCOMPARE(lines.size(), StandaloneLineCount);
    const QString whole = lines.join(QString());
    QCOMPARE(cutLines(whole, columns), lines);
    // The last line is left out, as it holds whatever remains. A line of 57 columns passes only at
    // width 58 and only before a wide character; at width 56 a line of 55 fails the comparison.
    for (int k = 0; k < 5; ++k) {
        const int w = gbkWidth(lines.at(k));
        if (w == columns - 1 && columns == 58)
            QVERIFY(startsWide(lines.at(k + 1)));
        else
            QCOMPARE(w, columns);
    }
    QVERIFY(characterCount(lines.last()) >= 5 && characterCount(lines.last()) <= 26);
    QVERIFY(characterCount(whole) >= 146 && characterCount(whole) <= 183);
    QVERIFY2(!hasHalfWidthPunctuation(whole), qPrintable(whole));
}

void TypingTextsTest::standaloneSampleLine()
{
    const QStringList lines = standaloneLines(QStringLiteral("第1套"));
    QCOMPARE(lines.at(3), QStringLiteral("工管理、文件系统、数据库技术等阶段。20世纪60年代之后，数据"));
    // 27 wide characters and the four digits of 20 and 60 make 31 characters, and 27 * 2 + 4 = 58
    // columns, a full line.
    QCOMPARE(characterCount(lines.at(3)), 31);
}

void TypingTextsTest::standaloneDesignLines()
{
    const QStringList design = typing::standaloneDesignLines();
    const QStringList text1 = standaloneLines(QStringLiteral("第1套"));
    QCOMPARE(design.size(), 5);
    QCOMPARE(design.mid(0, 3), text1.mid(0, 3));
    QVERIFY(design.at(3) != text1.at(3));
    QVERIFY(design.at(4) != text1.at(4));
    // The earlier version is cut by the same rule as text 1.
    QCOMPARE(cutLines(design.join(QString()), 58), design);
}

// No text repeats another, and no reference line appears twice anywhere.
void TypingTextsTest::allTextsDistinct()
{
    QSet<QString> texts;
    QSet<QString> lines;
    int lineCount = 0;
    // Both banks go into the same sets, so a line shared between an exam text and a stand-alone
    // text is found too.
    for (const auto* bank : {&typing::examTexts(), &typing::standaloneTexts()}) {
        for (const TypingText& t : *bank) {
            texts.insert(t.lines.join(QString()));
            for (const QString& line : t.lines)
                lines.insert(line);
            lineCount += int(t.lines.size());
        }
    }
    // A set keeps equal entries once, so any repeat makes it smaller than the count: 20 exam and
    // 40 stand-alone texts must leave 60.
    QCOMPARE(texts.size(), 60);
    QCOMPARE(lines.size(), lineCount);
}

// Keys are compared exactly; a key that names no text selects nothing.
void TypingTextsTest::selectionByKey_data()
{
    QTest::addColumn<QString>("key");
    // The expected texts are numbered from 1, which leaves 0 free to mean that the lookup gives an
    // empty list.
    QTest::addColumn<int>("examText");       // 0: none
    QTest::addColumn<int>("standaloneText"); // 0: none
    QTest::newRow("first set") << QStringLiteral("第1套") << 1 << 1;
    QTest::newRow("last exam set") << QStringLiteral("第20套") << 20 << 20;
    // The two banks differ in length, so one key can select a text in one and nothing in the
    // other.
    QTest::newRow("typed beyond the exam sets") << QStringLiteral("第21套") << 0 << 21;
    QTest::newRow("last stand-alone text") << QStringLiteral("第40套") << 0 << 40;
    QTest::newRow("beyond every text") << QStringLiteral("第41套") << 0 << 0;
    QTest::newRow("set zero") << QStringLiteral("第0套") << 0 << 0;
    QTest::newRow("leading zero") << QStringLiteral("第01套") << 0 << 0;
    QTest::newRow("full-width digit") << QStringLiteral("第１套") << 0 << 0;
    QTest::newRow("leading space") << QStringLiteral(" 第1套") << 0 << 0;
    QTest::newRow("trailing space") << QStringLiteral("第1套 ") << 0 << 0;
    QTest::newRow("without 套") << QStringLiteral("第1") << 0 << 0;
    QTest::newRow("empty") << QString() << 0 << 0;
}

void TypingTextsTest::selectionByKey()
{
    QFETCH(QString, key);
    QFETCH(int, examText);
    QFETCH(int, standaloneText);

    QCOMPARE(examLines(key), examText ? typing::examTexts().at(examText - 1).lines : QStringList());
    QCOMPARE(standaloneLines(key),
             standaloneText ? typing::standaloneTexts().at(standaloneText - 1).lines : QStringList());
}

void TypingTextsTest::width_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ASCII letters") << QStringLiteral("ADSL") << 4;
    QTest::newRow("ASCII space and signs") << QStringLiteral("(GDP) 10%") << 9;
    QTest::newRow("Chinese") << QStringLiteral("数据") << 4;
    QTest::newRow("full-width comma") << QStringLiteral("，") << 2;
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << 2;
    QTest::newRow("Latin letter beyond ASCII") << QStringLiteral("é") << 2;
    // Four digits at one column and four Chinese characters at two: 4 + 8 = 12.
    QTest::newRow("mixed") << QStringLiteral("20世纪60年代") << 12;
    // One character, though QString stores it as two units; the expected width is 2 for the pair,
    // not 2 for each half.
    QTest::newRow("outside the BMP") << QString::fromUcs4(U"\U00020000") << 2;
}

void TypingTextsTest::width()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QCOMPARE(gbkWidth(text), columns);
}

void TypingTextsTest::cutting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << 4 << QStringList();
    QTest::newRow("fits") << QStringLiteral("数据") << 4 << QStringList{QStringLiteral("数据")};
    QTest::newRow("wide characters") << QStringLiteral("数据管理") << 4
                                     << QStringList{QStringLiteral("数据"), QStringLiteral("管理")};
    QTest::newRow("wide character does not fit")
        << QStringLiteral("a数据") << 4 << QStringList{QStringLiteral("a数"), QStringLiteral("据")};
    // The widths run 1, 3, 4: b lands exactly on the limit and stays, and c would make 5.
    QTest::newRow("narrow character fills the last column")
        << QStringLiteral("a数bc") << 4 << QStringList{QStringLiteral("a数b"), QStringLiteral("c")};
    QTest::newRow("inside a word") << QStringLiteral("接入Internet") << 8
                                   << QStringList{QStringLiteral("接入Inte"), QStringLiteral("rnet")};
    // The pair is two columns wide and cannot join a (1 + 2 = 3), nor can b join the pair, so each
    // gets its own line.
    QTest::newRow("surrogate pair kept whole")
        << QString::fromUcs4(U"a\U00020000b") << 2
        << QStringList{QStringLiteral("a"), QString::fromUcs4(U"\U00020000"), QStringLiteral("b")};
}

void TypingTextsTest::cutting()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(QStringList, lines);
    QCOMPARE(cutLines(text, columns), lines);
}

void TypingTextsTest::matching_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("matches");

    const QString line = QStringLiteral("工管理、文件系统、数据库技术等阶段。20世纪60年代之后，数据");
    // In UTF-16 this is five units: two for 古籍, two for the surrogate pair and one for 字.
    const QString rare = QString::fromUcs4(U"古籍\U00020000字");
    QTest::newRow("exact") << line << line << true;
    QTest::newRow("one character off") << QStringLiteral("工管理、文件系统、数据库技木等阶段。20世纪60年代之后，数据")
                                       << line << false;
    QTest::newRow("last character missing") << line.chopped(1) << line << false;
    QTest::newRow("extra character") << line + QStringLiteral("库") << line << false;
    QTest::newRow("trailing space") << line + QLatin1Char(' ') << line << false;
    QTest::newRow("leading space") << QLatin1Char(' ') + line << line << false;
    QTest::newRow("trailing line break") << line + QStringLiteral("\r\n") << line << false;
    QTest::newRow("half-width comma for full-width")
        << QStringLiteral("工管理、文件系统、数据库技术等阶段。20世纪60年代之后,数据") << line << false;
    QTest::newRow("full-width digits for half-width")
        << QStringLiteral("工管理、文件系统、数据库技术等阶段。２０世纪６０年代之后，数据") << line << false;
    QTest::newRow("full-width comma for half-width") << QStringLiteral("数据，") << QStringLiteral("数据,") << false;
    QTest::newRow("ideographic space for space")
        << QStringLiteral("56\u3000Kbps") << QStringLiteral("56 Kbps") << false;
    QTest::newRow("letter case") << QStringLiteral("internet") << QStringLiteral("Internet") << false;
    QTest::newRow("outside the BMP, exact") << rare << rare << true;
    // U+20000 and U+20001 share their first surrogate and differ only in the second, so a
    // comparison that looked at the first half alone would wrongly match.
    QTest::newRow("outside the BMP, same first surrogate") << QString::fromUcs4(U"古籍\U00020001字") << rare << false;
    // left(3) counts units, not characters: it keeps 古籍 and the first half of the pair.
    QTest::newRow("outside the BMP, first surrogate only") << rare.left(3) + QStringLiteral("字") << rare << false;
    QTest::newRow("empty box") << QString() << line << false;
    QTest::newRow("both empty") << QString() << QString() << true;
}

void TypingTextsTest::matching()
{
    QFETCH(QString, typed);
    QFETCH(QString, reference);
    QFETCH(bool, matches);
    QCOMPARE(lineMatches(typed, reference), matches);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TypingTextsTest)
#include "test_typing_texts.moc"
