#pragma once
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "shell/form59_main_menu.h"
#include "support/fixture.h"

// The way a candidate reaches the operation exam: main menu "模拟考试", the
// mode window (training, or exam mode when asked), "进入模拟考试系统", a set
// typed or picked in the set chooser, "确定".
inline Form65& openExam(const QString& key, bool examMode = false)
{
    forms::get<Form59>().Show();
    click(forms::get<Form59>().Command4);
    Form21& mode = forms::get<Form21>();
    if (examMode)
        click(mode.Option2(1));
    click(mode.Command4);
    Form10& chooser = forms::get<Form10>();
    const int row = chooser.Combo1->findText(key);
    if (row >= 0)
        chooser.Combo1->setCurrentIndex(row);   // picked from the list
    else
        chooser.Combo1->setEditText(key);       // typed
    click(chooser.Command2);
    return forms::get<Form65>();
}

// The stem or steps the set's file gives for a row; empty when the set is missing.
inline QString setStem(const QString& key, int row)
{
    const mockexam::Task* t = mockexam::findTask(key, row);
    return t ? t->stem : QString();
}

inline QString setSteps(const QString& key, int row)
{
    const mockexam::Task* t = mockexam::findTask(key, row);
    return t ? t->steps : QString();
}

#define REQUIRE_SET(key)                                                                                              \
    do {                                                                                                              \
        if (!mockexam::findSet(key))                                                                                  \
            QFAIL(qPrintable(QStringLiteral("%1 is not in the bank").arg(key)));                                  \
    } while (0)
