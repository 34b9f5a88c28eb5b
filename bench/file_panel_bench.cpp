#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>

#include "harness/app.h"
#include "long_file.h"
#include "measure.h"
#include "support/loopback_server.h"
#include "workflow/file/file_panel.h"

namespace vormeli::bench {
namespace {

struct FileFigures {
    bool finished = false;
    double millisecondsPerPiece = 0;
    double longestStallMilliseconds = 0;
    double peakMegabytes = 0;
};

// From the drop to the last text, against a server that answers at once and with the waits paced away.
FileFigures RecognizeMinutes(int minutes) {
    std::atomic<int> pieces = 0;
    test::LoopbackServer server;
    server.Route("POST", "/USCService/WebApi", [&](const test::ServedRequest&) {
        server.ForgetRequests();
        ++pieces;
        return test::Reply{.body = QString("今天的会议记录，").repeated(12).toUtf8()};
    });
    test::App app;
    app.folder.Write("services.ini", "[unisound]\nendpoint=" + server.Url().toUtf8() + '\n');
    const QString path = LongFile(app.folder, test::kStereo8k, ".mp3", minutes);
    app.Start(0.001);
    app.ClickToolbar("录音转文字");

    FileFigures figures;
    QElapsedTimer run;
    QElapsedTimer sinceTick;
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        figures.longestStallMilliseconds =
            std::max(figures.longestStallMilliseconds, static_cast<double>(sinceTick.restart()));
    });
    QObject::connect(app.Window()->findChild<FilePanel*>(), &Page::TitleStatusChanged, &loop,
                     [&](const QString& word) { word == "—识别中" ? run.start() : loop.quit(); });
    const Measurement measurement = Measure([&] {
        QCoreApplication::processEvents();
        sinceTick.start();
        ticks.start(2);
        test::DropFiles(app.Find("编辑框8"), {path});
        loop.exec();
    });
    figures.finished = app.Title().endsWith("—识别完成");
    figures.millisecondsPerPiece = static_cast<double>(run.elapsed()) / std::max(pieces.load(), 1);
    figures.peakMegabytes = measurement.peakMegabytes;
    return figures;
}

void RecognizeLongFile(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const FileFigures brief = RecognizeMinutes(5);
        const FileFigures lengthy = RecognizeMinutes(180);
        if (!brief.finished || !lengthy.finished) {
            state.SkipWithError("the recognition failed");
        }
        state.counters["piece_ms"] = lengthy.millisecondsPerPiece;
        state.counters["piece_limit_ms"] = 25;
        state.counters["stall_ms"] = lengthy.longestStallMilliseconds;
        state.counters["stall_limit_ms"] = 100;
        state.counters["5min_MB"] = brief.peakMegabytes;
        state.counters["3h_MB"] = lengthy.peakMegabytes;
        state.counters["ratio"] = lengthy.peakMegabytes / brief.peakMegabytes;
    }
}
BENCHMARK(RecognizeLongFile)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vormeli::bench
