/*
 * Opens a chapter's exercises and steps through them by button, n - 1 clicks to reach exercise n.
 */
#include "support/study_road.h"
#include "roads/openers.h"
#include "study/form7_exercises.h"
#include "support/fixture.h"

Form7& openExercises(int chapter, int row)
{
    return openers::openExercises(chapter, row);
}

void stepTo(Form7& f7, int n, bool accessPanel)
{
    for (int i = 1; i < n; ++i)
        click(accessPanel ? f7.Command6(1) : f7.cmd(1));
}
