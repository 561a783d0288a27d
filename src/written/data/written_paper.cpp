/*
 * Turns set numbers, tile colours and store rows into the paper's data, scores and texts. Nothing
 * is remembered between calls: score asks its callback for the colours, and the text builders read
 * the store row that has the item's number.
 */
#include "written/data/written_paper.h"
#include "common/exam_constants.h"
#include "common/set_keys.h"

namespace written {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");
const QString kAnswerHeading = QStringLiteral("正确答案：");
const QString kAnalysisHeading = QStringLiteral("试题分析：");
} // namespace

const bank::ItemSet* paperSet(int n)
{
    if (n < 1 || n > kSets)
        return nullptr;
    return bank::file(QStringLiteral("written/set%1.json").arg(n)).find(sets::key(n));
}

Scores score(const std::function<unsigned(int)>& tile)
{
    // One card takes items 1 to 49 and each section counts its own range: 30 right choices and 10
    // right fill-ins give {30, 20}.
    judge::Scorecard card;
    for (int i = SingleChoiceSection.first; i <= FillInSection.last; ++i)
        card.record(i, exam::tileVerdict(tile(i)));
    return {card.score(SingleChoiceSection), card.score(FillInSection)};
}

QString scoreCaption(int score)
{
    // A negative number brings its own minus sign, so it gets no blank.
    return (score < 0 ? QString() : QStringLiteral(" ")) + QString::number(score);
}

QString analysisText(Module1::Store& store, int item)
{
    return kAnswerHeading + store.AnswerKey()[item].text() + kLineBreak + store.AnalysisText()[item].text();
}

QString reviewText(Module1::Store& store, int item, ReviewRoute route)
{
    if (item < 1 || item > kItems)
        return {};
    QString text = store.QuestionStem()[item].text() + kLineBreak;
    if (item >= kFirstShort)
        return text + (route == ReviewRoute::Step ? kAnalysisHeading : QString()) + store.AnswerKey()[item].text();
    // Items 35 to 49 have no options to list.
    if (item < kFirstFillIn) {
        for (Module1::SheetColumn* option : {&store.OptionA(), &store.OptionB(), &store.OptionC(), &store.OptionD()})
            text += (*option)[item].text() + kLineBreak;
    }
    return text + kAnswerHeading + store.AnswerKey()[item].text() + kLineBreak + kAnalysisHeading +
           store.AnalysisText()[item].text();
}

} // namespace written
