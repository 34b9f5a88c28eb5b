/*
 * Compares the MP3 conversion with a bare ffmpeg run, and the peak memory of three WAV operations
 * on a short and a long recording. The memory benchmarks share CompareMemory and hand it only
 * their operation and whether the header must be normalised beforehand. The results are in the
 * counters.
 */
#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <algorithm>
#include <limits>

#include "audio/convert/converter.h"
#include "audio/wav/wav_file_merge.h"
#include "audio/wav/wav_normalize.h"
#include "audio/wav/wav_splitter.h"
#include "long_file.h"
#include "measure.h"
#include "support/run_directory.h"
#include "support/test_audio.h"

namespace vormeli::bench {
namespace {

void ConvertOneHourMp3(benchmark::State& state) {
    const test::RunDirectory run;
    const ProcessRunner runner;
    const Folders folders(PrepareOutputFolders(run.Path()));
    const Converter converter(run.Path(), runner, folders);
    const QString mp3 = LongFile(run, {.rate = 44100, .channels = 2}, ".mp3", 60);
    // The yardstick: ffmpeg alone, writing 16-bit stereo at 8000 Hz.
    const auto runBare = [&] {
        test::RunFfmpeg(
            {"-i", mp3, "-y", "-ar", "8000", "-ac", "2", "-acodec", "pcm_s16le", run.Path("bare.wav")});
    };
    const auto runOurs = [&] {
        if (!converter.ConvertToWavStereo8k(mp3)) {
            state.SkipWithError("the conversion failed");
        }
    };
    // The best of each, taken in turns, so that other load on the machine counts against neither.
    double bare = std::numeric_limits<double>::max();
    // Both start at the largest double, so the first round replaces them; rounds of 9, 7 and 8
    // seconds leave 7.
    double ours = bare;
    for ([[maybe_unused]] auto round : state) {
        bare = std::min(bare, Measure(runBare).seconds);
        ours = std::min(ours, Measure(runOurs).seconds);
    }
    state.counters["ffmpeg_s"] = bare;
    state.counters["converter_s"] = ours;
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(ConvertOneHourMp3)->Iterations(3)->Unit(benchmark::kSecond);

// A "ratio" near 1 means that memory does not grow with the length: 40 MB for five minutes and 44
// MB for three hours give 1.1, although the recording is 36 times as long.
void CompareMemory(benchmark::State& state, bool normalized,
                   const std::function<bool(const QString&)>& work) {
    const auto measure = [&](int minutes) {
        const test::RunDirectory run;
        const QString path = LongFile(run, test::kStereo8k, ".wav", minutes);
        // Done ahead of the measurement, so that its cost is not counted as the work's. If it
        // fails, the work is skipped and the benchmark reports an error.
        bool succeeded = !normalized || NormalizeWavHeader(path);
        const Measurement result = Measure([&] { succeeded = succeeded && work(path); });
        if (!succeeded) {
            state.SkipWithError("the work failed");
        }
        return result;
    };
    for ([[maybe_unused]] auto round : state) {
        const Measurement brief = measure(5);
        const Measurement lengthy = measure(180);
        state.counters["5min_MB"] = brief.peakMegabytes;
        state.counters["3h_MB"] = lengthy.peakMegabytes;
        state.counters["ratio"] = lengthy.peakMegabytes / brief.peakMegabytes;
        state.counters["3h_s"] = lengthy.seconds;
    }
}

void NormalizeMemory(benchmark::State& state) {
    // Normalising is itself the measured work here, so it must not be done beforehand.
    CompareMemory(state, false, [](const QString& path) { return NormalizeWavHeader(path); });
}
BENCHMARK(NormalizeMemory)->Iterations(1)->Unit(benchmark::kSecond);

void SplitMemory(benchmark::State& state) {
    CompareMemory(state, true, [](const QString& path) {
        // A single piece counts as a failure, since nothing was split then.
        return SplitWavFile(path, QFileInfo(path).path(), {.bytes = 855'360}) > 1;
    });
}
BENCHMARK(SplitMemory)->Iterations(1)->Unit(benchmark::kSecond);

void MergeMemory(benchmark::State& state) {
    CompareMemory(state, true, [](const QString& path) {
        // The recording is merged with itself, so three hours of input make six hours of output.
        return MergeWavFilesInto({path, path}, path + ".wav");
    });
}
BENCHMARK(MergeMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vormeli::bench
