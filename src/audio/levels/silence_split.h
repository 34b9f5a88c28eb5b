#pragma once

#include <QList>
#include <QString>

#include "audio/levels/level_scan.h"

namespace vormeli {

// A stretch of speech, in level blocks.
struct BlockSpan {
    qint64 first = 0;
    qint64 last = 0;

    bool operator==(const BlockSpan&) const = default;
};

// A span opens at a loud block, and closes at the first quiet one after `hangOver` blocks without a loud one.
// A span shorter than a second takes in the next.
QList<BlockSpan> SplitBySilence(const LevelMap& map, int hangOver);

// "07.50", "75.50"; "00:00:00" for no time at all.
QString FormatSegmentDuration(double seconds);

}  // namespace vormeli
