#include "shell/cache_cleaner.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

#include "core/files.h"
#include "core/ini_store.h"
#include "core/text.h"

namespace vormeli {

namespace {

QString Resolved(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

class Cleaner {
public:
    Cleaner(const OutputFolders& folders, const QString& runDirectory, QStringList sparedFiles)
        : precious_{runDirectory, QDir::homePath(),
                    QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
          resultFolders_{Resolved(folders.resultTextFolder), Resolved(folders.convertedAudioFolder)},
          sparedFiles_(std::move(sparedFiles)) {
        for (const OutputFolderSetting& setting : kOutputFolderSettings) {
            outputFolders_ << Resolved(folders.*setting.folder);
        }
    }

    bool Clean(const QString& folder) const {
        return CreateFolder(folder) && !HoldsSomethingPrecious(Resolved(folder)) && Empty(Resolved(folder));
    }

private:
    bool HoldsSomethingPrecious(const QString& folder) const {
        const QString prefix = folder.endsWith('/') ? folder : folder + '/';
        return std::ranges::any_of(
            precious_, [&](const QString& path) { return (Resolved(path) + '/').startsWith(prefix); });
    }

    bool IsSpared(const QFileInfo& file) const {
        const bool result = QStringList{"txt", "doc", "srt"}.contains(file.suffix(), Qt::CaseInsensitive);
        return (result && resultFolders_.contains(file.path())) || sparedFiles_.contains(file.filePath());
    }

    bool Empty(const QString& folder) const {
        bool emptied = true;
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                                 QDir::System | QDir::NoDotAndDotDot)) {
            if (entry.isDir() && !entry.isSymLink()) {
                emptied = Empty(entry.filePath()) && emptied;
                // A folder that holds something spared stays, and that is no failure.
                if (!outputFolders_.contains(entry.filePath())) {
                    QDir().rmdir(entry.filePath());
                }
            } else if (!IsSpared(entry)) {
                emptied = QFile::remove(entry.filePath()) && emptied;
            }
        }
        return emptied;
    }

    QStringList precious_;
    QStringList resultFolders_;
    QStringList sparedFiles_;
    QStringList outputFolders_;
};

}  // namespace

void AutoCleanCache(const OutputFolders& folders, const QString& runDirectory) {
    const UserIni ini(runDirectory);
    if (!ini.IsOn("缓存清理")) {
        return;
    }
    const QString temp = Resolved(folders.tempFolder);
    const Cleaner cleaner(folders, runDirectory, {temp + kLiveTextBackup, temp + kProofreadingBackup});
    for (const auto& [folder, limitKey] :
         {std::pair(folders.tempFolder, "临时缓存"), std::pair(folders.convertedAudioFolder, "转换缓存")}) {
        if (GetFolderSize(folder) / (1 << 20) > std::max(IntegerValue(ini.Read(limitKey)), 0)) {
            cleaner.Clean(folder);
        }
    }
}

QStringList ClearCacheFolders(const OutputFolders& folders, const QString& runDirectory) {
    const Cleaner cleaner(folders, runDirectory, {});
    QStringList failed;
    for (const QString& folder : {folders.meetingRecordingFolder, folders.ttsOutputFolder, folders.tempFolder,
                                  folders.convertedAudioFolder, folders.clipFolder}) {
        if (!cleaner.Clean(folder)) {
            failed << folder;
        }
    }
    return failed;
}

}  // namespace vormeli
