#include "study/data/exercise_bank.h"
#include "common/content.h"
#include "common/operation_rows.h"
#include "study/data/access_text.h"
#include "study/data/exercise_tools.h"

#include <QFile>
#include <QHash>

namespace study {

namespace {

constexpr int kClearedRows = 20;

struct Entry {
    int chapter;
    int row;
    const char* title;
    int exercises;
    RowLayout layout;
};

// Exercise counts and layouts per exam point; the order is the selection order.
constexpr Entry kEntries[] = {
    {2, 0, "操作系统基本知识", 1, RowLayout::Label},
    {2, 1, "Windows 7的窗口和对话框", 1, RowLayout::Label},
    {2, 2, "个性化设置Windows 7", 1, RowLayout::Label},
    {2, 3, "文件管理", 3, RowLayout::Label},
    {2, 4, "Windows 7控制面板的使用", 1, RowLayout::Label},
    {3, 0, "认识Word", 1, RowLayout::Label},
    {3, 1, "Word的文档编辑", 5, RowLayout::Label},
    {3, 2, "Word的文档排版", 5, RowLayout::Label},
    {3, 3, "Word的文档打印", 1, RowLayout::Label},
    {3, 4, "Word 2010的高级应用", 3, RowLayout::Label},
    {4, 0, "认识Excel 2010", 1, RowLayout::Label},
    {4, 1, "制作工作表", 4, RowLayout::Label},
    {4, 2, "单元格的引用", 1, RowLayout::Label},
    {4, 3, "图形和图表的编辑技巧", 2, RowLayout::Label},
    {4, 4, "Excel中的函数及其应用", 2, RowLayout::Label},
    {4, 5, "Excel数据管理", 2, RowLayout::Label},
    {4, 6, "表格打印", 1, RowLayout::Label},
    {4, 7, "Excel其他应用", 1, RowLayout::Label},
    {5, 0, "了解PowerPoint 2010", 1, RowLayout::Label},
    {5, 1, "演示文稿制作", 5, RowLayout::Label},
    {5, 2, "文稿动画制作与放映", 3, RowLayout::Label},
    {5, 3, "文稿的打印", 1, RowLayout::Label},
    {5, 4, "PPT其他功能", 1, RowLayout::Label},
    {5, 5, "制作PPT的几个原则", 1, RowLayout::Label},
    {6, 0, "数据库的基本概念", 1, RowLayout::Label},
    {6, 1, "Access数据库基本知识", 2, RowLayout::AccessText},
    {6, 2, "Access数据库管理系统", 5, RowLayout::AccessText},
    {6, 3, "结构化查询语言SQL", 2, RowLayout::AccessText},
    {6, 4, "使用Access窗体实现数据处理", 2, RowLayout::AccessText},
    {6, 5, "报表处理", 2, RowLayout::AccessText},
    {6, 6, "Access编程", 1, RowLayout::AccessText},
    {7, 0, "互联网的基本知识", 1, RowLayout::Label},
    {7, 1, "互联网的接入", 1, RowLayout::Label},
    {7, 2, "互联网信息浏览", 2, RowLayout::Label},
    {7, 3, "电子邮件应用", 2, RowLayout::Label},
    {7, 4, "个人网页的创建", 2, RowLayout::Label},
    {7, 5, "计算机网络安全", 2, RowLayout::Label},
};

// Exam points whose first exercise already works on exercise folders. The
// exam points where only later exercises have folders leave the buttons to the
// navigation.
bool folderButtonsChain(int chapter, int row)
{
    switch (chapter) {
    case 3: return row >= 2 && row <= 4;
    case 4: return row >= 2 && row <= 7;
    case 5: return row >= 2 && row <= 5;
    case 6: return row >= 2 && row <= 6;
    case 7: return row == 4;
    default: return false;
    }
}

// The button of one of the study windows' own tools.
OpenApplicationButton shown(OpenApplicationButton::Target target, StudyTool tool)
{
    return OpenApplicationButton{target, true, toolCaption(tool)};
}

// The button with the caption the exam windows give a task type's program.
OpenApplicationButton shown(OpenApplicationButton::Target target, exam::TaskType type)
{
    return OpenApplicationButton{target, true, exam::applicationCaption(type)};
}

OpenApplicationButton hidden()
{
    return OpenApplicationButton{OpenApplicationButton::Target::Command7, false, QString()};
}

// The first matching line wins; Word, Excel and PowerPoint decide by chapter
// alone, so even a selection without an exam point gets their caption.
OpenApplicationButton openApplicationChain(int chapter, int row)
{
    using T = OpenApplicationButton::Target;
    using exam::TaskType;
    switch (chapter) {
    case 2:
        if (row == 0 || row == 2)
            return hidden();
        if (row == 1)
            return shown(T::Command7, StudyTool::NotepadAndWordpad);
        if (row == 3 || row == 4)
            return shown(T::Command7, StudyTool::Explorer);
        break;
    case 3: return shown(T::Command7, TaskType::Word);
    case 4: return shown(T::Command7, TaskType::Excel);
    case 5: return shown(T::Command7, TaskType::PowerPoint);
    case 6:
        if (row == 0)
            return shown(T::Command7, TaskType::Access);
        if (row >= 1 && row <= 6)
            return shown(T::Command2, TaskType::Access);
        break;
    case 7:
        if (row == 0 || row == 1)
            return hidden();
        if (row == 2 || row == 3 || row == 5)
            return shown(T::Command7, TaskType::Internet);
        if (row == 4)
            return shown(T::Command7, StudyTool::Notepad);
        break;
    default: break;
    }
    return OpenApplicationButton{};
}

QList<ExamPoint> buildTable()
{
    QList<ExamPoint> table;
    for (const Entry& e : kEntries) {
        ExamPoint p;
        p.chapter = e.chapter;
        p.row = e.row;
        p.title = QString::fromUtf8(e.title);
        p.exercises = e.exercises;
        p.layout = e.layout;
        p.atLoad.folderButtons = folderButtonsChain(e.chapter, e.row);
        p.atLoad.accessPanel = e.layout == RowLayout::AccessText;
        p.atLoad.navigationFrames = e.exercises >= 2;
        p.atLoad.openApplication = openApplicationChain(e.chapter, e.row);
        table << p;
    }
    return table;
}

// The exercises of one exam point as the content holds them; empty when the
// chapter's file is not compiled in or lacks the exam point.
QList<ChapterExercise> exercisesOf(int chapter, int row)
{
    static QHash<QString, QList<ChapterExamPoint>> files;
    const QString file = chapterFile(chapter);
    if (file.isEmpty() || !QFile::exists(QStringLiteral(":/content/") + file))
        return {};
    auto it = files.constFind(file);
    if (it == files.constEnd())
        it = files.insert(file, content::load(file, parseChapterFile));
    for (const ChapterExamPoint& point : *it)
        if (point.row == row)
            return point.exercises;
    return {};
}

const ChapterExercise* exerciseNumbered(const QList<ChapterExercise>& exercises, int number)
{
    for (const ChapterExercise& exercise : exercises)
        if (exercise.number == number)
            return &exercise;
    return nullptr;
}

// All twelve cells of row i; an entry the exercise does not have is the empty text.
void writeLabelRow(int i, const ChapterExercise& exercise, Module1::Store& store)
{
    const QStringList& requirements = exercise.requirements;
    const QStringList& hints = exercise.hints;
    auto entry = [](const QStringList& list, int k) { return k < list.size() ? list.at(k) : QString(); };
    store.QuestionStem()[i] = exercise.intro;
    store.OptionA()[i] = entry(requirements, 0);
    store.OptionB()[i] = entry(requirements, 1);
    store.OptionC()[i] = entry(requirements, 2);
    store.OptionD()[i] = entry(requirements, 3);
    store.OptionE()[i] = entry(requirements, 4);
    store.AnswerKey()[i] = entry(hints, 1);
    store.AnalysisText()[i] = exercise.closing;
    store.RequirementHint3()[i] = entry(hints, 2);
    store.RequirementHint1()[i] = entry(hints, 0);
    store.RequirementHint4()[i] = entry(hints, 3);
    store.RequirementHint5()[i] = entry(hints, 4);
}

} // namespace

QList<ChapterExamPoint> parseChapterFile(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    // The Access file also holds the text layout, which the Access texts read.
    root.only({QStringLiteral("chapter"), QStringLiteral("title"), QStringLiteral("examPoints"),
               QStringLiteral("textExamPoints")});
    QList<ChapterExamPoint> out;
    for (const content::Object& p : root.objects(QStringLiteral("examPoints"))) {
        p.only({QStringLiteral("row"), QStringLiteral("exercises")});
        ChapterExamPoint point;
        point.row = p.integer(QStringLiteral("row"));
        for (const content::Object& e : p.objects(QStringLiteral("exercises"))) {
            e.only({QStringLiteral("exercise"), QStringLiteral("intro"), QStringLiteral("requirements"),
                    QStringLiteral("hints"), QStringLiteral("closing")});
            ChapterExercise exercise;
            exercise.number = e.integer(QStringLiteral("exercise"));
            exercise.intro = e.text(QStringLiteral("intro"));
            exercise.requirements = e.texts(QStringLiteral("requirements"));
            exercise.hints = e.texts(QStringLiteral("hints"));
            exercise.closing = e.text(QStringLiteral("closing"));
            point.exercises << exercise;
        }
        out << point;
    }
    return out;
}

QString chapterFile(int chapter)
{
    switch (chapter) {
    case 2: return QStringLiteral("study/windows7.json");
    case 3: return QStringLiteral("study/word.json");
    case 4: return QStringLiteral("study/excel.json");
    case 5: return QStringLiteral("study/powerpoint.json");
    case 6: return QStringLiteral("study/access.json");
    case 7: return QStringLiteral("study/internet.json");
    default: return QString();
    }
}

const QList<ExamPoint>& examPointTable()
{
    static const QList<ExamPoint> table = buildTable();
    return table;
}

const ExamPoint* findExamPoint(int chapter, int row)
{
    for (const ExamPoint& p : examPointTable()) {
        if (p.chapter == chapter && p.row == row)
            return &p;
    }
    return nullptr;
}

LoadDecisions decisionsAtLoad(int chapter, int row)
{
    if (const ExamPoint* p = findExamPoint(chapter, row))
        return p->atLoad;
    LoadDecisions d;
    d.folderButtons = folderButtonsChain(chapter, row);
    d.openApplication = openApplicationChain(chapter, row);
    return d;
}

LoadResult loadExercises(int chapter, int row, Module1::Store& store)
{
    for (int i = 1; i <= kClearedRows; ++i) {
        store.QuestionStem()[i] = QString();
        store.AnswerKey()[i] = QString();
    }

    LoadResult result;
    result.decisions = decisionsAtLoad(chapter, row);
    const ExamPoint* point = findExamPoint(chapter, row);
    if (!point)
        return result;
    result.examPoint = point;

    if (point->layout == RowLayout::AccessText) {
        result.rowsWritten = writeAccessExercises(row, store);
    } else {
        const QList<ChapterExercise> exercises = exercisesOf(chapter, row);
        for (int i = 1; i <= point->exercises; ++i) {
            const ChapterExercise* exercise = exerciseNumbered(exercises, i);
            if (!exercise)
                continue;
            writeLabelRow(i, *exercise, store);
            ++result.rowsWritten;
        }
    }
    store.questionCount = point->exercises;
    return result;
}

} // namespace study
