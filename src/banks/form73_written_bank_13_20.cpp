/*
 * Takes sets 13 to 20, a range that shares no set with Form72's.
 */
#include "banks/form73_written_bank_13_20.h"
#include "banks/written_bank_load.h"

Form73::Form73()
{
    design({.caption = "Form73", .width = 4680, .height = 3195});
}

void Form73::Form_Load()
{
    banks::loadWrittenBank(13, 20);
}
