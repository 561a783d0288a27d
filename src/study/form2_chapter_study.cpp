/*
 * Lets the user pick a chapter and exam point, shows the outline and opens the exercise window for
 * that selection. A chapter option refills the list, and a list row fills the outline box. The
 * window is hidden rather than unloaded when the exercises open, because shared::selectedChapter
 * and shared::selectedExamPoint keep reading its controls.
 */
#include "study/form2_chapter_study.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "platform/services.h"
#include "shared/selections.h"
#include "shell/form59_main_menu.h"
#include "study/data/outlines.h"
#include "study/form7_exercises.h"

Form2::Form2()
{
    design({.caption = "学习科目", .width = 10905, .height = 5805, .boxes = TitleBoxes::None, .fixed = true});

    const QFont heading = appearance::font("宋体", 12);
    CONTROL(Frame2, this, .caption = "选择学习章节", .at = {120, 120, 5535, 5175}, .fore = appearance::DarkBlue,
            .font = heading);
    CONTROL(Frame3, Frame2, .at = {120, 240, 2295, 4695});
    const int tops[] = {360, 960, 1560, 2160, 2760, 3360};
    // The option index is the chapter number itself, so the position array is shifted by two:
    // chapter 2 takes tops[0] and chapter 7 takes tops[5].
    for (int k = 2; k <= 7; ++k)
        CONTROL_AT(Optton, k, Frame3, .caption = study::chapterCaption(k), .at = {120, tops[k - 2], 2055, 495},
                   .fore = appearance::Black, .font = appearance::font("宋体", 9, true));
    CONTROL(Frame5, Frame2, .at = {2520, 240, 2895, 4695});
    // The list has no font of its own: the system's 宋体 9 pt, in which the
    // longest exam point fits the list's width.
    CONTROL(List1, Frame5, .at = {120, 240, 2655, 4200}, .fore = appearance::Black,
            .font = appearance::font("宋体", 9));

    CONTROL(Frame1, this, .caption = "考点概述", .at = {5760, 120, 5055, 4335}, .fore = appearance::DarkBlue,
            .font = heading);
    CONTROL(Text1, Frame1, .at = {120, 360, 4815, 3855}, .fore = appearance::Black,
            .font = appearance::font("宋体", 14.25));
    // Six outlines are longer than the box; a scroll bar shows only for them,
    // so no outline is cut off without a sign that more follows.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    CONTROL(Frame4, this, .at = {5760, 4440, 5055, 855});
    CONTROL(Command1, Frame4, .caption = "本章节同步习题训练", .at = {720, 240, 3255, 495},
            .font = appearance::font("宋体", 15, true));
    CONTROL(Command3, this, .caption = "返回", .at = {10080, 5400, 615, 375}, .back = appearance::Salmon,
            .font = appearance::font("宋体", 12));

    on(Optton, &Form2::Optton_Click);
    on(List1, &Form2::List1_Click);
    on(Command1, &Form2::Command1_Click);
    on(Command3, &Form2::Command3_Click);
    setTabOrder(Command3, Optton(2));
    Command3->setFocus();
}

int Form2::selectedChapter() const
{
    // The options are scanned upwards and the first set one wins; 0 matches no chapter, so the
    // outline lookups then return empty results.
    for (int k = 2; k <= 7; ++k)
        if (Optton(k)->value())
            return k;
    return 0;
}

void Form2::Form_Load()
{
    Optton(2)->setValue(true);
    List1->setListIndex(0);
}

// The old outline is cleared before the list is refilled, since List1_Click leaves the box alone
// when it finds no text. Row 0 is selected last because it does not exist until the titles have
// been added.
void Form2::Optton_Click()
{
    List1->clear();
    Text1->setText(QString());
    const int k = selectedChapter();
    for (const QString& title : study::examPointTitles(k))
        List1->addItem(title);
    List1->setListIndex(0);
    Command1->setEnabled(true);
}

void Form2::List1_Click()
{
    // Chapter and row are read from the controls at each click, so the row must belong to the
    // chapter currently listed.
    const QString text = study::outline(selectedChapter(), List1->listIndex());
    if (!text.isEmpty())
        Text1->setText(text);
}

void Form2::Command1_Click()
{
    if (!Text1->text().isEmpty()) {
        // Touching the header loads the exercise window, whose load fills the
        // store from this window's selection before the captions are written.
        OptionButton* chapter = Optton(selectedChapter());
        forms::get<Form7>().Label4->setText(chapter ? chapter->text() : QString());
        QListWidgetItem* item = List1->currentItem();
        // currentItem() is null when the list has no current row; the caption is then empty.
        forms::get<Form7>().Label5->setText(item ? item->text() : QString());
    } else {
        platform::services().messageBox->show(
            {QStringLiteral("请先选择学习章节"), exam::programTitle(), platform::Buttons::Ok, platform::Icon::None});
    }
    forms::get<Form7>().Show();
    Hide();
    // Exercise numbers start at 1, and this agrees with Form7::Form_Load, which displays row 1 by
    // itself.
    Module1::sheet().currentQuestion = 1;
}

// Unlike Command1_Click, this path also unloads the window, since no exercise window is left
// reading its selection.
void Form2::Command3_Click()
{
    Hide();
    Unload();
    forms::get<Form59>().Show();
}

namespace shared {
// These two functions give other windows the selection without their having to touch the controls
// of Form2.
int selectedChapter()
{
    return forms::get<Form2>().selectedChapter();
}
int selectedExamPoint()
{
    return forms::get<Form2>().selectedExamPoint();
}
} // namespace shared
