// Page engine: laying out a synthetic document of about 40 pages (init and measure pass), and
// drawing one of its pages into an image.
#include "bench/bench_start.h"
#include "platform/qt/dc.h"
#include "testing/seiten/probedokument.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

void Vierzig(TProbeDokument& d) {
    ProbeInhalt(d, 60);
}

// The document of BM_SeiteAlsBild: with header and footer texts, laid out.
void MitKopfUndFuss(TProbeDokument& d) {
    d.Gestaltung.Kopfzeile = 1;
    d.Gestaltung.Fusszeile = 1;
    Vierzig(d);
    d.LayoutInitialisieren();
    d.LayoutBerechnen();
}

// Besides its time, the counter LayoutJeBild: the time of one layout against the drawing of
// one page as BM_SeiteAlsBild draws it, each iteration drawing once outside the timed part.
// Both are measured side by side in the same run, so that the ratio holds on a loaded or
// slower machine too (bench/README.md says what it was).
void BM_Layout40Seiten(benchmark::State& state) {
    using Uhr = std::chrono::steady_clock;
    TProbeDokument d;
    Vierzig(d);
    TProbeDokument bild;
    MitKopfUndFuss(bild);
    TBildDC dc(bild.Seitenbreite, bild.Seitenhoehe);
    Uhr::duration layout{}, zeichnen{};
    for (auto _ : state) {
        const auto a = Uhr::now();
        d.LayoutInitialisieren();
        d.LayoutBerechnen();
        benchmark::DoNotOptimize(d.Seitenanzahl);
        const auto b = Uhr::now();
        state.PauseTiming();
        const auto c = Uhr::now();
        bild.SeiteZeichnen(dc, 20);
        zeichnen += Uhr::now() - c;
        layout += b - a;
        state.ResumeTiming();
    }
    state.counters["Seiten"] = d.Seitenanzahl;
    if (zeichnen.count() > 0) {
        state.counters["LayoutJeBild"] =
            std::chrono::duration<double>(layout) / std::chrono::duration<double>(zeichnen);
    }
}
BENCHMARK(BM_Layout40Seiten)->Unit(benchmark::kMillisecond);

void BM_SeiteAlsBild(benchmark::State& state) {
    TProbeDokument d;
    MitKopfUndFuss(d);
    TBildDC dc(d.Seitenbreite, d.Seitenhoehe);
    for (auto _ : state) {
        d.SeiteZeichnen(dc, 20);
    }
    state.counters["Seiten"] = d.Seitenanzahl;
}
BENCHMARK(BM_SeiteAlsBild)->Unit(benchmark::kMillisecond);

} // namespace
