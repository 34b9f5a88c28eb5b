/*
 * Recognises one file on a worker, either whole or as numbered pieces whose audio and texts a
 * store keeps for a later resume. Both ways pin the audio first and hand what the recogniser
 * returns to Deliver, which reports the text, counts failures and asks for a translation if one is
 * wanted. Findings gather in outcome_, so an object serves a single run.
 */
#include "workflow/file/file_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>

#include "core/files.h"
#include "core/paths.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

// The services refuse requests that follow each other too closely.
std::chrono::milliseconds WaitBeforePiece(Engine engine) {
    if (engine == Engine::Google || engine == Engine::Ibm) {
        return {};
    }
    return std::chrono::milliseconds(engine == Engine::SinoVoice ? 300 : 100);
}

}  // namespace

QStringList PieceRowCells(const QString& number, const QString& stamp, const QString& text,
                          const QString& audio) {
    // The list ends at the audio column, and the columns not set below stay empty.
    QStringList cells(SegmentColumn::kAudio + 1);
    cells[SegmentColumn::kNumber] = number;
    // Where the piece ends in the recording.
    cells[SegmentColumn::kFirstBlock] = stamp;
    cells[SegmentColumn::kText] = text;
    cells[SegmentColumn::kAudio] = audio;
    return cells;
}

QString KeepForRows(const QString& source, const QString& tempFolder, PieceLength length,
                    const QStringList& files, std::stop_token abort) {
    // Qt replaces the X's with random characters, so each call gets a folder of its own even for
    // the same recording.
    QTemporaryDir folder(KeptPieceFolder(GetFileName(source), tempFolder, length) + "-XXXXXX");
    const bool made = folder.isValid() && std::ranges::all_of(files, [&](const QString& file) {
                          return LinkOrCopy(file, folder.path() + '/' + GetFileName(file, true), abort);
                      });
    // The folder outlives this function only if it is complete. If the second of three files
    // fails, the third is not tried, and the folder goes with the first file in it.
    folder.setAutoRemove(!made);
    return made ? folder.path() : QString();
}

// The temp folder is read once, so a setting changed during the run cannot spread its files over
// two places. The needs are held by reference and must outlive the run.
FileRun::FileRun(const FileNeeds& needs, FileOrder order, Job job, Callbacks callbacks)
    : needs_(needs),
      order_(std::move(order)),
      job_(std::move(job)),
      callbacks_(std::move(callbacks)),
      tempFolder_(needs.folders.Get().tempFolder) {}

RunOutcome FileRun::RecognizeWholeFile() {
    const PinnedAudio audio(order_.audio, needs_.converter, tempFolder_, job_.AbortToken());
    if (!FileExists(audio.Path())) {
        return {.unusable = true};
    }
    const std::optional<QString> text =
        needs_.recognizer.RecognizeFile(audio.Path(), needs_.engineChoice.Current(), job_.AbortToken(),
                                        {.unconverted = order_.audio.channels == 0});
    // Comes before Deliver, so that the receiver of the text already has the audio path. A text of
    // blanks alone passes here, although Deliver does not count it as heard.
    if (callbacks_.onAudioKept && text && !text->isEmpty()) {
        callbacks_.onAudioKept(KeepAudio(audio.Path()));
    }
    Deliver(1, text);
    return outcome_;
}

// Neither the prepared file, which the next namesake replaces and whose folder may hold results, nor the
// user's own.
QString FileRun::KeepAudio(const QString& sent) const {
    const QString folder =
        KeepForRows(order_.audio.source, tempFolder_, order_.cut.length, {sent}, job_.AbortToken());
    // The name must be built just as KeepForRows builds it, or the path would miss the copy.
    return folder.isEmpty() ? QString() : folder + '/' + GetFileName(sent, true);
}

RunOutcome FileRun::SplitAndRecognizeFile(std::mutex& pieceFolders) {
    const PinnedAudio audio(order_.audio, needs_.converter, tempFolder_, job_.AbortToken());
    WavSplitter splitter(audio.Path(), order_.cut.length);
    const PieceStore store(order_.audio.source, tempFolder_, order_.cut);
    const std::scoped_lock lock(pieceFolders);
    // The wait for the lock may have been long, so a stop is honoured here, before anything is
    // written to the piece folder.
    if (job_.StopRequested()) {
        return {.stopped = true};
    }
    // The count is tested first because OpenStore may recreate the folder: a recording that yields
    // no pieces leaves earlier results there alone.
    if (splitter.PieceCount() < 1 || !OpenStore(store, splitter)) {
        return {.unusable = true};
    }
    RecognizePieces(store, splitter, audio.ScratchFolder());
    return outcome_;
}

bool FileRun::OpenStore(const PieceStore& store, const WavSplitter& splitter) const {
    // The accepted texts alone are not enough to go on in the folder; its record must still match
    // too. Otherwise it is recreated, and the kept texts are written back below. With texts 1 to 3
    // kept and the record gone, those three are stored again and recognition still begins at piece
    // 4.
    const bool goesOn = order_.kept && store.Record().Matches();
    if (!goesOn && !splitter.RecreateFolder(store.Folder())) {
        return false;
    }
    if (!store.Note({{ResumeRecord::kMode, order_.cut.length.BySeconds() ? "时长识别" : "普通识别"},
                     {ResumeRecord::kInterval, order_.interval}})) {
        return false;
    }
    // The folder may have been emptied or taken over since the user accepted these texts.
    const PieceTexts kept = order_.kept.value_or(PieceTexts());
    return goesOn ||
           std::ranges::all_of(kept.keys(), [&](int number) { return store.KeepText(number, kept[number]); });
}

void FileRun::RecognizePieces(const PieceStore& store, WavSplitter& splitter, const QString& scratchFolder) {
    const std::stop_token abort = job_.AbortToken();
    const PieceTexts kept = order_.kept.value_or(PieceTexts());
    // Kept texts count as heard, so a resumed run whose remaining pieces are silent does not end
    // as one without words.
    outcome_.heard = std::ranges::any_of(kept, [](const QString& text) { return !text.isEmpty(); });
    // The highest piece with a text, which never falls: with 1, 2 and 5 kept, recognising piece 3
    // leaves it at 5.
    int lastPiece = kept.isEmpty() ? 0 : kept.lastKey();
    // Sent from here, because other recordings of this name are cut into the piece folder too.
    const QString piece = scratchFolder + "/piece.wav";
    for (int number = 1; number <= splitter.PieceCount(); ++number) {
        // Done for kept pieces as well, since the folder may have been recreated without their
        // audio.
        if (!splitter.WritePiece(number, piece, abort) || !store.KeepPiece(number, piece)) {
            outcome_.unusable = true;
            return;
        }
        // A stop takes effect between pieces: the one just cut is not sent, and the one before it
        // has been delivered.
        if (job_.StopRequested()) {
            outcome_.stopped = true;
            return;
        }
        const int percent = splitter.PercentAfter(number);
        IniValues progress{{ResumeRecord::kPercent, QString::number(percent)}};
        if (!kept.contains(number)) {
            // Read for each piece, so that the wait belongs to the engine that receives it.
            const RecognitionChoice choice = needs_.engineChoice.Current();
            const std::optional<QString> text = needs_.recognizer.RecognizeFile(
                piece, choice, abort, {.wait = WaitBeforePiece(choice.engine)});
            if (text && store.KeepText(number, *text)) {
                lastPiece = std::max(lastPiece, number);
                progress.append({ResumeRecord::kLastPiece, QString::number(lastPiece)});
            } else if (text) {
                // The text still reaches the user; only its copy for a resume is missing.
                outcome_.unsaved = true;
            } else if (abort.stop_requested()) {
                // An aborted request is neither delivered nor counted as a failed piece.
                return;
            }
            Deliver(number, text);
        }
        outcome_.unsaved |= !store.Note(progress);
        callbacks_.onProgress(percent);
    }
}

void FileRun::Deliver(int piece, const std::optional<QString>& text) {
    callbacks_.onText(piece, text.value_or(QString()));
    if (!text) {
        ++outcome_.failedPieces;
        return;
    }
    // Silence is not a failure, but it leaves nothing to translate.
    if (text->trimmed().isEmpty()) {
        return;
    }
    outcome_.heard = true;
    if (!callbacks_.wantsTranslation()) {
        return;
    }
    const Translator& translator = needs_.translator;
    if (const auto translation = TranslateWithTextTabLanguages(
            translator.account, *text, translator.textTabLanguages.Get(), job_.AbortToken())) {
        callbacks_.onTranslation(*translation);
    } else {
        ++outcome_.untranslatedPieces;
    }
}

}  // namespace vormeli
