#include "written/section_window.h"
#include "common/store.h"
#include "written/data/written_paper.h"
#include "written/paper.h"

const QString WrittenSectionWindow::HandInCaption = QStringLiteral("交卷");

namespace {
constexpr unsigned kOwnSection = 0xFFFF;
constexpr unsigned kAction = 0x80FF;
} // namespace

WrittenSectionWindow::WrittenSectionWindow(Section own, const QString& actionCaption)
{
    setWindowTitle(QStringLiteral("计算机应用基础笔试模拟考试（课程代码：00018）"));
    setTitleBoxes(true, false);

    Frame2 = new Frame(this, QStringLiteral("Frame2"), QStringLiteral("试题类型"));
    vb::place(Frame2, 8160, 120, 2055, 4455);
    const struct {
        Button** button;
        const char* name;
        const char* caption;
        Section section;
        void (WrittenSectionWindow::*click)();
    } sections[] = {
        {&Command2, "Command2", "单选题", Section::SingleChoice, &WrittenSectionWindow::Command2_Click},
        {&Command3, "Command3", "填空题", Section::FillIn, &WrittenSectionWindow::Command3_Click},
        {&Command4, "Command4", "简答题", Section::ShortAnswer, &WrittenSectionWindow::Command4_Click},
    };
    int top = 360;
    for (const auto& s : sections) {
        auto* b = new Button(Frame2, QString::fromLatin1(s.name), QString::fromUtf8(s.caption));
        vb::place(b, 240, top, 1575, 495);
        b->setFont(vb::font(QStringLiteral("黑体"), 12));
        if (s.section == own)
            b->setGraphicalBackColor(kOwnSection);
        else
            connect(b, &QPushButton::clicked, this, s.click);
        *s.button = b;
        top += 600;
    }

    Frame3 = new Frame(this, QStringLiteral("Frame3"), QString());
    vb::place(Frame3, 5640, 4680, 2415, 735);
    for (int i = 0; i < 2; ++i) {
        auto* b = new Button(Frame3, arrayName(QStringLiteral("cmd"), i),
                             i == 0 ? QStringLiteral("上一题") : QStringLiteral("下一题"));
        vb::place(b, 240 + 1080 * i, 240, 855, 375);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
        cmd.add(i, b);
    }

    Command1 = new Button(this, QStringLiteral("Command1"), actionCaption);
    vb::place(Command1, 4200, 4920, 1215, 375);
    Command1->setGraphicalBackColor(kAction);
    Command1->setFont(vb::font(QStringLiteral("黑体"), 10.5, true));

    Label3 = new Label(this, QStringLiteral("Label3"), QString());
    vb::place(Label3, 240, 4920, 3735, 375);
    vb::setForeColor(Label3, 0xFF);
    Label3->setFont(vb::font(QStringLiteral("宋体"), 12));

    Command5 = new Button(this, QStringLiteral("Command5"), QStringLiteral("返回"));
    vb::place(Command5, 9000, 4920, 735, 375);

    connect(Command1, &QPushButton::clicked, this, &WrittenSectionWindow::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &WrittenSectionWindow::Command5_Click);
}

Frame* WrittenSectionWindow::itemFrame(int left, int top, int width, int height)
{
    auto* frame = new Frame(this, QStringLiteral("Frame1"), QString());
    vb::place(frame, left, top, width, height);
    return frame;
}

void WrittenSectionWindow::captureInExamMode()
{
    // The answer on screen counts like one left with "上一题" or "下一题".
    if (written::examMode())
        captureAnswer(Module1::sheet().currentQuestion.number());
}

void WrittenSectionWindow::Command1_Click()
{
    if (Command1->text() != HandInCaption) {
        action();
        return;
    }
    captureInExamMode();
    written::handIn();
}

void WrittenSectionWindow::Command2_Click()
{
    captureInExamMode();
    written::enterSingleChoice(1, true);
    Hide();
}

void WrittenSectionWindow::Command3_Click()
{
    captureInExamMode();
    written::enterFillIn(written::kFirstFillIn);
    Hide();
}

void WrittenSectionWindow::Command4_Click()
{
    captureInExamMode();
    written::enterShortAnswer(written::kFirstShort);
    Hide();
}

void WrittenSectionWindow::Command5_Click()
{
    written::endPaper(true);
}
