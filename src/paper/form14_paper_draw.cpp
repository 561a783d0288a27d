#include "paper/form14_paper_draw.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "paper/exam_start.h"
#include "paper/form15_start_notice.h"

Form14::Form14()
{
    design(paper::startScreen(QStringLiteral("正在组卷"), QStringLiteral("start_drawing.png")));
    TIMER(Timer1, exam::StartDelay, true);
    on(Timer1, &Form14::Timer1_Timer);
}

void Form14::Timer1_Timer()
{
    // The set drawn here stands in the set chooser only until the exam
    // start draws again.
    paper::drawOnTick(Timer1);
    forms::get<Form15>().Show();
    Unload();
}
