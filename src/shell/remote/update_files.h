#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

#include "core/ini_store.h"
#include "core/pace.h"

namespace vormeli {

// Where a version's program goes. None when the text is unfit for a file name, or names the running program.
std::optional<QString> UpdateTarget(const QString& programFile, const QString& version);

struct UpdateDownload {
    // Its signature lies beside it, with ".sig" appended.
    QString address;
    QString target;
    QByteArray publicKey;
    Pace pace;
    // On the downloading thread; `total` is 0 while it is unknown.
    std::function<void(qint64 received, qint64 total)> onProgress;
};

enum class UpdateFailure { None, NotDownloaded, NotSaved, NotSigned, NotStarted };

// Blocks. The target appears, ready to run, only when the program came whole and with a valid signature.
UpdateFailure DownloadUpdate(const UpdateDownload& download, std::stop_token abort);

// The key by which a program asks its successor to delete it.
constexpr const char* kOldVersionKey = "删除旧版本";
// A file that cannot be deleted is tried again at the next start.
void DeleteOldVersion(const UserIni& ini, const QString& programFile);

}  // namespace vormeli
