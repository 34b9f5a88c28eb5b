/*
 * Sets the installed program beside an empty Qt window, first for the time to the first paint and
 * then for memory and CPU time at rest. Both figures rest on Launches, which tells from the colour
 * of one screen pixel whether a window is there.
 */
#include <QDeadlineTimer>
#include <QThread>

#include <chrono>

#include "harness/installed_program.h"
#include "measure.h"
#include "support/child_process.h"
#include "support/run_directory.h"
#include "support/x_server.h"

namespace vormeli::bench {
namespace {

// The installed program and the empty window, on a real X server.
struct Launches {
    void StartEmpty() { test::StartChild(empty, test::BuiltFile("empty_window")); }

    // Black stands for the bare screen, so both windows must cover this point and paint it in
    // another colour. Polling every 500 microseconds keeps the error of a start-up time near half
    // a millisecond.
    void AwaitScreen(bool black) const {
        constexpr QPoint kInsideWindow(600, 400);
        const QDeadlineTimer deadline(std::chrono::seconds(30));
        while (screen.IsBlackAt(kInsideWindow) != black) {
            Require(!deadline.hasExpired(), "the window did not come or did not go");
            QThread::usleep(500);
        }
    }

    double MillisecondsToPaint(QProcess& process, const Work& start) const {
        const double time = Milliseconds([&] {
            start();
            AwaitScreen(false);
        });
        test::EndChild(process);
        // Without this wait the next launch could find the old window still there and seem to take
        // no time.
        AwaitScreen(true);
        return time;
    }

    // Declared first, so the screen exists before the processes that draw on it and goes after
    // them.
    test::XServer screen;
    test::InstalledProgram program;
    QProcess empty;
};

FIGURES(StartUp) {
    Launches both;
    const auto ours = [&] {
        return both.MillisecondsToPaint(both.program.Process(), [&] { both.program.Start(); });
    };
    const auto empty = [&] { return both.MillisecondsToPaint(both.empty, [&] { both.StartEmpty(); }); };
    return {Compare({.what = "Start-up: launch to the first painted window",
                     .ours = ours,
                     .referenceName = "an empty Qt window",
                     .reference = empty,
                     .factor = 3,
                     .rounds = 7})};
}

FIGURES(Idle) {
    Launches both;
    both.program.Start();
    both.AwaitScreen(false);
    both.StartEmpty();
    const qint64 ours = both.program.Process().processId();
    const qint64 empty = both.empty.processId();
    // The screen was no longer black when the empty window started, so its arrival cannot be seen
    // there; this pause gives it time to settle.
    QThread::sleep(3);
    // The readings are running totals, so only differences count: 250 ms before and 260 ms after
    // make 10 ms.
    const double oursBefore = CpuMilliseconds(ours);
    const double emptyBefore = CpuMilliseconds(empty);
    QThread::sleep(10);
    const Figures figures{{"Idle: resident memory", "MiB", ResidentMebibytes(ours), 120, "an empty Qt window",
                           ResidentMebibytes(empty)},
                          // The limit is one clock tick, the least that a process monitor can show.
                          {"Idle: CPU time in ten seconds", "ms", CpuMilliseconds(ours) - oursBefore, 10,
                           "an empty Qt window", CpuMilliseconds(empty) - emptyBefore}};
    test::EndChild(both.empty);
    return figures;
}

}  // namespace
}  // namespace vormeli::bench
