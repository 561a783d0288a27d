#pragma once
#include <QString>

class Cell;

// The rule of every "上一题" and "下一题": one question back or on, and a step
// past either end stays at that end and says so in a navigation message.
namespace questions {

// A navigation message: OK, no icon, titled "提示".
void prompt(const QString& text);

// Which of the two buttons was pressed.
enum class Press { Back, On };
// The press of element `index` of a two-button array: 0 is "上一题".
constexpr Press pressOf(int index)
{
    return index == 0 ? Press::Back : Press::On;
}

// Where one press from question n leads within 1..count, and whether it
// tried to pass an end: back from 1 stays at 1, on from count stays at count.
struct Step {
    int question;
    bool pastEnd;
};
Step next(int n, Press press, int count);

// One press from question n: the question it leads to. Past an end the end's
// message shows, atFirst going back and atLast going on.
int step(int n, Press press, int count, const QString& atFirst, const QString& atLast);

// The same for the question a cell holds, such as CurrentQuestion: the cell
// holds the question it leads to before the message shows, so that whatever
// runs while the message is open sees the question on screen.
int step(Cell& question, Press press, int count, const QString& atFirst, const QString& atLast);

// CurrentQuestion one back or one on within the set loaded last
// (1..QuestionCount), `message` shown past the end. Returns the question.
int stepBack(const QString& message);
int stepOn(const QString& message);

} // namespace questions
