#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stop_token>

#include "audio/convert/converter.h"
#include "audio/wav/wav_splitter.h"
#include "core/output_folders.h"
#include "workflow/batch/result_names.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"

namespace vormeli {

// One file of the queue, and what is wanted of it.
struct BatchFile {
    QString source;
    // The source as its row was taken; empty when it could not be read. Its results and pieces are the
    // file's, not the path's.
    QString identity;
    // Of its results, without an extension.
    QString name;
    OutputFolders folders;
    bool writeDoc = false;
    // The length of a subtitle; 0 for none.
    int subtitleSeconds = 0;
    // What the text begins with.
    QString indent;
};

struct BatchPiece {
    // Empty after silence and after a failed request.
    QString text;
    QString audio;
    RecognitionChoice choice;
    // Of the file, this piece included.
    int percent = 0;
};

// Unheard: converted, but the engine did not answer for every piece.
enum class BatchOutcome { Done, Stopped, Failed, Unheard };

// Turns one file into its text and subtitles, on a worker.
//
// The other pages convert and split under the source's name too, at any time. So the audio is recognised from
// a copy that nobody else knows, and each source has a piece folder of its own, replaced when it is converted
// again.
class BatchFileJob {
public:
    struct Needs {
        const Converter& converter;
        const Recognizer& recognizer;
        const EngineChoice& engineChoice;
        // Asked before every piece.
        std::function<bool()> isWanted;
        std::function<void()> onConverted;
        std::function<void(const BatchPiece&)> onPiece;
        // Before the source's piece folders are replaced, with their paths.
        std::function<void(const QStringList&)> onPiecesReplaced;
        // With the results just written that their drive took no note on.
        std::function<void(const UnnotedResults&)> onResultsUnnoted;
        std::stop_token abort;
    };

    BatchFileJob(BatchFile file, Needs needs) : file_(std::move(file)), needs_(std::move(needs)) {}

    // Done only when every piece was answered and the results are on disk. Only such a run replaces results
    // that an earlier one left.
    BatchOutcome Run();

private:
    PieceLength LengthFor(const RecognitionChoice& choice) const;
    BatchOutcome SplitAndRecognizeBatchFile(const QString& wav, PieceLength length);
    bool RecognizePiece(const QString& audio, int percent);
    bool WriteResults() const;

    BatchFile file_;
    Needs needs_;
    // One for each piece so far, and the same joined.
    QStringList texts_;
    QString batchText_;
};

}  // namespace vormeli
