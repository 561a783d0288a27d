#pragma once
#include <QList>
#include <QString>
#include <functional>

class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form16;
class Form26;
class Form63;
class Form65;

// The roads by which windows are reached, each as the window that opens it
// does it, loads included. The preview tool opens windows through them and
// the tests do the same, so the two cannot drift apart; several windows of
// the program are reached by no menu of this edition and only by these.
namespace openers {

// The main menu's "模拟考试", the mode window (exam mode when asked),
// "进入模拟考试系统", the set picked in the set chooser (typed when it is not
// one of the listed keys), "确定"; returns once the folder work that "确定"
// leaves running is finished, so that what follows sees the set's folders and
// any message about them.
Form65& openExam(const QString& key, bool examMode = false);

// The paperless paper of set n: the mode chosen on the mode window, its
// "进入模拟考试系统", the set picked in the set chooser; then the paper's
// start. In training mode that is the set chooser's own start of the paper;
// in exam mode a fresh paper, the four bank windows shown and hidden,
// question 1 brought up on the single-choice section, that window shown and
// the set chooser hidden.
Form16& openPaper(int n, bool examMode);

// The older paper's operation questions of set n as their opener leaves
// them: the set picked in the set chooser, question 11 current and the
// window shown (its load writes its rows and leaves the set's folders to be
// reset on a worker thread: what looks at the folders or the messages next,
// a test say, calls folders::finishFolderWork first); the first navigation
// press puts a question on screen.
Form63& openLegacyOperation(int n);

// The main menu's "考点练习", a chapter and an exam point chosen on the chapter
// study window, "本章节同步习题训练".
Form7& openExercises(int chapter, int row);

// The main menu's opener of the unit test (no control of this edition calls
// it); a unit other than the first (1..7) is then chosen from the unit list.
Form4& openUnitTest(int unit = 1);

// A chapter and an exam point chosen on the chapter study window, loaded and
// left hidden, and the fill-in, a single-choice or the short-answer window
// opened on them as
// the exercise windows open one another, with the chapter study window's
// captions in its header. A chapter the study window does not offer leaves
// its chapter as it is.
Form5& openFillIn(int chapter, int row);
Form6& openSingleChoice(int chapter, int row);
Form8& openAccessInternetChoice(int chapter, int row);
Form26& openShortAnswer(int chapter, int row);

struct Args {
    int set = 1;           // --set N: 第N套
    int chapter = 2;       // --chapter C: the chapter option index
    int point = 0;         // --point P: the 0-based exam-point row
    int unit = 1;          // --unit U
    bool examMode = false; // --mode exam
};

struct Entry {
    QString name;  // what the tool is asked for, usually the window class
    QString about; // a few words for the list
    std::function<void(const Args&)> open;
};

// Every entry, in the order the tool lists them.
const QList<Entry>& all();
const Entry* find(const QString& name);

} // namespace openers
