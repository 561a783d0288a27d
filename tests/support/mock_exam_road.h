#pragma once
#include "common/store.h"
#include "mockexam/data/task_bank.h"
#include "mockexam/form10_set_chooser.h"
#include "mockexam/form21_exam_mode.h"
#include "mockexam/form65_exam.h"
#include "roads/openers.h"
#include "shell/form59_main_menu.h"
#include "support/fixture.h"

// The way a candidate reaches the operation exam, as the preview tool opens it.
using openers::openExam;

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

#define REQUIRE_SET(key) \
    do { \
        if (!mockexam::findSet(key)) \
            QFAIL(qPrintable(QStringLiteral("%1 is not in the bank").arg(key))); \
    } while (0)
