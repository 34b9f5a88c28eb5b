#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/sandbox.h"

int main(int argc, char** argv) {
    const vormeli::test::Sandbox sandbox;
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
