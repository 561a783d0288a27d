/*
 * Moves a question number one back or on within a set and shows a message when the move would pass
 * an end. The arithmetic is in next, which touches nothing; the step functions add the message
 * and, for a cell, the stored number.
 */
#include "shared/question_steps.h"
#include "common/cell.h"
#include "common/store.h"
#include "platform/services.h"

namespace questions {

void prompt(const QString& text)
{
    platform::services().messageBox->show({text, QStringLiteral("提示"), platform::Buttons::Ok, platform::Icon::None});
}

// With a count of 5, on from 4 gives 5, and on from 5 gives 5 with pastEnd set. Back tests only
// the lower end, so count plays no part there.
Step next(int n, Press press, int count)
{
    if (press == Press::Back)
        return n - 1 < 1 ? Step{1, true} : Step{n - 1, false};
    return n + 1 > count ? Step{count, true} : Step{n + 1, false};
}

namespace {

// The message of the end a step stayed at, if it went past one.
int sayPastEnd(const Step& s, Press press, const QString& atFirst, const QString& atLast)
{
    if (s.pastEnd)
        prompt(press == Press::Back ? atFirst : atLast);
    return s.question;
}

} // namespace

int step(int n, Press press, int count, const QString& atFirst, const QString& atLast)
{
    return sayPastEnd(next(n, press, count), press, atFirst, atLast);
}

int step(Cell& question, Press press, int count, const QString& atFirst, const QString& atLast)
{
    const Step s = next(question.number(), press, count);
    question = s.question;
    return sayPastEnd(s, press, atFirst, atLast);
}

int stepBack(const QString& message)
{
    // The last message can stay empty because a press back only ever shows the first.
    return step(Module1::sheet().currentQuestion, Press::Back, Module1::sheet().questionCount.number(), message, {});
}

int stepOn(const QString& message)
{
    return step(Module1::sheet().currentQuestion, Press::On, Module1::sheet().questionCount.number(), {}, message);
}

} // namespace questions
