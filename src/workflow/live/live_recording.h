#pragma once

#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include "core/output_folders.h"
#include "toolkit/timer.h"
#include "workflow/live/live_session.h"

namespace vormeli {

struct RecordingRequest {
    RecordingSource source = RecordingSource::Microphone;
    // Of the full-quality file; 0 for none.
    int fullRate = 0;
};

// The recordings of one run of the program, one at a time. Only the latest is shown.
class LiveRecording : public QObject {
    Q_OBJECT

public:
    struct Needs {
        const Folders& folders;
        LiveSession::Needs session;
        // As the user may have corrected it.
        std::function<QString()> liveText;
    };

    // The timers become children of `timerOwner`.
    LiveRecording(Needs needs, QObject* timerOwner);

    // Returns what went wrong, or nothing. After a failure all is as it was.
    QString Start(const RecordingRequest& request);
    void Stop() { StopWith({}); }
    // Stops, waits for no request, and saves the texts that have arrived.
    void Close();

    bool IsRecording() const { return !sessions_.empty() && sessions_.back()->IsRecording(); }
    bool IsBusy() const;
    // False when the latest recording's folder could not take all of its text.
    bool IsTextSaved() const { return sessions_.empty() || sessions_.back()->IsTextSaved(); }
    // The latest recording's.
    QString SessionFolder() const;
    qint64 RecordedSeconds() const { return IsRecording() ? sessions_.back()->RecordedSeconds() : 0; }

signals:
    void RecordPhaseBegan();
    void Stopped();
    void Delivered(const vormeli::SegmentResult& result);
    void TitleWordChanged(const QString& word);
    // Something that the user must be told. Connect it queued: it comes in the middle of things.
    void Problem(const QString& message);

private:
    void Follow(LiveSession* session);
    void StopWith(const QString& problem);
    void TickRecordTimer(Timer* timer);
    void OnDelivered(const LiveSession* session, const SegmentResult& result);
    void ShowTitle();

    Needs needs_;
    QString todayFolderName_;
    int segmentCounter_ = 0;
    QList<Timer*> timers_;
    // Stays in the title until the next success.
    QString failureWord_;
    std::vector<std::unique_ptr<LiveSession>> sessions_;
};

}  // namespace vormeli
