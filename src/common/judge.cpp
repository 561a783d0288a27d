/*
 * Compares a candidate's answers with their keys and keeps one verdict per question, from which
 * section counts and scores are worked out. An empty answer is Blank before any key is looked at.
 */
#include "common/judge.h"
#include <algorithm>

namespace judge {

// Strips only the plain space character; tabs and full-width spaces stay. Text of spaces alone
// comes back empty.
QString trimSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

// Sorting must come first, since std::unique drops only neighbouring repeats: "CABA" becomes
// "AABC", then "ABC".
QString normalizeLetters(const QString& letters)
{
    QString out = letters;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Verdict choice(const QString& key, const QString& chosen)
{
    if (chosen.isEmpty())
        return Verdict::Blank;
    return !key.isEmpty() && chosen == key ? Verdict::Right : Verdict::Wrong;
}

// For key "ACD", "DCA" is Right, "AC" Incomplete and "AB" Wrong.
Combination combination(const QString& key, const QString& chosenLetters)
{
    const QString chosen = normalizeLetters(chosenLetters);
    if (chosen.isEmpty())
        return Combination::Blank;
    const QString wanted = normalizeLetters(key);
    if (!wanted.isEmpty() && chosen == wanted)
        return Combination::Right;
    for (const QChar c : chosen)
        if (!wanted.contains(c))
            return Combination::Wrong;
    return Combination::Incomplete;
}

Verdict multiple(const QString& key, const QString& chosenLetters)
{
    switch (combination(key, chosenLetters)) {
    case Combination::Blank: return Verdict::Blank;
    case Combination::Right: return Verdict::Right;
    // A partly right choice earns no more than a wrong one.
    case Combination::Incomplete:
    case Combination::Wrong: break;
    }
    return Verdict::Wrong;
}

bool isLetterSet(const QString& letters, int options)
{
    if (letters.isEmpty() || letters.size() > options)
        return false;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (letters[i] < u'A' || letters[i].unicode() >= u'A' + options)
            return false;
        // Requiring a strict rise rules out both disorder and repetition.
        if (i > 0 && letters[i] <= letters[i - 1])
            return false;
    }
    return true;
}

// Only the typed text is trimmed; the key is compared as it stands, case included.
Verdict fillIn(const QString& key, const QString& typed)
{
    const QString answer = trimSpaces(typed);
    if (answer.isEmpty())
        return Verdict::Blank;
    return answer == key ? Verdict::Right : Verdict::Wrong;
}

Verdict shortAnswer(const QString& typed)
{
    return trimSpaces(typed).isEmpty() ? Verdict::Blank : Verdict::Attempted;
}

void Scorecard::record(int question, Verdict verdict)
{
    // Blank is stored as absence, so clearing an answer removes its earlier verdict.
    if (verdict == Verdict::Blank)
        verdicts_.erase(question);
    else
        verdicts_[question] = verdict;
}

Verdict Scorecard::verdict(int question) const
{
    const auto it = verdicts_.find(question);
    return it == verdicts_.end() ? Verdict::Blank : it->second;
}

// Both ends of the section count, and unrecorded questions count as Blank.
int Scorecard::count(const Section& section, Verdict verdict) const
{
    int n = 0;
    for (int q = section.first; q <= section.last; ++q)
        n += this->verdict(q) == verdict ? 1 : 0;
    return n;
}

// Seven Right verdicts at 2 points each give 14; other verdicts add nothing.
int Scorecard::score(const Section& section) const
{
    return count(section, Verdict::Right) * section.points;
}

} // namespace judge
