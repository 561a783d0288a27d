#include "shell/data/syllabus.h"
#include "common/content.h"

#include <QJsonArray>
#include <QJsonObject>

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
constexpr int kHeading = 39;   // title and the two section headings
constexpr int kChapter = 1;
constexpr int kItem = 2;       // numbered items and the exam-method lines
constexpr int kSubItem = 3;    // sub-items and the course paragraph
} // namespace current

// The older syllabus uses wider steps and leaves its chapter headings flush left.
namespace older {
constexpr int kHeading = 28;
constexpr int kChapter = 0;
constexpr int kItem = 4;
constexpr int kSubItem = 6;
} // namespace older

// Appends an item line and its sub-item lines. An item is either a plain
// string or an object with "text" and "subItems".
void appendItem(QStringList& lines, const QJsonValue& item, int itemIndent, int subIndent)
{
    if (item.isString()) {
        lines << indented(itemIndent, item.toString());
        return;
    }
    const QJsonObject object = item.toObject();
    lines << indented(itemIndent, object.value(QStringLiteral("text")).toString());
    for (const QString& sub : content::strings(object.value(QStringLiteral("subItems"))))
        lines << indented(subIndent, sub);
}

} // namespace

QString currentText()
{
    using namespace current;
    const QJsonObject doc = content::document(QStringLiteral("shell/syllabus.json")).object();
    QStringList lines;
    lines << indented(kHeading, doc.value(QStringLiteral("title")).toString())
          << indented(kSubItem, doc.value(QStringLiteral("course")).toString())
          << indented(kHeading, doc.value(QStringLiteral("contentHeading")).toString());
    const qsizetype firstChapterLine = lines.size();
    const QJsonArray chapters = doc.value(QStringLiteral("chapters")).toArray();
    for (const QJsonValue& chapter : chapters) {
        const QJsonObject c = chapter.toObject();
        lines << indented(kChapter, c.value(QStringLiteral("heading")).toString());
        for (const QJsonValue& item : c.value(QStringLiteral("items")).toArray())
            appendItem(lines, item, kItem, kSubItem);
    }
    lines << indented(kHeading, doc.value(QStringLiteral("examMethodHeading")).toString());
    for (const QString& line : content::strings(doc.value(QStringLiteral("examMethod"))))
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
    using namespace older;
    const QJsonObject doc = content::document(QStringLiteral("shell/older_syllabus.json")).object();
    const QJsonObject requirements = doc.value(QStringLiteral("requirements")).toObject();
    const QJsonObject body = doc.value(QStringLiteral("content")).toObject();
    const QJsonObject examMethod = doc.value(QStringLiteral("examMethod")).toObject();
    const auto heading = [](const QJsonObject& section) {
        return indented(kHeading, section.value(QStringLiteral("heading")).toString());
    };
    const auto appendItems = [](QStringList& lines, const QJsonObject& owner) {
        for (const QJsonValue& item : owner.value(QStringLiteral("items")).toArray())
            appendItem(lines, item, kItem, kSubItem);
    };

    // One empty line closes each of the first two sections.
    QStringList lines;
    lines << heading(requirements);
    appendItems(lines, requirements);
    lines << QString() << heading(body);
    for (const QJsonValue& chapter : body.value(QStringLiteral("chapters")).toArray()) {
        const QJsonObject c = chapter.toObject();
        lines << indented(kChapter, c.value(QStringLiteral("heading")).toString());
        appendItems(lines, c);
    }
    lines << QString() << heading(examMethod);
    appendItems(lines, examMethod);
    return lines.join(kBreak);
}

} // namespace syllabus
