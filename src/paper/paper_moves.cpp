// The moves through the paper from the cloze window, the operation window and
// the compact panel: their first, previous, next and last question, and the
// operation window's section entries. A move into a choice or cloze window
// brings the question up through that window's own display; a move keeps to
// questions 1 to 44, starting from the question the window shows whenever
// CurrentQuestion is not one of its own.
#include "common/store.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form1_operation_panel.h"
#include "paper/form28_operation_section.h"
#include "paper/form68_cloze_section.h"
#include "paper/paper_handover.h"
#include "shell/question_steps.h"

using Module1::sheet;

namespace {

constexpr int kFirstOperation = 37;
constexpr int kLastQuestion = 44;

bool operationQuestion(int q)
{
    return q >= kFirstOperation && q <= kLastQuestion;
}

// The question an operation move starts from: CurrentQuestion while it is an
// operation question, else the one the window's number label shows, else 37.
int operationStart(const Label* number)
{
    const int current = sheet().currentQuestion.number();
    if (operationQuestion(current))
        return current;
    bool ok = false;
    const int shown = number->text().toInt(&ok);
    return ok && operationQuestion(shown) ? shown : kFirstOperation;
}

// Where "上一题" (1), "下一题" (2) or "最后一题" (3) of the operation window or
// the panel leads from q: below 37 to the typing question; past 44 it stays
// at 44 and says so.
int operationStep(int index, int q)
{
    switch (index) {
    case 1:
        return q - 1;
    case 2:
        if (q < kLastQuestion)
            return q + 1;
        sheet().currentQuestion = kLastQuestion;
        questions::prompt(QStringLiteral("已是最后一题！"));
        return kLastQuestion;
    default:
        return kLastQuestion;
    }
}

void enable(QWidget* first, QWidget* second)
{
    first->setEnabled(true);
    second->setEnabled(true);
}

// Into question 1 from the operation window or the panel: the single-choice
// window's "最前一题" and "上一题" disabled there.
Form16& enterFirstQuestion(Form& from, const paper::CaptionSource& caption)
{
    sheet().currentQuestion = 1;
    paper::enterSingleChoice(from, 1, caption);
    Form16& single = forms::get<Form16>();
    single.Image3(0)->setEnabled(false);
    single.Image3(1)->setEnabled(false);
    return single;
}

} // namespace

// --- The cloze window ---------------------------------------------------------------

void Form68::connectMoves()
{
    on(Image3, &Form68::Image3_Click);
    connectSectionTitles({.typingTitle = true, .keepProgramButton = true});
}

void Form68::Image3_Click(int index)
{
    const int from = moveStart();
    leaveLetterQuestion(Option1, true);
    switch (index) {
    case 0:
        Image3(0)->setEnabled(false);
        Image3(1)->setEnabled(false);
        sheet().currentQuestion = 1;
        paper::enterSingleChoice(*this, 1, paper::multipleChoiceCaption());
        return;
    case 1:
        if (from - 1 < layout().firstQuestion) {
            // The multiple-choice window's hand-in label stays as it is.
            sheet().currentQuestion = from - 1;
            paper::enterMultipleChoice(*this, from - 1, {});
            return;
        }
        ShowClozeQuestion(from - 1);
        return;
    case 2:
        enable(Image3(0), Image3(1));
        if (!ownQuestion(from + 1)) {
            sheet().currentQuestion = from + 1;
            paper::enterTyping(*this, true);
            return;
        }
        ShowClozeQuestion(from + 1);
        return;
    default:
        paper::enterLastQuestion(*this, paper::singleChoiceCaption());
        return;
    }
}

// --- The operation window -------------------------------------------------------------

void Form28::connectMoves()
{
    on(Image3, &Form28::Image3_Click);
    // The other sections' titles, and every copy of the operation tree.
    const struct {
        Label* title;
        int q;
    } titles[] = {{Label33, 1}, {Label23, 21}, {Label22, 31}, {Label4, 36}};
    for (const auto& t : titles) {
        t.title->setClickable(true);
        connect(t.title, &Label::Click, this,
                [this, q = t.q] { paper::jumpToSection(*this, q, ProgramButton::Shown); });
    }
    const struct {
        const ControlArray<Label>* tree;
        int q;
    } tree[] = {{&Label21, 37}, {&Label20, 38}, {&Label19, 40}, {&Label17, 41},
                {&Label3, 42},  {&Label15, 43}, {&Label12, 44}};
    for (const auto& t : tree) {
        for (const auto& [k, label] : t.tree->items()) {
            label->setClickable(true);
            // Its own tasks: nothing shown or hidden, and the hand-in label left.
            connect(label, &Label::Click, this, [this, q = t.q] {
                sheet().currentQuestion = q;
                EnterQuestion(q);
            });
        }
    }
}

void Form28::Image3_Click(int index)
{
    paper::hideAnalysis();
    const int from = operationStart(Label2);
    if (index == 0) {
        enterFirstQuestion(*this, paper::captionOf(Label46));
        return;
    }
    if (index == 1)
        enable(Image3(2), Image3(3));
    else if (index == 2)
        enable(Image3(0), Image3(1));
    const int q = operationStep(index, from);
    // The paper may have ended while the message was open.
    if (isUnloading())
        return;
    if (q < kFirstOperation) {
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
    Command3->setText(q == kFirstOperation ? CandidateFolderCaption() : OpenApplicationCaption(q));
}

// --- The compact panel -----------------------------------------------------------------

void Form1::connectMoves()
{
    on(Command1, &Form1::Command1_Click);
}

void Form1::Command1_Click(int index)
{
    const int from = operationStart(Label2);
    if (index == 0) {
        // The card button of question 1 in yellow, and the single-choice
        // window's hand-in label left as it is.
        enterFirstQuestion(*this, {}).Command9(0)->setGraphicalBackColor(0xFFFF);
        return;
    }
    if (index == 2)
        enable(Command1(0), Command1(1));
    const int q = operationStep(index, from);
    if (isUnloading())
        return;
    if (q < kFirstOperation) {
        sheet().currentQuestion = q;
        paper::enterTyping(*this, true);
        return;
    }
    if (index == 1)
        enable(Command1(2), Command1(3));
    sheet().currentQuestion = q;
    ShowPanelQuestion(q);
}

void Form1::ShowPanelQuestion(int q)
{
    Label2->setText(QString::number(q));
    Text1->setText(sheet().QuestionStem()[q].text());
    Command3->setVisible(q != kFirstOperation);
    if (q != kFirstOperation)
        Command3->setText(Form28::OpenApplicationCaption(q));
}
