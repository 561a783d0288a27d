#include "mockexam/form10_set_chooser.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "common/proof.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "paper/exam_start.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form20_time_bar.h"
#include "paper/paper_hand_in.h"
#include "shared/candidate_folder.h"
#include "shared/selections.h"
#include <QTimer>

using Module1::sheet;

namespace {

void rectangle(QWidget* parent, int firstLine, int left, int top, int right, int bottom)
{
    auto name = [](int n) { return QStringLiteral("Line%1").arg(n); };
    appearance::line(parent, name(firstLine), left, top, right, top);
    appearance::line(parent, name(firstLine + 1), left, bottom, right, bottom);
    appearance::line(parent, name(firstLine + 2), left, top, left, bottom);
    appearance::line(parent, name(firstLine + 3), right, top, right, bottom);
}
} // namespace

Form10::Form10()
{
    design({.caption = "《计算机应用基础》",
            .width = 10200,
            .height = 6600,
            .boxes = TitleBoxes::Minimize,
            .fixed = true});

    CONTROL(Label1, this, .caption = "《计算机基础》考试方式与试卷结构", .at = {1440, 120, 6855, 375},
            .fore = appearance::Red, .font = appearance::font("宋体", 18, true));
    // Replaced by the description at load.
    CONTROL(Label2, this, .caption = "Label2", .at = {120, 600, 9855, 3975}, .back = appearance::White,
            .fore = appearance::Blue, .font = appearance::font("宋体", 14.25), .align = Qt::AlignLeft | Qt::AlignTop,
            .wrap = true, .border = true);

    CONTROL(Frame2, this, .at = {1800, 4680, 7335, 1695});
    CONTROL(Frame1, Frame2, .caption = "考试类型", .at = {120, 240, 3135, 1335});
    // Centred across, written from the top: the two lines overlap a little.
    CONTROL(Label5, Frame1, .caption = "无纸化考试", .at = {120, 480, 2895, 375}, .back = appearance::White,
            .align = Qt::AlignHCenter | Qt::AlignTop);
    CONTROL(Label6, Frame1, .caption = "上机操作", .at = {120, 720, 2895, 255}, .back = appearance::White,
            .align = Qt::AlignHCenter | Qt::AlignTop);
    rectangle(Frame1, 5, 120, 480, 3000, 960);
    CONTROL(Frame3, Frame2, .caption = "模拟题套数", .at = {3480, 240, 1695, 1335});
    CONTROL(Combo1, Frame3, .at = {120, 480, 1335, 315});
    // A drop-down box takes the height its font needs, as at design.
    Combo1->resize(Combo1->width(), std::max(Combo1->height(), Combo1->sizeHint().height()));
    CONTROL(Command2, Frame2, .caption = "确定", .at = {5760, 720, 975, 375}, .font = appearance::font("宋体", 9));

    const QFont big = appearance::font("黑体", 21.75);
    CONTROL(Label3, this, .caption = "模拟", .at = {600, 5040, 975, 495}, .fore = appearance::Red, .font = big);
    CONTROL(Label4, this, .caption = "考试", .at = {600, 5640, 975, 615}, .fore = appearance::Red, .font = big);
    rectangle(this, 1, 480, 4920, 1680, 6240);
    CONTROL(Command1, this, .caption = "返回", .at = {9360, 6000, 615, 375}, .back = appearance::Salmon,
            .font = appearance::font("宋体", 9));

    on(Command1, &Form10::Command1_Click);
    on(Command2, &Form10::Command2_Click);
}

void Form10::Form_Load()
{
    // Three lines joined by a line feed alone.
    Label2->setText(QStringLiteral("    1.本科目为电大(操作类)计算机应用基础无纸化考试。\n"
                                   "    2.考试时间一般为100分钟，考查Windows操作系统基本操作、Word文字处理软件、"
                                   "Excel电子表格软件、PowerPoint演示文稿的操作与使用。\n"
                                   "    3.考试平台：Windows 7 + MS Office 2010。"));
    Combo1->addItems(mockexam::setKeys());
    Combo1->setText(QStringLiteral("第1套"));
}

void Form10::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    readAheadAfterPaint_ = true;
}

void Form10::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    if (!readAheadAfterPaint_)
        return;
    readAheadAfterPaint_ = false;
    // This window is drawn first: what is made ahead waits until its first
    // paint is on the screen. Then, while the candidate reads it, the exam
    // window is made and the tasks of the set in the box are read, so that
    // "确定" finds them ready; a set chosen later is read then, and a "确定"
    // pressed before makes the exam window at once.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible())
            return;
        forms::prepareAhead<Form65>();
        mockexam::findSet(Combo1->text());
    });
}

void Form10::Command1_Click()
{
    Hide();
    Unload();
    forms::get<Form21>().Show();
}

void Form10::Command2_Click()
{
    TRAINER_PROOF_POINT();
    sheet().currentQuestion = 1;
    for (int row = 1; row <= 70; ++row)
        sheet().OptionE()[row] = QString();

    // Reading the mode window's options loads it with its defaults when it is
    // not loaded; it normally stays loaded while this window is up.
    Form21& mode = forms::get<Form21>();
    if (mode.Option1(1)->value() && mode.Option2(0)->value()) {
        startOperationExam(false);
    } else if (mode.Option1(1)->value() && mode.Option2(1)->value()) {
        startOperationExam(true);
    } else if (const OptionButton* paperType = mode.Option1(2);
               paperType && paperType->value() && mode.Option2(0)->value()) {
        // The mode window has no such exam type yet: it counts as not chosen.
        StartPaperlessPaper();
    }
    Hide();
}

void Form10::StartPaperlessPaper()
{
    paper::beginPaper(folders::SetRoad::Chosen);
    // Each bank's load fills its rows for the set in the box.
    paper::loadPaperBanks();
    // Training has no clock: the bar is loaded, stopped and kept out of sight.
    Form20& bar = forms::get<Form20>();
    bar.Timer1->setEnabled(false);
    bar.Timer2->setEnabled(false);
    for (Label* label : {bar.Label3, bar.Label4, bar.Label5}) {
        QFont font = label->font();
        font.setPointSizeF(8);
        label->setFont(font);
    }
    Form16& single = forms::get<Form16>();
    single.Label26->setText(QStringLiteral("退出"));
    single.ShowSingleChoiceQuestion(1);
    single.Show();
    bar.Hide();
}

void Form10::startOperationExam(bool clockRuns)
{
    // Loading a bank window prepares the candidate folder and, for its own
    // sets, resets the set's folders and fills rows 37 to 44. Both are loaded
    // afresh for every exam, because both ends of an exam unload them. Their
    // folders are prepared on a worker thread while the exam window is filled,
    // shown and painted; the work is finished, trouble reported, before the
    // program next reaches the folders or shows a message.
    folders::endPaperFolderNotices();
    folders::FolderWorkInBackground folders;
    forms::get<Form76>().Hide();
    forms::get<Form77>().Hide();

    // The window is mapped before its task text is set: the display server
    // maps it while the text is laid out, and the first paint, which waits
    // for the map, shows the text. The button changes come first, so that no
    // control is shown only to be hidden again.
    Form65& exam = forms::get<Form65>();
    exam.Command16(0)->setGraphicalBackColor(exam::CurrentQuestionColor);
    exam.Command3->setVisible(false);
    exam.Show();
    exam.Text1->setText(sheet().QuestionStem()[Module1::FirstOperationQuestion].text());
    if (clockRuns) {
        exam.Timer1->setEnabled(true);
        exam.Timer2->setEnabled(true);
        exam.Frame1->setVisible(true);
    } else {
        // Disabled within this procedure, so no tick can come first.
        exam.Timer1->setEnabled(false);
        exam.Timer2->setEnabled(false);
    }
}

void Form10::onCloseBox()
{
    // Closing the set chooser leads back to the mode window, as "返回" does.
    Command1_Click();
}

namespace shared {
QString selectedSetKey()
{
    // Reading the box loads the set chooser hidden when it is not loaded; its
    // load puts "第1套" there.
    return forms::get<Form10>().Combo1->text();
}
} // namespace shared
