#pragma once

#include <QObject>

#include <atomic>

#include "core/pace.h"
#include "core/preferences.h"
#include "core/workers.h"
#include "toolkit/timer.h"
#include "workflow/batch/batch_file.h"
#include "workflow/batch/batch_options.h"
#include "workflow/batch/batch_queue.h"

namespace vormeli {

// Works through the queue, one file at a time, and keeps the rows' statuses true.
class BatchRun : public QObject {
    Q_OBJECT

public:
    struct Needs {
        BatchQueue& queue;
        const BatchOptions& options;
        const Folders& folders;
        const SharedPreferences& preferences;
        const EngineChoice& engineChoice;
        const Recognizer& recognizer;
        const Converter& converter;
        Pace pace;
    };

    BatchRun(Needs needs, QObject* parent);

    void Start();
    // The piece in hand is finished first. After a quick new start its file simply carries on.
    void Stop();
    // Gives up at once; the row in hand is queued again.
    void Abandon();

    bool IsOn() const { return on_; }
    bool IsBusy() const { return on_ || workers_.IsBusy(); }

signals:
    void Toggled(bool on);
    void RecognitionStarted(const QString& name);
    void PieceRecognized(const QString& name, const vormeli::BatchPiece& piece);
    // Earlier pieces in these folders are gone or cut anew.
    void PiecesReplaced(const QStringList& folders);
    void FileEnded();
    // Nothing is left in the queue. Never after a stop.
    void Completed();

private:
    void SetOn(bool on);
    void TickBatchTimer();
    void ConvertQueue();
    BatchFile TakeRow(RowId row);
    void ConvertQueueThread(const BatchFile& file, const Job& job);
    void OnConverted(const QString& name);
    void OnFileEnded(BatchOutcome outcome);
    void OnThreadEnded(RowId row);

    Needs needs_;
    Timer* timer_;
    std::atomic<bool> on_ = false;
    RowId rowInHand_ = RowId::None;
    // Every text of a run but its first is indented.
    QString indent_;
    Workers workers_;
};

}  // namespace vormeli
