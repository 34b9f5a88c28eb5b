#pragma once

#include <QList>
#include <QStringList>

#include "core/list_file.h"

namespace vormeli {

// An entry timed from the start, a tenth of a second in: "00:01:05,100".
QString ClockedSrtEntry(qsizetype number, qint64 startSeconds, qint64 endSeconds, const QString& text);
// One entry for each text, each `stepSeconds` long.
QString ClockedSubtitles(const QStringList& texts, int stepSeconds);

// An entry timed by a segment's own times: "00:00:01.50" becomes "00:00:01,500".
QString ListSrtEntry(qsizetype number, const QString& start, const QString& end, const QString& text);
QString SegmentSubtitles(const QList<ListRow>& rows);

}  // namespace vormeli
