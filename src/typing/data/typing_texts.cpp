#include "typing/data/typing_texts.h"
#include "common/content.h"

namespace typing {

TypingFile parseTypingFile(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("designLines"), QStringLiteral("texts")});
    TypingFile file;
    file.designLines = root.lines(QStringLiteral("designLines"));
    for (const content::Object& o : root.objects(QStringLiteral("texts"))) {
        o.only({QStringLiteral("key"), QStringLiteral("topic"), QStringLiteral("lines")});
        file.texts.append(TypingText{o.string(QStringLiteral("key")), o.string(QStringLiteral("topic")),
                                     o.lines(QStringLiteral("lines"))});
    }
    return file;
}

namespace {

const TypingFile& examFile()
{
    static const TypingFile file = content::load(QStringLiteral("typing/exam_texts.json"), parseTypingFile);
    return file;
}

const TypingFile& standaloneFile()
{
    static const TypingFile file = content::load(QStringLiteral("typing/standalone_texts.json"), parseTypingFile);
    return file;
}

int charWidth(char32_t c)
{
    return c < 0x80 ? 1 : 2;
}

} // namespace

const QList<TypingText>& examTexts()
{
    return examFile().texts;
}

QStringList examDesignLines()
{
    return examFile().designLines;
}

const QList<TypingText>& standaloneTexts()
{
    return standaloneFile().texts;
}

QStringList standaloneDesignLines()
{
    return standaloneFile().designLines;
}

QStringList linesOf(const QList<TypingText>& texts, const QString& key)
{
    for (const TypingText& t : texts)
        if (t.key == key)
            return t.lines;
    return {};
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

bool lineMatches(const QString& typed, const QString& reference)
{
    // Equal UTF-16 sequences are equal code-point sequences and the reverse, so
    // a plain case-sensitive comparison is the character-by-character one: a
    // character outside the BMP only matches when both of its halves do.
    return typed == reference;
}

} // namespace typing
