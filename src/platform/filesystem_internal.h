#pragma once
// What the sources of the file system share among themselves, and nothing
// outside src/platform uses: filesystem.cpp reads Windows paths and words
// the causes of failures, and shown_names.cpp writes the names of entries as
// messages show them. What only this system's own folder code shares (the
// opened folders a reset works from) is in opened_folders.h.
#include "platform/services.h"
#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform::detail {

// Whether two names are the same but for the letter case of A to Z, as
// text or as the bytes on disk. Only those letters count: the set folders'
// names are plain ASCII, and Unicode case folding would take "ſSSQQQ" (long
// s) or a name with the Kelvin sign for one of them, and delete it with the
// candidate's work in it.
inline char32_t asciiLower(char32_t u)
{
    return u >= U'A' && u <= U'Z' ? u + (U'a' - U'A') : u;
}
inline char32_t asciiLower(QChar c)
{
    return asciiLower(char32_t(c.unicode()));
}
inline char32_t asciiLower(char c)
{
    return asciiLower(char32_t(uchar(c)));
}
template <class Name>
bool sameButForAsciiCase(const Name& a, const Name& b)
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](auto c) { return asciiLower(c); };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The drive letter (lower case) of a Windows path, a relative one taken from
// the current directory.
QChar driveOf(const QString& windowsPath, const QString& current);

// A Windows path split into its drive letter (lower case, or 0 for a
// relative path) and its components.
struct WinPath {
    QChar drive;
    QStringList parts;
};
// A path with its drive: a relative one is taken from the current directory,
// and a path with no drive at all lies on C:.
WinPath absolute(const QString& path, const QString& current);
// Resolves "." and ".."; false when ".." would climb above the drive.
bool normalise(QStringList& parts);

// The queue of folder watches a file system's deletions share, where this
// system gives them one; shared by the copies of the file system.
std::shared_ptr<WatchQueue> makeWatchQueue();

// A name as a message may show it, from the bytes it is on disk, with what
// could make two different names look alike written as escapes and, where
// there is one, the name put in double quotes: no two entries below a folder
// show as the same path.
QString shown(const QByteArray& name);

// About how many Latin letters' width a path in a message may take: a line
// of the message box breaks nowhere inside a path, and one much longer is
// cut off.
constexpr qsizetype kShownPathColumns = 80;

// The Windows path of an entry below `folder` (its path below it as bytes,
// parts split by '/'), each part as shown. A path too wide for a message
// keeps the folder and the entry's own name whole and leaves out folders
// between them ("c:\wexam\15010001\WORD1\…\x\y\名字"); a folder named "…" shows
// in quotes.
QString shownBelow(const QString& folder, const QByteArray& relative);

// The Windows path of a link found on the way to a folder: its drive ("c"),
// then the names on disk (parts below the root, the drive's folder first)
// up to the link at place `at`, each as shown.
QString linkName(QChar drive, const QList<QByteArray>& parts, qsizetype at);

} // namespace platform::detail
