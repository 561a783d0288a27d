#include "legacy/form63_legacy_operation.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/operation_rows.h"
#include "common/proof.h"
#include "common/store.h"
#include "legacy/candidate_login.h"
#include "legacy/data/legacy_bank.h"
#include "legacy/folder_reset.h"
#include "legacy/open_button.h"
#include "mockexam/form10_set_chooser.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form22_review_or_leave.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/paper_hand_in.h"
#include "platform/services.h"
#include "shared/candidate_folder.h"
#include "shared/form9_analysis.h"
#include "shared/selections.h"
#include "typing/form34_exam_typing.h"

using Module1::sheet;

namespace {

constexpr unsigned kWindowBack = appearance::PaleBlue;
constexpr unsigned kBarBack = appearance::PaleGreen;
constexpr unsigned kNavigationBack = appearance::LightCyan;

// The caption of the open button for question q, by the first bound it lies
// under; empty where the caption stays as it is.
QString openButtonCaption(int q)
{
    if (q < 16)
        return exam::legacyCandidateFolderCaption();
    using exam::TaskType;
    if (q < 20)
        return exam::applicationCaption(TaskType::Word);
    if (q < 25)
        return exam::applicationCaption(TaskType::Excel);
    if (q < 28)
        return exam::applicationCaption(TaskType::PowerPoint);
    if (q == 28)
        return exam::applicationCaption(TaskType::Internet);
    if (q == 29)
        return exam::applicationCaption(TaskType::Outlook);
    return {};
}

bool ownQuestion(int q)
{
    return q >= legacy::kFirstRow && q <= legacy::kLastRow;
}

// Question row of the paper's single-choice section written onto it: its
// number, its card button yellow, its stem and its four options.
void writeChoiceQuestion(Form16& section, int row)
{
    Module1::Store& s = sheet();
    section.Label2->setText(QString::number(row));
    section.Command9(row - 1)->setGraphicalBackColor(appearance::Yellow);
    section.Label66->setText(s.QuestionStem()[row].text());
    const Module1::SheetColumn* options[] = {&s.OptionA(), &s.OptionB(), &s.OptionC(), &s.OptionD()};
    for (int i = 0; i < 4; ++i)
        section.Option1(i)->setText((*options[i])[row].text());
}

} // namespace

QString Form63::HandInConfirmText()
{
    return QStringLiteral("确认要交卷吗？若要交卷，则考生不能再次进入！");
}

Form63::Form63()
{
    design({.caption = "计算机应用基础无纸笔模拟考试系统[计算机应用基础]- Microsoft Internet Explorer",
            .width = 9285,
            .height = 3780,
            .back = kWindowBack});

    CONTROL(Frame2, this, .at = {120, 120, 9015, 375}, .back = kBarBack);
    Frame2->setBorder(Frame::Border::Single);
    static const forms::Design bar{.back = kBarBack};
    static const forms::Design number{.like = &bar, .fore = appearance::Red, .align = Qt::AlignCenter};
    CONTROL(Label26, Frame2, .like = &bar, .caption = "第", .at = {480, 120, 255, 255});
    CONTROL(Label2, Frame2, .like = &number, .caption = "Label2", .at = {720, 120, 255, 255});
    CONTROL(Label3, Frame2, .like = &bar, .caption = "题", .at = {1080, 120, 255, 255});
    CONTROL(Label23, Frame2, .like = &bar, .caption = "共", .at = {1920, 120, 255, 255});
    CONTROL(Label24, Frame2, .like = &number, .caption = "30", .at = {2160, 120, 255, 255});
    CONTROL(Label25, Frame2, .like = &bar, .caption = "题", .at = {2520, 120, 255, 255});

    static const forms::Design navigation{.back = kNavigationBack};
    CONTROL_AT(Command1, 0, Frame2, .like = &navigation, .caption = "最前一题", .at = {3120, 0, 1095, 375});
    CONTROL_AT(Command1, 1, Frame2, .like = &navigation, .caption = "上一题", .at = {4200, 0, 975, 375});
    CONTROL_AT(Command1, 2, Frame2, .like = &navigation, .caption = "下一题", .at = {5160, 0, 975, 375});
    CONTROL_AT(Command1, 3, Frame2, .like = &navigation, .caption = "最后一题", .at = {6120, 0, 1095, 375});

    const QFont link = appearance::font(QStringLiteral("宋体"), 10.5);
    CONTROL(Label47, Frame2, .like = &bar, .caption = "返回", .at = {7560, 120, 495, 255}, .fore = appearance::Blue,
            .font = link, .link = true);
    CONTROL(Label46, Frame2, .like = &bar, .caption = "交卷", .at = {8280, 120, 495, 255}, .fore = appearance::Red,
            .font = link, .link = true);

    CONTROL(Text1, this, .caption = "Text1", .at = {120, 600, 9015, 2655});
    CONTROL(Command3, this, .caption = "Command3", .at = {2760, 3360, 3135, 375}, .back = appearance::Orange);
    CONTROL(Command2, this, .caption = "试题评析", .at = {8160, 3360, 975, 375}, .back = appearance::Peach);

    createPopMenu(QStringLiteral("内容不可更改"));
    guardRightClick(Text1);

    on(Command1, &Form63::Command1_Click);
    on(Command2, &Form63::Command2_Click);
    on(Command3, &Form63::Command3_Click);
    on(Label46, &Form63::Label46_Click);
    on(Label47, &Form63::Label47_Click);
}

void Form63::Form_Load()
{
    TRAINER_PROOF_POINT();
    // Fifteen exact comparisons, the set key read afresh for each; a key of
    // no set here touches neither the folders nor the rows.
    const int n = legacy::matchSet(shared::selectedSetKey);
    if (n == 0)
        return;
    // The folders are prepared on a worker thread while the rows are written
    // and the window is shown; folder trouble is said once that is done, and
    // the rows come all the same, so the window never shows another set's
    // texts as this set's.
    legacy::prepareFolders(n);
    if (const bank::ItemSet* set = legacy::questionSet(n))
        legacy::writeRows(*set, sheet());
}

// --- Navigation ----------------------------------------------------------------

void Form63::Command1_Click(int index)
{
    // "最后一题" shows the operation section, whose load sets up the
    // candidate folder, and the other three may show the single-choice
    // section or move the question on: each waits for this window's reset,
    // the window live meanwhile, in the order pressed.
    folders::afterFolderWork(this, Command1(index), [this, index] { navigate(index); });
}

void Form63::navigate(int index)
{
    Module1::Store& s = sheet();
    switch (index) {
    case 0: { // 最前一题
        Form16& section = forms::get<Form16>();
        section.Show();
        s.currentQuestion = 1;
        writeChoiceQuestion(section, 1);
        section.Image3(0)->setEnabled(false);
        section.Image3(1)->setEnabled(false);
        Hide();
        break;
    }
    case 1: // 上一题
        if (s.currentQuestion.number() == legacy::kFirstRow) {
            Form16& section = forms::get<Form16>();
            section.Show();
            s.currentQuestion = 10;
            writeChoiceQuestion(section, 10);
            section.Label26->setText(Label46->text());
            Hide();
        } else {
            s.currentQuestion = s.currentQuestion.number() - 1;
        }
        break;
    case 2: // 下一题
        s.currentQuestion = s.currentQuestion.number() + 1;
        break;
    case 3: { // 最后一题: the operation section's last question
        Form28& section = forms::get<Form28>();
        section.Show();
        s.currentQuestion = Module1::LastQuestion;
        section.Label46->setText(Label46->text());
        section.Command15->setGraphicalBackColor(appearance::Yellow);
        section.Image3(2)->setEnabled(false);
        section.Image3(3)->setEnabled(false);
        Hide();
        break;
    }
    default: return;
    }
    showCurrentQuestion();
}

void Form63::showCurrentQuestion()
{
    const int q = sheet().currentQuestion.number();
    Label2->setText(QString::number(q));
    if (ownQuestion(q)) {
        Text1->setText(sheet().QuestionStem()[q].text());
    } else if (q == 30) {
        forms::get<Form34>().Show();
        Hide();
    }
    if (const QString caption = openButtonCaption(q); !caption.isEmpty())
        Command3->setText(caption);
}

// --- Analysis ------------------------------------------------------------------

void Form63::Command2_Click()
{
    // The steps of the question in hand when the press has its turn, as the
    // open button's, alone after a line break: no key belongs to these
    // questions, and AnswerKey of their rows holds whatever another bank left
    // there.
    folders::afterFolderWork(this, Command2, [] {
        const int q = sheet().currentQuestion.number();
        if (ownQuestion(q))
            forms::get<Form9>().Text1->setText(QStringLiteral("\r\n") + sheet().AnalysisText()[q].text());
        forms::get<Form9>().Show();
    });
}

// --- Open button -----------------------------------------------------------------

void Form63::Command3_Click()
{
    // It decides by the question in hand and the set key when the press has
    // its turn, not by its caption.
    folders::afterFolderWork(this, Command3, [] {
        legacy::pressOpenButton(platform::services(), sheet().currentQuestion.number(), shared::selectedSetKey);
    });
}

// --- Hand-in and exit ------------------------------------------------------------

void Form63::Label46_Click()
{
    // The hand-in asks first, in a message.
    folders::afterFolderWork(this, Label46, [this] { handInOrLeave(); });
}

void Form63::handInOrLeave()
{
    if (Label46->text() == QStringLiteral("退出")) {
        forms::unload<Form16>();
        forms::unload<Form34>();
        forms::unload<Form35>();
        Unload();
        paper::closeTimeBar();
        const QString mode = forms::get<Form10>().Label4->text();
        if (mode == QStringLiteral("训练"))
            forms::get<Form10>().Show();
        else if (mode == QStringLiteral("考试"))
            legacy::showCandidateLogin();
        return;
    }
    const platform::Answer answer =
        platform::services().messageBox->show({HandInConfirmText(), QStringLiteral("zavazuruv_信息提示"),
                                               platform::Buttons::OkCancel, platform::Icon::Question});
    if (answer != platform::Answer::Ok)
        return;
    // The time bar stops rather than hides: hiding would load a bar that is
    // not there, and a hidden clock would announce the end of the time over
    // the review.
    paper::closeTimeBar();
    forms::get<Form22>().Show();
}

// --- Return ----------------------------------------------------------------------

void Form63::Label47_Click()
{
    // The operation section's load sets up the candidate folder.
    folders::afterFolderWork(this, Label47, [this] {
        Form28::TakeBackQuestion(*this, Text1->text(), Label2->text(), Command3->text());
    });
}
