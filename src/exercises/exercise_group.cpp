#include "exercises/exercise_group.h"
#include "exercises/form5_fill_in_exercises.h"
#include "exercises/form6_single_choice_exercises.h"
#include "platform/services.h"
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

Header header(Form6& window)
{
    return {window.Label3, window.Label4, window.List1, SingleChoiceRow};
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

int step(int index, const QString& lastMessage)
{
    auto& s = Module1::sheet();
    int q = s.currentQuestion.number() + (index == 0 ? -1 : 1);
    QString message;
    if (index == 0 && q < 1) {
        q = 1;
        message = QStringLiteral("如果想重做本套题，请单击“下一题”按钮。");
    } else if (index != 0 && q > s.questionCount.number()) {
        q = s.questionCount.number();
        message = lastMessage;
    }
    s.currentQuestion = q;
    if (!message.isEmpty())
        platform::services().messageBox->show(
            {message, QStringLiteral("提示"), platform::Buttons::Ok, platform::Icon::None});
    return q;
}

void setQuestionFont(TextBox* box)
{
    QTextOption option = box->document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft);
    box->document()->setDefaultTextOption(option);
    QFont font = box->font();
    font.setPointSizeF(14);
    box->setFont(font);
}

} // namespace exercises
