#pragma once

#include <QString>

#include "toolkit/dialogs.h"

namespace vormeli {

// Asks whether the file may be replaced.
bool ConfirmReplacing(Dialogs& dialogs, const QString& path);
// The name from a save dialog with the extension appended, once the user has agreed to replace any file that
// is there. Empty when the user gives up.
QString AskForSaveTarget(Dialogs& dialogs, const FileRequest& request, const QString& extension);

}  // namespace vormeli
