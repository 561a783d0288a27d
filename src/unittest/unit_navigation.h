#pragma once
#include <QString>

namespace unittest {

// One press of "上一题" (button 0) or "下一题" (button 1) from question n:
// the question it leads to, within 1 to count. A press past either end stays
// there and says so in a message titled "提示" (atFirst, atLast).
int step(int n, int button, int count, const QString& atFirst, const QString& atLast);

} // namespace unittest
