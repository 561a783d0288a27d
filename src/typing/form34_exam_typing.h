#pragma once
#include "common/countdown.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "typing/typing_boxes.h"
#include <cstdint>

// The typing task of the mock exam: the chosen set's text as eight reference
// lines, an input box under each and a ten-minute clock of its own, which
// starts when the window is first shown: loaded out of sight (as the paper's
// compact panel loads it) it costs the candidate no time. A box that
// holds exactly its line sends the focus on to the next box; at the end of the
// time the boxes are locked and the window stays open. Nothing is scored.
// As question 36 of the paperless paper, its close box leads back into the
// paper and keeps what was typed; as the mock exam's task it closes it.
class Form34 : public Form {
    Q_OBJECT
public:
    Form34();

    Frame* Frame8;  // white ground of the whole window
    Label* Label64; // panel behind the lines and boxes
    // The reference lines 1 to 8, top to bottom.
    TypingLabel *Label1, *Label2, *Label3, *Label23, *Label24, *Label25, *Label26, *Label46;
    // The input boxes 1 to 8, each under its line; 7 and 8 take a single line.
    TypingBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
    TypingLine *Text7, *Text8;
    TypingLabel* Label65; // instructions
    Frame* Frame1;        // the clock
    TypingLabel* Label5;  // "剩余时间："
    TypingLabel* Label13; // minutes
    TypingLabel* Label11; // ":"
    TypingLabel* Label4;  // seconds
    Timer* Timer1;        // minute timer
    Timer* Timer2;        // second timer

    // Line label and input box k (1..8).
    Label* lineLabel(int k) const { return lineLabels_.at(k - 1); }
    QWidget* box(int k) const { return boxes_.at(k - 1); }
    // What box k holds.
    QString boxText(int k) const;

protected:
    void Form_Load() override;
    // Back into the paper, hidden, when a paper window handed over; else unloaded.
    void onCloseBox() override;
    // The first showing starts the clock.
    void showEvent(QShowEvent* event) override;

private:
    // The Change of box k.
    void checkLine(int k);
    void Timer1_Timer();
    void Timer2_Timer();

    // Ten minutes; the 0 stays on screen for one more minute before time-up.
    Countdown clock_{10, -1, Countdown::Ending::OnTickAfterZero};
    bool clockStarted_ = false;
    QList<Label*> lineLabels_;
    QList<QWidget*> boxes_;
};
