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

TaskSet parseSet(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("key"), QStringLiteral("folders"), QStringLiteral("tasks")});
    TaskSet set;
    set.key = root.string(QStringLiteral("key"));
    for (const content::Object& o : root.objects(QStringLiteral("folders")))
        set.folders << folders::readFolderEntry(o);
    for (const content::Object& o : root.objects(QStringLiteral("tasks"))) {
        o.only({QStringLiteral("row"), QStringLiteral("kind"), QStringLiteral("links"), QStringLiteral("stem"),
                QStringLiteral("steps")});
        Task t;
        t.row = o.integer(QStringLiteral("row"));
        t.kind = o.string(QStringLiteral("kind"));
        t.links = o.integer(QStringLiteral("links"));
        t.stem = o.text(QStringLiteral("stem"));
        t.steps = o.text(QStringLiteral("steps"));
        set.tasks << t;
    }
    return set;
}

std::shared_ptr<const TaskSet> findSet(const QString& key)
{
    static QHash<QString, std::shared_ptr<const TaskSet>> cache;
    const int n = sets::number(key); // exact comparison
    if (n == 0)
        return nullptr;
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    const QString file = sets::file(QStringLiteral("mockexam"), n);
    if (!QFile::exists(QStringLiteral(":/content/") + file))
        return nullptr;
    auto set = std::make_shared<const TaskSet>(content::load(file, parseSet));
    cache.insert(key, set);
    return set;
}

bool writeRows(const QString& key, Module1::Store& store)
{
    const std::shared_ptr<const TaskSet> set = findSet(key);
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
    const std::shared_ptr<const TaskSet> set = findSet(key);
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
