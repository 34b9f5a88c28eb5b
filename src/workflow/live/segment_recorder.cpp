#include "workflow/live/segment_recorder.h"

#include <utility>

namespace vormeli {

QString SegmentRecorder::Open(PcmFormat format, Pace pace, const Guarded<LiveSettings>& settings,
                              std::function<QString()> nextPath) {
    if (const CaptureStart start = capture_.Open(format); !start.Succeeded()) {
        return start.message;
    }
    cutter_.emplace(SegmentCutter::Needs{.format = format,
                                         .pace = pace,
                                         .settings = settings,
                                         .nextPath = std::move(nextPath),
                                         .onSegment = [this](Segment ended) { Keep(std::move(ended)); }});
    return WavWriteMessage(cutter_->Status());
}

void SegmentRecorder::Start() {
    const auto cut = [this](const QByteArray& samples) {
        if (!cutter_->Append(samples)) {
            Report(WavWriteMessage(cutter_->Status()));
        }
    };
    capture_.Start({.onSamples = cut, .onLost = [this] { Report(kCaptureLostMessage); }});
}

bool SegmentRecorder::Stop() {
    capture_.Stop();
    const bool whole = !cutter_ || cutter_->Finish();
    HandOver();
    return whole;
}

void SegmentRecorder::Keep(Segment segment) {
    finished_.Update([&](QList<Segment>& segments) { segments << std::move(segment); });
    QMetaObject::invokeMethod(this, &SegmentRecorder::HandOver, Qt::QueuedConnection);
}

void SegmentRecorder::Report(const QString& message) {
    if (!std::exchange(reported_, true)) {
        QMetaObject::invokeMethod(
            this, [this, message] { emit Failed(message); }, Qt::QueuedConnection);
    }
}

void SegmentRecorder::HandOver() {
    const QList<Segment> segments =
        finished_.Update([](QList<Segment>& waiting) { return std::exchange(waiting, {}); });
    for (const Segment& segment : segments) {
        emit SegmentFinished(segment);
    }
}

}  // namespace vormeli
