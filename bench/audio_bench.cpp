/*
 * Measures the audio code on long recordings, its time against ffmpeg and its memory against a
 * short recording of the same kind. The timed figures hand Compare a pair of trials; the memory
 * figures go through MemoryOf, which repeats one job on recordings of two lengths. The work
 * functions return whether they succeeded, and Require turns a failure into an error in place of
 * the figures.
 */
#include <QFileInfo>

#include "audio/convert/converter.h"
#include "audio/levels/silence_split.h"
#include "audio/player/playback.h"
#include "audio/wav/wav_file_merge.h"
#include "audio/wav/wav_normalize.h"
#include "audio/wav/wav_splitter.h"
#include "measure.h"
#include "scene.h"
#include "workflow/segments/segment_rows.h"

namespace vormeli::bench {
namespace {

// The trial holds its own copy of the arguments, so Compare can run the same ffmpeg line again in
// each round.
Trial Ffmpeg(const QStringList& arguments) {
    return [arguments] { return Milliseconds([&] { test::RunFfmpeg(arguments); }); };
}

FIGURES(Conversion) {
    const test::RunDirectory run;
    const ProcessRunner runner;
    const Folders folders(PrepareOutputFolders(run.Path()));
    const Converter converter(run.Path(), runner, folders);
    const QString mp3 = LongRecording(run, kCdFormat, ".mp3", 60);
    const auto convert = [&] { Require(bool(converter.ConvertToWavStereo8k(mp3)), "the conversion failed"); };
    return {Compare({.what = "Audio: converting a one-hour MP3",
                     .ours = [&] { return Milliseconds(convert); },
                     .referenceName = "the bare ffmpeg line",
                     .reference = Ffmpeg({"-i", mp3, "-y", "-ar", "8000", "-ac", "2", "-acodec", "pcm_s16le",
                                          run.Path("bare.wav")}),
                     .factor = 1.15})};
}

FIGURES(LevelScan) {
    const test::RunDirectory run;
    const QString path = LongRecording(run, test::kStereo8k, ".wav", 60);
    const auto split = [&] {
        const LevelMap map = ScanLevels(path, [](int) {}).value();
        // A scan that lost or merged sentences could look fast, so an hour must give exactly 60
        // times the sentences of one minute.
        Require(SegmentRows(SplitBySilence(map, 30), map).size() == 60 * kSentencesPerMinute,
                "the rows are not the sentences");
    };
    // With no factor given it stays at 1, so our best time may not exceed ffmpeg's best.
    return {Compare({.what = "Audio: scanning and splitting one hour",
                     .ours = [&] { return Milliseconds(split); },
                     .referenceName = "ffmpeg's silencedetect",
                     .reference = Ffmpeg({"-i", path, "-af", "silencedetect", "-f", "null", "-"})})};
}

// FlatMemory calls the lambda with 5 and then with 180 minutes. The recording is made before
// PeakMebibytes starts, so making it does not count. `work` is a plain function pointer, so a
// lambda passed here cannot capture anything.
Figure MemoryOf(const QString& what, const QString& extension, bool (*work)(const QString& path)) {
    return FlatMemory("Audio: memory to " + what, [&](int minutes) {
        const test::RunDirectory run;
        const QString path = LongRecording(run, test::kStereo8k, extension, minutes);
        return PeakMebibytes([&] { Require(work(path), qPrintable("could not " + what)); });
    });
}

bool Split(const QString& path) {
    // The split runs only if the header step succeeded, and a result of 1 or less counts as a
    // failure, since then nothing was really divided.
    return NormalizeWavHeader(path) && SplitWavFile(path, QFileInfo(path).path(), {.bytes = 855'360}) > 1;
}

// The recording is joined to itself, so the long job handles six hours of sound and the short one
// ten minutes.
bool Join(const QString& path) {
    return NormalizeWavHeader(path) && MergeWavFilesInto({path, path}, path + ".wav");
}

bool Play(const QString& path) {
    Playback playback;
    if (!playback.PlaySoundOnCurrentStream(path)) {
        return false;
    }
    // Returning sooner would destroy the local playback in mid-file and leave the rest of the
    // sound out of the peak.
    Await([&] { return playback.Stream()->State() == StreamState::Ended; }, "the file did not end");
    return true;
}

FIGURES(WavMemory) {
    return {MemoryOf("normalise three hours", ".wav",
                     [](const QString& path) { return NormalizeWavHeader(path); }),
            MemoryOf("split three hours", ".wav", Split), MemoryOf("join twice three hours", ".wav", Join)};
}

FIGURES(PlayingMemory) {
    // SDL's disk driver takes the sound as fast as it comes, so every sample of the hours is really played.
    qputenv("SDL_AUDIODRIVER", "disk");
    // Nothing puts these variables back, which is fine while the benchmark has its process to
    // itself.
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qputenv("SDL_DISKAUDIODELAY", "0");
    return {MemoryOf("play three hours of MP3", ".mp3", Play)};
}

}  // namespace
}  // namespace vormeli::bench
