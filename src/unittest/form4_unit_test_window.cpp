#include "unittest/form4_unit_test_window.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/store.h"
#include "shared/question_steps.h"
#include "shell/form59_main_menu.h"
#include "unittest/data/unit_bank.h"
#include "unittest/form3_unit_results.h"

using Module1::sheet;

namespace {

const QString kLetters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

constexpr judge::Section kUnit{1, unittest::kQuestions, 1};

} // namespace

Form4::Form4()
{
    design({.caption = "单元测验", .width = 10200, .height = 6480, .boxes = TitleBoxes::Minimize, .fixed = true});

    const QFont song12 = appearance::font("宋体", 12);
    CONTROL(Frame1, this, .at = {120, 0, 9960, 855});
    CONTROL(Label2, Frame1, .caption = "请选择测验单元：", .at = {240, 300, 2775, 375},
            .font = appearance::font("宋体", 15, true));
    CONTROL(Combo1, Frame1, .at = {3120, 270, 4575, 375}, .font = song12);
    // A drop-down box takes the height its font needs.
    Combo1->resize(Combo1->width(), std::max(Combo1->height(), Combo1->sizeHint().height()));

    CONTROL(Frame2, this, .at = {120, 900, 9960, 4335});
    CONTROL(Text1, Frame2, .caption = "Text1", .at = {120, 240, 9720, 2295}, .locked = true);
    const char* captions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    for (int i = 0; i < 4; ++i)
        CONTROL_AT(Optbutton, i, Frame2, .caption = captions[i], .at = {240, 2640 + i * 420, 9600, 375},
                   .font = song12);

    CONTROL(Frame4, this, .at = {120, 5280, 3615, 1095});
    CONTROL_AT(cmd, 0, Frame4, .caption = "上一题", .at = {240, 360, 1455, 495}, .font = song12);
    CONTROL_AT(cmd, 1, Frame4, .caption = "下一题", .at = {1920, 360, 1455, 495}, .font = song12);
    CONTROL(Command1, this, .caption = "评析本单元", .at = {6120, 5640, 1935, 495},
            .font = appearance::font("黑体", 12));
    CONTROL(Command2, this, .caption = "返回", .at = {8280, 5640, 1335, 495}, .font = song12);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);

    on(Combo1, &Form4::Combo1_Click);
    on(Optbutton, &Form4::Optbutton_Click);
    on(cmd, &Form4::cmd_Click);
    on(Command1, &Form4::Command1_Click);
    on(Command2, &Form4::Command2_Click);
}

void Form4::Form_Load()
{
    Combo1->addItems(unittest::unitNames());
    // Setting the text is no choice from the list: nothing loads here.
    Combo1->setText(unittest::unitNames().first());
    unittest::loadUnit(unittest::unitNames().first(), sheet());
    // Letters left in the rows by an earlier run or another feature would
    // show as this candidate's choices; the test starts with none.
    clearChosenLetters();
    verdicts_.clear();
    UnitTestQuestion = 1;
    showQuestion(1);
}

double Form4::UnitTestScore() const
{
    return 2.5 * verdicts_.count(kUnit, judge::Verdict::Right);
}

QString Form4::scoreCaption(double score)
{
    // A leading blank where the sign would stand, then the number as short as it goes.
    return QStringLiteral(" ") + QString::number(score, 'g', 6);
}

QString Form4::gradeComment(double score)
{
    if (score < 60)
        return QStringLiteral("   你本单元测验成绩不理想，应该加强本单元学习和练习！");
    if (score < 80)
        return QStringLiteral("   你本单元测验过关！");
    if (score < 90)
        return QStringLiteral("   你本单元测验达到良好水平！");
    if (score < 100)
        return QStringLiteral("   你本单元测验已达到优秀水平，值得庆贺！");
    return QStringLiteral("   你本单元测验满分，太棒了！");
}

void Form4::showQuestion(int n)
{
    // The question box is left-aligned, as plain text boxes always are here.
    Text1->setFont(appearance::font(QStringLiteral("宋体"), 14));
    auto& s = sheet();
    Text1->setText(s.QuestionStem()[n].text());
    Optbutton(0)->setText(s.OptionA()[n].text());
    Optbutton(1)->setText(s.OptionB()[n].text());
    Optbutton(2)->setText(s.OptionC()[n].text());
    Optbutton(3)->setText(s.OptionD()[n].text());
}

void Form4::clearChosenLetters()
{
    for (int row = 1; row <= unittest::kQuestions; ++row)
        sheet().OptionE()[row] = QString();
}

void Form4::Combo1_Click()
{
    TRAINER_PROOF_POINT();
    unittest::loadUnit(Combo1->text(), sheet());
    resetAfterUnitChange();
    clearChosenLetters();
}

void Form4::resetAfterUnitChange()
{
    forms::unload<Form3>();
    Form3& grid = forms::get<Form3>();
    grid.Show();
    grid.Hide();
    verdicts_.clear();
    UnitTestQuestion = 1;
    showQuestion(1);
    clearOptions(Optbutton);
}

void Form4::Optbutton_Click(int)
{
    QString letter;
    for (int i = 0; i < 4 && letter.isEmpty(); ++i)
        if (Optbutton(i)->value())
            letter = kLetters[i];
    if (letter.isEmpty())
        return;
    const int n = UnitTestQuestion;
    auto& s = sheet();
    // Showing a stored choice again selects it from code, which comes here
    // as a click: the question keeps its verdict and the grid its marks.
    if (s.OptionE()[n].text() == letter && verdicts_.verdict(n) != judge::Verdict::Blank)
        return;
    s.OptionE()[n] = letter;
    Form3& grid = forms::get<Form3>();
    grid.Label4(n)->setText(letter);
    const judge::Verdict verdict = judge::choice(s.AnswerKey()[n].text(), letter);
    verdicts_.record(n, verdict);
    appearance::setBackColor(grid.Label3(n), exam::tileColor(verdict));
}

void Form4::cmd_Click(int index)
{
    clearOptions(Optbutton);
    UnitTestQuestion =
        questions::step(UnitTestQuestion, questions::pressOf(index), sheet().questionCount.number(),
                        QStringLiteral("如果想重做试题，请单击“下一题”按钮。"), QStringLiteral("本单元测验完毕！"));
    const int n = UnitTestQuestion;
    showQuestion(n);
    const QString stored = sheet().OptionE()[n].text();
    for (int i = 0; i < 4; ++i)
        if (stored == kLetters[i])
            Optbutton(i)->setValue(true);
}

void Form4::Command1_Click()
{
    Form3& grid = forms::get<Form3>();
    grid.Show();
    const double score = UnitTestScore();
    grid.Label157->setText(scoreCaption(score));
    grid.Text1->setText(gradeComment(score));
    grid.Label2->setText(Combo1->text());
    Hide();
}

void Form4::Command2_Click()
{
    forms::unload<Form3>();
    Hide();
    Unload();
    forms::get<Form59>().Show();
}

void Form4::onCloseBox()
{
    // Closed by its title bar, the unit test leads back to the main menu as
    // "返回" does, instead of leaving no window on screen.
    Command2_Click();
}
