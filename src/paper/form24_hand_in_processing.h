#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The closing screen of a simulated hand-in: "系统正在进行交卷处理，请稍候！",
// after five seconds the invigilator's end password, and on the right one the
// time bar back, standing still, with the review-or-leave dialog.
class Form24 : public Form {
    Q_OBJECT
public:
    Form24();

    Label* Label1;    // heading
    LineBox* Text1;   // the password, shown as "*"
    Button* Command1; // 结束
    Label* Label4;    // the hint with the password
    Timer* Timer2;    // every 5000 ms, never stopped

    static QString EndPassword() { return QStringLiteral("39076"); }

protected:
    void Form_Load() override;
    // It stays until the right password is given.
    void onCloseBox() override {}

private:
    void Timer2_Timer();
    void Command1_Click();
};
