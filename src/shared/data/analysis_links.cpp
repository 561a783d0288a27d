/*
 * Flattens two nested JSON files into plain tables of links and finds the page for a clicked label
 * by scanning them. The parsers repeat the outer values, such as exam point or set key, on each
 * row, so a look-up needs only one loop. Each table is loaded at its first use and then shared by
 * later calls. A click passes through both look-ups with the same question number and label, and
 * the addresses found are gathered into one list.
 */
#include "shared/data/analysis_links.h"
#include "common/content.h"
#include "common/set_keys.h"
#include "common/site.h"

namespace shared {

namespace {

constexpr int kAccessChapter = 6;

// One link of a list: the label it sits under, its number and its page.
struct Link {
    int label;
    int number;
    QString address;
};

// Reads the list held in `field`, keeping the file's order, which the tables then keep too. The
// path becomes a page address here, so the look-ups can return it as it stands.
QList<Link> links(const content::Object& owner, const QString& field)
{
    QList<Link> out;
    for (const content::Object& link : owner.objects(field)) {
        link.only({QStringLiteral("label"), QStringLiteral("link"), QStringLiteral("path")});
        out << Link{link.integer(QStringLiteral("label")), link.integer(QStringLiteral("link")),
                    site::page(link.string(QStringLiteral("path")))};
    }
    return out;
}

} // namespace

QList<AccessDemoLink> parseAccessLinks(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("examPoints")});
    QList<AccessDemoLink> table;
    // Adds one row per link, each carrying the exam point and exercise it came from: three links
    // under exercise 2 of exam point 4 become three rows starting 4, 2.
    auto add = [&](int examPoint, int exercise, const QList<Link>& list) {
        for (const Link& link : list)
            table << AccessDemoLink{examPoint, exercise, link.label, link.number, link.address};
    };
    for (const content::Object& point : root.objects(QStringLiteral("examPoints"))) {
        // "title" and "links" say what the entries are, for whoever edits them.
        point.only({QStringLiteral("examPoint"), QStringLiteral("title"), QStringLiteral("links"),
                    QStringLiteral("exercises"), QStringLiteral("everyExercise")});
        // An exam point has links for each of its exercises, or one list for
        // every exercise.
        const int examPoint = point.integer(QStringLiteral("examPoint"));
        // The common list is stored under exercise 0, which accessDemoLink takes as a match for
        // whatever question is current. It has precedence: when this field is present, the
        // `continue` leaves the point's "exercises" unread.
        if (point.has(QStringLiteral("everyExercise"))) {
            add(examPoint, 0, links(point, QStringLiteral("everyExercise")));
            continue;
        }
        for (const content::Object& exercise : point.objects(QStringLiteral("exercises"))) {
            exercise.only({QStringLiteral("exercise"), QStringLiteral("links")});
            add(examPoint, exercise.integer(QStringLiteral("exercise")), links(exercise, QStringLiteral("links")));
        }
    }
    return table;
}

QList<SetDemoLink> parseSetLinks(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("sets")});
    QList<SetDemoLink> table;
    for (const content::Object& set : root.objects(QStringLiteral("sets"))) {
        set.only({QStringLiteral("key"), QStringLiteral("links"), QStringLiteral("questions")});
        const QString key = set.string(QStringLiteral("key"));
        // The key goes onto every row of the set, so two questions with three links each give six
        // rows with the same key.
        for (const content::Object& question : set.objects(QStringLiteral("questions"))) {
            question.only({QStringLiteral("question"), QStringLiteral("links")});
            const int number = question.integer(QStringLiteral("question"));
            for (const Link& link : links(question, QStringLiteral("links")))
                table << SetDemoLink{key, number, link.label, link.number, link.address};
        }
    }
    return table;
}

const QList<AccessDemoLink>& accessDemoLinkTable()
{
    // A local static is filled by the first call, so the file is read on demand rather than at
    // program start. The reference returned stays good between calls. If loading throws, the
    // static remains unset and the next call tries again.
    static const QList<AccessDemoLink> table =
        content::load(QStringLiteral("shell/access_links.json"), parseAccessLinks);
    return table;
}

const QList<SetDemoLink>& setDemoLinkTable()
{
    static const QList<SetDemoLink> table = content::load(QStringLiteral("shell/set_links.json"), parseSetLinks);
    return table;
}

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
        // The first row that fits wins. With exam point 6, question 14 and label 2, a row 6, 0, 2
        // fits because its 0 skips the question test, while a row 6, 3, 2 would not.
        if (link.examPoint == examPoint && (link.exercise == 0 || link.exercise == currentQuestion) &&
            link.label == label)
            return link.address;
    }
    return QString();
}

QString setDemoLink(const QString& setKey, int currentQuestion, int label)
{
    // A text that is none of the keys (typed into the box) matches nothing.
    if (!demoSetKeys().contains(setKey))
        return QString();
    // Key, question and label must all agree, since a label number alone comes back under many
    // questions.
    for (const SetDemoLink& link : setDemoLinkTable()) {
        if (link.setKey == setKey && link.question == currentQuestion && link.label == label)
            return link.address;
    }
    return QString();
}

QStringList analysisDemoLinks(const LinkClickState& state, int label)
{
    // Holds no, one or two pages. A look-up without a match gives an empty string, which is left
    // out so that the caller gets no blank page to open.
    QStringList open;
    const QString access = accessDemoLink(state.chapter, state.examPoint, state.currentQuestion, label);
    if (!access.isEmpty())
        open << access;
    const QString set = setDemoLink(state.setKey, state.currentQuestion, label);
    if (!set.isEmpty())
        open << set;
    return open;
}

} // namespace shared
