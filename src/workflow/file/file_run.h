#pragma once

#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

#include "core/workers.h"
#include "workflow/file/file_needs.h"
#include "workflow/file/piece_store.h"
#include "workflow/file/run_outcome.h"
#include "workflow/loading/prepared_audio.h"

namespace vormeli {

// What the user has asked to be recognised.
struct FileOrder {
    PreparedAudio audio;
    Cut cut;
    // The piece length as typed, for the record.
    QString interval;
    // Set when the run is resumed.
    std::optional<PieceTexts> kept;
};

// The cells of a segment-list row for a piece of the file panel's, which has no span of its own: its text and
// audio stand where those of a span do, so that the list's commands find them.
QStringList PieceRowCells(const QString& number, const QString& stamp, const QString& text,
                          const QString& audio);

// A new folder beside the piece folders with a lasting link or copy of each file, for rows that go on naming
// them and have their edits written beside them: no split or resumed run uses it. Empty when it could not be
// made whole.
QString KeepForRows(const QString& source, const QString& tempFolder, PieceLength length,
                    const QStringList& files, std::stop_token abort);

// One recognition of one file, on a worker. The callbacks are called on that worker.
class FileRun {
public:
    struct Callbacks {
        // Asked for every text.
        std::function<bool()> wantsTranslation;
        // An empty text for a piece that failed. A whole file is piece 1.
        std::function<void(int piece, const QString& text)> onText;
        std::function<void(const QString& text)> onTranslation;
        std::function<void(int percent)> onProgress;
        // Set for a whole file whose text makes a row of the segment list. Called before a text that is not
        // empty, with a lasting copy of the audio that was sent, or an empty path when none could be made.
        std::function<void(const QString& audio)> onAudioKept;
    };

    FileRun(const FileNeeds& needs, FileOrder order, Job job, Callbacks callbacks);

    RunOutcome RecognizeWholeFile();
    // Holds `pieceFolders` from its first write to its last.
    RunOutcome SplitAndRecognizeFile(std::mutex& pieceFolders);

private:
    bool OpenStore(const PieceStore& store, const WavSplitter& splitter) const;
    void RecognizePieces(const PieceStore& store, WavSplitter& splitter, const QString& scratchFolder);
    void Deliver(int piece, const std::optional<QString>& text);
    QString KeepAudio(const QString& sent) const;

    const FileNeeds& needs_;
    FileOrder order_;
    Job job_;
    Callbacks callbacks_;
    QString tempFolder_;
    RunOutcome outcome_;
};

}  // namespace vormeli
