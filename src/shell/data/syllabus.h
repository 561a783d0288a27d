#pragma once
#include <QString>

namespace syllabus {
// The current syllabus of the course, as the syllabus window shows it.
QString currentText();
// The older syllabus (paperless exam on the earlier desktop).
QString olderText();
} // namespace syllabus
