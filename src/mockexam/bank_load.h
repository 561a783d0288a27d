#pragma once
#include <QString>

namespace mockexam {

// What a bank window does when it loads: makes sure the candidate folder
// exists and is the current directory, and, when the chosen set key is one
// of the sets firstSet..lastSet, resets that set's starting folders and
// writes its eight tasks into rows 37 to 44. Folder trouble is reported in
// one message box naming the folders; the rest of the load goes on, so the
// exam still opens. Returns whether the key belonged to this range.
bool loadBank(int firstSet, int lastSet);

} // namespace mockexam
