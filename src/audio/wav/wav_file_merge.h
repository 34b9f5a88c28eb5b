#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>

namespace vormeli {

// MergeWavFiles from files to a file, in constant memory. An input that cannot be read is a failure, not a
// gap. `appended` learns how many inputs are in, after each one.
[[nodiscard]] bool MergeWavFilesInto(const QStringList& inputs, const QString& out,
                                     std::stop_token abort = {},
                                     const std::function<void(qsizetype)>& appended = {});

}  // namespace vormeli
