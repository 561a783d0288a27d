#include "typing/form19_typing_test.h"
#include "mockexam/exam_constants.h"
#include "platform/services.h"
#include <QPointer>

namespace {

constexpr unsigned Grey = 0xC0C0C0;
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Red = 0xFF;
constexpr unsigned Yellow = 0xFFFF;
constexpr unsigned Blue = 0xFF0000;
constexpr unsigned Cyan = 0xFFFF00;

} // namespace

Form19::Form19()
{
    setWindowTitle(QStringLiteral("汉字录入系统"));
    setClientSizeTwips(8940, 6330);
    setBackColor(Grey);

    // Created first so that it lies beneath the lines and boxes.
    Label5 = new Label(this, QStringLiteral("Label5"), QString());
    vb::place(Label5, 120, 120, 8655, 5415);
    Label5->setBorder(true);
    vb::setBackColor(Label5, White);

    // Line k's label and box; the boxes are made after all the labels so that
    // each lies above them (the box of line 5 reaches a pixel into line 6).
    const QStringList design = typing::standaloneDesignLines();
    static const char* const lineNames[] = {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11"};
    static const int lineTops[] = {240, 1080, 1920, 2760, 3600, 4440};
    for (int k = 1; k <= typing::StandaloneLineCount; ++k) {
        auto* line = new TypingLabel(this, QString::fromLatin1(lineNames[k - 1]), design.value(k - 1));
        vb::place(line, 240, lineTops[k - 1], k == 6 ? 8535 : 8415, 375);
        line->setFont(typing::lineFont(14.25));
        vb::setBackColor(line, White);
        lineLabels_ << line;
    }
    Label6 = lineLabels_[0];
    Label7 = lineLabels_[1];
    Label8 = lineLabels_[2];
    Label9 = lineLabels_[3];
    Label10 = lineLabels_[4];
    Label11 = lineLabels_[5];

    Label1 = new TypingLabel(this, QStringLiteral("Label1"), QStringLiteral("打字剩余时间："));
    vb::place(Label1, 120, 5760, 1695, 255);
    vb::setBackColor(Label1, Grey);
    Label1->setFont(vb::font(QStringLiteral("宋体"), 12));
    Label2 = new TypingLabel(this, QStringLiteral("Label2"), QStringLiteral("9"));
    vb::place(Label2, 1680, 5760, 255, 255);
    Label2->setFont(typing::lineFont(12, true));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = new TypingLabel(this, QStringLiteral("Label3"), QStringLiteral("："));
    vb::place(Label3, 1920, 5760, 255, 255);
    Label3->setFont(typing::lineFont(10.5));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = new TypingLabel(this, QStringLiteral("Label4"), QStringLiteral("60"));
    vb::place(Label4, 2160, 5760, 375, 255);
    Label4->setFont(typing::lineFont(12, true));
    for (Label* l : {Label2, Label3, Label4})
        vb::setBackColor(l, White);

    Label12 = new TypingLabel(this, QStringLiteral("Label12"), typing::instructions());
    vb::place(Label12, 2640, 5640, 5415, 615);
    Label12->setWordWrap(true);
    vb::setBackColor(Label12, Yellow);
    vb::setForeColor(Label12, Red);

    // The tab order follows the names, not the screen: "退出", then Text1 to
    // Text6 (lines 5, 1, 3, 4, 2 and 6). The window sets no focus itself, so
    // the focus starts on "退出".
    Command1 = new Button(this, QStringLiteral("Command1"), QStringLiteral("退出"));
    vb::place(Command1, 8160, 5760, 735, 375);
    Command1->setGraphicalBackColor(Cyan);
    Command1->setFont(vb::font(QStringLiteral("宋体"), 12, true));

    static const int boxTops[] = {4080, 600, 2280, 3120, 1440, 4800};   // Text1..Text6
    QList<TypingBox*> byName;
    for (int n = 1; n <= 6; ++n) {
        auto* box = new TypingBox(this, QStringLiteral("Text%1").arg(n));
        vb::place(box, 240, boxTops[n - 1], 8295, 375);
        box->setFont(typing::lineFont(14.25));
        vb::setBackColor(box, White);
        vb::setForeColor(box, Blue);
        byName << box;
    }
    Text1 = byName[0];
    Text2 = byName[1];
    Text3 = byName[2];
    Text4 = byName[3];
    Text5 = byName[4];
    Text6 = byName[5];
    lineBoxes_ = {Text2, Text5, Text3, Text4, Text1, Text6};

    Timer1 = new Timer(this, QStringLiteral("Timer1"), mockexam::MinuteTick, true);
    Timer2 = new Timer(this, QStringLiteral("Timer2"), mockexam::SecondTick, true);

    connect(Text2, &TypingBox::Change, this, &Form19::Text2_Change);
    connect(Text5, &TypingBox::Change, this, &Form19::Text5_Change);
    connect(Text3, &TypingBox::Change, this, &Form19::Text3_Change);
    connect(Text4, &TypingBox::Change, this, &Form19::Text4_Change);
    connect(Text1, &TypingBox::Change, this, &Form19::Text1_Change);
    // Text6 has no check: the last line leads nowhere.
    connect(Timer1, &Timer::Tick, this, &Form19::Timer1_Timer);
    connect(Timer2, &Timer::Tick, this, &Form19::Timer2_Timer);
    connect(Command1, &QPushButton::clicked, this, &Form19::Command1_Click);
}

void Form19::Form_Load()
{
    typing::showLines(typing::standaloneTexts(), lineLabels_);
}

void Form19::checkLine(int line)
{
    typing::judgeLine(typing::standaloneTexts(), line, lineBox(line)->text(), lineBox(line), lineBox(line + 1));
}

void Form19::Timer1_Timer()
{
    // The minute clock runs apart from the seconds.
    const Countdown::Event event = clock_.minuteTick();
    Label2->setText(QString::number(clock_.minutes()));
    if (event != Countdown::Event::TimeUp)
        return;
    QPointer<Form19> self(this);
    platform::services().messageBox->show(
        {QStringLiteral("打字测试时间已到！"), mockexam::programTitle(), platform::Buttons::Ok, platform::Icon::None});
    if (self) {
        Hide();
        Unload();
    }
    // The paper's single-choice window (Form16) is shown here once it is part of the program.
}

void Form19::Timer2_Timer()
{
    clock_.secondTick();
    Label4->setText(QString::number(clock_.seconds()));
}

void Form19::Command1_Click()
{
    // The paper's single-choice window (Form16) is shown here once it is part of the program.
    Hide();
    Unload();
}
