#include "mockexam/data/task_bank.h"
#include "common/content.h"
#include "common/set_keys.h"
#include <QFile>
#include <QHash>
#include <memory>

namespace mockexam {

QStringList setKeys()
{
    return sets::keys();
}

namespace {

std::unique_ptr<TaskSet> parseSet(const QString& file)
{
    const QJsonObject root = content::document(file).object();
    auto set = std::make_unique<TaskSet>();
    set->key = root.value(QStringLiteral("key")).toString();
    for (const QJsonValue& v : root.value(QStringLiteral("folders")).toArray()) {
        const QJsonObject o = v.toObject();
        FolderEntry e;
        if (o.contains(QStringLiteral("recreate"))) {
            e.paths = content::strings(o.value(QStringLiteral("recreate")));
        } else {
            e.recreate = false;
            e.paths = QStringList{o.value(QStringLiteral("deleteOnly")).toString()};
        }
        set->folders << e;
    }
    for (const QJsonValue& v : root.value(QStringLiteral("tasks")).toArray()) {
        const QJsonObject o = v.toObject();
        Task t;
        t.row = o.value(QStringLiteral("row")).toInt();
        t.kind = o.value(QStringLiteral("kind")).toString();
        t.links = o.value(QStringLiteral("links")).toInt();
        t.stem = content::text(o.value(QStringLiteral("stem")));
        t.steps = content::text(o.value(QStringLiteral("steps")));
        set->tasks << t;
    }
    return set;
}

} // namespace

const TaskSet* findSet(const QString& key)
{
    static QHash<QString, std::shared_ptr<TaskSet>> cache;
    const int n = sets::number(key);   // exact comparison
    if (n == 0)
        return nullptr;
    auto it = cache.find(key);
    if (it != cache.end())
        return it->get();
    const QString file = sets::file(QStringLiteral("mockexam"), n);
    if (!QFile::exists(QStringLiteral(":/content/") + file))
        return nullptr;
    std::shared_ptr<TaskSet> set = parseSet(file);
    cache.insert(key, set);
    return set.get();
}

bool writeRows(const QString& key, Module1::Store& store)
{
    const TaskSet* set = findSet(key);
    if (!set)
        return false;
    for (const Task& t : set->tasks) {
        store.QuestionStem()[t.row] = t.stem;
        store.AnalysisText()[t.row] = t.steps;
    }
    return true;
}

const Task* findTask(const QString& key, int row)
{
    const TaskSet* set = findSet(key);
    if (!set)
        return nullptr;
    for (const Task& t : set->tasks)
        if (t.row == row)
            return &t;
    return nullptr;
}

int demoLinkCount(const QString& key, int row)
{
    const Task* t = findTask(key, row);
    return t ? t->links : 0;
}

} // namespace mockexam
