#pragma once

#include <QString>

#include "toolkit/dialogs.h"

namespace vormeli {

// Runs the program until its main window is closed. The application object must exist.
int RunProgram();

// True, after telling the user, when the folder looks like one into which an archive tool unpacks for a
// moment.
bool RefuseArchiveRun(const QString& runDirectory, Dialogs& dialogs);

}  // namespace vormeli
