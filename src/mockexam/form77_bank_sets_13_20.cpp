/*
 * Loads bank sets 13 to 20 in Form_Load, continuing where Form76's range ends.
 */
#include "mockexam/form77_bank_sets_13_20.h"
#include "mockexam/bank_load.h"

Form77::Form77()
{
    design({.caption = "Form77", .width = 1500, .height = 600});
}

void Form77::Form_Load()
{
    mockexam::loadBank(13, 20);
}
