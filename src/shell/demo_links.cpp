#include "shell/demo_links.h"
#include "common/store.h"
#include "shell/data/analysis_links.h"
#include "shell/set_key.h"
#include "study/form2_chapter_study.h"

namespace shell {
QStringList analysisDemoLinks(int labelIndex)
{
    // Everything is read at the click, in the order the look-ups need it:
    // reading the chapter study window or the set chooser while it is not
    // loaded creates it hidden with its first choice.
    LinkClickState state;
    state.chapter = study::selectedChapter();
    state.examPoint = study::selectedExamPoint();
    state.currentQuestion = Module1::sheet().currentQuestion.number();
    state.setKey = selectedSetKey();
    return analysisDemoLinks(state, labelIndex);
}
} // namespace shell
