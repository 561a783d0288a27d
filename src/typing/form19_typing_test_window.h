#pragma once
#include "common/countdown.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "typing/typing_boxes.h"
#include <cstdint>

// "汉字录入系统": the older stand-alone typing test of the paperless paper.
// Six reference lines of one of forty texts, chosen by the set key, each with
// an input box beneath it, and a nine-minute clock. A box that holds exactly
// its line sends the focus to the box of the next line. Leaving, by "退出" or
// at the end of the time, closes the window and shows the paper's single-choice
// section (Form16). Nothing is scored.
class Form19 : public Form {
    Q_OBJECT
public:
    Form19();

    Label* Label5; // white panel behind the lines and boxes
    // The reference lines 1 to 6, top to bottom.
    TypingLabel *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
    // The input boxes; their names do not follow the screen: line 1 is typed
    // into Text2, then Text5, Text3, Text4, Text1 and Text6.
    TypingBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    TypingLabel* Label1;  // "打字剩余时间："
    TypingLabel* Label2;  // minutes
    TypingLabel* Label3;  // "："
    TypingLabel* Label4;  // seconds
    TypingLabel* Label12; // instructions
    Button* Command1;     // 退出
    Timer* Timer1;        // minute timer
    Timer* Timer2;        // second timer

    // The reference label and the input box of line k (1..6).
    Label* lineLabel(int k) const { return lineLabels_.at(k - 1); }
    TypingBox* lineBox(int k) const { return lineBoxes_.at(k - 1); }

protected:
    void Form_Load() override;

private:
    // The Change of the box of line k.
    void checkLine(int line);
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();

    // The time is up 567 s (nine minute ticks) after loading.
    Countdown clock_{9};
    QList<Label*> lineLabels_;
    QList<TypingBox*> lineBoxes_;
};
