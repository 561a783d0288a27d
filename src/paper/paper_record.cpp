#include "paper/paper_record.h"
#include "common/exam_constants.h"
#include "common/store.h"
#include "paper/form71_paper_results.h"

using Module1::sheet;

namespace paper {

void clearRecord()
{
    Module1::Store& s = sheet();
    for (int q = 1; q <= Module1::LastQuestion; ++q)
        s.chosenLetters[size_t(q)].clear();
    s.paperVerdicts.clear();
    forms::unload<Form71>();
}

QString storedLetters(int q)
{
    return q >= 0 && q < Module1::kRows ? sheet().chosenLetters[size_t(q)] : QString();
}

void writeTile(int q, unsigned color)
{
    if (q < 1 || q > Module1::LastQuestion)
        return;
    // Loading the results window leaves CurrentQuestion as it is.
    appearance::setBackColor(forms::get<Form71>().Label10(q), color);
}

void recordVerdict(int q, judge::Verdict verdict)
{
    sheet().paperVerdicts.record(q, verdict);
}

void recordAnswer(int q, const QString& letters, judge::Verdict verdict)
{
    if (q < 0 || q >= Module1::kRows)
        return;
    QString& stored = sheet().chosenLetters[size_t(q)];
    const bool answeredBefore = !stored.isEmpty();
    stored = letters;
    if (letters.isEmpty()) {
        recordVerdict(q, judge::Verdict::Blank);
        if (answeredBefore)
            writeTile(q, exam::UntouchedTileColor);
        return;
    }
    writeTile(q, exam::tileColor(verdict));
    recordVerdict(q, verdict);
}

} // namespace paper
