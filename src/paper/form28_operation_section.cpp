#include "paper/form28_operation_section.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/operation_rows.h"
#include "common/proof.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/paper_hand_in.h"
#include "paper/paper_handover.h"
#include "paper/paper_mode.h"
#include "paper/paper_record.h"
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include "shared/form9_analysis.h"
#include "shared/selections.h"
#include "typing/form34_exam_typing.h"
#include <QIcon>

using exam::TaskType;
using Module1::sheet;

namespace {

constexpr unsigned kWindowBack = appearance::PaleBlue;

// Where the seven frames stand, stacked.
constexpr forms::Twips kPanelPlace{11040, 3240, 3735, 6015};

// The tile a started program marks: its type's question, or for a type of
// several questions (Word) the one on screen, and none while another is.
int launchedTile(TaskType type)
{
    const int first = exam::firstRowOf(type);
    const int last = exam::lastRowOf(type);
    if (first == last)
        return first;
    const int q = sheet().currentQuestion.number();
    return q >= first && q <= last ? q : 0;
}

} // namespace

Form28::Form28()
{
    design({.caption = paper::windowCaption(), .width = 14835, .height = 9915, .back = kWindowBack});
    setWindowIcon(QIcon(QStringLiteral(":/assets/paper_icon.png")));

    buildTopBar(this, QStringLiteral("Frame1"), QStringLiteral("Label46"));
    Frame1 = bar;
    Label46 = handIn;
    // The number line's fixed words give their names to the task text and
    // the section list here.
    TopBar::Label1->setObjectName(QStringLiteral("Label5"));
    TopBar::Label3->setObjectName(QStringLiteral("Label6"));
    TopBar::Label23->setObjectName(QStringLiteral("Label7"));

    CONTROL(Frame8, this, .at = {0, 1320, 11055, 7935}, .back = appearance::White);
    Frame8->setBorder(Frame::Border::Single);
    CONTROL(Label1, Frame8, .at = {120, 240, 10815, 6855}, .back = appearance::White,
            .font = appearance::font(QStringLiteral("宋体"), 12), .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true);
    // Below the visible part of the panel.
    CONTROL(Frame3, Frame8, .at = {0, 8040, 11055, 855}, .back = appearance::LightBlue);
    CONTROL(Command2, Frame3, .caption = "试题评析", .at = {8760, 240, 1215, 375}, .back = appearance::Peach);

    Label33 = paper::addSectionRow(this, QStringLiteral("Frame21"), QStringLiteral("Label33"),
                                   QStringLiteral("单选题(共40题)"), QStringLiteral("Image14"), 1320);
    Label23 = paper::addSectionRow(this, QStringLiteral("Frame22"), QStringLiteral("Label23"),
                                   QStringLiteral("多项选择题(共10题)"), QStringLiteral("Image15"), 1800);
    Label22 = paper::addSectionRow(this, QStringLiteral("Frame23"), QStringLiteral("Label22"),
                                   QStringLiteral("完形填空题(共5题)"), QStringLiteral("Image16"), 2280);
    Label4 = paper::addSectionRow(this, QStringLiteral("Frame24"), QStringLiteral("Label4"),
                                  QStringLiteral("中文录入题(共1题)"), QStringLiteral("Image17"), 2760);

    // The seven frames: the rows of the tree, the own section unfolded.
    const auto panel = [&](int k, const char* name, TaskType own, const std::array<int, exam::kTaskTypes>& tops) {
        auto* p = new TaskPanel(this, QString::fromLatin1(name), own, tops, TaskPanel::typeHeaderNames(k), kPanelPlace,
                                false);
        p->addHeadersTo({{&Label21, &Label20, &Label19, &Label17, &Label3, &Label15, &Label12}}, k);
        // This paper has two Internet tasks to count in the tree.
        p->caption(TaskType::Internet)->setText(QStringLiteral("Internet应用(共2题)"));
        return p;
    };
    Frame5 = panel(0, "Frame5", TaskType::Os, {0, 1200, 1680, 2160, 2640, 3120, 3600, 0});
    Frame7 = panel(1, "Frame7", TaskType::Word, {0, 480, 2160, 2640, 3120, 3600, 4080, 0});
    Frame16 = panel(2, "Frame16", TaskType::Excel, {0, 480, 960, 2160, 2640, 3120, 3600, 0});
    Frame17 = panel(3, "Frame17", TaskType::PowerPoint, {0, 480, 960, 1440, 2760, 3240, 3720, 0});
    Frame18 = panel(4, "Frame18", TaskType::Internet, {0, 480, 960, 1440, 1920, 2400, 3720, 0});
    Frame19 = panel(5, "Frame19", TaskType::Outlook, {0, 480, 960, 1440, 1920, 2400, 2880, 0});
    Frame20 = panel(6, "Frame20", TaskType::Access, {0, 480, 960, 1440, 1920, 3240, 3720, 0});

    TaskPanel::declareTaskButtons(*this, {.left = {720, 720, 720, 720, 720, 720, 720, 720},
                                          .width = {2655, 2655, 2655, 2655, 2655, 2655, 2655, 2655},
                                          .numberLeft = {360, 360, 360, 360, 360, 360, 360, 360},
                                          .numberWidth = 255,
                                          .firstNumber = Module1::FirstOperationQuestion});
    for (TaskPanel* p : {Frame7, Frame16, Frame17, Frame18, Frame19, Frame20})
        p->setVisible(false);

    Frame4 = paper::addLegend(this, QStringLiteral("Frame4"), 9240, true);

    CONTROL(Command3, this, .caption = "Command3", .at = {2040, 9360, 3195, 495}, .back = appearance::Orange);
    CONTROL(Command5, this, .caption = "打开考生文件夹", .at = {5280, 9360, 2295, 495}, .back = appearance::Orange);
    CONTROL(Command4, this, .caption = "试题评析", .at = {8280, 9480, 1215, 375}, .back = appearance::Peach);
    CONTROL(Label47, this, .caption = "小题板", .at = {9720, 9480, 855, 255}, .back = appearance::PaleGreen,
            .fore = appearance::Blue, .align = Qt::AlignCenter, .link = true);

    on(Command16, &Form28::Command16_Click);
    on(Command17, &Form28::Command17_Click);
    on(Command18, &Form28::Command18_Click);
    on(Command19, &Form28::Command19_Click);
    on(Command20, &Form28::Command20_Click);
    on(Command21, &Form28::Command21_Click);
    on(Command15, &Form28::Command15_Click);
    on(Command4, &Form28::Command4_Click);
    on(Command2, &Form28::Command4_Click);
    on(Command3, &Form28::Command3_Click);
    on(Command5, &Form28::Command5_Click);
    on(Image4, &Form28::Image4_Click);
    on(Image5, &Form28::Image5_Click);
    on(Label47, &Form28::Label47_Click);
    connectMoves();
}

void Form28::TakeBackQuestion(Form& from, const QString& text, const QString& number, const QString& caption)
{
    Form28& section = forms::get<Form28>();
    section.Label1->setText(text);
    section.Label2->setText(number);
    section.Command3->setText(caption);
    from.Hide();
    section.Show();
}

void Form28::Form_Load()
{
    TRAINER_PROOF_POINT();
    // No analysis while the timed paper runs, however often the window is
    // loaded in it.
    if (paper::timedPaperRunning())
        Command4->setVisible(false);
    folders::enterCandidateFolder(exam::legacyCandidateFolder());
}

// --- Question buttons ----------------------------------------------------------

void Form28::showTask(int q)
{
    Module1::Store& s = sheet();
    s.currentQuestion = q;
    Label1->setText(s.QuestionStem()[q].text());
    Label2->setText(QString::number(q));
}

void Form28::showProgramTask(int q)
{
    showTask(q);
    Command3->setVisible(true);
    Command3->setText(OpenApplicationCaption(q));
}

void Form28::showFrame(TaskPanel* shown)
{
    for (TaskPanel* p : {Frame5, Frame7, Frame16, Frame17, Frame18, Frame19, Frame20})
        p->setVisible(p == shown);
}

Button* Form28::rowButton(int q) const
{
    Button* const buttons[exam::kOperationRows] = {Command16(0), Command17(0), Command17(1), Command18(0),
                                                   Command19(0), Command15,    Command20(0), Command21};
    return buttons[q - Module1::FirstOperationQuestion];
}

TaskPanel* Form28::frameOf(TaskType type) const
{
    for (TaskPanel* p : {Frame5, Frame7, Frame16, Frame17, Frame18, Frame19, Frame20})
        if (p->own() == type)
            return p;
    return nullptr;
}

void Form28::Command16_Click(int)
{
    paper::hideAnalysis();
    showTask(exam::firstRowOf(TaskType::Os));
    showFrame(Frame5);
    Command16(0)->setGraphicalBackColor(paper::CurrentQuestionColor);
    Command3->setVisible(false);
}

void Form28::Command17_Click(int index)
{
    paper::hideAnalysis();
    Command17(0)->setGraphicalBackColor(paper::UnansweredQuestionColor);
    Command17(1)->setGraphicalBackColor(paper::UnansweredQuestionColor);
    showProgramTask(exam::firstRowOf(TaskType::Word) + index);
    Command17(index)->setGraphicalBackColor(paper::CurrentQuestionColor);
}

void Form28::Command18_Click(int)
{
    paper::hideAnalysis();
    showProgramTask(exam::firstRowOf(TaskType::Excel));
}

void Form28::Command19_Click(int)
{
    paper::hideAnalysis();
    showProgramTask(exam::firstRowOf(TaskType::PowerPoint));
}

void Form28::Command15_Click()
{
    paper::hideAnalysis();
    showProgramTask(exam::firstRowOf(TaskType::Access));
}

void Form28::Command20_Click(int)
{
    paper::hideAnalysis();
    Command20(0)->setGraphicalBackColor(paper::UnansweredQuestionColor);
    showProgramTask(exam::firstRowOf(TaskType::Internet));
    Command20(0)->setGraphicalBackColor(paper::CurrentQuestionColor);
}

void Form28::Command21_Click()
{
    paper::hideAnalysis();
    showProgramTask(exam::firstRowOf(TaskType::Outlook));
}

// --- Steps, program, folder, mark ----------------------------------------------

void Form28::Command4_Click()
{
    if (paper::timedPaperRunning())
        return;
    Form9& steps = forms::get<Form9>();
    steps.Text1->setText(QStringLiteral("操作步骤：\r\n") +
                         sheet().AnalysisText()[sheet().currentQuestion.number()].text());
    steps.Show();
}

void Form28::OpenApplication(const QString& caption)
{
    if (caption == exam::legacyCandidateFolderCaption()) {
        platform::services().explorer->run(QStringLiteral("explorer /n,") + exam::legacyCandidateFolder());
        return;
    }
    const std::optional<TaskType> type = exam::typeOfApplicationCaption(caption);
    if (!type)
        return;
    if (!platform::openApplications({exam::applicationProgram(*type)}))
        return; // nothing started: nothing was attempted either
    if (const int tile = launchedTile(*type))
        paper::writeTile(tile, exam::AttemptedColor);
}

QString Form28::OpenApplicationCaption(int q)
{
    return Module1::isOperationQuestion(q) ? exam::applicationCaption(exam::operationRowType(q)) : QString();
}

QString Form28::MaterialFolderCommand(const QString& setKey)
{
    if (sets::number(setKey) == 0)
        return QString();
    return QStringLiteral("explorer /n,C:\\Norvane\\素材\\模拟考试\\") + setKey;
}

void Form28::OpenMaterialFolder()
{
    // As with the programs: only a folder that opened counts as attempting
    // the question.
    const int q = sheet().currentQuestion.number();
    const QString command = MaterialFolderCommand(shared::selectedSetKey());
    if (command.isEmpty() || !platform::services().explorer->run(command))
        return;
    if (Module1::isOperationQuestion(q))
        paper::writeTile(q, exam::AttemptedColor);
}

void Form28::Command3_Click()
{
    OpenApplication(Command3->text());
}

void Form28::Command5_Click()
{
    OpenMaterialFolder();
}

void Form28::Image4_Click()
{
    const int q = sheet().currentQuestion.number();
    if (Module1::isOperationQuestion(q))
        rowButton(q)->setGraphicalBackColor(paper::MarkedQuestionColor);
}

// --- Entered from the other sections --------------------------------------------

bool Form28::paintTask(int q)
{
    if (!Module1::isOperationQuestion(q))
        return false;
    showFrame(frameOf(exam::operationRowType(q)));
    rowButton(q)->setGraphicalBackColor(paper::CurrentQuestionColor);
    return true;
}

bool Form28::ShowQuestionFrame(int q)
{
    if (!paintTask(q))
        return false;
    // Entering the first of a type's questions, its others unanswered.
    const TaskType type = exam::operationRowType(q);
    if (q == exam::firstRowOf(type))
        for (int other = q + 1; other <= exam::lastRowOf(type); ++other)
            rowButton(other)->setGraphicalBackColor(paper::UnansweredQuestionColor);
    return true;
}

void Form28::EnterQuestion(int q, ProgramButton program)
{
    if (!ShowQuestionFrame(q))
        return;
    Label1->setText(sheet().QuestionStem()[q].text());
    Label2->setText(QString::number(q));
    if (q == Module1::FirstOperationQuestion) {
        Command3->setVisible(false);
        return;
    }
    if (program == ProgramButton::Shown)
        Command3->setVisible(true);
    Command3->setText(OpenApplicationCaption(q));
}

// --- The compact panel -----------------------------------------------------------

void Form28::Label47_Click()
{
    // The first touch of the panel loads it, seeing the question of this moment.
    Form1& compact = forms::get<Form1>();
    compact.Text1->setText(Label1->text());
    compact.Label2->setText(Label2->text());
    compact.Label46->setText(Label46->text());
    compact.Command3->setText(Command3->text());
    compact.Show();
    forms::get<Form16>().Hide();
    forms::get<Form34>().Hide();
    Hide();
}

void Form28::connectMoves()
{
    on(Image3, &Form28::Image3_Click);
    // The other sections' titles, and every copy of the operation tree.
    const struct {
        Label* title;
        int q;
    } titles[] = {{Label33, Module1::SingleChoiceSection.first},
                  {Label23, Module1::MultipleChoiceSection.first},
                  {Label22, Module1::ClozeSection.first},
                  {Label4, Module1::TypingQuestion}};
    for (const auto& t : titles) {
        t.title->setClickable(true);
        connect(t.title, &Label::Click, this,
                [this, q = t.q] { paper::jumpToSection(*this, q, ProgramButton::Shown); });
    }
    // The tree's rows in type order, each entering its type's first question.
    const ControlArray<Label>* const tree[exam::kTaskTypes - 1] = {&Label21, &Label20, &Label19, &Label17,
                                                                   &Label3,  &Label15, &Label12};
    for (int t = 0; t < exam::kTaskTypes - 1; ++t) {
        for (const auto& [k, label] : tree[t]->items()) {
            label->setClickable(true);
            // Its own tasks: nothing shown or hidden, and the hand-in label left.
            connect(label, &Label::Click, this, [this, q = exam::firstRowOf(TaskType(t))] {
                sheet().currentQuestion = q;
                EnterQuestion(q);
            });
        }
    }
}

void Form28::Image3_Click(int index)
{
    paper::hideAnalysis();
    const int from = paper::operationStart(Label2);
    if (index == 0) {
        paper::enterFirstQuestion(*this, paper::captionOf(Label46));
        return;
    }
    if (index == 1)
        paper::enableBoth(Image3(2), Image3(3));
    else if (index == 2)
        paper::enableBoth(Image3(0), Image3(1));
    const int q = paper::operationStep(index, from);
    // The paper may have ended while the message was open.
    if (isUnloading())
        return;
    if (q < Module1::FirstOperationQuestion) {
        // The typing window opens as it is: nothing is written into it.
        sheet().currentQuestion = q;
        paper::enterTyping(*this, false);
        return;
    }
    // The question on screen here; the program button keeps its visibility,
    // and for 37 the button is captioned with the candidate folder.
    sheet().currentQuestion = q;
    Label2->setText(QString::number(q));
    Label1->setText(sheet().QuestionStem()[q].text());
    paintTask(q);
    Command3->setText(q == Module1::FirstOperationQuestion ? exam::legacyCandidateFolderCaption()
                                                           : OpenApplicationCaption(q));
}

void Form28::Image5_Click()
{
    paper::handIn(*this, Label46->text());
}
