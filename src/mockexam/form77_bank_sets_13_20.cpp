#include "mockexam/form77_bank_sets_13_20.h"
#include "mockexam/bank_load.h"

Form77::Form77()
{
    setWindowTitle(QStringLiteral("Form77"));
    setClientSizeTwips(1500, 600);
}

void Form77::Form_Load()
{
    mockexam::loadBank(13, 20);
}
