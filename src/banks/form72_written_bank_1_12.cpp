#include "banks/form72_written_bank_1_12.h"
#include "banks/written_bank_load.h"

Form72::Form72()
{
    setWindowTitle(QStringLiteral("Form72"));
    setClientSizeTwips(4680, 3195);
}

void Form72::Form_Load()
{
    banks::loadWrittenBank(1, 12);
}
