#pragma once

#include <QStringList>

#include <stop_token>

#include "core/output_folders.h"

namespace vormeli {

// Both clean-ups spare the text backups and the batch's texts and subtitles, and follow no link. The folders
// are typed by the user, so both refuse one that is or contains the run directory, the home folder, the
// desktop or the documents folder, and neither enters another output folder that lies inside the one in hand.

// At start: empties the temp and the converted-audio folder where they exceed their limits. Spares a folder
// that recordings, sounds or clips are kept in as well.
void AutoCleanCache(const OutputFolders& folders, const QString& runDirectory);
// Empties every working folder, and returns those that it refused or could not empty.
QStringList ClearCacheFolders(const OutputFolders& folders, const QString& runDirectory,
                              std::stop_token abort);

}  // namespace vormeli
