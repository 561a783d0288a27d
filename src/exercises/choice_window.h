#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "exercises/data/exercise_sets.h"

// "选择题": the single-choice questions of the exam point chosen on the
// chapter study window. A choice is judged the moment it is made; after a
// right one "试题评析" offers the key and the explanation. Nothing is scored
// or kept. Its load is the single-choice bank of its chapters: the chapters
// up to PowerPoint have one window, Access and the Internet another, alike
// in every other respect.
class ChoiceWindow : public Form {
    Q_OBJECT
public:
    explicit ChoiceWindow(exercises::Kind bank);

    // Header, written by the window that opens this one.
    Frame* Frame2;
    Label* Label3; // chapter
    Label* Label4; // exam point

    Frame* Frame1;
    TextBox* Text1;                       // question
    ControlArray<OptionButton> Optbutton; // options A to D
    Label* Label5;                        // verdict
    Button* Command2;                     // 试题评析

    Frame* Frame3;
    Label* Label2;  // 习题类型
    ListBox* List1; // exercise types

    ControlArray<Button> cmd; // 0 上一题, 1 下一题
    Button* Command5;         // 返回

protected:
    void Form_Load() override;
    // The close box leads back to the chapter study window, as "返回" does:
    // closing must never leave the program with only hidden windows.
    void onCloseBox() override { Command5_Click(); }

private:
    void showQuestion(int row);
    void cmd_Click(int index);
    void Optbutton_Click();
    void Command2_Click();
    void Command5_Click();
    void List1_Click();

    exercises::Kind bank_;
};
