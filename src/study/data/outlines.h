#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The chapters of exam-point practice, their exam points and the outline of
// each exam point. Chapters are keyed 2..7 like the chapter options of the
// chapter study window (2 Windows 7, 3 Word, 4 Excel, 5 PowerPoint, 6 Access,
// 7 Internet); exam points by their 0-based row in the exam-point list.
namespace study {

// One chapter of outlines.json: its exam points' titles and outlines, in list order.
struct OutlineChapter {
    int index = 0;
    QString caption;
    QStringList titles;
    QStringList outlines; // lines joined by CR LF
};
// Reads outlines.json; a fault is a content::Fault naming the file and field.
QList<OutlineChapter> parseOutlines(const QByteArray& json, const QString& fileName);

// The caption of chapter option `chapter`; empty for an unknown chapter.
QString chapterCaption(int chapter);

// The exam points of `chapter` in list order; empty for an unknown chapter.
QStringList examPointTitles(int chapter);

// The outline of exam point `row` of `chapter`: its lines, leading blanks
// kept, joined by CR LF with no break after the last. Empty when there is no
// such exam point.
QString outline(int chapter, int row);

} // namespace study
