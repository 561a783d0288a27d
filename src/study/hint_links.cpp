#include "study/hint_links.h"
#include "common/store.h"
#include "study/data/demo_links.h"
#include "study/form2_chapter_study.h"

namespace study {
QStringList hintDemoLinks(const QString& hintText)
{
    // The selection is read now, not when the hint was written: the hint
    // window may outlive the exercise window and the choice it was opened for.
    return hintDemoLinks(selectedChapter(), selectedExamPoint(), hintText, Module1::sheet());
}
} // namespace study
