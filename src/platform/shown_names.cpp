#include "platform/filesystem_internal.h"
#include <QChar>

// The names of entries as messages show them: escaped where a name could
// otherwise look like another one, or put lines or text of its own into the
// message.
namespace platform {

namespace {

// Whether a character is one that cannot be seen or that changes how the
// text around it runs: format characters (direction marks and embeddings,
// zero-width characters, the byte order mark, ...), the line and paragraph
// separators, and the other default-ignorable ones that show as nothing
// (fillers, variation selectors). Two names that look alike would then
// differ in what is not seen.
bool invisible(char32_t u)
{
    if (QChar::category(u) == QChar::Other_Format)
        return true;
    return u == 0x2028 || u == 0x2029 || u == 0x034f || u == 0x115f || u == 0x1160 || u == 0x17b4 || u == 0x17b5 ||
           (u >= 0x180b && u <= 0x180f) || u == 0x3164 || (u >= 0xfe00 && u <= 0xfe0f) || u == 0xffa0 ||
           (u >= 0xfff0 && u <= 0xfff8) || (u >= 0xe0000 && u <= 0xe0fff);
}

// A character a font draws as blank or as anything at all: the braille
// blank, which reads as a space, and the private-use characters, which mean
// whatever a font makes of them (a backslash, a letter, nothing).
bool drawnAsBlankOrAnything(char32_t u)
{
    return u == 0x2800 || (u >= 0xe000 && u <= 0xf8ff) || (u >= 0xf0000 && u <= 0xffffd) ||
           (u >= 0x100000 && u <= 0x10fffd);
}

// A character drawn as a backslash (the full-width and the small one, the
// reverse solidus operator, the set minus): in a name it would read as the
// mark between two folders of a path.
bool drawnAsBackslash(char32_t u)
{
    return u == 0xff3c || u == 0xfe68 || u == 0x29f5 || u == 0x2216;
}

// A space other than the plain one (a no-break space, an ideographic space,
// the typographic ones): it reads as a plain space.
bool otherSpace(char32_t u)
{
    return u != U' ' && QChar::category(u) == QChar::Separator_Space;
}

// Whether a character is one that canonical composition may join with its
// neighbours or replace (a combining mark, a conjoining Hangul letter, a
// singleton such as the Angstrom sign): in a name not in that form, such a
// character and its composed counterpart look the same.
bool composable(char32_t u)
{
    const QChar::Category c = QChar::category(u);
    if (c == QChar::Mark_NonSpacing || c == QChar::Mark_SpacingCombining || c == QChar::Mark_Enclosing)
        return true;
    if ((u >= 0x1100 && u <= 0x11ff) || (u >= 0xa960 && u <= 0xa97f) || (u >= 0xd7b0 && u <= 0xd7ff))
        return true;
    const QString one = QString::fromUcs4(&u, 1);
    return one.normalized(QString::NormalizationForm_C) != one;
}

// The code point of the UTF-8 sequence at bytes[i], with its length in n;
// none (n = 0) where the bytes there are not UTF-8: a stray or missing
// continuation byte, an overlong form, a surrogate or a value past U+10FFFF.
char32_t decodeAt(const QByteArray& bytes, qsizetype i, int& n)
{
    n = 0;
    const auto byte = [&](qsizetype k) { return uchar(bytes.at(k)); };
    const uchar lead = byte(i);
    int length = 0;
    char32_t u = 0;
    char32_t least = 0;
    if (lead < 0x80)
        length = 1, u = lead;
    else if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, u = lead & 0x1f, least = 0x80;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, u = lead & 0x0f, least = 0x800;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, u = lead & 0x07, least = 0x10000;
    else
        return 0;
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        u = (u << 6) | (byte(i + k) & 0x3f);
    }
    if (u < least || u > 0x10ffff || (u >= 0xd800 && u <= 0xdfff))
        return 0;
    n = length;
    return u;
}

} // namespace

namespace detail {

// Stands in a shortened path for the folders left out.
constexpr QChar kLeftOut = u'…';

// A name as a message may show it, from the bytes it is on disk. One that
// needs no escape is shown as it is. Any other is shown between double
// quotes, with escapes for the control characters (a newline would split the
// message and could make a line of its own), for the characters that cannot
// be seen or that turn the direction of text, and for each byte that is not
// UTF-8 (as \xHH), so that two names that differ never look alike. Every
// byte that is not UTF-8 is at least 0x80, and the controls written as \xHH
// are below it: the two never meet. A backslash of the name is doubled and a
// double quote written as \", so that an escape typed as text ("a\u202eb")
// is not taken for the character it stands for. The quotes keep a path,
// whose names are joined by a bare backslash, read one way only: the folder
// "a" holding "nb" shows as a\nb, the one name a<newline>b as "a\nb". A
// name that is just the mark of a shortened path is quoted too. No name
// Windows allows holds a control character, a backslash or a double quote:
// such names stay as they are. What would read the same as something else is
// escaped as well: a space other than the plain one, the braille blank, the
// private-use characters, the characters drawn as a backslash, and, in a
// name not in composed form (NFC), each character that composition joins or
// replaces ("e" and a combining acute accent shows as e\u0301, not as "é").
// A name that begins or ends with a space is quoted, so that the space is
// seen.
QString shown(const QByteArray& name)
{
    QString out;
    bool quoted = name.startsWith(' ') || name.endsWith(' ');
    const QString text = QString::fromUtf8(name);
    const bool decomposed = text.normalized(QString::NormalizationForm_C) != text;
    const auto escape = [&](const QString& text) {
        out += text;
        quoted = true;
    };
    for (qsizetype i = 0; i < name.size();) {
        int n = 0;
        const char32_t u = decodeAt(name, i, n);
        if (n == 0) {
            escape(QStringLiteral("\\x%1").arg(uint(uchar(name.at(i))), 2, 16, QLatin1Char('0')));
            ++i;
            continue;
        }
        i += n;
        if (u == '\\')
            escape(QStringLiteral("\\\\"));
        else if (u == '"')
            escape(QStringLiteral("\\\""));
        else if (u == '\n')
            escape(QStringLiteral("\\n"));
        else if (u == '\r')
            escape(QStringLiteral("\\r"));
        else if (u == '\t')
            escape(QStringLiteral("\\t"));
        else if (u < 0x20 || u == 0x7f)
            escape(QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0')));
        else if ((u >= 0x80 && u < 0xa0) || invisible(u) || otherSpace(u) || drawnAsBlankOrAnything(u) ||
                 drawnAsBackslash(u) || (decomposed && composable(u)))
            escape(u <= 0xffff ? QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'))
                               : QStringLiteral("\\U%1").arg(uint(u), 8, 16, QLatin1Char('0')));
        else
            out += QString::fromUcs4(&u, 1);
    }
    if (quoted || (out.size() == 1 && out.front() == kLeftOut))
        return QLatin1Char('"') + out + QLatin1Char('"');
    return out;
}

namespace {

// About how wide a text is in a message, in the width of a Latin letter:
// the wide characters (CJK, kana, Hangul, full-width forms) count twice.
qsizetype columns(QStringView text)
{
    const auto wide = [](char32_t u) {
        return (u >= 0x1100 && u <= 0x115f) || (u >= 0x2e80 && u <= 0xa4cf) || (u >= 0xac00 && u <= 0xd7a3) ||
               (u >= 0xf900 && u <= 0xfaff) || (u >= 0xfe30 && u <= 0xfe4f) || (u >= 0xff00 && u <= 0xff60) ||
               (u >= 0xffe0 && u <= 0xffe6) || (u >= 0x20000 && u <= 0x3fffd);
    };
    qsizetype n = 0;
    for (const char32_t u : text.toUcs4())
        n += wide(u) ? 2 : 1;
    return n;
}

} // namespace

QString shownBelow(const QString& folder, const QByteArray& relative)
{
    QStringList names;
    for (const QByteArray& part : relative.split('/'))
        names << shown(part);
    QString whole = folder;
    for (const QString& name : std::as_const(names))
        whole += QLatin1Char('\\') + name;
    if (columns(whole) <= kShownPathColumns || names.size() < 2)
        return whole;
    // The folder and the entry's own name stay whole; of the folders
    // between them, those nearest the entry are kept while they fit.
    QString tail = names.takeLast();
    qsizetype room = kShownPathColumns - columns(folder) - columns(tail) - 4; // "\…\" and "\"
    while (!names.isEmpty() && columns(names.last()) + 1 <= room) {
        room -= columns(names.last()) + 1;
        tail.prepend(names.takeLast() + QLatin1Char('\\'));
    }
    if (names.isEmpty())
        return folder + QLatin1Char('\\') + tail;
    return folder + QLatin1Char('\\') + kLeftOut + QLatin1Char('\\') + tail;
}

#ifndef _WIN32
QString linkName(QChar drive, const QList<QByteArray>& parts, qsizetype at)
{
    QStringList names;
    for (qsizetype i = 1; i <= at && i < parts.size(); ++i)
        names << shown(parts.at(i));
    return drive + QStringLiteral(":\\") + names.join(QLatin1Char('\\'));
}
#endif

} // namespace detail

} // namespace platform
