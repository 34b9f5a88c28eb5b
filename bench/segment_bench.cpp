#include <benchmark/benchmark.h>

#include <QTest>
#include <QTimer>

#include "audio/levels/silence_split.h"
#include "audio/wav/wav_writer.h"
#include "harness/app.h"
#include "measure.h"
#include "support/cloud_services.h"
#include "support/test_audio.h"
#include "toolkit/list/list_view.h"
#include "workflow/segments/segment_rows.h"

namespace vormeli::bench {
namespace {

// Each sentence and its pause take two seconds.
QString WriteTalk(const test::RunDirectory& folder, int sentences) {
    const QByteArray sentence =
        test::PcmBytes(test::Tone(test::kStereo8k, 1.2) + test::Silence(test::kStereo8k, 0.8));
    WavWriter writer(folder.Path("talk.wav"), test::kStereo8k);
    for (int count = 0; count < sentences && writer.Append(sentence); ++count) {
    }
    return folder.Path("talk.wav");
}

void ScanAndSplitOneHour(benchmark::State& state) {
    const test::RunDirectory folder;
    const QString path = WriteTalk(folder, 1800);
    qsizetype rows = 0;
    const auto split = [&] {
        const LevelMap map = ScanLevels(path, [](int) {}).value();
        rows = SegmentRows(SplitBySilence(map, 30), map).size();
    };
    const auto detect = [&] { test::RunFfmpeg({"-i", path, "-af", "silencedetect", "-f", "null", "-"}); };
    for ([[maybe_unused]] auto round : state) {
        state.counters = {{"split_s", Measure(split).seconds}, {"silencedetect_s", Measure(detect).seconds}};
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(ScanAndSplitOneHour)->Iterations(1)->Unit(benchmark::kSecond);

// The longest time for which the window did not answer during the work.
double LongestStallMs(const std::function<void()>& work) {
    qint64 longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    sinceTick.start();
    ticker.start(1);
    work();
    QTest::qWait(50);
    return double(longest);
}

// The argument is the number of rows: compare the peak memory of the short recording with the long one's.
void SegmentPanelStallsAndMemory(benchmark::State& state) {
    test::CloudServices cloud;
    test::App app;
    app.folder.Write("services.ini", cloud.ServicesIni());
    const QString path = WriteTalk(app.folder, int(state.range(0)));
    app.Start();
    app.ClickToolbar("速录听打");
    QTest::qWait(100);
    const auto* list = app.Find<ListView>("超级列表框4");
    const auto waitFor = [&](const std::function<bool()>& condition) {
        if (!test::WaitUntil(condition, std::chrono::minutes(10))) {
            state.SkipWithError("the panel did not finish");
        }
    };
    const auto waitForEnd = [&] { waitFor([button = app.Find("按钮48")] { return button->isEnabled(); }); };
    const auto load = [&] {
        test::DropFiles(app.Find("编辑框14"), {path});
        waitForEnd();
    };
    // The server keeps every request, so only the first rows are recognised.
    const auto recognize = [&] {
        app.Click("按钮49");
        waitFor([&] { return list->Row(99).image == kRecognizedImage; });
        app.Click("按钮49");
        waitForEnd();
    };
    const auto resume = [&] {
        app.Click("按钮49");
        waitForEnd();
        app.Click("按钮37");
    };
    for ([[maybe_unused]] auto round : state) {
        state.counters["load_ms"] = LongestStallMs(load);
        state.counters["split_ms"] = LongestStallMs([&] { app.Click("按钮48"); });
        state.counters["run_MB"] =
            Measure([&] { state.counters["run_ms"] = LongestStallMs(recognize); }).peakMegabytes;
        for (int row = 0; row < list->RowCount(); ++row) {
            app.folder.Write(QString("Temp/talk/%1.txt").arg(row), "what was said in this sentence");
        }
        WriteUserIni("保存配置", "处理文件", QString::number(list->RowCount() - 1),
                     app.folder.Path("Temp/talk/Record.ini"));
        app.dialogs.ExpectMessage("上次识别进度");
        load();
        state.counters["resume_ms"] = LongestStallMs(resume);
    }
    state.counters["limit_ms"] = 100;
}
BENCHMARK(SegmentPanelStallsAndMemory)->Arg(150)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vormeli::bench
