#include "shared/demo_links.h"
#include "common/store.h"
#include "shared/data/analysis_links.h"
#include "shared/selections.h"

namespace shared {
QStringList analysisDemoLinks(int labelIndex)
{
    // Everything is read at the click, in the order the look-ups need it:
    // reading the chapter study window or the set chooser while it is not
    // loaded creates it hidden with its first choice.
    LinkClickState state;
    state.chapter = selectedChapter();
    state.examPoint = selectedExamPoint();
    state.currentQuestion = Module1::sheet().currentQuestion.number();
    state.setKey = selectedSetKey();
    return analysisDemoLinks(state, labelIndex);
}
} // namespace shared
