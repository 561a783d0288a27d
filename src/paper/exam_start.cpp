#include "paper/exam_start.h"
#include "banks/form72_written_bank_1_12.h"
#include "banks/form73_written_bank_13_20.h"
#include "banks/form74_operation_bank_1_12.h"
#include "banks/form75_operation_bank_13_20.h"
#include "common/forms/controls.h"
#include "common/set_keys.h"
#include "mockexam/form10_set_chooser.h"
#include "platform/random.h"
#include <cmath>

namespace paper {

QString drawRandomSetKey()
{
    platform::RandomSource& random = platform::random::current();
    random.seedFromClock();
    const int n = int(std::floor(random.next() * sets::kCount)) + 1;
    const QString key = sets::key(n);
    forms::get<Form10>().Combo1->setText(key);
    return key;
}

void drawOnTick(Timer* timer)
{
    drawRandomSetKey();
    timer->setEnabled(false);
    Form10& chooser = forms::get<Form10>();
    chooser.Show();
    chooser.Hide();
}

Form::Design startScreen(const QString& caption, const QString& picture, int heightPixels)
{
    // Beyond the picture, on a screen larger than it, the page's own pale blue.
    return {.caption = caption,
            .width = 1024 * twips::kPerPixel,
            .height = heightPixels * twips::kPerPixel,
            .back = 0xFFFCFA,
            .frameless = true,
            .maximized = true,
            .picture = QStringLiteral(":/assets/") + picture};
}

void loadPaperBanks()
{
    const auto showAndHide = [](Form& bank) {
        bank.Show();
        bank.Hide();
    };
    showAndHide(forms::get<Form72>());
    showAndHide(forms::get<Form73>());
    showAndHide(forms::get<Form74>());
    showAndHide(forms::get<Form75>());
}

} // namespace paper
