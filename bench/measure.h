#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "figure.h"

namespace vormeli::bench {

using Work = std::function<void()>;
// Does some work and returns what it measured.
using Trial = std::function<double()>;

double Milliseconds(const Work& work);
// The most that this process held in memory during the work; child processes do not count.
double PeakMebibytes(const Work& work);
double ResidentMebibytes(qint64 process);
// Used so far, by all its threads.
double CpuMilliseconds(qint64 process);
double Median(QList<double> values);

// The longest time for which events did not flow, during the work and the repaint that follows it.
Figure LongestStall(const QString& what, const Work& work);

struct Comparison {
    QString what;
    // Both return milliseconds.
    Trial ours;
    QString referenceName;
    Trial reference;
    // Ours may take this many times the reference.
    double factor = 1;
    int rounds = 3;
};
// The best time of each, taken in turns, so that other load on the machine counts against neither.
Figure Compare(const Comparison& comparison);

// Memory counts as flat while a long job needs at most 1.2 times the peak of a short one.
Figure FlatMemory(const QString& what, double longJob, const QString& shortName, double shortJob);
// The same for three hours against five minutes.
Figure FlatMemory(const QString& what, const std::function<double(int minutes)>& peakMebibytes);

}  // namespace vormeli::bench
