#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "无纸化考试模考结果": the results window of the paperless paper. While the
// paper runs it stays hidden and gathers the status tile of every question,
// which the judging colours: the only record of right and wrong answers.
class Form71 : public Form {
    Q_OBJECT
public:
    Form71();

    Frame* Frame1;                 // single choice, tiles 1 to 20
    Frame* Frame2;                 // multiple choice, 21 to 30
    Frame* Frame3;                 // cloze, 31 to 35
    Frame* Frame9;                 // typing, 36
    Frame* Frame8;                 // operation, 37 to 44
    ControlArray<Label> Label10;   // PaperStatusTiles, 1 to 44

protected:
    // Loading leaves CurrentQuestion as it is: the judging that loads the
    // window by its first tile goes on with its own question.
    void Form_Load() override {}
};
