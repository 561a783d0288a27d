#include "legacy/data/starting_documents.h"
#include "common/content.h"
#include "common/set_keys.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <variant>

namespace legacy {

QString StartingSlide::bodyText() const
{
    return body.join(QStringLiteral("\r\n"));
}

bool PresentationBlock::insertsInOrder() const
{
    return std::any_of(slides.cbegin(), slides.cend(), [](const StartingSlide& s) { return s.layout != 2; });
}

const WordEntry* StartingSet::wordFor(int question) const
{
    auto it = word.constFind(question);
    return it == word.cend() ? nullptr : &*it;
}

const WorkbookBlock* StartingSet::workbookFor(int question) const
{
    for (const WorkbookBlock& b : workbooks)
        if (b.questions.contains(question))
            return &b;
    return nullptr;
}

const PresentationBlock* StartingSet::presentationFor(int question) const
{
    for (const PresentationBlock& b : presentations)
        if (b.questions.contains(question))
            return &b;
    return nullptr;
}

namespace {

struct Ref {
    int set = 0;
    int question = 0;
};

struct RawSlide {
    StartingSlide slide;
    QString shared; // the name of a shared slide in place of its own text
};

struct RawWord {
    WordEntry entry;
    std::optional<Ref> sameAs;
};

struct RawWorkbook {
    QList<int> questions;
    QList<StartingCell> cells;
    std::optional<Ref> sameAs;
};

struct RawPresentation {
    QList<int> questions;
    QList<RawSlide> slides;
    std::optional<Ref> sameAs;
};

struct RawSet {
    QString key;
    QMap<int, RawWord> word;
    QList<RawWorkbook> workbooks;
    QList<RawPresentation> presentations;
};

// An element of an array that must be an object, named `where` in messages
// ("content/legacy/starting/set04.json: workbook block 2").
content::Object entryAt(const QJsonValue& value, const QString& where)
{
    if (!value.isObject())
        content::fail(where, QStringLiteral("must be an object"));
    return content::Object(value.toObject(), where);
}

// Lines kept slot by slot: any of them empty or blanks only, the array
// itself may be empty, but none holds a line break.
QStringList slotLines(const content::Object& o, const QString& field)
{
    const QStringList out = o.strings(field);
    for (qsizetype i = 0; i < out.size(); ++i)
        if (content::holdsLineBreak(out[i]))
            o.fail(QStringLiteral("%1 line %2 holds a line break").arg(field).arg(i + 1));
    return out;
}

QList<int> questions(const content::Object& o, int first, int last)
{
    const QList<int> listed = o.integers(QStringLiteral("questions"));
    if (listed.isEmpty())
        o.fail(QStringLiteral("\"questions\" is empty"));
    QList<int> out;
    for (const int q : listed) {
        if (q < first || q > last)
            o.fail(QStringLiteral("question %1 is outside %2 to %3").arg(q).arg(first).arg(last));
        if (out.contains(q))
            o.fail(QStringLiteral("question %1 is listed twice").arg(q));
        out << q;
    }
    return out;
}

// The "same_as" of an entry or block: another set's one for a question of
// first..last.
Ref reference(const content::Object& o, int first, int last)
{
    const content::Object same = o.object(QStringLiteral("same_as"));
    same.only({QStringLiteral("key"), QStringLiteral("question")});
    Ref r;
    r.set = sets::number(same.string(QStringLiteral("key")), kStartingSets);
    if (r.set == 0)
        o.fail(QStringLiteral("\"same_as\" names no set \"第1套\" to \"第15套\""));
    r.question = same.integer(QStringLiteral("question"));
    if (r.question < first || r.question > last)
        o.fail(QStringLiteral("\"same_as\" names question %1, outside %2 to %3").arg(r.question).arg(first).arg(last));
    return r;
}

WordKind wordKind(const content::Object& o)
{
    static const QList<std::pair<const char*, WordKind>> kinds = {{"article", WordKind::Article},
                                                                  {"sentence", WordKind::Sentence},
                                                                  {"table", WordKind::Table},
                                                                  {"verse", WordKind::Verse},
                                                                  {"empty", WordKind::Empty}};
    const QString name = o.string(QStringLiteral("kind"));
    for (const auto& [n, k] : kinds)
        if (name == QLatin1String(n))
            return k;
    o.fail(QStringLiteral("unknown kind \"%1\"").arg(name));
}

RawWord parseWord(const content::Object& o)
{
    RawWord w;
    if (o.has(QStringLiteral("same_as"))) {
        o.only({QStringLiteral("question"), QStringLiteral("same_as")});
        w.sameAs = reference(o, 16, 19);
        return w;
    }
    o.only({QStringLiteral("question"), QStringLiteral("kind"), QStringLiteral("slots")});
    w.entry.kind = wordKind(o);
    w.entry.texts = slotLines(o, QStringLiteral("slots"));
    if (w.entry.texts.size() > kWordSlots)
        o.fail(QStringLiteral("%1 slots, more than ten").arg(w.entry.texts.size()));
    const bool anyText = std::any_of(w.entry.texts.cbegin(), w.entry.texts.cend(),
                                     [](const QString& s) { return !s.trimmed().isEmpty(); });
    if (anyText != (w.entry.kind != WordKind::Empty))
        o.fail(w.entry.kind == WordKind::Empty ? QStringLiteral("kind \"empty\" with text in its slots")
                                               : QStringLiteral("no slot holds text"));
    return w;
}

// The cell at address of a block's rows; a fault names the block and the cell.
CellValue cellValue(const QJsonValue& v, const content::Object& block, const QString& address)
{
    CellValue c;
    if (v.isString()) {
        c.text = v.toString();
        return c;
    }
    if (!v.isDouble())
        block.fail(QStringLiteral("cell %1: must be a string, a number or null").arg(address));
    const double d = v.toDouble();
    if (d != std::floor(d)) {
        c.kind = CellValue::Kind::Double;
        c.real = d;
    } else if (d >= -32768 && d <= 32767) {
        c.kind = CellValue::Kind::Int16;
        c.integer = qint32(d);
    } else if (d >= -2147483648.0 && d <= 2147483647.0) {
        c.kind = CellValue::Kind::Int32;
        c.integer = qint32(d);
    } else {
        block.fail(
            QStringLiteral("cell %1: %2 is too large for a whole number of 32 bits").arg(address).arg(d, 0, 'f', 0));
    }
    return c;
}

QString columnLetter(int column)
{
    return QString(QChar('a' + column));
}

// Rows as the block gives them, cells as they are written: column by column.
QList<StartingCell> parseRows(const content::Object& block)
{
    const QJsonArray rows = block.array(QStringLiteral("rows"));
    QList<StartingCell> cells;
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows[r].isArray())
            block.fail(QStringLiteral("row %1 must be an array").arg(r + 1));
        const QJsonArray row = rows[r].toArray();
        if (row.size() > 26)
            block.fail(QStringLiteral("row %1 has more than 26 cells").arg(r + 1));
        for (int c = 0; c < row.size(); ++c) {
            if (row[c].isNull())
                continue;
            StartingCell cell;
            cell.column = c;
            cell.row = r + 1;
            cell.address = columnLetter(c) + QString::number(r + 1);
            cell.value = cellValue(row[c], block, cell.address);
            cells << cell;
        }
    }
    std::stable_sort(cells.begin(), cells.end(), [](const StartingCell& a, const StartingCell& b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    return cells;
}

StartingSlide parseSlide(const content::Object& o)
{
    o.only({QStringLiteral("title"), QStringLiteral("body"), QStringLiteral("layout")});
    StartingSlide s;
    s.title = o.line(QStringLiteral("title"));
    s.body = slotLines(o, QStringLiteral("body"));
    if (o.has(QStringLiteral("layout"))) {
        s.layout = o.integer(QStringLiteral("layout"));
        if (s.layout != 2 && s.layout != 5 && s.layout != 7)
            o.fail(QStringLiteral("layout %1 is none of 2, 5 and 7").arg(s.layout));
    }
    if (s.layout == 7 && !s.body.isEmpty())
        o.fail(QStringLiteral("an organisation-chart slide keeps only its title"));
    return s;
}

// The slides of a presentation block, each its own or a shared one by name.
void readSlides(const content::Object& block, RawPresentation& b)
{
    const QJsonArray slides = block.array(QStringLiteral("slides"));
    if (slides.isEmpty())
        block.fail(QStringLiteral("no slides"));
    for (int i = 0; i < slides.size(); ++i) {
        const content::Object o = entryAt(slides[i], block.where() + QStringLiteral(": slide %1").arg(i + 1));
        RawSlide raw;
        if (o.has(QStringLiteral("shared"))) {
            o.only({QStringLiteral("shared")});
            raw.shared = o.string(QStringLiteral("shared"));
        } else {
            raw.slide = parseSlide(o);
        }
        b.slides << raw;
    }
}

QString questionList(const QList<int>& qs)
{
    QStringList out;
    for (int q : qs)
        out << QString::number(q);
    return out.join(QStringLiteral(", "));
}

// Every question of first..last in exactly one block (or, with mustCover
// off, at most one).
template <class Block>
void checkGroups(const content::Object& root, const QList<Block>& blocks, int first, int last, bool mustCover,
                 const QString& what)
{
    QSet<int> seen;
    for (const Block& b : blocks)
        for (int q : b.questions) {
            if (seen.contains(q))
                root.fail(QStringLiteral("%1: question %2 is in two blocks").arg(what).arg(q));
            seen.insert(q);
        }
    if (mustCover)
        for (int q = first; q <= last; ++q)
            if (!seen.contains(q))
                root.fail(QStringLiteral("%1: no block serves question %2").arg(what).arg(q));
}

// The blocks of one kind: each serves its questions within first..last and
// either holds its content under contentKey or names the block it is the
// same as. A fault names the block by its kind and number.
template <class Block>
QList<Block> readBlocks(const content::Object& root, const QString& field, const QString& kind, int first, int last,
                        const QString& contentKey, void (*readContent)(const content::Object&, Block&))
{
    QList<Block> out;
    const QJsonArray blocks = root.array(field);
    for (int i = 0; i < blocks.size(); ++i) {
        const content::Object o =
            entryAt(blocks[i], root.where() + QStringLiteral(": %1 block %2").arg(kind).arg(i + 1));
        // Unknown fields first: a misspelt field is named as it stands.
        const bool sameAs = o.has(QStringLiteral("same_as"));
        o.only({QStringLiteral("questions"), sameAs ? QStringLiteral("same_as") : contentKey});
        Block b;
        b.questions = questions(o, first, last);
        if (sameAs)
            b.sameAs = reference(o, first, last);
        else
            readContent(o, b);
        out << b;
    }
    return out;
}

void readCells(const content::Object& block, RawWorkbook& b)
{
    b.cells = parseRows(block);
}

// Set n from its file; every fault names the file and the entry.
RawSet parseSet(const QByteArray& bytes, const QString& fileName, int n)
{
    const content::Object root = content::Object::parse(bytes, fileName);
    root.only(
        {QStringLiteral("key"), QStringLiteral("word"), QStringLiteral("workbooks"), QStringLiteral("presentations")});
    RawSet set;
    set.key = root.string(QStringLiteral("key"));
    if (set.key != sets::key(n))
        root.fail(QStringLiteral("key \"%1\" is not \"%2\"").arg(set.key, sets::key(n)));

    const QJsonArray word = root.array(QStringLiteral("word"));
    for (int i = 0; i < word.size(); ++i) {
        // Named by the question it claims; whether that is a question 16 to
        // 19 is read strictly below.
        const QString where = root.where() + QStringLiteral(": word entry %1 (question %2)")
                                                 .arg(i + 1)
                                                 .arg(word[i].toObject().value(QStringLiteral("question")).toInt());
        const content::Object o = entryAt(word[i], where);
        const int q = o.integer(QStringLiteral("question"));
        if (q < 16 || q > 19)
            o.fail(QStringLiteral("question %1 is outside 16 to 19").arg(q));
        if (set.word.contains(q))
            o.fail(QStringLiteral("question %1 has two entries").arg(q));
        set.word.insert(q, parseWord(o));
    }
    for (int q = 16; q <= 19; ++q)
        if (!set.word.contains(q))
            root.fail(QStringLiteral("word: no entry for question %1").arg(q));

    set.workbooks = readBlocks<RawWorkbook>(root, QStringLiteral("workbooks"), QStringLiteral("workbook"), 20, 24,
                                            QStringLiteral("rows"), readCells);
    checkGroups(root, set.workbooks, 20, 24, true, QStringLiteral("workbooks"));
    set.presentations =
        readBlocks<RawPresentation>(root, QStringLiteral("presentations"), QStringLiteral("presentation"), 25, 27,
                                    QStringLiteral("slides"), readSlides);
    checkGroups(root, set.presentations, 25, 27, false, QStringLiteral("presentations"));
    return set;
}

// The shared slides by name.
QMap<QString, StartingSlide> parseShared(const QByteArray& bytes, const QString& fileName)
{
    const content::Object root = content::Object::parse(bytes, fileName);
    QMap<QString, StartingSlide> out;
    for (const QString& name : root.keys())
        out.insert(name, parseSlide(root.object(name, root.where() + QStringLiteral(": slide \"%1\"").arg(name))));
    return out;
}

} // namespace

struct StartingDocuments::Impl {
    Reader read;
    QString where;
    // Parsed files by set number, or the fault of each. Node-based maps: a
    // set is resolved from a reference into one while others are read, and
    // set() hands out pointers into the other.
    std::map<int, std::variant<RawSet, QString>> raw;
    std::optional<std::variant<QMap<QString, StartingSlide>, QString>> shared;
    std::map<int, std::variant<StartingSet, QString>> resolved;

    QString fileName(int n) const { return QStringLiteral("set%1.json").arg(n, 2, 10, QLatin1Char('0')); }
    QString path(const QString& name) const { return where + QLatin1Char('/') + name; }

    // The parsed file of set n; nullptr when it is not there. Throws the fault.
    const RawSet* rawSet(int n)
    {
        auto it = raw.find(n);
        if (it == raw.end()) {
            const std::optional<QByteArray> bytes = read(fileName(n));
            if (!bytes)
                return nullptr;
            try {
                it = raw.emplace(n, parseSet(*bytes, path(fileName(n)), n)).first;
            } catch (const content::Fault& f) {
                it = raw.emplace(n, f.message).first;
            }
        }
        if (const QString* error = std::get_if<QString>(&it->second))
            throw content::Fault{*error};
        return &std::get<RawSet>(it->second);
    }

    // The shared slide of name, for the entry named entry.
    const StartingSlide& sharedSlide(const QString& name, const QString& entry)
    {
        if (!shared) {
            const QString file = path(QStringLiteral("shared.json"));
            const std::optional<QByteArray> bytes = read(QStringLiteral("shared.json"));
            if (!bytes)
                shared = file + QStringLiteral(": the file is missing");
            else
                try {
                    shared = parseShared(*bytes, file);
                } catch (const content::Fault& f) {
                    shared = f.message;
                }
        }
        if (const QString* error = std::get_if<QString>(&*shared))
            throw content::Fault{*error};
        const auto& slides = std::get<QMap<QString, StartingSlide>>(*shared);
        auto it = slides.constFind(name);
        if (it == slides.cend())
            content::fail(entry, QStringLiteral("\"shared\" names \"%1\", which shared.json does not hold").arg(name));
        return *it;
    }

    // The set a reference of entry points into, which must be there. A
    // fault of that set's file is named with that file alone.
    const RawSet& target(const Ref& ref, const QString& entry)
    {
        const RawSet* s = rawSet(ref.set);
        if (!s)
            content::fail(entry, QStringLiteral("\"same_as\" names %1, whose file is missing").arg(sets::key(ref.set)));
        return *s;
    }

    StartingSet resolve(const RawSet& in, const QString& file)
    {
        StartingSet out;
        out.key = in.key;
        for (auto it = in.word.cbegin(); it != in.word.cend(); ++it) {
            if (!it->sameAs) {
                out.word.insert(it.key(), it->entry);
                continue;
            }
            const QString entry = file + QStringLiteral(": word question %1").arg(it.key());
            const RawWord t = target(*it->sameAs, entry).word.value(it->sameAs->question);
            if (t.sameAs)
                content::fail(entry, QStringLiteral("\"same_as\" names an entry that is itself \"same_as\""));
            out.word.insert(it.key(), t.entry);
        }
        for (int i = 0; i < in.workbooks.size(); ++i) {
            const RawWorkbook& b = in.workbooks[i];
            const QString entry =
                file + QStringLiteral(": workbook block %1 (questions %2)").arg(i + 1).arg(questionList(b.questions));
            WorkbookBlock block{b.questions, b.cells};
            if (b.sameAs) {
                const RawWorkbook* t = nullptr;
                for (const RawWorkbook& candidate : target(*b.sameAs, entry).workbooks)
                    if (candidate.questions.contains(b.sameAs->question))
                        t = &candidate;
                if (!t || t->sameAs)
                    content::fail(entry, QStringLiteral("\"same_as\" names a block that is itself \"same_as\""));
                block.cells = t->cells;
            }
            out.workbooks << block;
        }
        for (int i = 0; i < in.presentations.size(); ++i) {
            const RawPresentation& b = in.presentations[i];
            const QString entry =
                file +
                QStringLiteral(": presentation block %1 (questions %2)").arg(i + 1).arg(questionList(b.questions));
            const RawPresentation* source = &b;
            if (b.sameAs) {
                source = nullptr;
                for (const RawPresentation& candidate : target(*b.sameAs, entry).presentations)
                    if (candidate.questions.contains(b.sameAs->question))
                        source = &candidate;
                if (!source)
                    content::fail(entry, QStringLiteral("\"same_as\" names a question without slides"));
                if (source->sameAs)
                    content::fail(entry, QStringLiteral("\"same_as\" names a block that is itself \"same_as\""));
            }
            PresentationBlock block;
            block.questions = b.questions;
            for (const RawSlide& s : source->slides)
                block.slides << (s.shared.isEmpty() ? s.slide : sharedSlide(s.shared, entry));
            out.presentations << block;
        }
        return out;
    }
};

StartingDocuments::StartingDocuments(Reader read, QString where) : d_(std::make_unique<Impl>())
{
    d_->read = std::move(read);
    d_->where = std::move(where);
}

StartingDocuments::~StartingDocuments() = default;

const StartingSet* StartingDocuments::set(const QString& key, QString* error)
{
    const int n = sets::number(key, kStartingSets);
    if (n == 0)
        return nullptr;
    auto it = d_->resolved.find(n);
    if (it == d_->resolved.end()) {
        // Every fault names its file: this set's, or the one a reference
        // led to.
        try {
            const RawSet* raw = d_->rawSet(n);
            if (!raw)
                return nullptr;
            it = d_->resolved.emplace(n, d_->resolve(*raw, d_->path(d_->fileName(n)))).first;
        } catch (const content::Fault& f) {
            it = d_->resolved.emplace(n, f.message).first;
        }
    }
    if (const QString* e = std::get_if<QString>(&it->second)) {
        if (error)
            *error = *e;
        return nullptr;
    }
    return &std::get<StartingSet>(it->second);
}

StartingDocuments& compiledStartingDocuments()
{
    static StartingDocuments documents(
        [](const QString& name) -> std::optional<QByteArray> {
            const QString relative = QStringLiteral("legacy/starting/") + name;
            if (!QFile::exists(QStringLiteral(":/content/") + relative))
                return std::nullopt;
            return content::bytes(relative);
        },
        QStringLiteral("content/legacy/starting"));
    return documents;
}

const StartingSet* startingSet(const QString& key)
{
    QString error;
    const StartingSet* s = compiledStartingDocuments().set(key, &error);
    if (!error.isEmpty())
        content::abort(content::Fault{error});
    return s;
}

} // namespace legacy
