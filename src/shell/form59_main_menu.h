#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// The main menu: the hub of the program.
class Form59 : public Form {
    Q_OBJECT
public:
    Form59();

    Picture* Image1;
    Button* Command5; // 考试大纲
    Button* Command2; // 考点练习
    Button* Command4; // 模拟考试
    Button* Command7; // 退出
    Label* Label2;    // the maker's web page
    Label* Label5;    // the contact mail link

    // Opens the unit test: its window, with the result grid loaded hidden
    // behind it. No control of the menu calls it.
    void OpenUnitTest();

    // The maker's web page and contact mail link, both at the program's site.
    static QString MakerWebPage();
    static QString MakerMailLink();

protected:
    void onCloseBox() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Label2_Click();
    void Label5_Click();
};
