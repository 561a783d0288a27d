#pragma once
#include <QByteArray>
#include <QString>

namespace syllabus {
// The current syllabus of the course, as the syllabus window shows it.
QString currentText();
// The older syllabus (paperless exam on the earlier desktop).
QString olderText();

// The same texts composed from a file's bytes: syllabus.json and
// older_syllabus.json. A fault is a content::Fault naming the file and field.
QString currentText(const QByteArray& json, const QString& fileName);
QString olderText(const QByteArray& json, const QString& fileName);
} // namespace syllabus
