#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <stop_token>

namespace vormeli {

// In both cuts the start and the length are rounded down to four bytes, and the span ends with the source's
// samples at the latest. The result keeps the source's form of header.

// Empty when the source has no usable header.
QByteArray CutWavSpan(const QByteArray& wav, double startSeconds, double lengthSeconds);
// In constant memory; `start` counts bytes from the first sample. The source cannot be its own target.
[[nodiscard]] bool CutWavFile(const QString& source, qint64 start, qint64 length, const QString& target,
                              std::stop_token abort = {});

// Replaces `target`, whole or not at all, by the header and `count` bytes of `source` from `position` on.
[[nodiscard]] bool WriteHeaderAndRange(const QString& target, const QByteArray& header, QIODevice& source,
                                       qint64 position, qint64 count, std::stop_token abort);
// The same without waiting for the disk, for a working copy that is made anew after a power cut.
[[nodiscard]] bool WriteWorkingCopy(const QString& target, const QByteArray& header, QIODevice& source,
                                    qint64 position, qint64 count, std::stop_token abort);
// In constant memory. False when the source ends too soon.
[[nodiscard]] bool AppendRange(QFileDevice& out, QIODevice& source, qint64 position, qint64 count,
                               std::stop_token abort);

}  // namespace vormeli
