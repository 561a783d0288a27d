#include "study/data/access_text.h"
#include "common/content.h"

namespace study {

QList<AccessTextPoint> parseAccessTexts(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    // The file is also the Access chapter's exercise file, whose fields the
    // chapter exercises read.
    root.only({QStringLiteral("chapter"), QStringLiteral("title"), QStringLiteral("examPoints"),
               QStringLiteral("textExamPoints")});
    QList<AccessTextPoint> out;
    for (const content::Object& p : root.objects(QStringLiteral("textExamPoints"))) {
        // "examPoint" is the exam point's title, for whoever edits the file.
        p.only({QStringLiteral("row"), QStringLiteral("examPoint"), QStringLiteral("composition"),
                QStringLiteral("exercises")});
        AccessTextPoint point;
        point.row = p.integer(QStringLiteral("row"));
        const QString composition = p.string(QStringLiteral("composition"));
        if (composition != QLatin1String("direct") && composition != QLatin1String("scratchRows"))
            p.fail(QStringLiteral("composition \"%1\" is neither \"direct\" nor \"scratchRows\"").arg(composition));
        point.direct = composition == QLatin1String("direct");
        for (const content::Object& e : p.objects(QStringLiteral("exercises"))) {
            AccessExercise exercise;
            if (point.direct) {
                e.only({QStringLiteral("exercise"), QStringLiteral("text"), QStringLiteral("solution")});
                exercise.text = e.text(QStringLiteral("text"));
                exercise.solution = e.text(QStringLiteral("solution"));
            } else {
                e.only({QStringLiteral("exercise"), QStringLiteral("textParts"), QStringLiteral("solutionParts")});
                exercise.textParts = e.texts(QStringLiteral("textParts"));
                exercise.solutionParts = e.texts(QStringLiteral("solutionParts"));
            }
            // The exercises are written in file order; their numbers are for
            // whoever edits the file, but must still be there.
            e.integer(QStringLiteral("exercise"));
            point.exercises << exercise;
        }
        out << point;
    }
    return out;
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const AccessTextPoint* textExamPoint(int examPoint)
{
    static const QList<AccessTextPoint> points = content::load(QStringLiteral("study/access.json"), parseAccessTexts);
    for (const AccessTextPoint& p : points)
        if (p.row == examPoint)
            return &p;
    return nullptr;
}

// Writes the parts into the scratch rows OptionA(1..p), then appends them in
// that order to `cell`, reading them back from the scratch rows.
void composeThroughScratchRows(const QStringList& parts, Cell& cell, Module1::Store& store)
{
    const int count = static_cast<int>(parts.size());
    for (int k = 1; k <= count; ++k)
        store.OptionA()[k] = parts.at(k - 1);
    for (int k = 1; k <= count; ++k)
        cell = cell.text() + kCrLf + store.OptionA()[k].text();
}

} // namespace

int writeAccessExercises(int examPoint, Module1::Store& store)
{
    if (examPoint < 1 || examPoint > 6)
        return 0;
    const AccessTextPoint* point = textExamPoint(examPoint);
    if (!point)
        return 0;

    int row = 0;
    for (const AccessExercise& exercise : point->exercises) {
        ++row;
        if (point->direct) {
            store.QuestionStem()[row] = exercise.text;
            store.AnswerKey()[row] = exercise.solution;
        } else {
            // The question text is composed before its solution, so the solution
            // parts overwrite the low scratch rows last.
            composeThroughScratchRows(exercise.textParts, store.QuestionStem()[row], store);
            composeThroughScratchRows(exercise.solutionParts, store.AnswerKey()[row], store);
        }
    }
    return row;
}

} // namespace study
