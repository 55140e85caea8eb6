// Shared by the benchmarks: their one main program lives in bench/haupt/bench_main.cpp. A
// benchmark that needs something prepared once the platform runs (string tables, message-box
// answers) registers it with KV_BENCH_VORBEREITUNG.
//
// Every benchmark writes only below BenchOrdner(): a folder made for this run of the program
// (unique per run, below the system's temporary folder) that the main program removes at the
// end; the temporary folder of the whole process points there too.
//
// A message box or modal dialog in a benchmark has nobody to answer it: it ends the program at
// once with its text on standard error and a failing exit code.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

int BenchVorbereitungRegistrieren(void (*f)());

// The folder of this run: every file a benchmark writes goes below it.
const std::string& BenchOrdner();

// Keeps every registered benchmark, so that the main program can give them all the same
// number of iterations (--kv_iterationen=N, as the suite's test run asks for).
benchmark::internal::Benchmark* BenchMerken(benchmark::internal::Benchmark* b);

#define KV_BENCH_VORBEREITUNG_NAME2(a, b) a##b
#define KV_BENCH_VORBEREITUNG_NAME(a, b) KV_BENCH_VORBEREITUNG_NAME2(a, b)
#define KV_BENCH_VORBEREITUNG(f)                                                                   \
    [[maybe_unused]] static const int KV_BENCH_VORBEREITUNG_NAME(                                  \
        kv_bench_vorbereitung_, __LINE__) = BenchVorbereitungRegistrieren(f)

// The library's registration, with every benchmark kept (see BenchMerken).
#undef BENCHMARK
#define BENCHMARK(...)                                                                             \
    BENCHMARK_PRIVATE_DECLARE(_benchmark_) =                                                       \
        BenchMerken(::benchmark::internal::RegisterBenchmarkInternal(                              \
            new ::benchmark::internal::FunctionBenchmark(#__VA_ARGS__, &__VA_ARGS__)))
