#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "shared/results_legend.h"

// "笔试模考结果": the result sheet of the written paper. While the paper is
// worked its 55 tiles are the only record of how each item went (the
// section windows colour them; the first colouring creates the sheet,
// hidden). The hand-in writes the two scores and shows the sheet, which then
// reviews any item by its tile or by stepping. "返回" ends the paper.
class Form60 : public Form, public ResultsLegend {
    Q_OBJECT
public:
    Form60();

    Frame* Frame1;               // single choice tiles
    Frame* Frame2;               // fill-in tiles
    Frame* Frame3;               // short-answer tiles
    ControlArray<Label> Label10; // tiles 1..55
    Frame* Frame7;               // 本次考试得分
    Label* Label1;
    Label* Label2; // single-choice score
    Label* Label3;
    Label* Label4; // fill-in score
    Label* Label5;
    Frame* Frame4;  // 试题分析
    TextBox* Text2; // the review
    Frame* Frame5;
    ControlArray<Button> cmd; // 0 上一题, 1 下一题
    Label* Label106;
    Button* Command5; // 返回

    // Tile i's colour (WrittenStatusTiles); tiles outside 1..55 do not exist,
    // writing one changes nothing and reading one gives the untouched colour.
    void setTileColor(int item, unsigned color);
    unsigned tileColor(int item) const;
    // Which tile is bold, 0 for none.
    int boldTile() const;

    // What the hand-in's showing does: the review starts at item 1.
    void openReview();

protected:
    void Form_Load() override;
    // Closing the sheet ends the paper as "返回" does, so the set chooser comes back.
    void onCloseBox() override { Command5_Click(); }

private:
    void Label10_Click(int index);
    void cmd_Click(int index);
    void Command5_Click();
    void setBold(int item);
};
