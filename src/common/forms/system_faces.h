#pragma once
#include <QString>

// The faces a window's design names, as the system the program is built for
// has them: defined once for this system, in this folder, and once for
// Windows, under windows/, which only a Windows build compiles.
namespace appearance {

// The family a face the designs name is drawn with.
QString familyOf(const QString& face);

} // namespace appearance
