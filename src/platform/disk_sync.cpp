#include "platform/disk_sync.h"

#include <unistd.h>

#include <cerrno>

namespace vormeli {

bool SyncToDisk(QFileDevice& file) {
    // EINVAL: this file system has no such notion, which loses nothing.
    return file.flush() && (fdatasync(file.handle()) == 0 || errno == EINVAL);
}

}  // namespace vormeli
