/*
 * Maps a unit's name to its file by its place in one fixed list, and copies that unit into the
 * question store.
 */
#include "unittest/data/unit_bank.h"

namespace unittest {

const QStringList& unitNames()
{
    static const QStringList names = {
        QStringLiteral("计算机基础知识"),
        QStringLiteral("Windows 7操作系统"),
        QStringLiteral("Word文字处理"),
        QStringLiteral("Excel报表软件"),
        QStringLiteral("PowerPoint 2010演示文档的制作"),
        QStringLiteral("Access数据库"),
        QStringLiteral("互联网应用基础"),
    };
    return names;
}

const bank::ItemSet* unit(const QString& name)
{
    const qsizetype index = unitNames().indexOf(name);
    if (index < 0)
        return nullptr;
    // The list counts from 0 and the files from 1: "Excel报表软件" at index 3 opens unit4.json, so
    // reordering the names would break the lookup.
    return bank::file(QStringLiteral("unittest/unit%1.json").arg(index + 1)).find(name);
}

bool loadUnit(const QString& name, Module1::Store& store)
{
    const bank::ItemSet* set = unit(name);
    if (!set)
        return false;
    bank::write(*set, store);
    store.questionCount = kQuestions;
    return true;
}

} // namespace unittest
