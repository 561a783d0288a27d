/*
 * Steps a question number on a local copy, so the caller must store the result; any button value
 * but 0 counts as forward.
 */
#include "unittest/unit_navigation.h"
#include "shared/question_steps.h"

namespace unittest {

int step(int n, int button, int count, const QString& atFirst, const QString& atLast)
{
    if (button == 0) {
        n -= 1;
        if (n < 1) {
            n = 1;
            questions::prompt(atFirst);
        }
    } else {
        n += 1;
        if (n > count) {
            n = count;
            questions::prompt(atLast);
        }
    }
    return n;
}

} // namespace unittest
