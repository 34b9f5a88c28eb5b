/*
 * Supplies the measurements of time, memory, processor use and stalls, and shapes them into
 * figures with a limit. Memory is read from Linux's /proc, where a figure is found by its key.
 * Compare and both forms of FlatMemory derive the limit from a reference measured in the same run,
 * while LongestStall has a fixed one.
 */
#include "measure.h"

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ctime>

#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::bench {
namespace {

double Elapsed(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

double StatusMebibytes(qint64 process, const QByteArray& key) {
    const QList<QByteArray> words =
        test::BytesOf(QString("/proc/%1/status").arg(process)).simplified().split(' ');
    Require(words.contains(key), "the process has ended");
    // The value follows its key and is in kB: "VmHWM: 204800 kB" gives 200.
    return words[words.indexOf(key) + 1].toDouble() / 1024;
}

}  // namespace

double Milliseconds(const Work& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    return Elapsed(clock);
}

double PeakMebibytes(const Work& work) {
    // Memory that earlier work freed would hide what this work needs.
    malloc_trim(0);
    // Writing 5 sets the kernel's peak back to what is resident now, so the result is the whole
    // process's peak and not just the growth. Unbuffered, the write reaches the kernel at once and
    // its failure shows here.
    QFile control("/proc/self/clear_refs");
    Require(control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && control.write("5") == 1,
            "cannot reset the peak of resident memory");
    work();
    return StatusMebibytes(getpid(), "VmHWM:");
}

double ResidentMebibytes(qint64 process) {
    return StatusMebibytes(process, "VmRSS:");
}

double CpuMilliseconds(qint64 process) {
    timespec used{};
    clockid_t clock = 0;
    Require(clock_getcpuclockid(pid_t(process), &clock) == 0 && clock_gettime(clock, &used) == 0,
            "the process has ended");
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// The list must not be empty. With an even number of values this is the upper of the middle two.
double Median(QList<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

Figure LongestStall(const QString& what, const Work& work) {
    // What was pending before is not the work's doing.
    QTest::qWait(50);
    double longest = 0;
    int beats = 0;
    QElapsedTimer sinceBeat;
    QTimer heart;
    QObject::connect(&heart, &QTimer::timeout, [&] {
        // If the work blocks, no beat comes until it is over, and the gap is counted by the first
        // beat after it.
        longest = std::max(longest, Elapsed(sinceBeat));
        ++beats;
        sinceBeat.start();
    });
    sinceBeat.start();
    heart.start(1);
    work();
    // The first beat may come before the repaint.
    Require(test::WaitUntil([&, enough = beats + 3] { return beats >= enough; }), "events do not flow");
    return {.what = what, .unit = "ms", .ours = longest, .limit = 100};
}

Figure Compare(const Comparison& comparison) {
    double reference = qInf();
    double ours = qInf();
    // With references of 900, 800 and 850 ms and a factor of 1.15, the limit is 920 ms, and our
    // best round has to stay within it.
    for (int round = 0; round < comparison.rounds; ++round) {
        reference = std::min(reference, comparison.reference());
        ours = std::min(ours, comparison.ours());
    }
    return {comparison.what, "ms", ours, comparison.factor * reference, comparison.referenceName, reference};
}

Figure FlatMemory(const QString& what, double longJob, const QString& shortName, double shortJob) {
    return {what, "MiB", longJob, 1.2 * shortJob, shortName, shortJob};
}

Figure FlatMemory(const QString& what, const std::function<double(int)>& peakMebibytes) {
    // The short job always comes first; callers may rely on the long one being the last to run.
    const double fiveMinutes = peakMebibytes(5);
    return FlatMemory(what, peakMebibytes(180), "five minutes", fiveMinutes);
}

}  // namespace vormeli::bench
