/*
 * Loads bank sets 1 to 12 at each window load, so unloading it after an exam forces a fresh load.
 */
#include "mockexam/form76_bank_sets_1_12.h"
#include "mockexam/bank_load.h"

Form76::Form76()
{
    design({.caption = "Form76", .width = 1500, .height = 600});
}

void Form76::Form_Load()
{
    mockexam::loadBank(1, 12);
}
