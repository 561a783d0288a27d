/*
 * Holds the paper's tiles, whose colours are both the display and the data that handIn turns into
 * scores. Section windows reach them through written::recordTile, which may create the sheet long
 * before it is shown. Once openReview has run, currentQuestion no longer serves the section
 * windows but tells which item is under review; tiles set it directly and the step buttons move on
 * from it. Leaving goes through written::endPaper, which unloads the sheet and with it the
 * colours.
 */
#include "written/form60_written_results.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "shared/question_steps.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

using Module1::sheet;
using written::ReviewRoute;

Form60::Form60()
{
    design({.caption = "笔试模考结果", .width = 9030, .height = 6330, .boxes = TitleBoxes::Minimize, .fixed = true});

    CONTROL(Frame1, this, .caption = "单选题（本大题共34小题，每小题1分，共34分）", .at = {120, 120, 6495, 1215});
    CONTROL(Frame2, this, .caption = "填空题（本大题共15小题，每小题2分，共30分）", .at = {120, 1440, 6495, 855});
    CONTROL(Frame3, this, .caption = "简答题（本大题共6小题，每小题6分，共36分）", .at = {120, 2520, 6495, 855});
    // Rows of tiles: the frame, the first item of the row and how many it holds.
    const struct {
        Frame* frame;
        int first;
        int count;
        int top;
    } rows[] = {{Frame1, 1, 17, 360}, {Frame1, 18, 17, 720}, {Frame2, 35, 15, 360}, {Frame3, 50, 6, 360}};
    // The column is counted from the row's first item: 18 starts its row at 240, and 34, sixteen
    // columns on, stands at 240 + 5760 = 6000.
    for (const auto& row : rows)
        for (int i = row.first; i < row.first + row.count; ++i)
            CONTROL_AT(Label10, i, row.frame, .caption = QString::number(i),
                       .at = {240 + 360 * (i - row.first), row.top, 255, 255}, .align = Qt::AlignCenter, .link = true);

    // The legend: a caption on white and a swatch of the colour it explains.
    declareLegend(this, 3255,
                  {exam::AttemptedColor, exam::UntouchedTileColor, exam::RightAnswerColor, exam::WrongAnswerColor});

    // One design for both score labels, so they keep the same look.
    const forms::Design score{.fore = appearance::Red, .font = appearance::font("黑体", 15.75, true)};
    CONTROL(Frame7, this, .caption = "本次考试得分", .at = {120, 3480, 1935, 2655});
    CONTROL(Label1, Frame7, .caption = "单选题：", .at = {120, 360, 1095, 255});
    CONTROL(Label2, Frame7, .like = &score, .at = {840, 240, 855, 495});
    CONTROL(Label3, Frame7, .caption = "填空题：", .at = {120, 1080, 1095, 255});
    CONTROL(Label4, Frame7, .like = &score, .at = {840, 960, 855, 495});
    CONTROL(Label5, Frame7, .caption = "简答题考生可参考答案给自己打分！", .at = {120, 1800, 1695, 375}, .wrap = true);

    CONTROL(Frame4, this, .caption = "试题分析", .at = {2160, 3480, 6735, 2655}, .back = appearance::White);
    CONTROL(Text2, Frame4, .at = {120, 240, 6495, 1455}, .locked = true);
    CONTROL(Frame5, Frame4, .at = {3240, 1680, 2175, 735}, .back = appearance::White);
    CONTROL_AT(cmd, 0, Frame5, .caption = "上一题", .at = {120, 240, 855, 375});
    CONTROL_AT(cmd, 1, Frame5, .caption = "下一题", .at = {1200, 240, 855, 375});
    CONTROL(Label106, Frame4, .caption = "说明：单击上面的题号标签可迅速看到该题的内容和分析。",
            .at = {120, 1920, 2895, 375}, .back = appearance::LightCyan, .fore = appearance::Maroon, .wrap = true);
    CONTROL(Command5, Frame4, .caption = "返回", .at = {5640, 1920, 735, 375}, .font = appearance::font("宋体", 9));
    // The navigation frame reaches a pixel into the review box; the box's
    // border stays whole.
    Text2->raise();

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text2);

    on(Label10, &Form60::Label10_Click);
    on(cmd, &Form60::cmd_Click);
    on(Command5, &Form60::Command5_Click);
}

// Loading paints over every tile, so it has to be finished before the first verdict is coloured
// in.
void Form60::Form_Load()
{
    // Every tile untouched and regular; CurrentQuestion stays with the
    // section window whose record created the sheet.
    for (const auto& [i, tile] : Label10.items())
        appearance::setBackColor(tile, exam::UntouchedTileColor);
    setBold(0);
    Text2->setText(written::reviewText(sheet(), 1, ReviewRoute::Tile));
}

void Form60::setTileColor(int item, unsigned color)
{
    if (Label* tile = Label10(item))
        appearance::setBackColor(tile, color);
}

unsigned Form60::tileColor(int item) const
{
    const Label* tile = Label10(item);
    return tile ? appearance::backColor(tile) : exam::UntouchedTileColor;
}

// The first bold tile found is the only one, since setBold leaves at most one.
int Form60::boldTile() const
{
    for (const auto& [i, tile] : Label10.items())
        if (tile->font().bold())
            return i;
    return 0;
}

// Rewrites the font of every tile, which also takes the bold off the previous one. Tiles count
// from 1, so 0 matches none and clears them all.
void Form60::setBold(int item)
{
    for (const auto& [i, tile] : Label10.items()) {
        QFont f = tile->font();
        f.setBold(i == item);
        tile->setFont(f);
    }
}

// The load may have run many items earlier, and currentQuestion still names the item where the
// candidate handed in, so number, bold tile and text are all set back here.
void Form60::openReview()
{
    Show();
    sheet().currentQuestion = 1;
    setBold(0);
    Text2->setText(written::reviewText(sheet(), 1, ReviewRoute::Tile));
}

void Form60::Label10_Click(int index)
{
    // Stored so that the step buttons continue from the clicked tile.
    sheet().currentQuestion = index;
    setBold(index);
    Text2->setText(written::reviewText(sheet(), index, ReviewRoute::Tile));
}

void Form60::cmd_Click(int index)
{
    const int item = index == 0 ? questions::stepBack(QStringLiteral("请单击“下一题”按钮。"))
                                : questions::stepOn(QStringLiteral("试题完毕！"));
    // The Step route puts the analysis heading before a short answer's key; a click on the tile
    // shows the same item without it.
    const QString text = written::reviewText(sheet(), item, ReviewRoute::Step);
    // The text is empty for a number outside 1 to 55; the box then keeps what it shows.
    if (!text.isEmpty())
        Text2->setText(text);
}

void Form60::Command5_Click()
{
    // With false this sheet is unloaded too, so the call must stay the last thing done here.
    written::endPaper(false);
}
