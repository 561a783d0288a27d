#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/bank_load.h"

Form76::Form76()
{
    setWindowTitle(QStringLiteral("Form76"));
    setClientSizeTwips(1500, 600);
}

void Form76::Form_Load()
{
    mockexam::loadBank(1, 12);
}
