#pragma once
#include "common/item_bank.h"
#include <QString>

// Items 1 to 35 of the twenty mock sets of the paperless paper: twenty single
// choice, ten multiple choice and five cloze items a set, one file a set.
namespace banks {

// The set whose key is exactly `key` ("第1套".."第20套"), or nullptr: for any
// other text, and for a set whose items are not part of the program.
const bank::ItemSet* writtenSet(const QString& key);

} // namespace banks
