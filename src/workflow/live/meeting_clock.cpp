/*
 * Shows how long a meeting has been recorded, ticking once a second from Start. The time is the
 * recorder's own count of seconds less a zero point kept in the shared live settings. A confirmed
 * click therefore moves only that point and leaves the recording alone.
 */
#include "workflow/live/meeting_clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "toolkit/events.h"
#include "toolkit/theme.h"
#include "workflow/live/segment_result.h"

namespace vormeli {

MeetingClock::MeetingClock(Guarded<LiveSettings>& settings, std::function<qint64()> recordedSeconds,
                           Dialogs& dialogs, Pace pace)
    : QLabel(MeetingClockText(0)),
      settings_(settings),
      recordedSeconds_(std::move(recordedSeconds)),
      timer_(new Timer("记录时间", pace, this)) {
    setObjectName("透明标签4");
    setToolTip("录音时长，点击可归零");
    setCursor(Qt::PointingHandCursor);
    SetRole(this, Role::Headline);
    connect(timer_, &Timer::timeout, this, &MeetingClock::CountRecordingTime);
    OnLeftPress(this, [this, &dialogs] {
        if (dialogs.Confirm("是否将时间进行归零？")) {
            // Read after the answer, so the seconds that pass while the dialog is open are not
            // shown.
            CountFrom(recordedSeconds_());
            setText(MeetingClockText(0));
        }
    });
}

void MeetingClock::Start() {
    CountFrom(0);
    setText(MeetingClockText(0));
    timer_->SetPeriod(std::chrono::seconds(1));
    SetColour(kDangerColor);
}

void MeetingClock::Stop() {
    timer_->SetPeriod({});
    CountFrom(0);
    SetColour(kTextColor);
}

// A busy window misses ticks; the recording does not.
void MeetingClock::CountRecordingTime() {
    // Catches up after missed ticks and still moves on when the recorder's count lags. With 10
    // shown and a zero point of 12, 25 recorded seconds give 13, and 20 give 11.
    seconds_ = std::max(seconds_ + 1, recordedSeconds_() - settings_.Get().clockZero);
    setText(MeetingClockText(seconds_));
}

void MeetingClock::CountFrom(qint64 recordedSecond) {
    seconds_ = 0;
    settings_.Update([&](LiveSettings& live) { live.clockZero = recordedSecond; });
}

void MeetingClock::SetColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

}  // namespace vormeli
