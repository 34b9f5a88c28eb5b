#include "workflow/live/segment_result.h"

namespace vormeli {

namespace {

constexpr const char* kNothing = "/";

ListRow RowOf(const Segment& segment, const QString& text, const QString& speaker, bool namesAudio) {
    return {.texts = {MeetingClockText(segment.clockSeconds), text, speaker,
                      namesAudio ? segment.path : QString()},
            .image = 0};
}

std::optional<ListRow> RowWithoutRecognition(const Segment& segment, UnrecognizedRow rule) {
    const bool onlyAtStop =
        rule == UnrecognizedRow::PlaceholderAtStop || rule == UnrecognizedRow::EmptyAtStop;
    if (onlyAtStop && !segment.last) {
        return std::nullopt;
    }
    if (rule == UnrecognizedRow::EmptyAtStop) {
        return RowOf(segment, {}, segment.speaker, false);
    }
    return RowOf(segment, kNothing, kNothing, rule == UnrecognizedRow::PlaceholderWithAudio);
}

// It always has a row, and never a caption.
bool IsSinoVoiceFinish(const SegmentResult& result) {
    return result.segment.last && result.timer->engine == Engine::SinoVoice;
}

QString ClockField(qint64 value) {
    const QString digits = QString::number(value);
    return digits.size() == 2 ? digits : "0" + digits;
}

}  // namespace

std::optional<ListRow> SegmentResult::Row() const {
    if (!segment.recognize) {
        return RowWithoutRecognition(segment, timer->unrecognized);
    }
    // Unlike a segment recorded without recognition, it shows as a gap, and keeps its audio.
    if (!words) {
        return RowOf(segment, kUnheardMark, kNothing, true);
    }
    const SegmentWorker& worker = timer->worker;
    if (words->isEmpty() && !worker.deliversEmptyText && !IsSinoVoiceFinish(*this)) {
        return std::nullopt;
    }
    return RowOf(segment, Text(), worker.namesSpeaker ? segment.speaker : kNothing, worker.namesAudio);
}

bool SegmentResult::FeedsCaptions() const {
    return words && timer->worker.feedsCaptions && Row() && !IsSinoVoiceFinish(*this);
}

QString MeetingClockText(qint64 seconds) {
    return ClockField(seconds / 3600) + ":" + ClockField(seconds / 60 % 60) + ":" + ClockField(seconds % 60);
}

}  // namespace vormeli
