#include "paper/form24_hand_in_processing.h"
#include "common/exam_constants.h"
#include "common/forms/declare.h"
#include "paper/form20_time_bar.h"
#include "paper/form22_review_or_leave.h"
#include "platform/services.h"
#include <QPointer>

Form24::Form24()
{
    design({.caption = "Form24", .width = 11415, .height = 5445, .fixed = true});

    CONTROL(Label1, this, .caption = "系统正在进行交卷处理，请稍候！", .at = {120, 240, 8295, 615},
            .fore = appearance::DarkBlue, .font = appearance::font(QStringLiteral("宋体"), 24, true));
    CONTROL(Text1, this, .at = {8520, 240, 1695, 615}, .fore = appearance::DarkBlue,
            .font = appearance::font(QStringLiteral("宋体"), 21.75));
    Text1->setPasswordChar(QLatin1Char('*'));
    CONTROL(Command1, this, .caption = "结束", .at = {10320, 360, 855, 495},
            .font = appearance::font(QStringLiteral("宋体"), 15, true));
    CONTROL(Label4, this,
            .caption = QStringLiteral("提示：密码为：") + EndPassword() + QString(14, QLatin1Char(' ')) +
                       QStringLiteral("真正考试时，由监考老师输入密码！"),
            .at = {8520, 1080, 2895, 375}, .fore = appearance::DarkBlue, .wrap = true);
    TIMER(Timer2, 5000, true);

    on(Timer2, &Form24::Timer2_Timer);
    on(Command1, &Form24::Command1_Click);
}

void Form24::Form_Load()
{
    Text1->setVisible(false);
    Command1->setVisible(false);
    Label4->setVisible(false);
}

void Form24::Timer2_Timer()
{
    Label1->setText(QStringLiteral("交卷正常，请监考老师输入结束密码："));
    Text1->setVisible(true);
    Command1->setVisible(true);
    Label4->setVisible(true);
}

void Form24::Command1_Click()
{
    if (Text1->text() == EndPassword()) {
        Hide();
        Unload();
        // The bar comes back standing still: a clock running over the review
        // would end it with a time-up the candidate never asked for.
        Form20& bar = forms::get<Form20>();
        bar.Show();
        bar.Timer1->setEnabled(false);
        bar.Timer2->setEnabled(false);
        forms::get<Form22>().Show();
        return;
    }
    QPointer<Form24> self(this);
    platform::services().messageBox->show(
        {QStringLiteral("输入的密码不正确！"), exam::programTitle(), platform::Buttons::Ok, platform::Icon::None});
    if (!self || isUnloading())
        return;
    Text1->clear();
    Text1->setFocus();
}
