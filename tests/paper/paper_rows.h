#pragma once
#include "common/exam_constants.h"
#include "common/forms/controls.h"
#include "common/store.h"
#include "mockexam/form21_exam_mode.h"
#include "paper/form16_single_choice_section.h"
#include "paper/form28_operation_section.h"
#include "paper/form35_multiple_choice_section.h"
#include "paper/form71_paper_results.h"
#include "paper/paper_frame.h"
#include "paper/paper_record.h"
#include "support/fixture.h"
#include <QtTest>

// Small stand-ins for a loaded paper: rows 1 to 35 with texts that tell
// question and column apart, and keys chosen by the test.
inline void fillPaperRows()
{
    Module1::Store& s = Module1::sheet();
    for (int q = 1; q <= 35; ++q) {
        s.QuestionStem()[q] = QStringLiteral("%1.题干%1").arg(q);
        s.OptionA()[q] = QStringLiteral("%1甲").arg(q);
        s.OptionB()[q] = QStringLiteral("%1乙").arg(q);
        s.OptionC()[q] = QStringLiteral("%1丙").arg(q);
        s.OptionD()[q] = QStringLiteral("%1丁").arg(q);
        if (q > 20)
            s.OptionE()[q] = QStringLiteral("%1戊").arg(q);
        s.AnswerKey()[q] = q <= 20 ? QStringLiteral("B") : QStringLiteral("ABD");
        s.AnalysisText()[q] = QStringLiteral("分析%1").arg(q);
    }
}

inline void setKey(int q, const QString& key)
{
    Module1::sheet().AnswerKey()[q] = key;
}

// Training (0) or exam (1) mode on the mode window.
inline void selectMode(int mode)
{
    forms::get<Form21>().Option2(mode)->setValue(true);
}

// The "mode" column of a test run once in each mode.
inline void modeRows()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("training") << 0;
    QTest::newRow("exam") << 1;
}

inline unsigned colourOf(const QWidget* w)
{
    return appearance::backColor(w);
}

// The tile of q, or the untouched colour while the results window is not loaded.
inline unsigned tileOf(int q)
{
    return forms::isLoaded<Form71>() ? appearance::backColor(forms::get<Form71>().Label10(q))
                                     : exam::UntouchedTileColor;
}

inline QString stored(int q)
{
    return Module1::sheet().chosenLetters[size_t(q)];
}

// A click as the candidate's: a picture by the mouse (a disabled picture
// takes none), a label's own click, a button's click.
inline void use(QWidget* control)
{
    if (auto* picture = qobject_cast<Picture*>(control))
        QTest::mouseClick(picture, Qt::LeftButton);
    else if (auto* label = qobject_cast<Label*>(control))
        emit label->Click();
    else
        static_cast<QAbstractButton*>(control)->click();
}

// The letters of the ticked boxes, in order.
inline QString boxes(Form35& f)
{
    QString c;
    for (const auto& [i, b] : f.Check1.items())
        if (b->value())
            c += QChar(u'A' + i);
    return c;
}

// The index of the selected option, -1 for none.
inline int selectedOption(Form16& f)
{
    for (const auto& [i, o] : f.Option1.items())
        if (o->value())
            return i;
    return -1;
}

// The operation window's visible frames, by name.
inline QString visibleFrame(Form28& f)
{
    QStringList shown;
    for (TaskPanel* p : {f.Frame5, f.Frame7, f.Frame16, f.Frame17, f.Frame18, f.Frame19, f.Frame20})
        if (!p->isHidden())
            shown << p->objectName();
    return shown.join(QLatin1Char(','));
}

// The windows unloaded since the life log held mark entries, in order.
inline QStringList unloadsSince(int mark)
{
    QStringList out;
    for (const QString& entry : forms::lifeLog().mid(mark))
        if (entry.startsWith(QLatin1String("unload ")))
            out << entry.mid(7);
    return out;
}

// What a fresh paper holds: no letters for questions 1 to 44, the three
// section scores at 0, and no results window with the last paper's tiles.
inline void verifyFreshPaper()
{
    for (int q = 1; q <= 44; ++q)
        QVERIFY2(stored(q).isEmpty(), qPrintable(QString::number(q)));
    const Module1::Store& s = Module1::sheet();
    QCOMPARE(s.singleChoiceScore(), 0);
    QCOMPARE(s.multipleChoiceScore(), 0);
    QCOMPARE(s.clozeScore(), 0);
    QVERIFY(!forms::isLoaded<Form71>());
}
