#include "unittest/unit_navigation.h"
#include "platform/services.h"

namespace unittest {

namespace {
void prompt(const QString& text)
{
    platform::services().messageBox->show({text, QStringLiteral("提示"), platform::Buttons::Ok, platform::Icon::None});
}
} // namespace

int step(int n, int button, int count, const QString& atFirst, const QString& atLast)
{
    if (button == 0) {
        n -= 1;
        if (n < 1) {
            n = 1;
            prompt(atFirst);
        }
    } else {
        n += 1;
        if (n > count) {
            n = count;
            prompt(atLast);
        }
    }
    return n;
}

} // namespace unittest
