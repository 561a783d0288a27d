#include "shell/form70_syllabus.h"
#include "shell/data/syllabus.h"

Form70::Form70()
{
    setWindowTitle(QStringLiteral("《计算机应用基础》考试大纲"));
    setClientSizeTwips(10515, 8835);
    Text1 = new TextBox(this, QStringLiteral("Text1"), QStringLiteral("Text1"));
    vb::place(Text1, 0, 0, 10455, 8775);
    Text1->setLocked(true);
}

void Form70::Form_Load()
{
    Text1->setText(syllabus::currentText());
}
