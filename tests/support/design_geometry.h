#pragma once
#include <QString>

class Form;

// A table of places and sizes in twips (left, top, width, height) that a
// window's controls must take. A row's empty control stands for the window's
// client area; a row that may widen is a notice line, which may take the room
// its text needs inside the window.
namespace geometry {

// The columns of such a table, for a test's _data function.
void addColumns();
void addRow(const char* window, const QString& control, int left, int top, int width, int height,
            bool mayWiden = false);

// Checks the current row against `form`, the window the row names.
void checkRow(Form& form);

} // namespace geometry
