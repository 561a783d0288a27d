#include "banks/form73_written_bank_13_20.h"
#include "banks/written_bank_load.h"

Form73::Form73()
{
    setWindowTitle(QStringLiteral("Form73"));
    setClientSizeTwips(4680, 3195);
}

void Form73::Form_Load()
{
    banks::loadWrittenBank(13, 20);
}
