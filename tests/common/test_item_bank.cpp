/*
 * Checks bank::parse() on the compiled-in bank files and on small JSON documents put together
 * here. The parser returns a variant that holds either a BankFile or a fault message, and
 * errorOf() reduces it to the message. Most malformed rows edit one well-formed item by text
 * replacement, so each brings in a single fault. The last tests carry a parsed set on, through
 * bank::write() into a Store and through find() by its key.
 */
#include "common/item_bank.h"
#include "common/store.h"
#include <QFile>
#include <QtTest>

using bank::ItemType;

namespace {

// A set file of one set with the given items (JSON object texts).
QByteArray setFile(const QString& items, int count, const QString& extraSetField = {})
{
    // The count is passed apart from the items so that a row can declare a wrong one. The extra
    // field lands directly behind the count and must therefore bring its own leading comma. The
    // items go in last, so a percent sign in them is not taken for a marker.
    return QStringLiteral(R"({"bank": "test", "sets": [{"key": "第1套", "count": %1%2, "items": [%3]}]})")
        .arg(count)
        .arg(extraSetField)
        .arg(items)
        .toUtf8();
}

// Rows below replace exact pieces of this text, spaces included. If it is reformatted, replace()
// finds nothing, the item stays well-formed and the row fails for want of a message.
const QString kSingle = QStringLiteral(
    R"({"no": 1, "type": "single", "chapter": "Basics", "stem": ["1.甲（）"], "options": ["一", "二", "三", "四"], "key": "C", "explanation": ["因为丙"]})");

// An empty result means the document was accepted. The file name given here is the one
// malformedFilesNameFileAndItem() expects at the start of each message.
QString errorOf(const QByteArray& json)
{
    auto parsed = bank::parse(json, QStringLiteral("content/banks/written/set01.json"));
    const QString* message = std::get_if<QString>(&parsed);
    return message ? *message : QString();
}

// The bank a file belongs to, by the folder it lies in.
QString bankOfFolder(const QString& path)
{
    // The closing slash or underscore belongs to the match: it keeps "exercises/single_" from
    // claiming a file that starts with "exercises/single2_". Prefixes count from the start of the
    // path, so "written/" does not match "banks/written/". A file in a folder not listed gets an
    // empty name, and a new bank folder needs a row here.
    static const QList<QPair<QString, QString>> folders = {
        {"banks/written/", "paper-written"},
        {"banks/operation/", "paper-operation"},
        {"exercises/fillin_", "exercise-fillin"},
        {"exercises/single_", "exercise-single"},
        {"exercises/single2_", "exercise-single2"},
        {"exercises/short_", "exercise-short"},
        {"unittest/", "unit-test"},
        {"written/", "written-paper"},
        {"legacy/", "legacy-operation"},
    };
    for (const auto& [prefix, name] : folders)
        if (path.startsWith(prefix))
            return name;
    return {};
}

} // namespace

class TestItemBank : public QObject {
    Q_OBJECT
private slots:
    void everyBankFileLoads()
    {
        // Every compiled-in bank parses without a fault and names the bank of its folder.
        for (const QString& path : bank::allFiles()) {
            QFile f(QStringLiteral(":/content/") + path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            auto parsed = bank::parse(f.readAll(), QStringLiteral("content/") + path);
            // QFAIL leaves the test at once, so the std::get below is reached only when the
            // variant holds a BankFile; otherwise it would throw.
            if (auto* message = std::get_if<QString>(&parsed))
                QFAIL(qPrintable(*message));
            QCOMPARE(std::get<bank::BankFile>(parsed).bank, bankOfFolder(path));
        }
    }

    void wellFormedItemsParse()
    {
        // One item of each type. The numbers have gaps and 37 follows 50, so a set need not be a
        // run nor in ascending order.
        const QString items = kSingle + QStringLiteral(R"(,
            {"no": 21, "type": "multiple", "stem": ["21.乙"], "options": ["a","b","c","d","e"], "key": "ACE", "explanation": ["x", "y"]},
            {"no": 31, "type": "cloze", "blanks": 2, "stem": ["31.____（1）______与____（2）______", "划线处应依次填写为（）。"],
             "options": ["a、b","c、d","e、f","g、h","i、j"], "key": "E", "explanation": ["z"]},
            {"no": 35, "type": "fillin", "stem": ["35.____"], "key": "Alt +F4", "explanation": ["w"]},
            {"no": 50, "type": "short", "stem": ["50.简述"], "answer": ["（1）一", "（2）二"]},
            {"no": 37, "type": "operation", "stem": ["37.操作"], "steps": ["步骤1", "步骤2"]})");
        auto parsed = bank::parse(setFile(items, 6), QStringLiteral("f.json"));
        // On a fault this comparison prints the message and ends the test before std::get can
        // throw.
        QCOMPARE(errorOf(setFile(items, 6)), QString());
        const bank::ItemSet& set = std::get<bank::BankFile>(parsed).sets.at(0);
        // The stem is an array of lines, and stemText() joins them with CR LF and adds none at the
        // end.
        QCOMPARE(set.item(31)->stemText(),
                 QStringLiteral("31.____（1）______与____（2）______\r\n划线处应依次填写为（）。"));
        // A short item has no "key" field; its answer lines serve as the key text.
        QCOMPARE(set.item(50)->keyText(), QStringLiteral("（1）一\r\n（2）二"));
        QCOMPARE(set.item(21)->type, ItemType::Multiple);
        QCOMPARE(set.item(31)->blanks, 2);
    }

    void malformedFilesNameFileAndItem_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // Works on a copy, because QString::replace() edits in place and kSingle is shared by the
        // rows.
        auto single = [](const QString& from, const QString& to) { return QString(kSingle).replace(from, to); };
        // The comma and space behind the field go with it, so the rest is still valid JSON and the
        // fault is the missing field.
        QTest::newRow("missing key") << setFile(single(R"("key": "C", )", ""), 1)
                                     << "set 第1套, item 1: missing field \"key\"";
        // With four options the letters end at D, so E is the first that names nothing.
        QTest::newRow("key not among options")
            << setFile(single(R"("key": "C")", R"("key": "E")"), 1) << "set 第1套, item 1: key \"E\" names no option";
        QTest::newRow("misspelt field") << setFile(single("explanation", "explanaton"), 1)
                                        << "item 1: unknown field \"explanaton\"";
        QTest::newRow("wrong type of field")
            << setFile(single(R"("key": "C")", R"("key": 3)"), 1) << "item 1: field \"key\" must be a text";
        QTest::newRow("lines not an array")
            << setFile(single(R"("explanation": ["因为丙"])", R"("explanation": "因为丙")"), 1)
            << "item 1: field \"explanation\" must be an array of texts";
        // The option is a single space, which counts as empty just as "" would.
        QTest::newRow("empty option") << setFile(single(R"("二")", R"(" ")"), 1) << "item 1: option B is empty";
        QTest::newRow("empty explanation")
            << setFile(single(R"(["因为丙"])", R"([""])"), 1) << "item 1: field \"explanation\" is empty";
        QTest::newRow("duplicate number") << setFile(kSingle + "," + kSingle, 2) << "item 1: the number stands twice";
        QTest::newRow("wrong count") << setFile(kSingle, 2) << "set 第1套: declares 2 items but holds 1";
        QTest::newRow("unknown item type")
            << setFile(single(R"("single")", R"("truefalse")"), 1) << "item 1: unknown type \"truefalse\"";
        // "blanks" is accepted on a cloze item, as the well-formed items show, but is unknown on a
        // single one.
        QTest::newRow("field of another type")
            << setFile(single(R"("chapter")", R"("blanks": 3, "chapter")"), 1) << "item 1: unknown field \"blanks\"";
        QTest::newRow("row outside the store")
            << setFile(single(R"("no": 1)", R"("no": 71)"), 1) << "item 71: item number must lie between 1 and 70";
        // 1.5 cannot serve as an item number, so the message names the item as #1 instead.
        QTest::newRow("fractional number")
            << setFile(single(R"("no": 1)", R"("no": 1.5)"), 1) << "item #1: field \"no\" must be a whole number";
        // In a raw string \r\n stays a JSON escape. The document is valid JSON, and the break
        // appears only once the text is decoded.
        QTest::newRow("line break inside a line") << setFile(single(R"("1.甲（）")", R"("1.甲\r\n（）")"), 1)
                                                  << "item 1: field \"stem\" holds a line break inside a line";
        const QString multiple =
            R"({"no": 21, "type": "multiple", "stem": ["21.乙"], "options": ["a","b","c","d","e"], "key": "%1", "explanation": ["x"]})";
        QTest::newRow("multiple key out of order")
            << setFile(multiple.arg("CA"), 1) << "item 21: key \"CA\" must list distinct letters in alphabetical order";
        QTest::newRow("multiple key of one letter")
            << setFile(multiple.arg("B"), 1) << "item 21: key \"B\" must name 2 to 5 options";
        // Taking out the fifth option leaves the key AB valid, so the number of options is the
        // only fault.
        QTest::newRow("multiple with four options")
            << setFile(QString(multiple.arg("AB")).replace(R"(,"e"])", "]"), 1) << "item 21: needs 5 options, has 4";
        QTest::newRow("cloze without blanks")
            << setFile(
                   R"({"no": 31, "type": "cloze", "stem": ["31.x"], "options": ["a","b","c","d","e"], "key": "A", "explanation": ["x"]})",
                   1)
            << "item 31: missing field \"blanks\"";
        // Both sets hold no items and declare 0, so their counts agree and only the repeated key
        // is left to report.
        QTest::newRow("duplicate set key")
            << QByteArray(
                   R"({"bank": "b", "sets": [{"key": "k", "count": 0, "items": []}, {"key": "k", "count": 0, "items": []}]})")
            << "set k: the key stands twice";
        QTest::newRow("unknown set field")
            << setFile(kSingle, 1, R"(, "title": "x")") << "set 第1套: unknown field \"title\"";
        QTest::newRow("not JSON") << QByteArray("{\"bank\": ") << "not valid JSON";
    }

    void malformedFilesNameFileAndItem()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QString error = errorOf(json);
        QVERIFY2(error.startsWith(QStringLiteral("content/banks/written/set01.json")), qPrintable(error));
        // Looks for a part of the message, since many rows leave out the set name that stands
        // before the item.
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void writeFillsOnlyTheColumnsOfEachType()
    {
        const QString items = kSingle + QStringLiteral(R"(,
            {"no": 2, "type": "fillin", "stem": ["2.____"], "key": "ADD", "explanation": ["e"]},
            {"no": 3, "type": "short", "stem": ["3.简述"], "answer": ["一", "二"]},
            {"no": 4, "type": "operation", "stem": ["4.做"], "steps": ["s1", "s2"]})");
        auto parsed = bank::parse(setFile(items, 4), QStringLiteral("f.json"));
        QVERIFY(std::holds_alternative<bank::BankFile>(parsed));
        Module1::Store store;
        // Fills the whole store with a marker, so that a cell write() leaves alone can be told
        // from one it sets, even to an empty text.
        for (int c = 0; c < Module1::kColumns; ++c)
            for (int r = 0; r < Module1::kRows; ++r)
                store.columns[c][r] = QStringLiteral("old");
        bank::write(std::get<bank::BankFile>(parsed).sets.at(0), store);

        // The row index is the item number itself: item 1 lies in row 1, not row 0.
        QCOMPARE(store.OptionC()[1].text(), QStringLiteral("三"));
        QCOMPARE(store.OptionE()[1].text(), QStringLiteral("old")); // four options: E untouched
        QCOMPARE(store.AnswerKey()[1].text(), QStringLiteral("C"));
        // Item 2 has no options, so its option cell keeps the marker while its key is written.
        QCOMPARE(store.OptionA()[2].text(), QStringLiteral("old"));
        QCOMPARE(store.AnswerKey()[2].text(), QStringLiteral("ADD"));
        QCOMPARE(store.AnswerKey()[3].text(), QStringLiteral("一\r\n二"));
        QCOMPARE(store.AnalysisText()[3].text(), QStringLiteral("old")); // a short answer has no explanation
        // An operation item has no key; its steps go into the analysis column, joined by CR LF.
        QCOMPARE(store.AnswerKey()[4].text(), QStringLiteral("old"));
        QCOMPARE(store.AnalysisText()[4].text(), QStringLiteral("s1\r\ns2"));
        for (int c = 0; c < Module1::kColumns; ++c) {
            // Rows 0 and 5 border the written rows 1 to 4, so a row index off by one shows here.
            QCOMPARE(store.columns[c][0].text(), QStringLiteral("old"));
            QCOMPARE(store.columns[c][5].text(), QStringLiteral("old"));
        }
        QCOMPARE(store.RequirementHint1()[1].text(), QStringLiteral("old"));
    }

    void setsAreFoundByTheExactKey()
    {
        auto parsed = bank::parse(setFile(kSingle, 1), QStringLiteral("f.json"));
        // A reference into the variant, valid only as long as parsed lives.
        const auto& file = std::get<bank::BankFile>(parsed);
        QVERIFY(file.find(QStringLiteral("第1套")));
        // Keys are compared as they stand: outer spaces, a leading zero or a Chinese numeral make
        // a different key, and the empty key finds nothing.
        for (const char* key : {" 第1套", "第1套 ", "第01套", "第一套", ""})
            QVERIFY2(!file.find(QString::fromUtf8(key)), key);
    }
};

QTEST_GUILESS_MAIN(TestItemBank)
#include "test_item_bank.moc"
