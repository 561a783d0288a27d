#include "study/form7_exercises.h"
#include "common/store.h"
#include "platform/services.h"
#include "shell/form9_analysis.h"
#include "study/data/demo_links.h"
#include "study/data/exercise_bank.h"
#include "study/data/exercise_tools.h"
#include "study/form2_chapter_study.h"
#include "study/form31_hint.h"
#include "study/samples.h"

using Module1::sheet;

namespace {
constexpr unsigned kOrange = 0x80C0FF;

Label* exerciseLabel(QWidget* parent, const QString& name, int top, int height)
{
    auto* l = new Label(parent, name, name);
    vb::place(l, 120, top, 8535, height);
    vb::setBackColor(l, 0xFFFFFF);
    vb::setForeColor(l, 0x000000);
    l->setFont(vb::font(QStringLiteral("宋体"), 10.5));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

Button* bottomButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     bool colour = true)
{
    auto* b = new Button(parent, name, caption);
    vb::place(b, left, top, width, 375);
    if (colour)
        b->setGraphicalBackColor(kOrange);
    return b;
}

void say(const QString& text)
{
    platform::services().messageBox->show({text, QStringLiteral("提示"), platform::Buttons::Ok, platform::Icon::None});
}
} // namespace

Form7::Form7()
{
    setWindowTitle(QStringLiteral("操作题"));
    setClientSizeTwips(10125, 7425);
    setTitleBoxes(false, false);
    setFixedBorder(true);

    Frame4 = new Frame(this, QStringLiteral("Frame4"), QString());
    vb::place(Frame4, 120, 0, 9855, 1455);
    Label4 = new Label(Frame4, QStringLiteral("Label4"), QStringLiteral("Label4"));
    vb::place(Label4, 360, 480, 3135, 615);
    Label5 = new Label(Frame4, QStringLiteral("Label5"), QStringLiteral("Label5"));
    vb::place(Label5, 5760, 480, 3495, 615);
    for (Label* l : {Label4, Label5}) {
        l->setFont(vb::font(QStringLiteral("宋体"), 15));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
    }
    vb::line(Frame4, QStringLiteral("Line1"), 4080, 720, 5160, 720);

    Frame3 = new Frame(this, QStringLiteral("Frame3"), QString());
    vb::place(Frame3, 120, 1560, 9855, 5055);
    Label1 = new Label(Frame3, QStringLiteral("Label1"),
                       QStringLiteral("  请按下列要求做题,如果需要提示，请将鼠标移到？处单击："));
    vb::place(Label1, 120, 240, 9495, 375);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label1->setBorder(true);
    Frame2 = new Frame(Frame3, QStringLiteral("Frame2"), QString());
    vb::place(Frame2, 120, 600, 615, 3735);
    for (int k = 0; k < 5; ++k) {
        auto* b = new Button(Frame2, arrayName(QStringLiteral("Command1"), k), QStringLiteral("?"));
        vb::place(b, 120, 720 + 600 * k, 375, 375);
        b->setGraphicalBackColor(0x80000018);
        connect(b, &QPushButton::clicked, this, [this, k] { Command1_Click(k); });
        Command1.add(k, b);
    }
    Frame6 = new Frame(Frame3, QStringLiteral("Frame6"), QString());
    vb::place(Frame6, 840, 600, 8775, 4335);
    Label6 = exerciseLabel(Frame6, QStringLiteral("Label6"), 240, 375);
    Label7 = exerciseLabel(Frame6, QStringLiteral("Label7"), 720, 495);
    Label8 = exerciseLabel(Frame6, QStringLiteral("Label8"), 1320, 495);
    Label9 = exerciseLabel(Frame6, QStringLiteral("Label9"), 1920, 495);
    Label10 = exerciseLabel(Frame6, QStringLiteral("Label10"), 2520, 495);
    Label11 = exerciseLabel(Frame6, QStringLiteral("Label11"), 3120, 495);
    Label12 = exerciseLabel(Frame6, QStringLiteral("Label12"), 3720, 375);

    Command7 = bottomButton(this, QStringLiteral("Command7"), QStringLiteral("Command3"), 120, 6840, 2415);
    Command10 = bottomButton(this, QStringLiteral("Command10"), QStringLiteral("考生文件夹"), 2640, 6840, 1215);
    Command12 = bottomButton(this, QStringLiteral("Command12"), QStringLiteral("原始素材"), 3960, 6840, 1215);
    Command10->setVisible(false);
    Command12->setVisible(false);
    Frame1 = new Frame(this, QStringLiteral("Frame1"), QString());
    vb::place(Frame1, 5280, 6600, 1335, 735);
    Frame1->setVisible(false);
    Command3 = bottomButton(Frame1, QStringLiteral("Command3"), QStringLiteral("样张"), 240, 240, 855, false);
    Frame5 = new Frame(this, QStringLiteral("Frame5"), QString());
    vb::place(Frame5, 6720, 6600, 2415, 735);
    Frame5->setVisible(false);
    cmd.add(0, bottomButton(Frame5, arrayName(QStringLiteral("cmd"), 0), QStringLiteral("上一题"), 240, 240, 855, false));
    cmd.add(1, bottomButton(Frame5, arrayName(QStringLiteral("cmd"), 1), QStringLiteral("下一题"), 1320, 240, 855, false));
    Command8 = bottomButton(this, QStringLiteral("Command8"), QStringLiteral("返回"), 9240, 6840, 735, false);

    Frame7 = new Frame(this, QStringLiteral("Frame7"), QString());
    vb::place(Frame7, 120, 1440, 9855, 5895);
    Frame7->setAutoFillBackground(true);
    Text1 = new TextBox(Frame7, QStringLiteral("Text1"), QStringLiteral("Text1\r\n"));
    vb::place(Text1, 120, 240, 9615, 4455);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Command2 = bottomButton(Frame7, QStringLiteral("Command2"), QStringLiteral("Command3"), 120, 5160, 2415);
    Command9 = bottomButton(Frame7, QStringLiteral("Command9"), QStringLiteral("考生文件夹"), 2640, 5160, 1215);
    Command11 = bottomButton(Frame7, QStringLiteral("Command11"), QStringLiteral("原始素材"), 3960, 5160, 1215);
    Command9->setVisible(false);
    Command11->setVisible(false);
    Command5 = bottomButton(Frame7, QStringLiteral("Command5"), QStringLiteral("试题分析"), 5280, 5160, 1095);
    Frame8 = new Frame(Frame7, QStringLiteral("Frame8"), QString());
    vb::place(Frame8, 6480, 4920, 2415, 735);
    Frame8->setVisible(false);
    Command6.add(0, bottomButton(Frame8, arrayName(QStringLiteral("Command6"), 0), QStringLiteral("上一题"), 240, 240, 855, false));
    Command6.add(1, bottomButton(Frame8, arrayName(QStringLiteral("Command6"), 1), QStringLiteral("下一题"), 1320, 240, 855, false));
    Command4 = bottomButton(Frame7, QStringLiteral("Command4"), QStringLiteral("返回"), 9000, 5160, 735, false);
    // The Access text panel lies in front of the label panel and the bottom row.
    Frame7->raise();

    // Keyboard order of the design: "返回" first, then the hint buttons from
    // the bottom up, the label panel's tools, the Access panel and the rest of
    // the bottom row.
    const QList<QWidget*> tabOrder{Command8,    Command1(4), Command1(3), Command1(2), Command1(1),
                                   Command1(0), Command3,    cmd(0),      cmd(1),      Text1,
                                   Command4,    Command5,    Command6(0), Command6(1), Command2,
                                   Command7,    Command9,    Command10,   Command11,   Command12};
    for (qsizetype i = 0; i + 1 < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    Command8->setFocus();

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);

    for (int i = 0; i < 2; ++i) {
        connect(cmd(i), &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        connect(Command6(i), &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    }
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form7::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form7::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form7::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Form7::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form7::Command8_Click);
    using study::FolderKind;
    connect(Command9, &QPushButton::clicked, this, [this] { openFolder(FolderKind::CandidateWork); });
    connect(Command10, &QPushButton::clicked, this, [this] { openFolder(FolderKind::CandidateWork); });
    connect(Command11, &QPushButton::clicked, this, [this] { openFolder(FolderKind::SourceMaterial); });
    connect(Command12, &QPushButton::clicked, this, [this] { openFolder(FolderKind::SourceMaterial); });
}

void Form7::setFolderButtons(bool visible)
{
    for (Button* b : {Command9, Command10, Command11, Command12})
        b->setVisible(visible);
}

void Form7::Form_Load()
{
    const int chapter = study::selectedChapter();
    const int row = study::selectedExamPoint();
    const study::LoadDecisions d = study::decisionsAtLoad(chapter, row);
    if (d.folderButtons)
        setFolderButtons(true);
    Frame7->setVisible(false);
    const study::LoadResult result = study::loadExercises(chapter, row, sheet());
    if (result.decisions.accessPanel)
        Frame7->setVisible(true);
    if (result.decisions.navigationFrames) {
        Frame5->setVisible(true);
        Frame8->setVisible(true);
    }
    showExercise(1);
    Text1->setText(sheet().QuestionStem()[1].text());
    const auto& app = result.decisions.openApplication;
    Button* target = app.target == study::OpenApplicationButton::Target::Command7   ? Command7
                     : app.target == study::OpenApplicationButton::Target::Command2 ? Command2
                                                                                     : nullptr;
    if (target) {
        target->setVisible(app.visible);
        if (app.visible)
            target->setText(app.caption);
    }
}

void Form7::showExercise(int row)
{
    auto& s = sheet();
    Label6->setText(s.QuestionStem()[row].text());
    Label7->setText(s.OptionA()[row].text());
    Label8->setText(s.OptionB()[row].text());
    Label9->setText(s.OptionC()[row].text());
    Label10->setText(s.OptionD()[row].text());
    Label11->setText(s.OptionE()[row].text());
    Label12->setText(s.AnalysisText()[row].text());
}

bool Form7::step(int index)
{
    auto& s = sheet();
    if (index == 0) {
        s.currentQuestion = s.currentQuestion.number() - 1;
        if (s.currentQuestion.number() < 1) {
            s.currentQuestion = 1;
            say(QStringLiteral("如果想重做，请单击“下一题”按钮。"));
        }
    } else {
        s.currentQuestion = s.currentQuestion.number() + 1;
        if (s.currentQuestion.number() > s.questionCount.number()) {
            s.currentQuestion = s.questionCount.number();
            say(QStringLiteral("本章节操作题完毕！"));
        }
    }
    return !isUnloading();
}

void Form7::decideFolderButtons()
{
    setFolderButtons(false);
    if (study::hasExerciseFolders(study::selectedChapter(), study::selectedExamPoint(),
                                  sheet().currentQuestion.number()))
        setFolderButtons(true);
}

void Form7::cmd_Click(int index)
{
    if (!step(index))
        return;
    const int q = sheet().currentQuestion.number();
    showExercise(q);
    const int chapter = study::selectedChapter();
    const int row = study::selectedExamPoint();
    const QString caption = study::openApplicationCaption(chapter, row, q);
    if (!caption.isEmpty()) {
        Command7->setVisible(true);
        Command7->setText(caption);
    }
    decideFolderButtons();
    Frame1->setVisible(false);
    if (study::sampleWindow(chapter, row, q) != 0)
        Frame1->setVisible(true);
}

void Form7::Command6_Click(int index)
{
    if (!step(index))
        return;
    Text1->setText(sheet().QuestionStem()[sheet().currentQuestion.number()].text());
    decideFolderButtons();
}

void Form7::Command1_Click(int index)
{
    auto& s = sheet();
    const int q = s.currentQuestion.number();
    Form31& hint = forms::get<Form31>();
    hint.Text1->setText(s.column(study::hintColumn(index + 1))[q].text());
    hint.Show();
    hint.Command1->setVisible(false);
    if (study::hintShowsAnswerButton(study::selectedChapter(), study::selectedExamPoint(), q))
        hint.Command1->setVisible(true);
}

void Form7::Command7_Click()
{
    for (const QString& program : study::programsForCaption(Command7->text()))
        platform::services().shell->open(program, platform::Show::Maximized, nullptr);
}

void Form7::Command2_Click()
{
    platform::services().shell->open(QStringLiteral("MSACCESS"), platform::Show::Maximized, nullptr);
}

void Form7::Command3_Click()
{
    study::showSample(study::sampleWindow(study::selectedChapter(), study::selectedExamPoint(),
                                          sheet().currentQuestion.number()));
}

void Form7::Command5_Click()
{
    auto& s = sheet();
    const int q = s.currentQuestion.number();
    Form9& analysis = forms::get<Form9>();
    analysis.Text1->setText(s.AnswerKey()[q].text());
    analysis.Show();
    analysis.Command1->setVisible(false);
    const int row = study::selectedExamPoint();
    if (study::selectedChapter() == 6 && row >= 1 && row <= 6) {
        forms::get<Form31>().Command1->setVisible(true);
        analysis.showLinks(study::accessLinkCount(row, q));
    }
}

void Form7::Command4_Click()
{
    forms::get<Form2>().Show();
    Hide();
    Unload();
}

void Form7::Command8_Click()
{
    Hide();
    Unload();
    forms::get<Form2>().Show();
}

void Form7::openFolder(study::FolderKind kind)
{
    const QString line = study::folderCommandLine(kind, study::selectedChapter(), study::selectedExamPoint(),
                                                  sheet().currentQuestion.number());
    if (!line.isEmpty())
        platform::services().explorer->run(line);
}
