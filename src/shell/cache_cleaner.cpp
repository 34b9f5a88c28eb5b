#include "shell/cache_cleaner.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <array>

#include "core/files.h"
#include "core/ini_store.h"
#include "core/scratch_folder.h"
#include "core/text.h"

namespace vormeli {

namespace {

QString Resolved(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

class Cleaner {
public:
    Cleaner(const OutputFolders& folders, const QString& runDirectory, std::stop_token abort = {})
        : precious_{runDirectory, QDir::homePath(),
                    QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
          resultFolders_{Resolved(folders.resultTextFolder), Resolved(folders.convertedAudioFolder)},
          // They hold words that are in no other file until a recording or an export takes them.
          sparedFiles_{Resolved(folders.tempFolder) + kLiveTextBackup,
                       Resolved(folders.tempFolder) + kProofreadingBackup},
          abort_(std::move(abort)) {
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

    // Or a link to one, by which the settings may name it.
    bool IsOutputFolder(const QFileInfo& entry) const {
        return entry.isDir() && outputFolders_.contains(entry.canonicalFilePath());
    }

    // It belongs to work in hand, such as the audio that the segment panel has loaded. Those that a killed
    // run left are gone since the start.
    static bool IsScratchFolder(const QFileInfo& entry) {
        return entry.isDir() && QDir::match(kScratchFolderMask, entry.fileName());
    }

    bool Empty(const QString& folder) const {
        bool emptied = true;
        for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                                 QDir::System | QDir::NoDotAndDotDot)) {
            if (abort_.stop_requested()) {
                return false;
            }
            if (IsOutputFolder(entry) || IsScratchFolder(entry)) {
                continue;
            }
            if (entry.isDir() && !entry.isSymLink()) {
                emptied = Empty(entry.filePath()) && emptied;
                // A folder that holds something spared stays, and that is no failure.
                QDir().rmdir(entry.filePath());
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
    std::stop_token abort_;
};

bool KeepsUsersWork(const QString& folder, const OutputFolders& folders) {
    return std::ranges::any_of(
        std::array{folders.meetingRecordingFolder, folders.ttsOutputFolder, folders.clipFolder},
        [&](const QString& kept) { return IsSameFile(kept, folder); });
}

}  // namespace

void AutoCleanCache(const OutputFolders& folders, const QString& runDirectory) {
    const UserIni ini(runDirectory);
    if (!ini.IsOn("缓存清理")) {
        return;
    }
    const Cleaner cleaner(folders, runDirectory);
    for (const auto& [folder, limitKey] :
         {std::pair(folders.tempFolder, "临时缓存"), std::pair(folders.convertedAudioFolder, "转换缓存")}) {
        if (!KeepsUsersWork(folder, folders) &&
            GetFolderSize(folder) / (1 << 20) > std::max(IntegerValue(ini.Read(limitKey)), 0)) {
            cleaner.Clean(folder);
        }
    }
}

QStringList ClearCacheFolders(const OutputFolders& folders, const QString& runDirectory,
                              std::stop_token abort) {
    const Cleaner cleaner(folders, runDirectory, std::move(abort));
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
