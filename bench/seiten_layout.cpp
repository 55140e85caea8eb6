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

void BM_Layout40Seiten(benchmark::State& state) {
    TProbeDokument d;
    Vierzig(d);
    for (auto _ : state) {
        d.LayoutInitialisieren();
        d.LayoutBerechnen();
        benchmark::DoNotOptimize(d.Seitenanzahl);
    }
    state.counters["Seiten"] = d.Seitenanzahl;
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

// The counter LayoutJeBild: the time of laying out the document of BM_Layout40Seiten against
// that of drawing the page of BM_SeiteAlsBild. Every iteration times three layouts in a row and
// then three drawings in a row, as the two benchmarks above run them, so that whatever load the
// machine bears falls on both alike and the ratio holds where the times themselves do not
// (bench/README.md says what it was).
void BM_LayoutJeBild(benchmark::State& state) {
    using Uhr = std::chrono::steady_clock;
    TProbeDokument d;
    Vierzig(d);
    TProbeDokument bild;
    MitKopfUndFuss(bild);
    TBildDC dc(bild.Seitenbreite, bild.Seitenhoehe);
    Uhr::duration layout{}, zeichnen{};
    auto layouten = [&d] {
        d.LayoutInitialisieren();
        d.LayoutBerechnen();
        benchmark::DoNotOptimize(d.Seitenanzahl);
    };
    for (auto _ : state) {
        // The first of each kind untimed: it finds the caches filled by the other kind.
        layouten();
        const auto a = Uhr::now();
        for (int i = 0; i < 3; ++i) {
            layouten();
        }
        const auto b = Uhr::now();
        bild.SeiteZeichnen(dc, 20);
        const auto c = Uhr::now();
        for (int i = 0; i < 3; ++i) {
            bild.SeiteZeichnen(dc, 20);
        }
        const auto e = Uhr::now();
        layout += b - a;
        zeichnen += e - c;
    }
    if (zeichnen.count() > 0) {
        state.counters["LayoutJeBild"] =
            std::chrono::duration<double>(layout) / std::chrono::duration<double>(zeichnen);
    }
}
BENCHMARK(BM_LayoutJeBild)->Unit(benchmark::kMillisecond);

} // namespace
