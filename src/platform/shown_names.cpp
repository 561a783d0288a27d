#include "platform/filesystem_internal.h"
#include <QChar>
#include <QHash>
#include <algorithm>
#include <mutex>
#include <unicode/uspoof.h>

// The names of entries as messages show them: escaped where a name could
// otherwise look like another one, or put lines or text of its own into the
// message.
namespace platform {

namespace {

// Whether a character is escaped by its kind, whatever the font: one that
// cannot be seen or that changes how the text around it runs (the controls
// and the format characters: direction marks and embeddings, zero-width
// characters, the byte order mark, ...), one a font draws as whatever it
// likes or as nothing (the private-use characters, the surrogates, the
// characters this program's Unicode tables do not know, the noncharacters
// U+FDD0 to U+FDEF and the last two of every plane), every separator but the
// plain space (a space other than it reads as it: a no-break space, the
// ideographic space; the line and paragraph separators break the line), and
// U+FFFC, which stands for an object that is not there.
bool escapedByKind(char32_t u)
{
    switch (QChar::category(u)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    case QChar::Separator_Space: return u != U' ';
    default: break;
    }
    const bool noncharacter = (u >= 0xfdd0 && u <= 0xfdef) || (u & 0xfffe) == 0xfffe;
    return noncharacter || u == 0xfffc;
}

// The fillers, letters and marks that are drawn as blank or as nothing: the
// Hangul fillers, the combining grapheme joiner, the Khmer inherent vowels,
// the Mongolian variation selectors, the variation selectors, the Khitan
// filler, and the braille blank, which reads as a space.
bool filler(char32_t u)
{
    return u == 0x034f || u == 0x115f || u == 0x1160 || u == 0x17b4 || u == 0x17b5 || (u >= 0x180b && u <= 0x180f) ||
           u == 0x2800 || u == 0x3164 || (u >= 0xfe00 && u <= 0xfe0f) || u == 0xffa0 || u == 0x16fe4 ||
           (u >= 0xe0100 && u <= 0xe01ef);
}

// Which characters read like a mark of a path: a backslash (between two
// folders of a path), a slash (in a path on this computer), a straight
// double quote (around a name shown escaped) or a straight single quote (two
// of which read as one), a colon (after a drive) or a full stop (a folder's
// "." and ".."). Unicode's confusables data decides (ICU's spoof checker, the
// skeletons of UTS #39), not a list of them: a character reads like a mark
// where its skeleton is the mark's, or the mark's with combining marks
// after it (a slash with a bar over it is still drawn as a slash), or where
// that holds of its compatibility form (NFKC): a full-width, small or
// half-width form reads as what it is a form of. So the Chinese curly
// quotation marks, the ideographs 丶 and 丿 and the kana ノ, which the data
// takes for a quote, a backslash and a slash, are escaped, and so is the
// full-width colon. An overlay (canonical combining class 1: a stroke, a
// slash, a tilde drawn through the character before it) is escaped too: it
// makes that character read as another. The ASCII characters are drawn as
// themselves and stay: of them only the backslash and the double quote have
// escapes of their own. Each character is decided once and kept: the data
// does not change while the program runs.
class PathMarkLookAlikes {
public:
    PathMarkLookAlikes()
    {
        UErrorCode status = U_ZERO_ERROR;
        checker_ = uspoof_open(&status);
        if (U_FAILURE(status))
            checker_ = nullptr;
        for (const char16_t mark : {u'\\', u'/', u'"', u'\'', u':', u'.'})
            marks_ << skeleton(QString(QChar(mark)));
    }

    bool contains(char32_t u)
    {
        if (u < 0x80)
            return false;
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto known = decided_.constFind(u);
        if (known != decided_.constEnd())
            return *known;
        const bool decided = readsAsMark(u);
        decided_.insert(u, decided);
        return decided;
    }

private:
    bool readsAsMark(char32_t u) const
    {
        if (QChar::combiningClass(u) == 1)
            return true;
        const QString one = QString::fromUcs4(&u, 1);
        for (const QString& form : {one, one.normalized(QString::NormalizationForm_KC)}) {
            const QString drawn = skeleton(form);
            for (const QString& mark : marks_) {
                const QList<uint> rest = QStringView(drawn).mid(mark.size()).toUcs4();
                if (drawn.startsWith(mark) &&
                    std::all_of(rest.begin(), rest.end(), [](uint c) { return QChar::isMark(c); }))
                    return true;
            }
        }
        return false;
    }

    // The text as the confusables data draws it: two texts that read alike
    // have one skeleton. Without the data, the text itself.
    QString skeleton(const QString& text) const
    {
        if (!checker_)
            return text;
        QString out(text.size() * 4, Qt::Uninitialized);
        for (;;) {
            UErrorCode status = U_ZERO_ERROR;
            const int32_t n =
                uspoof_getSkeleton(checker_, 0, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()),
                                   reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), &status);
            if (status == U_BUFFER_OVERFLOW_ERROR) {
                out.resize(n);
                continue;
            }
            if (U_FAILURE(status))
                return text;
            out.resize(n);
            return out;
        }
    }

    USpoofChecker* checker_ = nullptr;
    QStringList marks_; // the skeletons of the marks
    std::mutex mutex_;
    QHash<char32_t, bool> decided_;
};

bool drawnAsPathMark(char32_t u)
{
    // Never destroyed: a reset still at work when the program ends may show
    // a name.
    static auto* const lookAlikes = new PathMarkLookAlikes;
    return lookAlikes->contains(u);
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
// escaped as well, by rule: what escapedByKind() names, the fillers, the
// characters that read like a mark of a path (drawnAsPathMark), and, in a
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
        else if (escapedByKind(u) || filler(u) || drawnAsPathMark(u) || (decomposed && composable(u)))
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

QString linkName(QChar drive, const QList<QByteArray>& parts, qsizetype at)
{
    QStringList names;
    for (qsizetype i = 1; i <= at && i < parts.size(); ++i)
        names << shown(parts.at(i));
    return drive + QStringLiteral(":\\") + names.join(QLatin1Char('\\'));
}

} // namespace detail

} // namespace platform
