#pragma once
#include <QString>
#include <map>

// Judging of every question type, kept apart from the windows: a window reads
// what the candidate chose or typed, asks the judge, and records one verdict
// per question on a Scorecard, from which every section score is derived.
namespace judge {

enum class Verdict { Blank, Right, Wrong, Attempted };

// One option letter against a one-letter key (single choice, cloze). An empty
// key matches nothing; no choice is Blank.
Verdict choice(const QString& key, const QString& chosen);

// How a multiple-choice answer stands against its key, as the candidate is
// told it: Incomplete when every chosen letter is in the key yet the key has
// more. An empty key matches nothing.
enum class Combination { Blank, Right, Incomplete, Wrong };
Combination combination(const QString& key, const QString& chosenLetters);

// The ticked letters against a key of several letters: right only when the
// set of letters is exactly the key's, in whatever order they were ticked; an
// incomplete answer scores as a wrong one.
Verdict multiple(const QString& key, const QString& chosenLetters);

// Option letters as a key is written and ticked boxes are stored: at least
// one, each naming one of the first `options` options (A, B, ...), distinct
// and in alphabetical order ("ABD", not "DBA" or "AAB").
bool isLetterSet(const QString& letters, int options = 5);

// A typed answer against the one accepted text: ordinary spaces at both ends
// are dropped, everything else counts (case, width, inner blanks).
Verdict fillIn(const QString& key, const QString& typed);

// A short answer is never marked: any text but blanks is Attempted.
Verdict shortAnswer(const QString& typed);

// Ordinary (ASCII) spaces removed at both ends; full-width spaces and tabs stay.
QString trimSpaces(const QString& text);

// The ticked letters in alphabetical order without repeats ("DBB" -> "BD").
QString normalizeLetters(const QString& letters);

// Questions first..last of a paper, each worth `points` when right.
struct Section {
    int first;
    int last;
    int points;
};

// One verdict per question. Judging a question again replaces its verdict,
// so it can never add its points twice, and a withdrawn answer, recorded as
// Blank, takes its points back; a new paper starts from clear().
class Scorecard {
public:
    void record(int question, Verdict verdict);
    void clear() { verdicts_.clear(); }

    Verdict verdict(int question) const;
    int score(const Section& section) const;
    int count(const Section& section, Verdict verdict) const;

private:
    std::map<int, Verdict> verdicts_;
};

} // namespace judge
