#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "core/list_file.h"

namespace vormeli {

struct TranscriptRun {
    QString text;
    QColor colour;

    bool operator==(const TranscriptRun&) const = default;
};

// Two runs for each row: its time in red and its text in black, each in brackets after a CR LF.
using Transcript = QList<TranscriptRun>;

enum class Speakers { Omitted, Named };

Transcript RecordingTranscript(const QList<ListRow>& rows, Speakers speakers);
// Rows without a text are left out.
Transcript SegmentTranscript(const QList<ListRow>& rows);

}  // namespace vormeli
