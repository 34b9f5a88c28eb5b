/*
 * Runs the registered benchmarks and prints their table lines in place of the library's own
 * report.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include <ostream>
#include <vector>

#include "support/sandbox.h"

namespace {

// A benchmark's label holds its lines of the table.
class LineReporter : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the run go on; nothing is printed about the machine.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                GetOutputStream() << "ERROR\t" << run.run_name.function_name << ": " << run.error_message;
            } else {
                GetOutputStream() << run.report_label;
            }
            GetOutputStream() << '\n';
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The sandbox comes first, so it is in place before the application exists and goes after it.
    const vormeli::test::Sandbox sandbox;
    // The library takes its own flags out of the arguments before Qt sees them.
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    LineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
