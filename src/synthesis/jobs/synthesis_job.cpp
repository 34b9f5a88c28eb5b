/*
 * Turns a text into one MP3 with an engine's speaker, on the thread of the caller. A short text is
 * spoken in one call; a long one is cut into pieces, each made into a WAV in a scratch folder,
 * then joined and encoded. An empty optional from any step travels up as failure, and one stop
 * token is handed to all the slow steps. RunSynthesisJob wraps this in a job object and reports
 * the outcome, while RunVoiceTest speaks one sample straight into the temp folder.
 */
#include "synthesis/jobs/synthesis_job.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "audio/wav/wav_file_merge.h"
#include "audio/wav/wav_header.h"
#include "core/code_page.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/scratch_folder.h"
#include "core/text.h"

namespace vormeli {

namespace {

using namespace std::chrono_literals;

// GBK takes two bytes for a Chinese character, so 30 bytes hold 15 of them.
constexpr qsizetype kContentBytes = 30;

// Goes by whole code points, since a rare ideograph takes two QChars and neither half counts as a
// letter. Ideographs do count; punctuation, blanks and an empty text give false.
bool HasWords(const QString& text) {
    return std::ranges::any_of(text.toUcs4(), [](char32_t code) { return QChar::isLetterOrNumber(code); });
}

// Serves one Run. It keeps references to the context and the reports, so both must outlive it.
class SynthesisJob {
public:
    SynthesisJob(const SynthesisContext& context, const SynthesisReports& reports, QString out,
                 std::stop_token abort)
        : context_(context),
          engine_(context.engine),
          reports_(reports),
          out_(std::move(out)),
          abort_(std::move(abort)),
          scratch_(context.tempFolder) {}

    std::optional<ArchivedSound> Run(const QString& text) {
        if (!scratch_.isValid() || !CreateFolder(FolderOfPath(out_))) {
            return std::nullopt;
        }
        const bool isLong = engine_.IsLongText(text);
        // Must come before either branch, as Speak calls speaker_.
        speaker_ = engine_.open(context_.access, isLong ? SpeechPurpose::LongText : SpeechPurpose::ShortText,
                                abort_);
        const Converter::Output mp3 = isLong ? SynthesizeLongText(text) : SynthesizeShortText(text);
        if (!mp3) {
            return std::nullopt;
        }
        // voiceName_ is filled by Speak, so it can be read only now. If the voice was changed
        // during a long text, this is the voice of the last piece.
        return ArchivedSound{LeftGbkBytes(text, kContentBytes), voiceName_, *mp3};
    }

private:
    // An engine that speaks MP3 writes the final file directly; one that speaks WAV goes through
    // the scratch folder and the converter.
    Converter::Output SynthesizeShortText(const QString& text) {
        if (engine_.speaksWav) {
            return Speak(text, WholeWav()) ? context_.converter.ConvertToMp3(WholeWav(), abort_)
                                           : std::nullopt;
        }
        return Speak(text, out_) ? Converter::Output(out_) : std::nullopt;
    }

    Converter::Output SynthesizeLongText(const QString& text) {
        const QStringList characters = SplitCharactersAndLineBreaks(text);
        QStringList pieceWavs;
        // Positions count from 1. With pieces of 300, a text of 700 characters gives 1 to 300, 301
        // to 600 and 601 to 900, the last range passing the end. An engine with long texts needs
        // pieceCharacters above 0, or first would never advance.
        for (qsizetype first = 1; first <= characters.size(); first += engine_.pieceCharacters) {
            if (engine_.showsPieceProgress) {
                reports_.progress(int(first), int(characters.size()));
            }
            const QString piece = JoinCharacters(characters, first, first + engine_.pieceCharacters - 1);
            const std::optional<QString> wav = SynthesizePiece(piece, QString::number(first));
            // A service may refuse a last full stop or a row of blanks, and no word is lost by that.
            if (wav) {
                pieceWavs << *wav;
            } else if (HasWords(piece)) {
                return std::nullopt;
            }
            if (!context_.pace.Wait(engine_.waitAfterPiece, abort_)) {
                return std::nullopt;
            }
        }
        return FinishLongSynthesis(pieceWavs);
    }

    // For a WAV engine both paths are the same file, so nothing is left to convert. A WAV with a
    // header but no samples counts as a failed piece, and the caller then decides by the words in
    // it.
    std::optional<QString> SynthesizePiece(const QString& piece, const QString& name) {
        const QString spoken = scratch_.filePath("piece-" + name + engine_.Extension());
        const QString wav = scratch_.filePath("piece-" + name + ".wav");
        const bool made = Speak(piece, spoken) &&
                          (engine_.speaksWav || context_.converter.ConvertWavStereo8k(spoken, wav, abort_));
        return made && ReadWavHeader(wav).dataSize > 0 ? std::optional(wav) : std::nullopt;
    }

    Converter::Output FinishLongSynthesis(const QStringList& pieceWavs) {
        // Happens when every piece was refused and none held words.
        if (pieceWavs.isEmpty()) {
            return std::nullopt;
        }
        // The bar counts the pieces as they are joined.
        const int pieces = int(pieceWavs.size());
        reports_.progress(0, pieces);
        const auto appended = [&](qsizetype joined) { reports_.progress(int(joined), pieces); };
        if (!MergeWavFilesInto(pieceWavs, WholeWav(), abort_, appended)) {
            return std::nullopt;
        }
        if (!context_.pace.Wait(engine_.waitBeforeEncoding, abort_)) {
            return std::nullopt;
        }
        Converter::Output mp3 = context_.converter.ConvertToMp3(WholeWav(), abort_);
        // The result is ignored on purpose of order: the MP3 is already made, and RunSynthesisJob
        // checks for a stop itself.
        context_.pace.Wait(1000ms, abort_);
        return mp3;
    }

    // Takes one copy of the settings, so the voice name kept is the one the text was spoken with.
    bool Speak(const QString& text, const QString& path) {
        const VoiceSettings settings = context_.settings.Get();
        voiceName_ = settings.voiceName;
        return speaker_(text, settings, path);
    }

    // The converter names the MP3 after it.
    QString WholeWav() const { return scratch_.filePath(GetFileName(out_) + ".wav"); }

    const SynthesisContext& context_;
    const SynthesisEngine& engine_;
    const SynthesisReports& reports_;
    const QString out_;
    const std::stop_token abort_;
    const ScratchFolder scratch_;
    Speaker speaker_;
    QString voiceName_;
};

}  // namespace

void RunSynthesisJob(const SynthesisContext& context, const QString& text, const QString& out,
                     const SynthesisReports& reports, std::stop_token abort) {
    // The job object, with its scratch folder member, is destroyed at the end of this statement,
    // before the outcome is reported.
    std::optional<ArchivedSound> sound = SynthesisJob(context, reports, out, abort).Run(text);
    // An abandoned job gets no row, and a sound without one would lie in the folder unknown.
    if (sound && abort.stop_requested()) {
        QFile::remove(sound->path);
        sound.reset();
    }
    // Reported before the pause below, so the result does not wait for it; the pause only holds
    // the worker.
    reports.finished(sound);
    if (!context.engine.IsLongText(text)) {
        context.pace.Wait(context.engine.waitAfterShortText, abort);
    }
}

std::optional<QString> RunVoiceTest(const SynthesisContext& context, std::stop_token abort) {
    const SynthesisEngine& engine = context.engine;
    const Speaker speaker = engine.open(context.access, SpeechPurpose::VoiceTest, abort);
    // Read once, so that the sentence and the voice speaking it come from the same settings.
    const VoiceSettings settings = context.settings.Get();
    // Recordings and conversions keep numbered files in the temp folder too.
    const QString path = UnusedPath(
        context.tempFolder + '/' + QString::number(RandomBetween(1, engine.test.highestFileNumber)),
        engine.Extension());
    const bool spoken =
        CreateFolder(context.tempFolder) && speaker(engine.test.sentence(settings), settings, path);
    return spoken ? std::optional(path) : std::nullopt;
}

}  // namespace vormeli
