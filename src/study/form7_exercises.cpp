/*
 * Presents the operation exercises of the selected exam point and steps through them. Form_Load
 * has the exercises written into the question store, and the controls then copy the row of the
 * current question from there. Two panels share this data: the label panel with its hint buttons,
 * and Frame7, a text panel lying over it for Access exam points. Folder, sample and application
 * buttons are looked up from chapter, exam point and exercise number. Form2 must keep its
 * selection while this window is in use.
 */
#include "study/form7_exercises.h"
#include "common/forms/declare.h"
#include "common/operation_rows.h"
#include "common/store.h"
#include "platform/services.h"
#include "shared/form9_analysis.h"
#include "shared/question_steps.h"
#include "shared/selections.h"
#include "study/data/demo_links.h"
#include "study/data/exercise_bank.h"
#include "study/data/exercise_tools.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"
#include "study/samples.h"

using Module1::sheet;

Form7::Form7()
{
    design({.caption = "操作题", .width = 10125, .height = 7425, .boxes = TitleBoxes::None, .fixed = true});

    // Header.
    const forms::Design heading = {.font = appearance::font("宋体", 15), .align = Qt::AlignCenter, .wrap = true};
    CONTROL(Frame4, this, .at = {120, 0, 9855, 1455});
    CONTROL(Label4, Frame4, .like = &heading, .caption = "Label4", .at = {360, 480, 3135, 615});
    CONTROL(Label5, Frame4, .like = &heading, .caption = "Label5", .at = {5760, 480, 3495, 615});
    appearance::line(Frame4, QStringLiteral("Line1"), 4080, 720, 5160, 720);

    // Label panel.
    CONTROL(Frame3, this, .at = {120, 1560, 9855, 5055});
    CONTROL(Label1, Frame3, .caption = "  请按下列要求做题,如果需要提示，请将鼠标移到？处单击：",
            .at = {120, 240, 9495, 375}, .font = appearance::font("宋体", 12), .border = true);
    CONTROL(Frame2, Frame3, .at = {120, 600, 615, 3735});
    // Frame2 and Frame6 start at the same height, so button k stands level with its requirement
    // label: k = 0 at 720 beside Label7, k = 4 at 720 + 2400 = 3120 beside Label11. Label6 and
    // Label12 have no hint button.
    for (int k = 0; k < 5; ++k)
        CONTROL_AT(Command1, k, Frame2, .caption = "?", .at = {120, 720 + 600 * k, 375, 375},
                   .back = appearance::TooltipBack);
    CONTROL(Frame6, Frame3, .at = {840, 600, 8775, 4335});
    const forms::Design line = {.back = appearance::White,
                                .fore = appearance::Black,
                                .font = appearance::font("宋体", 10.5),
                                .align = Qt::AlignLeft | Qt::AlignTop,
                                .wrap = true};
    CONTROL(Label6, Frame6, .like = &line, .caption = "Label6", .at = {120, 240, 8535, 375});
    CONTROL(Label7, Frame6, .like = &line, .caption = "Label7", .at = {120, 720, 8535, 495});
    CONTROL(Label8, Frame6, .like = &line, .caption = "Label8", .at = {120, 1320, 8535, 495});
    CONTROL(Label9, Frame6, .like = &line, .caption = "Label9", .at = {120, 1920, 8535, 495});
    CONTROL(Label10, Frame6, .like = &line, .caption = "Label10", .at = {120, 2520, 8535, 495});
    CONTROL(Label11, Frame6, .like = &line, .caption = "Label11", .at = {120, 3120, 8535, 495});
    CONTROL(Label12, Frame6, .like = &line, .caption = "Label12", .at = {120, 3720, 8535, 375});

    // Bottom row.
    CONTROL(Command7, this, .caption = "Command3", .at = {120, 6840, 2415, 375}, .back = appearance::Orange);
    CONTROL(Command10, this, .caption = "考生文件夹", .at = {2640, 6840, 1215, 375}, .back = appearance::Orange,
            .hidden = true);
    CONTROL(Command12, this, .caption = "原始素材", .at = {3960, 6840, 1215, 375}, .back = appearance::Orange,
            .hidden = true);
    CONTROL(Frame1, this, .at = {5280, 6600, 1335, 735}, .hidden = true);
    CONTROL(Command3, Frame1, .caption = "样张", .at = {240, 240, 855, 375});
    CONTROL(Frame5, this, .at = {6720, 6600, 2415, 735}, .hidden = true);
    CONTROL_AT(cmd, 0, Frame5, .caption = "上一题", .at = {240, 240, 855, 375});
    CONTROL_AT(cmd, 1, Frame5, .caption = "下一题", .at = {1320, 240, 855, 375});
    CONTROL(Command8, this, .caption = "返回", .at = {9240, 6840, 735, 375});

    // Access text panel, in front of the label panel and the bottom row.
    CONTROL(Frame7, this, .at = {120, 1440, 9855, 5895});
    // Without a filled background the label panel underneath would show through.
    Frame7->setAutoFillBackground(true);
    CONTROL(Text1, Frame7, .caption = "Text1\r\n", .at = {120, 240, 9615, 4455}, .font = appearance::font("宋体", 12),
            .locked = true);
    CONTROL(Command2, Frame7, .caption = "Command3", .at = {120, 5160, 2415, 375}, .back = appearance::Orange);
    CONTROL(Command9, Frame7, .caption = "考生文件夹", .at = {2640, 5160, 1215, 375}, .back = appearance::Orange,
            .hidden = true);
    CONTROL(Command11, Frame7, .caption = "原始素材", .at = {3960, 5160, 1215, 375}, .back = appearance::Orange,
            .hidden = true);
    CONTROL(Command5, Frame7, .caption = "试题分析", .at = {5280, 5160, 1095, 375}, .back = appearance::Orange);
    CONTROL(Frame8, Frame7, .at = {6480, 4920, 2415, 735}, .hidden = true);
    CONTROL_AT(Command6, 0, Frame8, .caption = "上一题", .at = {240, 240, 855, 375});
    CONTROL_AT(Command6, 1, Frame8, .caption = "下一题", .at = {1320, 240, 855, 375});
    CONTROL(Command4, Frame7, .caption = "返回", .at = {9000, 5160, 735, 375});
    // Frame7 ends at 1440 + 5895 = 7335, exactly where Frame5 ends (6600 + 735), so it covers the
    // bottom row as well. It must therefore be above its siblings, and it carries its own copies
    // of the buttons it hides.
    Frame7->raise();

    // Keyboard order of the design: "返回" first, then the hint buttons from
    // the bottom up, the label panel's tools, the Access panel and the rest of
    // the bottom row.
    const QList<QWidget*> tabOrder{Command8,    Command1(4), Command1(3), Command1(2), Command1(1),
                                   Command1(0), Command3,    cmd(0),      cmd(1),      Text1,
                                   Command4,    Command5,    Command6(0), Command6(1), Command2,
                                   Command7,    Command9,    Command10,   Command11,   Command12};
    // Each entry is linked to its successor; testing i + 1 stops the loop before the last entry,
    // which has none.
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    Command8->setFocus();

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);

    on(Command1, &Form7::Command1_Click);
    on(cmd, &Form7::cmd_Click);
    on(Command6, &Form7::Command6_Click);
    on(Command2, &Form7::Command2_Click);
    on(Command3, &Form7::Command3_Click);
    on(Command4, &Form7::Command4_Click);
    on(Command5, &Form7::Command5_Click);
    on(Command7, &Form7::Command7_Click);
    on(Command8, &Form7::Command8_Click);
    on(Command9, &Form7::Command9_Click);
    on(Command10, &Form7::Command10_Click);
    on(Command11, &Form7::Command11_Click);
    on(Command12, &Form7::Command12_Click);
}

// Command9 and Command11 lie on Frame7, Command10 and Command12 on the window itself. All four are
// switched together without asking which panel is in use, because the children of a hidden frame
// stay invisible anyway.
void Form7::setFolderButtons(bool visible)
{
    for (Button* b : {Command9, Command10, Command11, Command12})
        b->setVisible(visible);
}

void Form7::Form_Load()
{
    const int chapter = shared::selectedChapter();
    const int row = shared::selectedExamPoint();
    const study::LoadDecisions d = study::decisionsAtLoad(chapter, row);
    if (d.folderButtons)
        setFolderButtons(true);
    // The panel starts hidden and comes back only if the load's decisions ask for it, so other
    // exam points get the label panel.
    Frame7->setVisible(false);
    const study::LoadResult result = study::loadExercises(chapter, row, sheet());
    if (result.decisions.accessPanel)
        Frame7->setVisible(true);
    // Both panels' navigation frames are shown together; Frame8 appears only when its parent
    // Frame7 does.
    if (result.decisions.navigationFrames) {
        Frame5->setVisible(true);
        Frame8->setVisible(true);
    }
    // Row 1 is named outright because Form2::Command1_Click sets currentQuestion to 1 only after
    // this load has run. The display must follow loadExercises, which fills the rows.
    showExercise(1);
    Text1->setText(sheet().QuestionStem()[1].text());
    const auto& app = result.decisions.openApplication;
    Button* target = app.target == study::OpenApplicationButton::Target::Command7   ? Command7
                     : app.target == study::OpenApplicationButton::Target::Command2 ? Command2
                                                                                    : nullptr;
    // With target Unchanged the pointer is null and both buttons stay as they are.
    if (target) {
        target->setVisible(app.visible);
        if (app.visible)
            target->setText(app.caption);
    }
}

// Copies one store row into the seven labels: the stem first, options A to E as the five
// requirements, and the analysis text last. The row is 1-based, like the exercise number.
void Form7::showExercise(int row)
{
    auto& s = sheet();
    Label6->setText(s.QuestionStem()[row].text());
    Label7->setText(s.OptionA()[row].text());
    Label8->setText(s.OptionB()[row].text());
    Label9->setText(s.OptionC()[row].text());
    Label10->setText(s.OptionD()[row].text());
    Label11->setText(s.OptionE()[row].text());
    Label12->setText(s.AnalysisText()[row].text());
}

// Shared by both navigation pairs, whose index 0 is "上一题" and 1 is "下一题". The result is false once
// the window is unloading, and callers must then stop before touching the controls.
bool Form7::step(int index)
{
    if (questions::pressOf(index) == questions::Press::Back)
        questions::stepBack(QStringLiteral("如果想重做，请单击“下一题”按钮。"));
    else
        questions::stepOn(QStringLiteral("本章节操作题完毕！"));
    return !isUnloading();
}

// Hides the buttons first and shows them again only for an exercise with a folder, so nothing
// carries over from the previous exercise.
void Form7::decideFolderButtons()
{
    setFolderButtons(false);
    if (study::hasExerciseFolders(shared::selectedChapter(), shared::selectedExamPoint(),
                                  sheet().currentQuestion.number()))
        setFolderButtons(true);
}

void Form7::cmd_Click(int index)
{
    if (!step(index))
        return;
    // The number is read after step(), so it belongs to the exercise now to be shown.
    const int q = sheet().currentQuestion.number();
    showExercise(q);
    const int chapter = shared::selectedChapter();
    const int row = shared::selectedExamPoint();
    const QString caption = study::openApplicationCaption(chapter, row, q);
    // An exercise without a caption of its own leaves the button as it was. In chapter 7, row 3,
    // stepping to exercise 2 sets the Outlook caption.
    if (!caption.isEmpty()) {
        Command7->setVisible(true);
        Command7->setText(caption);
    }
    decideFolderButtons();
    // The sample button is decided afresh at every step: in chapter 3, row 1, exercise 4 has
    // window 37 and shows it, while stepping back to exercise 3 gives 0 and hides it.
    Frame1->setVisible(false);
    if (study::sampleWindow(chapter, row, q) != 0)
        Frame1->setVisible(true);
}

// The Access panel needs neither the caption nor the sample step of cmd_Click, since
// openApplicationCaption answers only for chapter 7 and sampleWindow only for chapter 3.
void Form7::Command6_Click(int index)
{
    if (!step(index))
        return;
    Text1->setText(sheet().QuestionStem()[sheet().currentQuestion.number()].text());
    decideFolderButtons();
}

void Form7::Command1_Click(int index)
{
    auto& s = sheet();
    const int q = s.currentQuestion.number();
    Form31& hint = forms::get<Form31>();
    // Button indexes start at 0 and hint numbers at 1, so button 0 asks for hint column 1 of the
    // current row.
    hint.Text1->setText(s.column(study::hintColumn(index + 1))[q].text());
    hint.Show();
    // The answer button is reset for every hint and then shown if the exercise qualifies: chapter
    // 3, row 2 shows it for exercise 5 but not for exercise 3.
    hint.Command1->setVisible(false);
    if (study::hintShowsAnswerButton(shared::selectedChapter(), shared::selectedExamPoint(), q))
        hint.Command1->setVisible(true);
}

void Form7::Command7_Click()
{
    // The caption on the button is the lookup key, so any text set on Command7 must be one that
    // programsForCaption knows exactly, or the list is empty.
    platform::openApplications(study::programsForCaption(Command7->text()));
}

// Starts Access whatever the caption says, unlike Command7_Click.
void Form7::Command2_Click()
{
    platform::openApplications({exam::applicationProgram(exam::TaskType::Access)});
}

void Form7::Command3_Click()
{
    // The window number is looked up again at the click by the same rule that made the button
    // visible.
    study::showSample(
        study::sampleWindow(shared::selectedChapter(), shared::selectedExamPoint(), sheet().currentQuestion.number()));
}

void Form7::Command5_Click()
{
    auto& s = sheet();
    const int q = s.currentQuestion.number();
    Form9& analysis = forms::get<Form9>();
    // AnswerKey holds the whole solution of the current row.
    analysis.Text1->setText(s.AnswerKey()[q].text());
    analysis.Show();
    analysis.Command1->setVisible(false);
    const int row = shared::selectedExamPoint();
    if (shared::selectedChapter() == 6 && row >= 1 && row <= 6) {
        forms::get<Form31>().Command1->setVisible(true);
        // The count depends on exam point and exercise: row 2 reveals 6 links for exercise 1 and 4
        // for exercise 5.
        analysis.showLinks(study::accessLinkCount(row, q));
    }
}

// Form2 was only hidden when the exercises opened, so it reappears with its chapter and exam point
// still selected.
void Form7::Command4_Click()
{
    forms::get<Form2>().Show();
    Hide();
    Unload();
}

void Form7::Command8_Click()
{
    Hide();
    Unload();
    forms::get<Form2>().Show();
}

// The folder buttons of both panels: candidate work and source material.
void Form7::Command9_Click()
{
    openFolder(study::FolderKind::CandidateWork);
}
void Form7::Command10_Click()
{
    openFolder(study::FolderKind::CandidateWork);
}
void Form7::Command11_Click()
{
    openFolder(study::FolderKind::SourceMaterial);
}
void Form7::Command12_Click()
{
    openFolder(study::FolderKind::SourceMaterial);
}

// The path is built from the selection and current question at each click. An empty line means
// there is no folder for the exercise, and the click does nothing.
void Form7::openFolder(study::FolderKind kind)
{
    const QString line = study::folderCommandLine(kind, shared::selectedChapter(), shared::selectedExamPoint(),
                                                  sheet().currentQuestion.number());
    if (!line.isEmpty())
        platform::services().explorer->run(line);
}
