#include "shared/form9_analysis.h"
#include "common/forms/declare.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include "shared/demo_links.h"
#include "shared/selections.h"

Form9::Form9()
{
    design({.caption = "操作步骤",
            .width = 6525,
            .height = 3405,
            .back = appearance::Orange,
            .boxes = TitleBoxes::None,
            .fixed = true});

    CONTROL(Text1, this, .caption = "Text1", .at = {120, 120, 6255, 2775}, .font = appearance::font("宋体", 14.25),
            .locked = true);
    CONTROL(Label1, this, .caption = "操作演示", .at = {120, 3000, 1335, 375}, .back = appearance::Blue,
            .fore = appearance::White, .font = appearance::font("宋体", 12), .align = Qt::AlignCenter, .border = true);
    const QCursor hand = appearance::handCursor();
    const QFont link = appearance::font("微软雅黑", 9, false, true);
    for (int i = 1; i <= 6; ++i)
        CONTROL_AT(Label3, i, this, .caption = QString::number(i), .at = {1560 + 480 * (i - 1), 3000, 375, 255},
                   .back = appearance::Yellow, .fore = appearance::DarkBlue, .font = link, .align = Qt::AlignCenter,
                   .hidden = true, .link = true, .cursor = hand);
    CONTROL(Command1, this, .caption = "查看答案", .at = {4560, 3000, 975, 375}, .back = appearance::Peach);
    CONTROL(Command2, this, .caption = "关闭", .at = {5640, 3000, 735, 375});

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);
    Text1->setFocus();

    on(Label3, &Form9::Label3_Click);
    on(Command1, &Form9::Command1_Click);
    on(Command2, &Form9::Command2_Click);
}

void Form9::Form_Load()
{
    // A window created during a chapter exercise or a paper question before
    // the operation questions offers no answer folder; one created for an
    // operation task does.
    const int q = Module1::sheet().currentQuestion.number();
    if (q >= 1 && q < Module1::FirstOperationQuestion)
        Command1->setVisible(false);
}

void Form9::showLinks(int n)
{
    for (int i = 1; i <= std::min(n, 6); ++i)
        Label3(i)->setVisible(true);
}

// Its presses wait, as the exam windows' do, for a reset left running,
// without freezing the window, and run in the order last made.
void Form9::Command1_Click()
{
    folders::afterFolderWork(this, Command1, [] {
        if (const int n = sets::number(shared::selectedSetKey()))
            platform::services().explorer->run(QStringLiteral("explorer /n,") + sets::folder(n, QStringLiteral("答案")),
                                               platform::FolderContents::Answers);
    });
}

void Form9::Command2_Click()
{
    folders::afterFolderWork(this, Command2, [this] {
        Hide();
        Unload();
    });
}

void Form9::Label3_Click(int index)
{
    // The links of the question in hand when the press has its turn.
    folders::afterFolderWork(this, Label3(index), [index] {
        platform::openLinks(shared::analysisDemoLinks(index), platform::Show::Maximized);
    });
}
