#include "shell/data/syllabus.h"

namespace syllabus {
QString currentText() { return QString(); }
QString olderText() { return QString(); }
} // namespace syllabus
