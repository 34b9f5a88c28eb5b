#include "workflow/batch/batch_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <chrono>

#include "core/files.h"
#include "core/paths.h"
#include "core/scratch_folder.h"
#include "workflow/batch/result_names.h"
#include "workflow/loading/paragraphs.h"
#include "workspace/export/subtitles.h"

namespace vormeli {

namespace {

constexpr qint64 kPieceBytes = 855'360;
constexpr qint64 kSinoVoicePieceBytes = 255'360;

std::chrono::milliseconds WaitBeforeSending(Engine engine) {
    if (engine == Engine::Iflytek) {
        return {};
    }
    return std::chrono::milliseconds(engine == Engine::SinoVoice ? 200 : 100);
}

bool HaveSameBytes(const QString& firstPath, const QString& secondPath, const std::stop_token& abort) {
    constexpr qint64 kBlock = 1 << 20;
    QFile first(firstPath);
    QFile second(secondPath);
    bool same =
        first.size() == second.size() && first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly);
    for (qint64 left = first.size(); same && left > 0; left -= kBlock) {
        same = !abort.stop_requested() && first.read(kBlock) == second.read(kBlock);
    }
    return same;
}

// A file that has the name already may be in use on another page, or be a recording itself, so it stays.
void KeepConvertedAudio(const QString& wav, const QString& stem, const std::stop_token& abort) {
    QString target = stem + ".wav";
    for (int number = 2; FileExists(target); ++number) {
        if (HaveSameBytes(wav, target, abort) || abort.stop_requested()) {
            return;
        }
        target = stem + '(' + QString::number(number) + ").wav";
    }
    QFile::rename(wav, target);
}

// Found again while the source is the same file. The other pages' folders of the same name stay apart.
QString SourcePieceFolder(const BatchFile& file, PieceLength length) {
    const QByteArray key =
        QCryptographicHash::hash(QFile::encodeName(file.identity), QCryptographicHash::Sha1).toHex().left(8);
    return KeptPieceFolder(GetFileName(file.source), file.folders.tempFolder, length) + '-' + key;
}

// Asked before anything is sent, so that no text is heard only to be thrown away.
bool CanTakeResults(const QString& folder) {
    QTemporaryFile probe(folder + "/.probe-XXXXXX");
    return CreateFolder(folder) && probe.open();
}

}  // namespace

BatchOutcome BatchFileJob::Run() {
    const QString& converted = file_.folders.convertedAudioFolder;
    const ScratchFolder scratch(converted);
    const QString wav = scratch.filePath("audio.wav");
    const RecognitionChoice choice = needs_.engineChoice.Current();
    // A source that could not be read when its row was taken may be another recording by now.
    if (file_.identity.isEmpty() || !scratch.isValid() || !CanTakeResults(file_.folders.resultTextFolder) ||
        !needs_.converter.ConvertWav8k(file_.source, choice.Channels(), wav, needs_.abort)) {
        return BatchOutcome::Failed;
    }
    needs_.onConverted();
    const BatchOutcome outcome = SplitAndRecognizeBatchFile(wav, LengthFor(choice));
    KeepConvertedAudio(wav, converted + '/' + file_.name, needs_.abort);
    if (needs_.abort.stop_requested()) {
        return BatchOutcome::Stopped;
    }
    // An attempt that is not complete leaves the results of an earlier one alone; without them, it keeps what
    // it heard, if anything.
    const bool earlier = HasResults(file_.folders.resultTextFolder + '/' + file_.name);
    if (outcome != BatchOutcome::Done && (earlier || texts_.join(QString()).isEmpty())) {
        return outcome;
    }
    const bool written = WriteResults();
    return outcome == BatchOutcome::Done && !written ? BatchOutcome::Failed : outcome;
}

PieceLength BatchFileJob::LengthFor(const RecognitionChoice& choice) const {
    return {.seconds = double(file_.subtitleSeconds),
            .bytes = choice.engine == Engine::SinoVoice ? kSinoVoicePieceBytes : kPieceBytes};
}

BatchOutcome BatchFileJob::SplitAndRecognizeBatchFile(const QString& wav, PieceLength length) {
    WavSplitter splitter(wav, length);
    const QString& temp = file_.folders.tempFolder;
    if (splitter.PieceCount() < 1 || !CreateFolder(temp)) {
        return BatchOutcome::Failed;
    }
    // The keyword hits play their pieces from here, until the source is cut again, either way.
    PieceLength otherWay = length;
    otherWay.seconds = length.BySeconds() ? 0 : 1;
    const QString folder = SourcePieceFolder(file_, length);
    const QString otherFolder = SourcePieceFolder(file_, otherWay);
    needs_.onPiecesReplaced({folder, otherFolder});
    QDir(otherFolder).removeRecursively();
    if (!splitter.RecreateFolder(folder)) {
        return BatchOutcome::Failed;
    }
    bool allAnswered = true;
    for (int number = 1; number <= splitter.PieceCount(); ++number) {
        if (needs_.abort.stop_requested() || !needs_.isWanted()) {
            return BatchOutcome::Stopped;
        }
        const QString audio = PiecePath(folder, number);
        if (!splitter.WritePiece(number, audio, needs_.abort)) {
            return BatchOutcome::Failed;
        }
        allAnswered = RecognizePiece(audio, splitter.PercentAfter(number)) && allAnswered;
    }
    return allAnswered ? BatchOutcome::Done : BatchOutcome::Unheard;
}

bool BatchFileJob::RecognizePiece(const QString& audio, int percent) {
    const RecognitionChoice choice = needs_.engineChoice.Current();
    const std::optional<QString> text = needs_.recognizer.RecognizeFile(
        audio, choice, needs_.abort, {.wait = WaitBeforeSending(choice.engine)});
    texts_ << text.value_or(QString());
    if (BreaksParagraph(texts_.size())) {
        batchText_ += kParagraphBreak;
    } else if (choice.languages.english) {
        batchText_ += BlankBetween(batchText_, texts_.last());
    }
    batchText_ += texts_.last();
    needs_.onPiece({.text = texts_.last(), .audio = audio, .choice = choice, .percent = percent});
    return text.has_value();
}

bool BatchFileJob::WriteResults() const {
    if (!CreateFolder(file_.folders.resultTextFolder)) {
        return false;
    }
    UnnotedResults unnoted;
    const auto write = [&](const QString& path, const QString& text) {
        const bool written = WriteTextFile(path, text);
        if (written && !NoteResultSource(path, file_.identity)) {
            unnoted.insert(path, UnnotedResultOf(path, file_.identity));
        }
        return written;
    };
    const QString stem = file_.folders.resultTextFolder + '/' + file_.name;
    const bool text = write(stem + (file_.writeDoc ? kDocResult : kTextResult), file_.indent + batchText_);
    const bool subtitles = file_.subtitleSeconds == 0 ||
                           write(stem + kSubtitleResult, ClockedSubtitles(texts_, file_.subtitleSeconds));
    if (!unnoted.isEmpty()) {
        needs_.onResultsUnnoted(unnoted);
    }
    return text && subtitles;
}

}  // namespace vormeli
