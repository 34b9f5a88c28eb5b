#pragma once

#include <QList>
#include <QString>

namespace vormeli::bench {

// One line of the table that bench/run prints. It is ok when `ours` is at most `limit`.
struct Figure {
    QString what;
    // Of all three numbers.
    QString unit;
    double ours = 0;
    double limit = 0;
    // What ours is compared with, measured in the same run; no name where the limit stands alone.
    QString referenceName;
    double reference = 0;
};
using Figures = QList<Figure>;

// Unless the work succeeded, ends the benchmark with an error in place of its figures. A failed check in the
// test support has the same result.
void Require(bool succeeded, const char* failure);

bool RegisterFigures(const char* name, Figures (*measure)());

}  // namespace vormeli::bench

// Defines a benchmark, which runs once, in a process of its own:
//     FIGURES(Closing) { ...; return {{.what = "Closing", .unit = "ms", .ours = took, .limit = 2000}}; }
#define FIGURES(name)                                                                                        \
    ::vormeli::bench::Figures Measure##name();                                                               \
    [[maybe_unused]] const bool kRegistered##name = ::vormeli::bench::RegisterFigures(#name, Measure##name); \
    ::vormeli::bench::Figures Measure##name()
