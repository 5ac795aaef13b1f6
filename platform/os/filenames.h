#pragma once
#include <QString>

namespace Platform {

// The Linux name of a deliverable or outside library that the original names by its
// Windows file name ("glossa.dll" -> "libglossa.so", "feecalc.exe" -> "feecalc").
// Names not in the table come back unchanged. Case-insensitive on the Windows side.
QString LinuxFileName(const QString& windowsName);

// The full path of that file in the program folder.
QString ProgramFile(const QString& windowsName);

} // namespace Platform
