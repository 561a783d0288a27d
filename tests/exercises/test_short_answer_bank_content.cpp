/*
 * Checks the short-answer question bank as plain data, reached only through exercises::keys and
 * exercises::findSet, so no window or test environment is set up. One test takes its rows from a
 * table written out here, after matching that table with the bank's own keys, and examines the
 * items of one set per row. A second flattens the sets into one list to check what only shows
 * across sets: totals, repeated questions and the longest texts. A third compares whole texts for
 * three chosen sets. The helpers at the top measure length and indentation for the first two.
 */
#include "exercises/data/exercise_sets.h"
#include <QHash>
#include <QSet>
#include <QtTest>

// The short-answer sets against their table and the layout of a stem and a
// reference answer: sizes, numbering, one-line stems, answers of lines joined
// by CR LF with each chapter's indentation, the longest texts and the rows
// quoted exactly.
using exercises::Kind;

namespace {

constexpr Kind K = Kind::ShortAnswer;

int characters(const QString& text)
{
    // Counts code points rather than UTF-16 units, so a character stored as a surrogate pair
    // counts once. The limits 64 and 701 below are in this unit.
    return int(text.toUcs4().size());
}

int indentOf(const QString& line)
{
    // Only the ASCII blank counts: a tab or a full-width space ends the indent. The bounds test
    // comes first, so an empty line gives 0.
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' '))
        ++n;
    return n;
}

// How an answer's lines are indented: every line by two blanks, some by
// three (the rest by two), none at all.
enum class Indent { Two, SomeThree, None, Other };

Indent indentation(const bank::Item& item)
{
    // The flags record which indents occur, not how often. Lines indented 2, 3, 3 give SomeThree,
    // and so do lines all indented by 3; a single line with 1 blank, or more than 3, gives Other
    // at once.
    bool two = false, three = false, none = false;
    for (const QString& line : item.explanation) {
        const int n = indentOf(line);
        two |= n == 2;
        three |= n == 3;
        none |= n == 0;
        if (n > 3 || n == 1)
            return Indent::Other;
    }
    // Unindented lines must not mix with indented ones: indents 0 and 2 together give Other. An
    // item with no lines sets no flag and comes out as Two, which is why the layout test checks
    // the number of lines separately.
    if (none)
        return two || three ? Indent::Other : Indent::None;
    return three ? Indent::SomeThree : Indent::Two;
}

struct Question {
    int chapter, row;
    // Points into the bank's own set and owns nothing.
    const bank::Item* item;
    // The text starts with the chapter digit, as in "6,3 question 1"; the totals test relies on
    // that when it checks the first character.
    QString where() const { return QStringLiteral("%1,%2 question %3").arg(chapter).arg(row).arg(item->no); }
};

QList<Question> allQuestions()
{
    // A key without a set is passed over here; the layout test is the one that fails for it.
    QList<Question> out;
    for (const exercises::SetKey& key : exercises::keys(K))
        if (const bank::ItemSet* set = exercises::findSet(K, key.chapter, key.row))
            for (const bank::Item& item : set->items)
                out << Question{key.chapter, key.row, &item};
    return out;
}

QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

} // namespace

class TestShortAnswerBankContent : public QObject {
    Q_OBJECT
private slots:
    // Every key of the table, in the order it is tested, with its set whole.
    void setsFollowTheirLayout_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("size");
        // Each entry is chapter, row, number of questions. The sizes add up to the chapter totals
        // in the next test (chapter 1: 2+8+2+1+3 = 16), so a changed size must be changed there
        // too.
        const int table[][3] = {
            {1, 0, 2}, {1, 1, 8}, {1, 2, 2}, {1, 3, 1}, {1, 4, 3}, {2, 0, 2}, {2, 1, 3}, {2, 2, 3}, {2, 3, 6},
            {2, 4, 2}, {3, 0, 2}, {3, 1, 3}, {3, 2, 2}, {3, 3, 2}, {3, 4, 4}, {4, 0, 2}, {4, 1, 4}, {4, 2, 4},
            {4, 3, 2}, {4, 4, 8}, {4, 5, 2}, {4, 6, 2}, {4, 7, 2}, {5, 0, 2}, {5, 1, 2}, {5, 2, 2}, {5, 3, 2},
            {5, 4, 2}, {5, 5, 3}, {6, 0, 8}, {6, 1, 2}, {6, 2, 4}, {6, 3, 2}, {6, 4, 2}, {6, 5, 2}, {6, 6, 2},
            {7, 0, 3}, {7, 1, 3}, {7, 2, 3}, {7, 3, 2}, {7, 4, 2}, {7, 5, 2},
        };
        const auto keys = exercises::keys(K);
        // A failed comparison returns from the function, so the loop never indexes the table
        // beyond its end.
        QCOMPARE(keys.size(), std::size(table));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The loader tests the keys in this order.
            QCOMPARE(std::tuple(keys[i].chapter, keys[i].row, keys[i].size),
                     std::tuple(table[i][0], table[i][1], table[i][2]));
            QTest::newRow(qPrintable(exercises::keyText(table[i][0], table[i][1])))
                << table[i][0] << table[i][1] << table[i][2];
        }
    }

    void setsFollowTheirLayout()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, size);
        const bank::ItemSet* set = exercises::findSet(K, chapter, row);
        QVERIFY(set);
        QCOMPARE(set->count, size);
        // The stored count and the real list length are compared separately; the second keeps the
        // index in the loop within bounds.
        QCOMPARE(set->items.size(), size);
        for (int i = 0; i < size; ++i) {
            const bank::Item& item = set->items[i];
            const QByteArray w = QByteArray::number(item.no);
            QCOMPARE(item.no, i + 1);
            QVERIFY2(item.type == bank::ItemType::Short, w.constData());
            QVERIFY2(item.options.isEmpty(), w.constData());
            QCOMPARE(item.stem.size(), 1);
            const QString stem = item.stemText();
            const QString number = QString::number(item.no) + QLatin1Char('.');
            // For question 2 the stem must start with "2." and go straight on without a blank.
            QVERIFY2(stem.startsWith(number) && stem.mid(number.size(), 1) != QStringLiteral(" "), w.constData());
            QVERIFY2(stem.endsWith(QStringLiteral("。")) || stem.endsWith(QStringLiteral("？")), w.constData());
            QVERIFY2(characters(stem) <= 64, w.constData());
            QVERIFY2(item.explanation.size() >= 1 && item.explanation.size() <= 11, w.constData());
            QCOMPARE(item.keyText(), item.explanationText());
            QVERIFY2(characters(item.keyText()) <= 701, w.constData());
            // A line break inside a line would add a line to the joined answer that the
            // indentation check never sees.
            for (const QString& line : item.stem + item.explanation)
                QVERIFY2(!line.trimmed().isEmpty() && !line.contains(QLatin1Char('\r')) &&
                             !line.contains(QLatin1Char('\n')),
                         w.constData());
            // Outside chapter 1 an unindented answer still passes here; the totals test pins how
            // many there are.
            if (chapter == 1)
                QVERIFY2(indentation(item) == Indent::None, w.constData());
            else
                QVERIFY2(indentation(item) != Indent::Other, w.constData());
        }
    }

    // The totals, the exceptions to the two-blank indent and the two maxima.
    void chapterTotalsIndentsAndMaxima()
    {
        QHash<int, int> perChapter;
        QStringList threeBlanks, unindented;
        int longestStem = 0, longestAnswer = 0;
        QSet<QString> stems;
        for (const Question& q : allQuestions()) {
            ++perChapter[q.chapter];
            const Indent indent = indentation(*q.item);
            if (q.chapter > 1 && indent == Indent::SomeThree)
                threeBlanks << q.where();
            if (q.chapter > 1 && indent == Indent::None)
                unindented << q.where();
            longestStem = std::max(longestStem, characters(q.item->stemText()));
            longestAnswer = std::max(longestAnswer, characters(q.item->keyText()));
            // Cuts off the number, so "1.简述计算机的特点。" is compared as "简述计算机的特点。" and a question
            // repeated under another number or in another chapter is still caught.
            const QString body = q.item->stemText().mid(q.item->stemText().indexOf(QLatin1Char('.')) + 1);
            QVERIFY2(!stems.contains(body), qPrintable(q.where() + " asks again"));
            stems << body;
        }
        QCOMPARE(perChapter, (QHash<int, int>{{1, 16}, {2, 16}, {3, 13}, {4, 26}, {5, 13}, {6, 22}, {7, 15}}));
        QCOMPARE(stems.size(), 121);
        QCOMPARE(threeBlanks.size(), 10);
        for (const QString& w : threeBlanks)
            QVERIFY2(w.startsWith(QLatin1Char('2')) || w.startsWith(QLatin1Char('3')), qPrintable(w));
        QCOMPARE(unindented.size(), 1);
        QVERIFY2(unindented[0].startsWith(QLatin1Char('6')), qPrintable(unindented[0]));
        // The layout test sets these values as upper limits only; here they must be reached
        // exactly, so shortening the longest text fails too.
        QCOMPARE(longestStem, 64);
        QCOMPARE(longestAnswer, 701);
    }

    void sampleRowsAreExact_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("answer");
        // The leading blanks in the literals are part of the expected text: two per line here,
        // none in the chapter 1 sample.
        QTest::newRow("3,3") << 3 << 3 << QStringLiteral("1.简述在Word 2010提供的打印方式。")
                             << lines({QStringLiteral("  Word 2010提供了四种打印方式："),
                                       QStringLiteral("  （1）单面打印。"),
                                       QStringLiteral("  （2）双面打印-翻转长边的页面。"),
                                       QStringLiteral("  （3）双面打印-翻转短边的页面。"),
                                       QStringLiteral("  （4）手动双面打印-提示打印第二面时重新加载纸张。")});
        QTest::newRow("6,3")
            << 6 << 3 << QStringLiteral("1.SQL语言核心功能的九条命令是什么？")
            << QStringLiteral("  九条命令是：SELECT、CREATE、DROP、ALTER、INSERT、DELETE、UPDATE、GRANT和REVOKE。");
        QTest::newRow("1,0") << 1 << 0 << QStringLiteral("1.简述计算机的特点。")
                             << lines({QStringLiteral("计算机的特点可以归纳为以上几点："),
                                       QStringLiteral("（1）计算速度快"), QStringLiteral("（2）计算精度高"),
                                       QStringLiteral("（3）逻辑性强"), QStringLiteral("（4）数据处理量大"),
                                       QStringLiteral("（5）自动化程度高"), QStringLiteral("（6）应用领域广泛")});
    }

    void sampleRowsAreExact()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(QString, stem);
        QFETCH(QString, answer);
        // item() counts from 1, unlike the zero-based items list.
        const bank::Item* item = exercises::findSet(K, chapter, row)->item(1);
        QCOMPARE(item->stemText(), stem);
        QCOMPARE(item->keyText(), answer);
    }
};

QTEST_MAIN(TestShortAnswerBankContent)
#include "test_short_answer_bank_content.moc"
