#pragma once

#include <QString>

#include <stop_token>

namespace vormeli {

// Replaces `target`, whole or not at all, by a WAV of the source's decoded bytes from `start` up to `end`.
// The source may be anything that can be scanned, and memory does not grow with it or with the span.
[[nodiscard]] bool WriteSpanFile(const QString& source, qint64 start, qint64 end, const QString& target,
                                 const std::stop_token& abort = {});

}  // namespace vormeli
