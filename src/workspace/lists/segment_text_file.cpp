/*
 * Derives the path of a segment's text file from its audio path and writes the row's text there.
 */
#include "workspace/lists/segment_text_file.h"

#include "core/files.h"
#include "core/paths.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

QString SegmentTextFile(const QString& audioPath) {
    return FolderOfPath(audioPath) + GetFileName(audioPath) + ".txt";
}

bool MirrorSegmentText(const ListRow& row) {
    const QString audio = row.texts.value(SegmentColumn::kAudio);
    // The existence test comes first, so no text file is created for missing audio.
    return !FileExists(audio) || WriteTextFile(SegmentTextFile(audio), row.texts.value(SegmentColumn::kText));
}

}  // namespace vormeli
