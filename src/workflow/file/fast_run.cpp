#include "workflow/file/fast_run.h"

#include <QFile>
#include <QTime>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "core/guarded.h"

namespace vormeli {

namespace {

constexpr std::chrono::milliseconds kGroupPause(6000);
// Each holds a piece in memory, and a server that hangs would let them pile up.
constexpr std::size_t kMostRequestsOutstanding = 64;

QString TimeStamp(qint64 seconds) {
    const QTime clock = QTime(0, 0).addSecs(static_cast<int>(seconds % 86'400));
    return QString("%1：%2：%3").arg(clock.hour()).arg(clock.minute()).arg(clock.second());
}

// Where the piece ends in the recording. Pieces cut by size are not as long as the typed interval.
qint64 PieceEndSeconds(const WavSplitter& splitter, int number) {
    const WavHeader& header = splitter.Header();
    const qint64 end = std::min(number * splitter.PieceBytes(), header.dataSize);
    return header.byteRate > 0 ? end / header.byteRate : 0;
}

// With no audio when `folder` is empty.
QList<QStringList> ListSplitPieces(const QString& folder, int count, bool stamped,
                                   const WavSplitter& splitter) {
    QList<QStringList> rows;
    for (int number = 1; number <= count; ++number) {
        rows.append(PieceRowCells(QString::number(number),
                                  stamped ? TimeStamp(PieceEndSeconds(splitter, number)) : QString(), {},
                                  folder.isEmpty() ? QString() : PiecePath(folder, number)));
    }
    return rows;
}

// The rows' own pieces: the next split of this name replaces those of the piece folder, and a run resumed
// there would take a row's edited text for its own piece's.
QString KeepPieces(const FileOrder& order, const QString& pieceFolder, const QString& tempFolder, int count,
                   std::stop_token abort) {
    QStringList pieces;
    for (int number = 1; number <= count; ++number) {
        pieces << PiecePath(pieceFolder, number);
    }
    return KeepForRows(order.audio.source, tempFolder, order.cut.length, pieces, abort);
}

// Cuts its own copy, because a later run may fill the piece folder with another recording.
std::optional<QString> RecognizeSegmentRowUnisound(const FileNeeds& needs, const PinnedAudio& audio,
                                                   PieceLength length, int number, std::stop_token abort) {
    const QString piece = PiecePath(audio.ScratchFolder(), number);
    if (!WavSplitter(audio.Path(), length).WritePiece(number, piece, abort)) {
        return std::nullopt;
    }
    std::optional<QString> text = needs.recognizer.RecognizeFile(piece, {.engine = Engine::Unisound}, abort);
    QFile::remove(piece);
    return text;
}

// Returns when the last thread has ended.
void StartSegmentThreads(const FileNeeds& needs, int count, std::stop_token abort,
                         const std::function<void(int)>& recognize,
                         const std::function<void()>& onAllStarted) {
    std::deque<std::jthread> threads;
    int started = 0;
    for (int number = 1; number <= count && !abort.stop_requested(); ++number, ++started) {
        if (started > needs.preferences.Get().fastModeBatchSize) {
            if (!needs.pace.Wait(kGroupPause, abort)) {
                return;
            }
            started = 0;
        }
        if (threads.size() == kMostRequestsOutstanding) {
            threads.pop_front();
        }
        if (needs.engineChoice.Current().engine == Engine::Unisound) {
            threads.emplace_back(recognize, number);
        }
    }
    onAllStarted();
}

}  // namespace

RunOutcome RunFastMode(const FileNeeds& needs, const FileOrder& order, bool stamped, std::mutex& pieceFolders,
                       std::stop_token abort, const FastRunCallbacks& callbacks) {
    const QString tempFolder = needs.folders.Get().tempFolder;
    const PieceLength length = order.cut.length;
    const PinnedAudio audio(order.audio, needs.converter, tempFolder, abort);
    std::unique_lock lock(pieceFolders);
    const int count = SplitWavFile(audio.Path(), tempFolder, length, callbacks.onProgress, abort);
    if (count < 1) {
        return {.unusable = true};
    }
    const QString kept =
        KeepPieces(order, PieceFolder(audio.Path(), tempFolder, length), tempFolder, count, abort);
    lock.unlock();
    callbacks.onListed(ListSplitPieces(kept, count, stamped, WavSplitter(audio.Path(), length)));
    Guarded<RunOutcome> outcome;
    const auto recognize = [&](int number) {
        const std::optional<QString> text = RecognizeSegmentRowUnisound(needs, audio, length, number, abort);
        if (text) {
            callbacks.onText(number, *text);
        } else {
            outcome.Update([](RunOutcome& sum) { ++sum.failedPieces; });
        }
    };
    StartSegmentThreads(needs, count, abort, recognize, callbacks.onAllStarted);
    return outcome.Get();
}

}  // namespace vormeli
