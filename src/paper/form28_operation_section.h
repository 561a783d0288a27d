#pragma once
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "paper/paper_frame.h"
#include "shared/task_panel.h"

// The operation section of the paperless paper, questions 37 to 44: the task
// text of one question at a time, the tree of the seven operation sections
// with the buttons of the section in hand, and the buttons that start the
// task's program, open the set's material folder and show the model steps.
// It judges nothing: starting a program or opening the folder marks the
// question's tile as attempted. "小题板" hands over to the compact panel.
class Form28 : public Form, public paper::TopBar {
    Q_OBJECT
public:
    Form28();

    Frame* Frame1;    // the top bar
    Label* Label46;   // the hand-in label, HandInCaption
    Frame* Frame8;    // the task panel
    Label* Label1;    // task text
    Frame* Frame3;    // the bar under the visible part of the task panel
    Button* Command2; // 试题评析, as Command4
    // The other sections of the paper.
    Label* Label33; // 单选题(共40题)
    Label* Label23; // 多项选择题(共10题)
    Label* Label22; // 完形填空题(共5题)
    Label* Label4;  // 中文录入题(共1题)
    // The seven operation frames at one place, one visible at a time.
    TaskPanel* Frame5;  // 37 Windows
    TaskPanel* Frame7;  // 38, 39 Word
    TaskPanel* Frame16; // 40 Excel
    TaskPanel* Frame17; // 41 PowerPoint
    TaskPanel* Frame18; // 43 Internet
    TaskPanel* Frame19; // 44 Outlook
    TaskPanel* Frame20; // 42 Access
    // The tree rows of every frame, element k in frame k.
    ControlArray<Label> Label21, Label20, Label19, Label17, Label3, Label15, Label12;
    ControlArray<Button> Command16; // 37
    ControlArray<Button> Command17; // 38, 39
    ControlArray<Button> Command18; // 40
    ControlArray<Button> Command19; // 41
    ControlArray<Button> Command20; // 43
    Button* Command21;              // 44
    Button* Command15;              // 42
    Label* Label31;
    Label* Label42;
    Label* Label49;
    Label* Label43;
    Label* Label45;
    Label* Label61;
    Label* Label63;
    Label* Label18;
    // The legend.
    Frame* Frame4;
    // The bottom row.
    Button* Command3; // open the task's program (OpenApplicationCaption)
    Button* Command5; // 打开考生文件夹
    Button* Command4; // 试题评析
    Label* Label47;   // 小题板

    // Starts the program named by an open-application caption, compared
    // exactly, maximised; on a real start the tile of its question is marked
    // attempted (Word's by CurrentQuestion, 38 or 39). The candidate-folder
    // caption opens that folder in the file manager, which says so when the
    // folder is missing. Any other caption, or a start that fails, does
    // nothing more.
    static void OpenApplication(const QString& caption);
    // Opens the material folder of the set chosen, for the keys of sets 1 to
    // 20 only, and once it opened marks the tile of CurrentQuestion (37..44)
    // attempted.
    static void OpenMaterialFolder();
    // The folder command for a set key, or an empty text for no set.
    static QString MaterialFolderCommand(const QString& setKey);
    // The open-application caption of question q's program, "" for 37 and
    // anything outside 38..44.
    static QString OpenApplicationCaption(int q);
    // Going back here from a window that shows one operation question (the
    // compact panel, the older paper's operation window): its task text,
    // number and open-button caption written into this window's, that
    // window hidden and this one shown.
    static void TakeBackQuestion(Form& from, const QString& text, const QString& number, const QString& caption);

    // What a section entry does with the open-application button for
    // questions 38 to 44: shows it, or leaves its visibility as it was. For
    // 37 it is hidden either way.
    enum class ProgramButton { Shown, Kept };
    // Question q (37..44) as a section entry brings it: only its frame
    // shown, its button current (entering 38, the button of 39 unanswered),
    // its task text and number, and the open-application button hidden for
    // 37 and given the caption of q's program otherwise.
    void EnterQuestion(int q, ProgramButton program = ProgramButton::Shown);
    // Only the frame of q (37..44) shown and q's button current, entering 38
    // the button of 39 unanswered; false, with nothing changed, for any other q.
    bool ShowQuestionFrame(int q);

protected:
    void Form_Load() override;

private:
    void showTask(int q);
    // A task of a program: its number and stem, and the program button for it.
    void showProgramTask(int q);
    void showFrame(TaskPanel* shown);
    // The button of question q (37..44), and the frame of a task type.
    Button* rowButton(int q) const;
    TaskPanel* frameOf(exam::TaskType type) const;
    // Only the frame of q shown and q's button current; false for a q that
    // is no operation question.
    bool paintTask(int q);
    // The moves of the navigation pictures and the section entries.
    void connectMoves();
    void Image3_Click(int index);
    void Command16_Click(int index);
    void Command17_Click(int index);
    void Command18_Click(int index);
    void Command19_Click(int index);
    void Command20_Click(int index);
    void Command21_Click();
    void Command15_Click();
    void Command4_Click();
    void Command3_Click();
    void Command5_Click();
    void Image4_Click();
    void Image5_Click();
    void Label47_Click();
};
