/*
 * Finds the demonstration addresses that belong to a clicked label. Two JSON documents are
 * flattened into lists of rows, each built at its first use and kept for the rest of the run.
 * accessDemoLink and setDemoLink each scan one list and return the first matching address or an
 * empty string. analysisDemoLinks asks both with the same label and question number and gathers
 * what they find, so a click yields no, one or two addresses.
 */
#include "shell/data/analysis_links.h"
#include "common/set_keys.h"
#include "common/content.h"
#include "common/site.h"

namespace shell {

namespace {

constexpr int kAccessChapter = 6;

QList<AccessDemoLink> buildAccessTable()
{
    const QJsonObject root = content::document(QStringLiteral("shell/access_links.json")).object();
    QList<AccessDemoLink> table;
    // Appends one row per link in file order. The path becomes a full address here, so the
    // look-ups return it as it stands.
    auto add = [&](int examPoint, int exercise, const QJsonArray& links) {
        for (const QJsonValue& v : links) {
            const QJsonObject link = v.toObject();
            table << AccessDemoLink{examPoint, exercise, link.value(QStringLiteral("label")).toInt(),
                                    link.value(QStringLiteral("link")).toInt(),
                                    site::page(link.value(QStringLiteral("path")).toString())};
        }
    };
    for (const QJsonValue& p : root.value(QStringLiteral("examPoints")).toArray()) {
        const QJsonObject point = p.toObject();
        const int examPoint = point.value(QStringLiteral("examPoint")).toInt();
        for (const QJsonValue& e : point.value(QStringLiteral("exercises")).toArray()) {
            const QJsonObject exercise = e.toObject();
            add(examPoint, exercise.value(QStringLiteral("exercise")).toInt(),
                exercise.value(QStringLiteral("links")).toArray());
        }
        // Exercise 0 marks links shared by all exercises of the point. They are added after the
        // numbered exercises, so for the same label an exercise's own link is found first.
        add(examPoint, 0, point.value(QStringLiteral("everyExercise")).toArray());
    }
    return table;
}

QList<SetDemoLink> buildSetTable()
{
    const QJsonObject root = content::document(QStringLiteral("shell/set_links.json")).object();
    QList<SetDemoLink> table;
    for (const QJsonValue& s : root.value(QStringLiteral("sets")).toArray()) {
        const QJsonObject set = s.toObject();
        const QString key = set.value(QStringLiteral("key")).toString();
        for (const QJsonValue& q : set.value(QStringLiteral("questions")).toArray()) {
            const QJsonObject question = q.toObject();
            for (const QJsonValue& v : question.value(QStringLiteral("links")).toArray()) {
                const QJsonObject link = v.toObject();
                // The set key and question number are repeated on every row, so a look-up needs a
                // single pass over a flat list.
                table << SetDemoLink{key, question.value(QStringLiteral("question")).toInt(),
                                     link.value(QStringLiteral("label")).toInt(),
                                     link.value(QStringLiteral("link")).toInt(),
                                     site::page(link.value(QStringLiteral("path")).toString())};
            }
        }
    }
    return table;
}

} // namespace

const QList<AccessDemoLink>& accessDemoLinkTable()
{
    // Built at the first call and then constant: a later change to the JSON shows only in a new
    // run.
    static const QList<AccessDemoLink> table = buildAccessTable();
    return table;
}

const QList<SetDemoLink>& setDemoLinkTable()
{
    static const QList<SetDemoLink> table = buildSetTable();
    return table;
}

// The keys setDemoLink accepts; rows stored under any other key are never reached through it.
const QStringList& demoSetKeys()
{
    static const QStringList keys = sets::keys(22);
    return keys;
}

QString accessDemoLink(int chapter, int examPoint, int currentQuestion, int label)
{
    // Only the Access chapter's exam points 1..6 have entries here; row 0 and
    // the other chapters have their demonstrations in the hint window.
    if (chapter != kAccessChapter || examPoint < 1 || examPoint > 6)
        return QString();
    // Exam point 6's links serve every exercise.
    for (const AccessDemoLink& link : accessDemoLinkTable()) {
        // A row with examPoint 6, exercise 0 and label 2 answers label 2 for question 1 as well as
        // question 5. The row's link number takes no part in the match.
        if (link.examPoint == examPoint && (link.exercise == 0 || link.exercise == currentQuestion)
            && link.label == label)
            return link.address;
    }
    return QString();
}

QString setDemoLink(const QString& setKey, int currentQuestion, int label)
{
    // A text that is none of the keys (typed into the box) matches nothing.
    if (!demoSetKeys().contains(setKey))
        return QString();
    for (const SetDemoLink& link : setDemoLinkTable()) {
        if (link.setKey == setKey && link.question == currentQuestion && link.label == label)
            return link.address;
    }
    return QString();
}

// The two look-ups are independent, and the Access address comes first when both match. An empty
// address counts as no match, so the list never holds an empty entry.
QStringList analysisDemoLinks(const LinkClickState& state, int label)
{
    QStringList open;
    const QString access = accessDemoLink(state.chapter, state.examPoint, state.currentQuestion, label);
    if (!access.isEmpty())
        open << access;
    const QString set = setDemoLink(state.setKey, state.currentQuestion, label);
    if (!set.isEmpty())
        open << set;
    return open;
}

} // namespace shell
