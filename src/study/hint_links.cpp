#include "study/hint_links.h"
#include "common/store.h"
#include "shared/selections.h"
#include "study/data/demo_links.h"

namespace study {
QStringList hintDemoLinks(const QString& hintText)
{
    // The selection is read now, not when the hint was written: the hint
    // window may outlive the exercise window and the choice it was opened for.
    return hintDemoLinks(shared::selectedChapter(), shared::selectedExamPoint(), hintText, Module1::sheet());
}
} // namespace study
