/*
 * Ties this window's load to sets 1 to 12 of the operation tasks, through the shared loader.
 */
#include "banks/form74_operation_bank_1_12.h"
#include "banks/operation_bank_load.h"
#include "common/proof.h"

Form74::Form74()
{
    design({.caption = "Form74", .width = 4680, .height = 3195});
}

void Form74::Form_Load()
{
    TRAINER_PROOF_POINT();
    banks::loadOperationBank(1, 12);
}
