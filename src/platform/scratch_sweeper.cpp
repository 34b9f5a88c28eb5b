#include "platform/scratch_sweeper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "core/scratch_folder.h"

namespace vormeli {

namespace {

void RemoveScratchFolders(const QDir& parent) {
    for (const QString& name : parent.entryList(
             {kScratchFolderMask}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive)) {
        QDir(parent.filePath(name)).removeRecursively();
    }
}

}  // namespace

ScratchSweeper::ScratchSweeper(const QString& runDirectory, const OutputFolders& folders)
    : directory_(open(QFile::encodeName(runDirectory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      startedAlone_(flock(directory_, LOCK_EX | LOCK_NB) == 0) {
    if (startedAlone_) {
        for (const OutputFolderSetting& setting : kOutputFolderSettings) {
            RemoveScratchFolders(folders.*setting.folder);
        }
    }
    flock(directory_, LOCK_SH | LOCK_NB);
}

ScratchSweeper::~ScratchSweeper() {
    close(directory_);
}

}  // namespace vormeli
