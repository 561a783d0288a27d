#include "mockexam/bank_load.h"
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "shared/set_folders.h"

namespace mockexam {

bool loadBank(int firstSet, int lastSet)
{
    return folders::loadSet(firstSet, lastSet, [](const QString& key) { writeRows(key, Module1::sheet()); });
}

} // namespace mockexam
