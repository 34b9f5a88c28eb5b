#pragma once

#include <QStringList>

#include "core/output_folders.h"

namespace vormeli {

// Both clean-ups spare the batch's texts and subtitles and follow no link. The folders are typed by the user,
// so both refuse one that is or contains the run directory, the home folder, the desktop or the documents
// folder.

// At start: empties the temp and the converted-audio folder where they exceed their limits. Spares the
// backups.
void AutoCleanCache(const OutputFolders& folders, const QString& runDirectory);
// Empties every working folder, and returns those that it refused or could not empty.
QStringList ClearCacheFolders(const OutputFolders& folders, const QString& runDirectory);

}  // namespace vormeli
