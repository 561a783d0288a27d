/*
 * Works out which folder, button caption, program, sample picture or link count belongs to a
 * chapter, exam-point row and exercise. Folder answers come from folders.json: parseFolderTables
 * turns it into FolderTables, and tables() keeps the result after first use. folderCommandLine and
 * hasExerciseFolders both search through lookUp, so the four folder buttons and the paths they
 * open follow the same exercise table. The other answers are compiled in, and a selection that
 * matches nothing yields an empty value, false or 0.
 */
#include "study/data/exercise_tools.h"
#include "common/content.h"
#include "common/operation_rows.h"
#include <array>

namespace study {

namespace {

// The string fields of an object keyed by whole numbers ("2": ..); `also`
// names the one other field it may hold.
QHash<int, QString> byNumber(const content::Object& o, const QString& also = QString())
{
    QHash<int, QString> out;
    for (const QString& key : o.keys()) {
        if (key == also)
            continue;
        // The whole key must parse as an integer: "2" is stored under 2, while "2a" goes to
        // fail().
        bool number = false;
        const int n = key.toInt(&number);
        if (!number)
            o.fail(QStringLiteral("unknown field \"%1\"").arg(key));
        out.insert(n, o.string(key));
    }
    return out;
}

QList<FolderRow> folderRows(const content::Object& root, const QString& field)
{
    QList<FolderRow> out;
    for (const content::Object& o : root.objects(field)) {
        FolderRow row;
        row.chapter = o.integer(QStringLiteral("chapter"));
        row.row = o.integer(QStringLiteral("row"));
        // A row names either one folder for all its exercises or one folder per exercise. Each
        // branch passes only() its own field list, and neither list contains the other form's
        // field.
        if (o.has(QStringLiteral("any"))) {
            o.only({QStringLiteral("chapter"), QStringLiteral("row"), QStringLiteral("any")});
            row.any = o.string(QStringLiteral("any"));
        } else {
            o.only({QStringLiteral("chapter"), QStringLiteral("row"), QStringLiteral("exercises")});
            row.exercises = byNumber(o.object(QStringLiteral("exercises")));
        }
        out << row;
    }
    return out;
}

const FolderTables& tables()
{
    // The static is initialised on the first call, so later calls reuse the parsed tables and the
    // returned reference stays valid until the program ends. If loading throws, the static stays
    // uninitialised and the next call tries again.
    static const FolderTables read = content::load(QStringLiteral("study/folders.json"), parseFolderTables);
    return read;
}

// The exercise folder of (chapter, row, exercise) in one of the two tables.
QString lookUp(const QList<FolderRow>& table, int chapter, int row, int exercise)
{
    // The first entry with this chapter and row settles the answer, even when it has no folder for
    // the exercise; a later duplicate is never reached.
    for (const FolderRow& e : table) {
        if (e.chapter != chapter || e.row != row)
            continue;
        if (!e.any.isEmpty())
            return e.any;
        // value() gives an empty string for an exercise without an entry, which callers read as
        // "no folder".
        return e.exercises.value(exercise);
    }
    return QString();
}

struct ToolButton {
    const char* caption; // UTF-8
    QStringList programs;
};
// The entries stand in the order of StudyTool because toolCaption uses the enum value as the
// index: Notepad is 1 and picks the second entry. A new tool needs the same position in both.
const std::array<ToolButton, 3>& toolButtons()
{
    static const std::array<ToolButton, 3> buttons = {{
        {"打开[记事本和写字板程序]", {QStringLiteral("notepad"), QStringLiteral("wordpad")}}, // NotepadAndWordpad
        {"打开[记事本]应用程序", {QStringLiteral("notepad")}},                                // Notepad
        {"打开[Windows资源管理器]", {QStringLiteral("explorer")}},                            // Explorer
    }};
    return buttons;
}

} // namespace

QString toolCaption(StudyTool tool)
{
    return QString::fromUtf8(toolButtons()[size_t(tool)].caption);
}

FolderTables parseFolderTables(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("about"), QStringLiteral("roots"), QStringLiteral("kinds"),
               QStringLiteral("applicationFolders"), QStringLiteral("exerciseFolderTable"),
               QStringLiteral("answerFolderTable")});
    FolderTables t;
    const content::Object roots = root.object(QStringLiteral("roots"));
    t.roots = byNumber(roots, QStringLiteral("default"));
    t.defaultRoot = roots.string(QStringLiteral("default"));
    const content::Object kinds = root.object(QStringLiteral("kinds"));
    kinds.only({QStringLiteral("candidateWork"), QStringLiteral("sourceMaterial"), QStringLiteral("answers")});
    t.candidateWork = kinds.string(QStringLiteral("candidateWork"));
    t.sourceMaterial = kinds.string(QStringLiteral("sourceMaterial"));
    t.answers = kinds.string(QStringLiteral("answers"));
    t.applicationFolders = byNumber(root.object(QStringLiteral("applicationFolders")));
    t.exerciseFolders = folderRows(root, QStringLiteral("exerciseFolderTable"));
    t.answerFolders = folderRows(root, QStringLiteral("answerFolderTable"));
    return t;
}

QString folderCommandLine(FolderKind kind, int chapter, int row, int exercise)
{
    const FolderTables& t = tables();
    const QString folder =
        lookUp(kind == FolderKind::Answers ? t.answerFolders : t.exerciseFolders, chapter, row, exercise);
    if (folder.isEmpty())
        return QString();
    // A chapter without a root of its own uses the default root.
    const QString base = t.roots.value(chapter, t.defaultRoot);
    const QString kindFolder = kind == FolderKind::CandidateWork    ? t.candidateWork
                               : kind == FolderKind::SourceMaterial ? t.sourceMaterial
                                                                    : t.answers;
    const QString app = t.applicationFolders.value(chapter);
    // One arg() call fills all four places, so a "%1" inside a folder name is not taken for
    // another placeholder. With base B, kind folder K, application folder A and exercise folder F
    // the path is B\K\考点练习\A\F.
    return QStringLiteral("explorer /n,%1\\%2\\考点练习\\%3\\%4").arg(base, kindFolder, app, folder);
}

bool hasExerciseFolders(int chapter, int row, int exercise)
{
    return !lookUp(tables().exerciseFolders, chapter, row, exercise).isEmpty();
}

// Only chapter 3 rows 1 and 2 and chapter 7 row 4 look at the exercise number. So (3, 2, 4) gives
// false, while (3, 3, 4) gives true because row 3 accepts every exercise.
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

// Form7::cmd_Click changes its button only for a non-empty result; for example (7, 3, 2) gives the
// Outlook caption and (7, 2, 1) gives nothing.
QString openApplicationCaption(int chapter, int row, int exercise)
{
    using exam::TaskType;
    if (chapter != 7)
        return QString();
    if (row == 3 && exercise == 1)
        return exam::applicationCaption(TaskType::Internet);
    if (row == 3 && exercise == 2)
        return exam::applicationCaption(TaskType::Outlook);
    if (row == 4 && exercise == 1)
        return toolCaption(StudyTool::Notepad);
    if (row == 4 && exercise == 2)
        return exam::applicationCaption(TaskType::Word);
    return QString();
}

QStringList programsForCaption(const QString& caption)
{
    // The study windows' own buttons, for tools no exam task opens; the
    // others start the program the exam windows start for the caption.
    for (const ToolButton& tool : toolButtons())
        if (caption == QString::fromUtf8(tool.caption))
            return tool.programs;
    // Reached only when no study tool has this caption. A caption unknown here as well ends in the
    // empty list below.
    if (const std::optional<exam::TaskType> type = exam::typeOfApplicationCaption(caption))
        return {exam::applicationProgram(*type)};
    return {};
}

// No match has exercise 1, so Form7::Form_Load can show the first exercise without deciding about
// the sample button.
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
    // The conditions chain from left to right: exercise 3 gives 6, exercise 5 gives 4 and exercise
    // 6 gives 0. Rows 1 and 6 ignore the exercise number.
    case 2: return exercise >= 1 && exercise <= 4 ? 6 : exercise == 5 ? 4 : 0;
    case 3: return exercise == 1 || exercise == 2 ? 6 : 0;
    case 4:
    case 5: return exercise == 1 || exercise == 2 ? 4 : 0;
    case 6: return 3;
    default: return 0;
    }
}

} // namespace study
