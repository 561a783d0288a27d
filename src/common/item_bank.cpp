/*
 * Turns the JSON text of a question bank into checked sets in memory, keeps each compiled-in bank
 * for the run and copies a set's items into the store. Parsing descends from file to set to item
 * to key, and the first fault ends it: it travels as an exception up to parse(), which returns its
 * message, and file() aborts the program with that message. A table of rules per item type decides
 * which fields an item must carry. Item numbers double as store rows, so the range check made
 * while parsing is what write() relies on.
 */
#include "common/item_bank.h"
#include "common/content.h"
#include "common/judge.h"
#include "common/proof.h"
#include "common/set_keys.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <memory>

namespace bank {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// One row per item type. Its field list is both what parseItem permits beyond the common fields
// and what it reads as required, so a field added here also needs a branch there; otherwise its
// lines land in the explanation.
struct TypeRule {
    ItemType type;
    const char* name;
    QStringList fields; // required besides no, type, stem
    // The option range is inclusive at both ends; it stays 0 for types without an options field.
    int minOptions = 0;
    int maxOptions = 0;
};

const QList<TypeRule>& rules()
{
    static const QList<TypeRule> r = {
        {ItemType::Single, "single", {"options", "key", "explanation"}, 2, 5},
        {ItemType::Multiple, "multiple", {"options", "key", "explanation"}, 5, 5},
        {ItemType::Cloze, "cloze", {"blanks", "options", "key", "explanation"}, 5, 5},
        {ItemType::FillIn, "fillin", {"key", "explanation"}, 0, 0},
        {ItemType::Short, "short", {"answer"}, 0, 0},
        {ItemType::Operation, "operation", {"steps"}, 0, 0},
    };
    return r;
}

const QStringList kAlwaysAllowed = {"no", "type", "stem", "chapter", "subject"};

using content::fail;

QString letter(int index)
{
    return QString(QChar(u'A' + index));
}

// A multiple-choice key holds 2 to 5 distinct letters in rising order; other types with options,
// cloze included, take exactly one letter.
void checkKey(const Item& item, const QString& where)
{
    const int n = item.options.size();
    const QString& key = item.key;
    // With 4 options the letters A to D pass; E and a lower-case a do not.
    auto names = [&](QChar c) { return c >= u'A' && c.unicode() < u'A' + n; };
    if (item.type == ItemType::Multiple) {
        if (key.size() < 2 || key.size() > 5)
            fail(where, QStringLiteral("key \"%1\" must name 2 to 5 options").arg(key));
        for (const QChar c : key)
            if (!names(c))
                fail(where, QStringLiteral("key \"%1\" names no option").arg(key));
        // The letters are known to be in range here, so this refuses only order and repetition,
        // such as "BA" or "AAB".
        if (!judge::isLetterSet(key, n))
            fail(where, QStringLiteral("key \"%1\" must list distinct letters in alphabetical order").arg(key));
        return;
    }
    // The length is tested first, so an empty key never reaches key[0].
    if (key.size() != 1 || !names(key[0]))
        fail(where, QStringLiteral("key \"%1\" names no option").arg(key));
}

// The index is the item's zero-based place in the array and serves only to name the item in
// messages until its number is read.
Item parseItem(const QJsonObject& json, const QString& setWhere, int index)
{
    Item item;
    item.no =
        content::Object(json, setWhere + QStringLiteral(", item #%1").arg(index + 1)).integer(QStringLiteral("no"));
    // Once its number is known, the item is named by it.
    const QString where = setWhere + QStringLiteral(", item %1").arg(item.no);
    const content::Object o(json, where);
    // The number becomes a row index in write(), so the largest one allowed is kRows - 1; row 0 is
    // never used by an item.
    if (item.no < 1 || item.no >= Module1::kRows)
        fail(where, QStringLiteral("item number must lie between 1 and %1").arg(Module1::kRows - 1));
    const QString typeText = o.string(QStringLiteral("type"));
    const TypeRule* rule = nullptr;
    for (const TypeRule& r : rules())
        if (typeText == QLatin1String(r.name))
            rule = &r;
    // The code below dereferences rule, so it depends on fail() not returning.
    if (!rule)
        fail(where, QStringLiteral("unknown type \"%1\"").arg(typeText));
    item.type = rule->type;
    o.only(kAlwaysAllowed + rule->fields);

    item.stem = o.lines(QStringLiteral("stem"));
    item.chapter = o.optionalString(QStringLiteral("chapter"));
    item.subject = o.optionalString(QStringLiteral("subject"));
    for (const QString& field : rule->fields) {
        if (field == QLatin1String("options")) {
            item.options = o.lines(field);
            if (item.options.size() < rule->minOptions || item.options.size() > rule->maxOptions)
                fail(where,
                     rule->minOptions == rule->maxOptions
                         ? QStringLiteral("needs %1 options, has %2").arg(rule->minOptions).arg(item.options.size())
                         : QStringLiteral("needs %1 to %2 options, has %3")
                               .arg(rule->minOptions)
                               .arg(rule->maxOptions)
                               .arg(item.options.size()));
            for (int i = 0; i < item.options.size(); ++i)
                if (item.options[i].trimmed().isEmpty())
                    fail(where, QStringLiteral("option %1 is empty").arg(letter(i)));
        } else if (field == QLatin1String("key")) {
            item.key = o.string(field);
        } else if (field == QLatin1String("blanks")) {
            item.blanks = o.integer(field);
            if (item.blanks < 2 || item.blanks > 5)
                fail(where, QStringLiteral("a cloze has 2 to 5 blanks, not %1").arg(item.blanks));
        } else {
            // explanation, answer or steps: the text shown beside the item
            item.explanation = o.lines(field);
        }
    }
    // A fill-in has no options, so its key is free text and skips the letter check.
    if (!item.options.isEmpty())
        checkKey(item, where);
    return item;
}

BankFile parseFile(const QByteArray& json, const QString& fileName)
{
    const content::Object top = content::Object::parse(json, fileName);
    top.only({QStringLiteral("bank"), QStringLiteral("sets")});
    BankFile out;
    out.bank = top.string(QStringLiteral("bank"));
    const QJsonArray sets = top.array(QStringLiteral("sets"));
    if (sets.isEmpty())
        fail(fileName, QStringLiteral("field \"sets\" must be a non-empty array"));
    QSet<QString> keys;
    int setIndex = 0;
    for (const QJsonValue& sv : sets) {
        QString where = fileName + QStringLiteral(", set #%1").arg(++setIndex);
        if (!sv.isObject())
            fail(where, QStringLiteral("must be an object"));
        ItemSet set;
        // The key is read with the set named by position, so that a fault in the key itself can
        // still be located; later messages name the set by its key.
        set.key = content::Object(sv.toObject(), where).string(QStringLiteral("key"));
        where = fileName + QStringLiteral(", set ") + set.key;
        const content::Object so(sv.toObject(), where);
        so.only({QStringLiteral("key"), QStringLiteral("count"), QStringLiteral("items")});
        // find() returns the first match, so a second set with the same key could never be
        // reached.
        if (keys.contains(set.key))
            fail(where, QStringLiteral("the key stands twice"));
        keys.insert(set.key);
        set.count = so.integer(QStringLiteral("count"));
        QSet<int> numbers;
        int index = 0;
        for (const QJsonValue& iv : so.array(QStringLiteral("items"))) {
            if (!iv.isObject())
                fail(where + QStringLiteral(", item #%1").arg(index + 1), QStringLiteral("must be an object"));
            Item item = parseItem(iv.toObject(), where, index++);
            // Two items with one number would write to the same store row, the later over the
            // earlier.
            if (numbers.contains(item.no))
                fail(where + QStringLiteral(", item %1").arg(item.no), QStringLiteral("the number stands twice"));
            numbers.insert(item.no);
            set.items << std::move(item);
        }
        // The declared count guards against items dropped or added without notice.
        if (set.items.size() != set.count)
            fail(where, QStringLiteral("declares %1 items but holds %2").arg(set.count).arg(set.items.size()));
        out.sets << std::move(set);
    }
    return out;
}

} // namespace

QString Item::stemText() const
{
    return stem.join(kLineBreak);
}

QString Item::explanationText() const
{
    return explanation.join(kLineBreak);
}

// parseItem keeps a short answer's reference lines in explanation and leaves its key empty, so the
// answer is fetched from there.
QString Item::keyText() const
{
    return type == ItemType::Short ? explanationText() : key;
}

// The pointer leads into items and holds only while that list is unchanged; an absent number gives
// nullptr.
const Item* ItemSet::item(int no) const
{
    for (const Item& i : items)
        if (i.no == no)
            return &i;
    return nullptr;
}

const ItemSet* BankFile::find(const QString& key) const
{
    for (const ItemSet& s : sets)
        if (s.key == key)
            return &s;
    return nullptr;
}

std::variant<BankFile, QString> parse(const QByteArray& json, const QString& fileName)
{
    TRAINER_PROOF_POINT();
    try {
        return parseFile(json, fileName);
    } catch (const content::Fault& f) {
        return f.message;
    }
}

const BankFile& file(const QString& relativePath)
{
    // The cache holds pointers, so a growing hash moves only those and references handed out
    // earlier stay valid; nothing is ever removed.
    static QHash<QString, std::shared_ptr<BankFile>> cache;
    if (auto it = cache.constFind(relativePath); it != cache.constEnd())
        return **it;
    const QString name = QStringLiteral("content/") + relativePath;
    auto parsed = parse(content::bytes(relativePath), name);
    // qFatal does not return, so below this point the variant holds a BankFile.
    if (auto* message = std::get_if<QString>(&parsed))
        qFatal("%s", qPrintable(*message));
    auto stored = std::make_shared<BankFile>(std::get<BankFile>(std::move(parsed)));
    cache.insert(relativePath, stored);
    return *stored;
}

// Even when the file exists, the result is nullptr if no set in it carries exactly this key.
const ItemSet* setInFolder(const QString& folder, const QString& key)
{
    const int n = sets::number(key);
    if (n == 0)
        return nullptr;
    const QString path = sets::file(folder, n);
    // Tested before file() is called, because file() aborts on a fault while a missing set is an
    // ordinary answer here.
    if (!QFile::exists(QStringLiteral(":/content/") + path))
        return nullptr;
    return file(path).find(key);
}

QStringList allFiles()
{
    // Only these folders are searched; a bank in a new folder is not listed until it is added
    // here.
    static const QStringList folders = {QStringLiteral("banks"), QStringLiteral("exercises"),
                                        QStringLiteral("unittest"), QStringLiteral("written"),
                                        QStringLiteral("legacy")};
    QStringList out;
    for (const QString& folder : folders) {
        QDirIterator it(QStringLiteral(":/content/") + folder, {QStringLiteral("*.json")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Cuts the resource prefix, so ":/content/banks/a.json" becomes "banks/a.json", the
            // form file() takes.
            const QString path = it.next().mid(QStringLiteral(":/content/").size());
            // The older paper's folder also keeps its starting documents and name table beside
            // the question files; only its set files are banks.
            if (folder == QLatin1String("legacy") && !path.startsWith(QLatin1String("legacy/set")))
                continue;
            out << path;
        }
    }
    // Sorting makes the order independent of how the iterator walks the folders.
    out.sort();
    return out;
}

void write(const ItemSet& set, Module1::Store& store)
{
    using Module1::Column;
    // Indexed by option position, so it must have at least as many entries as the largest
    // maxOptions in the rules, now 5.
    static const Column optionColumns[] = {Column::OptionA, Column::OptionB, Column::OptionC, Column::OptionD,
                                           Column::OptionE};
    for (const Item& item : set.items) {
        const int row = item.no;
        store.QuestionStem()[row] = item.stemText();
        // An item with three options fills OptionA to OptionC and leaves the other two cells as
        // they were.
        for (int i = 0; i < item.options.size(); ++i)
            store.column(optionColumns[i])[row] = item.options[i];
        switch (item.type) {
        case ItemType::Operation: store.AnalysisText()[row] = item.explanationText(); break;
        case ItemType::Short: store.AnswerKey()[row] = item.keyText(); break;
        default:
            store.AnswerKey()[row] = item.key;
            store.AnalysisText()[row] = item.explanationText();
            break;
        }
    }
}

} // namespace bank
