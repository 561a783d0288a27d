#pragma once
#include "common/store.h"
#include "exercises/choice_window.h"
#include "exercises/data/exercise_sets.h"
#include "support/fixture.h"
#include <QtTest>

// What the tests of both single-choice windows ask of them.

inline const QString kRight = QStringLiteral("恭喜您，选择正确！");
inline const QString kWrong = QStringLiteral("您的选择不正确，请重新选择！");

// The option index of the current question's key.
inline int keyIndex()
{
    auto& s = Module1::sheet();
    return s.AnswerKey()[s.currentQuestion.number()].text().at(0).unicode() - u'A';
}

// The selected option, or -1.
inline int chosen(ChoiceWindow& f)
{
    for (int i = 0; i < 4; ++i)
        if (f.Optbutton(i)->value())
            return i;
    return -1;
}

// A wrong choice, the right one, a wrong one again: each judged at once, the
// analysis button shown by the right choice and left shown after it.
inline void verifyJudgedAtOnce(ChoiceWindow& f, int right, int wrong)
{
    click(f.Optbutton(wrong));
    QCOMPARE(f.Label5->text(), kWrong);
    QVERIFY(f.Command2->isHidden());
    click(f.Optbutton(right));
    QCOMPARE(f.Label5->text(), kRight);
    QVERIFY(f.Command2->isVisible());
    click(f.Optbutton(wrong));
    QCOMPARE(f.Label5->text(), kWrong);
    QVERIFY(f.Command2->isVisible());
}

// The window shows the stem and options of the row, the stem at 14 points.
inline void verifyShowsQuestion(ChoiceWindow& f, int row)
{
    auto& s = Module1::sheet();
    QCOMPARE(f.Text1->text(), s.QuestionStem()[row].text());
    const Module1::SheetColumn* options[] = {&s.OptionA(), &s.OptionB(), &s.OptionC(), &s.OptionD()};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.Optbutton(i)->text(), (*options[i])[row].text());
    QCOMPARE(f.Text1->font().pointSizeF(), 14.0);
}

// Every option of every set of the bank that the program holds fits the
// window's option buttons; the number of options checked goes to `checked`.
inline void verifyOptionsFit(ChoiceWindow& f, exercises::Kind kind, int& checked)
{
    OptionButton* button = f.Optbutton(0);
    // The caption's room: the button beside its indicator.
    const int room = button->width() - 30;
    const QFontMetrics metrics(button->font());
    checked = 0;
    for (const exercises::SetKey& key : exercises::keys(kind)) {
        const bank::ItemSet* set = exercises::findSet(kind, key.chapter, key.row);
        for (const bank::Item& item : set ? set->items : QList<bank::Item>()) {
            for (const QString& option : item.options) {
                const QRect need = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, option);
                QVERIFY2(need.height() <= button->height() && need.width() <= room,
                         qPrintable(exercises::keyText(key.chapter, key.row) + " " + option));
                ++checked;
            }
        }
    }
}
