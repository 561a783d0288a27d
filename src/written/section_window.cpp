/*
 * Lays out the controls the written section windows share and turns clicks on them into calls of
 * the written paper's procedures. A subclass supplies the stepping, the action button's work and
 * the capture of a typed answer through virtual methods. In exam mode the answer on screen is
 * captured before a section change or a hand-in. On a section change the target window is entered
 * first, and only then is this one hidden.
 */
#include "written/section_window.h"
#include "common/forms/declare.h"
#include "common/store.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

const QString WrittenSectionWindow::HandInCaption = QStringLiteral("交卷");

namespace {
constexpr unsigned kOwnSection = appearance::Yellow;
constexpr unsigned kAction = appearance::DeepOrange;
} // namespace

WrittenSectionWindow::WrittenSectionWindow(Section own, const QString& actionCaption, int width, int height)
{
    design({.caption = "计算机应用基础笔试模拟考试（课程代码：00018）",
            .width = width,
            .height = height,
            .boxes = TitleBoxes::Minimize,
            .fixed = true});

    // The button of the window's own section is yellow and does nothing.
    const auto sectionBack = [own](Section s) {
        return s == own ? std::optional<unsigned>(kOwnSection) : std::nullopt;
    };
    const QFont section = appearance::font("黑体", 12);
    CONTROL(Frame2, this, .caption = "试题类型", .at = {8160, 120, 2055, 4455});
    CONTROL(Command2, Frame2, .caption = "单选题", .at = {240, 360, 1575, 495},
            .back = sectionBack(Section::SingleChoice), .font = section);
    CONTROL(Command3, Frame2, .caption = "填空题", .at = {240, 960, 1575, 495}, .back = sectionBack(Section::FillIn),
            .font = section);
    CONTROL(Command4, Frame2, .caption = "简答题", .at = {240, 1560, 1575, 495},
            .back = sectionBack(Section::ShortAnswer), .font = section);
    CONTROL(Frame3, this, .at = {5640, 4680, 2415, 735});
    CONTROL_AT(cmd, 0, Frame3, .caption = "上一题", .at = {240, 240, 855, 375});
    CONTROL_AT(cmd, 1, Frame3, .caption = "下一题", .at = {1320, 240, 855, 375});
    CONTROL(Command1, this, .caption = actionCaption, .at = {4200, 4920, 1215, 375}, .back = kAction,
            .font = appearance::font("黑体", 10.5, true));
    CONTROL(Label3, this, .at = {240, 4920, 3735, 375}, .fore = appearance::Red, .font = appearance::font("宋体", 12));
    CONTROL(Command5, this, .caption = "返回", .at = {9000, 4920, 735, 375});

    if (own != Section::SingleChoice)
        on(Command2, &WrittenSectionWindow::Command2_Click);
    if (own != Section::FillIn)
        on(Command3, &WrittenSectionWindow::Command3_Click);
    if (own != Section::ShortAnswer)
        on(Command4, &WrittenSectionWindow::Command4_Click);
    // The handler is pure virtual here; the call is resolved at click time, when the subclass is
    // complete, and passes the button's index, 0 for back and 1 for forward.
    on(cmd, &WrittenSectionWindow::cmd_Click);
    on(Command1, &WrittenSectionWindow::Command1_Click);
    on(Command5, &WrittenSectionWindow::Command5_Click);
}

// Takes the item number from CurrentQuestion, so it must run before any call that moves
// CurrentQuestion on.
void WrittenSectionWindow::captureInExamMode()
{
    // The answer on screen counts like one left with "上一题" or "下一题".
    if (written::examMode())
        captureAnswer(Module1::sheet().currentQuestion.number());
}

void WrittenSectionWindow::Command1_Click()
{
    // The caption is the state that picks the button's job: a subclass turns it into the hand-in
    // by setting exactly HandInCaption.
    if (Command1->text() != HandInCaption) {
        action();
        return;
    }
    captureInExamMode();
    written::handIn();
}

void WrittenSectionWindow::Command2_Click()
{
    // Entering first would make CurrentQuestion 1, and the text typed here would be captured under
    // that number.
    captureInExamMode();
    written::enterSingleChoice(1, true);
    Hide();
}

void WrittenSectionWindow::Command3_Click()
{
    captureInExamMode();
    written::enterFillIn(written::kFirstFillIn);
    Hide();
}

void WrittenSectionWindow::Command4_Click()
{
    captureInExamMode();
    written::enterShortAnswer(written::kFirstShort);
    Hide();
}

void WrittenSectionWindow::Command5_Click()
{
    // With true the result sheet stays open; the window's close box ends up here too.
    written::endPaper(true);
}
