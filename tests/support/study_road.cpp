#include "support/study_road.h"
#include "study/form2_chapter_study.h"
#include "study/form7_exercises.h"
#include "support/fixture.h"

Form7& openExercises(int chapter, int row)
{
    Form2& f2 = forms::get<Form2>();
    f2.Show();
    f2.Optton(chapter)->setValue(true);
    f2.List1->setListIndex(row);
    click(f2.Command1);
    return forms::get<Form7>();
}

void stepTo(Form7& f7, int n, bool accessPanel)
{
    for (int i = 1; i < n; ++i)
        click(accessPanel ? f7.Command6(1) : f7.cmd(1));
}
