#include "paper/form12_candidate_login.h"
#include "common/forms/declare.h"
#include "mockexam/form21_exam_mode.h"
#include "paper/exam_start.h"
#include "paper/form14_paper_draw.h"
#include "platform/services.h"

const QString Form12::AdmissionNumber = QStringLiteral("24680135792");
const QString Form12::CandidateName = QStringLiteral("考生甲");

namespace {

const QString kLogin = QStringLiteral("登 录");
const QString kConfirm = QStringLiteral("确 定");
const QString kCancel = QStringLiteral("取 消");
const QString kBack = QStringLiteral("返 回");
const QString kAskForDetails = QStringLiteral("请输入考生信息！");

constexpr unsigned kTeal = 0xC0C000;
constexpr unsigned kPaleCyan = 0xFFFFC0;

} // namespace

Form12::Form12()
{
    design(paper::startScreen(QStringLiteral("考生登录"), QStringLiteral("start_login.png")));

    const QFont bold = appearance::font(QStringLiteral("宋体"), 10.5, true);
    static const forms::Design info{.back = kTeal, .fore = appearance::Yellow, .font = bold};
    CONTROL(Label5, this, .like = &info, .caption = "模拟准考证号和姓名如下：", .at = {720, 8880, 3015, 255});
    CONTROL(Label1, this, .like = &info, .caption = "准考证号：24680135792", .at = {720, 9240, 3015, 255},
            .font = appearance::font(QStringLiteral("宋体"), 12, true));
    CONTROL(Label2, this, .like = &info, .caption = "姓    名：考生甲", .at = {720, 9480, 3015, 255});
    CONTROL(Label4, this, .like = &info, .caption = "说明：真正考试时，请输入自己真实的准考证号和姓名。",
            .at = {720, 9840, 3015, 495}, .wrap = true);
    CONTROL(Text1, this, .at = {7680, 8760, 2295, 270});
    CONTROL(Text2, this, .at = {7680, 9120, 2295, 270});
    // The name is typed in Chinese: the box takes what the input method commits.
    Text2->setAttribute(Qt::WA_InputMethodEnabled, true);
    CONTROL(Label6, this, .caption = "考生科目:", .at = {6480, 9480, 1215, 255}, .back = kPaleCyan,
            .font = appearance::font(QStringLiteral("宋体"), 12, true), .hidden = true);
    CONTROL(Text3, this, .caption = "计算机应用基础", .at = {7680, 9480, 2295, 270}, .hidden = true);
    CONTROL(Command1, this, .caption = kLogin, .at = {6720, 9840, 1215, 375}, .font = bold);
    CONTROL(Command2, this, .caption = kCancel, .at = {8400, 9840, 1215, 375}, .font = bold);
    CONTROL(Label3, this, .caption = kAskForDetails, .at = {6480, 10440, 3495, 255}, .back = kPaleCyan,
            .align = Qt::AlignHCenter | Qt::AlignTop);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();

    on(Command1, &Form12::Command1_Click);
    on(Command2, &Form12::Command2_Click);
}

void Form12::Command1_Click()
{
    if (Command1->text() == kConfirm) {
        forms::get<Form14>().Show();
        Hide();
        return;
    }
    // Whole texts, exactly: a trailing blank or full-width digits are refused.
    if (Text2->text() != CandidateName || Text1->text() != AdmissionNumber) {
        const platform::Answer answer = platform::services().messageBox->show(
            {QStringLiteral("您输入的准考证号或姓名不正确，请修改或重新输入？"), QStringLiteral("dozurorevovare"),
             platform::Buttons::YesNo, platform::Icon::Warning});
        if (answer == platform::Answer::Yes) {
            Text1->clear();
            Text2->clear();
        }
        Text1->setFocus();
        return;
    }
    Command1->setText(kConfirm);
    Command2->setText(kBack);
    Label6->setVisible(true);
    Text3->setVisible(true);
    Label3->setText(QStringLiteral("考生验证通过，请确认考试信息！"));
}

void Form12::Command2_Click()
{
    if (Command2->text() == kCancel) {
        Hide();
        Unload();
        forms::get<Form21>().Show();
        return;
    }
    if (Command2->text() == kBack) {
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
        Command1->setText(kLogin);
        Command2->setText(kCancel);
        Label6->setVisible(false);
        Text3->setVisible(false);
        // The status line asks for the details again, as it did before the check.
        Label3->setText(kAskForDetails);
    }
}
