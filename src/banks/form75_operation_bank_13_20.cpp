/*
 * Takes sets 13 to 20, a range that shares no set with Form74's.
 */
#include "banks/form75_operation_bank_13_20.h"
#include "banks/operation_bank_load.h"

Form75::Form75()
{
    design({.caption = "Form75", .width = 4680, .height = 3195});
}

void Form75::Form_Load()
{
    banks::loadOperationBank(13, 20);
}
