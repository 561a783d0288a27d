#include "study/data/demo_links.h"
#include "common/content.h"
#include "common/site.h"

namespace study {

namespace {

QList<HintDemoLink> buildTable()
{
    const QJsonObject root = content::document(QStringLiteral("study/hint_links.json")).object();
    QList<HintDemoLink> table;
    for (const QJsonValue& g : root.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject group = g.toObject();
        for (const QJsonValue& e : group.value(QStringLiteral("exercises")).toArray()) {
            const QJsonObject exercise = e.toObject();
            for (const QJsonValue& h : exercise.value(QStringLiteral("hints")).toArray()) {
                const QJsonObject hint = h.toObject();
                HintDemoLink link;
                link.chapter = group.value(QStringLiteral("chapter")).toInt();
                link.examPoint = group.value(QStringLiteral("examPoint")).toInt();
                link.exercise = exercise.value(QStringLiteral("exercise")).toInt();
                link.hint = hint.value(QStringLiteral("hint")).toInt();
                link.number = hint.value(QStringLiteral("link")).toInt();
                link.address = site::page(hint.value(QStringLiteral("path")).toString());
                table << link;
            }
        }
    }
    return table;
}

} // namespace

const QList<HintDemoLink>& hintDemoLinkTable()
{
    static const QList<HintDemoLink> table = buildTable();
    return table;
}

Module1::Column hintColumn(int hint)
{
    using C = Module1::Column;
    switch (hint) {
    case 1: return C::RequirementHint1;
    case 2: return C::AnswerKey;
    case 3: return C::RequirementHint3;
    case 4: return C::RequirementHint4;
    default: return C::RequirementHint5;
    }
}

QStringList hintDemoLinks(int chapter, int examPoint, const QString& text, const Module1::Store& store)
{
    const QList<HintDemoLink>& table = hintDemoLinkTable();
    // The group is the first run of entries with this chapter and exam point.
    qsizetype i = 0;
    while (i < table.size() && !(table[i].chapter == chapter && table[i].examPoint == examPoint))
        ++i;

    QStringList open;
    // Entries of one exercise are adjacent and run by hint number, so the
    // first equal cell of an exercise wins and its later hints are skipped.
    int matchedExercise = 0;
    for (; i < table.size() && table[i].chapter == chapter && table[i].examPoint == examPoint; ++i) {
        const HintDemoLink& link = table[i];
        if (link.exercise == matchedExercise)
            continue;
        const Module1::SheetColumn& column = store.columns[static_cast<int>(hintColumn(link.hint))];
        if (column[link.exercise].text() == text) {
            open << link.address;
            matchedExercise = link.exercise;
        }
    }
    return open;
}

} // namespace study
