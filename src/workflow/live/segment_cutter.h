#pragma once

#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

#include "audio/wav/wav_writer.h"
#include "core/guarded.h"
#include "core/pace.h"

namespace vormeli {

constexpr int kDefaultIntervalSeconds = 10;
constexpr int kLongestIntervalSeconds = 3600;

// What the user may change while a meeting is recorded.
struct LiveSettings {
    int intervalSeconds = kDefaultIntervalSeconds;
    bool recognize = true;
    bool translate = false;
    QString speaker;
    // The second of the recording at which the meeting clock was last set to zero.
    qint64 clockZero = 0;
};

struct Segment {
    QString path;
    // These three are as they were at its last sample, however late anybody hears of it.
    qint64 clockSeconds = 0;
    QString speaker;
    bool recognize = true;
    bool last = false;
};

// Cuts a stream of samples into WAV files by counting them, so the files, joined, are the stream. Each is on
// the disk as it grows. For one thread at a time.
class SegmentCutter {
public:
    struct Needs {
        PcmFormat format;
        Pace pace;
        const Guarded<LiveSettings>& settings;
        std::function<QString()> nextPath;
        std::function<void(Segment)> onSegment;
    };

    // Creates the first file.
    explicit SegmentCutter(Needs needs);

    // After a failure it takes no more.
    bool Append(QByteArrayView samples);
    // Hands over the last segment. False when sound is missing from it.
    bool Finish();
    WavWriteStatus Status() const { return status_; }

    // At the program's pace. Safe on any thread.
    qint64 RecordedSeconds() const;

private:
    void BeginSegment();
    void EndSegment(bool last);

    Needs needs_;
    QString path_;
    std::optional<WavWriter> writer_;
    qint64 segmentBytes_ = 0;
    std::atomic<qint64> recordedBytes_ = 0;
    WavWriteStatus status_ = WavWriteStatus::Good;
};

}  // namespace vormeli
