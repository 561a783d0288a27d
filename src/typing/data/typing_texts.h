#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The compiled-in texts of the two Chinese typing windows, the width rule their
// reference lines are cut by, and the judge of a typed line.
//
// The typing task of the mock exam holds twenty texts of eight lines, keyed
// "第1套".."第20套" (content/typing/exam_texts.json); the stand-alone typing
// window holds forty texts of six lines, keyed "第1套".."第40套"
// (content/typing/standalone_texts.json).
namespace typing {

// One typing text: the set key that selects it, what the passage is about, and
// its reference lines in order, each shown above its own input box.
struct TypingText {
    QString key;
    QString topic;
    QStringList lines;
};

inline constexpr int ExamLineCount = 8;
inline constexpr int StandaloneLineCount = 6;

// What a texts file holds: the texts and the lines that describe their design.
struct TypingFile {
    QList<TypingText> texts;
    QStringList designLines;
};
// Reads exam_texts.json or standalone_texts.json; a fault is a content::Fault
// naming the file and field.
TypingFile parseTypingFile(const QByteArray& json, const QString& fileName);

// All texts of the typing task, in key order "第1套".."第20套".
const QList<TypingText>& examTexts();

// The design captions of the typing task's eight line labels, shown when the
// key names no set: lines 1 to 3 of set 1, three passages of the text that
// follows them cut at other places, and the names "Label26" and "Label46".
QStringList examDesignLines();

// All texts of the stand-alone window, in key order "第1套".."第40套".
const QList<TypingText>& standaloneTexts();

// The design captions of the stand-alone window's first five line labels, an
// earlier five-line version of text 1; the sixth label has no caption.
QStringList standaloneDesignLines();

// The lines of the text among `texts` whose key equals `key` exactly (no
// trimming, no width or case folding); empty when no key is equal.
QStringList linesOf(const QList<TypingText>& texts, const QString& key);

// Display width of `text` in half-width columns (GBK bytes): a character of
// the ASCII range counts one, any other character two. A character outside the
// BMP counts once, as one character, although it takes two UTF-16 units.
int gbkWidth(const QString& text);

// True when the typed text is exactly the reference line: the same characters
// in the same order, nothing trimmed or folded. Full-width and half-width forms
// differ ("，" is not ","), and a space or line break typed before or after the
// line is a difference.
bool lineMatches(const QString& typed, const QString& reference);

} // namespace typing
