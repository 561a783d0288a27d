#pragma once
#include "common/store.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The demonstrations of the hints of the label-panel exercises, and how the
// hint window finds the one for the text it shows. The window is never told
// which exercise or requirement its text belongs to, so the look-up goes by
// the chosen chapter and exam point and the hint cells in the question store.
namespace study {

struct HintDemoLink {
    int chapter = 0;   // 2..7, as the chapter options of the chapter study window
    int examPoint = 0; // 0-based row of the exam-point list
    int exercise = 0;  // store row, 1..5
    int hint = 0;      // 1..5: RequirementHint1, AnswerKey, RequirementHint3/4/5
    int number = 0;    // 1..247, in table order
    QString address;
};

// All 247 entries in table order: group by group (chapter, exam point), then
// by exercise, then by hint number.
const QList<HintDemoLink>& hintDemoLinkTable();
// Reads hint_links.json; a fault is a content::Fault naming the file and field.
QList<HintDemoLink> parseHintLinks(const QByteArray& json, const QString& fileName);

// The store column that hint button h (1..5) shows.
Module1::Column hintColumn(int hint);

// The addresses to open, in order, for `text` on display while `chapter` and
// `examPoint` are chosen: the first group with that chapter and exam point,
// and for each of its exercises the entry of the lowest hint number whose
// cell in `store` equals the text exactly (a never-filled cell is the empty
// text). Empty when no group applies or no cell holds the text.
QStringList hintDemoLinks(int chapter, int examPoint, const QString& text, const Module1::Store& store);

} // namespace study
