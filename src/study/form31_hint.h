#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "操作步骤": the hint of one requirement, with its demonstration and the
// exercise's answer folder. Callers write the text and set the answer button.
class Form31 : public Form {
    Q_OBJECT
public:
    Form31();

    TextBox* Text1;
    Button* Command3; // 操作演示
    Button* Command1; // 查看答案文件
    Button* Command2; // 关闭

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
