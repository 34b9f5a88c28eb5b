#include <benchmark/benchmark.h>

#include <QProcess>
#include <QTimer>

#include <algorithm>

#include "harness/app.h"
#include "measure.h"
#include "support/cloud_services.h"
#include "support/test_audio.h"
#include "workflow/batch/batch_queue.h"
#include "workflow/batch/queue_row.h"

namespace vormeli::bench {
namespace {

QStringList CopiesOfAnMp3(const test::RunDirectory& run, int count, double seconds) {
    const QString wav =
        run.Write("tone.wav", test::WavBytes(test::kMono8k, test::Tone(test::kMono8k, seconds)));
    const QByteArray mp3 = test::BytesOf(test::EncodeAudio(wav, run.Path("tone.mp3")));
    QStringList paths;
    for (int number = 0; number < count; ++number) {
        paths << run.Write(QString("in/%1.mp3").arg(number), mp3);
    }
    return paths;
}

BatchQueue* OpenBatchPage(test::App& app) {
    app.Start();
    app.ClickToolbar("批量转换");
    return app.Find<BatchQueue>("超级列表框3");
}

// Until every row has its duration and is saved.
void AddingAThousandFiles(benchmark::State& state, bool dropped) {
    for ([[maybe_unused]] auto iteration : state) {
        test::App app;
        const QStringList paths = CopiesOfAnMp3(app.folder, 1000, 30);
        BatchQueue* queue = OpenBatchPage(app);
        QElapsedTimer sinceBeat;
        qint64 longestStall = 0;
        QTimer heart;
        QObject::connect(&heart, &QTimer::timeout,
                         [&] { longestStall = std::max(longestStall, sinceBeat.restart()); });
        heart.start(1);
        sinceBeat.start();
        const auto add = [&] {
            if (dropped) {
                test::DropFiles(queue, paths);
            } else {
                app.dialogs.ExpectFiles({app.folder.Path("in")});
                app.Click("按钮22");
            }
            if (!test::WaitUntil([&] { return !queue->IsAdding() && queue->RowCount() == paths.size(); })) {
                state.SkipWithError("the files were not added");
            }
        };
        const auto probe = [&] {
            for (const QString& path : paths.first(100)) {
                QProcess::execute("ffprobe", {"-v", "quiet", path});
            }
        };
        state.counters["add_1000_s"] = Measure(add).seconds;
        state.counters["longest_stall_ms"] = double(longestStall);
        state.counters["ffprobe_100_s"] = Measure(probe).seconds;
    }
}
BENCHMARK_CAPTURE(AddingAThousandFiles, folder, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(AddingAThousandFiles, drop, true)->Iterations(1)->Unit(benchmark::kSecond);

// The server shares the process and keeps all that it is sent, so the files are short.
void BatchRunMemory(benchmark::State& state) {
    const auto megabytes = [&](int count) {
        const test::CloudServices cloud;
        test::App app;
        app.folder.Write("services.ini", cloud.ServicesIni());
        BatchQueue* queue = OpenBatchPage(app);
        test::DropFiles(queue, CopiesOfAnMp3(app.folder, count, 0.1));
        const auto run = [&] {
            app.Click("按钮23");
            if (!test::WaitUntil([&] { return app.Text("按钮23") == "开始转换"; },
                                 std::chrono::minutes(10)) ||
                queue->ColumnTexts(QueueColumn::kStatus) != QStringList(count, QueueStatus::kDone)) {
                state.SkipWithError("the queue was not converted");
            }
        };
        return Measure(run).peakMegabytes;
    };
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["files_20_mb"] = megabytes(20);
        state.counters["files_200_mb"] = megabytes(200);
    }
}
BENCHMARK(BatchRunMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vormeli::bench
