#include "typing/form34_exam_typing.h"
#include "mockexam/exam_constants.h"
#include "platform/services.h"
#include <QPointer>

namespace {

// Default label colours: the system's button face.
constexpr unsigned ButtonFace = 0x8000000F;
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Red = 0xFF;
constexpr unsigned Yellow = 0xFFFF;
constexpr unsigned Blue = 0xFF0000;

} // namespace

Form34::Form34()
{
    setWindowTitle(QStringLiteral("计算机应用基础无纸笔模拟考试系统[计算机应用基础]- Microsoft Internet Explorer"));
    setClientSizeTwips(11145, 8715);

    Frame8 = new Frame(this, QStringLiteral("Frame8"), QString());
    vb::place(Frame8, 0, 0, 11175, 8775);
    vb::setBackColor(Frame8, White);

    // Created first so that it lies beneath the lines and boxes.
    Label64 = new Label(Frame8, QStringLiteral("Label64"), QString());
    vb::place(Label64, 360, 360, 10095, 7095);
    Label64->setBorder(true);
    vb::setBackColor(Label64, ButtonFace);

    // Each box has the left edge, width and face of the line above it, so that
    // the typed characters stand under the characters they copy. The boxes are
    // created in order, which makes the tab order Text1 to Text8.
    static const char* const lineNames[] = {"Label1", "Label2", "Label3", "Label23",
                                            "Label24", "Label25", "Label26", "Label46"};
    const QStringList design = typing::examDesignLines();
    for (int k = 1; k <= typing::ExamLineCount; ++k) {
        auto* line = new TypingLabel(Frame8, QString::fromLatin1(lineNames[k - 1]), design.value(k - 1));
        vb::place(line, 480, 600 + 840 * (k - 1), 9855, 375);
        line->setFont(typing::lineFont(12));
        vb::setBackColor(line, ButtonFace);
        lineLabels_ << line;

        const QString boxName = QStringLiteral("Text%1").arg(k);
        QWidget* box = nullptr;
        if (k <= 6) {
            box = new TypingBox(Frame8, boxName);
        } else {
            // A line edit keeps two pixels of its own either side of the
            // text; given back, its text starts where the other boxes' does
            // and a full line fits as it does there.
            auto* single = new TypingLine(Frame8, boxName);
            single->setTextMargins(-2, 0, -2, 0);
            box = single;
        }
        vb::place(box, 480, 960 + 840 * (k - 1), 9855, 375);
        box->setFont(typing::lineFont(12));
        vb::setBackColor(box, White);
        vb::setForeColor(box, Blue);
        boxes_ << box;
    }
    Label1 = lineLabels_[0];
    Label2 = lineLabels_[1];
    Label3 = lineLabels_[2];
    Label23 = lineLabels_[3];
    Label24 = lineLabels_[4];
    Label25 = lineLabels_[5];
    Label26 = lineLabels_[6];
    Label46 = lineLabels_[7];
    Text1 = static_cast<TypingBox*>(boxes_[0]);
    Text2 = static_cast<TypingBox*>(boxes_[1]);
    Text3 = static_cast<TypingBox*>(boxes_[2]);
    Text4 = static_cast<TypingBox*>(boxes_[3]);
    Text5 = static_cast<TypingBox*>(boxes_[4]);
    Text6 = static_cast<TypingBox*>(boxes_[5]);
    Text7 = static_cast<TypingLine*>(boxes_[6]);
    Text8 = static_cast<TypingLine*>(boxes_[7]);

    Label65 = new TypingLabel(Frame8, QStringLiteral("Label65"), typing::instructions());
    vb::place(Label65, 360, 7560, 7335, 615);
    Label65->setWordWrap(true);
    vb::setForeColor(Label65, Red);
    vb::setBackColor(Label65, Yellow);

    Frame1 = new Frame(Frame8, QStringLiteral("Frame1"), QString());
    vb::place(Frame1, 7920, 7560, 2055, 495);
    vb::setBackColor(Frame1, White);
    Label5 = new TypingLabel(Frame1, QStringLiteral("Label5"), QStringLiteral("剩余时间："));
    vb::place(Label5, 120, 120, 975, 255);
    vb::setForeColor(Label5, Red);
    vb::setBackColor(Label5, White);
    Label13 = new TypingLabel(Frame1, QStringLiteral("Label13"), QStringLiteral("10"));
    vb::place(Label13, 1080, 120, 255, 255);
    Label11 = new TypingLabel(Frame1, QStringLiteral("Label11"), QStringLiteral(":"));
    vb::place(Label11, 1320, 120, 255, 255);
    Label11->setAlignment(Qt::AlignCenter);
    Label4 = new TypingLabel(Frame1, QStringLiteral("Label4"), QStringLiteral("60"));
    vb::place(Label4, 1560, 120, 375, 255);
    for (Label* l : {Label13, Label11, Label4}) {
        l->setFont(typing::lineFont(10.5));
        vb::setForeColor(l, Red);
    }

    Timer1 = new Timer(this, QStringLiteral("Timer1"), mockexam::MinuteTick, true);
    Timer2 = new Timer(this, QStringLiteral("Timer2"), mockexam::SecondTick, true);

    connect(Text1, &TypingBox::Change, this, &Form34::Text1_Change);
    connect(Text2, &TypingBox::Change, this, &Form34::Text2_Change);
    connect(Text3, &TypingBox::Change, this, &Form34::Text3_Change);
    connect(Text4, &TypingBox::Change, this, &Form34::Text4_Change);
    connect(Text5, &TypingBox::Change, this, &Form34::Text5_Change);
    connect(Text6, &TypingBox::Change, this, &Form34::Text6_Change);
    connect(Text7, &QLineEdit::textChanged, this, &Form34::Text7_Change);
    // Text8 has no check: the last line leads nowhere.
    connect(Timer1, &Timer::Tick, this, &Form34::Timer1_Timer);
    connect(Timer2, &Timer::Tick, this, &Form34::Timer2_Timer);
}

void Form34::Form_Load()
{
    typing::showLines(typing::examTexts(), lineLabels_);
}

QString Form34::boxText(int k) const
{
    if (auto* t = qobject_cast<TypingBox*>(box(k)))
        return t->text();
    return static_cast<TypingLine*>(box(k))->text();
}

void Form34::checkLine(int k)
{
    typing::judgeLine(typing::examTexts(), k, boxText(k), box(k), box(k + 1));
}

void Form34::Timer1_Timer()
{
    // The minute timer runs on behind the open message; the countdown reports
    // time-up once, so a tick before the candidate dismissed it stacks nothing.
    if (clock_.minuteTick() != Countdown::Event::TimeUp) {
        Label13->setText(QString::number(clock_.minutes()));
        return;
    }
    QPointer<Form34> self(this);
    platform::services().messageBox->show({QStringLiteral("汉字录入时间已到，不能再继续录入了！"),
                                           mockexam::programTitle(), platform::Buttons::Ok, platform::Icon::None});
    // The exam may have ended, and taken this window with it, while the
    // message was open.
    if (!self || isUnloading())
        return;
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    for (int k = 1; k <= typing::ExamLineCount; ++k) {
        if (auto* t = qobject_cast<TypingBox*>(box(k)))
            t->setLocked(true);
        else
            static_cast<TypingLine*>(box(k))->setLocked(true);
    }
}

void Form34::Timer2_Timer()
{
    clock_.secondTick();
    Label4->setText(QString::number(clock_.seconds()));
}
