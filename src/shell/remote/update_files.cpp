#include "shell/remote/update_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>

#include "core/files.h"
#include "core/paths.h"
#include "platform/disk_sync.h"
#include "platform/http/http_transfer.h"
#include "platform/update/signature.h"

namespace vormeli {

namespace {

using namespace std::chrono_literals;

constexpr int kRetries = 5;
constexpr qint64 kLargestProgram = qint64(256) << 20;
constexpr qsizetype kLongestVersion = 64;

bool MayPassNextTime(const HttpTransferResult& result) {
    return result.failure == HttpFailure::Unreachable || result.failure == HttpFailure::NoAnswer ||
           result.failure == HttpFailure::BrokenAnswer || result.status >= 500;
}

HttpTransferResult TransferWithRetries(HttpTransfer transfer, const Pace& pace, const std::stop_token& abort,
                                       const std::function<void()>& beforeRetry = {}) {
    transfer.connectTimeout = 5s;
    transfer.stallTimeout = 10s;
    HttpTransferResult result = PerformHttpTransfer(transfer, abort);
    for (int retry = 0; retry < kRetries && MayPassNextTime(result) && pace.Wait(1s, abort); ++retry) {
        if (beforeRetry) {
            beforeRetry();
        }
        result = PerformHttpTransfer(transfer, abort);
    }
    return result;
}

UpdateFailure ReceiveProgram(const UpdateDownload& download, QFile& file, const std::stop_token& abort) {
    const HttpTransferResult result = TransferWithRetries(
        {.url = download.address,
         .bodyLimit = kLargestProgram,
         .sink = [&](QByteArrayView piece) { return file.write(piece.data(), piece.size()) == piece.size(); },
         .onProgress = download.onProgress},
        download.pace, abort, [&] { file.resize(0); });
    if (!result.Succeeded()) {
        return result.failure == HttpFailure::SinkRefused ? UpdateFailure::NotSaved
                                                          : UpdateFailure::NotDownloaded;
    }
    return SyncToDisk(file) ? UpdateFailure::None : UpdateFailure::NotSaved;
}

// What is checked is what lies on the disk.
UpdateFailure CheckSignature(const UpdateDownload& download, QFile& file, const std::stop_token& abort) {
    const HttpTransferResult signature =
        TransferWithRetries({.url = download.address + ".sig", .bodyLimit = 64 << 10}, download.pace, abort);
    if (MayPassNextTime(signature)) {
        return UpdateFailure::NotDownloaded;
    }
    uchar* program = file.map(0, file.size());
    const bool valid = program && signature.Succeeded() &&
                       IsSignedBy(download.publicKey, QByteArrayView(program, file.size()), signature.body);
    file.unmap(program);
    return valid ? UpdateFailure::None : UpdateFailure::NotSigned;
}

bool Install(QTemporaryFile& file, const QString& target) {
    using std::filesystem::perms;
    const std::filesystem::path temporary = QFileInfo(file.fileName()).filesystemFilePath();
    std::error_code error;
    std::filesystem::permissions(temporary, perms::all & ~(perms::group_write | perms::others_write), error);
    if (!error) {
        std::filesystem::rename(temporary, QFileInfo(target).filesystemFilePath(), error);
    }
    return !error;
}

}  // namespace

std::optional<QString> UpdateTarget(const QString& programFile, const QString& version) {
    const auto unfit = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    const QString target = FolderOfPath(programFile) + "Vormeli" + version;
    if (version.trimmed().isEmpty() || version.size() > kLongestVersion ||
        std::any_of(version.begin(), version.end(), unfit) || IsSameFile(target, programFile)) {
        return std::nullopt;
    }
    return target;
}

UpdateFailure DownloadUpdate(const UpdateDownload& download, std::stop_token abort) {
    QTemporaryFile file(FolderOfPath(download.target) + "update-XXXXXX.part");
    UpdateFailure failure = file.open() ? ReceiveProgram(download, file, abort) : UpdateFailure::NotSaved;
    if (failure == UpdateFailure::None) {
        failure = CheckSignature(download, file, abort);
    }
    if (failure == UpdateFailure::None && !Install(file, download.target)) {
        failure = UpdateFailure::NotSaved;
    }
    return failure;
}

void DeleteOldVersion(const UserIni& ini, const QString& programFile) {
    const QString stored = ini.Read(kOldVersionKey);
    if (stored.isEmpty()) {
        return;
    }
    const QString runDirectory = FolderOfPath(programFile);
    const QString path = QDir(runDirectory).filePath(stored);
    // By name alone, so that no link among the stored folders can lead elsewhere.
    const QString inRunDirectory = runDirectory + GetFileName(path, true);
    if (IsSameFile(FolderOfPath(path), runDirectory) && !IsSameFile(inRunDirectory, programFile)) {
        QFile::remove(inRunDirectory);
    }
    if (!FileExists(path)) {
        ini.Write(kOldVersionKey, {});
    }
}

}  // namespace vormeli
