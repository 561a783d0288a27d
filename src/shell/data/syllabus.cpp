#include "shell/data/syllabus.h"
#include "common/content.h"

namespace syllabus {

namespace {

const QString kBreak = QStringLiteral("\r\n");

QString indented(int spaces, const QString& line)
{
    return QString(spaces, QLatin1Char(' ')) + line;
}

// The current syllabus centres its title and section headings with spaces and
// indents each level of the outline one space further than the one above.
namespace current {
constexpr int kHeading = 39; // title and the two section headings
constexpr int kChapter = 1;
constexpr int kItem = 2;    // numbered items and the exam-method lines
constexpr int kSubItem = 3; // sub-items and the course paragraph
} // namespace current

// The older syllabus uses wider steps and leaves its chapter headings flush left.
namespace older {
constexpr int kHeading = 28;
constexpr int kChapter = 0;
constexpr int kItem = 4;
constexpr int kSubItem = 6;
} // namespace older

// Appends the item lines of owner's "items" and their sub-item lines. An item
// is either a plain string or an object with "text" and "subItems" ("level"
// says how deeply the item is examined, for whoever edits the file).
void appendItems(QStringList& lines, const content::Object& owner, int itemIndent, int subIndent)
{
    const QString field = QStringLiteral("items");
    const QJsonArray items = owner.array(field);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).isString()) {
            lines << indented(itemIndent, items.at(i).toString());
            continue;
        }
        const content::Object item = owner.elementObject(field, i, items.at(i));
        item.only({QStringLiteral("text"), QStringLiteral("level"), QStringLiteral("subItems")});
        lines << indented(itemIndent, item.string(QStringLiteral("text")));
        for (const QString& sub : item.strings(QStringLiteral("subItems")))
            lines << indented(subIndent, sub);
    }
}

} // namespace

QString currentText()
{
    static const QString text =
        content::load(QStringLiteral("shell/syllabus.json"),
                      [](const QByteArray& json, const QString& file) { return currentText(json, file); });
    return text;
}

QString currentText(const QByteArray& json, const QString& fileName)
{
    using namespace current;
    const content::Object doc = content::Object::parse(json, fileName);
    doc.only({QStringLiteral("title"), QStringLiteral("course"), QStringLiteral("contentHeading"),
              QStringLiteral("chapters"), QStringLiteral("examMethodHeading"), QStringLiteral("examMethod")});
    QStringList lines;
    lines << indented(kHeading, doc.string(QStringLiteral("title")))
          << indented(kSubItem, doc.string(QStringLiteral("course")))
          << indented(kHeading, doc.string(QStringLiteral("contentHeading")));
    const qsizetype firstChapterLine = lines.size();
    for (const content::Object& c : doc.objects(QStringLiteral("chapters"))) {
        c.only({QStringLiteral("heading"), QStringLiteral("items")});
        lines << indented(kChapter, c.string(QStringLiteral("heading")));
        appendItems(lines, c, kItem, kSubItem);
    }
    lines << indented(kHeading, doc.string(QStringLiteral("examMethodHeading")));
    for (const QString& line : doc.lines(QStringLiteral("examMethod")))
        lines << indented(kItem, line);

    // The text opens with an empty line and keeps an empty line between any two
    // lines; the content heading is set off from the first chapter by two.
    QString text = kBreak;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kBreak + kBreak;
        if (i == firstChapterLine)
            text += kBreak;
        text += lines.at(i);
    }
    return text;
}

QString olderText()
{
    static const QString text =
        content::load(QStringLiteral("shell/older_syllabus.json"),
                      [](const QByteArray& json, const QString& file) { return olderText(json, file); });
    return text;
}

QString olderText(const QByteArray& json, const QString& fileName)
{
    using namespace older;
    const content::Object doc = content::Object::parse(json, fileName);
    doc.only({QStringLiteral("requirements"), QStringLiteral("content"), QStringLiteral("examMethod")});
    const content::Object requirements = doc.object(QStringLiteral("requirements"));
    const content::Object body = doc.object(QStringLiteral("content"));
    const content::Object examMethod = doc.object(QStringLiteral("examMethod"));
    requirements.only({QStringLiteral("heading"), QStringLiteral("items")});
    body.only({QStringLiteral("heading"), QStringLiteral("chapters")});
    examMethod.only({QStringLiteral("heading"), QStringLiteral("items")});
    const auto heading = [](const content::Object& section) {
        return indented(kHeading, section.string(QStringLiteral("heading")));
    };

    // One empty line closes each of the first two sections.
    QStringList lines;
    lines << heading(requirements);
    appendItems(lines, requirements, kItem, kSubItem);
    lines << QString() << heading(body);
    for (const content::Object& c : body.objects(QStringLiteral("chapters"))) {
        c.only({QStringLiteral("heading"), QStringLiteral("items")});
        lines << indented(kChapter, c.string(QStringLiteral("heading")));
        appendItems(lines, c, kItem, kSubItem);
    }
    lines << QString() << heading(examMethod);
    appendItems(lines, examMethod, kItem, kSubItem);
    return lines.join(kBreak);
}

} // namespace syllabus
