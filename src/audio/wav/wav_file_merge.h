#pragma once

#include <QString>
#include <QStringList>

#include <stop_token>

namespace vormeli {

// MergeWavFiles from files to a file, in constant memory. An input that cannot be read is a failure, not a
// gap.
[[nodiscard]] bool MergeWavFilesInto(const QStringList& inputs, const QString& out,
                                     std::stop_token abort = {});

}  // namespace vormeli
