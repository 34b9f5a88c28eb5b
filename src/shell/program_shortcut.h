#pragma once

#include <QString>

namespace vormeli {

// The desktop shortcut to this program file, with the program's own icon.
bool CreateProgramShortcut(const QString& programFile);

}  // namespace vormeli
