#include "study/data/demo_links.h"
#include "common/content.h"
#include "common/site.h"

namespace study {

QList<HintDemoLink> parseHintLinks(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("groups")});
    QList<HintDemoLink> table;
    for (const content::Object& group : root.objects(QStringLiteral("groups"))) {
        // The captions, titles and the "links" range say what a group is, for
        // whoever edits it.
        group.only({QStringLiteral("chapter"), QStringLiteral("chapterCaption"), QStringLiteral("examPoint"),
                    QStringLiteral("examPointTitle"), QStringLiteral("links"), QStringLiteral("exercises")});
        const int chapter = group.integer(QStringLiteral("chapter"));
        const int examPoint = group.integer(QStringLiteral("examPoint"));
        for (const content::Object& exercise : group.objects(QStringLiteral("exercises"))) {
            exercise.only({QStringLiteral("exercise"), QStringLiteral("hints")});
            const int number = exercise.integer(QStringLiteral("exercise"));
            for (const content::Object& hint : exercise.objects(QStringLiteral("hints"))) {
                hint.only({QStringLiteral("hint"), QStringLiteral("link"), QStringLiteral("path")});
                HintDemoLink link;
                link.chapter = chapter;
                link.examPoint = examPoint;
                link.exercise = number;
                link.hint = hint.integer(QStringLiteral("hint"));
                link.number = hint.integer(QStringLiteral("link"));
                link.address = site::page(hint.string(QStringLiteral("path")));
                table << link;
            }
        }
    }
    return table;
}

const QList<HintDemoLink>& hintDemoLinkTable()
{
    static const QList<HintDemoLink> table = content::load(QStringLiteral("study/hint_links.json"), parseHintLinks);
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
