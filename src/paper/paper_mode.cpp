#include "paper/paper_mode.h"
#include "common/proof.h"
#include "common/store.h"
#include "mockexam/form21_exam_mode.h"

namespace paper {

void beginTimedPaper()
{
    TRAINER_PROOF_POINT();
    Module1::sheet().timedPaper = true;
}

void endTimedPaper()
{
    Module1::sheet().timedPaper = false;
}

bool timedPaperRunning()
{
    return Module1::sheet().timedPaper;
}

bool trainingMode()
{
    // The mode window is not even read while the clock runs: reading it
    // would load it with training mode selected.
    if (timedPaperRunning())
        return false;
    return forms::get<Form21>().Option2(0)->value();
}

} // namespace paper
