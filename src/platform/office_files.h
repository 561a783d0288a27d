#pragma once
#include "platform/automation.h"
#include "platform/slide_layouts.h"
#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <utility>

// The project's own small writer of Office Open XML files (ECMA-376): a word
// processing document, a workbook and a presentation, each part written with
// QXmlStreamWriter and packed into a zip package. Only what the starting
// documents of the older operation paper hold is written.
namespace platform::office {

// A zip package of named parts. Parts go in the order they were added, the
// content types first as the standard asks.
class Package {
public:
    void add(const QString& name, QByteArray data) { parts_.append({name, std::move(data)}); }
    // Writes a new file; an existing one is never replaced. False with the
    // reason in error on failure (a half-written file is removed).
    bool write(const QString& path, QString* error) const;
    const QList<std::pair<QString, QByteArray>>& parts() const { return parts_; }

private:
    QList<std::pair<QString, QByteArray>> parts_;
};

// --- Word processing ----------------------------------------------------------

// One paragraph per line of text, leading blanks kept; lines are split at
// CR LF, CR or LF, so n line breaks give n + 1 paragraphs.
Package wordDocument(const QString& text);

// --- Spreadsheet ----------------------------------------------------------------

struct Cell {
    int column = 0; // 0 for column A
    int row = 1;    // 1-based
    AutoValue value;
};

// "a1", "C11" -> column and row; false for anything else.
bool parseAddress(const QString& address, int* column, int* row);

// How a spreadsheet stores a text typed into a cell: a number, a percentage
// ("1.0%": 0.01 shown with one decimal), a date ("2005-5-12": its day number
// shown as typed), or the text itself.
struct TypedInput {
    enum class Kind { Text, Number, Percent, Date };
    Kind kind = Kind::Text;
    double number = 0;
    QString format; // the number format, empty for the general one
};
TypedInput typedInput(const QString& text);

// A new workbook's three sheets "Sheet1" to "Sheet3", the cells on the first.
// Later values for the same cell replace earlier ones.
Package workbook(const QList<Cell>& cells);

// --- Presentation ------------------------------------------------------------

struct Shape {
    enum class Kind { Placeholder, Chart };
    Kind kind = Kind::Placeholder;
    slides::PlaceholderKind placeholder = slides::PlaceholderKind::Title;
    QRectF rect;  // points
    QString text; // lines joined with CR LF
};

struct Slide {
    int layout = slides::kLayoutText;
    QList<Shape> shapes; // the slide's shape collection, in order

    // A new slide of the layout: its placeholders, empty.
    static Slide fromLayout(int layout);
};

// A slide master with the three layouts, the slides in the order given; a
// chart shape becomes a chart part with sample data in the shape's rectangle.
Package presentation(const QList<Slide>& slides);

} // namespace platform::office
