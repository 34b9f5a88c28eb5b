/*
 * Turns list rows into pairs of coloured runs, a heading and a text, through one routine that adds
 * the brackets and line breaks.
 */
#include "workspace/export/transcript.h"

#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

void AppendEntry(Transcript& transcript, const QString& heading, const QString& text) {
    transcript << TranscriptRun{"\r\n[" + heading + "] ", Qt::red}
               << TranscriptRun{"\r\n[" + text + "] ", Qt::black};
}

}  // namespace

Transcript RecordingTranscript(const QList<ListRow>& rows, Speakers speakers) {
    Transcript transcript;
    for (const ListRow& row : rows) {
        QString heading = row.texts.value(RecordingColumn::kTime);
        if (speakers == Speakers::Named) {
            // Only the inner brackets are added here, as AppendEntry puts the outer ones: time
            // "00:05" and speaker "A" come out as "[00:05][A] ".
            heading += "][" + row.texts.value(RecordingColumn::kSpeaker);
        }
        AppendEntry(transcript, heading, row.texts.value(RecordingColumn::kText));
    }
    return transcript;
}

Transcript SegmentTranscript(const QList<ListRow>& rows) {
    Transcript transcript;
    for (const ListRow& row : rows) {
        const QString text = row.texts.value(SegmentColumn::kText);
        // Recording rows have no such test, so an empty one there shows as "[] ".
        if (!text.isEmpty()) {
            AppendEntry(transcript, row.texts.value(SegmentColumn::kStart), text);
        }
    }
    return transcript;
}

}  // namespace vormeli
