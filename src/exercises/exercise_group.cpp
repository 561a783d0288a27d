#include "exercises/exercise_group.h"
#include "common/forms/declare.h"
#include "exercises/form26_short_answer_exercises.h"
#include "exercises/form5_fill_in_exercises.h"
#include "exercises/form6_single_choice_exercises.h"
#include "exercises/form8_access_internet_choice.h"
#include "shared/question_steps.h"
#include "study/form2_chapter_study.h"
#include "study/form7_exercises.h"

namespace exercises {

namespace {
bool optionChosen(int chapter)
{
    const OptionButton* option = forms::get<Form2>().Optton(chapter);
    return option && option->value();
}
} // namespace

bool chapterChosen(int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (optionChosen(k))
            return true;
    return false;
}

Selection studySelection()
{
    return {optionChosen, [] { return forms::get<Form2>().List1->listIndex(); }};
}

QStringList typeRows()
{
    QStringList rows{QStringLiteral("选择题"), QStringLiteral("填空题"), QStringLiteral("简答题")};
    if (chapterChosen(2, 7))
        rows << QStringLiteral("操作题");
    return rows;
}

Header header(Form5& window)
{
    return {window.Label6, window.Label3, window.List1, FillInRow};
}

Header header(ChoiceWindow& window)
{
    return {window.Label3, window.Label4, window.List1, SingleChoiceRow};
}

Header header(Form26& window)
{
    return {window.Label3, window.Label4, window.List1, ShortAnswerRow};
}

Header header(Form7& window)
{
    return {window.Label4, window.Label5};
}

void fillHeader(const Header& target, const Captions& captions)
{
    if (target.types)
        target.types->clear();
    target.chapter->setText(captions.chapter);
    target.examPoint->setText(captions.examPoint);
    if (!target.types)
        return;
    for (const QString& row : typeRows())
        target.types->addItem(row);
    target.types->setListIndex(target.ownRow);
}

void switchType(Form& window, const Header& own, int row)
{
    if (row == own.ownRow) {
        window.Show();
        return;
    }
    const Captions captions{own.chapter->text(), own.examPoint->text()};
    switch (row) {
    case SingleChoiceRow:
        if (chapterChosen(1, 5))
            open<Form6>(captions, &window);
        else if (own.ownRow == ShortAnswerRow || chapterChosen(6, 7))
            open<Form8>(captions, &window);
        break;
    case FillInRow: open<Form5>(captions, &window); break;
    case ShortAnswerRow: open<Form26>(captions, &window); break;
    case OperationRow: open<Form7>(captions, &window); break;
    default: break;
    }
}

void declareHeader(QWidget* window, Frame*& frame, Label*& chapter, const QString& chapterName, Label*& examPoint,
                   const QString& examPointName)
{
    const forms::Design caption{.font = appearance::font("宋体", 15), .align = Qt::AlignCenter, .wrap = true};
    forms::declare(frame, window, QStringLiteral("Frame2"), {.at = {120, 0, 9960, 975}});
    forms::declare(chapter, frame, chapterName,
                   {.like = &caption, .caption = chapterName, .at = {240, 240, 4335, 615}});
    appearance::line(frame, QStringLiteral("Line1"), 4680, 540, 5400, 540);
    forms::declare(examPoint, frame, examPointName,
                   {.like = &caption, .caption = examPointName, .at = {5520, 240, 4335, 615}});
}

void declareTypeList(QWidget* window, Frame*& frame, Label*& heading, const QString& headingName,
                     const QFont& headingFont, ListBox*& list, const QString& frameName)
{
    forms::declare(frame, window, frameName, {.at = {7920, 1080, 2160, 3615}});
    forms::declare(heading, frame, headingName,
                   {.caption = "习题类型", .at = {120, 240, 1920, 375}, .font = headingFont, .align = Qt::AlignCenter});
    forms::declare(list, frame, QStringLiteral("List1"),
                   {.at = {120, 720, 1920, 2655}, .font = appearance::font("宋体", 12)});
}

int step(int index, const QString& lastMessage)
{
    if (index == 0)
        return questions::stepBack(QStringLiteral("如果想重做本套题，请单击“下一题”按钮。"));
    return questions::stepOn(lastMessage);
}

void setQuestionFont(TextBox* box)
{
    // The box sets its lines from the left already; only the size changes.
    box->setFont(appearance::font(QStringLiteral("宋体"), 14));
}

} // namespace exercises
