#include "legacy/data/legacy_bank.h"
#include "common/set_keys.h"

namespace legacy {

namespace {
std::function<const bank::ItemSet*(int)>& testSource()
{
    static std::function<const bank::ItemSet*(int)> source;
    return source;
}
} // namespace

int matchSet(const std::function<QString()>& readKey, int first, int last)
{
    for (int n = first; n <= last; ++n)
        if (readKey() == sets::key(n))
            return n;
    return 0;
}

const bank::ItemSet* questionSet(int n)
{
    if (n < 1 || n > kSets)
        return nullptr;
    if (testSource())
        return testSource()(n);
    return bank::setInFolder(QStringLiteral("legacy"), sets::key(n));
}

void writeRows(const bank::ItemSet& set, Module1::Store& store)
{
    for (const bank::Item& item : set.items) {
        if (item.no < kFirstRow || item.no > kLastRow)
            continue;
        store.QuestionStem()[item.no] = item.stemText();
        store.AnalysisText()[item.no] = item.explanationText();
    }
}

void useSetsForTests(std::function<const bank::ItemSet*(int n)> source)
{
    testSource() = std::move(source);
}

} // namespace legacy
