/*
 * Turns requests for audio work into ffmpeg commands, each made of a line of options, the sources
 * and any numbers, and sends them through Run. Conversions that choose their own output path get
 * it from WavPathIn or UnusedPathIn and pass through RunInto; the others use the caller's path.
 * Run checks the paths, has ffmpeg write a draft in a scratch folder, has the draft checked, and
 * only then moves it to the output path. A failure at any step ends the chain before the move.
 */
#include "audio/convert/converter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>

#include "audio/wav/wav_header.h"
#include "audio/wav/wav_layout.h"
#include "audio/wav/wav_normalize.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/scratch_folder.h"

namespace vormeli {

namespace {

using Output = Converter::Output;

// Any count other than 1 gives the stereo line.
const FfmpegLine& Wav8kLine(int channels) {
    return channels == 1 ? kWavMono8kLine : kWavStereo8kLine;
}

// Running the line on this file would give the same file.
bool IsAlreadyConverted(const QString& path, const FfmpegLine& line) {
    const WavHeader header = ReadWavHeader(path);
    // The header must match, byte for byte, the one that would be built for this format and file
    // size, so a file with the right samples but a different header counts as not converted. The
    // rate test turns away lines that settle no format.
    return line.format.rate > 0 && header.dataSize > 0 &&
           header.bytes == BuildWavHeader(line.format, QFileInfo(path).size() - kWavHeaderSize);
}

bool Holds16BitPcm(const QString& path) {
    const std::optional<WavLayout> layout = ReadWavLayout(path);
    // A raw file is accepted by its extension alone, since it has no header to ask.
    return IsRawPcmPath(path) ||
           (layout && layout->IsPcm() && layout->fmt.bitsPerSample == PcmFormat::kBitsPerSample);
}

Output WavPathIn(const QString& folder, const QString& source, const FfmpegLine& line) {
    if (!CreateFolder(folder)) {
        return std::nullopt;
    }
    const QString stem = folder + '/' + GetFileName(source);
    // Run never writes over a source, so a source that sits at the output path and still needs
    // work gets a second name. One that needs none keeps its path, and Run then succeeds without
    // starting ffmpeg.
    const bool wouldDamage = IsSameFile(source, stem + ".wav") && !IsAlreadyConverted(source, line);
    return stem + (wouldDamage ? "_转换.wav" : ".wav");
}

Output UnusedPathIn(const QString& folder, const QString& name, const QString& extension) {
    return CreateFolder(folder) ? Output(UnusedPath(folder + '/' + name, extension)) : std::nullopt;
}

// Files other than WAV only have to be non-empty. A WAV must declare some sample data as well,
// because a header alone already gives it a size.
bool FinishOutput(const QString& path, std::stop_token abort) {
    if (!IsWavPath(path)) {
        return QFileInfo(path).size() > 0;
    }
    const std::optional<WavLayout> layout = ReadWavLayout(path);
    return layout && layout->declaredDataSize > 0 && NormalizeWavHeader(path, abort);
}

bool MoveIntoPlace(const QString& from, const QString& to, bool replace) {
    if (!replace) {
        // QFile::rename refuses a name that is taken, so a file that appeared while ffmpeg was
        // running survives. The replacing branch needs the standard library's rename, which
        // overwrites.
        return QFile::rename(from, to);
    }
    std::error_code error;
    std::filesystem::rename(QFile(from).filesystemFileName(), QFile(to).filesystemFileName(), error);
    return !error;
}

}  // namespace

Converter::Converter(const QString& runDirectory, const ProcessRunner& runner, const Folders& folders)
    : program_(runDirectory + "/Encoder/ffmpeg"), runner_(runner), folders_(folders) {}

bool Converter::IsReady() const {
    const QFileInfo program(program_);
    return program.isFile() && program.isExecutable();
}

Output Converter::ConvertToWav8k(const QString& in, int channels, std::stop_token abort) const {
    const FfmpegLine& line = Wav8kLine(channels);
    return RunInto({line, {in}}, WavPathIn(folders_.Get().convertedAudioFolder, in, line), abort);
}

Output Converter::ConvertToWavStereo8k(const QString& in, std::stop_token abort) const {
    return ConvertToWav8k(in, 2, abort);
}

Output Converter::ConvertToWavMono8k(const QString& in, std::stop_token abort) const {
    return ConvertToWav8k(in, 1, abort);
}

Output Converter::PreprocessToWavStereo8k(const QString& in, std::stop_token abort) const {
    return ConvertToWavStereo8k(in, abort);
}

Output Converter::PreprocessToWavMono8k(const QString& in, std::stop_token abort) const {
    return ConvertToWavMono8k(in, abort);
}

Output Converter::ConvertToPcmEntry(const QString& in, PcmEntry entry, std::stop_token abort) const {
    const int channels = entry == PcmEntry::Mono8k ? 1 : 2;
    if (!in.endsWith("mp3", Qt::CaseInsensitive)) {
        return ConvertToWav8k(in, channels, abort);
    }
    const ScratchFolder scratch(folders_.Get().tempFolder);
    // Carries the source's name because the second conversion names its output after its input.
    // The folder must stay in scope until that conversion has read the file.
    const QString decoded = scratch.filePath(GetFileName(in) + ".wav");
    const bool ready = scratch.isValid() && ConvertWav8k(in, channels, decoded, abort);
    return ready ? ConvertToWav8k(decoded, channels, abort) : std::nullopt;
}

Output Converter::ConvertToTempWavStereo8k(const QString& in, std::stop_token abort) const {
    return RunInto({kWavStereo8kLine, {in}}, WavPathIn(folders_.Get().tempFolder, in, kWavStereo8kLine),
                   abort);
}

bool Converter::ConvertWav8k(const QString& in, int channels, const QString& out,
                             std::stop_token abort) const {
    return Run({Wav8kLine(channels), {in}}, out, abort);
}

bool Converter::ConvertWavStereo8k(const QString& in, const QString& out, std::stop_token abort) const {
    return ConvertWav8k(in, 2, out, abort);
}

bool Converter::ConvertWavMono8k(const QString& in, const QString& out, std::stop_token abort) const {
    return ConvertWav8k(in, 1, out, abort);
}

bool Converter::ConvertWavStereo16k(const QString& in, const QString& out, std::stop_token abort) const {
    return Run({kWavStereo16kLine, {in}}, out, abort);
}

bool Converter::ConvertToRawPcm8k(const QString& in, const QString& out, std::stop_token abort) const {
    return Run({kRawPcm8kLine, {in}}, out, abort);
}

Output Converter::ConvertToMp3(const QString& in, std::stop_token abort) const {
    // Checked before UnusedPathIn, which would create the output folder even for a missing source.
    if (!FileExists(in)) {
        return std::nullopt;
    }
    const Output out = UnusedPathIn(folders_.Get().ttsOutputFolder, GetFileName(in), ".mp3");
    return RunInto({kByExtensionLine, {in}}, out, abort);
}

Output Converter::AdjustMusicVolume(const QString& in, int step, std::stop_token abort) const {
    // There are 19 gains, so steps 0 and 20 both give nothing. Step 1 is -40 dB, step 8 is -5 dB
    // and step 9 jumps to 10 dB.
    if (step < 1 || step > std::ssize(kMusicGains)) {
        return std::nullopt;
    }
    const Output out =
        UnusedPathIn(folders_.Get().tempFolder, QString::number(RandomBetween(1, 100)), ".wav");
    return RunInto({kVolumeLine, {in}, {static_cast<double>(kMusicGains[step - 1])}}, out, abort);
}

bool Converter::ConvertByExtension(const QString& in, const QString& out, std::stop_token abort) const {
    return Run({kByExtensionLine, {in}}, out, abort);
}

bool Converter::RunClipCommand(const QString& in, double startSeconds, double lengthSeconds,
                               const QString& out, std::stop_token abort) const {
    // Coding to 16-bit PCM only leaves the sound unchanged when the source holds such samples and
    // the output can store them. Everything else is copied, with cuts at packet borders.
    const bool exact = Holds16BitPcm(in) && (IsWavPath(out) || IsRawPcmPath(out));
    return startSeconds >= 0 && lengthSeconds >= 0.001 &&
           Run({exact ? kPcmClipLine : kClipLine, {in}, {startSeconds, lengthSeconds}}, out, abort);
}

bool Converter::JoinClips(const QStringList& sources, const QString& out, std::stop_token abort) const {
    // Holds the links and the list that ffmpeg reads, and deletes them when it goes out of scope,
    // so it has to outlive Run.
    const QTemporaryDir scratch;
    const QStringList input =
        scratch.isValid() ? JoinedInputArguments(sources, scratch.path()) : QStringList();
    // The sources are passed along with the ready-made input so that Run still checks that each
    // exists and is not the output.
    return !input.isEmpty() && Run({kJoinLine, sources, {}, input}, out, abort);
}

bool Converter::MixWithMusic(const QString& voice, const QString& music, const QString& out,
                             std::stop_token abort) const {
    return Run({kMixLine, {voice, music}}, out, abort);
}

bool Converter::Run(const Command& command, const QString& out, std::stop_token abort) const {
    for (const QString& source : command.sources) {
        if (!QFileInfo(source).isFile()) {
            return false;
        }
        if (IsSameFile(source, out)) {
            // With a line that has no rate this is false, so a clip or a mix can't be written over
            // its own source.
            return IsAlreadyConverted(source, command.line);
        }
    }
    const QString folder = QFileInfo(out).absolutePath();
    // This early test saves a pointless run; the rename at the end tests again for lines that
    // don't replace.
    if (out.isEmpty() || !IsDirectory(folder) || (!command.line.replaces && FileExists(out))) {
        return false;
    }
    // Beside the output, so that one rename puts the finished file in its place.
    const ScratchFolder scratch(folder);
    // The extension is kept because ffmpeg picks the container by it when the line names none, and
    // FinishOutput uses it to recognise a WAV.
    const QString draft = scratch.path() + "/output" + GetFileExtension(out);
    return scratch.isValid() && RunFfmpeg(command, draft, abort) && FinishOutput(draft, abort) &&
           MoveIntoPlace(draft, out, command.line.replaces);
}

bool Converter::RunFfmpeg(const Command& command, const QString& out, std::stop_token abort) const {
    // Only errors are printed, which keeps the text that is searched below short. An output
    // without any data makes ffmpeg fail instead of leaving an empty file.
    QStringList arguments{"-nostdin", "-v", "error", "-abort_on", "empty_output"};
    arguments << command.inputArguments;
    if (command.inputArguments.isEmpty()) {
        for (const QString& source : command.sources) {
            arguments << InputArguments(source);
        }
    }
    arguments << OutputArguments(command.line, command.numbers, out);
    const ProcessResult result = runner_.RunHidden(arguments, program_, abort);
    // The exit state alone isn't enough, so the printed text must also be free of the known
    // failure messages.
    return result.succeeded && !ReportsIncompleteOutput(result.output);
}

// An output path that could not be made arrives here as nothing and stays nothing, without a run.
Output Converter::RunInto(const Command& command, const Output& out, std::stop_token abort) const {
    return out && Run(command, *out, abort) ? out : std::nullopt;
}

}  // namespace vormeli
