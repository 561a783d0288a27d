#pragma once

namespace mockexam {

// What the operation exam's bank windows do when they load: the set's
// folders prepared (folders::loadSet) and its eight tasks written into rows
// 37 to 44. Returns whether the chosen key belonged to sets firstSet..lastSet.
bool loadBank(int firstSet, int lastSet);

} // namespace mockexam
