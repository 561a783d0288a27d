#pragma once
#include "written/section_window.h"

// The single-choice section of the written paper, items 1 to 34. Its load is
// the paper's item bank: it writes the set named in the set chooser's box
// into rows 1 to 55. Every choice is judged at once, in both modes: the
// verdict line, the item's tile on the result sheet and the letter kept in
// OptionE; after a right choice "试题评析" offers the key and explanation.
class Form11 : public WrittenSectionWindow {
    Q_OBJECT
public:
    Form11();

    Frame* Frame1;
    TextBox* Text1;                       // the stem
    ControlArray<OptionButton> Optbutton; // 0..3: options A to D

    static const QString RightChoiceText;
    static const QString WrongChoiceText;

    // The stem box as every step leaves it: left-aligned, 14 pt.
    void resetLook();
    // Writes the stem and the four option captions of item q.
    void showItem(int q);
    // Selects the letter kept for the item on screen, which judges it again;
    // an item not answered yet shows no option selected.
    void restoreChoice();

protected:
    void Form_Load() override;
    void cmd_Click(int index) override;
    void action() override;

private:
    void Optbutton_Click();
};
