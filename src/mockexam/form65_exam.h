#pragma once
#include "common/countdown.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "shared/task_panel.h"

// "电大课程(操作类)无纸化考试  科目：计算机应用基础": the operation exam. One task
// of the chosen set at a time (rows 37 to 44 of the store) in a read-only
// text; on the right seven stacked type panels with the task buttons of one
// type unfolded; along the bottom the tools, the exam clock and "退出".
class Form65 : public Form {
    Q_OBJECT
public:
    Form65();

    // Task text.
    Frame* Frame8;
    TextBox* Text1;
    // A navigation row that lies below the visible part of Frame8.
    Frame* Frame10;
    ControlArray<Button> Command1; // 最前一题, 上一题, 下一题, 最后一题 (no procedures)
    Button* Command2;              // 试题评析

    // Type panels, one per task type; Frame5 lies uppermost at the start.
    TaskPanel* Frame5;  // operating system
    TaskPanel* Frame7;  // Word
    TaskPanel* Frame16; // Excel
    TaskPanel* Frame17; // PowerPoint
    TaskPanel* Frame18; // Internet
    TaskPanel* Frame19; // Outlook
    TaskPanel* Frame20; // Access

    // Type headers, one element per panel (indexes 0 to 6); the typing
    // headers are Frame6(7) to Frame6(13).
    ControlArray<Frame> Frame15, Frame14, Frame13, Frame12, Frame9, Frame11, Frame6;
    ControlArray<Label> Label21; // 操作系统应用(共1题)
    ControlArray<Label> Label20; // 文字处理(共2题)
    ControlArray<Label> Label19; // 电子表格(共1题)
    ControlArray<Label> Label17; // 演示文稿(共1题)
    ControlArray<Label> Label3;  // 数据库(共1题)
    ControlArray<Label> Label15; // Internet应用(共1题)
    ControlArray<Label> Label12; // Outlook(共1题)
    // The "汉字录入" header labels, one per panel.
    Label *Label5, *Label14, *Label10, *Label9, *Label7, *Label6, *Label8;

    // Task buttons and their number labels.
    ControlArray<Button> Command16; // task 1
    ControlArray<Button> Command17; // tasks 2 and 3
    ControlArray<Button> Command18; // task 4
    ControlArray<Button> Command19; // task 5
    ControlArray<Button> Command20; // task 7
    Button* Command15;              // task 6
    Button* Command21;              // task 8
    Label *Label31, *Label42, *Label49, *Label43, *Label45, *Label18, *Label61, *Label63;

    // Bottom bar.
    Frame* Frame2;
    Button* Command3; // open the application of the task on view
    Button* Command5; // 考生文件夹
    Button* Command7; // 原始素材
    Button* Command4; // 操作步骤
    Button* Command6; // 退出
    // The clock.
    Frame* Frame1;
    Label* Label2;  // 剩余时间：
    Label* Label13; // minutes
    Label* Label11; // :
    Label* Label4;  // seconds
    Timer* Timer1;  // minute tick
    Timer* Timer2;  // second tick

    int minutesLeft() const { return clock_.minutes(); }

protected:
    void Form_Load() override;
    void onCloseBox() override;

private:
    TaskPanel* declarePanel(int index, const QString& name, exam::TaskType own,
                            const std::array<int, exam::kTaskTypes>& tops);
    TaskPanel* panel(exam::TaskType type) const;
    Button* taskButton(int task) const;
    void showTask(int task);
    void hideAnalysisWindow();
    void unloadExam();

    // The event procedures of every task button (task 1..8) and of every
    // header of every panel. Every press of the window waits for a reset
    // left running (folders::afterFolderWork).
    void Task_Click(int task);
    void Header_Click(const TaskPanel& panel, exam::TaskType type);
    void Command6_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    // The tools.
    void Command3_Click();
    void Command5_Click();
    void Command7_Click();
    void Command2_Click();
    void Command4_Click();
    void openSetFolder(const Button* button, const QString& folderName);
    // The steps of the task on view in the steps window.
    void showSteps();

    // Sixty minutes, the last-five-minutes notice at four left.
    Countdown clock_{60, 4};
};
