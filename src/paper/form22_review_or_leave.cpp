#include "paper/form22_review_or_leave.h"
#include "common/forms/declare.h"
#include "legacy/form63_legacy_operation.h"
#include "mockexam/form21_exam_mode.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/paper_hand_in.h"

Form22::Form22()
{
    design({.caption = "提示", .width = 5820, .height = 2160, .boxes = TitleBoxes::None, .fixed = true});

    CONTROL(Frame1, this, .at = {0, 0, 5775, 2055});
    CONTROL(Label1, Frame1,
            .caption = " 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，单击“否”将退出考试。(真实考试没有此项)",
            .at = {360, 360, 5055, 855}, .back = appearance::Peach,
            .font = appearance::font(QStringLiteral("宋体"), 12), .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true);
    CONTROL(Command1, Frame1, .caption = "是", .at = {1920, 1440, 855, 375});
    CONTROL(Command2, Frame1, .caption = "否", .at = {3120, 1440, 855, 375});

    on(Command1, &Form22::Command1_Click);
    on(Command2, &Form22::Command2_Click);
}

void Form22::Command1_Click()
{
    // Each write loads its window when needed, showing none of them.
    const QString leave = QStringLiteral("退出");
    forms::get<Form16>().Label26->setText(leave);
    forms::get<Form35>().Label26->setText(leave);
    forms::get<Form1>().Label46->setText(leave);
    // The legacy window only when it is open: its loading would reset the
    // folder the operation section works in and put its own questions into
    // the rows the review reads.
    const bool legacyOpen = forms::isLoaded<Form63>();
    if (legacyOpen)
        forms::get<Form63>().Label46->setText(leave);
    forms::get<Form16>().Command8->setVisible(true);
    if (legacyOpen)
        forms::get<Form63>().Command2->setVisible(true);
    Hide();
    Unload();
}

void Form22::Command2_Click()
{
    // The cloze section, the results and the banks stay loaded; the next
    // start of a paper clears them.
    paper::closeAnswerWindows();
    Unload();
    forms::get<Form21>().Show();
}
