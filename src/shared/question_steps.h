#pragma once
#include <QString>

// Stepping through the questions of the set loaded last, by CurrentQuestion,
// as the question windows' "上一题" and "下一题" do: a step past either end
// stays at that end and says so in a navigation message.
namespace questions {

// A navigation message: OK, no icon, titled "提示".
void prompt(const QString& text);

// CurrentQuestion one back; below 1 it becomes 1 and the message shows.
// Returns the question.
int stepBack(const QString& message);

// CurrentQuestion one on; past QuestionCount it becomes QuestionCount and the
// message shows. Returns the question.
int stepOn(const QString& message);

} // namespace questions
