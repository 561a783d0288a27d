#include "paper/form15_start_notice.h"
#include "common/forms/declare.h"
#include "paper/exam_start.h"
#include "paper/form27_exam_loader.h"

Form15::Form15()
{
    design(paper::startScreen(QStringLiteral("考生须知"), QStringLiteral("start_notice.png"), 743));
    CONTROL(Command1, this, .caption = "开始考试", .at = {12480, 10200, 1575, 495},
            .font = appearance::font(QStringLiteral("宋体"), 12, true));
    on(Command1, &Form15::Command1_Click);
}

void Form15::Command1_Click()
{
    forms::get<Form27>().Show();
    Hide();
}
