#pragma once

#include <QString>

#include "core/list_file.h"

namespace vormeli {

// The ".txt" beside a segment's audio, from which a resumed run takes the segment's text.
QString SegmentTextFile(const QString& audioPath);

// Writes the text of a segment row into that file. A row whose audio does not exist has none, which is no
// failure.
[[nodiscard]] bool MirrorSegmentText(const ListRow& row);

}  // namespace vormeli
