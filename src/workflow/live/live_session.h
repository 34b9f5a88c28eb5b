#pragma once

#include <QObject>
#include <QString>

#include "audio/record/wave_in_recorder.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/live/segment_queue.h"
#include "workflow/live/segment_recorder.h"

namespace vormeli {

// One recording: its folder, its recorders and its requests. It lives on after its stop, and after the start
// of the next one, until its last text is in its folder.
class LiveSession : public QObject {
    Q_OBJECT

public:
    struct Needs {
        const EngineChoice& engineChoice;
        SegmentQueue::Needs recognition;
        Pace pace;
    };

    struct Plan {
        const SegmentRecordTimer& timer;
        // Does not exist yet.
        QString folder;
        QString tempFolder;
        // Of the full-quality file; 0 for none.
        int fullRate = 0;
        int firstSegmentNumber = 1;
    };

    LiveSession(Needs needs, Plan plan);

    // Returns what went wrong, or nothing. A failed start leaves no file and no folder.
    QString Start();
    // Finishes the sound files; false when sound is missing from the end of one.
    bool StopRecorders();
    // Writes the text into the folder, and again, longer, whenever a late result arrives.
    void KeepText(const QString& text);
    void AbandonRequests() { queue_.Abandon(); }

    bool IsRecording() const { return recording_; }
    bool IsFinished() const { return !recording_ && queue_.IsEmpty(); }
    bool IsTextSaved() const { return textSaved_; }
    QString Folder() const { return plan_.folder; }
    qint64 RecordedSeconds() const { return segmentRecorder_.RecordedSeconds(); }
    QString TitleWord() const { return queue_.TitleWord(); }
    // Only once the recorders have stopped.
    int NextSegmentNumber() const { return segmentNumber_; }

signals:
    void Delivered(const vormeli::SegmentResult& result);
    void Advanced();
    // The recording cannot go on.
    void RecorderFailed(const QString& message);
    // Comes once at most.
    void TextNotSaved(const QString& path);

private:
    bool HasFullFile() const;
    QString StartRecorders();
    QString NextSegmentPath();
    void OnSegmentFinished(const Segment& segment);
    void OnDelivered(const SegmentResult& result);

    Needs needs_;
    Plan plan_;
    RecognitionChoice choice_;
    int segmentNumber_;
    bool recording_ = false;
    std::optional<QString> keptText_;
    bool textSaved_ = true;
    bool failureReported_ = false;
    SegmentQueue queue_;
    WaveInRecorder fullRecorder_;
    SegmentRecorder segmentRecorder_;
};

}  // namespace vormeli
