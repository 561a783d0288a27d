#include "mockexam/form65_exam.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/operation_rows.h"
#include "common/proof.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include "shared/exam_clock.h"
#include "shared/form9_analysis.h"
#include "shared/selections.h"
#include "typing/form34_exam_typing.h"

using exam::TaskType;
using Module1::sheet;

namespace {

// The eight tasks fill the paper's operation rows, task n in the n-th of them.
constexpr int kTasks = exam::kOperationRows;

constexpr int rowOf(int n)
{
    return Module1::FirstOperationQuestion + n - 1;
}

constexpr int taskOf(int row)
{
    return row - Module1::FirstOperationQuestion + 1;
}

TaskType typeOf(int n)
{
    return exam::operationRowType(rowOf(n));
}

} // namespace

Form65::Form65()
{
    design({.caption = "电大课程(操作类)无纸化考试  科目：计算机应用基础",
            .width = 10110,
            .height = 6165,
            .boxes = TitleBoxes::Minimize,
            .fixed = true});

    // --- Task text -------------------------------------------------------
    CONTROL(Frame8, this, .at = {-720, 0, 8175, 5175}, .back = appearance::White);
    CONTROL(Text1, Frame8, .caption = "Text1", .at = {720, 0, 7455, 5175}, .font = appearance::font("宋体", 12),
            .locked = true);
    // Lies below Frame8's visible height, so its buttons are never seen.
    CONTROL(Frame10, Frame8, .caption = "Frame1", .at = {120, 8520, 10935, 855}, .back = appearance::White);
    Frame10->setFlat(true);
    CONTROL_AT(Command1, 0, Frame10, .caption = "最前一题", .at = {120, 240, 1215, 375});
    CONTROL_AT(Command1, 1, Frame10, .caption = "上一题", .at = {1440, 240, 1215, 375});
    CONTROL_AT(Command1, 2, Frame10, .caption = "下一题", .at = {2760, 240, 1215, 375});
    CONTROL_AT(Command1, 3, Frame10, .caption = "最后一题", .at = {4080, 240, 1215, 375});
    CONTROL(Command2, Frame10, .caption = "试题评析", .at = {5400, 240, 1215, 375});

    // --- Type panels: header tops in type order ------------------------------
    Frame5 = declarePanel(0, QStringLiteral("Frame5"), TaskType::Os, {0, 1200, 1680, 2160, 2640, 3120, 3600, 4080});
    Frame7 = declarePanel(1, QStringLiteral("Frame7"), TaskType::Word, {0, 480, 2160, 2640, 3120, 3600, 4080, 4560});
    Frame16 = declarePanel(2, QStringLiteral("Frame16"), TaskType::Excel, {0, 480, 960, 2160, 2640, 3120, 3600, 4080});
    Frame17 =
        declarePanel(3, QStringLiteral("Frame17"), TaskType::PowerPoint, {0, 480, 960, 1440, 2760, 3240, 3720, 4200});
    Frame18 =
        declarePanel(4, QStringLiteral("Frame18"), TaskType::Internet, {0, 480, 960, 1440, 1920, 2400, 3720, 4200});
    Frame19 =
        declarePanel(5, QStringLiteral("Frame19"), TaskType::Outlook, {0, 480, 960, 1440, 1920, 2400, 2880, 4200});
    Frame20 = declarePanel(6, QStringLiteral("Frame20"), TaskType::Access, {0, 480, 960, 1440, 1920, 3240, 3720, 4200});

    // Task buttons under their type's header, the number to their left.
    TaskPanel::declareTaskButtons(*this, {.left = {600, 720, 720, 720, 720, 600, 720, 720},
                                          .width = {1575, 1575, 1575, 1575, 1575, 1695, 1695, 1695},
                                          .numberLeft = {360, 480, 480, 480, 480, 360, 480, 480},
                                          .numberWidth = 240,
                                          .firstNumber = 1});

    // --- Bottom bar --------------------------------------------------------
    CONTROL(Frame2, this, .at = {0, 5160, 10095, 975});
    CONTROL(Command3, Frame2, .caption = "Command3", .at = {120, 240, 2295, 495}, .back = appearance::Orange,
            .hidden = true);
    CONTROL(Command5, Frame2, .caption = "考生文件夹", .at = {2520, 240, 1455, 495}, .back = appearance::Orange);
    CONTROL(Command7, Frame2, .caption = "原始素材", .at = {4080, 240, 1455, 495}, .back = appearance::Orange);
    CONTROL(Command4, Frame2, .caption = "操作步骤", .at = {5640, 240, 1215, 495}, .back = appearance::Peach);
    CONTROL(Frame1, Frame2, .at = {7080, 240, 2055, 495}, .back = appearance::White);
    const forms::Design clock = {.fore = appearance::Red, .font = appearance::font("宋体", 10.5)};
    CONTROL(Label2, Frame1, .caption = "剩余时间：", .at = {120, 120, 975, 255}, .back = appearance::White,
            .fore = appearance::Red);
    CONTROL(Label13, Frame1, .like = &clock, .caption = "60", .at = {1080, 120, 255, 255},
            .back = appearance::ButtonFace);
    CONTROL(Label11, Frame1, .like = &clock, .caption = ":", .at = {1320, 120, 255, 255}, .align = Qt::AlignCenter);
    CONTROL(Label4, Frame1, .like = &clock, .caption = "60", .at = {1560, 120, 375, 255});
    CONTROL(Command6, Frame2, .caption = "退出", .at = {9240, 240, 735, 495});
    TIMER(Timer1, exam::MinuteTick, true);
    TIMER(Timer2, exam::SecondTick, true);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);

    // Where controls overlap, the one listed first in the design lies
    // uppermost: the task text, then the panels from Frame5 down to Frame7.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame2, Frame7, Frame16, Frame17, Frame20, Frame18, Frame19, Frame5, Frame8})
        w->raise();

    for (int n = 1; n <= kTasks; ++n)
        connect(taskButton(n), &QAbstractButton::clicked, this, [this, n] { Task_Click(n); });
    for (TaskPanel* p : {Frame5, Frame7, Frame16, Frame17, Frame18, Frame19, Frame20})
        connect(p, &TaskPanel::HeaderClick, this, [this, p](TaskType type) { Header_Click(*p, type); });
    on(Command6, &Form65::Command6_Click);
    on(Command3, &Form65::Command3_Click);
    on(Command5, &Form65::Command5_Click);
    on(Command7, &Form65::Command7_Click);
    on(Command2, &Form65::Command2_Click);
    on(Command4, &Form65::Command4_Click);
    on(Timer1, &Form65::Timer1_Timer);
    on(Timer2, &Form65::Timer2_Timer);
}

// A panel named for element `index` of the header arrays; its typing header
// is an element of Frame6 from 7 on, its caption a control of its own.
TaskPanel* Form65::declarePanel(int index, const QString& name, TaskType own,
                                const std::array<int, exam::kTaskTypes>& tops)
{
    static const int typingElement[] = {7, 13, 12, 11, 9, 8, 10};
    static const char* const typingName[] = {"Label5", "Label14", "Label10", "Label9", "Label7", "Label6", "Label8"};
    Label* Form65::*const typingMember[] = {&Form65::Label5, &Form65::Label14, &Form65::Label10, &Form65::Label9,
                                            &Form65::Label7, &Form65::Label6,  &Form65::Label8};
    const int typing = typingElement[index];
    auto* panel = new TaskPanel(this, name, own, tops,
                                TaskPanel::typeHeaderNames(index, {arrayName(QStringLiteral("Frame6"), typing),
                                                                   arrayName(QStringLiteral("ImageFrame6"), typing),
                                                                   QString::fromLatin1(typingName[index])}));
    panel->addHeadersTo({{&Label21, &Label20, &Label19, &Label17, &Label3, &Label15, &Label12},
                         {&Frame15, &Frame14, &Frame13, &Frame12, &Frame9, &Frame11, &Frame6}},
                        index);
    Frame6.add(typing, panel->header(TaskType::Typing));
    this->*typingMember[index] = panel->caption(TaskType::Typing);
    return panel;
}

void Form65::Form_Load()
{
    TRAINER_PROOF_POINT();
    clock_.reset(60, 4);
    sheet().currentQuestion = Module1::FirstOperationQuestion;
}

// --- Task and type choice ----------------------------------------------------

TaskPanel* Form65::panel(TaskType type) const
{
    for (TaskPanel* p : {Frame5, Frame7, Frame16, Frame17, Frame18, Frame19, Frame20})
        if (p->own() == type)
            return p;
    return nullptr;
}

Button* Form65::taskButton(int n) const
{
    Button* const buttons[] = {Command16(0), Command17(0), Command17(1), Command18(0),
                               Command19(0), Command15,    Command20(0), Command21};
    return buttons[n - 1];
}

void Form65::hideAnalysisWindow()
{
    // Takes the previous task's steps off the screen; the window stays loaded
    // with its links (and is loaded hidden when it was not loaded).
    forms::get<Form9>().Hide();
}

// Task n on view: its type's panel alone, its button marked among those of its
// type, its text, and the button that opens its application.
void Form65::showTask(int n)
{
    const TaskType type = typeOf(n);
    sheet().currentQuestion = rowOf(n);
    for (TaskPanel* p : {Frame5, Frame7, Frame16, Frame17, Frame18, Frame19, Frame20})
        p->setVisible(p->own() == type);
    for (int other = 1; other <= kTasks; ++other)
        if (typeOf(other) == type)
            taskButton(other)->setGraphicalBackColor(other == n ? exam::CurrentQuestionColor
                                                                : exam::UnansweredQuestionColor);
    Text1->setText(sheet().QuestionStem()[rowOf(n)].text());
    const QString application = exam::applicationCaption(type);
    Command3->setVisible(!application.isEmpty());
    if (!application.isEmpty())
        Command3->setText(application);
}

// Every press of the window waits, as the tools below do, for the set's
// reset left running by "确定" (folders::afterFolderWork), so that the
// presses made meanwhile keep their order, each reading the window as it is
// at its turn.

void Form65::Task_Click(int n)
{
    folders::afterFolderWork(this, taskButton(n), [this, n] {
        // Every task button but the first takes the previous task's steps off the screen.
        if (n != 1)
            hideAnalysisWindow();
        showTask(n);
    });
}

void Form65::Header_Click(const TaskPanel& panel, TaskType type)
{
    folders::afterFolderWork(this, panel.header(type), [this, type] {
        if (type == TaskType::Typing) {
            forms::get<Form34>().Show();
            return;
        }
        // A header does the same in every panel: it brings its type's panel up on
        // the type's first task. The analysis window is left alone.
        if (const int row = exam::firstRowOf(type))
            showTask(taskOf(row));
    });
}

// --- End of the exam -----------------------------------------------------------

// Both ends of an exam take its windows away: this one (the clock stops with
// it), the bank windows, so that the next exam loads them afresh, and the
// typing window.
void Form65::unloadExam()
{
    Unload(); // nothing of this window is touched after this
    forms::unload<Form76>();
    forms::unload<Form77>();
    forms::unload<Form34>();
}

void Form65::Command6_Click()
{
    folders::afterFolderWork(this, Command6, [this] {
        unloadExam();
        forms::get<Form10>().Show();
    });
}

void Form65::onCloseBox()
{
    // Closing the exam window ends the exam as "退出" does, so that the bank
    // windows load afresh for the next exam.
    Command6_Click();
}

// --- The clock -------------------------------------------------------------------

void Form65::Timer1_Timer()
{
    shared::examMinuteTick({*this, clock_, Label13, Timer1, Timer2}, [this] {
        unloadExam();
        forms::get<Form21>().Show();
    });
}

void Form65::Timer2_Timer()
{
    clock_.secondTick();
    Label4->setText(QString::number(clock_.seconds()));
}

// --- The tools -------------------------------------------------------------------

void Form65::Command3_Click()
{
    // The program of the caption the button bears when the press has its
    // turn: a task button pressed before it may have changed it.
    folders::afterFolderWork(this, Command3, [this] {
        if (const std::optional<TaskType> type = exam::typeOfApplicationCaption(Command3->text()))
            platform::openApplications({exam::applicationProgram(*type)});
    });
}

void Form65::openSetFolder(const Button* button, const QString& folderName)
{
    folders::afterFolderWork(this, button, [folderName] {
        if (const int n = sets::number(shared::selectedSetKey()))
            platform::services().explorer->run(QStringLiteral("explorer /n,") + sets::folder(n, folderName));
    });
}

void Form65::Command5_Click()
{
    openSetFolder(Command5, QStringLiteral("考生文件夹"));
}

void Form65::Command7_Click()
{
    openSetFolder(Command7, QStringLiteral("原始素材"));
}

void Form65::Command2_Click()
{
    folders::afterFolderWork(this, Command2, [this] { showSteps(); });
}

void Form65::Command4_Click()
{
    folders::afterFolderWork(this, Command4, [this] {
        showSteps();
        const QString key = shared::selectedSetKey();
        if (!mockexam::setKeys().contains(key))
            return;
        const int row = sheet().currentQuestion.number();
        if (!Module1::isOperationQuestion(row))
            return;
        forms::get<Form9>().showLinks(mockexam::demoLinkCount(key, row));
    });
}

void Form65::showSteps()
{
    // Touching the text first loads the window while CurrentQuestion still
    // names the task on view, so "查看答案" is offered.
    Form9& steps = forms::get<Form9>();
    const int row = sheet().currentQuestion.number();
    steps.Text1->setText(QStringLiteral("操作步骤：\r\n") + sheet().AnalysisText()[row].text());
    steps.Show();
}
