/*
 * Turns measuring functions into registered benchmarks and their figures into table lines.
 * RegisterFigures hands the function to the library, which later calls Run; Run measures through
 * MeasureChecked and stores the lines as the benchmark's label. Failures travel as exceptions from
 * Require up to Run, so a benchmark yields either its whole set of figures or one error.
 */
#include "figure.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest-spi.h>

#include <QStringList>

#include <stdexcept>

namespace vormeli::bench {
namespace {

// Larger values get fewer decimals: 250.4 becomes "250", 12.34 becomes "12.3" and 0.5 becomes
// "0.50".
QString Amount(double value, const QString& unit) {
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : 2;
    return QString::number(value, 'f', decimals) + ' ' + unit;
}

// The cells are separated by tabs; bench/run lays them out.
QString Line(const Figure& figure) {
    const QString reference = figure.referenceName.isEmpty() ? "-" : Amount(figure.reference, figure.unit);
    return QStringList{
        figure.ours <= figure.limit ? "ok" : "MISS", figure.what, Amount(figure.ours, figure.unit),
        Amount(figure.limit, figure.unit),           reference,   figure.referenceName}
        .join('\t');
}

// Outside a test, a failed check of the test support would only be printed.
Figures MeasureChecked(Figures (*measure)()) {
    using Interceptor = testing::ScopedFakeTestPartResultReporter;
    testing::TestPartResultArray checks;
    // The interceptor collects check results for as long as it lives, from other threads too, so
    // it has to exist before the measuring starts. The first failed check is then thrown as an
    // error.
    const Interceptor interceptor(Interceptor::INTERCEPT_ALL_THREADS, &checks);
    Figures figures = measure();
    for (int index = 0; index < checks.size(); ++index) {
        const testing::TestPartResult& check = checks.GetTestPartResult(index);
        Require(!check.failed(), check.summary());
    }
    return figures;
}

void Run(benchmark::State& state, Figures (*measure)()) {
    for ([[maybe_unused]] auto once : state) {
        try {
            QStringList lines;
            for (const Figure& figure : MeasureChecked(measure)) {
                lines << Line(figure);
                state.counters[figure.what.toStdString()] = figure.ours;
            }
            state.SetLabel(lines.join('\n').toStdString());
        } catch (const std::exception& failure) {
            // A message may span several lines; simplified() folds it into one, so it stays a
            // single row of the table.
            state.SkipWithError(qUtf8Printable(QString(failure.what()).simplified()));
        }
    }
}

}  // namespace

void Require(bool succeeded, const char* failure) {
    if (!succeeded) {
        throw std::runtime_error(failure);
    }
}

// The result is there so that FIGURES can call this from the initialiser of a constant, which
// registers the benchmark before main runs.
bool RegisterFigures(const char* name, Figures (*measure)()) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what it registers.
    benchmark::RegisterBenchmark(name, Run, measure)->Iterations(1);
    return true;
}

}  // namespace vormeli::bench
