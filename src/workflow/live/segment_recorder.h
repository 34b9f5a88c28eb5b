#pragma once

#include <QList>
#include <QObject>

#include <optional>

#include "core/guarded.h"
#include "platform/sound/sound_capture.h"
#include "workflow/live/segment_cutter.h"

namespace vormeli {

// Records the default input without a break into one segment after another, whatever the GUI thread is busy
// with. It is good for one recording.
class SegmentRecorder : public QObject {
    Q_OBJECT

public:
    // Takes hold of the device and creates the first file. Returns what went wrong, or nothing.
    // `nextPath` is called on the capture's thread.
    QString Open(PcmFormat format, Pace pace, const Guarded<LiveSettings>& settings,
                 std::function<QString()> nextPath);
    void Start();
    // Every segment has been signalled on return. False when sound is missing from the last one.
    bool Stop();

    qint64 RecordedSeconds() const { return cutter_ ? cutter_->RecordedSeconds() : 0; }

signals:
    void SegmentFinished(const vormeli::Segment& segment);
    // The device has gone or the disk takes no more. Stop still hands over what was recorded.
    void Failed(const QString& message);

private:
    // On the capture's thread.
    void Keep(Segment segment);
    void Report(const QString& message);

    void HandOver();

    Guarded<QList<Segment>> finished_;
    std::optional<SegmentCutter> cutter_;
    bool reported_ = false;
    // Last, so that it has delivered everything before the cutter goes.
    SoundCapture capture_;
};

}  // namespace vormeli
