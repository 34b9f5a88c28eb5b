#include "platform/scratch_sweeper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "core/scratch_folder.h"

namespace vormeli {

namespace {

struct flock FirstByte(short type) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = 0, .l_len = 1, .l_pid = 0};
}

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
    struct flock presence = FirstByte(F_RDLCK);
    fcntl(directory_, F_OFD_SETLK, &presence);
}

bool ScratchSweeper::OthersRunning() const {
    struct flock conflict = FirstByte(F_WRLCK);
    return fcntl(directory_, F_OFD_GETLK, &conflict) == 0 && conflict.l_type != F_UNLCK;
}

ScratchSweeper::~ScratchSweeper() {
    close(directory_);
}

}  // namespace vormeli
