#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "study/data/exercise_tools.h"

// "操作题": the operation exercises of one exam point. Its load fills the
// store with the exercises of the exam point chosen in the chapter study
// window; the label panel shows an exercise in labels with a hint button per
// requirement, the Access text panel shows long Access exercises whole.
class Form7 : public Form {
    Q_OBJECT
public:
    Form7();

    // Header.
    Frame* Frame4;
    Label* Label4; // chapter
    Label* Label5; // exam point

    // Label panel.
    Frame* Frame3;
    Label* Label1;
    Frame* Frame2;
    ControlArray<Button> Command1; // "?" 0..4
    Frame* Frame6;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Label9;
    Label* Label10;
    Label* Label11;
    Label* Label12;

    // Bottom row.
    Button* Command7;         // open application
    Button* Command10;        // 考生文件夹
    Button* Command12;        // 原始素材
    Frame* Frame1;            // sample frame
    Button* Command3;         // 样张
    Frame* Frame5;            // navigation
    ControlArray<Button> cmd; // 0 上一题, 1 下一题
    Button* Command8;         // 返回

    // Access text panel.
    Frame* Frame7;
    TextBox* Text1;
    Button* Command2;  // open Access
    Button* Command9;  // 考生文件夹
    Button* Command11; // 原始素材
    Button* Command5;  // 试题分析
    Frame* Frame8;
    ControlArray<Button> Command6; // 0 上一题, 1 下一题
    Button* Command4;              // 返回

protected:
    void Form_Load() override;
    // The close box leads back to the chapter study window, like "返回";
    // closing must never leave the program with only hidden windows.
    void onCloseBox() override { Command8_Click(); }

private:
    void showExercise(int row);
    void setFolderButtons(bool visible);
    bool step(int index);
    void decideFolderButtons();

    void cmd_Click(int index);
    void Command6_Click(int index);
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void openFolder(study::FolderKind kind);
};
