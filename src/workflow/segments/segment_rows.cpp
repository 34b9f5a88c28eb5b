/*
 * Converts between block spans and the text cells of the segment list, so that the list itself
 * holds the spans and an edited cell changes what is played and recognised.
 */
#include "workflow/segments/segment_rows.h"

#include "core/date_time.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

QList<ListRow> SegmentRows(const QList<BlockSpan>& spans, const LevelMap& map) {
    QList<ListRow> rows;
    for (const BlockSpan& span : spans) {
        const double start = map.SecondsOf(span.first);
        const double end = map.SecondsOf(span.last);
        // Rows are numbered from 1, as rows.size() is still 0 when the first is made. The block
        // numbers are stored as plain digits for SpanOfRow to read back, and the two last cells
        // start empty.
        rows << ListRow{{QString::number(rows.size() + 1),
                         QString::number(span.first),
                         QString::number(span.last),
                         FormatSeconds(start),
                         FormatSeconds(end),
                         FormatSegmentDuration(end - start),
                         {},
                         {}}};
    }
    return rows;
}

std::optional<BlockSpan> SpanOfRow(const ListRow& row) {
    // Whole numbers only: a piece's time stamp begins with a number, and so may its text.
    bool hasFirst = false;
    bool hasLast = false;
    const BlockSpan span{row.texts.value(SegmentColumn::kFirstBlock).toLongLong(&hasFirst),
                         row.texts.value(SegmentColumn::kLastBlock).toLongLong(&hasLast)};
    // Both cells must be whole numbers. "12" and "40" give a span, while "12.5", an empty cell or
    // a cell that is not there makes the conversion fail and the row count as one without a span.
    return hasFirst && hasLast ? std::optional(span) : std::nullopt;
}

}  // namespace vormeli
