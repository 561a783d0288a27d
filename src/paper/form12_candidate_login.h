#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The candidate login of the timed paperless paper: a full-screen page on
// which the candidate types the admission number and the name of the sample
// candidate it shows. Its state is its two button captions: "登 录" and
// "取 消" until the check passes, then "确 定" and "返 回" with the subject
// shown. "确 定" leads to the paper draw and leaves the window loaded,
// hidden and confirmed.
class Form12 : public Form {
    Q_OBJECT
public:
    Form12();

    // The sample candidate, on the info panel.
    Label* Label5;
    Label* Label1; // 准考证号：24680135792
    Label* Label2; // 姓    名：考生甲
    Label* Label4;
    LineBox* Text1;   // admission number
    LineBox* Text2;   // name, typed through the input method
    Label* Label6;    // 考生科目:
    LineBox* Text3;   // the subject
    Button* Command1; // 登 录 / 确 定
    Button* Command2; // 取 消 / 返 回
    Label* Label3;    // status line

    static const QString AdmissionNumber;
    static const QString CandidateName;

private:
    void Command1_Click();
    void Command2_Click();
};
