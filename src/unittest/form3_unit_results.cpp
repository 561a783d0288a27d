/*
 * Lays out the unit test's result grid and shows the review of one question at a time. The correct
 * letters are copied from the shared store when the form loads, so the unit must be in the store
 * by then; Form4 writes the chosen letters, the score and the grade comment from outside. Tile
 * clicks and the step buttons share the store's current question, and both fill the review box
 * through the same text builder. Leaving only hides the form and brings Form4 back.
 */
#include "unittest/form3_unit_results.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "shared/question_steps.h"
#include "unittest/data/unit_bank.h"
#include "unittest/form4_unit_test_window.h"

using Module1::sheet;

namespace {

// Column i of the grid: tiles, chosen and correct letters share their places.
forms::Twips cell(int i, int top)
{
    // Tiles are 240 twips wide at a pitch of 255, which leaves a gap of 15. Tile 1 starts at 1500
    // and tile 40 at 1500 + 39 * 255 = 11445, ending at 11685, inside the frame's 12360.
    return {1500 + (i - 1) * 255, top, 240, 285};
}

} // namespace

Form3::Form3()
{
    design({.caption = " 评析",
            .width = 12600,
            .height = 8640,
            .back = appearance::White,
            .boxes = TitleBoxes::Minimize,
            .fixed = true});

    const QFont song12 = appearance::font("宋体", 12);
    CONTROL(Frame1, this, .at = {120, 0, 12360, 735});
    CONTROL(Label1, Frame1, .caption = "测验单元：", .at = {240, 300, 1335, 300}, .font = song12);
    CONTROL(Label2, Frame1, .at = {1560, 240, 7215, 375}, .font = appearance::font("宋体", 14.25, true));

    CONTROL(Frame3, this, .at = {120, 780, 12360, 3615});
    CONTROL(Label8, Frame3, .caption = "题号", .at = {120, 270, 1335, 255});
    CONTROL(Label10, Frame3, .caption = "你选择的答案", .at = {120, 570, 1335, 255});
    CONTROL(Label104, Frame3, .caption = "本题正确答案", .at = {120, 870, 1335, 255});
    const QCursor hand = appearance::handCursor();
    // The index runs from 1 so that it equals the question number and the store row. The three
    // rows start 300 twips apart and are 285 high, so a letter stands directly under its tile.
    for (int i = 1; i <= unittest::kQuestions; ++i) {
        CONTROL_AT(Label3, i, Frame3, .caption = QString::number(i), .at = cell(i, 240),
                   .back = UnansweredQuestionColor, .align = Qt::AlignCenter, .link = true, .cursor = hand);
        CONTROL_AT(Label4, i, Frame3, .at = cell(i, 540), .back = appearance::Peach, .align = Qt::AlignCenter,
                   .border = true);
        CONTROL_AT(Label6, i, Frame3, .at = cell(i, 840), .back = appearance::Peach, .align = Qt::AlignCenter,
                   .border = true);
    }

    // The legend: captions with their swatches, left to right.
    CONTROL(Label13, Frame3, .caption = "当前试题：", .at = {1500, 1320, 1215, 255});
    CONTROL(Label59, Frame3, .at = {2700, 1320, 375, 255}, .back = CurrentTileColor, .border = true);
    CONTROL(Label11, Frame3, .caption = "未做试题：", .at = {3600, 1320, 1215, 255});
    CONTROL(Label63, Frame3, .at = {4800, 1320, 375, 255}, .back = exam::UntouchedTileColor, .border = true);
    CONTROL(Label7, Frame3, .caption = "做对试题：", .at = {5700, 1320, 1215, 255});
    CONTROL(Label65, Frame3, .at = {6900, 1320, 375, 255}, .back = exam::RightAnswerColor, .border = true);
    CONTROL(Label5, Frame3, .caption = "做错试题：", .at = {7800, 1320, 1215, 255});
    CONTROL(Label67, Frame3, .at = {9000, 1320, 375, 255}, .back = exam::WrongAnswerColor, .border = true);

    CONTROL(Label150, Frame3, .caption = "测验结果", .at = {120, 1800, 1335, 300},
            .font = appearance::font("宋体", 10.5, true));
    CONTROL(Label153, Frame3, .caption = "本单元测验得分：", .at = {240, 2400, 2175, 300}, .font = song12);
    CONTROL(Label157, Frame3, .at = {2400, 2220, 1815, 615}, .fore = appearance::Red,
            .font = appearance::font("宋体", 21.75, true), .align = Qt::AlignCenter, .border = true);
    CONTROL(Label139, Frame3, .caption = "结论", .at = {4440, 2400, 615, 300}, .font = song12);
    CONTROL(Text1, Frame3, .at = {5160, 1920, 7020, 1515}, .font = appearance::font("宋体", 14.25, true));

    CONTROL(Frame2, this, .at = {120, 4440, 12360, 3615});
    CONTROL(Label106, Frame2, .caption = "说明：单击上面的题号标签可在下面迅速看到该题的内容和分析：",
            .at = {120, 240, 10095, 285}, .back = appearance::LightCyan, .fore = appearance::Maroon,
            .align = Qt::AlignLeft | Qt::AlignVCenter);
    CONTROL(Label140, Frame2, .caption = "试题分析", .at = {120, 660, 1335, 255});
    CONTROL(Text2, Frame2, .caption = "Text2", .at = {120, 960, 10095, 2535}, .font = song12, .locked = true);
    CONTROL(Frame4, Frame2, .at = {10440, 900, 1695, 1455});
    CONTROL_AT(cmd, 0, Frame4, .caption = "上一题", .at = {240, 300, 1215, 375});
    CONTROL_AT(cmd, 1, Frame4, .caption = "下一题", .at = {240, 900, 1215, 375});
    CONTROL(Command5, this, .caption = "返回", .at = {11160, 8160, 1215, 375});

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text2);

    on(Label3, &Form3::Label3_Click);
    on(cmd, &Form3::cmd_Click);
    on(Command5, &Form3::Command5_Click);
}

// Builds the review from the store's rows at the moment of the call, not from the grid, so it
// describes whichever unit the store holds then. n is a store row, counted from 1.
QString Form3::UnitReviewText(int n)
{
    auto& s = sheet();
    const QString crlf = QStringLiteral("\r\n");
    return s.QuestionStem()[n].text() + crlf + s.OptionA()[n].text() + crlf + s.OptionB()[n].text() + crlf +
           s.OptionC()[n].text() + crlf + s.OptionD()[n].text() + crlf + QStringLiteral("正确答案：") +
           s.AnswerKey()[n].text() + crlf + QStringLiteral("试题分析：") + s.AnalysisText()[n].text();
}

void Form3::Form_Load()
{
    // Every load shows the grid; the callers that only load it hide it again.
    Show();
    // The question number, the green tile and the review text are set together, so that the step
    // buttons start from the question on view.
    sheet().currentQuestion = 1;
    appearance::setBackColor(Label3(1), CurrentTileColor);
    Text2->setText(UnitReviewText(1));
    // These letters are a copy: loading another unit into the store does not change them. That is
    // why Form4 unloads this form after a change of unit and loads it afresh.
    for (int i = 1; i <= unittest::kQuestions; ++i)
        Label6(i)->setText(sheet().AnswerKey()[i].text());
}

void Form3::Label3_Click(int k)
{
    // Verdicts are worked out again from the two letters on the grid, not taken from Form4's
    // record. Repainting the whole row also takes the green off the tile that was current before.
    for (int i = 1; i <= unittest::kQuestions; ++i) {
        // An unanswered tile stays on the button face the grid was drawn with.
        const judge::Verdict verdict = judge::choice(Label6(i)->text(), Label4(i)->text());
        appearance::setBackColor(Label3(i), exam::tileColor(verdict, UnansweredQuestionColor));
    }
    // This follows the loop so that green covers the verdict colour of tile k; painted earlier, it
    // would be overwritten.
    sheet().currentQuestion = k;
    appearance::setBackColor(Label3(k), CurrentTileColor);
    Text2->setText(UnitReviewText(k));
}

void Form3::cmd_Click(int index)
{
    // Stepping starts from the store's current question, so after a click on tile 12 the buttons
    // move on from 12. The store's question count is handed over as the upper end.
    auto& s = sheet();
    const int n = questions::step(s.currentQuestion.number(), questions::pressOf(index), s.questionCount.number(),
                                  QStringLiteral("请单击“下一题”按钮。"), QStringLiteral("本单元测验试题完毕！"));
    // Written back before the text is shown, so that the next press counts from here.
    s.currentQuestion = n;
    Text2->setText(UnitReviewText(n));
}

void Form3::Command5_Click()
{
    // Hidden rather than unloaded, the form keeps its letters and colours, and the candidate can
    // go on answering in Form4 and return to the same grid.
    Hide();
    forms::get<Form4>().Show();
}

void Form3::onCloseBox()
{
    // Closed by its title bar, the grid leads back to the unit test as "返回"
    // does; unloading it would leave no window on screen.
    Command5_Click();
}
