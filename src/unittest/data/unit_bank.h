#pragma once
#include "common/item_bank.h"
#include "common/store.h"
#include <QString>
#include <QStringList>

// The seven units of the unit test, forty single-choice questions each, one
// file a unit (content/unittest/unitN.json). A unit's name is also its key.
namespace unittest {

// Rows 1 to 40 of the store hold the loaded unit.
constexpr int kQuestions = 40;

// The unit names in the order the unit box lists them and the loader compares them.
const QStringList& unitNames();

// The unit whose name is exactly `name` (whole text, case and blanks
// included), or nullptr for any other text.
const bank::ItemSet* unit(const QString& name);

// Writes the unit's rows 1 to 40 (stem, four options, key, explanation) and
// sets the question count to 40. Any other text writes nothing and leaves the
// question count as it was; returns whether a unit was written.
bool loadUnit(const QString& name, Module1::Store& store);

} // namespace unittest
