// The starting documents' loader: references to other sets' entries and to
// the shared slides resolved, and every fault of a file refused with a
// message naming the file and the entry.
#include "legacy/data/starting_documents.h"
#include "support/starting_fixture.h"
#include <QtTest>

namespace {

// A set file with everything right, to be broken one thing at a time.
const QByteArray kValid = R"({
  "key": "第3套",
  "word": [
    { "question": 16, "kind": "article", "slots": ["标题", "  第一段。"] },
    { "question": 17, "kind": "sentence", "slots": ["一句话。"] },
    { "question": 18, "same_as": { "key": "第1套", "question": 18 } },
    { "question": 19, "kind": "empty", "slots": [] }
  ],
  "workbooks": [
    { "questions": [20, 21, 22, 23], "rows": [["表"], ["甲", "乙"], ["一", 5, null, 2.5]] },
    { "questions": [24], "rows": [] }
  ],
  "presentations": [
    { "questions": [25], "slides": [ { "title": "题", "body": ["一", "二"] }, { "shared": "categories" } ] },
    { "questions": [26, 27], "same_as": { "key": "第4套", "question": 27 } }
  ]
})";

// Returns the text the loader leaves in the error argument when set 3 is read from the given
// bytes. An empty result therefore means no fault was reported. The replacement files are keyed by
// bare name, while the folder passed to the loader is what shows up in front of the name in its
// messages.
QString loadWith(const QByteArray& set03, QByteArray shared = QByteArray())
{
    QHash<QString, QByteArray> changes{{QStringLiteral("set03.json"), set03}};
    // An empty array means "no replacement", so shared.json is then left out of the changes
    // instead of being replaced by an empty file.
    if (!shared.isEmpty())
        changes.insert(QStringLiteral("shared.json"), shared);
    legacy::StartingDocuments docs(fixture::reader(changes), QStringLiteral("content/legacy/starting"));
    QString error;
    // The returned pointer is dropped on purpose: callers of this helper compare only the message.
    docs.set(QStringLiteral("第3套"), &error);
    return error;
}

} // namespace

class StartingDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void validFileResolves()
    {
        legacy::StartingDocuments docs(fixture::reader({{QStringLiteral("set03.json"), kValid}}), QStringLiteral("x"));
        QString error;
        const legacy::StartingSet* set = docs.set(QStringLiteral("第3套"), &error);
        QVERIFY2(set, qPrintable(error));
        // Question 18 of the valid file holds no text of its own, only a reference to set 1
        // question 18, so this title can only come from the other set's file.
        QCOMPARE(set->wordFor(18)->texts.first(), QStringLiteral("多媒体系统的特征"));
        // Question 22 stands in the middle of the block's list, so the lookup has to match any
        // question of a block and not just its first.
        const legacy::WorkbookBlock* block = set->workbookFor(22);
        QCOMPARE(block->questions, (QList<int>{20, 21, 22, 23}));
        QStringList addresses;
        for (const legacy::StartingCell& c : block->cells)
            addresses << c.address;
        QCOMPARE(addresses, (QStringList{"a1", "a2", "a3", "b2", "b3", "d3"})); // column by column, nulls skipped
        // Index 4 is b3, written 5 in the JSON, and index 5 is d3, written 2.5. A whole number
        // this small must become the 16-bit kind, and a fraction the double kind.
        QCOMPARE(int(block->cells[4].value.kind), int(legacy::CellValue::Kind::Int16));
        QCOMPARE(int(block->cells[5].value.kind), int(legacy::CellValue::Kind::Double));
        // A block without rows is still found by its question. It has an empty cell list, which
        // differs from having no block at all.
        QVERIFY(set->workbookFor(24)->cells.isEmpty());
        const legacy::PresentationBlock* first = set->presentationFor(25);
        QCOMPARE(first->slides[0].bodyText(), QStringLiteral("一\r\n二"));
        QCOMPARE(first->slides[1].title, QStringLiteral("软件分类"));
        QCOMPARE(set->presentationFor(26)->slides.size(), 2);
        // Both questions of the block get the slides of set 4 question 27, although the reference
        // is written only once.
        QCOMPARE(set->presentationFor(27)->slides[0].title, QStringLiteral("心理健康的“五有”标准"));
        QVERIFY(!set->presentationFor(27)->insertsInOrder());
    }

    void referencesResolve()
    {
        const legacy::StartingSet* nine = fixture::documents().set(QStringLiteral("第9套"));
        QVERIFY(nine);
        QCOMPARE(nine->wordFor(19)->texts, fixture::documents().set(QStringLiteral("第8套"))->wordFor(17)->texts);
        // The fixture's block has ten cells, while the compiled-in content has 26 for the same
        // question, so a change to the real content does not move this number.
        QCOMPARE(nine->workbookFor(23)->cells.size(), 10);
        const legacy::StartingSet* thirteen = fixture::documents().set(QStringLiteral("第13套"));
        QStringList titles;
        for (const legacy::StartingSlide& s : thirteen->presentationFor(25)->slides)
            titles << s.title;
        QCOMPARE(titles, (QStringList{"测试软件", "编码查询系列", "软件分类", "等级考试系列"}));
        QVERIFY(fixture::documents().set(QStringLiteral("第5套"))->presentationFor(26)->insertsInOrder());
    }

    void keysWithoutAFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("no file yet") << QStringLiteral("第2套");
        QTest::newRow("set 16") << QStringLiteral("第16套");
        // The trailing blank makes this a different key: keys are matched exactly and not trimmed.
        QTest::newRow("typed text") << QStringLiteral("第3套 ");
        QTest::newRow("empty") << QString();
    }
    // A key without a file gives a null set and an empty error. Callers rely on this to tell a
    // file that is absent from one that is faulty, which gives a null set with a message.
    void keysWithoutAFile()
    {
        QFETCH(QString, key);
        QString error;
        QVERIFY(!fixture::documents().set(key, &error));
        QVERIFY(error.isEmpty());
    }

    void faultsNameFileAndEntry_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        // The pattern occurs three times in the valid file and all three lose their colon; the
        // first is enough to stop the parser.
        QTest::newRow("not JSON") << QByteArray("\"key\":") << QByteArray("\"key\"") << "not valid JSON";
        QTest::newRow("wrong key") << QByteArray("\"第3套\"") << QByteArray("\"第4套\"")
                                   << "key \"第4套\" is not \"第3套\"";
        QTest::newRow("unknown field") << QByteArray("\"presentations\"") << QByteArray("\"slides\"")
                                       << "unknown field \"slides\"";
        // The doubled backslashes put the JSON escapes into the file, not real line breaks. The
        // file stays valid JSON and the break appears only after parsing, where the slot check
        // must find it.
        QTest::newRow("line break in a slot") << QByteArray("一句话。") << QByteArray("一句\\r\\n话。")
                                              << "word entry 2 (question 17): slots line 1 holds a line break";
        QTest::newRow("eleven slots") << QByteArray("[\"一句话。\"]")
                                      << QByteArray(
                                             "[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\",\"11\"]")
                                      << "word entry 2 (question 17): 11 slots, more than ten";
        QTest::newRow("unknown kind") << QByteArray("\"sentence\"") << QByteArray("\"poem\"")
                                      << "word entry 2 (question 17): unknown kind \"poem\"";
        QTest::newRow("empty with text") << QByteArray("\"empty\", \"slots\": []")
                                         << QByteArray("\"empty\", \"slots\": [\"字\"]")
                                         << "word entry 4 (question 19): kind \"empty\" with text";
        // Turning 19 into 17 makes two faults at once, a duplicate 17 and a missing 19. The
        // expected message is the one for the duplicate.
        QTest::newRow("question missing")
            << QByteArray("\"question\": 19") << QByteArray("\"question\": 17") << "question 17 has two entries";
        // This relies on set 6 question 16 of the fixture being a reference itself. References go
        // one step only, which also rules out circles.
        QTest::newRow("same_as chain") << QByteArray("\"key\": \"第1套\", \"question\": 18")
                                       << QByteArray("\"key\": \"第6套\", \"question\": 16")
                                       << "word question 18: \"same_as\" names an entry that is itself \"same_as\"";
        QTest::newRow("same_as a missing file")
            << QByteArray("\"key\": \"第1套\", \"question\": 18") << QByteArray("\"key\": \"第2套\", \"question\": 18")
            << "word question 18: \"same_as\" names 第2套, whose file is missing";
        // Set 16 is no set at all, whereas set 2 in the row above is a proper key whose file the
        // fixture lacks. The two cases have different messages.
        QTest::newRow("same_as no set") << QByteArray("\"key\": \"第1套\", \"question\": 18")
                                        << QByteArray("\"key\": \"第16套\", \"question\": 18")
                                        << "word entry 3 (question 18): \"same_as\" names no set";
        QTest::newRow("cell of a wrong type") << QByteArray("[\"一\", 5,") << QByteArray("[\"一\", true,")
                                              << "workbook block 1: cell b3: must be a string, a number or null";
        // 3000000000 is above 2147483647, the largest signed 32-bit number, and the widest
        // whole-number kind a cell has is Int32.
        QTest::newRow("number too large") << QByteArray("[\"一\", 5,") << QByteArray("[\"一\", 3000000000,")
                                          << "workbook block 1: cell b3: 3000000000 is too large";
        QTest::newRow("question not covered")
            << QByteArray("\"questions\": [24]") << QByteArray("\"questions\": [23]") << "question 23 is in two blocks";
        QTest::newRow("question outside") << QByteArray("\"questions\": [24]") << QByteArray("\"questions\": [25]")
                                          << "workbook block 2: question 25 is outside 20 to 24";
        QTest::newRow("line break in a title")
            << QByteArray("\"title\": \"题\",") << QByteArray("\"title\": \"题\\n目\",")
            << "presentation block 1: slide 1: field \"title\" holds a line break";
        QTest::newRow("unknown layout") << QByteArray("\"title\": \"题\",")
                                        << QByteArray("\"title\": \"题\", \"layout\": 4,")
                                        << "presentation block 1: slide 1: layout 4 is none of 2, 5 and 7";
        QTest::newRow("unknown shared slide") << QByteArray("\"categories\"") << QByteArray("\"catalogue\"")
                                              << "presentation block 1 (questions 25): \"shared\" names \"catalogue\"";
        QTest::newRow("same_as a question without slides")
            << QByteArray("\"第4套\", \"question\": 27") << QByteArray("\"第4套\", \"question\": 25")
            << "presentation block 2 (questions 26, 27): \"same_as\" names a question without slides";
    }
    void faultsNameFileAndEntry()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        // Without this check a pattern that no longer occurs in the valid file would replace
        // nothing, and the row would fail later with an empty error that hides the cause.
        QVERIFY(kValid.contains(from));
        // The replacement works in place, so it is done on a copy; the constant must stay intact
        // for the next row.
        const QString error = loadWith(QByteArray(kValid).replace(from, to));
        QVERIFY2(error.startsWith(QStringLiteral("content/legacy/starting/set03.json: ")), qPrintable(error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // The body is a string where a list is needed. Set 3 itself is valid and only refers to the
    // slide, so the message must name shared.json and not the set's file.
    void faultyShared()
    {
        const QString error = loadWith(kValid, R"({ "categories": { "title": "软件分类", "body": "主要包括：" } })");
        QVERIFY2(error.startsWith(QStringLiteral("content/legacy/starting/shared.json: slide \"categories\"")),
                 qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(StartingDocumentsTest)
#include "test_starting_documents.moc"
