#include "exercises/form26_short_answer_exercises.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/store.h"
#include "exercises/exercise_group.h"
#include "shared/question_steps.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"

using Module1::sheet;

Form26::Form26()
{
    design({.caption = "简答题", .width = 10200, .height = 7335, .boxes = TitleBoxes::None, .fixed = true});

    exercises::declareHeader(this, Frame2, Label3, QStringLiteral("Label3"), Label4, QStringLiteral("Label4"));

    const QFont text = appearance::font("宋体", 12);
    CONTROL(Frame3, this, .at = {120, 1080, 7695, 4935});
    CONTROL(Label1, Frame3, .caption = "  请在下面文本框中回答简答题：", .at = {120, 240, 7455, 375}, .font = text);
    // The system's window and window-text colours.
    CONTROL(Label5, Frame3, .caption = "提示:请单击“下一题”按钮开始做第一套题", .at = {120, 720, 7455, 3015},
            .back = appearance::WindowBack, .fore = appearance::WindowText, .font = appearance::font("宋体", 15, true),
            .align = Qt::AlignLeft | Qt::AlignTop, .wrap = true);
    CONTROL(Text1, Frame3, .at = {120, 3960, 7455, 735}, .font = appearance::font("宋体", 12));

    CONTROL(Frame1, this, .at = {120, 6120, 7695, 1095});
    CONTROL(Command2, Frame1, .caption = "参考答案", .at = {2820, 360, 2055, 555}, .font = text);

    exercises::declareTypeList(this, Frame5, Label2, QStringLiteral("Label2"), appearance::font("宋体", 12, true),
                               List1, QStringLiteral("Frame5"));

    CONTROL(Frame4, this, .at = {7920, 4800, 2160, 855});
    CONTROL_AT(Command1, 0, Frame4, .caption = "上一题", .at = {60, 240, 1005, 495}, .font = text);
    CONTROL_AT(Command1, 1, Frame4, .caption = "下一题", .at = {1095, 240, 1005, 495}, .font = text);
    CONTROL(Command8, this, .caption = "返回", .at = {9045, 6720, 1035, 495}, .back = appearance::DeepOrange,
            .font = text);

    on(Command1, &Form26::Command1_Click);
    on(Command2, &Form26::Command2_Click);
    on(Command8, &Form26::Command8_Click);
    on(List1, &Form26::List1_Click);
}

void Form26::Form_Load()
{
    // The window is on screen before its question is: the focus below needs it.
    Show();
    auto& s = sheet();
    exercises::loadSelected(exercises::Kind::ShortAnswer, exercises::studySelection(), s);
    s.currentQuestion = 1;
    Label5->setText(s.QuestionStem()[1].text());
    Text1->setFocus();
}

void Form26::Command1_Click(int index)
{
    // The answer box keeps what was typed: one text for all questions. The
    // question line is empty while a refused move's message is up.
    Text1->setAlignment(Qt::AlignLeft);
    Text1->setFont(appearance::font(QStringLiteral("宋体"), 14));
    Label5->clear();
    const int q = index == 0 ? questions::stepBack(QStringLiteral("如果想重做简答题，请单击“下一题”按钮。"))
                             : questions::stepOn(QStringLiteral("本章节简答题完毕！"));
    Label5->setText(sheet().QuestionStem()[q].text());
}

void Form26::Command2_Click()
{
    // The viewer's own buttons stay as an earlier use left them.
    Form31& viewer = forms::get<Form31>();
    viewer.setWindowTitle(QStringLiteral("参考答案"));
    viewer.Show();
    viewer.Text1->setText(sheet().AnswerKey()[sheet().currentQuestion.number()].text());
}

void Form26::Command8_Click()
{
    Hide();
    Unload();
    forms::get<Form2>().Show();
}

void Form26::List1_Click()
{
    TRAINER_PROOF_POINT();
    exercises::switchType(*this, exercises::header(*this), List1->listIndex());
}
