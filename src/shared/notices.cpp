/*
 * Builds small notice windows from three designs: the window, its one label and its button. The
 * shared constructor does all the work, and each derived class supplies only texts, sizes and
 * fonts. The button hides the window and then unloads it.
 */
#include "shared/notices.h"
#include "common/forms/declare.h"

// The derived constructors pass temporaries that live only until this constructor returns, so no
// pointer to a design may be kept beyond it.
NoticeForm::NoticeForm(const Design& window, const forms::Design& label, const forms::Design& button)
{
    design(window);
    CONTROL(Label1, this, .like = &label, .back = window.back, .wrap = true);
    // The fallback face runs a little wider than the face the design names: let a
    // one-line notice take the room it needs inside the window.
    const int needed = Label1->fontMetrics().horizontalAdvance(Label1->text()) + 2;
    // The label grows at most to the window's right edge: at x 40 in a window 264 wide, a text
    // needing 230 gets 224. This is measured once, for the design's own text; a text set later
    // does not run it again.
    if (needed > Label1->width())
        Label1->resize(std::min(needed, width() - Label1->x()), Label1->height());
    CONTROL(Command1, this, .like = &button);
    on(Command1, &NoticeForm::Command1_Click);
}

void NoticeForm::Command1_Click()
{
    Hide();
    Unload();
}

Form17::Form17()
    : NoticeForm({.caption = "报警", .width = 3960, .height = 1980},
                 {.caption = "  考试时间还有最后5分钟！",
                  .at = {600, 480, 2895, 255},
                  .font = appearance::font("宋体", 12)},
                 {.caption = "关闭窗口", .at = {1200, 1320, 1455, 375}})
{
}

Form18::Form18()
    : NoticeForm({.caption = "考试结束", .width = 4035, .height = 1920},
                 {.caption = "考试时间已到，请交卷！",
                  .at = {840, 480, 2655, 255},
                  .font = appearance::font("宋体", 12)},
                 {.caption = "确定", .at = {1440, 1320, 855, 375}, .font = appearance::font("宋体", 10.5)})
{
}

Form30::Form30()
    : NoticeForm({.caption = "提示窗口",
                  .width = 5205,
                  .height = 3195,
                  .back = appearance::Orange,
                  .boxes = TitleBoxes::None,
                  .fixed = true},
                 {.caption = "Label1", .at = {120, 120, 4815, 2535}},
                 {.caption = "关闭", .at = {2280, 2760, 735, 375}, .font = appearance::font("宋体", 12)})
{
}

Form58::Form58()
    : NoticeForm({.caption = "提示", .width = 8010, .height = 1665, .back = appearance::Orange},
                 {.caption = "   ", .at = {240, 240, 7575, 855}, .font = appearance::font("宋体", 12)},
                 {.caption = "关闭", .at = {3600, 1200, 855, 375}, .font = appearance::font("宋体", 12)})
{
}
