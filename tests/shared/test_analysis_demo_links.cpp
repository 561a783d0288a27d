/*
 * Checks the demonstration link tables against hand-written expectations. The tests first pin
 * table sizes and numbering, then cut each table into ranges and compare a range's grouping, keys,
 * label runs and JSON entry with one data row. Address checks rebuild the path each link must have
 * from its own fields and look for duplicates across the hint, Access and set tables. The last
 * test feeds chosen window states to the click look-up and names the expected links by table
 * number, so its expectations rest on the numbering the first test checks.
 */
#include "common/site.h"
#include "shared/data/analysis_links.h"
#include "study/data/demo_links.h"
#include "study/data/exercise_bank.h"
#include "study/data/exercise_tools.h"
#include "support/content_json.h"

#include <QSet>
#include <QTest>
#include <QUrl>

using shared::AccessDemoLink;
using shared::SetDemoLink;

namespace {

const QList<AccessDemoLink>& accessTable()
{
    return shared::accessDemoLinkTable();
}
const QList<SetDemoLink>& setTable()
{
    return shared::setDemoLinkTable();
}

// "A18" is AccessDemoLinks link 18, "S69" SetDemoLinks link 69.
QString addressOf(const QString& name)
{
    // The letter is cut off and the rest read as a number, so "S69" gives 69. A name that does not
    // start with A is searched for in the set table.
    const int number = name.mid(1).toInt();
    if (name.startsWith(QLatin1Char('A'))) {
        for (const AccessDemoLink& link : accessTable())
            if (link.number == number)
                return link.address;
    } else {
        for (const SetDemoLink& link : setTable())
            if (link.number == number)
                return link.address;
    }
    // A name with no link yields this text instead of an empty string, so a mistyped expectation
    // shows up in the failed comparison with its own name.
    return QStringLiteral("no link %1").arg(name);
}

// How many consecutive labels, from 1, each (group, item) pair has, in order,
// e.g. "5 3 2" for items with labels 1-5, 1-3 and 1-2.
template <class Link, class Item>
QString labelCounts(const QList<Link>& links, Item item)
{
    QStringList counts;
    // -1 stands for "no item yet". Zero cannot serve, because the links of exam point 6 carry
    // exercise 0 and must be counted as an item.
    int lastItem = -1;
    int count = 0;
    for (const Link& link : links) {
        // Only a change from the previous link starts a new count, so the result follows table
        // order. Items 1, 1, 2 with labels 1, 2, 1 give "2 1"; an item that came back later would
        // be counted a second time.
        if (item(link) != lastItem) {
            if (lastItem != -1)
                counts << QString::number(count);
            lastItem = item(link);
            count = 0;
        }
        // The count is raised first and is then the label expected here, so each item must start
        // at 1 and go up by one. A gap or repeat returns a message naming the link, which cannot
        // equal a list of counts.
        if (link.label != ++count)
            return QStringLiteral("labels out of order at link %1").arg(link.number);
    }
    // The loop writes a count only when the next item begins, so the last one is added here. For
    // an empty list nothing was counted and the result is an empty string.
    if (lastItem != -1)
        counts << QString::number(count);
    return counts.join(QLatin1Char(' '));
}

} // namespace

// Each _data function supplies the rows for the test of the same name, which runs once per row. A
// failed QCOMPARE or QVERIFY leaves the current test function, so later lines may rely on what was
// checked before them.
class AnalysisDemoLinksTest : public QObject {
    Q_OBJECT
private slots:
    // A link's number must be its index plus one. The layout tests depend on this when they turn
    // link numbers into positions with first - 1.
    void numberedInTableOrder()
    {
        QCOMPARE(accessTable().size(), 61);
        for (qsizetype i = 0; i < accessTable().size(); ++i)
            QCOMPARE(accessTable()[i].number, int(i) + 1);
        QCOMPARE(setTable().size(), 471);
        for (qsizetype i = 0; i < setTable().size(); ++i)
            QCOMPARE(setTable()[i].number, int(i) + 1);
    }

    void accessLayout_data()
    {
        QTest::addColumn<int>("examPoint");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("labelCounts"); // per exercise; exam point 6: every exercise
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // The rows cover the table without gaps, each starting one past the previous last. The
        // counts add up to the range: for exam point 2, 6 + 6 + 6 + 6 + 4 = 28 links, numbers 3 to
        // 30.
        QTest::newRow("1") << 1 << QStringLiteral("Access数据库基本知识") << QStringLiteral("1 1") << 1 << 2;
        QTest::newRow("2") << 2 << QStringLiteral("Access数据库管理系统") << QStringLiteral("6 6 6 6 4") << 3 << 30;
        QTest::newRow("3") << 3 << QStringLiteral("结构化查询语言SQL") << QStringLiteral("6 6") << 31 << 42;
        QTest::newRow("4") << 4 << QStringLiteral("使用Access窗体实现数据处理") << QStringLiteral("4 4") << 43 << 50;
        QTest::newRow("5") << 5 << QStringLiteral("报表处理") << QStringLiteral("4 4") << 51 << 58;
        QTest::newRow("6") << 6 << QStringLiteral("Access编程") << QStringLiteral("3") << 59 << 61;
    }
    void accessLayout()
    {
        QFETCH(int, examPoint);
        QFETCH(QString, title);
        QFETCH(QString, labelCounts);
        QFETCH(int, first);
        QFETCH(int, last);
        // Link numbers start at 1 and list positions at 0: links 3 to 30 become mid(2, 28).
        const QList<AccessDemoLink> links = accessTable().mid(first - 1, last - first + 1);
        // Collects the distinct exercises in order of first appearance, so that the check below
        // can demand 1, 2, 3 and so on without gaps.
        QList<int> exercises;
        for (const AccessDemoLink& link : links) {
            QCOMPARE(link.examPoint, examPoint);
            if (!exercises.contains(link.exercise))
                exercises << link.exercise;
        }
        if (examPoint == 6)
            QCOMPARE(exercises, QList<int>{0}); // no exercise: applies to every one
        else
            for (int i = 0; i < exercises.size(); ++i)
                QCOMPARE(exercises[i], i + 1);
        // The leading :: is needed because the fetched column labelCounts is a local variable that
        // hides the function of the same name.
        QCOMPARE(::labelCounts(links, [](const AccessDemoLink& l) { return l.exercise; }), labelCounts);

        // As many links as "试题分析" reveals labels for each exercise.
        const study::ExamPoint* point = study::findExamPoint(6, examPoint);
        // Stops the test here when the exam point is not found, before the pointer is used.
        QVERIFY(point);
        QCOMPARE(point->title, title);
        for (int exercise = 1; exercise <= point->exercises; ++exercise) {
            // A link counts for an exercise if it carries that number or 0. For exam point 6 all
            // three links have 0, so every exercise there must get 3; for exam point 2, exercise 5
            // gets 4.
            int count = 0;
            for (const AccessDemoLink& link : links)
                count += link.exercise == 0 || link.exercise == exercise;
            QCOMPARE(count, study::accessLinkCount(examPoint, exercise));
        }

        const QJsonArray points = contentjson::object(QStringLiteral("shell/access_links.json"))
                                      .value(QStringLiteral("examPoints"))
                                      .toArray();
        // The JSON array is read by position, so its entries must stand in exam point order. A
        // missing entry reads as an empty object, and the comparison of examPoint then fails.
        const QJsonObject json = points.at(examPoint - 1).toObject();
        QCOMPARE(json.value(QStringLiteral("examPoint")).toInt(), examPoint);
        QCOMPARE(json.value(QStringLiteral("title")).toString(), title);
        QCOMPARE(json.value(QStringLiteral("links")).toString(), QStringLiteral("%1-%2").arg(first).arg(last));
    }

    void setLayout_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("firstQuestion");
        QTest::addColumn<QString>("labelCounts"); // per question, from firstQuestion on
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // The eight counts belong to questions 37 to 44 and add up to the 24 links of the range.
        // The five counts before question 42 make 15, so its six links are S16 to S21, which the
        // look-up rows use.
        QTest::newRow("第1套") << QStringLiteral("第1套") << 37 << QStringLiteral("5 3 2 3 2 6 2 1") << 1 << 24;
        QTest::newRow("第2套") << QStringLiteral("第2套") << 37 << QStringLiteral("5 3 2 3 2 4 1 1") << 25 << 45;
        QTest::newRow("第3套") << QStringLiteral("第3套") << 37 << QStringLiteral("5 5 5 3 2 4 1 1") << 46 << 71;
        QTest::newRow("第4套") << QStringLiteral("第4套") << 37 << QStringLiteral("5 3 2 3 2 5 1 1") << 72 << 93;
        QTest::newRow("第5套") << QStringLiteral("第5套") << 37 << QStringLiteral("5 3 2 2 2 6 1 1") << 94 << 115;
        QTest::newRow("第6套") << QStringLiteral("第6套") << 37 << QStringLiteral("5 3 2 2 2 5 2 1") << 116 << 137;
        QTest::newRow("第7套") << QStringLiteral("第7套") << 37 << QStringLiteral("5 3 2 3 2 6 2 1") << 138 << 161;
        QTest::newRow("第8套") << QStringLiteral("第8套") << 37 << QStringLiteral("5 3 2 2 2 4 1 1") << 162 << 181;
        QTest::newRow("第9套") << QStringLiteral("第9套") << 37 << QStringLiteral("5 3 2 2 2 4 1 1") << 182 << 201;
        QTest::newRow("第10套") << QStringLiteral("第10套") << 37 << QStringLiteral("5 3 2 2 2 4 1 1") << 202 << 221;
        QTest::newRow("第11套") << QStringLiteral("第11套") << 37 << QStringLiteral("5 3 2 2 2 4 1 1") << 222 << 241;
        QTest::newRow("第12套") << QStringLiteral("第12套") << 37 << QStringLiteral("5 3 2 2 2 4 1 1") << 242 << 261;
        QTest::newRow("第13套") << QStringLiteral("第13套") << 37 << QStringLiteral("5 3 2 2 2 6 1 1") << 262 << 283;
        QTest::newRow("第14套") << QStringLiteral("第14套") << 37 << QStringLiteral("5 3 2 2 2 6 1 1") << 284 << 305;
        QTest::newRow("第15套") << QStringLiteral("第15套") << 37 << QStringLiteral("5 2 2 2 2 6 2 1") << 306 << 327;
        QTest::newRow("第16套") << QStringLiteral("第16套") << 37 << QStringLiteral("5 3 2 2 2 5 2 1") << 328 << 349;
        QTest::newRow("第17套") << QStringLiteral("第17套") << 37 << QStringLiteral("5 3 3 3 2 6 1 1") << 350 << 373;
        QTest::newRow("第18套") << QStringLiteral("第18套") << 37 << QStringLiteral("5 3 2 3 2 6 2 1") << 374 << 397;
        QTest::newRow("第19套") << QStringLiteral("第19套") << 37 << QStringLiteral("5 3 2 2 2 6 1 1") << 398 << 419;
        QTest::newRow("第20套") << QStringLiteral("第20套") << 37 << QStringLiteral("5 3 2 3 2 5 1 1") << 420 << 441;
        // These last two sets start at question 41 and have nine counts, so they run to question
        // 49.
        QTest::newRow("第21套") << QStringLiteral("第21套") << 41 << QStringLiteral("4 3 2 1 1 1 1 1 1") << 442 << 456;
        QTest::newRow("第22套") << QStringLiteral("第22套") << 41 << QStringLiteral("3 3 2 1 2 1 1 1 1") << 457 << 471;
    }
    void setLayout()
    {
        QFETCH(QString, key);
        QFETCH(int, firstQuestion);
        QFETCH(QString, labelCounts);
        QFETCH(int, first);
        QFETCH(int, last);
        const QList<SetDemoLink> links = setTable().mid(first - 1, last - first + 1);
        int question = firstQuestion;
        for (const SetDemoLink& link : links) {
            QCOMPARE(link.setKey, key);
            // A link either stays on the current question or moves to the next: after 37 only 38
            // is accepted. The increment sits inside QCOMPARE, which evaluates it once, so
            // question moves along with the table.
            if (link.question != question)
                QCOMPARE(link.question, ++question); // questions ascending, none skipped
        }
        QCOMPARE(::labelCounts(links, [](const SetDemoLink& l) { return l.question; }), labelCounts);
        // Since last counts from 1, index last is the link just after the range. It must belong to
        // another set, which shows that the range does not end too early; the final set has no
        // such link, hence the bound.
        if (last < setTable().size())
            QVERIFY(setTable()[last].setKey != key);

        const QJsonArray sets =
            contentjson::object(QStringLiteral("shell/set_links.json")).value(QStringLiteral("sets")).toArray();
        // The set's place in demoSetKeys() is used as its index in the JSON list, so both must
        // keep the same order. The key comparison that follows fails if they differ.
        const QJsonObject json = sets.at(shared::demoSetKeys().indexOf(key)).toObject();
        QCOMPARE(json.value(QStringLiteral("key")).toString(), key);
        QCOMPARE(json.value(QStringLiteral("links")).toString(), QStringLiteral("%1-%2").arg(first).arg(last));
    }

    // The 779 demonstrations of both windows: one site, readable paths, no two alike.
    void allAddressesDistinct()
    {
        // Equal addresses collapse into one entry, so the size reaches the full total only if no
        // address occurs twice, within a table or between tables.
        QSet<QString> seen;
        QStringList paths;
        for (const study::HintDemoLink& link : study::hintDemoLinkTable())
            seen.insert(link.address);
        for (const AccessDemoLink& link : accessTable()) {
            seen.insert(link.address);
            // Exercise 0 leaves the exercise part out of the path. Link A18, exam point 2,
            // exercise 3, label 4, must have /exercises/access/point-2/exercise-3/demo-4.
            paths << (link.exercise
                          ? QStringLiteral("/exercises/access/point-%1/exercise-%2/demo-%3")
                                .arg(link.examPoint)
                                .arg(link.exercise)
                                .arg(link.label)
                          : QStringLiteral("/exercises/access/point-%1/demo-%2").arg(link.examPoint).arg(link.label));
        }
        for (const SetDemoLink& link : setTable()) {
            seen.insert(link.address);
            // The set number is the key without its first and last characters, padded to two
            // digits: "第3套" gives 03, so S69 must have /mock-exams/set-03/question-42/demo-4.
            paths << QStringLiteral("/mock-exams/set-%1/question-%2/demo-%3")
                         .arg(link.setKey.mid(1, link.setKey.size() - 2).toInt(), 2, 10, QLatin1Char('0'))
                         .arg(link.question)
                         .arg(link.label);
        }
        QCOMPARE(seen.size(), 247 + 61 + 471);

        // Filled in the same order as paths, Access links first and then set links, because the
        // loop below pairs the two lists by index. The hint links are checked only for
        // distinctness.
        QStringList addresses;
        for (const AccessDemoLink& link : accessTable())
            addresses << link.address;
        for (const SetDemoLink& link : setTable())
            addresses << link.address;
        for (qsizetype i = 0; i < addresses.size(); ++i) {
            // Strict mode makes a malformed address invalid, where the default mode would try to
            // correct it.
            const QUrl url(addresses[i], QUrl::StrictMode);
            QVERIFY2(url.isValid(), qPrintable(addresses[i]));
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QCOMPARE(url.host(), site::host());
            QCOMPARE(url.path(), paths[i]);
        }
    }

    // Both look-ups of a click, Access first, then the set.
    void lookups_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("question"); // CurrentQuestion
        QTest::addColumn<QString>("key");  // the set chooser's text
        QTest::addColumn<int>("label");
        QTest::addColumn<QStringList>("opened");
        const QString set1 = QStringLiteral("第1套");
        using L = QStringList;
        QTest::newRow("Access 1, exercise 2") << 6 << 1 << 2 << set1 << 1 << L{"A2"};
        // Exercise 1 of this exam point has a single label, so label 2 must open nothing rather
        // than run on into the next exercise's link.
        QTest::newRow("Access 1, exercise 1, label 2") << 6 << 1 << 1 << set1 << 2 << L{};
        QTest::newRow("Access 2, exercise 3, label 1") << 6 << 2 << 3 << set1 << 1 << L{"A15"};
        QTest::newRow("Access 2, exercise 3, label 4") << 6 << 2 << 3 << set1 << 4 << L{"A18"};
        QTest::newRow("Access 2, exercise 5, label 4") << 6 << 2 << 5 << set1 << 4 << L{"A30"};
        QTest::newRow("Access 2, exercise 5, label 5") << 6 << 2 << 5 << set1 << 5 << L{};
        QTest::newRow("Access 2, no exercise 6") << 6 << 2 << 6 << set1 << 1 << L{};
        QTest::newRow("Access 3, exercise 2, label 6") << 6 << 3 << 2 << set1 << 6 << L{"A42"};
        QTest::newRow("Access 5, exercise 2, label 4") << 6 << 5 << 2 << set1 << 4 << L{"A58"};
        QTest::newRow("Access 6, label 2") << 6 << 6 << 1 << set1 << 2 << L{"A60"};
        // The links of exam point 6 do not depend on the exercise, so they must be found even
        // while the question is still 0.
        QTest::newRow("Access 6, label 3, question never set") << 6 << 6 << 0 << set1 << 3 << L{"A61"};
        QTest::newRow("Access 6, label 4") << 6 << 6 << 1 << set1 << 4 << L{};
        QTest::newRow("Access row 0") << 6 << 0 << 1 << set1 << 1 << L{};
        QTest::newRow("Word chapter, row 2") << 3 << 2 << 1 << set1 << 1 << L{};
        QTest::newRow("set 1, question 37") << 2 << 0 << 37 << set1 << 1 << L{"S1"};
        QTest::newRow("set 1, question 42, label 1") << 2 << 0 << 42 << set1 << 1 << L{"S16"};
        QTest::newRow("set 1, question 42, label 6") << 2 << 0 << 42 << set1 << 6 << L{"S21"};
        QTest::newRow("set 1, question 44, label 1") << 2 << 0 << 44 << set1 << 1 << L{"S24"};
        QTest::newRow("set 1, question 44, label 2") << 2 << 0 << 44 << set1 << 2 << L{};
        QTest::newRow("set 3, question 42, label 4") << 2 << 0 << 42 << QStringLiteral("第3套") << 4 << L{"S69"};
        QTest::newRow("set 3, question 42, label 5") << 2 << 0 << 42 << QStringLiteral("第3套") << 5 << L{};
        QTest::newRow("set 7, question 43, label 2") << 2 << 0 << 43 << QStringLiteral("第7套") << 2 << L{"S160"};
        QTest::newRow("set 15, question 38, label 2") << 2 << 0 << 38 << QStringLiteral("第15套") << 2 << L{"S312"};
        QTest::newRow("set 15, question 38, label 3") << 2 << 0 << 38 << QStringLiteral("第15套") << 3 << L{};
        QTest::newRow("set 20, question 44") << 2 << 0 << 44 << QStringLiteral("第20套") << 1 << L{"S441"};
        QTest::newRow("set 1, question 45") << 2 << 0 << 45 << set1 << 1 << L{};
        QTest::newRow("第21套, question 41, label 4") << 2 << 0 << 41 << QStringLiteral("第21套") << 4 << L{"S445"};
        QTest::newRow("第21套, question 49") << 2 << 0 << 49 << QStringLiteral("第21套") << 1 << L{"S456"};
        QTest::newRow("第21套, no question 37") << 2 << 0 << 37 << QStringLiteral("第21套") << 1 << L{};
        QTest::newRow("第22套, question 45, label 2") << 2 << 0 << 45 << QStringLiteral("第22套") << 2 << L{"S467"};
        QTest::newRow("第22套, question 49") << 2 << 0 << 49 << QStringLiteral("第22套") << 1 << L{"S471"};
        QTest::newRow("第23套: no key") << 2 << 0 << 42 << QStringLiteral("第23套") << 1 << L{};
        // The key must match exactly; a trailing blank is not trimmed away.
        QTest::newRow("key with a trailing blank") << 2 << 0 << 42 << QStringLiteral("第1套 ") << 1 << L{};
        QTest::newRow("empty key") << 2 << 0 << 42 << QString() << 1 << L{};
        QTest::newRow("Access exercise, set chooser on set 1") << 6 << 4 << 2 << set1 << 3 << L{"A49"};
        // Exam point 2 has no exercise 42, so only the set look-up finds a link. Question 42 of
        // set 1 starts at S16, which makes label 2 S17.
        QTest::newRow("Access 2 chosen, set task on screen") << 6 << 2 << 42 << set1 << 2 << L{"S17"};
        // Here both look-ups succeed: exam point 6 accepts any question and set 1 has a question
        // 42. Both links are expected, the Access one first.
        QTest::newRow("Access 6 chosen, set task on screen") << 6 << 6 << 42 << set1 << 2 << L{"A60", "S17"};
    }
    void lookups()
    {
        QFETCH(int, chapter);
        QFETCH(int, row);
        QFETCH(int, question);
        QFETCH(QString, key);
        QFETCH(int, label);
        QFETCH(QStringList, opened);
        QStringList expected;
        for (const QString& name : opened)
            expected << addressOf(name);
        // Whole lists are compared, so the order of the opened links counts as well, and a row
        // with an empty list demands that nothing is found.
        QCOMPARE(shared::analysisDemoLinks({chapter, row, question, key}, label), expected);
    }
};

// This main runs without a GUI application object; the tests here only read tables, JSON and
// addresses.
QTEST_GUILESS_MAIN(AnalysisDemoLinksTest)
#include "test_analysis_demo_links.moc"
