#include "paper/paper_mode.h"
#include "mockexam/form21_exam_mode.h"
#include "paper/form20_time_bar.h"

namespace paper {

bool timedPaperRunning()
{
    return forms::isLoaded<Form20>() && forms::get<Form20>().Timer1->isEnabled();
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
