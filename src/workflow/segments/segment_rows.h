#pragma once

#include <QList>

#include <optional>

#include "audio/levels/silence_split.h"
#include "core/list_file.h"

namespace vormeli {

constexpr int kRecognizedImage = 1;

QList<ListRow> SegmentRows(const QList<BlockSpan>& spans, const LevelMap& map);

// Nothing for a row without a span, such as one that the file panel added.
std::optional<BlockSpan> SpanOfRow(const ListRow& row);

}  // namespace vormeli
