// The compiled-in starting documents of the older operation paper against
// the paper's tables: the 60 Word entries, the workbook blocks and the
// presentation blocks of sets 1 to 15. Names of firms, papers and products
// appear here only as the kind of name the invented-name table gives them,
// written {kind} (or {kind#2} for the second of a kind).
#include "common/item_bank.h"
#include "common/set_keys.h"
#include "legacy/data/starting_documents.h"
#include "support/invented_names.h"
#include <QRegularExpression>
#include <QtTest>

using legacy::CellValue;
using legacy::StartingCell;
using legacy::StartingSlide;
using legacy::WordKind;

namespace {

// "{kind}" and "{kind#n}" replaced by the invented names of that kind.
QString named(QString text)
{
    // The first group is the kind, which may hold blanks and commas, and the second is an optional
    // single digit. "{newspaper#2}" gives "newspaper" and "2", "{newspaper}" gives "newspaper" and
    // nothing.
    static const QRegularExpression slot(QStringLiteral("\\{([^}#]+)(?:#(\\d))?\\}"));
    QRegularExpressionMatch m;
    while ((m = slot.match(text)).hasMatch()) {
        int wanted = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        QString name = QStringLiteral("<no %1>").arg(m.captured(0));
        // The count goes down only on entries of the right kind, because the comparison stands
        // before the decrement. For "{newspaper#2}" the first newspaper takes it from 2 to 1 and
        // the second to 0, which selects that one. The order of the table thus decides what "#2"
        // means.
        for (const testdata::InventedName& n : testdata::inventedNames())
            if (n.kind == m.captured(1) && --wanted == 0) {
                name = n.invented;
                break;
            }
        text.replace(m.capturedStart(), m.capturedLength(), name);
    }
    return text;
}

// The set, or nullptr with a warning saying why: a set whose file is not
// there (yet) or that does not load fails the rows that need it, not the run.
const legacy::StartingSet* setOf(int n)
{
    QString error;
    const legacy::StartingSet* set = legacy::compiledStartingDocuments().set(sets::key(n), &error);
    // An empty error means the set has no file, so the warning then builds the expected file name
    // itself, with the number padded to two digits: 3 gives set03.json. Otherwise the loader's own
    // message is passed on.
    if (!set)
        qWarning("%s", error.isEmpty() ? qPrintable(QStringLiteral("content/legacy/starting/set%1.json is not there")
                                                        .arg(n, 2, 10, QLatin1Char('0')))
                                       : qPrintable(error));
    return set;
}

// The columns of a plain-text table row: runs of two or more blanks (or an
// ideographic space) separate them.
QStringList columns(const QString& row)
{
    // A single ordinary blank stays inside a column, but one ideographic space already separates.
    // That character needs its own alternative, since \s matches it only when Unicode properties
    // are switched on for the pattern.
    static const QRegularExpression gap(QStringLiteral("\\s{2,}|\\x{3000}"));
    // Trimming first and dropping empty parts keeps an indented row from starting with an empty
    // column, which would shift the comparison with the header list.
    return row.trimmed().split(gap, Qt::SkipEmptyParts);
}

// Gathers Word slots, cell texts, slide titles and slide body lines into one flat list for
// onlyInventedNames. Where a text came from is lost, so a failure there shows the text itself.
QStringList allTexts()
{
    QStringList out;
    for (int n = 1; n <= legacy::kStartingSets; ++n) {
        const legacy::StartingSet* set = legacy::compiledStartingDocuments().set(sets::key(n));
        // A set that does not load is passed over quietly here; the tests that go through setOf
        // are the ones that report it.
        if (!set)
            continue;
        for (const legacy::WordEntry& w : set->word)
            out << w.texts;
        for (const legacy::WorkbookBlock& b : set->workbooks)
            for (const StartingCell& c : b.cells)
                out << c.value.text;
        for (const legacy::PresentationBlock& b : set->presentations)
            for (const StartingSlide& s : b.slides)
                out << s.title << s.body;
    }
    return out;
}

// For rules that ask for a whole number without fixing its width.
bool isInteger(const CellValue& v)
{
    return v.kind == CellValue::Kind::Int16 || v.kind == CellValue::Kind::Int32;
}

// Cells named by "B3:D6" or "D3,D7,E3".
QStringList addresses(const QString& range)
{
    QStringList out;
    // The comma form keeps the order written. Both forms give lower-case addresses, because that
    // is how the cells' own addresses are spelled.
    if (range.contains(QLatin1Char(','))) {
        for (const QString& a : range.split(QLatin1Char(',')))
            out << a.toLower();
        return out;
    }
    // A single address such as "B7" has no colon, so first and last are the same element and the
    // loops below yield just "b7".
    const QStringList ends = range.toLower().split(QLatin1Char(':'));
    const QString from = ends.first(), to = ends.last();
    // Goes down each column before moving to the next: "B3:C4" gives b3, b4, c3, c4. Value lists
    // in the rules are matched by position, so they depend on this order. Columns are one letter
    // and rows may have several digits, as in "A2:A11".
    for (QChar c = from[0]; c <= to[0]; c = QChar(c.unicode() + 1))
        for (int r = from.mid(1).toInt(); r <= to.mid(1).toInt(); ++r)
            out << QString(c) + QString::number(r);
    return out;
}

// Whether a cell passes one rule word.
bool passes(const CellValue& v, const QString& rule)
{
    // These patterns are applied to text cells only. A cell with the number 5 fails "digits", and
    // a cell with the text "5" fails "int", so the rules tell figures typed as text from real
    // numbers.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    static const QRegularExpression percent(QStringLiteral("^\\d+(\\.\\d+)?%$"));
    // Checks the shape alone: one or two digits for month and day, without asking whether such a
    // day exists.
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2}$"));
    const bool text = v.kind == CellValue::Kind::Text;
    if (rule == QLatin1String("text"))
        return text && !v.text.isEmpty();
    if (rule == QLatin1String("digits"))
        return text && digits.match(v.text).hasMatch();
    if (rule == QLatin1String("six-digits"))
        return text && v.text.size() == 6 && digits.match(v.text).hasMatch();
    if (rule == QLatin1String("percent"))
        return text && percent.match(v.text).hasMatch();
    if (rule == QLatin1String("date"))
        return text && date.match(v.text).hasMatch();
    if (rule == QLatin1String("sex"))
        return text && (v.text == QStringLiteral("男") || v.text == QStringLiteral("女"));
    if (rule == QLatin1String("int"))
        return isInteger(v);
    // "i2" and "i4" demand the exact width, where "int" takes either. They are used where the
    // table fixes the stored type and not just the value.
    if (rule == QLatin1String("i2"))
        return v.kind == CellValue::Kind::Int16;
    if (rule == QLatin1String("i4"))
        return v.kind == CellValue::Kind::Int32;
    if (rule == QLatin1String("r8"))
        return v.kind == CellValue::Kind::Double;
    if (rule == QLatin1String("num"))
        return isInteger(v) || v.kind == CellValue::Kind::Double;
    // An unknown rule word passes nothing, so a misspelled rule in the table fails its row instead
    // of being skipped.
    return false;
}

// Puts the kind in front of the value, so comparing two descriptions compares types as well: the
// text "5" and the 16-bit number 5 come out different. The header check and cellsOf depend on
// that, not only the failure messages.
QString describe(const CellValue& v)
{
    switch (v.kind) {
    case CellValue::Kind::Text: return QStringLiteral("text \"%1\"").arg(v.text);
    case CellValue::Kind::Int16: return QStringLiteral("i2 %1").arg(v.integer);
    case CellValue::Kind::Int32: return QStringLiteral("i4 %1").arg(v.integer);
    case CellValue::Kind::Double: return QStringLiteral("r8 %1").arg(v.real);
    }
    return QString();
}

// The value as the table writes it.
QString plain(const CellValue& v)
{
    // The type is dropped here: the text "2003" and the number 2003 both give "2003". A rule with
    // "=" therefore checks the value alone, and rows that care about the type add a second rule
    // for the same cells.
    switch (v.kind) {
    case CellValue::Kind::Text: return v.text;
    case CellValue::Kind::Int16:
    case CellValue::Kind::Int32: return QString::number(v.integer);
    // QString::number writes a double with up to six significant digits by default, so a value
    // with more digits would appear rounded.
    case CellValue::Kind::Double: return QString::number(v.real);
    }
    return QString();
}

// Allows lookup by address. QMap::value gives a default-made cell for an absent address, so
// callers that must tell "absent" from "there" ask contains first.
QMap<QString, CellValue> cellMap(const legacy::WorkbookBlock& block)
{
    QMap<QString, CellValue> out;
    for (const StartingCell& c : block.cells)
        out.insert(c.address, c.value);
    return out;
}

QString slideText(const StartingSlide& s)
{
    // Gives the form the presentation table is written in, such as "2|软件特点|先进性/安全性". An empty
    // title leaves two bars side by side and an empty body leaves a bar at the end. Title and body
    // are filled in by one call, so a percent sign with a digit in the title is not taken for the
    // body's place.
    return QStringLiteral("%1|%2|%3").arg(s.layout).arg(s.title, s.body.join(QLatin1Char('/')));
}

} // namespace

// Each table function ending in _data feeds the test of the same name one row at a time, so a
// wrong entry fails its own row and the others still run. The tests without a table check what a
// single row can't: totals, and equality between sets.
class StartingContentTest : public QObject {
    Q_OBJECT
private slots:
    // --- Word ---------------------------------------------------------------

    void wordEntries_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");      // the first text slot, leading blanks aside; "" for empty
        QTest::addColumn<QStringList>("header"); // a table's header row, column by column
        QTest::addColumn<int>("first");          // slots holding text: first..last
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("lastRow"); // the first column of a table's last row, when fixed
        const QStringList none;
        // Adds one row tagged by set and question, for instance "7-19". The title goes through
        // named here, so the table can use the braces form; headers and last rows are taken as
        // written.
        const auto row = [&](int s, int q, const char* kind, const QString& title, const QStringList& header, int first,
                             int last, const QString& lastRow = QString()) {
            QTest::addRow("%d-%d", s, q) << s << q << QString::fromLatin1(kind) << named(title) << header << first
                                         << last << lastRow;
        };
        // These headers belong to tables that appear in more than one set, so each is written
        // once.
        const QStringList price = {"厂家", "型号", "价格"};
        const QStringList staff = {"职工姓名", "基本工资", "职务工资", "岗位津贴"};
        const QStringList students = {"学号", "离散数学", "软件工程", "编译原理"};
        const QStringList quarters = {"产品名称", "一季度", "二季度", "三季度", "四季度", "合计"};
        const QString air = QStringLiteral("北京市市区各监测点的空气质量等级表（2005年10月7日）");
        const QString prices = QStringLiteral("本周电脑价格一览表（2007年10月7日）");
        const QString sentence = QStringLiteral("随着计算机技术的发展与普及，计算机已经成为各行各业最基本的工具之一，"
                                                "而且正迅速进入千家万户，有人还把它称为“第二文化”。");
        const QString portal = QStringLiteral("{web portal}荣登{internet measurement firm}五月测评榜首");
        const QString osDebate = QStringLiteral("分析：超越{open-source operating system}、Windows之争");
        const QString bus = QStringLiteral("{interface brand, given its standard name}");
        row(1, 16, "article", portal, none, 1, 5);
        row(1, 17, "article", "款待发展面临路径选择", none, 1, 4);
        row(1, 18, "article", "多媒体系统的特征", none, 1, 5);
        // The zeros are placeholders: the test returns for an empty entry before it looks at the
        // slot numbers.
        row(1, 19, "empty", "", none, 0, 0);
        row(2, 16, "article", osDebate, none, 1, 5);
        row(2, 17, "empty", "", none, 0, 0);
        row(2, 18, "article", bus, none, 1, 2);
        row(2, 19, "empty", "", none, 0, 0);
        // No header is given, so the header check is skipped for this table; wordDetails checks
        // its number of slots instead.
        row(3, 16, "table", air, none, 1, 7);
        row(3, 17, "sentence", sentence, none, 1, 1);
        row(3, 18, "article", "人类其实不是人", none, 1, 5);
        row(3, 19, "empty", "", none, 0, 0);
        row(4, 16, "article", "Windows操作系统", none, 1, 3);
        row(4, 17, "empty", "", none, 0, 0);
        row(4, 18, "article", "人类其实不是人", none, 1, 5);
        row(4, 19, "empty", "", none, 0, 0);
        row(5, 16, "article", "信息技术的发展", none, 1, 8);
        row(5, 17, "empty", "", none, 0, 0);
        row(5, 18, "article", bus, none, 1, 2); // the interface article fits the task
        row(5, 19, "empty", "", none, 0, 0);
        row(6, 16, "article", "信息技术的发展", none, 1, 8);
        // Title in slot 1, header in slot 2 and eight rows after them make slots 1 to 10.
        row(6, 17, "table", prices, price, 1, 10);
        row(6, 18, "sentence", "中华人民共和国是代表中国的唯一合法政府", none, 1, 1);
        row(6, 19, "empty", "", none, 0, 0);
        row(7, 16, "article", "某高校蓝球比赛情况总结", none, 1, 9);
        row(7, 17, "article", "某高校蓝球比赛情况总结", none, 1, 9);
        // The colon here is the ASCII one, while osDebate has the full-width one. The title is
        // spelled out for that reason and can't be replaced by the constant.
        row(7, 18, "article", "分析:超越{open-source operating system}、Windows之争", none, 1, 5);
        // The text begins in slot 2, and with no title given the slot it begins in is taken for
        // the header.
        row(7, 19, "table", "", {"学年", "理论教学学时", "实践教学学时"}, 2, 7, "总计");
        row(8, 16, "article", "信息与计算机", none, 1, 5);
        row(8, 17, "table", "", staff, 2, 7, "平均值");
        row(8, 18, "article", "声明科学是中国发展的机遇", none, 1, 4);
        row(8, 19, "table", prices, price, 1, 10);
        row(9, 16, "article", "多媒体系统的特征", none, 1, 5);
        row(9, 17, "empty", "", none, 0, 0);
        row(9, 18, "article", "负电数的表示方法", none, 1, 3);
        row(9, 19, "table", "", staff, 2, 7, "平均值");
        row(10, 16, "article", "人类其实不是人", none, 1, 5);
        row(10, 17, "table", "", quarters, 1, 5);
        row(10, 18, "article", "多媒体系统的特征", none, 1, 5);
        row(10, 19, "table", prices, price, 1, 10);
        row(11, 16, "article", "信息技术的发展", none, 1, 8);
        row(11, 17, "table", "", staff, 2, 7, "平均值"); // the staff table fits the task
        row(11, 18, "article", "信息与计算机", none, 1, 5);
        row(11, 19, "table", "", {"产品名称", "产量（万台）"}, 1, 6);
        row(12, 16, "article", "中国企业营消", none, 1, 4);
        row(12, 17, "table", "", {"姓名", "语文", "数学", "英语"}, 1, 4);
        row(12, 18, "article", "多媒体系统的特征", none, 1, 5);
        row(12, 19, "table", "", students, 1, 6, "平均分");
        row(13, 16, "article", "信息与计算机", none, 1, 5);
        row(13, 17, "table", "", {"姓名", "职称", "职务", "单位", "电话号码", "E-mail"}, 1, 3);
        row(13, 18, "article", "硬件管理", none, 1, 5);
        row(13, 19, "table", "", {"产品名称", "一季度", "二季度", "三季度", "四季度", "合计（万台）"}, 1, 5);
        row(14, 16, "article", portal, none, 1, 5);
        row(14, 17, "empty", "", none, 0, 0);
        row(14, 18, "article", osDebate, none, 1, 5);
        row(14, 19, "table", "彩虹公司出库统计表", none, 1, 6);
        row(15, 16, "article", "硬件管理", none, 1, 5);
        row(15, 17, "table", "", students, 1, 6, "平均分");
        row(15, 18, "article", "Windows操作系统", none, 1, 3);
        row(15, 19, "table", "彩虹公司出库统计表", none, 1, 6);
    }
    void wordEntries()
    {
        QFETCH(int, set);
        QFETCH(int, question);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, header);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, lastRow);
        const legacy::StartingSet* s = setOf(set);
        QVERIFY(s);
        const legacy::WordEntry* e = s->wordFor(question);
        QVERIFY(e);
        // The entry's kind is used as an index, so the names must stay in the order of the
        // WordKind values. A kind inserted in the middle there needs its name at the same place
        // here.
        static const char* kinds[] = {"article", "sentence", "table", "verse", "empty"};
        QCOMPARE(QString::fromLatin1(kinds[int(e->kind)]), kind);
        QVERIFY(e->texts.size() <= legacy::kWordSlots);
        // Numbers of the slots with visible text, counted from 1 like the table's columns. A slot
        // of blanks only doesn't count: set 4 question 16 has three blanks in slot 4 and still
        // ends at slot 3.
        QList<int> withText;
        for (int i = 0; i < e->texts.size(); ++i) {
            QVERIFY(!e->texts[i].contains(QLatin1Char('\r')) && !e->texts[i].contains(QLatin1Char('\n')));
            if (!e->texts[i].trimmed().isEmpty())
                withText << i + 1;
        }
        // An empty entry may have blank slots but no text. The return is needed because first and
        // last must not be called on an empty list.
        if (kind == QLatin1String("empty")) {
            QVERIFY(withText.isEmpty());
            return;
        }
        QCOMPARE(withText.first(), first);
        QCOMPARE(withText.last(), last);
        // The numbers were collected in rising order, so once both ends are right the count alone
        // proves that no slot between them is blank: 2 to 7 must give six.
        QCOMPARE(withText.size(), last - first + 1); // no gap between
        const QString firstText = e->texts[first - 1];
        // A sentence is compared by its beginning, so the table may give just the opening words.
        // Other kinds must match their whole first slot, leading blanks aside.
        if (kind == QLatin1String("sentence"))
            QVERIFY2(firstText.trimmed().startsWith(title), qPrintable(firstText));
        else if (!title.isEmpty())
            QCOMPARE(firstText.trimmed(), title);
        if (!header.isEmpty()) {
            // Slots count from 1 and the list from 0. With a title the header is one slot further
            // on: set 6 question 17 begins in slot 1, so its header is texts[1]. Without a title
            // it is the first text itself: set 10 question 17 has it in texts[0].
            const QString headerRow = e->texts[title.isEmpty() ? first - 1 : first];
            QCOMPARE(columns(headerRow), header);
        }
        if (!lastRow.isEmpty())
            QCOMPARE(columns(e->texts[last - 1]).value(0), lastRow);
    }

    void wordDetails()
    {
        for (int n : {4, 15}) {
            const legacy::StartingSet* s = setOf(n);
            QVERIFY(s);
            const legacy::WordEntry* e = s->wordFor(n == 4 ? 16 : 18);
            // The table test trims slots and would not notice if these blanks were lost. For a
            // list that is too short value gives an empty string, so the comparison fails in the
            // normal way.
            QCOMPARE(e->texts.value(3), QStringLiteral("   ")); // slot 4: three blanks
        }
        const legacy::StartingSet* three = setOf(3);
        QVERIFY(three);
        // Comparing the whole list also proves that there is exactly one slot, which the check on
        // the sentence's beginning does not.
        QCOMPARE(three->wordFor(17)->texts,
                 QStringList{QStringLiteral("随着计算机技术的发展与普及，计算机已经成为各行各业最基本的工具之一，"
                                            "而且正迅速进入千家万户，有人还把它称为“第二文化”。")});
        QCOMPARE(three->wordFor(16)->texts.size(), 7); // title, header, five rows
        const legacy::StartingSet* six = setOf(6);
        QVERIFY(six);
        // The exact number of blanks counts here; columns() treats any run of two or more alike.
        QCOMPARE(six->wordFor(17)->texts.value(1), QStringLiteral("厂家     型号     价格"));
        QCOMPARE(six->wordFor(17)->texts.size(), 10); // title, header, eight rows
        // The contact table's addresses are on reserved example domains.
        const legacy::StartingSet* thirteen = setOf(13);
        QVERIFY(thirteen);
        // Group 2 is the last label before the top-level domain and group 3 is that domain. A host
        // such as mail.example.com gives "example" and "com", so subdomains of the reserved
        // domains pass too.
        static const QRegularExpression mail(QStringLiteral("[\\w.+-]+@([\\w-]+\\.)*([\\w-]+)\\.(\\w+)"));
        int mails = 0;
        for (const QString& line : thirteen->wordFor(17)->texts) {
            auto it = mail.globalMatch(line);
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                ++mails;
                const QString domain = m.captured(2) + QLatin1Char('.') + m.captured(3);
                QVERIFY2(QStringList({"example.com", "example.org", "example.net"}).contains(domain) ||
                             m.captured(3) == QLatin1String("example"),
                         qPrintable(m.captured(0)));
            }
        }
        // A text without a single address would get through the loop untested, so the number found
        // is fixed as well.
        QCOMPARE(mails, 2);
    }

    // Entries the paper says hold one text, and entries it says differ.
    void sharedWordTexts()
    {
        // Each inner list holds pairs of set and question that must have the same slots, blanks
        // included. Groups may join entries at different question numbers, such as set 4 question
        // 16 and set 15 question 18.
        const QList<QList<std::pair<int, int>>> same = {{{4, 18}, {10, 16}},           {{5, 16}, {6, 16}, {11, 16}},
                                                        {{8, 16}, {11, 18}, {13, 16}}, {{9, 16}, {10, 18}, {12, 18}},
                                                        {{13, 18}, {15, 16}},          {{7, 16}, {7, 17}},
                                                        {{1, 16}, {14, 16}},           {{2, 16}, {14, 18}},
                                                        {{4, 16}, {15, 18}},           {{6, 17}, {8, 19}, {10, 19}},
                                                        {{8, 17}, {9, 19}, {11, 17}},  {{12, 19}, {15, 17}},
                                                        {{14, 19}, {15, 19}},          {{2, 18}, {5, 18}}};
        const auto texts = [](std::pair<int, int> p) {
            const legacy::StartingSet* s = setOf(p.first);
            return s && s->wordFor(p.second) ? s->wordFor(p.second)->texts : QStringList{QStringLiteral("<none>")};
        };
        // Each member is compared with the first of its group, which is enough for the whole group
        // to be equal.
        for (const auto& group : same)
            for (const auto& p : group)
                QVERIFY2(texts(p) == texts(group.first()), qPrintable(QStringLiteral("%1-%2 differs from %3-%4")
                                                                          .arg(p.first)
                                                                          .arg(p.second)
                                                                          .arg(group.first().first)
                                                                          .arg(group.first().second)));
        // The two entries of each pair have the same title, so wordEntries can't tell them apart.
        // Their bodies differ, and copying one over the other would be an error.
        QVERIFY(texts({3, 18}) != texts({4, 18}));
        QVERIFY(texts({1, 18}) != texts({9, 16}));
    }

    void wrongWordsRunThroughTheirTexts_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("word");
        // The words are wrong on purpose, since replacing them is the exercise. Correcting them in
        // the content would leave the question without a task.
        QTest::newRow("1-17") << 1 << 17 << "款待";
        QTest::newRow("2-18") << 2 << 18 << "搞";
        QTest::newRow("4-18") << 4 << 18 << "细均";
        QTest::newRow("10-16") << 10 << 16 << "细均";
        QTest::newRow("8-18") << 8 << 18 << "声明科学";
        QTest::newRow("9-18") << 9 << 18 << "负电";
        QTest::newRow("12-16") << 12 << 16 << "营消";
        QTest::newRow("13-18") << 13 << 18 << "趋动";
        QTest::newRow("15-16") << 15 << 16 << "趋动";
    }
    void wrongWordsRunThroughTheirTexts()
    {
        QFETCH(int, set);
        QFETCH(int, question);
        QFETCH(QString, word);
        const legacy::StartingSet* s = setOf(set);
        QVERIFY(s);
        // The title is left out because it may hold the word itself, as in set 1 question 17. The
        // two occurrences demanded below must be in the body.
        const QStringList body = s->wordFor(question)->texts.mid(1);
        QVERIFY2(body.join(QString()).count(word) >= 2, qPrintable(word));
        // The question that works on the text asks for the word's replacement
        // (set 10's copy of the text carries it with no task on it).
        if (set == 10)
            return;
        // Takes the question from the item bank under the same set key, so a word changed in the
        // document but not in the question's wording, or the other way round, fails here.
        const bank::ItemSet* questions = bank::setInFolder(QStringLiteral("legacy"), sets::key(set));
        QVERIFY(questions);
        QVERIFY2(questions->item(question)->stemText().contains(word), qPrintable(word));
    }

    // --- Workbooks -------------------------------------------------------------

    void workbookBlocks_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QList<int>>("questions");
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title"); // "" when row 1 is the header
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("emptyColumn"); // holds only its header
        QTest::addColumn<QString>("closing");     // the label of the closing row in column A
        QTest::addColumn<QStringList>("rules");   // "B3:D6 digits", "A3:A6 =一,二": kinds and values
        // Titles and closing labels are decoded as UTF-8 because they hold Chinese text, while
        // ranges and column letters are plain ASCII. The tag uses just the first question, so the
        // block for 20 to 23 of set 1 is "1-20".
        const auto block = [](int s, QList<int> qs, const char* range, int count, const char* title,
                              QStringList headers, const char* empty, const char* closing, QStringList rules) {
            QTest::addRow("%d-%d", s, qs.first())
                << s << qs << QString::fromLatin1(range) << count << QString::fromUtf8(title) << headers
                << QString::fromLatin1(empty) << QString::fromUtf8(closing) << rules;
        };
        // The count covers filled cells, not the area of the range. Here the title is 1, the
        // header 5, four rows from A to D 16 and the closing label 1, together 23. Column E and
        // the rest of the closing row stay blank for the student's results.
        block(1, {20, 21, 22, 23}, "A1:E7", 23, "彩虹公司四季度销售额", {"区域", "一月", "二月", "三月", "合计"}, "E",
              "总计", {"B3:D6 six-digits", "A3:A6 text"});
        block(1, {24}, "A1:C7", 13, "某车间人数情况表", {"班组", "人数", "所占比例"}, "C", "合计",
              {"A3:A6 =一年级,二年级,三年级,四年级", "B3:B6 int"});
        block(2, {20, 21, 22, 23}, "A1:E7", 26, "任达公司三月份工资报表", {"姓名", "职务", "基本工资", "奖金", "合计"},
              "E", "", {"A3:B7 text", "C3:D7 digits"});
        block(2, {24}, "A1:C7", 17, "某企业人员开支情况表", {"部门", "数量", "工资（万元）"}, "", "总计",
              {"A3:A6 text", "B3:B6 int", "C3:C6 r8"});
        block(3, {20, 21, 22, 23}, "A1:E7", 23, "人民商场三季度销售统计表",
              {"品种", "品牌", "单价", "销量（台）", "销售额"}, "E", "总计", {"A3:B6 text", "C3:D6 digits"});
        block(3, {24}, "A1:E5", 18, "差旅费使用情况表", {"任务", "车费", "饭补", "电话费", "合计"}, "E", "",
              {"A3:A5 =1204号,1405号,2106号", "B3:D5 int"});
        block(4, {20, 21}, "A1:I7", 47, "镇江地区3月份气温变化情况（度）",
              {"时间", "1号", "2号", "3号", "4号", "5号", "6号", "7号", "8号"}, "", "平均气温",
              {"A3:A6 =早晨,上午,下午,晚间", "B3:I6 int"});
        block(4, {22, 23}, "A1:C6", 11, "某企业年生产量情况表", {"产品型号", "年产量", "所占比例"}, "C", "总计",
              {"A3:A5 =Q-TS,H-75,W-Y8", "B3:B5 i2", "B3:B5 =1800,2200,2400"});
        // The years need two rules: the first compares their values, which would also fit numbers,
        // and the second requires them to be text.
        block(4, {24}, "A1:D5", 14, "某单位近三年管理费用支出情况表", {"年度", "房租（万元）", "水电（万元）", "合计"},
              "D", "", {"A3:A5 =2003,2004,2005", "A3:A5 text", "B3:C5 r8"});
        block(5, {20, 21, 22, 23}, "A1:E7", 31, "天天公司人员工资表", {"姓名", "性别", "职称", "基本工资", "补助"}, "",
              "", {"A3:A7 text", "B3:B7 sex", "C3:C7 text", "D3:E7 int"});
        block(5, {24}, "A1:D5", 14, "某企业年度产品销售情况表", {"产品名称", "数量", "单价", "销售额"}, "D", "",
              {"A3:A5 =电脑,打印机,复印机", "B3:C5 int"});
        // Sets 6, 7, 14 and 15 have one row each, because their block for questions 23 and 24 has
        // no cells. workbookGroupsAndSharedBlocks counts those.
        block(6, {20, 21, 22}, "A1:D7", 20, "各单位资助报表", {"单位", "年收入（万）", "资助比例", "资助额"}, "D", "",
              {"A3:A7 text", "B3:B7 digits", "C3:C7 percent"});
        block(7, {20, 21, 22}, "A1:E7", 26, "出差报销表", {"姓名", "住宿费", "交通费", "其它", "总计"}, "E", "",
              {"A3:A7 text", "B3:B7 int", "C3:D7 num"});
        block(8, {20, 21, 22, 23}, "A1:E7", 26, "胜利公司考核培训成绩报表",
              {"姓名", "性别", "理论成绩", "实践成绩", "总成绩"}, "E", "", {"A3:A7 text", "B3:B7 sex", "C3:D7 int"});
        block(8, {24}, "A1:F5", 22, "某商场销售情况表（单位：万元）",
              {"部门名称", "一季度", "二季度", "三季度", "四季度", "合计"}, "F", "", {"A3:A5 text", "B3:E5 r8"});
        // The block for questions 20 to 23 of sets 9 and 10 is not listed: it repeats that of set
        // 8 and is compared with it in workbookGroupsAndSharedBlocks.
        block(9, {24}, "A1:D5", 14, "奖学金获得情况表", {"班别", "奖学金总额", "学生总人数", "平均值"}, "D", "",
              {"A3:A5 =一班,二班,三班", "B3:B5 i4", "C3:C5 i2"});
        // The total in B7 is already filled in, unlike the other closing rows, which hold only a
        // label. That makes 14 cells instead of 13.
        block(10, {24}, "A1:C7", 14, "某企业人力资源情况表", {"人员类型", "数量", "所占比例"}, "C", "总计",
              {"A3:A6 text", "B3:B6 int", "B7 =106", "B7 i2"});
        block(11, {20, 21, 22, 23}, "A1:F5", 22, "双信连锁店2005年销售额统计表",
              {"店名", "第一季度", "第二季度", "第三季度", "第四季度", "全年销售额"}, "F", "",
              {"A3:A5 =连1,连2,连3", "B3:E5 i4"});
        block(11, {24}, "A1:F5", 22, "某企业产品销售情况表",
              {"产品名称", "一季度", "二季度", "三季度", "四季度", "季度平均值"}, "F", "",
              {"A3:A5 =彩电,冰箱,洗衣机", "B3:E5 int"});
        // Without a title the header moves up to row 1 and the data starts in row 2: 6 headers and
        // ten rows of five cells make 56.
        block(12, {20, 21, 22, 23}, "A1:F11", 56, "", {"仪器编号", "仪器名称", "进货日期", "单价", "库存", "库存总价"},
              "F", "", {"A2:A11 six-digits", "B2:B11 text", "C2:C11 date", "D2:E11 int"});
        block(12, {24}, "A1:C7", 13, "某企业产品投诉情况表", {"产品名称", "投诉次数", "所占比例"}, "C", "总计",
              {"A3:A6 text", "B3:B6 int"});
        // The stored type changes from cell to cell in this block, so the rules name small groups.
        // Together they cover all twenty figures from B2 to F5.
        block(13, {20, 21, 22, 23}, "A1:G6", 32, "", {"季度", "U盘", "MP3", "数码相机", "电脑", "数码摄象机", "销售额"},
              "G", "合计",
              {"A2:A5 =第一季度,第二季度,第三季度,第四季度", "B3:F3 i4", "B5:F5 i4", "C2 i4", "E2:F2 i4", "B4 i4",
               "D4 i4", "F4 i4", "B2 r8", "D2 r8", "C4 r8", "E4 i2"});
        block(13, {24}, "A1:D6", 15, "某公司设备销售情况表", {"设备名称", "数量", "单价", "销售额"}, "D", "总计",
              {"A3:A5 text", "B3:C5 int"});
        block(14, {20, 21, 22}, "A1:E4", 17, "", {"照明设备", "功率(瓦)", "照明时间(天)", "损坏数", "损坏率"}, "E", "",
              {"A2:A4 =A,B,C", "B2:D4 int"});
        // The absences are scattered, so the last rule lists its eight cells one by one. With 8
        // headers, 6 names, 12 figures and the closing label they make 35.
        block(15, {20, 21, 22}, "A1:H8", 35, "",
              {"姓名", "基本工资", "提成", "迟到", "早退", "事假", "病假", "实发工资"}, "H", "合计",
              {"A2:A7 text", "B2:C7 int", "D3,D7,E3,E4,F5,F7,G2,G4 int"});
    }
    void workbookBlocks()
    {
        QFETCH(int, set);
        QFETCH(QList<int>, questions);
        QFETCH(QString, range);
        QFETCH(int, count);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QString, emptyColumn);
        QFETCH(QString, closing);
        QFETCH(QStringList, rules);
        const legacy::StartingSet* s = setOf(set);
        QVERIFY(s);
        // Looks the block up by its first question, then compares the full list, so a block that
        // serves too many or too few questions fails.
        const legacy::WorkbookBlock* b = s->workbookFor(questions.first());
        QVERIFY(b);
        QCOMPARE(b->questions, questions);
        QCOMPARE(b->cells.size(), count);
        const QMap<QString, CellValue> cells = cellMap(*b);
        // Within the range, reaching its last column and row.
        const QStringList ends = range.toLower().split(QLatin1Char(':'));
        // Columns count from 0 and rows from 1. For "A1:E7" the largest column must be 4, which
        // gives the letter e, and the largest row 7.
        int maxColumn = 0, maxRow = 0;
        for (const StartingCell& c : b->cells) {
            maxColumn = std::max(maxColumn, c.column);
            maxRow = std::max(maxRow, c.row);
        }
        QCOMPARE(QChar('a' + maxColumn), ends.last()[0]);
        QCOMPARE(maxRow, ends.last().mid(1).toInt());
        // Title alone in row 1, then the header row.
        const int headerRow = title.isEmpty() ? 1 : 2;
        if (!title.isEmpty()) {
            QCOMPARE(cells.value(QStringLiteral("a1")).text, title);
            for (const StartingCell& c : b->cells)
                QVERIFY2(c.row != 1 || c.column == 0, qPrintable(c.address));
        }
        for (int i = 0; i < headers.size(); ++i) {
            // Comparing the descriptions requires the header to be a text cell and not merely to
            // look the same.
            const CellValue v = cells.value(QString(QChar('a' + i)) + QString::number(headerRow));
            QCOMPARE(describe(v), QStringLiteral("text \"%1\"").arg(headers[i]));
        }
        // The place right after the last header must be blank: five headers below a title mean
        // there is no f2. This catches an extra column that the header list doesn't mention.
        QVERIFY(!cells.contains(QString(QChar(char16_t('a' + headers.size()))) + QString::number(headerRow)));
        // In the column left for the student's results only the header may be filled. Any other
        // cell there would give away part of the answer.
        if (!emptyColumn.isEmpty())
            for (const StartingCell& c : b->cells)
                QVERIFY2(c.column != emptyColumn.toLower()[0].unicode() - 'a' || c.row == headerRow,
                         qPrintable(c.address));
        // maxRow has been checked against the end of the range above, so the label is required in
        // the very last row.
        if (!closing.isEmpty())
            QCOMPARE(cells.value(QStringLiteral("a%1").arg(maxRow)).text, closing);
        for (const QString& rule : rules) {
            // The part before the first blank names the cells and everything after it is the rule.
            // A rule beginning with "=" lists values: "B3:B5 =1800,2200,2400" pairs b3 with 1800,
            // b4 with 2200 and b5 with 2400.
            const QString what = rule.section(QLatin1Char(' '), 1);
            const QStringList targets = addresses(rule.section(QLatin1Char(' '), 0, 0));
            const QStringList values =
                what.startsWith(QLatin1Char('=')) ? what.mid(1).split(QLatin1Char(',')) : QStringList();
            for (int i = 0; i < targets.size(); ++i) {
                // Has to come before the lookup, which would give a default cell for an absent
                // address and so blur "no cell" with "wrong value".
                QVERIFY2(cells.contains(targets[i]), qPrintable(rule + QStringLiteral(": no ") + targets[i]));
                const CellValue v = cells.value(targets[i]);
                if (values.isEmpty())
                    QVERIFY2(passes(v, what), qPrintable(rule + QStringLiteral(": ") + targets[i] + ' ' + describe(v)));
                else
                    QVERIFY2(plain(v) == values.value(i),
                             qPrintable(rule + QStringLiteral(": ") + targets[i] + ' ' + describe(v)));
            }
        }
    }

    void workbookGroupsAndSharedBlocks()
    {
        // Indexed by set number less one. The comparison below takes order into account, both of
        // the blocks in a set and of the questions in a block.
        const QList<QList<QList<int>>> groups = {
            {{20, 21, 22, 23}, {24}}, {{20, 21, 22, 23}, {24}}, {{20, 21, 22, 23}, {24}}, {{20, 21}, {22, 23}, {24}},
            {{20, 21, 22, 23}, {24}}, {{20, 21, 22}, {23, 24}}, {{20, 21, 22}, {23, 24}}, {{20, 21, 22, 23}, {24}},
            {{20, 21, 22, 23}, {24}}, {{20, 21, 22, 23}, {24}}, {{20, 21, 22, 23}, {24}}, {{20, 21, 22, 23}, {24}},
            {{20, 21, 22, 23}, {24}}, {{20, 21, 22}, {23, 24}}, {{20, 21, 22}, {23, 24}}};
        int withCells = 0, empty = 0;
        for (int n = 1; n <= 15; ++n) {
            const legacy::StartingSet* s = setOf(n);
            QVERIFY(s);
            QList<QList<int>> got;
            for (const legacy::WorkbookBlock& b : s->workbooks) {
                got << b.questions;
                // The two counters have different units: empty counts questions and withCells
                // counts blocks.
                if (b.cells.isEmpty())
                    empty += int(b.questions.size());
                else
                    ++withCells;
            }
            QCOMPARE(got, groups[n - 1]);
        }
        // Four sets have a block without cells for questions 23 and 24, which makes eight
        // questions.
        QCOMPARE(empty, 8);
        QCOMPARE(withCells, 27); // sets 9 and 10 repeating set 8's block among them
        // Lists a block's cells as address, equals sign and typed value, for example "b3=i2 5".
        // Equal lists mean equal places, values, types and order.
        const auto cellsOf = [](int n, int q) {
            QStringList out;
            const legacy::StartingSet* s = setOf(n);
            for (const StartingCell& c : s ? s->workbookFor(q)->cells : QList<StartingCell>())
                out << c.address + '=' + describe(c.value);
            return out;
        };
        QCOMPARE(cellsOf(9, 20), cellsOf(8, 20));
        QCOMPARE(cellsOf(10, 23), cellsOf(8, 23));
        // Set 13 question 24 lists set 5 question 24's products and figures.
        QCOMPARE(cellsOf(13, 24).filter(QRegularExpression(QStringLiteral("^[abc][345]="))),
                 cellsOf(5, 24).filter(QRegularExpression(QStringLiteral("^[abc][345]="))));
    }

    // --- Presentations -------------------------------------------------------

    void presentationBlocks_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QList<int>>("questions");
        QTest::addColumn<QStringList>("slides"); // "layout|title|body/lines", or @role
        // The slides are taken by value so that named can fill in the invented names. Entries
        // beginning with @ have no braces and pass through unchanged.
        const auto block = [](int s, QList<int> qs, QStringList slides) {
            for (QString& slide : slides)
                slide = named(slide);
            QTest::addRow("%d-%d", s, qs.first()) << s << qs << slides;
        };
        const QString features = QStringLiteral("2|软件特点|先进性/安全性/易操作性、易管理/可扩展性");
        // The second slide has layout 5. This pair is used by set 5 and again by set 7, and
        // accounts for both layout-5 slides in the totals.
        const QStringList chart = {
            QStringLiteral("2|{appliance maker}公司销售统计|公司产品的销售状况一般按季度统计数据，汇总后上报总部。"),
            QStringLiteral("5|各季度统计情况|通过图表可以直观反映每季度的销售状况。")};
        const QStringList travel = {
            QStringLiteral("2|北京旅游|"),
            QStringLiteral(
                "2|八达岭长城|八达岭长城位于北京西北部，是中国著名的旅游胜地，每年都有很多外国游人到此旅游。")};
        const QString skills = QStringLiteral("2|电脑常用技能|办公自动化/平面设计/网页设计/电脑组装与维修");
        const QStringList catSeries = {QStringLiteral("@categories"), QStringLiteral("@series")};
        block(4, {26}, {"2|21世纪国际流行色|橙色/米黄色/紫色/红色"});
        block(4, {27},
              {"2|心理健康的“五有”标准|有理想/易适应/关系好/个性好/爱自己",
               "2|身体健康的“五快”标准|反应快/说话快/走路快/吃饭快/大便快"});
        block(5, {25}, {"2|“{appliance model}”的主要性能|功率高/省时/适应范围广"});
        block(5, {26}, chart);
        block(5, {27}, {"2|某公司组织机构介绍|公司按照市场运行机制和产品状况设定如下组织机构", "7|公司组织机构图|"});
        block(6, {25}, {"2||方案+产品=完美", "2|宽带接入技术|DSL/同轴电缆/光纤"});
        block(6, {26}, catSeries);
        block(7, {25}, {"2|CRM系统|", features});
        // The only block here that serves two questions, which is why presentationTotals expects
        // 28 blocks but 29 questions.
        block(7, {26, 27}, chart);
        block(8, {25}, {"2|CRM系统|专业的营销管理系统", features});
        block(8, {26}, travel);
        block(
            8, {27},
            {"2|特讯|{bar}每月两个免单用餐日，凡在该日上座的宾客，餐饮、包房全部免单。具体日期通过每月十五日、三十日由宾客抽签确定。",
             "2|火锅种类|肥牛火锅/麻辣火锅/什锦火锅/狗肉火锅"});
        block(9, {25}, travel);
        block(9, {26}, {skills});
        block(
            9, {27},
            {"2||20世纪下半叶以来，新事物、新观念、新方法层出不穷，新的信息呈几何级数增长。短信的诞生与应用是新世纪一大科技创新。",
             "2|短信荟萃|人生万花筒/菁莆芳草地/天涯若比邻/真诚问候语"});
        block(
            10, {25},
            {"2|{newspaper}.考试招生专刊|（原{newspaper#2}）",
             "2|高等教育自学考试|高等教育自学考试是对自学者进行以学历考试为主的高等教育国家考试，是个人自学、社会助学和国家考试相结合的高等教育形式。它是一所没有围墙的大学。"});
        block(10, {26}, catSeries);
        block(10, {27},
              {"2|全新上市|轻松拥有国际品质的投影专家",
               "2|独有特色的实物投影功能|高亮度/高清晰/真色彩/超强功能/独特个性"});
        // A name beginning with @ stands for a slide checked by its form and not by its full text.
        // The test looks for a fixed title, a number of lines or a length instead.
        block(11, {25}, {"@maker_slogan", "@categories", "@series"});
        block(11, {26}, {"@mission"});
        block(11, {27},
              {"2|人事管理系统简介|是一套专业的人事管理系统，是目前国内最优秀的管理信息系统。",
               "2||档案管理/绩效管理/考勤管理"});
        block(
            12, {25},
            {"2|{computer training school}|  该校是国内最专业的电脑培训学校，具有悠久的办学历史，专业的师资、优良的教学设备，优美的教学环境。",
             skills});
        block(12, {26}, {"@slogan_only", "@categories", "@series"});
        block(12, {27}, catSeries);
        block(13, {25}, {"@maker", "@input_method", "@categories", "@series"});
        block(13, {26}, {"@poem", "@poet"});
        block(13, {27}, catSeries);
        block(14, {25}, {"@maker_slogan", "@categories", "@series"});
    }
    void presentationBlocks()
    {
        QFETCH(int, set);
        QFETCH(QList<int>, questions);
        QFETCH(QStringList, slides);
        const legacy::StartingSet* s = setOf(set);
        QVERIFY(s);
        const legacy::PresentationBlock* b = s->presentationFor(questions.first());
        QVERIFY(b);
        QCOMPARE(b->questions, questions);
        // The loop below uses one index for both lists, so their sizes must agree first.
        QCOMPARE(b->slides.size(), slides.size());
        const QString maker = testdata::makerName() + QStringLiteral("软件");
        for (int i = 0; i < slides.size(); ++i) {
            const StartingSlide& got = b->slides[i];
            const QString role = slides[i];
            const QString where = QStringLiteral("slide %1: %2").arg(i + 1).arg(slideText(got));
            for (const QString& line : got.body)
                QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(where));
            // An ordinary slide is compared in one string, so a difference in layout, title or any
            // body line shows up in the same message.
            if (!role.startsWith(QLatin1Char('@'))) {
                QCOMPARE(slideText(got), role);
                continue;
            }
            QVERIFY2(got.layout == 2, qPrintable(where));
            if (role == QLatin1String("@categories")) {
                QCOMPARE(got.title, QStringLiteral("软件分类"));
                QVERIFY2(got.body.size() == 1 && got.body[0].startsWith(QStringLiteral("主要包括：")),
                         qPrintable(where));
            } else if (role == QLatin1String("@series")) {
                // The size is checked first because a failed check leaves the test, so the loop
                // below never reads past the three lines.
                QVERIFY2(!got.title.isEmpty() && got.body.size() == 3, qPrintable(where));
                for (int level = 0; level < 3; ++level)
                    QVERIFY2(got.body[level].startsWith(QStringList{"一级", "二级", "三级"}[level]), qPrintable(where));
            } else if (role == QLatin1String("@maker")) {
                QCOMPARE(got.title, maker);
                QVERIFY(got.body.isEmpty());
            } else if (role == QLatin1String("@maker_slogan") || role == QLatin1String("@slogan_only")) {
                // The two roles differ only in the title, the maker's name in one and nothing in
                // the other. The slogan is held to nine characters, and presentationTotals checks
                // that it is the same one everywhere.
                QCOMPARE(got.title, role == QLatin1String("@maker_slogan") ? maker : QString());
                QVERIFY2(got.body.size() == 1 && got.body[0].size() == 9, qPrintable(where));
            } else if (role == QLatin1String("@input_method")) {
                QVERIFY2(!got.title.isEmpty() && got.body.size() == 1, qPrintable(where));
            } else if (role == QLatin1String("@mission")) {
                QVERIFY(got.title.isEmpty());
                QVERIFY2(got.body.size() == 1 && got.body[0].size() == 19 && got.body[0].endsWith(QStringLiteral("！")),
                         qPrintable(where));
            } else if (role == QLatin1String("@poem")) {
                // The ending is three characters long, so a longer title must have something
                // before it. The @poet slide takes that part as the poet's name.
                QVERIFY2(got.title.endsWith(QStringLiteral("诗一首")) && got.title.size() > 3, qPrintable(where));
                QCOMPARE(got.body, (QStringList{"床前明月光", "疑是地上霜", "举头望明月", "低头思故乡"}));
            } else if (role == QLatin1String("@poet")) {
                QCOMPARE(got.title, QStringLiteral("诗词分析"));
                // Cuts the three-character ending off the first slide's title and keeps the name
                // before it. This needs the @poem slide to be first in the block, as it is in set
                // 13 question 26.
                const QString poet = b->slides[0].title.chopped(3);
                QVERIFY2(got.body.size() == 1 && got.body[0].contains(poet), qPrintable(where));
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown role ") + role));
            }
        }
    }

    void presentationTotals()
    {
        int blocks = 0, slides = 0, pairs = 0;
        QMap<int, int> layouts;
        QStringList slogans;
        // The questions that have slides, indexed by set number less one; an empty list is a set
        // without presentation blocks. Questions are sorted before the comparison, so the order of
        // the blocks in the file doesn't matter here.
        const QList<QList<int>> withSlides = {{},           {},           {},           {26, 27},     {25, 26, 27},
                                              {25, 26},     {25, 26, 27}, {25, 26, 27}, {25, 26, 27}, {25, 26, 27},
                                              {25, 26, 27}, {25, 26, 27}, {25, 26, 27}, {25},         {}};
        for (int n = 1; n <= 15; ++n) {
            const legacy::StartingSet* s = setOf(n);
            QVERIFY(s);
            QList<int> served;
            for (const legacy::PresentationBlock& b : s->presentations) {
                ++blocks;
                pairs += b.questions.size();
                served << b.questions;
                for (const StartingSlide& slide : b.slides) {
                    ++slides;
                    ++layouts[slide.layout];
                    // Length alone is not enough to find a slogan: the body of set 8's CRM slide
                    // also has nine characters. The condition on the title, empty or ending like
                    // the maker's name, keeps it out.
                    if (slide.body.size() == 1 && slide.body[0].size() == 9 &&
                        (slide.title.isEmpty() || slide.title.endsWith(QStringLiteral("软件"))))
                        slogans << slide.body[0];
                }
            }
            std::sort(served.begin(), served.end());
            QCOMPARE(served, withSlides[n - 1]);
        }
        QCOMPARE(blocks, 28);
        QCOMPARE(slides, 57);
        QCOMPARE(pairs, 29);
        // The three layouts add up to the 57 slides, 54 and 2 and 1, so no slide can have any
        // other layout.
        QCOMPARE(layouts.value(2), 54);
        QCOMPARE(layouts.value(5), 2);
        QCOMPARE(layouts.value(7), 1);
        slogans.removeDuplicates();
        // After duplicates are removed exactly one must remain. Two would mean sets that disagree,
        // and none would mean the slides were not recognised.
        QCOMPARE(slogans.size(), 1); // one maker, one slogan
        // Pairs the paper says are identical.
        const auto texts = [](int n, int q) {
            QStringList out;
            const legacy::StartingSet* set = setOf(n);
            for (const StartingSlide& s : set ? set->presentationFor(q)->slides : QList<StartingSlide>())
                out << slideText(s);
            return out;
        };
        QCOMPARE(texts(9, 25), texts(8, 26));
        QCOMPARE(texts(7, 27), texts(5, 26));
        QCOMPARE(texts(10, 26), texts(6, 26));
        QCOMPARE(texts(12, 27), texts(6, 26));
        QCOMPARE(texts(13, 27), texts(6, 26));
    }

    // --- Names -----------------------------------------------------------------

    // No starting document quotes a name the invented-name table replaces.
    void onlyInventedNames()
    {
        const QStringList texts = allTexts();
        // With no texts at all the loops below would find nothing and pass, so an empty list has
        // to fail first.
        QVERIFY(!texts.isEmpty());
        for (const testdata::InventedName& n : testdata::inventedNames()) {
            // Where the invented name contains the original one, a correct text would match as
            // well, so such an entry can't be tested this way.
            if (n.invented.contains(n.original))
                continue;
            // Case is ignored so that a name in other capitals is found too. The message gives the
            // kind of name and the text it was found in.
            for (const QString& t : texts)
                QVERIFY2(!t.contains(n.original, Qt::CaseInsensitive), qPrintable(n.kind + QStringLiteral(": ") + t));
        }
    }
};

// Runs with a QCoreApplication, so the test needs no display. The moc include after it is required
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(StartingContentTest)
#include "test_starting_documents_content.moc"
