#pragma once
#include "common/store.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

// The one shape of every item bank: written and operation items of the
// paperless paper, chapter theory exercises, unit tests, the written paper
// and the older operation paper. Files live under content/ (their shape is
// described in content/banks/FORMAT.md); a strict parser refuses anything that
// would otherwise turn silently into an empty cell.
namespace bank {

enum class ItemType { Single, Multiple, Cloze, FillIn, Short, Operation };

struct Item {
    int no = 0; // item number and store row
    ItemType type = ItemType::Single;
    QString chapter;         // syllabus chapter label, may be empty
    QString subject;         // what the item asks, for reviewers; may be empty
    QStringList stem;        // lines
    QStringList options;     // option cells, exactly as shown
    QString key;             // answer key (choice letters or accepted answer)
    QStringList explanation; // explanation, model steps or reference answer lines
    int blanks = 0;          // cloze only

    // Lines joined with CR LF, the line break of every window.
    QString stemText() const;
    QString explanationText() const;
    // What goes into AnswerKey: the key, or the reference answer of a short answer.
    QString keyText() const;
};

struct ItemSet {
    QString key; // what the window selects by: "第1套", a unit name, "k,r"
    int count = 0;
    QList<Item> items; // in row order

    const Item* item(int no) const;
};

struct BankFile {
    QString bank;
    QList<ItemSet> sets;

    // The set whose key equals `key` exactly (no trimming, no folding), or nullptr.
    const ItemSet* find(const QString& key) const;
};

// Parses a bank file. On any fault the result is the message, naming the
// file, and where it applies the set and the item.
std::variant<BankFile, QString> parse(const QByteArray& json, const QString& fileName);

// The compiled-in bank file content/<relativePath>, parsed once and kept for the
// run. A faulty file is a build fault: it aborts with the parser's message
// (the content test loads every file, so this never reaches a user).
const BankFile& file(const QString& relativePath);

// The set of `key` in a bank kept one set a file (content/<folder>/set01.json
// ..), or nullptr: for a key that names no mock set, and for a set whose file
// is not part of the program.
const ItemSet* setInFolder(const QString& folder, const QString& key);

// Every bank file compiled in, as paths relative to content/.
QStringList allFiles();

// Writes the set's items into the store rows their numbers name, in the
// columns of their type, and nothing else:
//   single, multiple, cloze: QuestionStem, OptionA.. (one per option), AnswerKey, AnalysisText
//   fillin: QuestionStem, AnswerKey, AnalysisText
//   short: QuestionStem, AnswerKey (the reference answer)
//   operation: QuestionStem, AnalysisText (the model steps)
void write(const ItemSet& set, Module1::Store& store);

} // namespace bank
