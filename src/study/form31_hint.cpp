#include "study/form31_hint.h"
#include "common/store.h"
#include "platform/services.h"
#include "study/data/exercise_tools.h"
#include "study/form2_chapter_study.h"
#include "study/hint_links.h"

Form31::Form31()
{
    setWindowTitle(QStringLiteral("操作步骤"));
    setClientSizeTwips(5760, 3345);
    setBackColor(0xC0E0FF);
    setTitleBoxes(false, false);

    Text1 = new TextBox(this, QStringLiteral("Text1"), QStringLiteral("Text1"));
    vb::place(Text1, 120, 120, 5535, 2655);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));

    Command3 = new Button(this, QStringLiteral("Command3"), QStringLiteral("操作演示"));
    vb::place(Command3, 1080, 2880, 1455, 375);
    Command3->setGraphicalBackColor(0xFFFF);
    Command1 = new Button(this, QStringLiteral("Command1"), QStringLiteral("查看答案文件"));
    vb::place(Command1, 3000, 2880, 1455, 375);
    Command1->setGraphicalBackColor(0xFFFF);
    Command2 = new Button(this, QStringLiteral("Command2"), QStringLiteral("关闭"));
    vb::place(Command2, 4800, 2880, 735, 375);

    createPopMenu(QStringLiteral("内容不可改动"));
    guardRightClick(Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Command3);

    connect(Command1, &QPushButton::clicked, this, &Form31::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form31::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form31::Command3_Click);
}

void Form31::Command1_Click()
{
    const QString line = study::folderCommandLine(study::FolderKind::Answers, study::selectedChapter(),
                                                  study::selectedExamPoint(),
                                                  Module1::sheet().currentQuestion.number());
    if (!line.isEmpty())
        platform::services().explorer->run(line);
}

void Form31::Command2_Click()
{
    Hide();
    Unload();
}

void Form31::Command3_Click()
{
    for (const QString& url : study::hintDemoLinks(Text1->text()))
        platform::services().shell->open(url, platform::Show::Maximized, nullptr);
}
