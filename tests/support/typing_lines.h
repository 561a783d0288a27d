#pragma once
#include "typing/data/typing_texts.h"

// The lines of a typing text looked up as the typing windows look them up,
// the set key given instead of read from the set chooser.
namespace testdata {

inline QStringList examLines(const QString& key)
{
    return typing::linesOf(typing::examTexts(), key);
}

inline QStringList standaloneLines(const QString& key)
{
    return typing::linesOf(typing::standaloneTexts(), key);
}

} // namespace testdata
