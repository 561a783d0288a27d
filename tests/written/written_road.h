#pragma once
#include "common/exam_constants.h"
#include "common/set_keys.h"
#include "common/store.h"
#include "support/fixture.h"
#include "written/data/written_paper.h"
#include "written/form11_written_single_choice.h"
#include "written/form13_written_fill_in.h"
#include "written/form23_written_short_answer.h"
#include "written/form60_written_results.h"
#include "written/paper.h"
#include <QApplication>

// The roads through the written paper that its tests walk, each as the
// candidate walks it: through the buttons on screen.
namespace road {

const unsigned kRed = exam::RightAnswerColor;
const unsigned kYellow = exam::WrongAnswerColor;
const unsigned kBlue = exam::AttemptedColor;
const unsigned kGrey = exam::UntouchedTileColor;

inline Form11& open(written::Mode mode, int set = 1)
{
    return written::openPaper(sets::key(set), mode);
}

// "上一题" (0) or "下一题" (1) of the section window on screen.
inline void step(WrittenSectionWindow& window, int index)
{
    Q_ASSERT(window.isVisible());
    click(window.cmd(index));
}

// From the opening: "下一题" until item q (1..34) of the single-choice window.
inline Form11& singleChoice(int q)
{
    Form11& f = forms::get<Form11>();
    for (int i = Module1::sheet().currentQuestion.number(); i < q; ++i)
        step(f, 1);
    return f;
}

// From the single-choice window: "填空题", then "下一题" until item q (35..49).
inline Form13& fillIn(int q)
{
    click(forms::get<Form11>().Command3);
    Form13& f = forms::get<Form13>();
    for (int i = 35; i < q; ++i)
        step(f, 1);
    return f;
}

// From the single-choice window: "简答题", then "下一题" until item q (50..55).
inline Form23& shortAnswer(int q)
{
    click(forms::get<Form11>().Command4);
    Form23& f = forms::get<Form23>();
    for (int i = 50; i < q; ++i)
        step(f, 1);
    return f;
}

// The colour of tile i; a sheet not created yet has every tile untouched.
inline unsigned tile(int i)
{
    return forms::isLoaded<Form60>() ? forms::get<Form60>().tileColor(i) : exam::UntouchedTileColor;
}

// The windows of the paper and the set chooser that are on screen.
inline QStringList onScreen()
{
    QStringList names;
    for (const char* name : {"Form10", "Form11", "Form13", "Form23", "Form60"})
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                names << QLatin1String(name);
    return names;
}

} // namespace road
