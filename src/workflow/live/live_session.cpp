#include "workflow/live/live_session.h"

#include <QDir>

#include <utility>

#include "core/files.h"
#include "core/paths.h"

namespace vormeli {

LiveSession::LiveSession(Needs needs, Plan plan)
    : needs_(needs),
      plan_(std::move(plan)),
      choice_(needs_.engineChoice.Current()),
      segmentNumber_(plan_.firstSegmentNumber),
      queue_(needs_.recognition, plan_.timer) {
    connect(&segmentRecorder_, &SegmentRecorder::SegmentFinished, this, &LiveSession::OnSegmentFinished);
    connect(&segmentRecorder_, &SegmentRecorder::Failed, this, &LiveSession::RecorderFailed);
    connect(&fullRecorder_, &WaveInRecorder::Failed, this, &LiveSession::RecorderFailed);
    connect(&queue_, &SegmentQueue::Delivered, this, &LiveSession::OnDelivered);
    connect(&queue_, &SegmentQueue::Advanced, this, &LiveSession::Advanced);
}

QString LiveSession::Start() {
    QString problem = StartRecorders();
    recording_ = problem.isEmpty();
    if (!recording_) {
        StopRecorders();
        QDir().rmdir(plan_.folder);
    }
    return problem;
}

bool LiveSession::StopRecorders() {
    recording_ = false;
    const bool segmentsWhole = segmentRecorder_.Stop();
    return fullRecorder_.Stop() && segmentsWhole;
}

void LiveSession::KeepText(const QString& text) {
    keptText_ = text;
    const QString path = plan_.folder + kSessionTextFile;
    textSaved_ = text.isEmpty() || (CreateFolder(plan_.folder) && WriteTextFile(path, text));
    if (!textSaved_ && !std::exchange(failureReported_, true)) {
        emit TextNotSaved(path);
    }
}

bool LiveSession::HasFullFile() const {
    return plan_.fullRate > 0 && plan_.timer.engine != Engine::Iflytek;
}

QString LiveSession::StartRecorders() {
    // A folder that cannot be made shows as a file that cannot be created.
    CreateFolder(plan_.folder);
    QString problem = segmentRecorder_.Open(plan_.timer.format, needs_.pace, needs_.recognition.settings,
                                            [this] { return NextSegmentPath(); });
    if (!problem.isEmpty()) {
        return problem;
    }
    if (HasFullFile()) {
        const bool microphone = plan_.timer.source == RecordingSource::Microphone;
        const CaptureStart start =
            fullRecorder_.Start(2, PcmFormat::kBitsPerSample, plan_.fullRate,
                                plan_.folder + (microphone ? kFullMicrophoneFile : kFullComputerFile));
        if (!start.Succeeded()) {
            return start.message;
        }
    }
    segmentRecorder_.Start();
    return {};
}

// Without a full-quality file the segments are the recording, and the cache is no place for that.
QString LiveSession::NextSegmentPath() {
    const QString folder = HasFullFile() ? plan_.tempFolder : plan_.folder;
    const QString prefix = HasFullFile() ? GetFileName(plan_.folder, true) + "_" : QString();
    // Made again each time: a cache that somebody clears away must not end the meeting.
    CreateFolder(folder);
    return UnusedPath(folder + "/" + prefix + QString::number(segmentNumber_++), ".wav");
}

// Another engine may be chosen for a file meanwhile, which also resets the language. The meeting keeps both.
void LiveSession::OnSegmentFinished(const Segment& segment) {
    if (const RecognitionChoice current = needs_.engineChoice.Current(); current.engine == choice_.engine) {
        choice_ = current;
    }
    queue_.Add(segment, choice_);
}

void LiveSession::OnDelivered(const SegmentResult& result) {
    if (keptText_ && !result.Text().isEmpty()) {
        KeepText(*keptText_ + result.Text());
    }
    emit Delivered(result);
}

}  // namespace vormeli
