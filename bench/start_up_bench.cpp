#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <functional>
#include <vector>

#include "harness/installed_program.h"
#include "support/child_process.h"
#include "support/run_directory.h"
#include "support/x_server.h"

namespace vormeli {
namespace {

constexpr QPoint kInsideWindow(600, 400);

void WaitForScreen(const test::XServer& screen, bool black) {
    while (screen.IsBlackAt(kInsideWindow) != black) {
        QThread::usleep(500);
    }
}

double MedianMillisecondsToPaint(const test::XServer& screen, QProcess& process,
                                 const std::function<void()>& start) {
    std::vector<double> times(7);
    for (double& time : times) {
        QElapsedTimer clock;
        clock.start();
        start();
        WaitForScreen(screen, false);
        time = double(clock.nsecsElapsed()) / 1e6;
        test::EndChild(process);
        WaitForScreen(screen, true);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

QList<QByteArray> ProcessFacts(const QProcess& process, const QString& file) {
    return test::BytesOf(QString("/proc/%1/%2").arg(process.processId()).arg(file)).simplified().split(' ');
}

double CpuSeconds(const QProcess& process) {
    const QList<QByteArray> stat = ProcessFacts(process, "stat");
    return (stat[13].toDouble() + stat[14].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double ResidentMebibytes(const QProcess& process) {
    const QList<QByteArray> status = ProcessFacts(process, "status");
    return status[status.indexOf("VmRSS:") + 1].toDouble() / 1024;
}

void StartUp(benchmark::State& state) {
    const test::XServer screen;
    test::InstalledProgram program;
    QProcess empty;
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["empty_window_ms"] = MedianMillisecondsToPaint(
            screen, empty, [&] { test::StartChild(empty, test::BuiltFile("empty_window")); });
        state.counters["program_ms"] =
            MedianMillisecondsToPaint(screen, program.Process(), [&] { program.Start(); });

        constexpr int kIdleSeconds = 20;
        program.Start();
        WaitForScreen(screen, false);
        QThread::sleep(2);
        const double before = CpuSeconds(program.Process());
        QThread::sleep(kIdleSeconds);
        state.counters["idle_cpu_percent"] = (CpuSeconds(program.Process()) - before) / kIdleSeconds * 100;
        state.counters["idle_MiB"] = ResidentMebibytes(program.Process());
    }
}
BENCHMARK(StartUp)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vormeli
