#include "exercises/form5_fill_in_exercises.h"
#include "common/forms/declare.h"
#include "common/judge.h"
#include "common/store.h"
#include "exercises/exercise_group.h"
#include "shared/form9_analysis.h"
#include "study/form2_chapter_study.h"

using Module1::sheet;

namespace {

const QString kJudge = QStringLiteral("评判试题");
const QString kRetry = QStringLiteral("重新填写");
const QString kAnalysis = QStringLiteral("查看分析");
const QString kAnswer = QStringLiteral("查看答案");

// One judgement under "评判试题": the verdict, the next caption and the
// tries afterwards, by the tries used so far and whether the answer is right.
struct Outcome {
    const char* verdict;
    const char* caption;
    int tries;
};
const Outcome kWrong[] = {
    {"填写的答案不正确，仔细想想重新填写一次！", "重新填写", 1},
    {"填写的答案还是不正确，再努力好好想想！", "重新填写", 2},
    {"填写的答案还是不正确，查看试题答案吧！", "查看答案", 3},
};
const Outcome kRight[] = {
    {"恭喜您，填写的答案正确！", "查看分析", 0},
    {"恭喜您，填写的答案正确了！", "查看分析", 1},
    {"恭喜您，填写的答案终于正确了！", "查看分析", 2},
};

} // namespace

Form5::Form5()
{
    design({.caption = "填空题", .width = 10200, .height = 6975, .boxes = TitleBoxes::None, .fixed = true});

    exercises::declareHeader(this, Frame2, Label6, QStringLiteral("Label6"), Label3, QStringLiteral("Label3"));

    const QFont text = appearance::font("宋体", 12);
    CONTROL(Frame1, this, .at = {120, 1080, 7695, 5775});
    CONTROL(Label4, Frame1, .caption = "  请仔细阅读填空题题目，然后将答案写在下边的填写答案处：",
            .at = {120, 240, 7455, 375}, .font = text);
    CONTROL(Text2, Frame1, .caption = "Text2", .at = {120, 660, 7455, 2895}, .font = appearance::font("宋体", 14.25),
            .locked = true);
    CONTROL(Label5, Frame1, .caption = "填写答案：", .at = {120, 3720, 1335, 375}, .fore = appearance::Blue,
            .font = text, .align = Qt::AlignVCenter);
    CONTROL(Text1, Frame1, .at = {1440, 3660, 6135, 495}, .back = appearance::Orange,
            .font = appearance::font("宋体", 14.25));
    CONTROL(Label7, Frame1, .at = {120, 4320, 7455, 375}, .fore = appearance::Red, .font = text,
            .align = Qt::AlignVCenter);
    CONTROL(Command2, Frame1, .caption = "评判试题", .at = {2760, 4920, 2055, 555}, .font = text);

    exercises::declareTypeList(this, Frame3, Label1, QStringLiteral("Label1"), appearance::font("黑体", 12), List1);

    CONTROL_AT(Command1, 0, this, .caption = "上一题", .at = {7920, 4920, 1035, 495}, .font = text);
    CONTROL_AT(Command1, 1, this, .caption = "下一题", .at = {9045, 4920, 1035, 495}, .font = text);
    CONTROL(Command3, this, .caption = "返回", .at = {9045, 6240, 1035, 495}, .font = text);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text2);

    on(Command1, &Form5::Command1_Click);
    on(Command2, &Form5::Command2_Click);
    on(Command3, &Form5::Command3_Click);
    on(List1, &Form5::List1_Click);
}

void Form5::Form_Load()
{
    // The window is on screen before its question is: the focus below needs it.
    Show();
    auto& s = sheet();
    exercises::loadSelected(exercises::Kind::FillIn, exercises::studySelection(), s);
    Text2->setText(s.QuestionStem()[1].text());
    s.currentQuestion = 1;
    s.fillInTries = 0;
    Text1->setFocus();
}

void Form5::Command1_Click(int index)
{
    // Every press starts the question afresh, also one refused at either end.
    sheet().fillInTries = 0;
    Command2->setText(kJudge);
    Text1->clear();
    Text1->setFocus();
    exercises::setQuestionFont(Text2);
    Label7->clear();
    const int q = exercises::step(index, QStringLiteral("本套填空题完毕！"));
    Text2->setText(sheet().QuestionStem()[q].text());
}

void Form5::Command2_Click()
{
    const QString caption = Command2->text();
    auto& s = sheet();
    if (caption == kRetry) {
        Label7->clear();
        Text1->clear();
        Text1->setFocus();
        Command2->setText(kJudge);
    } else if (caption == kAnalysis || caption == kAnswer) {
        const int q = s.currentQuestion.number();
        Form9& analysis = forms::get<Form9>();
        analysis.Show();
        analysis.Text1->setText(QStringLiteral("正确答案：") + s.AnswerKey()[q].text() + QStringLiteral("\r\n") +
                                s.AnalysisText()[q].text());
    } else if (caption == kJudge) {
        judgeAnswer();
    }
}

void Form5::judgeAnswer()
{
    auto& s = sheet();
    const int tries = s.fillInTries.number();
    if (tries < 0 || tries > 2)
        return;
    const int q = s.currentQuestion.number();
    const bool right = judge::fillIn(s.AnswerKey()[q].text(), Text1->text()) == judge::Verdict::Right;
    const Outcome& outcome = right ? kRight[tries] : kWrong[tries];
    Label7->setText(QString::fromUtf8(outcome.verdict));
    Command2->setText(QString::fromUtf8(outcome.caption));
    s.fillInTries = outcome.tries;
}

void Form5::Command3_Click()
{
    Hide();
    Unload();
    forms::get<Form2>().Show();
}

void Form5::List1_Click()
{
    exercises::switchType(*this, exercises::header(*this), List1->listIndex());
}
