#include "typing/data/typing_texts.h"
#include "common/content.h"

namespace typing {

namespace {

const QString ExamFile = QStringLiteral("typing/exam_texts.json");
const QString StandaloneFile = QStringLiteral("typing/standalone_texts.json");

QList<TypingText> readTexts(const QString& file)
{
    QList<TypingText> texts;
    const QJsonArray array = content::document(file).object().value(QStringLiteral("texts")).toArray();
    for (const QJsonValue& v : array) {
        const QJsonObject o = v.toObject();
        texts.append(TypingText{o.value(QStringLiteral("key")).toString(),
                                o.value(QStringLiteral("topic")).toString(),
                                content::strings(o.value(QStringLiteral("lines")))});
    }
    return texts;
}

QStringList designLines(const QString& file)
{
    return content::strings(content::document(file).object().value(QStringLiteral("designLines")));
}

// The windows compare the key with each set key in turn and take the first
// that is equal; the keys are distinct, so the first equal one is the only one.
QStringList linesOf(const QList<TypingText>& texts, const QString& key)
{
    for (const TypingText& t : texts)
        if (t.key == key)
            return t.lines;
    return {};
}

int charWidth(char32_t c)
{
    return c < 0x80 ? 1 : 2;
}

} // namespace

const QList<TypingText>& examTexts()
{
    static const QList<TypingText> texts = readTexts(ExamFile);
    return texts;
}

QStringList examLines(const QString& key)
{
    return linesOf(examTexts(), key);
}

QStringList examDesignLines()
{
    return designLines(ExamFile);
}

const QList<TypingText>& standaloneTexts()
{
    static const QList<TypingText> texts = readTexts(StandaloneFile);
    return texts;
}

QStringList standaloneLines(const QString& key)
{
    return linesOf(standaloneTexts(), key);
}

QStringList standaloneDesignLines()
{
    return designLines(StandaloneFile);
}

int gbkWidth(const QString& text)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character; a lone surrogate counts as one too.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        width += charWidth(text.at(i).unicode());
    }
    return width;
}

QStringList cutLines(const QString& text, int width)
{
    QStringList lines;
    QString line;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            units = 2;
        const int w = charWidth(text.at(i).unicode());
        if (used + w > width && !line.isEmpty()) {
            lines.append(line);
            line.clear();
            used = 0;
        }
        line += QStringView(text).mid(i, units);
        used += w;
        i += units;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

bool lineMatches(const QString& typed, const QString& reference)
{
    // Equal UTF-16 sequences are equal code-point sequences and the reverse, so
    // a plain case-sensitive comparison is the character-by-character one: a
    // character outside the BMP only matches when both of its halves do.
    return typed == reference;
}

} // namespace typing
