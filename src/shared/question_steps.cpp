#include "shared/question_steps.h"
#include "common/store.h"
#include "platform/services.h"

namespace questions {

void prompt(const QString& text)
{
    platform::services().messageBox->show({text, QStringLiteral("提示"), platform::Buttons::Ok, platform::Icon::None});
}

int stepBack(const QString& message)
{
    Cell& current = Module1::sheet().currentQuestion;
    current = current.number() - 1;
    if (current.number() < 1) {
        current = 1;
        prompt(message);
    }
    return current.number();
}

int stepOn(const QString& message)
{
    Cell& current = Module1::sheet().currentQuestion;
    current = current.number() + 1;
    if (current.number() > Module1::sheet().questionCount.number()) {
        current = Module1::sheet().questionCount.number();
        prompt(message);
    }
    return current.number();
}

} // namespace questions
