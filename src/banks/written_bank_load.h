#pragma once

namespace banks {

// What a written-item bank window does when it loads: compares the set key
// with the window's keys firstSet..lastSet in ascending order, reading it
// afresh before each comparison, and at the first exact match writes that
// set's items into rows 1 to 35 and stops. No match writes nothing, and
// nothing is cleared first.
void loadWrittenBank(int firstSet, int lastSet);

} // namespace banks
