#include "mockexam/form65_exam.h"
#include "typing/form34_exam_typing.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/exam_constants.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/form77_bank_sets_13_20.h"
#include "platform/services.h"
#include "shell/form9_analysis.h"
#include "shell/notices.h"
#include "shell/set_key.h"
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using Module1::sheet;

namespace {

constexpr unsigned kPanelGrey = 0xE0E0E0;
constexpr unsigned kHeaderOrange = 0x80C0FF;
constexpr unsigned kDarkBlue = 0x800000;
constexpr unsigned kRed = 0x0000FF;

// Header order within every panel: the seven task types, then typing.
enum Type { Os, Word, Excel, PowerPoint, Access, Internet, Outlook, Typing };

// The mark of the panel's own type: a cyan double chevron pointing right.
QPixmap chevron()
{
    QPixmap p(23, 18);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 200, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int x : {3, 12}) {
        QPainterPath path;
        path.moveTo(x, 3);
        path.lineTo(x + 7, 9);
        path.lineTo(x, 15);
        g.drawPath(path);
    }
    return p;
}

// The mark of every other header: a small blue ring.
QPixmap ring()
{
    QPixmap p(15, 15);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 255), 2));
    g.drawEllipse(QRectF(2, 2, 11, 11));
    return p;
}

Label* panelLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width)
{
    auto* l = new Label(parent, name, caption);
    vb::place(l, left, top, width, 255);
    vb::setForeColor(l, kDarkBlue);
    return l;
}

// Application table: the caption of the open-application button and the
// program it starts, compared in this order.
const QList<QPair<QString, QString>>& applications()
{
    static const QList<QPair<QString, QString>> table = {
        {QStringLiteral("打开[Word]应用程序"), QStringLiteral("WINWORD")},
        {QStringLiteral("打开[Excel]应用程序"), QStringLiteral("EXCEL")},
        {QStringLiteral("打开[PowerPoint]应用程序"), QStringLiteral("POWERPNT")},
        {QStringLiteral("打开[Access]应用程序"), QStringLiteral("MSACCESS")},
        {QStringLiteral("打开[Ie]应用程序"), QStringLiteral("iexplore")},
        {QStringLiteral("打开[Outlook]应用程序"), QStringLiteral("OUTLOOK")},
    };
    return table;
}

} // namespace

Form65::Form65()
{
    setWindowTitle(QStringLiteral("电大课程(操作类)无纸化考试  科目：计算机应用基础"));
    setClientSizeTwips(10110, 6165);
    setTitleBoxes(true, false);
    setFixedBorder(true);

    // --- Task text -------------------------------------------------------
    Frame8 = new Frame(this, QStringLiteral("Frame8"), QString());
    vb::place(Frame8, -720, 0, 8175, 5175);
    vb::setBackColor(Frame8, 0xFFFFFF);
    Text1 = new TextBox(Frame8, QStringLiteral("Text1"), QStringLiteral("Text1"));
    vb::place(Text1, 720, 0, 7455, 5175);
    Text1->setLocked(true);
    Text1->setFont(vb::font(QStringLiteral("宋体"), 12));

    // Lies below Frame8's visible height, so its buttons are never seen.
    Frame10 = new Frame(Frame8, QStringLiteral("Frame10"), QStringLiteral("Frame1"));
    vb::place(Frame10, 120, 8520, 10935, 855);
    vb::setBackColor(Frame10, 0xFFFFFF);
    Frame10->setFlat(true);
    const QStringList navigation = {QStringLiteral("最前一题"), QStringLiteral("上一题"), QStringLiteral("下一题"),
                                    QStringLiteral("最后一题")};
    for (int k = 0; k < 4; ++k) {
        auto* b = new Button(Frame10, arrayName(QStringLiteral("Command1"), k), navigation.at(k));
        vb::place(b, 120 + 1320 * k, 240, 1215, 375);
        Command1.add(k, b);
    }
    Command2 = new Button(Frame10, QStringLiteral("Command2"), QStringLiteral("试题评析"));
    vb::place(Command2, 5400, 240, 1215, 375);

    // --- Type panels -------------------------------------------------------
    Frame5 = buildPanel(0, QStringLiteral("Frame5"), Os, {0, 1200, 1680, 2160, 2640, 3120, 3600, 4080});
    Frame7 = buildPanel(1, QStringLiteral("Frame7"), Word, {0, 480, 2160, 2640, 3120, 3600, 4080, 4560});
    Frame16 = buildPanel(2, QStringLiteral("Frame16"), Excel, {0, 480, 960, 2160, 2640, 3120, 3600, 4080});
    Frame17 = buildPanel(3, QStringLiteral("Frame17"), PowerPoint, {0, 480, 960, 1440, 2760, 3240, 3720, 4200});
    Frame18 = buildPanel(4, QStringLiteral("Frame18"), Internet, {0, 480, 960, 1440, 1920, 2400, 3720, 4200});
    Frame19 = buildPanel(5, QStringLiteral("Frame19"), Outlook, {0, 480, 960, 1440, 1920, 2400, 2880, 4200});
    Frame20 = buildPanel(6, QStringLiteral("Frame20"), Access, {0, 480, 960, 1440, 1920, 3240, 3720, 4200});

    // The typing labels, single controls, one per panel.
    Label5 = Frame6(7)->findChild<Label*>(QStringLiteral("Label5"));
    Label6 = Frame6(8)->findChild<Label*>(QStringLiteral("Label6"));
    Label7 = Frame6(9)->findChild<Label*>(QStringLiteral("Label7"));
    Label8 = Frame6(10)->findChild<Label*>(QStringLiteral("Label8"));
    Label9 = Frame6(11)->findChild<Label*>(QStringLiteral("Label9"));
    Label10 = Frame6(12)->findChild<Label*>(QStringLiteral("Label10"));
    Label14 = Frame6(13)->findChild<Label*>(QStringLiteral("Label14"));

    // Task buttons: coloured buttons with no caption, the number to their left.
    auto taskButton = [this](QWidget* panel, const QString& name, int left, int top, int width,
                             const QString& numberName, const QString& number, int numberLeft, Label** numberLabel) {
        auto* b = new Button(panel, name, QString());
        vb::place(b, left, top, width, 255);
        b->setGraphicalBackColor(mockexam::UnansweredQuestionColor);
        auto* l = panelLabel(panel, numberName, number, numberLeft, top, left - numberLeft);
        l->setFont(vb::font(QStringLiteral("宋体"), 10.5));
        *numberLabel = l;
        return b;
    };
    Command16.add(0, taskButton(Frame5, arrayName(QStringLiteral("Command16"), 0), 600, 840, 1575,
                                QStringLiteral("Label31"), QStringLiteral("1"), 360, &Label31));
    Command17.add(0, taskButton(Frame7, arrayName(QStringLiteral("Command17"), 0), 720, 1320, 1575,
                                QStringLiteral("Label42"), QStringLiteral("2"), 480, &Label42));
    Command17.add(1, taskButton(Frame7, arrayName(QStringLiteral("Command17"), 1), 720, 1800, 1575,
                                QStringLiteral("Label49"), QStringLiteral("3"), 480, &Label49));
    Command18.add(0, taskButton(Frame16, arrayName(QStringLiteral("Command18"), 0), 720, 1800, 1575,
                                QStringLiteral("Label43"), QStringLiteral("4"), 480, &Label43));
    Command19.add(0, taskButton(Frame17, arrayName(QStringLiteral("Command19"), 0), 720, 2280, 1575,
                                QStringLiteral("Label45"), QStringLiteral("5"), 480, &Label45));
    Command15 = taskButton(Frame20, QStringLiteral("Command15"), 600, 2760, 1695, QStringLiteral("Label18"),
                           QStringLiteral("6"), 360, &Label18);
    Command20.add(0, taskButton(Frame18, arrayName(QStringLiteral("Command20"), 0), 720, 3240, 1695,
                                QStringLiteral("Label61"), QStringLiteral("7"), 480, &Label61));
    Command21 = taskButton(Frame19, QStringLiteral("Command21"), 720, 3720, 1695, QStringLiteral("Label63"),
                           QStringLiteral("8"), 480, &Label63);

    // --- Bottom bar --------------------------------------------------------
    Frame2 = new Frame(this, QStringLiteral("Frame2"), QString());
    vb::place(Frame2, 0, 5160, 10095, 975);
    auto barButton = [this](const QString& name, const QString& caption, int left, int width, unsigned colour) {
        auto* b = new Button(Frame2, name, caption);
        vb::place(b, left, 240, width, 495);
        if (colour)
            b->setGraphicalBackColor(colour);
        return b;
    };
    Command3 = barButton(QStringLiteral("Command3"), QStringLiteral("Command3"), 120, 2295, 0x80C0FF);
    Command3->setVisible(false);
    Command5 = barButton(QStringLiteral("Command5"), QStringLiteral("考生文件夹"), 2520, 1455, 0x80C0FF);
    Command7 = barButton(QStringLiteral("Command7"), QStringLiteral("原始素材"), 4080, 1455, 0x80C0FF);
    Command4 = barButton(QStringLiteral("Command4"), QStringLiteral("操作步骤"), 5640, 1215, 0xC0E0FF);

    Frame1 = new Frame(Frame2, QStringLiteral("Frame1"), QString());
    vb::place(Frame1, 7080, 240, 2055, 495);
    vb::setBackColor(Frame1, 0xFFFFFF);
    Label2 = new Label(Frame1, QStringLiteral("Label2"), QStringLiteral("剩余时间："));
    vb::place(Label2, 120, 120, 975, 255);
    vb::setBackColor(Label2, 0xFFFFFF);
    Label13 = new Label(Frame1, QStringLiteral("Label13"), QStringLiteral("60"));
    vb::place(Label13, 1080, 120, 255, 255);
    vb::setBackColor(Label13, 0x8000000F);
    Label11 = new Label(Frame1, QStringLiteral("Label11"), QStringLiteral(":"));
    vb::place(Label11, 1320, 120, 255, 255);
    Label11->setAlignment(Qt::AlignCenter);
    Label4 = new Label(Frame1, QStringLiteral("Label4"), QStringLiteral("60"));
    vb::place(Label4, 1560, 120, 375, 255);
    for (Label* l : {Label2, Label13, Label11, Label4})
        vb::setForeColor(l, kRed);
    for (Label* l : {Label13, Label11, Label4})
        l->setFont(vb::font(QStringLiteral("宋体"), 10.5));

    Command6 = barButton(QStringLiteral("Command6"), QStringLiteral("退出"), 9240, 735, 0);

    Timer1 = new Timer(this, QStringLiteral("Timer1"), mockexam::MinuteTick, true);
    Timer2 = new Timer(this, QStringLiteral("Timer2"), mockexam::SecondTick, true);

    createPopMenu(QStringLiteral("禁止右键"));
    guardRightClick(Text1);

    // Where controls overlap, the one listed first in the design lies
    // uppermost: the task text, then the panels from Frame5 down to Frame7.
    for (QWidget* w : {static_cast<QWidget*>(Frame2), static_cast<QWidget*>(Frame7), static_cast<QWidget*>(Frame16),
                       static_cast<QWidget*>(Frame17), static_cast<QWidget*>(Frame20), static_cast<QWidget*>(Frame18),
                       static_cast<QWidget*>(Frame19), static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Frame8)})
        w->raise();

    connect(Command16(0), &QPushButton::clicked, this, [this] { Command16_Click(0); });
    for (int k : {0, 1})
        connect(Command17(k), &QPushButton::clicked, this, [this, k] { Command17_Click(k); });
    connect(Command18(0), &QPushButton::clicked, this, [this] { Command18_Click(0); });
    connect(Command19(0), &QPushButton::clicked, this, [this] { Command19_Click(0); });
    connect(Command20(0), &QPushButton::clicked, this, [this] { Command20_Click(0); });
    connect(Command15, &QPushButton::clicked, this, &Form65::Command15_Click);
    connect(Command21, &QPushButton::clicked, this, &Form65::Command21_Click);
    for (int i = 0; i <= 6; ++i) {
        connect(Label21(i), &Label::Click, this, [this, i] { Label21_Click(i); });
        connect(Label20(i), &Label::Click, this, [this, i] { Label20_Click(i); });
        connect(Label19(i), &Label::Click, this, [this, i] { Label19_Click(i); });
        connect(Label17(i), &Label::Click, this, [this, i] { Label17_Click(i); });
        connect(Label3(i), &Label::Click, this, [this, i] { Label3_Click(i); });
        connect(Label15(i), &Label::Click, this, [this, i] { Label15_Click(i); });
        connect(Label12(i), &Label::Click, this, [this, i] { Label12_Click(i); });
    }
    for (Label* l : {Label5, Label6, Label7, Label8, Label9, Label10, Label14})
        connect(l, &Label::Click, this, &Form65::TypingLabel_Click);
    connect(Command6, &QPushButton::clicked, this, &Form65::Command6_Click);
    connect(Command3, &QPushButton::clicked, this, &Form65::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form65::Command5_Click);
    connect(Command7, &QPushButton::clicked, this, &Form65::Command7_Click);
    connect(Command2, &QPushButton::clicked, this, &Form65::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form65::Command4_Click);
    connect(Timer1, &Timer::Tick, this, &Form65::Timer1_Timer);
    connect(Timer2, &Timer::Tick, this, &Form65::Timer2_Timer);
}

Frame* Form65::buildPanel(int index, const QString& name, int ownType, const QList<int>& headerTops)
{
    struct HeaderKind {
        ControlArray<Frame>* frames;
        const char* frameName;
        ControlArray<Label>* labels;
        const char* labelName;
        QString caption;
    };
    const HeaderKind kinds[] = {
        {&Frame15, "Frame15", &Label21, "Label21", QStringLiteral("操作系统应用(共1题)")},
        {&Frame14, "Frame14", &Label20, "Label20", QStringLiteral("文字处理(共2题)")},
        {&Frame13, "Frame13", &Label19, "Label19", QStringLiteral("电子表格(共1题)")},
        {&Frame12, "Frame12", &Label17, "Label17", QStringLiteral("演示文稿(共1题)")},
        {&Frame9, "Frame9", &Label3, "Label3", QStringLiteral("数据库(共1题)")},
        {&Frame11, "Frame11", &Label15, "Label15", QStringLiteral("Internet应用(共1题)")},
        {&Frame6, "Frame6", &Label12, "Label12", QStringLiteral("Outlook(共1题)")},
    };
    // The typing header of each panel: its element of Frame6 and its label.
    static const int typingIndex[] = {7, 13, 12, 11, 9, 8, 10};
    static const char* typingLabel[] = {"Label5", "Label14", "Label10", "Label9", "Label7", "Label6", "Label8"};
    // Drawn once per window; the 56 header pictures share them.
    if (ownMark_.isNull()) {
        ownMark_ = chevron();
        otherMark_ = ring();
    }

    auto* panel = new Frame(this, name, QString());
    vb::place(panel, 7440, 0, 2655, 5175);
    vb::setBackColor(panel, kPanelGrey);

    QList<QWidget*> headers;
    for (int type = Os; type <= Typing; ++type) {
        const bool typing = type == Typing;
        const int element = typing ? typingIndex[index] : index;
        const QString frameName = QString::fromLatin1(typing ? "Frame6" : kinds[type].frameName);
        auto* header = new Frame(panel, arrayName(frameName, element), QString());
        vb::place(header, 0, headerTops.at(type), 2655, 615);
        vb::setBackColor(header, kHeaderOrange);
        (typing ? Frame6 : *kinds[type].frames).add(element, header);

        auto* mark = new Picture(header, arrayName(QStringLiteral("Image") + frameName, element));
        const QPixmap& pixmap = type == ownType ? ownMark_ : otherMark_;
        mark->setPixmap(pixmap);
        vb::place(mark, 240, 240, pixmap.width() * twips::kPerPixel, pixmap.height() * twips::kPerPixel);

        Label* caption = typing
                             ? panelLabel(header, QString::fromLatin1(typingLabel[index]), QStringLiteral("汉字录入"),
                                          600, 240, 1935)
                             : panelLabel(header, arrayName(QString::fromLatin1(kinds[type].labelName), index),
                                          kinds[type].caption, 600, 240, 1935);
        caption->setClickable(true);
        caption->setCursor(Qt::PointingHandCursor);
        if (!typing)
            kinds[type].labels->add(index, caption);
        headers << header;
    }
    // Headers overlap a little; the upper one lies on top.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
        (*it)->raise();
    return panel;
}

void Form65::Form_Load()
{
    clock_.reset(60, 4);
    sheet().currentQuestion = 37;
}

// --- Task and type choice ----------------------------------------------------

void Form65::showPanel(Frame* panel)
{
    for (Frame* f : {Frame5, Frame7, Frame16, Frame17, Frame18, Frame19, Frame20})
        f->setVisible(f == panel);
}

void Form65::hideAnalysisWindow()
{
    // Takes the previous task's steps off the screen; the window stays loaded
    // with its links (and is loaded hidden when it was not loaded).
    forms::get<Form9>().Hide();
}

void Form65::showApplicationButton(const QString& caption)
{
    Command3->setVisible(true);
    Command3->setText(caption);
}

void Form65::Command16_Click(int)
{
    sheet().currentQuestion = 37;
    showPanel(Frame5);
    Command16(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Text1->setText(sheet().QuestionStem()[37].text());
    Command3->setVisible(false);
}

void Form65::Command17_Click(int index)
{
    hideAnalysisWindow();
    Command17(0)->setGraphicalBackColor(mockexam::UnansweredQuestionColor);
    Command17(1)->setGraphicalBackColor(mockexam::UnansweredQuestionColor);
    const int row = index == 0 ? 38 : 39;
    sheet().currentQuestion = row;
    Text1->setText(sheet().QuestionStem()[row].text());
    Command17(index)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    showApplicationButton(QStringLiteral("打开[Word]应用程序"));
}

void Form65::Command18_Click(int)
{
    hideAnalysisWindow();
    sheet().currentQuestion = 40;
    Text1->setText(sheet().QuestionStem()[40].text());
    showApplicationButton(QStringLiteral("打开[Excel]应用程序"));
}

void Form65::Command19_Click(int)
{
    hideAnalysisWindow();
    sheet().currentQuestion = 41;
    Text1->setText(sheet().QuestionStem()[41].text());
    showApplicationButton(QStringLiteral("打开[PowerPoint]应用程序"));
}

void Form65::Command15_Click()
{
    hideAnalysisWindow();
    sheet().currentQuestion = 42;
    Text1->setText(sheet().QuestionStem()[42].text());
    showApplicationButton(QStringLiteral("打开[Access]应用程序"));
}

void Form65::Command20_Click(int)
{
    hideAnalysisWindow();
    sheet().currentQuestion = 43;
    Text1->setText(sheet().QuestionStem()[43].text());
    Command20(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    showApplicationButton(QStringLiteral("打开[Ie]应用程序"));
}

void Form65::Command21_Click()
{
    hideAnalysisWindow();
    sheet().currentQuestion = 44;
    Text1->setText(sheet().QuestionStem()[44].text());
    showApplicationButton(QStringLiteral("打开[Outlook]应用程序"));
}

// A header does the same in every panel: it brings its type's panel up on
// the type's first task. The analysis window is left alone.

void Form65::Label21_Click(int)
{
    sheet().currentQuestion = 37;
    showPanel(Frame5);
    Command16(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Text1->setText(sheet().QuestionStem()[37].text());
    Command3->setVisible(false);
}

void Form65::Label20_Click(int)
{
    sheet().currentQuestion = 38;
    showPanel(Frame7);
    Command17(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Command17(1)->setGraphicalBackColor(mockexam::UnansweredQuestionColor);
    Text1->setText(sheet().QuestionStem()[38].text());
    showApplicationButton(QStringLiteral("打开[Word]应用程序"));
}

void Form65::Label19_Click(int)
{
    sheet().currentQuestion = 40;
    showPanel(Frame16);
    Command18(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Text1->setText(sheet().QuestionStem()[40].text());
    showApplicationButton(QStringLiteral("打开[Excel]应用程序"));
}

void Form65::Label17_Click(int)
{
    sheet().currentQuestion = 41;
    showPanel(Frame17);
    Command19(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Text1->setText(sheet().QuestionStem()[41].text());
    showApplicationButton(QStringLiteral("打开[PowerPoint]应用程序"));
}

void Form65::Label3_Click(int)
{
    sheet().currentQuestion = 42;
    showPanel(Frame20);
    Command15->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Text1->setText(sheet().QuestionStem()[42].text());
    showApplicationButton(QStringLiteral("打开[Access]应用程序"));
}

void Form65::Label15_Click(int)
{
    sheet().currentQuestion = 43;
    showPanel(Frame18);
    Command20(0)->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Text1->setText(sheet().QuestionStem()[43].text());
    showApplicationButton(QStringLiteral("打开[Ie]应用程序"));
}

void Form65::Label12_Click(int)
{
    sheet().currentQuestion = 44;
    showPanel(Frame19);
    Command21->setGraphicalBackColor(mockexam::CurrentQuestionColor);
    Text1->setText(sheet().QuestionStem()[44].text());
    showApplicationButton(QStringLiteral("打开[Outlook]应用程序"));
}

void Form65::TypingLabel_Click()
{
    forms::get<Form34>().Show();
}

// --- End of the exam -----------------------------------------------------------

// Both ends of an exam take its windows away: this one (the clock stops with
// it), the bank windows, so that the next exam loads them afresh, and the
// typing window.
void Form65::unloadExam()
{
    Unload();   // nothing of this window is touched after this
    forms::unload<Form76>();
    forms::unload<Form77>();
    forms::unload<Form34>();
}

void Form65::Command6_Click()
{
    unloadExam();
    forms::get<Form10>().Show();
}

void Form65::onCloseBox()
{
    // Closing the exam window ends the exam as "退出" does, so that the bank
    // windows load afresh for the next exam.
    Command6_Click();
}

// --- The clock -------------------------------------------------------------------

void Form65::Timer1_Timer()
{
    const Countdown::Event event = clock_.minuteTick();
    Label13->setText(QString::number(clock_.minutes()));
    if (event == Countdown::Event::Notice) {
        forms::get<Form17>().Show();
    } else if (event == Countdown::Event::TimeUp) {
        // The exam is over: no further minute may count while the message is open.
        Timer1->setEnabled(false);
        platform::services().messageBox->show({QStringLiteral("时间已到，考试结束！"), mockexam::programTitle(),
                                               platform::Buttons::Ok, platform::Icon::None});
        unloadExam();
        forms::get<Form21>().Show();
    }
}

void Form65::Timer2_Timer()
{
    clock_.secondTick();
    Label4->setText(QString::number(clock_.seconds()));
}

// --- The tools -------------------------------------------------------------------

void Form65::Command3_Click()
{
    const QString caption = Command3->text();
    for (const auto& [appCaption, program] : applications()) {
        if (caption == appCaption) {
            platform::services().shell->open(program, platform::Show::Maximized, nullptr);
            return;
        }
    }
}

void Form65::openSetFolder(const QString& folderName)
{
    for (int i = 1; i <= 20; ++i) {
        const QString key = QStringLiteral("第%1套").arg(i);
        if (shell::selectedSetKey() != key)
            continue;
        const QString root = i == 1 ? mockexam::setOneFolder() : mockexam::productFolder();
        platform::services().explorer->run(
            QStringLiteral("explorer /n,%1\\%2\\模拟考试\\%3").arg(root, folderName, key));
        return;
    }
}

void Form65::Command5_Click()
{
    openSetFolder(QStringLiteral("考生文件夹"));
}

void Form65::Command7_Click()
{
    openSetFolder(QStringLiteral("原始素材"));
}

void Form65::Command2_Click()
{
    // Touching the text first loads the window while CurrentQuestion still
    // names the task on view, so "查看答案" is offered.
    Form9& steps = forms::get<Form9>();
    const int row = sheet().currentQuestion.number();
    steps.Text1->setText(QStringLiteral("操作步骤：\r\n") + sheet().AnalysisText()[row].text());
    steps.Show();
}

void Form65::Command4_Click()
{
    Command2_Click();
    const QString key = shell::selectedSetKey();
    if (!mockexam::setKeys().contains(key))
        return;
    const int row = sheet().currentQuestion.number();
    if (row < 37 || row > 44)
        return;
    forms::get<Form9>().showLinks(mockexam::demoLinkCount(key, row));
}
