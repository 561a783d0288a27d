#include "exercises/data/exercise_sets.h"
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Every fill-in and single-choice set of the chapter theory exercises that
// the program holds, checked against the key tables and the row rules, and
// the list of the sets whose questions are still being written.
using exercises::Kind;

namespace {

struct Unwritten {
    Kind kind;
    int chapter;
    int row;
};

constexpr Kind F = Kind::FillIn;
constexpr Kind S = Kind::SingleChoice;

// The sets not written yet, by chapter. Each chapter's authors take its lines
// out when its questions land; every other set must be there, whole. All of
// them are written now.
const QList<Unwritten> kUnwritten = {};

bool unwritten(Kind kind, int chapter, int row)
{
    for (const Unwritten& u : kUnwritten)
        if (u.kind == kind && u.chapter == chapter && u.row == row)
            return true;
    return false;
}

QString kindName(Kind kind)
{
    return kind == F ? QStringLiteral("fillin") : QStringLiteral("single");
}

QString where(Kind kind, int chapter, int row, int no = 0)
{
    QString w = QStringLiteral("%1 %2").arg(kindName(kind), exercises::keyText(chapter, row));
    return no ? w + QStringLiteral(" question %1").arg(no) : w;
}

int characters(const QString& text)
{
    return int(text.toUcs4().size());
}

// The stem without its number: "下列…（）。" of "12.下列…（）。".
QString stemBody(const bank::Item& item)
{
    const QString stem = item.stemText();
    return stem.mid(stem.indexOf(QLatin1Char('.')) + 1);
}

// The places a candidate writes into: runs of six to eighteen underscores, or
// an empty pair of full-width parentheses. A lone underscore is text (a
// wildcard of a query); a run of two to five, or of more than eighteen, is
// neither text nor a blank.
struct Blanks {
    int count = 0;
    QStringList faults;
};

Blanks blanksOf(const QString& stem)
{
    Blanks b;
    static const QRegularExpression runs(QStringLiteral("_+"));
    for (auto it = runs.globalMatch(stem); it.hasNext();) {
        const qsizetype n = it.next().capturedLength();
        if (n >= 6 && n <= 18)
            ++b.count;
        else if (n > 1)
            b.faults << QStringLiteral("a run of %1 underscores").arg(n);
    }
    b.count += int(stem.count(QStringLiteral("（）")));
    return b;
}

// Where a line break is part of the text: the two-line SQL questions of the
// Access chapter's exam point 3.
bool twoLineFillInStem(int chapter, int row, int no)
{
    return chapter == 6 && row == 3 && no >= 15 && no <= 19;
}
bool twoLineFillInAnalysis(int chapter, int row, int no)
{
    return chapter == 6 && row == 3 && (no == 17 || no == 18);
}

// Single-choice analyses of two to eight lines, per group of chapters.
struct MultiLineQuota {
    QList<int> chapters;
    int count;
};
const MultiLineQuota kMultiLine[] = {{{1}, 2}, {{2}, 1}, {{3, 4}, 3}, {{5}, 1}};

// Rows the bank holds exactly as given.
struct Sample {
    Kind kind;
    int chapter, row, no;
    QString stem;
    QStringList options;
    QString key;
    QString analysis; // empty: the authors' own
};

const QList<Sample>& samples()
{
    // clang-format off
    static const QList<Sample> s = {
        {F, 4, 4, 6, QStringLiteral("6.在Excel 2010中，获取系统当前日期的函数是____________。"), {},
         QStringLiteral("TODAY()"), QStringLiteral("在Excel 2010中，获取系统当前日期的函数是TODAY()。")},
        {F, 1, 1, 19, QStringLiteral("19.鼠标器是一种输入设备，按其工作原理的不同分为机械鼠标和（）两种。"), {},
         QStringLiteral("光学鼠标"), QStringLiteral("鼠标器是一种输入设备，按其工作原理的不同分为机械鼠标和光学鼠标两种。")},
        {F, 6, 3, 16,
         QStringLiteral("16.在学生表中添加字段：籍贯(字段名JG)，则SQL语句为：\r\nALTER TABLE STUDENT ______ JG C(10) NOT NULL"),
         {}, QStringLiteral("ADD"), {}},
        {S, 4, 3, 3, QStringLiteral("3.在Excel中自动绘图，按下（）键即可。"),
         {QStringLiteral("(A) F9"), QStringLiteral("(B) F10"), QStringLiteral("(C) F11"), QStringLiteral("(D) F12")},
         QStringLiteral("C"), QStringLiteral("选定要绘图的数据区域，按F11键即可。")},
        {S, 5, 3, 1, QStringLiteral("1.打印连续的幻灯片时，序号可用（）分开."),
         {QStringLiteral("(A)，"), QStringLiteral("(B)-"), QStringLiteral("(C)#"), QStringLiteral("(D)+")},
         QStringLiteral("B"), QStringLiteral("打印连续的幻灯片时，序号可用“-”分开。")},
        {S, 3, 0, 1, QStringLiteral("1.下列哪一项不是Word程序的主要功能？（）"),
         {QStringLiteral("(A) 文字编辑"), QStringLiteral("(B) 文档排版"), QStringLiteral("(C) 制作表格"),
          QStringLiteral("(D) 图像处理")},
         QStringLiteral("D"),
         QStringLiteral("Word主要用于文档的编辑排版，它的主要功能有：\r\n（1）文字编辑\r\n（2）文字校对\r\n（3）文档排版\r\n"
                        "（4）图文处理\r\n（5）制作表格\r\n（6）帮助")},
    };
    // clang-format on
    return s;
}

// Every set the program holds, with its key.
struct Present {
    Kind kind;
    exercises::SetKey key;
    const bank::ItemSet* set;
};

QList<Present> present()
{
    QList<Present> out;
    for (Kind kind : {F, S})
        for (const exercises::SetKey& key : exercises::keys(kind))
            if (const bank::ItemSet* set = exercises::findSet(kind, key.chapter, key.row))
                out << Present{kind, key, set};
    return out;
}

bool chapterComplete(Kind kind, const QList<int>& chapters)
{
    for (const exercises::SetKey& key : exercises::keys(kind))
        if (chapters.contains(key.chapter) && !exercises::findSet(kind, key.chapter, key.row))
            return false;
    return true;
}

} // namespace

class TestExerciseBankContent : public QObject {
    Q_OBJECT
private slots:
    void keyTablesHoldTheirSizes()
    {
        const auto total = [](Kind kind) {
            int sets = 0, questions = 0;
            for (const exercises::SetKey& key : exercises::keys(kind)) {
                ++sets;
                questions += key.size;
            }
            return std::pair{sets, questions};
        };
        QCOMPARE(total(F), std::pair(42, 404));
        QCOMPARE(total(S), std::pair(29, 449));
    }

    // A set listed as unwritten is absent; every other set is there, whole.
    void theUnwrittenListIsTrue()
    {
        for (const Unwritten& u : kUnwritten)
            QVERIFY2(exercises::findKey(u.kind, u.chapter, u.row), qPrintable(where(u.kind, u.chapter, u.row)));
        for (Kind kind : {F, S}) {
            for (const exercises::SetKey& key : exercises::keys(kind)) {
                const bank::ItemSet* set = exercises::findSet(kind, key.chapter, key.row);
                const QString w = where(kind, key.chapter, key.row);
                if (unwritten(kind, key.chapter, key.row)) {
                    QVERIFY2(!set, qPrintable(w + " is there: take it off the unwritten list"));
                    continue;
                }
                QVERIFY2(set, qPrintable(w + " is missing"));
                QCOMPARE(set->count, key.size);
            }
        }
    }

    // A chapter file holds the sets of its own chapter and no others.
    void filesHoldOnlyTheirChaptersKeys()
    {
        for (Kind kind : {F, S}) {
            for (int chapter = 1; chapter <= 7; ++chapter) {
                const QString file = exercises::chapterFile(kind, chapter);
                if (!QFile::exists(QStringLiteral(":/content/") + file))
                    continue;
                for (const bank::ItemSet& set : bank::file(file).sets) {
                    const QStringList kr = set.key.split(QLatin1Char(','));
                    QVERIFY2(kr.size() == 2 && kr[0] == QString::number(chapter) &&
                                 exercises::findKey(kind, chapter, kr[1].toInt()) &&
                                 set.key == exercises::keyText(chapter, kr[1].toInt()),
                             qPrintable(file + ": no key of the chapter: " + set.key));
                }
            }
        }
    }

    void setFollowsTheRowRules_data()
    {
        QTest::addColumn<int>("index");
        const QList<Present> sets = present();
        for (int i = 0; i < sets.size(); ++i)
            QTest::newRow(qPrintable(where(sets[i].kind, sets[i].key.chapter, sets[i].key.row))) << i;
    }

    void setFollowsTheRowRules()
    {
        QFETCH(int, index);
        const Present p = present().at(index);
        const int k = p.key.chapter, r = p.key.row;
        QCOMPARE(p.set->items.size(), p.key.size);
        for (int i = 0; i < p.set->items.size(); ++i) {
            const bank::Item& item = p.set->items[i];
            const int no = i + 1;
            const QByteArray w = where(p.kind, k, r, no).toUtf8();
            QVERIFY2(item.no == no, w.constData());
            QVERIFY2(item.stemText().startsWith(QString::number(no) + QLatin1Char('.')), w.constData());
            QVERIFY2(!item.key.contains(QLatin1Char('\r')) && !item.key.contains(QLatin1Char('\n')), w.constData());
            for (const QString& option : item.options)
                QVERIFY2(!option.contains(QLatin1Char('\r')) && !option.contains(QLatin1Char('\n')), w.constData());
            if (p.kind == F) {
                QVERIFY2(item.type == bank::ItemType::FillIn, w.constData());
                QVERIFY2(item.stem.size() == (twoLineFillInStem(k, r, no) ? 2 : 1), w.constData());
                QVERIFY2(item.explanation.size() == (twoLineFillInAnalysis(k, r, no) ? 2 : 1), w.constData());
                const Blanks blanks = blanksOf(item.stemText());
                QVERIFY2(blanks.faults.isEmpty(), (w + ": " + blanks.faults.join(", ").toUtf8()).constData());
                QVERIFY2(blanks.count == 1, (w + ": blanks " + QByteArray::number(blanks.count)).constData());
                QVERIFY2(!item.key.isEmpty() && item.key == item.key.trimmed(),
                         (w + ": key with outer space").constData());
                const int stem = characters(item.stemText()), key = characters(item.key),
                          analysis = characters(item.explanationText());
                QVERIFY2(stem >= 19 && stem <= 175, (w + ": stem of " + QByteArray::number(stem)).constData());
                QVERIFY2(key >= 1 && key <= 22, (w + ": key of " + QByteArray::number(key)).constData());
                QVERIFY2(analysis >= 12 && analysis <= 165,
                         (w + ": analysis of " + QByteArray::number(analysis)).constData());
            } else {
                QVERIFY2(item.type == bank::ItemType::Single, w.constData());
                QVERIFY2(item.stem.size() == 1, w.constData());
                QVERIFY2(item.stemText().contains(QStringLiteral("（）")) ||
                             item.stemText().contains(QStringLiteral("()")),
                         (w + ": no place marked for the answer").constData());
                QVERIFY2(item.explanation.size() <= 8, w.constData());
                QVERIFY2(item.options.size() == 4, w.constData());
                for (int o = 0; o < 4; ++o) {
                    const QString& option = item.options[o];
                    const QString prefix = QStringLiteral("(%1)").arg(QChar(u'A' + o));
                    const QString rest = option.mid(prefix.size());
                    QVERIFY2(option.startsWith(prefix), (w + ": option " + option.toUtf8()).constData());
                    // One blank after the letter, or none; never only blanks.
                    QVERIFY2(!rest.trimmed().isEmpty() && !rest.startsWith(QStringLiteral("  ")),
                             (w + ": option " + option.toUtf8()).constData());
                }
                QVERIFY2(QStringList({"A", "B", "C", "D"}).contains(item.key), w.constData());
            }
        }
    }

    // No two stems of a bank ask the same once their numbers are removed.
    void stemsAreUnique()
    {
        for (Kind kind : {F, S}) {
            QHash<QString, QString> seen;
            for (const Present& p : present()) {
                if (p.kind != kind)
                    continue;
                for (const bank::Item& item : p.set->items) {
                    const QString w = where(kind, p.key.chapter, p.key.row, item.no);
                    const QString body = stemBody(item);
                    QVERIFY2(!seen.contains(body), qPrintable(w + " repeats " + seen.value(body)));
                    seen.insert(body, w);
                }
            }
        }
    }

    // The single-choice analyses of several lines: at most the number each
    // chapter has, exactly that number once the chapter is complete.
    void multiLineAnalysesStayWithinTheirChapters()
    {
        for (const MultiLineQuota& quota : kMultiLine) {
            int count = 0;
            for (const Present& p : present())
                if (p.kind == S && quota.chapters.contains(p.key.chapter))
                    for (const bank::Item& item : p.set->items)
                        count += item.explanation.size() > 1 ? 1 : 0;
            const QByteArray w = "chapters " + QByteArray::number(quota.chapters.first());
            if (chapterComplete(S, quota.chapters))
                QVERIFY2(count == quota.count, (w + ": " + QByteArray::number(count)).constData());
            else
                QVERIFY2(count <= quota.count, (w + ": " + QByteArray::number(count)).constData());
        }
    }

    // Each key letter makes up 15 to 35 % of a complete chapter's keys, and no
    // set has one letter more than four times in a row.
    void singleChoiceKeysAreSpread()
    {
        for (int chapter = 1; chapter <= 5; ++chapter) {
            QHash<QString, int> letters;
            int total = 0;
            for (const Present& p : present()) {
                if (p.kind != S || p.key.chapter != chapter)
                    continue;
                QString run;
                int length = 0;
                for (const bank::Item& item : p.set->items) {
                    length = item.key == run ? length + 1 : 1;
                    run = item.key;
                    QVERIFY2(length <= 4, qPrintable(where(S, chapter, p.key.row, item.no) + ": a fifth " + run));
                    ++letters[item.key];
                    ++total;
                }
            }
            if (!chapterComplete(S, {chapter}))
                continue;
            for (const char* letter : {"A", "B", "C", "D"}) {
                const double share = 100.0 * letters.value(letter) / total;
                QVERIFY2(share >= 15 && share <= 35,
                         qPrintable(QStringLiteral("chapter %1: %2 is %3 %").arg(chapter).arg(letter).arg(share)));
            }
        }
    }

    void sampleRowsAreExact_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < samples().size(); ++i) {
            const Sample& s = samples()[i];
            if (!unwritten(s.kind, s.chapter, s.row))
                QTest::newRow(qPrintable(where(s.kind, s.chapter, s.row, s.no))) << i;
        }
    }

    void sampleRowsAreExact()
    {
        QFETCH(int, index);
        const Sample& s = samples().at(index);
        const bank::ItemSet* set = exercises::findSet(s.kind, s.chapter, s.row);
        QVERIFY(set);
        const bank::Item* item = set->item(s.no);
        QVERIFY(item);
        QCOMPARE(item->stemText(), s.stem);
        QCOMPARE(item->options, s.options);
        QCOMPARE(item->key, s.key);
        if (!s.analysis.isEmpty())
            QCOMPARE(item->explanationText(), s.analysis);
    }
};

QTEST_MAIN(TestExerciseBankContent)
#include "test_exercise_bank_content.moc"
