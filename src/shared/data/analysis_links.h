#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The demonstrations behind the numbered link labels of the analysis window:
// those of the Access exercises of the chapter study and those of the
// operation tasks of the mock-exam sets. The window is never told which item
// its text belongs to; a click looks the link up from the program's state at
// that moment.
namespace shared {

struct AccessDemoLink {
    int examPoint = 0; // row of the exam-point list under the Access chapter, 1..6
    int exercise = 0;  // CurrentQuestion it applies to; 0: every exercise
    int label = 0;     // index of the link label that opens it, 1..6
    int number = 0;    // 1..61, in table order
    QString address;
};

struct SetDemoLink {
    QString setKey;   // "第1套".."第22套"
    int question = 0; // CurrentQuestion it applies to
    int label = 0;    // 1..6
    int number = 0;   // 1..471, in table order
    QString address;
};

// Read access_links.json and set_links.json; a fault is a content::Fault
// naming the file and field.
QList<AccessDemoLink> parseAccessLinks(const QByteArray& json, const QString& fileName);
QList<SetDemoLink> parseSetLinks(const QByteArray& json, const QString& fileName);

// The 61 Access entries: by exam point, exercise, label.
const QList<AccessDemoLink>& accessDemoLinkTable();
// The 471 set entries: by set key in key order, question, label.
const QList<SetDemoLink>& setDemoLinkTable();
// The set keys in the order they are compared.
const QStringList& demoSetKeys();

// What a link click reads at the moment of the click.
struct LinkClickState {
    int chapter = 0;         // SelectedChapter: the set chapter option, 2..7 (0 none)
    int examPoint = -1;      // SelectedExamPoint: the selected list row
    int currentQuestion = 0; // CurrentQuestion
    QString setKey;          // SelectedSetKey: the set chooser's text
};

// First look-up: the Access exercise's link for `label`, or empty. Applies
// only while the Access chapter and one of its exam points 1..6 are chosen.
QString accessDemoLink(int chapter, int examPoint, int currentQuestion, int label);
// Second look-up: the set task's link for `label`, or empty. The key is
// compared exactly, nothing trimmed.
QString setDemoLink(const QString& setKey, int currentQuestion, int label);
// Both look-ups, always both and in this order: the pages to open.
QStringList analysisDemoLinks(const LinkClickState& state, int label);

} // namespace shared
