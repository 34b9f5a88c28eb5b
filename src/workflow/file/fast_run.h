#pragma once

#include <QStringList>

#include <functional>
#include <mutex>
#include <stop_token>

#include "workflow/file/file_run.h"

namespace vormeli {

// Each is called on a worker, `onText` on several at once.
struct FastRunCallbacks {
    std::function<void(int percent)> onProgress;
    // The cells of one segment-list row for each piece, in order.
    std::function<void(const QList<QStringList>& rows)> onListed;
    std::function<void(int piece, const QString& text)> onText;
    // The last group of requests is on its way.
    std::function<void()> onAllStarted;
};

// Cuts the file and has Unisound recognise its pieces side by side. Returns when every answer is in.
// With `stamped`, each row shows where its piece ends in the recording.
RunOutcome RunFastMode(const FileNeeds& needs, const FileOrder& order, bool stamped, std::mutex& pieceFolders,
                       std::stop_token abort, const FastRunCallbacks& callbacks);

}  // namespace vormeli
