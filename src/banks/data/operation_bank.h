#pragma once
#include "common/item_bank.h"
#include <QString>

// Items 37 to 44 of the twenty mock sets of the paperless paper: the eight
// operation tasks of a set with their model steps, one file a set. The
// folders the file-management task starts from are the operation exam's
// one folder table (mockexam::findSet), not repeated here.
namespace banks {

// The set whose key is exactly `key` ("第1套".."第20套"), or nullptr: for any
// other text, and for a set whose items are not part of the program.
const bank::ItemSet* operationSet(const QString& key);

} // namespace banks
