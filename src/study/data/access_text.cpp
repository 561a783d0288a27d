#include "study/data/access_text.h"
#include "common/content.h"

namespace study {

namespace {

const QString kFile = QStringLiteral("study/access.json");
const QString kCrLf = QStringLiteral("\r\n");

QJsonObject textExamPoint(int examPoint)
{
    const QJsonArray points =
        content::document(kFile).object().value(QStringLiteral("textExamPoints")).toArray();
    for (const QJsonValue& v : points) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("row")).toInt(-1) == examPoint)
            return o;
    }
    return {};
}

// Writes the parts into the scratch rows OptionA(1..p), then appends them in
// that order to `cell`, reading them back from the scratch rows.
void composeThroughScratchRows(const QJsonArray& parts, Cell& cell, Module1::Store& store)
{
    const int count = static_cast<int>(parts.size());
    for (int k = 1; k <= count; ++k)
        store.OptionA()[k] = content::text(parts.at(k - 1));
    for (int k = 1; k <= count; ++k)
        cell = cell.text() + kCrLf + store.OptionA()[k].text();
}

} // namespace

int writeAccessExercises(int examPoint, Module1::Store& store)
{
    if (examPoint < 1 || examPoint > 6)
        return 0;
    const QJsonObject point = textExamPoint(examPoint);
    const QJsonArray exercises = point.value(QStringLiteral("exercises")).toArray();
    const bool direct = point.value(QStringLiteral("composition")).toString() == QStringLiteral("direct");

    int row = 0;
    for (const QJsonValue& v : exercises) {
        const QJsonObject exercise = v.toObject();
        ++row;
        if (direct) {
            store.QuestionStem()[row] = content::text(exercise.value(QStringLiteral("text")));
            store.AnswerKey()[row] = content::text(exercise.value(QStringLiteral("solution")));
        } else {
            // The question text is composed before its solution, so the solution
            // parts overwrite the low scratch rows last.
            composeThroughScratchRows(exercise.value(QStringLiteral("textParts")).toArray(),
                                      store.QuestionStem()[row], store);
            composeThroughScratchRows(exercise.value(QStringLiteral("solutionParts")).toArray(),
                                      store.AnswerKey()[row], store);
        }
    }
    return row;
}

} // namespace study
