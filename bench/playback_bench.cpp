/*
 * Measures playback and decoding on long files: the memory to play them through, the time to open,
 * seek and free a stream, the speed of reading levels, and the cost of probing a length. The
 * results go into the library's counters, and a file that fails to play ends its benchmark with an
 * error. The recordings are made before the part that is timed.
 */
#include <benchmark/benchmark.h>

#include <QScopeGuard>

#include "audio/player/playback.h"
#include "long_file.h"
#include "measure.h"
#include "platform/sound/decoder.h"
#include "support/run_directory.h"
#include "support/sound_server.h"
#include "support/test_audio.h"
#include "support/testing.h"

namespace vormeli::bench {
namespace {

constexpr PcmFormat kCdFormat{.rate = 44100, .channels = 2};

void PlayingMemory(benchmark::State& state, const char* extension) {
    // SDL's disk driver takes the sound as fast as it comes, so every sample of the hours is really played.
    const auto restore =
        qScopeGuard([driver = qgetenv("SDL_AUDIODRIVER")] { qputenv("SDL_AUDIODRIVER", driver); });
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    qputenv("SDL_DISKAUDIODELAY", "0");
    const auto megabytes = [&](int minutes) {
        const test::RunDirectory run;
        const QString path = LongFile(run, test::kStereo8k, extension, minutes);
        const auto play = [&] {
            Playback playback;
            // Playing to the end is what counts: a playback dropped earlier would leave the later
            // hours out of the peak.
            const auto ended = [&] { return playback.Stream()->State() == StreamState::Ended; };
            if (!playback.PlaySoundOnCurrentStream(path) ||
                !test::WaitUntil(ended, std::chrono::minutes(5))) {
                state.SkipWithError("the file did not play to its end");
            }
        };
        return Measure(play).peakMegabytes;
    };
    for ([[maybe_unused]] auto round : state) {
        const double brief = megabytes(5);
        const double lengthy = megabytes(180);
        // 50 MB for five minutes and 60 for three hours give a ratio of 1.2. The numbers are
        // reported without a limit.
        state.counters = {{"5min_MB", brief}, {"3h_MB", lengthy}, {"ratio", lengthy / brief}};
    }
}
// One round is enough, since it already makes and plays both the short and the long file.
BENCHMARK_CAPTURE(PlayingMemory, wav, ".wav")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PlayingMemory, mp3, ".mp3")->Iterations(1)->Unit(benchmark::kSecond);

// The GUI thread waits for the open and the free; the seek runs on the stream's own thread.
void OpenAndSeekThreeHours(benchmark::State& state, const char* extension) {
    // Declared before the playback, so the server is still running when the playback is destroyed.
    const test::SoundServer server;
    const test::RunDirectory run;
    const QString path = LongFile(run, kCdFormat, extension, 180);
    Playback playback;
    for ([[maybe_unused]] auto round : state) {
        state.counters["limit_ms"] = 100;
        state.counters["open_ms"] = 1000 * Measure([&] { playback.PlaySoundOnCurrentStream(path); }).seconds;
        // The stream is asked for after the open and is not used again once it has been freed
        // below.
        SoundStream* stream = playback.Stream();
        const auto playFromLateOn = [stream] {
            // Dividing first keeps the number small and rounds down: a length of 1,005 gives 900.
            const qint64 target = stream->Length() / 10 * 9;
            return stream->SetPosition(target) &&
                   test::WaitUntil([&] { return stream->Position() > target; });
        };
        bool heard = false;
        // A missing stream skips the seek and leaves `heard` false, so the error is reported after
        // the free has been timed.
        state.counters["seek_heard_ms"] = 1000 * Measure([&] { heard = stream && playFromLateOn(); }).seconds;
        state.counters["free_ms"] = 1000 * Measure([&] { playback.FreeCurrentStream(); }).seconds;
        if (!heard) {
            state.SkipWithError("the file did not play");
        }
    }
}
BENCHMARK_CAPTURE(OpenAndSeekThreeHours, mp3, ".mp3")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndSeekThreeHours, m4a, ".m4a")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenAndSeekThreeHours, wma, ".wma")->Iterations(1)->Unit(benchmark::kMillisecond);

void ReadLevelsOfOneHour(benchmark::State& state) {
    const test::RunDirectory run;
    const QString path = LongFile(run, test::kStereo8k, ".wav", 60);
    const auto scan = [&] {
        // A new decoder for every scan, so that reading starts at the beginning of the file.
        const auto decoder = Decoder::Open(SoundSource::File(path));
        // Reads until there is no further level, so the whole hour is decoded.
        while (decoder->ReadLevel()) {
        }
    };
    const auto detect = [&] { test::RunFfmpeg({"-i", path, "-af", "silencedetect", "-f", "null", "-"}); };
    for ([[maybe_unused]] auto round : state) {
        state.counters = {{"levels_s", Measure(scan).seconds}, {"silencedetect_s", Measure(detect).seconds}};
    }
}
BENCHMARK(ReadLevelsOfOneHour)->Iterations(1)->Unit(benchmark::kSecond);

void ProbeLength(benchmark::State& state, const char* extension) {
    const test::RunDirectory run;
    const QString path = LongFile(run, kCdFormat, extension, 5);
    for ([[maybe_unused]] auto round : state) {
        // Keeps the compiler from dropping a call whose result is not used.
        benchmark::DoNotOptimize(ProbeSeconds(path));
    }
}
// A single probe is short, so the time is averaged over 1,000 of them on the same file.
BENCHMARK_CAPTURE(ProbeLength, wav, ".wav")->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProbeLength, mp3, ".mp3")->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ProbeLength, m4a, ".m4a")->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vormeli::bench
