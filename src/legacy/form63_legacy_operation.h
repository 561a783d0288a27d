#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The legacy operation-question window, as far as the paperless paper's
// windows reach it: its hand-in label and its analysis button. It loads
// nothing and shows no question.
class Form63 : public Form {
    Q_OBJECT
public:
    Form63();

    Label* Label46;      // the hand-in label, HandInCaption
    Button* Command2;    // 试题评析, hidden until the review
};
