// The formula calculator with a formula set of 50 000 variables, each defined from the one
// before, and a formula that reads the first and the last: the symbol lookup must not grow
// with the number of variables defined.
#include "bench/bench_start.h"
#include "utilities/rechner.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Formelsatz(int n) {
    std::string text;
    text.reserve(std::size_t(n) * 20);
    for (int i = 0; i < n; ++i) {
        text += "laenge" + std::to_string(i) + "=";
        text += i ? "laenge" + std::to_string(i - 1) + "+0.5" : std::string("1.25");
        text += '\n';
    }
    text += "laenge0*laenge" + std::to_string(n - 1);
    return text;
}

void FuenfzigtausendVariablen(benchmark::State& state) {
    const std::string text = Formelsatz(int(state.range(0)));
    for (auto _ : state) {
        TCalculator rechner;
        benchmark::DoNotOptimize(rechner.Calculate(text.c_str(), 0));
    }
    state.SetLabel("Ziel: unter 100 ms je Auswertung");
}
BENCHMARK(FuenfzigtausendVariablen)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
