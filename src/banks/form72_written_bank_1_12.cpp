/*
 * Ties this window's load to sets 1 to 12; a selected number outside them writes nothing.
 */
#include "banks/form72_written_bank_1_12.h"
#include "banks/written_bank_load.h"
#include "common/proof.h"

Form72::Form72()
{
    design({.caption = "Form72", .width = 4680, .height = 3195});
}

void Form72::Form_Load()
{
    TRAINER_PROOF_POINT();
    banks::loadWrittenBank(1, 12);
}
