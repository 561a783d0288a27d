#include "written/paper.h"
#include "common/exam_constants.h"
#include "common/proof.h"
#include "common/store.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "written/data/written_paper.h"
#include "written/form11_written_single_choice.h"
#include "written/form13_written_fill_in.h"
#include "written/form23_written_short_answer.h"
#include "written/form60_written_results.h"

using Module1::sheet;

namespace written {

Form11& openPaper(const QString& key, Mode mode)
{
    TRAINER_PROOF_POINT();
    // A paper left by a section window's "返回" leaves its sheet, its windows
    // and its answers behind; the new paper must neither show nor count them.
    forms::unload<Form60>();
    forms::unload<Form11>();
    forms::unload<Form13>();
    forms::unload<Form23>();
    for (int row = 1; row <= kItems; ++row)
        sheet().OptionE()[row].clear();
    sheet().fillInTries = 0;

    forms::get<Form10>().Combo1->setText(key);
    Form21& modes = forms::get<Form21>();
    modes.Option1(0)->setValue(true);
    modes.Option2(mode == Mode::Exam ? 1 : 0)->setValue(true);

    sheet().currentQuestion = 0;
    // Its load writes the set named in the chooser's box into the store.
    Form11& first = forms::get<Form11>();
    first.Show();
    return first;
}

bool trainingMode()
{
    Form21& modes = forms::get<Form21>();
    return modes.Option1(0)->value() && modes.Option2(0)->value();
}

bool examMode()
{
    Form21& modes = forms::get<Form21>();
    return modes.Option1(0)->value() && modes.Option2(1)->value();
}

void recordTile(int item, judge::Verdict verdict)
{
    // A sheet not created yet has every tile untouched already.
    if (verdict == judge::Verdict::Blank && !forms::isLoaded<Form60>())
        return;
    forms::get<Form60>().setTileColor(item, exam::tileColor(verdict));
}

void keepAnswer(int item, const QString& typed)
{
    const QString answer = judge::trimSpaces(typed);
    sheet().OptionE()[item] = answer;
    // An answer erased before leaving takes its tile back to untouched.
    recordTile(item, item < kFirstShort ? judge::fillIn(sheet().AnswerKey()[item].text(), answer)
                                        : judge::shortAnswer(answer));
}

void enterSingleChoice(int item, bool freshLook)
{
    sheet().currentQuestion = item;
    Form11& window = forms::get<Form11>();
    window.Show();
    if (freshLook) {
        window.resetLook();
        window.Label3->clear();
    }
    window.showItem(item);
    window.restoreChoice();
}

void enterFillIn(int item)
{
    sheet().currentQuestion = item;
    Form13& window = forms::get<Form13>();
    window.Show();
    window.Text2->setText(sheet().QuestionStem()[item].text());
    window.Text1->setText(sheet().OptionE()[item].text());
}

void enterShortAnswer(int item)
{
    sheet().currentQuestion = item;
    Form23& window = forms::get<Form23>();
    window.Show();
    window.Label5->setText(sheet().QuestionStem()[item].text());
    window.Text1->setText(sheet().OptionE()[item].text());
}

void handIn()
{
    TRAINER_PROOF_POINT();
    // Reading the tiles creates the sheet when no item was recorded.
    Form60& results = forms::get<Form60>();
    const Scores scores = score([&results](int i) { return results.tileColor(i); });
    results.Label2->setText(scoreCaption(scores.singleChoice));
    results.Label4->setText(scoreCaption(scores.fillIn));
    results.openReview();
    // A section window the candidate never opened is created hidden here.
    forms::get<Form11>().Hide();
    forms::get<Form13>().Hide();
    forms::get<Form23>().Hide();
}

void endPaper(bool keepResults)
{
    sheet().currentQuestion = 0;
    forms::unload<Form11>();
    forms::unload<Form13>();
    forms::unload<Form23>();
    if (!keepResults)
        forms::unload<Form60>();
    forms::get<Form10>().Show();
}

} // namespace written
