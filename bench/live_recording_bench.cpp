#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "harness/meeting.h"
#include "measure.h"
#include "workflow/live/segment_cutter.h"

namespace vormeli {
namespace {

// From a segment's last write to the arrival of its request. Unisound has no wait in between.
void LiveRequestDelay(benchmark::State& state) {
    constexpr int kSegments = 20;
    for ([[maybe_unused]] auto iteration : state) {
        Guarded<QList<QDateTime>> arrivals;
        test::Meeting meeting;
        meeting.cloud.OnRecognition([&](const test::RecognitionRequest&) {
            arrivals.Update([](QList<QDateTime>& times) { times << QDateTime::currentDateTime(); });
            return "你好";
        });
        meeting.Open("云知声", 0.05);
        meeting.Record();
        if (!meeting.AwaitRows(kSegments)) {
            state.SkipWithError("the rows did not come");
            return;
        }
        const QFileInfoList files = QDir(meeting.app.folder.Path("Temp"))
                                        .entryInfoList({"*.wav"}, QDir::Files, QDir::Time | QDir::Reversed);
        QList<qint64> delays;
        for (int i = 0; i < kSegments; ++i) {
            delays << files[i].lastModified().msecsTo(arrivals.Get()[i]);
        }
        std::ranges::sort(delays);
        state.counters["median_ms"] = double(delays[kSegments / 2]);
        state.counters["worst_ms"] = double(delays.last());
    }
    state.counters["limit_ms"] = 50;
}
BENCHMARK(LiveRequestDelay)->Iterations(1)->Unit(benchmark::kSecond);

double PeakMegabytesOfRecording(int seconds) {
    const QTemporaryDir folder;
    const Guarded<LiveSettings> settings({.intervalSeconds = kLongestIntervalSeconds});
    const QByteArray second = test::PcmBytes(test::Tone(test::kStereo8k, 1));
    const auto record = [&] {
        SegmentCutter cutter({.format = test::kStereo8k,
                              .pace = Pace(),
                              .settings = settings,
                              .nextPath = [&] { return folder.filePath("segment.wav"); },
                              .onSegment = [](const Segment&) {}});
        for (int i = 0; i < seconds; ++i) {
            cutter.Append(second);
        }
        cutter.Finish();
    };
    return bench::Measure(record).peakMegabytes;
}

void LiveCuttingMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["5min_MB"] = PeakMegabytesOfRecording(300);
        state.counters["3h_MB"] = PeakMegabytesOfRecording(3 * 3600);
    }
}
BENCHMARK(LiveCuttingMemory)->Iterations(1)->Unit(benchmark::kSecond);

// The whole program with the real recorders, at a pace that gives the segments of an hour in 18 seconds. The
// figures include the service, which keeps what it is sent.
void LiveMeetingMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        test::Meeting meeting;
        meeting.Open("云知声", 0.005);
        meeting.Record();
        const auto peakUntil = [&](int rows) {
            return bench::Measure([&] { meeting.AwaitRows(rows); }).peakMegabytes;
        };
        state.counters["30_segments_MB"] = peakUntil(30);
        state.counters["360_segments_MB"] = peakUntil(360);
    }
}
BENCHMARK(LiveMeetingMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vormeli
