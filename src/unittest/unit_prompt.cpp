/*
 * Passes the text to the platform's message box service, without an icon.
 */
#include "unittest/unit_prompt.h"
#include "platform/services.h"

namespace unittest {

void prompt(const QString& text)
{
    platform::services().messageBox->show({text, QStringLiteral("提示"), platform::Buttons::Ok, platform::Icon::None});
}

} // namespace unittest
