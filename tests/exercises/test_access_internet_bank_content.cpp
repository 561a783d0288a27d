#include "exercises/data/exercise_sets.h"
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The single-choice sets of the Access and Internet chapters against their
// tables: sizes and keys, numbering, option prefixes row by row, the texts
// of several lines, gap marks, outer blanks, the rows that share a text, the
// keys the unit test shares and the rows quoted exactly.
using exercises::Kind;

namespace {

constexpr Kind K = Kind::AccessInternetChoice;

const bank::ItemSet& setOf(int chapter, int row)
{
    const bank::ItemSet* set = exercises::findSet(K, chapter, row);
    if (!set)
        qFatal("no set %d,%d", chapter, row);
    return *set;
}

QString where(int chapter, int row, int no)
{
    return QStringLiteral("%1,%2 question %3").arg(chapter).arg(row).arg(no);
}

// Every question of both chapters, with where it stands.
struct Question {
    int chapter, row;
    const bank::Item* item;
    QString where() const { return ::where(chapter, row, item->no); }
};

QList<Question> allQuestions(int onlyChapter = 0)
{
    QList<Question> out;
    for (const exercises::SetKey& key : exercises::keys(K))
        if (onlyChapter == 0 || key.chapter == onlyChapter)
            for (const bank::Item& item : setOf(key.chapter, key.row).items)
                out << Question{key.chapter, key.row, &item};
    return out;
}

// The stem without its number.
QString stemBody(const bank::Item& item)
{
    const QString stem = item.stemText();
    return stem.mid(stem.indexOf(QLatin1Char('.')) + 1);
}

// Rows whose options are written without the blank after the letter: a
// whole row, or letters A to C only.
struct Unspaced {
    int chapter, row;
    QList<int> whole;
    QList<int> firstThree;
};
const Unspaced kUnspaced[] = {
    {6, 0, {2, 3, 4, 6, 7, 14, 15, 24, 25, 26, 27}, {5}},
    {7, 0, {1, 2, 3, 4, 5, 6, 7, 11, 13, 14, 15, 16, 17, 18, 22, 23, 24, 25, 26, 31, 32, 33}, {}},
    {7, 1, {1, 3}, {}},
    {7, 2, {1, 2, 3, 4, 5, 6, 8}, {}},
    {7, 3, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
    {7, 4, {1}, {}},
    {7, 5, {13, 14, 15, 16, 17, 18}, {19}},
};

bool unspaced(int chapter, int row, int no, int letter)
{
    for (const Unspaced& u : kUnspaced)
        if (u.chapter == chapter && u.row == row)
            return u.whole.contains(no) || (letter < 3 && u.firstThree.contains(no));
    return false;
}

// Texts of several lines: where, and how many lines (0: two or more).
struct MultiLine {
    int chapter, row, no;
    bool stem;
    int lines;
};
const MultiLine kMultiLine[] = {
    {6, 0, 18, true, 4},  {6, 0, 36, true, 2},  {6, 0, 6, false, 0},  {6, 0, 10, false, 0}, {6, 0, 16, false, 0},
    {6, 0, 18, false, 2}, {6, 0, 22, false, 0}, {6, 0, 23, false, 0}, {6, 0, 35, false, 0}, {6, 0, 36, false, 0},
    {6, 0, 37, false, 0}, {6, 3, 6, true, 3},   {6, 3, 2, false, 2},  {6, 3, 3, false, 2},  {7, 4, 7, true, 3},
    {7, 5, 17, false, 5}, {7, 5, 18, false, 5},
};

int expectedLines(int chapter, int row, int no, bool stem)
{
    for (const MultiLine& m : kMultiLine)
        if (m.chapter == chapter && m.row == row && m.no == no && m.stem == stem)
            return m.lines;
    return 1;
}

// The keys the unit test's Access unit shares, by exam point: item and key.
struct SharedKey {
    int row, no;
    char key;
};
const SharedKey kUnitTestKeys[] = {
    {0, 7, 'C'}, {0, 9, 'D'},  {0, 15, 'A'}, {0, 18, 'B'}, {0, 25, 'B'}, {1, 3, 'D'},  {1, 6, 'A'},
    {1, 9, 'A'}, {1, 11, 'A'}, {1, 14, 'C'}, {2, 1, 'D'},  {3, 2, 'A'},  {3, 3, 'B'},  {3, 4, 'B'},
    {3, 6, 'D'}, {3, 7, 'A'},  {4, 2, 'D'},  {4, 7, 'D'},  {4, 8, 'A'},  {4, 10, 'C'}, {4, 14, 'A'},
    {5, 2, 'A'}, {5, 7, 'D'},  {6, 1, 'D'},  {6, 2, 'B'},  {6, 3, 'A'},
};

// Groups of rows that share one text, as "k,r question i" lists.
using Groups = QList<QStringList>;

Groups repeatedGroups(const std::function<QString(const bank::Item&)>& text)
{
    QHash<QString, QStringList> seen;
    QStringList order;
    for (const Question& q : allQuestions()) {
        const QString t = text(*q.item);
        if (!seen.contains(t))
            order << t;
        seen[t] << q.where();
    }
    Groups out;
    for (const QString& t : order)
        if (seen[t].size() > 1)
            out << seen[t];
    return out;
}

QStringList at(int chapter, int row, const QList<int>& nos)
{
    QStringList out;
    for (int no : nos)
        out << where(chapter, row, no);
    return out;
}

struct Sample {
    int chapter, row, no;
    QString stem;
    QStringList options;
    QString key;
    QString analysis;
};

QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

const QList<Sample>& samples()
{
    // clang-format off
    static const QList<Sample> s = {
        {6, 1, 4, QStringLiteral("4.文本型字段的取值最多可达到的字符是（）。"),
         {QStringLiteral("(A) 255个"), QStringLiteral("(B) 256个"), QStringLiteral("(C) 50个"), QStringLiteral("(D) 100个")},
         QStringLiteral("A"), QStringLiteral("文本型字段的取值最多可达到的字符是255个。")},
        {6, 0, 2, QStringLiteral("2.下述关于数据库系统的叙述中正确的是（）。"),
         {QStringLiteral("(A)数据库系统减少了数据冗余"), QStringLiteral("(B)数据库系统避免了一切冗余"),
          QStringLiteral("(C)数据库系统中数据的一致性是指数据类型一致"), QStringLiteral("(D)数据库系统比文件系统能管理更多的数据")},
         QStringLiteral("A"),
         QStringLiteral("数据库系统具有如下特点：数据的集成性、数据的高共享性与低冗余性、数据独立性、数据统一管理与控制。"
                        "数据的集成性使得数据可为多个应用所共享，这样可极大地减少数据冗余。"
                        "数据的一致性是指在系统中同一数据的不同出现应保持相同的值。")},
        {6, 3, 6,
         lines({QStringLiteral("6.在Access的“学生”表中有“学号”、“姓名”、“性别”和“入学成绩”字段。有以下SELECT语句："),
                QStringLiteral("  SELECT 性别,avg(入学成绩) FROM 学生 GROUP BY 性别"), QStringLiteral("其功能是（）。")}),
         {QStringLiteral("(A) 计算并显示所有学生的入学成绩的平均值"), QStringLiteral("(B) 按性别分组计算并显示所有学生的入学成绩的平均值"),
          QStringLiteral("(C) 计算并显示所有学生的性别和入学成绩的平均值"), QStringLiteral("(D) 按性别分组计算并显示性别和入学成绩的平均值")},
         QStringLiteral("D"), QStringLiteral("GROUP BY子句用于对检索结果进行分组，可以利用它进行分组汇总。")},
        {6, 0, 18,
         lines({QStringLiteral("18.在下面两个关系中，职工号和部门号分别为职工关系和部门关系的主码。"),
                QStringLiteral("职工（职工号，职工名，部门号，职务，工资）"), QStringLiteral("部门（部门号，部门名，部门人数，工资总额）"),
                QStringLiteral("在这两个关系的属性中，只有一个属性是外码。它是________。")}),
         {QStringLiteral("(A) “职工”关系中的“职工号”"), QStringLiteral("(B) “职工”关系中的“部门号”"),
          QStringLiteral("(C) “部门”关系中的“部门号”"), QStringLiteral("(D) “部门”关系中的“部门名”")},
         QStringLiteral("B"),
         lines({QStringLiteral("本题考查外码的定义。外码的定义是：如果一个关系中的属性或属性组合并非该关系的码，但却是另外一个关系的主码，"
                               "则称其为该关系的外码。"),
                QStringLiteral("  在“职工”关系中，“部门号”并非职工关系的主码，但是却是“部门”关系中的主码，所以它是“职工”关系的外码。")})},
        {7, 0, 1, QStringLiteral("1.计算机网络是计算机技术和（）结合的产物。"),
         {QStringLiteral("(A)多媒体技术"), QStringLiteral("(B)网卡"), QStringLiteral("(C)调制解调器"), QStringLiteral("(D)通信技术")},
         QStringLiteral("D"), QStringLiteral("计算机网络是计算机技术和通信技术结合的产物。")},
        {7, 1, 4, QStringLiteral("4.连接互联网速度最快的是（）"),
         {QStringLiteral("(A) 光纤"), QStringLiteral("(B) ISDN"), QStringLiteral("(C) ADSL"), QStringLiteral("(D) 拨号")},
         QStringLiteral("A"), QStringLiteral("连接互联网速度最快的是光纤。")},
        {7, 4, 7,
         lines({QStringLiteral("7.下面这段代码的含义是(   )。"), QStringLiteral("<a name=〝A〞>第一章 HTML</a>"),
                QStringLiteral("<a href=〝#A〞>第一章</a>")}),
         {QStringLiteral("(A) 单击“第一章”超链接，会跳转到网页“第一章.HTML”"),
          QStringLiteral("(B) 单击“第一章”超链接，会跳转到本机上“第一章.HTML”文件"),
          QStringLiteral("(C) 单击“第一章”超链接，会跳转到同一个文档中的“第一章.HTML”位置"),
          QStringLiteral("(D) 单击“第一章”超链接，会跳转到同一个文档中的“第一章 HTML”位置")},
         QStringLiteral("D"), QStringLiteral("这段代码的含义是单击“第一章”超链接，会跳转到同一个文档中的“第一章 HTML”位置。")},
        {7, 5, 17, QStringLiteral("17.下列关于防火墙功能的说法中错误的是（）。"),
         {QStringLiteral("(A)防火墙能够控制进出网络的信息流向和信息包"), QStringLiteral("(B)防火墙能够提供使用和流量的日志和审计"),
          QStringLiteral("(C)防火墙显示内部IP地址及网络机构的细节"), QStringLiteral("(D)防火墙提供虚拟专用网络（VPN）功能")},
         QStringLiteral("C"),
         lines({QStringLiteral("一般的防火墙具有以下几种功能："), QStringLiteral("（1）控制进出网络的信息流向和信息包。"),
                QStringLiteral("（2）提供使用和流量的日志和审计。"), QStringLiteral("（3）隐藏内部IP地址及网络机构的细节。"),
                QStringLiteral("（4）提供虚拟专用网（VPN）功能。")})},
    };
    // clang-format on
    return s;
}

} // namespace

class TestAccessInternetBankContent : public QObject {
    Q_OBJECT
private slots:
    // Size and key letters of every set.
    void setSizesAndKeys_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("keys"); // N, then A, B, C, D
        const QList<QList<int>> table = {
            {6, 0, 48, 11, 11, 11, 15}, {6, 1, 14, 4, 1, 4, 5}, {6, 2, 16, 1, 10, 3, 2}, {6, 3, 9, 4, 2, 0, 3},
            {6, 4, 14, 4, 3, 3, 4},     {6, 5, 25, 7, 6, 3, 9}, {6, 6, 5, 1, 1, 2, 1},   {7, 0, 33, 11, 5, 10, 7},
            {7, 1, 5, 2, 0, 2, 1},      {7, 2, 17, 3, 8, 3, 3}, {7, 3, 18, 7, 4, 3, 4},  {7, 4, 9, 4, 1, 1, 3},
            {7, 5, 19, 3, 3, 4, 9},
        };
        for (const QList<int>& t : table)
            QTest::newRow(qPrintable(exercises::keyText(t[0], t[1]))) << t[0] << t[1] << t.mid(2);
    }

    void setSizesAndKeys()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(QList<int>, keys);
        const bank::ItemSet& set = setOf(chapter, row);
        QCOMPARE(set.count, keys[0]);
        QCOMPARE(set.items.size(), keys[0]);
        QCOMPARE(exercises::findKey(K, chapter, row)->size, keys[0]);
        QList<int> letters(4, 0);
        for (const bank::Item& item : set.items) {
            QVERIFY2(item.key.size() == 1 && item.key[0] >= u'A' && item.key[0] <= u'D', qPrintable(item.key));
            ++letters[item.key[0].unicode() - u'A'];
        }
        QCOMPARE(letters, keys.mid(1));
    }

    void chapterTotals()
    {
        QCOMPARE(exercises::keys(K).size(), std::size_t(13));
        QCOMPARE(allQuestions(6).size(), 131);
        QCOMPARE(allQuestions(7).size(), 101);
    }

    // Numbering, option prefixes, line breaks, per question.
    void rowLayout()
    {
        for (const Question& q : allQuestions()) {
            const bank::Item& item = *q.item;
            const QByteArray w = q.where().toUtf8();
            QVERIFY2(item.type == bank::ItemType::Single, w.constData());
            const bool spacedStem = q.chapter == 6 && q.row == 5 && item.no == 1;
            const QString number = QString::number(item.no) + QLatin1Char('.');
            QVERIFY2(item.stemText().startsWith(number + (spacedStem ? QStringLiteral(" ") : QString())),
                     w.constData());
            QVERIFY2(item.stemText().mid(number.size() + (spacedStem ? 1 : 0), 1) != QStringLiteral(" "),
                     w.constData());
            QCOMPARE(item.options.size(), 4);
            for (int o = 0; o < 4; ++o) {
                const QString prefix = QStringLiteral("(%1)").arg(QChar(u'A' + o)) +
                                       (unspaced(q.chapter, q.row, item.no, o) ? QString() : QStringLiteral(" "));
                const QString& option = item.options[o];
                QVERIFY2(option.startsWith(prefix) && option.mid(prefix.size(), 1) != QStringLiteral(" ") &&
                             option.size() > prefix.size(),
                         (w + " option " + option.toUtf8()).constData());
            }
            // Lines are joined with CR LF only: no line holds a break of its
            // own, and none is empty, so no text starts or ends with a break.
            const int stemLines = expectedLines(q.chapter, q.row, item.no, true);
            const int analysisLines = expectedLines(q.chapter, q.row, item.no, false);
            QVERIFY2(item.stem.size() == stemLines, w.constData());
            if (analysisLines == 0)
                QVERIFY2(item.explanation.size() >= 2, w.constData());
            else
                QVERIFY2(item.explanation.size() == analysisLines, w.constData());
            for (const QString& line : item.stem + item.explanation + item.options + QStringList{item.key}) {
                QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), w.constData());
                QVERIFY2(!line.isEmpty(), w.constData());
            }
        }
    }

    // The gap to fill, and how the stems end.
    void gapMarks()
    {
        int accessParens = 0, accessUnderscores = 0;
        QStringList plain;
        for (const Question& q : allQuestions(6)) {
            const QString stem = q.item->stemText();
            const bool parens = stem.contains(QStringLiteral("（）"));
            const bool underscores = stem.contains(QStringLiteral("____"));
            accessParens += parens;
            accessUnderscores += underscores;
            if (!parens && !underscores)
                plain << q.where() + QLatin1Char(' ') + stem;
        }
        QCOMPARE(accessParens, 116);
        QCOMPARE(accessUnderscores, 14);
        QCOMPARE(plain.size(), 1);
        QVERIFY2(plain[0].endsWith(QStringLiteral(" 3.建立表的方法有几种？")), qPrintable(plain[0]));
        QVERIFY2(QRegularExpression(QStringLiteral("^6,[0245] question 3 ")).match(plain[0]).hasMatch(),
                 qPrintable(plain[0]));

        int parens = 0;
        QStringList asciiGaps, twoGaps;
        QHash<QString, int> endings;
        for (const Question& q : allQuestions(7)) {
            const QString stem = q.item->stemText();
            const qsizetype n = stem.count(QStringLiteral("（）"));
            parens += n > 0;
            if (n > 1)
                twoGaps << q.where();
            if (stem.contains(QStringLiteral("(   )")))
                asciiGaps << q.where();
            QVERIFY2(n > 0 || stem.contains(QStringLiteral("(   )")), qPrintable(q.where()));
            // The first line, without the blank two stems end with.
            QString first = q.item->stem.first();
            while (first.endsWith(QLatin1Char(' ')))
                first.chop(1);
            const QString ending = first.endsWith(QStringLiteral("。"))     ? QStringLiteral("。")
                                   : first.endsWith(QStringLiteral("（）")) ? QStringLiteral("（）")
                                   : first.endsWith(QLatin1Char('.'))       ? QStringLiteral(".")
                                                                            : QStringLiteral("other");
            ++endings[ending];
        }
        QCOMPARE(parens, 97);
        QCOMPARE(asciiGaps, at(7, 3, {6, 7, 8}) + at(7, 4, {7}));
        QCOMPARE(twoGaps, at(7, 0, {26}));
        QCOMPARE(endings.value(QStringLiteral("。")), 77);
        QCOMPARE(endings.value(QStringLiteral("（）")), 21);
        QCOMPARE(endings.value(QStringLiteral(".")), 2);
        QCOMPARE(endings.value(QStringLiteral("other")), 1);
    }

    // Blanks at the outer ends of texts are part of them.
    void outerBlanks()
    {
        struct Count {
            int stemEnds = 0, optionEnds = 0, analysisEnds = 0, analysisStarts = 0, otherStarts = 0;
            QStringList ends;
        };
        QHash<int, Count> counts;
        for (const Question& q : allQuestions()) {
            Count& c = counts[q.chapter];
            const bank::Item& item = *q.item;
            if (item.stemText().endsWith(QLatin1Char(' '))) {
                ++c.stemEnds;
                c.ends << q.where() + QStringLiteral(" stem");
            }
            for (int o = 0; o < 4; ++o)
                if (item.options[o].endsWith(QLatin1Char(' '))) {
                    ++c.optionEnds;
                    c.ends << q.where() + QStringLiteral(" option ") + QChar(u'A' + o);
                }
            c.analysisEnds += item.explanationText().endsWith(QLatin1Char(' '));
            c.analysisStarts += item.explanationText().startsWith(QLatin1Char(' '));
            c.otherStarts += item.stemText().startsWith(QLatin1Char(' ')) || item.key != item.key.trimmed();
        }
        const Count& access = counts[6];
        QCOMPARE(access.stemEnds, 15);
        QCOMPARE(access.optionEnds, 8);
        QCOMPARE(access.analysisEnds, 1);
        QCOMPARE(access.analysisStarts, 3);
        QCOMPARE(access.otherStarts, 0);
        const Count& internet = counts[7];
        QCOMPARE(internet.ends,
                 QStringList({where(7, 0, 25) + QStringLiteral(" option A"), where(7, 3, 9) + QStringLiteral(" stem"),
                              where(7, 4, 9) + QStringLiteral(" stem")}));
        QCOMPARE(internet.analysisEnds + internet.analysisStarts + internet.otherStarts, 0);
        // One blank each, after the full stop of the two stems.
        QVERIFY(setOf(7, 3).item(9)->stemText().endsWith(QStringLiteral("。 ")));
        QVERIFY(setOf(7, 4).item(9)->stemText().endsWith(QStringLiteral("。 ")));
        QVERIFY(!setOf(7, 0).item(25)->options[0].endsWith(QStringLiteral("  ")));
    }

    // Only the listed rows share a stem, a set of options or an analysis,
    // across both chapters.
    void onlyTheListedRowsRepeat()
    {
        QCOMPARE(repeatedGroups(stemBody), Groups({at(6, 0, {4, 15, 33})}));
        QVERIFY(setOf(6, 0).item(4)->options != setOf(6, 0).item(15)->options);
        QVERIFY(setOf(6, 0).item(15)->options != setOf(6, 0).item(33)->options);
        QVERIFY(setOf(6, 0).item(4)->options != setOf(6, 0).item(33)->options);
        QCOMPARE(stemBody(*setOf(6, 0).item(4)), QStringLiteral("下列叙述中，正确的是（）。"));

        QCOMPARE(repeatedGroups([](const bank::Item& i) { return i.options.join(QLatin1Char('\n')); }),
                 Groups({at(6, 5, {5, 14})}));
        const bank::Item* five = setOf(6, 5).item(5);
        QCOMPARE(five->options, QStringList({QStringLiteral("(A) 1种"), QStringLiteral("(B) 2种"),
                                             QStringLiteral("(C) 3种"), QStringLiteral("(D) 4种")}));
        QCOMPARE(setOf(6, 5).item(14)->key, five->key);

        QCOMPARE(repeatedGroups([](const bank::Item& i) { return i.explanationText(); }),
                 Groups({at(6, 5, {1, 11}), at(7, 0, {6, 7}), at(7, 2, {1, 2, 3}), at(7, 3, {4, 15, 18}),
                         at(7, 5, {14, 15})}));
    }

    // The Access questions the unit test shares keep its key, and a gap.
    void unitTestKeys()
    {
        for (const SharedKey& k : kUnitTestKeys) {
            const bank::Item* item = setOf(6, k.row).item(k.no);
            QVERIFY(item);
            const QByteArray w = where(6, k.row, k.no).toUtf8();
            QVERIFY2(item->key == QString(QLatin1Char(k.key)), w.constData());
            QVERIFY2(item->stemText().contains(QStringLiteral("（）")) ||
                         item->stemText().contains(QStringLiteral("____")),
                     w.constData());
        }
        QCOMPARE(setOf(6, 6).item(4)->key, QStringLiteral("C"));
        QCOMPARE(setOf(6, 6).item(5)->key, QStringLiteral("C"));
    }

    void sampleRowsAreExact_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < samples().size(); ++i)
            QTest::newRow(qPrintable(where(samples()[i].chapter, samples()[i].row, samples()[i].no))) << i;
    }

    void sampleRowsAreExact()
    {
        QFETCH(int, index);
        const Sample& s = samples().at(index);
        const bank::Item* item = setOf(s.chapter, s.row).item(s.no);
        QVERIFY(item);
        QCOMPARE(item->stemText(), s.stem);
        QCOMPARE(item->options, s.options);
        QCOMPARE(item->key, s.key);
        QCOMPARE(item->explanationText(), s.analysis);
    }

    // Every web or mail domain of the Internet chapter is a reserved example
    // domain; the five address rows have theirs.
    void domainsAreReserved()
    {
        static const QRegularExpression host(
            QStringLiteral("(?:[A-Za-z0-9-]+\\.)+(?:com|net|org|cn|edu|gov|info|biz|io|cc|tv|top|mil|int|me|co)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression reserved(QStringLiteral("^(?:[a-z0-9-]+\\.)*example\\.(?:com|net|org)$"));
        QSet<QString> withAddresses;
        for (const Question& q : allQuestions()) {
            const bank::Item& item = *q.item;
            for (const QString& text : item.stem + item.options + item.explanation) {
                for (auto it = host.globalMatch(text); it.hasNext();) {
                    const QString domain = it.next().captured();
                    QVERIFY2(reserved.match(domain).hasMatch(), qPrintable(q.where() + " " + domain));
                    withAddresses << q.where();
                }
            }
        }
        for (const QString& w : at(7, 2, {10}) + at(7, 3, {4, 11, 18}) + at(7, 4, {6}))
            QVERIFY2(withAddresses.contains(w), qPrintable(w));
    }
};

QTEST_MAIN(TestAccessInternetBankContent)
#include "test_access_internet_bank_content.moc"
