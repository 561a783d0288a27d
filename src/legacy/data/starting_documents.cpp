#include "legacy/data/starting_documents.h"
#include "common/content.h"
#include "common/set_keys.h"
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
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

// A fault found while reading: the message up to the entry that holds it.
struct Fault {
    QString message;
};

[[noreturn]] void fault(const QString& message)
{
    throw Fault{message};
}

struct Ref {
    int set = 0;
    int question = 0;
};

struct RawSlide {
    StartingSlide slide;
    QString shared;   // the name of a shared slide in place of its own text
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

void onlyKeys(const QJsonObject& o, std::initializer_list<const char*> allowed)
{
    for (const QString& k : o.keys()) {
        bool ok = false;
        for (const char* a : allowed)
            ok = ok || k == QLatin1String(a);
        if (!ok)
            fault(QStringLiteral("unknown field \"%1\"").arg(k));
    }
}

QJsonArray arrayField(const QJsonObject& o, const char* name)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (!v.isArray())
        fault(QStringLiteral("\"%1\" must be an array").arg(QLatin1String(name)));
    return v.toArray();
}

QString line(const QJsonValue& v, const QString& what)
{
    if (!v.isString())
        fault(QStringLiteral("%1 must be a string").arg(what));
    const QString s = v.toString();
    if (s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')))
        fault(QStringLiteral("%1 holds a line break").arg(what));
    return s;
}

QStringList lines(const QJsonObject& o, const char* name)
{
    QStringList out;
    const QJsonArray a = arrayField(o, name);
    for (int i = 0; i < a.size(); ++i)
        out << line(a[i], QStringLiteral("%1 line %2").arg(QLatin1String(name)).arg(i + 1));
    return out;
}

int integer(const QJsonValue& v, const QString& what)
{
    const double d = v.toDouble(NAN);
    if (!v.isDouble() || d != std::floor(d) || std::abs(d) > 1e9)
        fault(QStringLiteral("%1 must be a whole number").arg(what));
    return int(d);
}

QList<int> questions(const QJsonObject& o, int first, int last)
{
    QList<int> out;
    const QJsonArray a = arrayField(o, "questions");
    if (a.isEmpty())
        fault(QStringLiteral("\"questions\" is empty"));
    for (const QJsonValue& v : a) {
        const int q = integer(v, QStringLiteral("a question"));
        if (q < first || q > last)
            fault(QStringLiteral("question %1 is outside %2 to %3").arg(q).arg(first).arg(last));
        if (out.contains(q))
            fault(QStringLiteral("question %1 is listed twice").arg(q));
        out << q;
    }
    return out;
}

Ref reference(const QJsonValue& v, int first, int last)
{
    if (!v.isObject())
        fault(QStringLiteral("\"same_as\" must be an object"));
    const QJsonObject o = v.toObject();
    onlyKeys(o, {"key", "question"});
    Ref r;
    r.set = sets::number(o.value(QStringLiteral("key")).toString(), kStartingSets);
    if (r.set == 0)
        fault(QStringLiteral("\"same_as\" names no set \"第1套\" to \"第15套\""));
    r.question = integer(o.value(QStringLiteral("question")), QStringLiteral("the question of \"same_as\""));
    if (r.question < first || r.question > last)
        fault(QStringLiteral("\"same_as\" names question %1, outside %2 to %3").arg(r.question).arg(first).arg(last));
    return r;
}

WordKind wordKind(const QString& name)
{
    static const QList<std::pair<const char*, WordKind>> kinds = {{"article", WordKind::Article},
                                                                  {"sentence", WordKind::Sentence},
                                                                  {"table", WordKind::Table},
                                                                  {"verse", WordKind::Verse},
                                                                  {"empty", WordKind::Empty}};
    for (const auto& [n, k] : kinds)
        if (name == QLatin1String(n))
            return k;
    fault(QStringLiteral("unknown kind \"%1\"").arg(name));
}

RawWord parseWord(const QJsonObject& o)
{
    RawWord w;
    if (o.contains(QStringLiteral("same_as"))) {
        onlyKeys(o, {"question", "same_as"});
        w.sameAs = reference(o.value(QStringLiteral("same_as")), 16, 19);
        return w;
    }
    onlyKeys(o, {"question", "kind", "slots"});
    w.entry.kind = wordKind(o.value(QStringLiteral("kind")).toString());
    w.entry.texts = lines(o, "slots");
    if (w.entry.texts.size() > kWordSlots)
        fault(QStringLiteral("%1 slots, more than ten").arg(w.entry.texts.size()));
    const bool anyText = std::any_of(w.entry.texts.cbegin(), w.entry.texts.cend(),
                                     [](const QString& s) { return !s.trimmed().isEmpty(); });
    if (anyText != (w.entry.kind != WordKind::Empty))
        fault(w.entry.kind == WordKind::Empty ? QStringLiteral("kind \"empty\" with text in its slots")
                                              : QStringLiteral("no slot holds text"));
    return w;
}

CellValue cellValue(const QJsonValue& v)
{
    CellValue c;
    if (v.isString()) {
        c.text = v.toString();
        return c;
    }
    if (!v.isDouble())
        fault(QStringLiteral("must be a string, a number or null"));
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
        fault(QStringLiteral("%1 is too large for a whole number of 32 bits").arg(d, 0, 'f', 0));
    }
    return c;
}

QString columnLetter(int column)
{
    return QString(QChar('a' + column));
}

// Rows as the file gives them, cells as they are written: column by column.
QList<StartingCell> parseRows(const QJsonArray& rows)
{
    QList<StartingCell> cells;
    for (int r = 0; r < rows.size(); ++r) {
        if (!rows[r].isArray())
            fault(QStringLiteral("row %1 must be an array").arg(r + 1));
        const QJsonArray row = rows[r].toArray();
        if (row.size() > 26)
            fault(QStringLiteral("row %1 has more than 26 cells").arg(r + 1));
        for (int c = 0; c < row.size(); ++c) {
            if (row[c].isNull())
                continue;
            StartingCell cell;
            cell.column = c;
            cell.row = r + 1;
            cell.address = columnLetter(c) + QString::number(r + 1);
            try {
                cell.value = cellValue(row[c]);
            } catch (const Fault& f) {
                fault(QStringLiteral("cell %1: %2").arg(cell.address, f.message));
            }
            cells << cell;
        }
    }
    std::stable_sort(cells.begin(), cells.end(), [](const StartingCell& a, const StartingCell& b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    return cells;
}

StartingSlide parseSlide(const QJsonObject& o)
{
    onlyKeys(o, {"title", "body", "layout"});
    StartingSlide s;
    s.title = line(o.value(QStringLiteral("title")), QStringLiteral("\"title\""));
    s.body = lines(o, "body");
    if (o.contains(QStringLiteral("layout"))) {
        s.layout = integer(o.value(QStringLiteral("layout")), QStringLiteral("\"layout\""));
        if (s.layout != 2 && s.layout != 5 && s.layout != 7)
            fault(QStringLiteral("layout %1 is none of 2, 5 and 7").arg(s.layout));
    }
    if (s.layout == 7 && !s.body.isEmpty())
        fault(QStringLiteral("an organisation-chart slide keeps only its title"));
    return s;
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
void checkGroups(const QList<Block>& blocks, int first, int last, bool mustCover, const QString& what)
{
    QSet<int> seen;
    for (const Block& b : blocks)
        for (int q : b.questions) {
            if (seen.contains(q))
                fault(QStringLiteral("%1: question %2 is in two blocks").arg(what).arg(q));
            seen.insert(q);
        }
    if (mustCover)
        for (int q = first; q <= last; ++q)
            if (!seen.contains(q))
                fault(QStringLiteral("%1: no block serves question %2").arg(what).arg(q));
}

// The blocks of one kind: each serves its questions within first..last and
// either holds its content under contentKey or names the block it is the
// same as. A fault names the block by its kind and number.
template <class Block>
QList<Block> readBlocks(const QJsonObject& root, const char* field, const QString& kind, int first, int last,
                        const char* contentKey, const std::function<void(const QJsonObject&, Block&)>& readContent)
{
    QList<Block> out;
    const QJsonArray blocks = arrayField(root, field);
    for (int i = 0; i < blocks.size(); ++i) {
        try {
            const QJsonObject o = blocks[i].toObject();
            // Unknown fields first: a misspelt field is named as it stands.
            const bool sameAs = o.contains(QStringLiteral("same_as"));
            onlyKeys(o, {"questions", sameAs ? "same_as" : contentKey});
            Block b;
            b.questions = questions(o, first, last);
            if (sameAs)
                b.sameAs = reference(o.value(QStringLiteral("same_as")), first, last);
            else
                readContent(o, b);
            out << b;
        } catch (const Fault& f) {
            fault(QStringLiteral("%1 block %2: %3").arg(kind).arg(i + 1).arg(f.message));
        }
    }
    return out;
}

RawSet parseSet(const QByteArray& bytes, int n)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        fault(QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!doc.isObject())
        fault(QStringLiteral("not a JSON object"));
    const QJsonObject root = doc.object();
    onlyKeys(root, {"key", "word", "workbooks", "presentations"});
    RawSet set;
    set.key = root.value(QStringLiteral("key")).toString();
    if (set.key != sets::key(n))
        fault(QStringLiteral("key \"%1\" is not \"%2\"").arg(set.key, sets::key(n)));

    const QJsonArray word = arrayField(root, "word");
    for (int i = 0; i < word.size(); ++i) {
        const QJsonObject o = word[i].toObject();
        const int q = o.value(QStringLiteral("question")).toInt();
        const QString where = QStringLiteral("word entry %1 (question %2)").arg(i + 1).arg(q);
        try {
            if (!word[i].isObject() || q < 16 || q > 19)
                fault(QStringLiteral("must be an object with a question 16 to 19"));
            if (set.word.contains(q))
                fault(QStringLiteral("question %1 has two entries").arg(q));
            set.word.insert(q, parseWord(o));
        } catch (const Fault& f) {
            fault(where + QStringLiteral(": ") + f.message);
        }
    }
    for (int q = 16; q <= 19; ++q)
        if (!set.word.contains(q))
            fault(QStringLiteral("word: no entry for question %1").arg(q));

    set.workbooks = readBlocks<RawWorkbook>(root, "workbooks", QStringLiteral("workbook"), 20, 24, "rows",
                                            [](const QJsonObject& o, RawWorkbook& b) {
                                                b.cells = parseRows(arrayField(o, "rows"));
                                            });
    checkGroups(set.workbooks, 20, 24, true, QStringLiteral("workbooks"));

    const auto readSlides = [](const QJsonObject& o, RawPresentation& b) {
        const QJsonArray slides = arrayField(o, "slides");
        if (slides.isEmpty())
            fault(QStringLiteral("no slides"));
        for (int s = 0; s < slides.size(); ++s) {
            try {
                const QJsonObject so = slides[s].toObject();
                RawSlide raw;
                if (!slides[s].isObject())
                    fault(QStringLiteral("must be an object"));
                if (so.contains(QStringLiteral("shared"))) {
                    onlyKeys(so, {"shared"});
                    raw.shared = so.value(QStringLiteral("shared")).toString();
                    if (raw.shared.isEmpty())
                        fault(QStringLiteral("\"shared\" names no slide"));
                } else {
                    raw.slide = parseSlide(so);
                }
                b.slides << raw;
            } catch (const Fault& f) {
                fault(QStringLiteral("slide %1: %2").arg(s + 1).arg(f.message));
            }
        }
    };
    set.presentations =
        readBlocks<RawPresentation>(root, "presentations", QStringLiteral("presentation"), 25, 27, "slides", readSlides);
    checkGroups(set.presentations, 25, 27, false, QStringLiteral("presentations"));
    return set;
}

QMap<QString, StartingSlide> parseShared(const QByteArray& bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        fault(QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    const QJsonObject root = doc.object();
    QMap<QString, StartingSlide> out;
    for (auto it = root.begin(); it != root.end(); ++it) {
        try {
            if (!it.value().isObject())
                fault(QStringLiteral("must be a slide"));
            out.insert(it.key(), parseSlide(it.value().toObject()));
        } catch (const Fault& f) {
            fault(QStringLiteral("slide \"%1\": %2").arg(it.key(), f.message));
        }
    }
    return out;
}

} // namespace

struct StartingDocuments::Impl {
    Reader read;
    QString where;
    // Parsed files by set number, or the fault of each.
    QHash<int, std::variant<RawSet, QString>> raw;
    std::optional<std::variant<QMap<QString, StartingSlide>, QString>> shared;
    QHash<int, std::variant<StartingSet, QString>> resolved;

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
                it = raw.insert(n, parseSet(*bytes, n));
            } catch (const Fault& f) {
                it = raw.insert(n, path(fileName(n)) + QStringLiteral(": ") + f.message);
            }
        }
        if (const QString* error = std::get_if<QString>(&*it))
            fault(*error);
        return &std::get<RawSet>(*it);
    }

    const StartingSlide& sharedSlide(const QString& name)
    {
        if (!shared) {
            const std::optional<QByteArray> bytes = read(QStringLiteral("shared.json"));
            if (!bytes)
                shared = path(QStringLiteral("shared.json")) + QStringLiteral(": the file is missing");
            else
                try {
                    shared = parseShared(*bytes);
                } catch (const Fault& f) {
                    shared = path(QStringLiteral("shared.json")) + QStringLiteral(": ") + f.message;
                }
        }
        if (const QString* error = std::get_if<QString>(&*shared))
            fault(*error);
        const auto& slides = std::get<QMap<QString, StartingSlide>>(*shared);
        auto it = slides.constFind(name);
        if (it == slides.cend())
            fault(QStringLiteral("\"shared\" names \"%1\", which shared.json does not hold").arg(name));
        return *it;
    }

    // The set a reference points into, which must be there.
    const RawSet& target(const Ref& ref)
    {
        const RawSet* s = rawSet(ref.set);
        if (!s)
            fault(QStringLiteral("\"same_as\" names %1, whose file is missing").arg(sets::key(ref.set)));
        return *s;
    }

    // A fault met in another file is named with that file alone; one of
    // this file's entries gets the entry's name in front.
    [[noreturn]] void within(const QString& entry, const Fault& f) const
    {
        if (f.message.startsWith(where))
            throw f;
        fault(entry + QStringLiteral(": ") + f.message);
    }

    StartingSet resolve(const RawSet& in)
    {
        StartingSet out;
        out.key = in.key;
        for (auto it = in.word.cbegin(); it != in.word.cend(); ++it) {
            try {
                if (!it->sameAs) {
                    out.word.insert(it.key(), it->entry);
                    continue;
                }
                const RawWord t = target(*it->sameAs).word.value(it->sameAs->question);
                if (t.sameAs)
                    fault(QStringLiteral("\"same_as\" names an entry that is itself \"same_as\""));
                out.word.insert(it.key(), t.entry);
            } catch (const Fault& f) {
                within(QStringLiteral("word question %1").arg(it.key()), f);
            }
        }
        for (int i = 0; i < in.workbooks.size(); ++i) {
            const RawWorkbook& b = in.workbooks[i];
            try {
                WorkbookBlock block{b.questions, b.cells};
                if (b.sameAs) {
                    const RawWorkbook* t = nullptr;
                    for (const RawWorkbook& candidate : target(*b.sameAs).workbooks)
                        if (candidate.questions.contains(b.sameAs->question))
                            t = &candidate;
                    if (!t || t->sameAs)
                        fault(QStringLiteral("\"same_as\" names a block that is itself \"same_as\""));
                    block.cells = t->cells;
                }
                out.workbooks << block;
            } catch (const Fault& f) {
                within(QStringLiteral("workbook block %1 (questions %2)").arg(i + 1).arg(questionList(b.questions)), f);
            }
        }
        for (int i = 0; i < in.presentations.size(); ++i) {
            const RawPresentation& b = in.presentations[i];
            try {
                const RawPresentation* source = &b;
                if (b.sameAs) {
                    source = nullptr;
                    for (const RawPresentation& candidate : target(*b.sameAs).presentations)
                        if (candidate.questions.contains(b.sameAs->question))
                            source = &candidate;
                    if (!source)
                        fault(QStringLiteral("\"same_as\" names a question without slides"));
                    if (source->sameAs)
                        fault(QStringLiteral("\"same_as\" names a block that is itself \"same_as\""));
                }
                PresentationBlock block;
                block.questions = b.questions;
                for (const RawSlide& s : source->slides)
                    block.slides << (s.shared.isEmpty() ? s.slide : sharedSlide(s.shared));
                out.presentations << block;
            } catch (const Fault& f) {
                within(QStringLiteral("presentation block %1 (questions %2)").arg(i + 1).arg(questionList(b.questions)), f);
            }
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
        try {
            const RawSet* raw = d_->rawSet(n);
            if (!raw)
                return nullptr;
            it = d_->resolved.insert(n, d_->resolve(*raw));
        } catch (const Fault& f) {
            // A fault of this file is named with it; one found in another
            // file already carries that file's name.
            const QString message = f.message.startsWith(d_->where)
                                        ? f.message
                                        : d_->path(d_->fileName(n)) + QStringLiteral(": ") + f.message;
            it = d_->resolved.insert(n, message);
        }
    }
    if (const QString* e = std::get_if<QString>(&*it)) {
        if (error)
            *error = *e;
        return nullptr;
    }
    return &std::get<StartingSet>(*it);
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
        qFatal("%s", qPrintable(error));
    return s;
}

QStringList startingFiles()
{
    QStringList out;
    QDirIterator it(QStringLiteral(":/content/legacy/starting"), {QStringLiteral("*.json")}, QDir::Files);
    while (it.hasNext())
        out << it.next().mid(QStringLiteral(":/content/").size());
    out.sort();
    return out;
}

} // namespace legacy
