/*
 * Resolves each configured output folder, creates it and returns the full paths.
 */
#include "core/output_folders.h"

#include <QDir>

#include "core/files.h"

namespace vormeli {

OutputFolders PrepareOutputFolders(const QString& runDirectory) {
    const UserIni ini(runDirectory);
    OutputFolders folders;
    for (const OutputFolderSetting& setting : kOutputFolderSettings) {
        const QString stored = ini.Read(setting.key, runDirectory + setting.defaultBelowRunDirectory);
        // absoluteFilePath leaves a full path as it is, and cleanPath removes a closing "/" and
        // resolves "..".
        folders.*setting.folder = QDir::cleanPath(QDir(runDirectory).absoluteFilePath(stored));
        CreateFolder(folders.*setting.folder);
    }
    return folders;
}

}  // namespace vormeli
