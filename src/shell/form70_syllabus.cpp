#include "shell/form70_syllabus.h"
#include "common/forms/declare.h"
#include "shell/data/syllabus.h"

Form70::Form70()
{
    design({.caption = "《计算机应用基础》考试大纲", .width = 10515, .height = 8835});
    CONTROL(Text1, this, .caption = "Text1", .at = {0, 0, 10455, 8775}, .locked = true);
}

void Form70::Form_Load()
{
    Text1->setText(syllabus::currentText());
}
