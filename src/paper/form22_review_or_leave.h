#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "提示" after a hand-in: "是" switches the paper's windows to review (their
// hand-in labels leave instead of handing in, the analysis button shows);
// "否" closes them and leads back to the mode window.
class Form22 : public Form {
    Q_OBJECT
public:
    Form22();

    Frame* Frame1;
    Label* Label1;
    Button* Command1; // 是
    Button* Command2; // 否

protected:
    // It stays until one of its buttons is pressed.
    void onCloseBox() override {}

private:
    void Command1_Click();
    void Command2_Click();
};
