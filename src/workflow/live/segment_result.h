#pragma once

#include <QString>

#include <optional>

#include "core/list_file.h"
#include "workflow/live/record_timers.h"
#include "workflow/live/segment_cutter.h"

namespace vormeli {

// The text of a row whose request failed. It stands where words would, but none were heard.
constexpr const char* kUnheardMark = "识别失败";

struct SegmentResult {
    Segment segment;
    const SegmentRecordTimer* timer = nullptr;
    // Nothing when the request failed, or when none was wanted.
    std::optional<QString> words;
    bool translationWanted = false;
    std::optional<QString> translation;

    bool RecognitionFailed() const { return segment.recognize && !words; }
    bool TranslationFailed() const { return translationWanted && !translation; }
    // Words that could not be translated stand in for their translation.
    QString Text() const { return translation.value_or(words.value_or(QString())); }

    // Its row in the recording list; some engines show none for silence.
    std::optional<ListRow> Row() const;
    bool FeedsCaptions() const;
};

// "01:02:03".
QString MeetingClockText(qint64 seconds);

}  // namespace vormeli
