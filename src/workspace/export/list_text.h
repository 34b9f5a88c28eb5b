#pragma once

#include <QList>
#include <QString>

#include "core/list_file.h"

namespace vormeli {

// The rows' texts, three to a paragraph. Paragraphs are indented, except the first of the recording list.
QString RecordingListText(const QList<ListRow>& rows);
QString SegmentListText(const QList<ListRow>& rows);

}  // namespace vormeli
