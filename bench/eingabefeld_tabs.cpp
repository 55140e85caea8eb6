// The text of an input field made of 65 535 tabs, laid out as the page draws it (tabs
// expanded, clipped to the field): the layout must stay linear in the length of the text.
#include "bench/bench_start.h"
#include "platform/kern/dc.h"
#include "platform/kern/gdi.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void EingabefeldAusTabs(benchmark::State& state) {
    const std::string text(size_t(state.range(0)), '\t');
    TMessDC dc;
    TFont schrift("Arial", -12);
    dc.SelectObject(schrift);
    for (auto _ : state) {
        TRect r(0, 0, 600, 200);
        benchmark::DoNotOptimize(
            dc.DrawText(text.c_str(), -1, r, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS));
    }
    state.SetComplexityN(state.range(0));
    state.SetLabel("Ziel: linear, 65535 Tabs unter 1 s");
}
BENCHMARK(EingabefeldAusTabs)
    ->RangeMultiplier(4)
    ->Range(1024, 65535)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
