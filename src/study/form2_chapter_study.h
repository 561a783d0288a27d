#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"

// "学习科目": choose a chapter and an exam point, read its outline and start
// its operation exercises. The chapter options and the exam-point list are the
// shared selection the exercise windows read while this window stays hidden.
class Form2 : public Form {
    Q_OBJECT
public:
    Form2();

    Frame* Frame2;
    Frame* Frame3;
    ControlArray<OptionButton> Optton; // 2..7
    Frame* Frame5;
    ListBox* List1;
    Frame* Frame1;
    TextBox* Text1;
    Frame* Frame4;
    Button* Command1; // 本章节同步习题训练
    Button* Command3; // 返回

    // SelectedChapter: the index of the set chapter option, 2..7 (0 if none).
    int selectedChapter() const;
    // SelectedExamPoint: the selected list row.
    int selectedExamPoint() const { return List1->listIndex(); }

protected:
    void Form_Load() override;
    // Closing the window leads back to the main menu, as "返回" does.
    void onCloseBox() override { Command3_Click(); }

private:
    void Optton_Click();
    void List1_Click();
    void Command1_Click();
    void Command3_Click();
};
