#pragma once
#include "common/exam_constants.h"
#include "common/forms/controls.h"
#include "common/forms/form.h"
#include "common/store.h"
#include <QList>
#include <array>

// The frame that every section window of the paperless paper carries: the
// top bar with the question number, the navigation, mark and hand-in
// pictures; the feedback strip; the list of the paper's eleven sections with
// the answer card of the window's own section under its row; the colour
// legend; and the badge-and-circle indicators beside the options.
namespace paper {

using exam::CurrentQuestionColor;
using exam::UnansweredQuestionColor;
constexpr unsigned AnsweredQuestionColor = appearance::Cyan;
constexpr unsigned MarkedQuestionColor = appearance::Orange;
constexpr unsigned ChosenOptionColor = appearance::Blue;

QString windowCaption();

// The top bar: "第" number "题", "共" "44" "题", the four navigation pictures
// with their captions, the mark and the hand-in picture. Only the pictures
// take clicks. The hand-in label is Label26 in the choice and cloze windows,
// Label46 in the operation window, as is the bar's frame (Frame2, Frame1).
struct TopBar {
    Frame* bar = nullptr;
    Picture* Image1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr; // the number of the question on screen
    Label* Label3 = nullptr;
    Picture* Image2 = nullptr;
    Label* Label23 = nullptr;
    Label* Label24 = nullptr; // "44"
    Label* Label25 = nullptr;
    ControlArray<Picture> Image3; // 最前一题, 上一题, 下一题, 最后一题
    ControlArray<Label> Label77;
    Picture* Image4 = nullptr; // 待查
    Label* Label78 = nullptr;
    Picture* Image5 = nullptr; // hand-in
    Label* handIn = nullptr;   // HandInCaption

    void buildTopBar(QWidget* window, const QString& frameName, const QString& handInName);
};

// A row of a section list at the list's left (11040) and top: a framed row
// with the section picture and the caption, which takes section jumps.
Label* addSectionRow(QWidget* window, const QString& frameName, const QString& labelName, const QString& caption,
                     const QString& iconName, int top);

// The colour legend of the answer card at its place in the window: current,
// unanswered, answered, marked; or marked first, as the operation section has it.
Frame* addLegend(QWidget* window, const QString& frameName, int top, bool markedFirst = false);

// The indicator beside option i: a letter badge over a circle, neutral or
// chosen (the chosen option's badge and circle filled in ChosenOptionColor).
struct Indicators {
    ControlArray<Label> Label67;
    ControlArray<Shape> Shape1;

    void addIndicator(QWidget* panel, int i, int badgeLeft, int shapeLeft, int top);
    void setIndicator(int i, bool chosen);
    void setIndicatorsNeutral();
    bool indicatorChosen(int i) const;
};

// What tells one section window from another.
struct SectionLayout {
    int width; // inner area, twips
    int height;
    int ownRow;          // row of the window's own section in the list
    int cardTop;         // the card frame, under the own row
    int scrollTop;       // the card's scroll bar, at design
    int firstQuestion;   // the question of the card's first button
    int questions;       // buttons on the card
    unsigned panelBack;  // the question panel's background
    int currentIconLeft; // the own row's current-section picture
    int numberLeft(int k) const;
    int numberWidth(int k) const;
};

// A section window of the paper with a question panel and an answer card:
// the single-choice, multiple-choice and cloze windows.
class SectionWindow : public Form, public TopBar, public Indicators {
    Q_OBJECT
public:
    explicit SectionWindow(const SectionLayout& layout);

    Frame* Frame2;    // the top bar
    Label* Label26;   // the hand-in label, HandInCaption
    Frame* Frame6;    // question panel
    Frame* Frame1;    // feedback strip
    Label* Label4;    // verdict
    Button* Command8; // 试题评析
    // The section list, top to bottom; the labels are those of the rows.
    Label* Label33; // 单项选择题(共20题)
    Label* Label18; // 多项选择题(共10题)
    Label* Label31; // 完形填空题(共5题)
    Label* Label42; // 中文录入题(共1题)
    Label* Label30; // 操作系统应用(共1题)
    Label* Label41; // 文字处理(共2题)
    Label* Label52; // 电子表格(共1题)
    Label* Label44; // 演示文稿(共1题)
    Label* Label28; // 数据库(共1题)
    Label* Label60; // Internet应用(共1题)
    Label* Label62; // Outlook(共1题)
    Frame* sectionRow(int row) const { return rows_.at(row); }
    Label* sectionLabel(int row) const { return labels_.at(row); }
    Picture* Image6; // the own row's picture
    // The answer card.
    Frame* Frame5;
    Picture* Picture1; // viewport
    Picture* Picture2; // content, scrolled by VScroll1
    ControlArray<Button> Command9;
    ScrollBar* VScroll1;
    // The legend.
    Frame* Frame4;
    Label* Label5;
    Label* Label6;
    Label* Label7;
    Label* Label8;
    Label* Label9;
    Label* Label10;
    Label* Label79;
    Label* Label80;

    const SectionLayout& layout() const { return layout_; }
    bool ownQuestion(int q) const;
    // The card button of question q, or nullptr for another section's.
    Button* cardButton(int q) const;
    // The question the window shows (its number label), 0 when it shows none
    // of its own.
    int shownQuestion() const;
    // The question a judging or a mark works on: CurrentQuestion when it is
    // one of this window's, else the one on screen; 0 when there is none.
    int questionInHand() const;

    // Every card button by its caption: answered or not. Marks go, unless
    // kept: then a marked button stays marked.
    void repaintCard(bool keepMarks = false);
    // What leaving the question on screen clears: the analysis window
    // hidden, the analysis button hidden, the verdict emptied, the card
    // repainted.
    void leaveQuestion();

protected:
    void Form_Load() override;
    // Sizes the card's viewport and its scroll bar to the window.
    void layOutCard();
    // Brings question q on screen in a window whose options are one group
    // lettered from A: verdict cleared, analysis hidden, card repainted with
    // q current, stem and options written, and the stored letter chosen
    // again, which judges it again.
    void showLetterQuestion(int q, Label* stem, const ControlArray<OptionButton>& options, bool keepMarks);
    // What leaving a question of such a window clears: the analysis window
    // hidden, the verdict and analysis button gone, indicators neutral,
    // options cleared (raising nothing) and the card repainted.
    void leaveLetterQuestion(const ControlArray<OptionButton>& options, bool keepMarks);
    // Judges the chosen option of such a group as the answer to the question
    // in hand: the answer recorded (recordAnswer), the verdict shown in
    // training mode, indicators and card caption.
    void judgeLetter(const ControlArray<OptionButton>& options);
    // Brings question q of the window's section on screen: what a card click does.
    virtual void showQuestion(int q) = 0;
    // The stem label and the teal rule under it, in the question panel.
    Label* addStem(const QString& name, int left, int top, int width, int height);
    Line* addRule(const QString& name, int y);
    // The question a move starts from: the one the window shows, else
    // CurrentQuestion when it is one of the window's, else the section's first.
    int moveStart() const;
    // The mark of the choice sections: the button of the window's own
    // question in CurrentQuestion turns MarkedQuestionColor.
    void Image4_Click();
    // How a window's section titles answer, beside opening the first
    // question of their section in that section's window.
    struct SectionTitles {
        bool ownTitle = false;          // the window's own title brings its first question back
        bool typingTitle = false;       // the typing title opens the typing window
        bool keepProgramButton = false; // a jump into the operation window leaves its program
                                        // button's visibility as it was (37 still hides it)
    };
    void connectSectionTitles(const SectionTitles& titles);

private:
    // The hand-in picture: hands the paper in, or leaves it under "退出".
    void Image5_Click();
    void Command9_Click(int index);
    void Command8_Click();
    void VScroll1_Change();
    // A click on the title of a section row: the section jump.
    void sectionTitleClick(int row);
    SectionLayout layout_;
    SectionTitles titles_;
    std::array<Frame*, 11> rows_{};
    std::array<Label*, 11> labels_{};
};

// Hides the analysis window (loading it, hidden, when it is not loaded).
void hideAnalysis();
// Fills the analysis window with the key and explanation of q and shows it.
void showAnalysis(int q);

} // namespace paper
