#include "legacy/form63_legacy_operation.h"
#include "common/forms/declare.h"

Form63::Form63()
{
    CONTROL(Label46, this, .caption = "交卷");
    CONTROL(Command2, this, .caption = "试题评析", .hidden = true);
}
