/*
 * Runs the single-choice items and loads the whole paper into the shared store. The store's
 * currentQuestion names the item that the option handler judges, so it must be set before a kept
 * letter is selected again. A choice made by hand and one made by restoreChoice go through the
 * same handler, which writes the letter, the tile and the verdict line. After item 34 control
 * passes to the fill-in window.
 */
#include "written/form11_written_single_choice.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "shared/form9_analysis.h"
#include "shared/question_steps.h"
#include "shared/selections.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

using Module1::sheet;

const QString Form11::RightChoiceText = QStringLiteral("恭喜您，选择正确！");
const QString Form11::WrongChoiceText = QStringLiteral("您的选择不正确，请重新选择！");

namespace {
QString letter(int index)
{
    return QString(QChar(u'A' + index));
}
} // namespace

Form11::Form11() : WrittenSectionWindow(Section::SingleChoice, QStringLiteral("试题评析"), 10380, 5595)
{
    CONTROL(Frame1, this, .at = {120, 120, 7935, 4455});
    CONTROL(Text1, Frame1, .caption = "Text1", .at = {120, 240, 7695, 1695}, .locked = true);
    CONTROL_AT(Optbutton, 0, Frame1, .caption = "第一个答案", .at = {120, 2040, 7695, 495});
    CONTROL_AT(Optbutton, 1, Frame1, .caption = "第二个答案", .at = {120, 2640, 7695, 495});
    CONTROL_AT(Optbutton, 2, Frame1, .caption = "第三个答案", .at = {120, 3240, 7695, 495});
    CONTROL_AT(Optbutton, 3, Frame1, .caption = "第四个答案", .at = {120, 3840, 7695, 495});

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);
    on(Optbutton, &Form11::Optbutton_Click);
}

// Looks for the chooser's key among the set keys and stops at the first match; without a match, or
// without a set for it, the store's rows stay as they were.
void Form11::Form_Load()
{
    Command1->setVisible(false);
    // The key is read afresh for every set it is compared with.
    for (int n = 1; n <= written::kSets; ++n) {
        if (shared::selectedSetKey() != sets::key(n))
            continue;
        if (const bank::ItemSet* set = written::paperSet(n)) {
            bank::write(*set, sheet());
            // The count covers the whole paper, because the other section windows work from the
            // same rows.
            sheet().questionCount = written::kItems;
        }
        return;
    }
}

void Form11::resetLook()
{
    // The box sets its lines from the left already.
    Text1->setFont(appearance::font(QStringLiteral("宋体"), 14));
}

void Form11::showItem(int q)
{
    Text1->setText(sheet().QuestionStem()[q].text());
    Module1::SheetColumn* options[] = {&sheet().OptionA(), &sheet().OptionB(), &sheet().OptionC(), &sheet().OptionD()};
    for (int k = 0; k < 4; ++k)
        Optbutton(k)->setText((*options[k])[q].text());
}

void Form11::restoreChoice()
{
    const QString stored = sheet().OptionE()[sheet().currentQuestion.number()].text();
    // Cleared first, so that selecting the kept letter always judges it,
    // also when that option was still selected from another item.
    clearOptions(Optbutton);
    for (int k = 0; k < 4; ++k)
        if (stored == letter(k))
            Optbutton(k)->setValue(true);
}

void Form11::cmd_Click(int index)
{
    if (written::trainingMode())
        Command1->setVisible(false);
    resetLook();
    Label3->clear();
    // The old item's selection must not stand beside the next item's texts.
    clearOptions(Optbutton);

    int q = 0;
    if (index == 0) {
        q = questions::stepBack(QStringLiteral("如果想重做本套题，请单击“下一题”按钮。"));
    } else {
        // openPaper leaves the number at 0, so the first press shows item 1.
        q = sheet().currentQuestion.number() + 1;
        sheet().currentQuestion = q;
        // 34 + 1 = 35 belongs to the fill-in window, which is filled and shown before this one
        // hides.
        if (q == written::kFirstFillIn) {
            written::enterFillIn(q);
            Hide();
            return;
        }
    }
    showItem(q);
    if (q < written::kFirstFillIn)
        restoreChoice();
}

void Form11::Optbutton_Click()
{
    TRAINER_PROOF_POINT();
    const int q = sheet().currentQuestion.number();
    // Before the first "下一题" the options show their design captions and
    // stand for no item.
    if (q < 1 || q >= written::kFirstFillIn)
        return;
    int chosen = -1;
    // Counting down lets the lowest selected index win.
    for (int k = 3; k >= 0; --k)
        if (Optbutton(k)->value())
            chosen = k;
    // Without a selection the kept letter and the tile stay as they are.
    if (chosen < 0)
        return;
    const QString l = letter(chosen);
    // A wrong letter is kept too, and a new choice replaces both letter and tile, so the last
    // choice is the one that counts.
    sheet().OptionE()[q] = l;
    const judge::Verdict verdict = judge::choice(sheet().AnswerKey()[q].text(), l);
    written::recordTile(q, verdict);
    if (verdict == judge::Verdict::Right) {
        Label3->setText(RightChoiceText);
        Command1->setVisible(true);
    } else {
        Label3->setText(WrongChoiceText);
    }
}

void Form11::action()
{
    Form9& analysis = forms::get<Form9>();
    analysis.Show();
    analysis.Text1->setText(written::analysisText(sheet(), sheet().currentQuestion.number()));
}
