// The main program of the benchmarks that need the window platform: offscreen unless another
// Qt platform is chosen, the platform started around the run.
#pragma once

#include "platform/qt/start.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

inline int BenchmarksMitPlattformLaufen(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlattformStarten(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PlattformBeenden();
    return 0;
}
