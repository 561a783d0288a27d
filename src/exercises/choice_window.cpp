/*
 * Runs single-choice practice over the shared question store. Loading fills the store from the
 * bank given at construction; after that the handlers agree through currentQuestion, the row whose
 * key and explanation are looked up when an option is clicked or the analysis is opened. Moving to
 * another question wipes the choice and the verdict, and leaving resets the row and returns to
 * Form2.
 */
#include "exercises/choice_window.h"
#include "common/forms/declare.h"
#include "common/judge.h"
#include "common/proof.h"
#include "common/store.h"
#include "exercises/exercise_group.h"
#include "shared/form9_analysis.h"
#include "study/form2_chapter_study.h"
#include "study/form7_exercises.h"

using Module1::sheet;

ChoiceWindow::ChoiceWindow(exercises::Kind bank) : bank_(bank)
{
    design({.caption = "选择题", .width = 10200, .height = 7335, .boxes = TitleBoxes::None, .fixed = true});

    exercises::declareHeader(this, Frame2, Label3, QStringLiteral("Label3"), Label4, QStringLiteral("Label4"));

    const QFont text = appearance::font("宋体", 12);
    CONTROL(Frame1, this, .at = {120, 1080, 7695, 6135});
    CONTROL(Text1, Frame1, .caption = "Text1", .at = {120, 240, 7455, 2055}, .font = appearance::font("宋体", 14.25),
            .locked = true);
    const char* captions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    // The index carries meaning: option i is judged as letter A + i and filled from the i-th
    // option column, so the order must not change. The tops run 2400, 3180, 3960, 4740, which
    // leaves 45 units between boxes 735 high.
    for (int i = 0; i < 4; ++i)
        CONTROL_AT(Optbutton, i, Frame1, .caption = captions[i], .at = {240, 2400 + 780 * i, 7335, 735}, .font = text);
    CONTROL(Label5, Frame1, .at = {240, 5580, 4935, 375}, .fore = appearance::Red, .font = text,
            .align = Qt::AlignVCenter);
    CONTROL(Command2, Frame1, .caption = "试题评析", .at = {5400, 5520, 1695, 495}, .back = appearance::DeepOrange,
            .font = appearance::font("黑体", 10.5, true));

    exercises::declareTypeList(this, Frame3, Label2, QStringLiteral("Label2"), appearance::font("宋体", 12, true),
                               List1);

    CONTROL_AT(cmd, 0, this, .caption = "上一题", .at = {7920, 5040, 1035, 495}, .font = text);
    CONTROL_AT(cmd, 1, this, .caption = "下一题", .at = {9045, 5040, 1035, 495}, .font = text);
    CONTROL(Command5, this, .caption = "返回", .at = {9045, 6720, 1035, 495}, .back = appearance::DeepOrange,
            .font = text);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);

    on(cmd, &ChoiceWindow::cmd_Click);
    on(Optbutton, &ChoiceWindow::Optbutton_Click);
    on(Command2, &ChoiceWindow::Command2_Click);
    on(Command5, &ChoiceWindow::Command5_Click);
    on(List1, &ChoiceWindow::List1_Click);
}

void ChoiceWindow::Form_Load()
{
    Command2->setVisible(false);
    clearOptions(Optbutton);
    auto& s = sheet();
    exercises::loadSelected(bank_, exercises::studySelection(), s);
    // Rows count from 1, as row 0 of the store is unused; this must match the row shown below,
    // because judging reads currentQuestion and not the screen.
    s.currentQuestion = 1;
    exercises::setQuestionFont(Text1);
    Label3->clear();
    showQuestion(1);
}

void ChoiceWindow::showQuestion(int row)
{
    auto& s = sheet();
    Text1->setText(s.QuestionStem()[row].text());
    const Module1::SheetColumn* options[] = {&s.OptionA(), &s.OptionB(), &s.OptionC(), &s.OptionD()};
    for (int i = 0; i < 4; ++i)
        Optbutton(i)->setText((*options[i])[row].text());
}

void ChoiceWindow::cmd_Click(int index)
{
    // Every press clears the question on screen, also one refused at either
    // end; clearing the options judges nothing.
    Command2->setVisible(false);
    exercises::setQuestionFont(Text1);
    Label5->clear();
    clearOptions(Optbutton);
    // The button's index gives the direction, 0 back and 1 forward, and the returned row is the
    // one displayed. The old choice is cleared first, so it cannot stand beside the new question.
    showQuestion(exercises::step(index, QStringLiteral("本套选择题完毕！")));
}

void ChoiceWindow::Optbutton_Click()
{
    // Takes the first option that is on: the third, i = 2, gives "C", which is right only against
    // the key "C". A row with an empty key matches no letter, so its analysis button stays hidden.
    QString letter;
    for (int i = 0; i < 4 && letter.isEmpty(); ++i)
        if (Optbutton(i)->value())
            letter = QChar(u'A' + i);
    if (letter.isEmpty())
        return;
    auto& s = sheet();
    if (judge::choice(s.AnswerKey()[s.currentQuestion.number()].text(), letter) == judge::Verdict::Right) {
        Label5->setText(QStringLiteral("恭喜您，选择正确！"));
        Command2->setVisible(true);
    } else {
        Label5->setText(QStringLiteral("您的选择不正确，请重新选择！"));
    }
}

void ChoiceWindow::Command2_Click()
{
    auto& s = sheet();
    const int q = s.currentQuestion.number();
    Form9& analysis = forms::get<Form9>();
    // The key stands on the first line and the explanation below it, both from the current row.
    analysis.Text1->setText(s.AnswerKey()[q].text() + QStringLiteral("\r\n") + s.AnalysisText()[q].text());
    analysis.Show();
}

void ChoiceWindow::Command5_Click()
{
    sheet().currentQuestion = 0;
    Hide();
    Unload();
    // Hiding an operation-exercise window that is not loaded loads it first,
    // and its load rewrites the store; it is unloaded at once all the same.
    Form7& operation = forms::get<Form7>();
    operation.Hide();
    operation.Unload();
    forms::get<Form2>().Show();
}

void ChoiceWindow::List1_Click()
{
    TRAINER_PROOF_POINT();
    exercises::switchType(*this, exercises::header(*this), List1->listIndex());
}
