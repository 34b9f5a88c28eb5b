#pragma once

#include <QLabel>

#include <functional>

#include "core/guarded.h"
#include "toolkit/dialogs.h"
#include "toolkit/timer.h"
#include "workflow/live/segment_cutter.h"

namespace vormeli {

// How long the meeting has run. A click sets it to zero.
class MeetingClock : public QLabel {
    Q_OBJECT

public:
    MeetingClock(Guarded<LiveSettings>& settings, std::function<qint64()> recordedSeconds, Dialogs& dialogs,
                 Pace pace);

    void Start();
    // It goes on showing the last time.
    void Stop();

private:
    void CountRecordingTime();
    void CountFrom(qint64 recordedSecond);
    void SetColour(const QColor& colour);

    Guarded<LiveSettings>& settings_;
    std::function<qint64()> recordedSeconds_;
    Timer* timer_;
    qint64 seconds_ = 0;
};

}  // namespace vormeli
