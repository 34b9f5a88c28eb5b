#pragma once

#include <malloc.h>

#include <QElapsedTimer>
#include <QFile>

#include <functional>

namespace vormeli::bench {

struct Measurement {
    double seconds = 0;
    // The most that this process held in memory during the work; child processes do not count.
    double peakMegabytes = 0;
};

inline void ResetPeakMemory() {
    // Memory that earlier work freed would hide what this work needs.
    malloc_trim(0);
    QFile control("/proc/self/clear_refs");
    if (!control.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || control.write("5") != 1) {
        qFatal("cannot reset the peak of resident memory");
    }
}

inline double PeakMegabytes() {
    QFile status("/proc/self/status");
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    const QList<QByteArray> words = text.simplified().split(' ');
    return words.value(words.indexOf("VmHWM:") + 1).toDouble() / 1024;
}

inline Measurement Measure(const std::function<void()>& work) {
    ResetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    work();
    return {.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9, .peakMegabytes = PeakMegabytes()};
}

}  // namespace vormeli::bench
