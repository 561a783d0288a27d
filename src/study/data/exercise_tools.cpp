#include "study/data/exercise_tools.h"
#include "common/content.h"

namespace study {

namespace {

// The exercise folder of (chapter, row, exercise) in one of the two tables.
QString lookUp(const char* table, int chapter, int row, int exercise)
{
    const QJsonObject root = content::document(QStringLiteral("study/folders.json")).object();
    for (const QJsonValue& v : root.value(QLatin1String(table)).toArray()) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("chapter")).toInt() != chapter || e.value(QStringLiteral("row")).toInt() != row)
            continue;
        if (e.contains(QStringLiteral("any")))
            return e.value(QStringLiteral("any")).toString();
        return e.value(QStringLiteral("exercises")).toObject().value(QString::number(exercise)).toString();
    }
    return QString();
}

} // namespace

QString folderCommandLine(FolderKind kind, int chapter, int row, int exercise)
{
    const char* table = kind == FolderKind::Answers ? "answerFolderTable" : "exerciseFolderTable";
    const QString folder = lookUp(table, chapter, row, exercise);
    if (folder.isEmpty())
        return QString();
    const QJsonObject root = content::document(QStringLiteral("study/folders.json")).object();
    const QJsonObject roots = root.value(QStringLiteral("roots")).toObject();
    const QString key = QString::number(chapter);
    const QString base = roots.contains(key) ? roots.value(key).toString() : roots.value(QStringLiteral("default")).toString();
    const QJsonObject kinds = root.value(QStringLiteral("kinds")).toObject();
    const QString kindFolder = kinds.value(kind == FolderKind::CandidateWork    ? QStringLiteral("candidateWork")
                                           : kind == FolderKind::SourceMaterial ? QStringLiteral("sourceMaterial")
                                                                                : QStringLiteral("answers"))
                                   .toString();
    const QString app = root.value(QStringLiteral("applicationFolders")).toObject().value(key).toString();
    return QStringLiteral("explorer /n,%1\\%2\\考点练习\\%3\\%4").arg(base, kindFolder, app, folder);
}

bool hasExerciseFolders(int chapter, int row, int exercise)
{
    return !lookUp("exerciseFolderTable", chapter, row, exercise).isEmpty();
}

bool hintShowsAnswerButton(int chapter, int row, int exercise)
{
    switch (chapter) {
    case 2: return row == 3;
    case 3:
        if (row == 1)
            return exercise >= 1 && exercise <= 3;
        if (row == 2)
            return exercise == 1 || exercise == 2 || exercise == 5;
        return row == 3 || row == 4;
    case 4: return row >= 1 && row <= 7;
    case 5: return row >= 1 && row <= 5;
    case 6: return row >= 1 && row <= 6;
    case 7: return row == 4 && (exercise == 1 || exercise == 2);
    default: return false;
    }
}

QString openApplicationCaption(int chapter, int row, int exercise)
{
    if (chapter != 7)
        return QString();
    if (row == 3 && exercise == 1)
        return QStringLiteral("打开[Ie]应用程序");
    if (row == 3 && exercise == 2)
        return QStringLiteral("打开[Outlook]应用程序");
    if (row == 4 && exercise == 1)
        return QStringLiteral("打开[记事本]应用程序");
    if (row == 4 && exercise == 2)
        return QStringLiteral("打开[Word]应用程序");
    return QString();
}

QStringList programsForCaption(const QString& caption)
{
    static const QList<std::pair<QString, QStringList>> table = {
        {QStringLiteral("打开[记事本和写字板程序]"), {QStringLiteral("notepad"), QStringLiteral("wordpad")}},
        {QStringLiteral("打开[记事本]应用程序"), {QStringLiteral("notepad")}},
        {QStringLiteral("打开[Windows资源管理器]"), {QStringLiteral("explorer")}},
        {QStringLiteral("打开[Word]应用程序"), {QStringLiteral("WINWORD")}},
        {QStringLiteral("打开[Excel]应用程序"), {QStringLiteral("EXCEL")}},
        {QStringLiteral("打开[PowerPoint]应用程序"), {QStringLiteral("POWERPNT")}},
        {QStringLiteral("打开[Access]应用程序"), {QStringLiteral("MSACCESS")}},
        {QStringLiteral("打开[Ie]应用程序"), {QStringLiteral("iexplore")}},
        {QStringLiteral("打开[Outlook]应用程序"), {QStringLiteral("OUTLOOK")}},
    };
    for (const auto& [c, programs] : table)
        if (c == caption)
            return programs;
    return {};
}

int sampleWindow(int chapter, int row, int exercise)
{
    if (chapter != 3)
        return 0;
    if (row == 1 && exercise == 4)
        return 37;
    if (row == 1 && exercise == 5)
        return 38;
    if (row == 2 && exercise == 2)
        return 32;
    if (row == 2 && exercise == 3)
        return 36;
    if (row == 2 && exercise == 4)
        return 39;
    return 0;
}

int accessLinkCount(int row, int exercise)
{
    switch (row) {
    case 1: return 1;
    case 2: return exercise >= 1 && exercise <= 4 ? 6 : exercise == 5 ? 4 : 0;
    case 3: return exercise == 1 || exercise == 2 ? 6 : 0;
    case 4:
    case 5: return exercise == 1 || exercise == 2 ? 4 : 0;
    case 6: return 3;
    default: return 0;
    }
}

} // namespace study
