/*
 * Drives the batch run from a timer, with one worker for one file. A tick that finds the run on
 * and no worker busy enters ConvertQueue, which takes the first queued row and starts
 * ConvertQueueThread on a copy of all it needs. The worker posts its news back, so the queue,
 * rowInHand_ and indent_ change outside it; on_ is the one member it reads directly, and is
 * therefore atomic. When a worker ends, OnThreadEnded goes on to the next file or leaves that to
 * the timer.
 */
#include "workflow/batch/batch_run.h"

#include <chrono>
#include <utility>

#include "core/text.h"
#include "workflow/batch/queue_row.h"
#include "workflow/batch/result_names.h"
#include "workflow/loading/paragraphs.h"

namespace vormeli {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTick(3000);
constexpr milliseconds kRestAfterFile(1000);
constexpr int kDefaultSubtitleSeconds = 50;

// Text that yields 0 or less falls back to 50. The result is thus above 0, and the 0 that TakeRow
// passes can only mean that no subtitles are wanted.
int SubtitleSeconds(const Preferences& preferences) {
    const int seconds = IntegerValue(preferences.pieceSeconds);
    return seconds > 0 ? seconds : kDefaultSubtitleSeconds;
}

const char* StatusAfter(BatchOutcome outcome) {
    switch (outcome) {
        case BatchOutcome::Done:
            return QueueStatus::kDone;
        case BatchOutcome::Stopped:
            // Back to queued, so the next start takes the file up again.
            return QueueStatus::kQueued;
        case BatchOutcome::Unheard:
            return QueueStatus::kUnheard;
        default:
            return QueueStatus::kFailed;
    }
}

}  // namespace

BatchRun::BatchRun(Needs needs, QObject* parent)
    : QObject(parent), needs_(needs), timer_(new Timer("批量时钟", needs.pace, this)) {
    connect(timer_, &Timer::timeout, this, &BatchRun::TickBatchTimer);
}

void BatchRun::Start() {
    // The first file starts at a tick, not here, and its text is to have no indent. A file still
    // in work keeps the indent copied into its BatchFile.
    indent_.clear();
    needs_.queue.Save();
    SetOn(true);
}

void BatchRun::Stop() {
    SetOn(false);
}

void BatchRun::Abandon() {
    SetOn(false);
    workers_.AbandonAll();
    // The exchange clears rowInHand_, so the row is given back only once.
    needs_.queue.SetStatus(std::exchange(rowInHand_, RowId::None), QueueStatus::kQueued);
}

void BatchRun::SetOn(bool on) {
    on_ = on;
    // on_ is set before the signal, so its receivers already see the new state in IsOn.
    timer_->SetPeriod(on ? kTick : milliseconds(0));
    emit Toggled(on);
}

void BatchRun::TickBatchTimer() {
    if (on_ && !workers_.IsBusy()) {
        ConvertQueue();
    }
}

// The queue is asked afresh for every file, so it may change in any way meanwhile.
void BatchRun::ConvertQueue() {
    BatchQueue& queue = needs_.queue;
    for (RowId row = queue.FirstQueued(); row != RowId::None; row = queue.FirstQueued()) {
        // Marking the row takes it out of the queued ones; without that FirstQueued would return
        // it for ever.
        if (queue.CellText(queue.IndexOf(row), QueueColumn::kPath).isEmpty()) {
            queue.SetStatus(row, QueueStatus::kNoPath);
            continue;
        }
        workers_.StartWorkerThread(
            [this, file = TakeRow(row)](const Job& job) { ConvertQueueThread(file, job); },
            [this, row] { OnThreadEnded(row); });
        return;
    }
    // While a folder search is running the run stays on, and a later tick looks again. Otherwise
    // it is switched off before Completed, whose receivers find it already off.
    if (!queue.IsSearching()) {
        queue.Save();
        SetOn(false);
        emit Completed();
    }
}

BatchFile BatchRun::TakeRow(RowId row) {
    BatchQueue& queue = needs_.queue;
    const OutputFolders folders = needs_.folders.Get();
    const QString source = queue.CellText(queue.IndexOf(row), QueueColumn::kPath);
    const QString identity = SourceIdentity(source);
    rowInHand_ = row;
    return {.source = source,
            .identity = identity,
            .name = queue.Take(row, folders.resultTextFolder, identity),
            .folders = folders,
            .writeDoc = needs_.options.writeDoc,
            .subtitleSeconds = needs_.options.writeSubtitles ? SubtitleSeconds(needs_.preferences.Get()) : 0,
            .indent = indent_};
}

void BatchRun::ConvertQueueThread(const BatchFile& file, const Job& job) {
    const QString& name = file.name;
    bool converted = false;
    const auto onConverted = [&] {
        converted = true;
        // The name is captured by value, because the posted call may run after this function has
        // returned.
        job.Post([this, name] { OnConverted(name); });
    };
    const auto onPiece = [&](const BatchPiece& piece) {
        job.Post([this, name, piece] { emit PieceRecognized(name, piece); });
    };
    const auto onPiecesReplaced = [&](const QStringList& folders) {
        job.Post([this, folders] { emit PiecesReplaced(folders); });
    };
    const auto onResultsUnnoted = [&](const UnnotedResults& results) {
        job.Post([this, results] { needs_.queue.RememberUnnotedResults(results); });
    };
    const BatchOutcome outcome = BatchFileJob(file, {.converter = needs_.converter,
                                                     .recognizer = needs_.recognizer,
                                                     .engineChoice = needs_.engineChoice,
                                                     .isWanted = [this] { return IsOn(); },
                                                     .onConverted = onConverted,
                                                     .onPiece = onPiece,
                                                     .onPiecesReplaced = onPiecesReplaced,
                                                     .onResultsUnnoted = onResultsUnnoted,
                                                     .abort = job.AbortToken()})
                                     .Run();
    // Before the rest, so that a crash during it does not send the file again.
    job.Post([this, outcome] { OnFileEnded(outcome); });
    // A file that never got through conversion needs no rest and leaves indent_ alone, so the next
    // text can still be the first. During the rest the worker counts as busy, which holds back the
    // next file.
    if (converted) {
        needs_.pace.Wait(kRestAfterFile, job.AbortToken());
        // Only now: a quick stop and start during the file must not take it from the files after it.
        job.Post([this] { indent_ = kIndent; });
    }
}

void BatchRun::OnConverted(const QString& name) {
    needs_.queue.SetStatus(rowInHand_, QueueStatus::kRecognizing);
    emit RecognitionStarted(name);
}

void BatchRun::OnFileEnded(BatchOutcome outcome) {
    needs_.queue.SetStatus(std::exchange(rowInHand_, RowId::None), StatusAfter(outcome));
    emit FileEnded();
}

// After the list's last row the run goes on, or ends, at the next tick.
void BatchRun::OnThreadEnded(RowId row) {
    // With five rows, the end of row index 2 leads straight to the next file, while index 4 waits
    // for the timer. After a stop, TickBatchTimer does nothing.
    if (needs_.queue.IndexOf(row) != needs_.queue.RowCount() - 1) {
        TickBatchTimer();
    }
}

}  // namespace vormeli
