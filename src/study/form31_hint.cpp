/*
 * Shows the hint text for one requirement and opens its demonstration links or the exercise's
 * answer folder. The caller fills Text1 and decides whether Command1 is visible, while the buttons
 * work out their targets only when clicked.
 */
#include "study/form31_hint.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "platform/services.h"
#include "shared/selections.h"
#include "study/data/exercise_tools.h"
#include "study/form2_chapter_study.h"
#include "study/hint_links.h"

Form31::Form31()
{
    design(
        {.caption = "操作步骤", .width = 5760, .height = 3345, .back = appearance::Peach, .boxes = TitleBoxes::None});

    CONTROL(Text1, this, .caption = "Text1", .at = {120, 120, 5535, 2655}, .font = appearance::font("宋体", 12),
            .locked = true);
    CONTROL(Command3, this, .caption = "操作演示", .at = {1080, 2880, 1455, 375}, .back = appearance::Yellow);
    CONTROL(Command1, this, .caption = "查看答案文件", .at = {3000, 2880, 1455, 375}, .back = appearance::Yellow);
    CONTROL(Command2, this, .caption = "关闭", .at = {4800, 2880, 735, 375});

    createPopMenu(QStringLiteral("内容不可改动"));
    guardRightClick(Text1);
    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Command3);

    on(Command1, &Form31::Command1_Click);
    on(Command2, &Form31::Command2_Click);
    on(Command3, &Form31::Command3_Click);
}

void Form31::Command1_Click()
{
    // Chapter, exam point and exercise are read at click time, so the folder follows the current
    // question rather than the one for which the hint was opened. An empty line means the answer
    // table has no folder, and nothing is started.
    const QString line =
        study::folderCommandLine(study::FolderKind::Answers, shared::selectedChapter(), shared::selectedExamPoint(),
                                 Module1::sheet().currentQuestion.number());
    if (!line.isEmpty())
        platform::services().explorer->run(line, platform::FolderContents::Answers);
}

void Form31::Command2_Click()
{
    Hide();
    Unload();
}

void Form31::Command3_Click()
{
    // The links are derived from the displayed text, so whatever the caller wrote into Text1 also
    // determines the demonstration.
    platform::openLinks(study::hintDemoLinks(Text1->text()), platform::Show::Maximized);
}
