#include "shell/form64_old_syllabus.h"
#include "common/forms/declare.h"
#include "shell/data/syllabus.h"

Form64::Form64()
{
    design({.caption = "《计算机应用基础》考试大纲（最新版）", .width = 10515, .height = 8235});
    CONTROL(Text1, this, .caption = "Text1", .at = {0, 0, 10455, 8175}, .locked = true);
}

void Form64::Form_Load()
{
    Text1->setText(syllabus::olderText());
}
