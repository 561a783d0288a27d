#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The starting documents of the older operation paper: what the open button
// puts in front of the candidate for the Word, Excel and PowerPoint questions
// of sets "第1套" to "第15套". Kept one file a set under
// content/legacy/starting/ (shape in content/legacy/FORMAT.md), with the
// slides several sets share in shared.json. A set is read when first asked
// for, its references to other sets' entries and to the shared slides
// resolved; any fault in what it needs is an error naming file and entry.
namespace legacy {

constexpr int kStartingSets = 15;
constexpr int kWordSlots = 10;
// The older paper's Excel questions, each with a starting table in every set above.
constexpr int kFirstExcelQuestion = 20;
constexpr int kLastExcelQuestion = 24;

enum class WordKind { Article, Sentence, Table, Verse, Empty };

struct WordEntry {
    WordKind kind = WordKind::Empty;
    QStringList texts; // line slots 1.. in order, at most ten; the rest are empty
};

// A cell value with the kind it is passed as.
struct CellValue {
    enum class Kind { Text, Int16, Int32, Double };
    Kind kind = Kind::Text;
    QString text;
    qint32 integer = 0;
    double real = 0;
};

struct StartingCell {
    QString address; // lower case, "a1"
    int column = 0;  // 0 for column A
    int row = 1;
    CellValue value;
};

struct WorkbookBlock {
    QList<int> questions;
    QList<StartingCell> cells; // column by column, top to bottom; empty: an empty workbook
};

struct StartingSlide {
    int layout = 2;
    QString title;
    QStringList body;
    // The body lines joined with CR LF, none after the last.
    QString bodyText() const;
};

struct PresentationBlock {
    QList<int> questions;
    QList<StartingSlide> slides; // in the order of the finished presentation
    // Whether the slides are built at positions 1, 2, ... in order (a block
    // with a chart or organisation chart) rather than each at position 1,
    // last slide first.
    bool insertsInOrder() const;
};

struct StartingSet {
    QString key;
    QMap<int, WordEntry> word; // questions 16 to 19
    QList<WorkbookBlock> workbooks;
    QList<PresentationBlock> presentations;

    const WordEntry* wordFor(int question) const;
    const WorkbookBlock* workbookFor(int question) const;
    const PresentationBlock* presentationFor(int question) const;
};

class StartingDocuments {
public:
    // Gives a file of the starting folder by name ("set04.json",
    // "shared.json"), or nothing when it is not there.
    using Reader = std::function<std::optional<QByteArray>(const QString& name)>;
    // where names the folder in messages ("content/legacy/starting").
    StartingDocuments(Reader read, QString where);
    ~StartingDocuments();
    StartingDocuments(const StartingDocuments&) = delete;
    StartingDocuments& operator=(const StartingDocuments&) = delete;

    // The set of key with everything resolved; nullptr when the key names no
    // set 1..15, when its file is not there, or on a fault, said in error.
    const StartingSet* set(const QString& key, QString* error = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The starting documents compiled in. A faulty file is a build fault: asking
// for its set aborts with the message (the content tests read every set, so
// it never reaches a user).
StartingDocuments& compiledStartingDocuments();
// The set of key from the compiled-in files, nullptr when it has none.
const StartingSet* startingSet(const QString& key);

} // namespace legacy
