#include "shell/form64_old_syllabus.h"
#include "shell/data/syllabus.h"

Form64::Form64()
{
    setWindowTitle(QStringLiteral("《计算机应用基础》考试大纲（最新版）"));
    setClientSizeTwips(10515, 8235);
    Text1 = new TextBox(this, QStringLiteral("Text1"), QStringLiteral("Text1"));
    vb::place(Text1, 0, 0, 10455, 8175);
    Text1->setLocked(true);
}

void Form64::Form_Load()
{
    Text1->setText(syllabus::olderText());
}
