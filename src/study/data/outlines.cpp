/*
 * Supplies the chapter captions, exam-point titles and outline texts of the chapter study window.
 * The three public lookups go through chapterEntry, which loads outlines.json through
 * parseOutlines on first use and then searches the kept list by chapter index.
 */
#include "study/data/outlines.h"
#include "common/content.h"

namespace study {

QList<OutlineChapter> parseOutlines(const QByteArray& json, const QString& fileName)
{
    const content::Object root = content::Object::parse(json, fileName);
    root.only({QStringLiteral("chapters")});
    QList<OutlineChapter> out;
    for (const content::Object& c : root.objects(QStringLiteral("chapters"))) {
        c.only({QStringLiteral("index"), QStringLiteral("caption"), QStringLiteral("examPoints")});
        OutlineChapter chapter;
        chapter.index = c.integer(QStringLiteral("index"));
        chapter.caption = c.string(QStringLiteral("caption"));
        for (const content::Object& point : c.objects(QStringLiteral("examPoints"))) {
            point.only({QStringLiteral("title"), QStringLiteral("outline")});
            // Title and outline are appended in the same pass, so one row number addresses both
            // lists.
            chapter.titles << point.string(QStringLiteral("title"));
            chapter.outlines << point.text(QStringLiteral("outline"));
        }
        out << chapter;
    }
    return out;
}

namespace {

const OutlineChapter& chapterEntry(int chapter)
{
    static const QList<OutlineChapter> chapters = content::load(QStringLiteral("study/outlines.json"), parseOutlines);
    static const OutlineChapter none;
    for (const OutlineChapter& c : chapters)
        if (c.index == chapter)
            return c;
    return none;
}

} // namespace

QString chapterCaption(int chapter)
{
    return chapterEntry(chapter).caption;
}

QStringList examPointTitles(int chapter)
{
    return chapterEntry(chapter).titles;
}

QString outline(int chapter, int row)
{
    const QStringList& outlines = chapterEntry(chapter).outlines;
    // A row of -1, as a list without a selection may report, ends here instead of indexing outside
    // the list.
    if (row < 0 || row >= outlines.size())
        return QString();
    return outlines.at(row);
}

} // namespace study
