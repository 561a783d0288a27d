#include "banks/form74_operation_bank_1_12.h"
#include "banks/operation_bank_load.h"

Form74::Form74()
{
    setWindowTitle(QStringLiteral("Form74"));
    setClientSizeTwips(4680, 3195);
}

void Form74::Form_Load()
{
    banks::loadOperationBank(1, 12);
}
