#pragma once
#include "common/store.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace study {
// Writes the exercises of Access exam point `examPoint` (1..6) in the text
// layout: per exercise the whole question text in QuestionStem and the model
// solution in AnswerKey of rows 1..n. Returns n, or 0 (writing nothing) when
// examPoint has no such layout.
//
// Exam points 1 and 3 assign each text in one go. The others gather a text
// as parts in OptionA rows 1.. and append them one by one, each after a CR LF,
// to the cell as it stands: the caller empties QuestionStem and AnswerKey of
// rows 1..20 beforehand, so those texts begin with an empty line. The OptionA
// rows are not cleared afterwards and keep the last part written to each.
// No other cell is touched.
int writeAccessExercises(int examPoint, Module1::Store& store);

// The text layout's exam points as access.json holds them.
struct AccessExercise {
    QString text, solution;               // exam points that assign in one go
    QStringList textParts, solutionParts; // the others
};
struct AccessTextPoint {
    int row = 0;
    bool direct = false;
    QList<AccessExercise> exercises;
};
// Reads the text layout of access.json; a fault is a content::Fault naming the
// file and field.
QList<AccessTextPoint> parseAccessTexts(const QByteArray& json, const QString& fileName);
} // namespace study
