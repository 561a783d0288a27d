#include "written/form60_written_results.h"
#include "common/store.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

using Module1::sheet;
using written::ReviewRoute;

namespace {

Frame* sheetFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height)
{
    auto* f = new Frame(parent, name, caption);
    vb::place(f, left, top, width, height);
    return f;
}

Label* label(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* l = new Label(parent, name, caption);
    vb::place(l, left, top, width, height);
    return l;
}

// A line of the legend: its caption and a swatch of the colour it explains.
void legendLine(QWidget* parent, Label*& caption, const QString& captionName, const QString& text, Label*& swatch,
                const QString& swatchName, int top, unsigned color)
{
    caption = label(parent, captionName, text, 240, top, 975, 255);
    vb::setBackColor(caption, 0xFFFFFF);
    swatch = label(parent, swatchName, QString(), 1320, top, 375, 255);
    swatch->setBorder(true);
    vb::setBackColor(swatch, color);
}

} // namespace

Form60::Form60()
{
    setWindowTitle(QStringLiteral("笔试模考结果"));
    setClientSizeTwips(9030, 6330);
    setTitleBoxes(true, false);
    setFixedBorder(true);

    Frame1 = sheetFrame(this, QStringLiteral("Frame1"), QStringLiteral("单选题（本大题共34小题，每小题1分，共34分）"),
                        120, 120, 6495, 1215);
    Frame2 = sheetFrame(this, QStringLiteral("Frame2"), QStringLiteral("填空题（本大题共15小题，每小题2分，共30分）"),
                        120, 1440, 6495, 855);
    Frame3 = sheetFrame(this, QStringLiteral("Frame3"), QStringLiteral("简答题（本大题共6小题，每小题6分，共36分）"),
                        120, 2520, 6495, 855);
    // Rows of tiles: the frame, the first item of the row and how many it holds.
    const struct {
        Frame* frame;
        int first;
        int count;
        int top;
    } rows[] = {{Frame1, 1, 17, 360}, {Frame1, 18, 17, 720}, {Frame2, 35, 15, 360}, {Frame3, 50, 6, 360}};
    for (const auto& row : rows) {
        for (int i = row.first; i < row.first + row.count; ++i) {
            Label* tile = label(row.frame, arrayName(QStringLiteral("Label10"), i), QString::number(i),
                                240 + 360 * (i - row.first), row.top, 255, 255);
            tile->setAlignment(Qt::AlignCenter);
            tile->setClickable(true);
            connect(tile, &Label::Click, this, [this, i] { Label10_Click(i); });
            Label10.add(i, tile);
        }
    }

    Frame6 = sheetFrame(this, QStringLiteral("Frame6"), QStringLiteral("说明"), 6720, 120, 2175, 3255);
    legendLine(Frame6, Label8, QStringLiteral("Label8"), QStringLiteral("已做试题："), Label9, QStringLiteral("Label9"),
               480, written::AttemptedColor);
    legendLine(Frame6, Label11, QStringLiteral("Label11"), QStringLiteral("未做试题："), Label63,
               QStringLiteral("Label63"), 960, written::UntouchedTileColor);
    legendLine(Frame6, Label7, QStringLiteral("Label7"), QStringLiteral("做对试题："), Label65, QStringLiteral("Label65"),
               1440, written::RightAnswerColor);
    legendLine(Frame6, Label6, QStringLiteral("Label6"), QStringLiteral("做错试题："), Label67, QStringLiteral("Label67"),
               1920, written::WrongAnswerColor);

    Frame7 = sheetFrame(this, QStringLiteral("Frame7"), QStringLiteral("本次考试得分"), 120, 3480, 1935, 2655);
    Label1 = label(Frame7, QStringLiteral("Label1"), QStringLiteral("单选题："), 120, 360, 1095, 255);
    Label2 = label(Frame7, QStringLiteral("Label2"), QString(), 840, 240, 855, 495);
    Label3 = label(Frame7, QStringLiteral("Label3"), QStringLiteral("填空题："), 120, 1080, 1095, 255);
    Label4 = label(Frame7, QStringLiteral("Label4"), QString(), 840, 960, 855, 495);
    for (Label* score : {Label2, Label4}) {
        vb::setForeColor(score, 0xFF);
        score->setFont(vb::font(QStringLiteral("黑体"), 15.75, true));
    }
    Label5 = label(Frame7, QStringLiteral("Label5"), QStringLiteral("简答题考生可参考答案给自己打分！"), 120, 1800, 1695,
                   375);
    Label5->setWordWrap(true);

    Frame4 = sheetFrame(this, QStringLiteral("Frame4"), QStringLiteral("试题分析"), 2160, 3480, 6735, 2655);
    vb::setBackColor(Frame4, 0xFFFFFF);
    Text2 = new TextBox(Frame4, QStringLiteral("Text2"), QString());
    vb::place(Text2, 120, 240, 6495, 1455);
    Text2->setLocked(true);
    Frame5 = sheetFrame(Frame4, QStringLiteral("Frame5"), QString(), 3240, 1680, 2175, 735);
    vb::setBackColor(Frame5, 0xFFFFFF);
    for (int i = 0; i < 2; ++i) {
        auto* b = new Button(Frame5, arrayName(QStringLiteral("cmd"), i),
                             i == 0 ? QStringLiteral("上一题") : QStringLiteral("下一题"));
        vb::place(b, 120 + 1080 * i, 240, 855, 375);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        cmd.add(i, b);
    }
    Label106 = label(Frame4, QStringLiteral("Label106"), QStringLiteral("说明：单击上面的题号标签可迅速看到该题的内容和分析。"),
                     120, 1920, 2895, 375);
    Label106->setWordWrap(true);
    vb::setBackColor(Label106, 0xFFFF80);
    vb::setForeColor(Label106, 0x80);
    Command5 = new Button(Frame4, QStringLiteral("Command5"), QStringLiteral("返回"));
    vb::place(Command5, 5640, 1920, 735, 375);
    Command5->setFont(vb::font(QStringLiteral("宋体"), 9));

    // The navigation frame reaches a pixel into the review box; the box's
    // border stays whole.
    Text2->raise();

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text2);

    connect(Command5, &QPushButton::clicked, this, &Form60::Command5_Click);
}

void Form60::Form_Load()
{
    // Every tile untouched and regular; CurrentQuestion stays with the
    // section window whose record created the sheet.
    for (const auto& [i, tile] : Label10.items())
        vb::setBackColor(tile, written::UntouchedTileColor);
    setBold(0);
    Text2->setText(written::reviewText(sheet(), 1, ReviewRoute::Tile));
}

void Form60::setTileColor(int item, unsigned color)
{
    if (Label* tile = Label10(item))
        vb::setBackColor(tile, color);
}

unsigned Form60::tileColor(int item) const
{
    const Label* tile = Label10(item);
    return tile ? vb::backColor(tile) : written::UntouchedTileColor;
}

int Form60::boldTile() const
{
    for (const auto& [i, tile] : Label10.items())
        if (tile->font().bold())
            return i;
    return 0;
}

void Form60::setBold(int item)
{
    for (const auto& [i, tile] : Label10.items()) {
        QFont f = tile->font();
        f.setBold(i == item);
        tile->setFont(f);
    }
}

void Form60::openReview()
{
    Show();
    sheet().currentQuestion = 1;
    setBold(0);
    Text2->setText(written::reviewText(sheet(), 1, ReviewRoute::Tile));
}

void Form60::Label10_Click(int index)
{
    sheet().currentQuestion = index;
    setBold(index);
    Text2->setText(written::reviewText(sheet(), index, ReviewRoute::Tile));
}

void Form60::cmd_Click(int index)
{
    const int item = index == 0 ? written::stepBack(QStringLiteral("请单击“下一题”按钮。"))
                                : written::stepOnWithin(QStringLiteral("试题完毕！"));
    const QString text = written::reviewText(sheet(), item, ReviewRoute::Step);
    if (!text.isEmpty())
        Text2->setText(text);
}

void Form60::Command5_Click()
{
    written::endPaper(false);
}
