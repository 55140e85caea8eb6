// One full recalculation of a large variant: every component type's section physics and
// moisture proof, every window and facade, then the balance. The variant is the sample house
// grown to 100 component types, 60 window types and 300 placed elements.
#include "bench/bench_start.h"
#include "bench/grosse_variante.h"
#include "main/resources/viruzo_texte.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

void BM_Neuberechnung(benchmark::State& state) {
    TGesamtProjekt g(BenchOrdner());
    if (g.Oeffnen(Beispielpfad()) != 0) {
        state.SkipWithError("Beispielprojekt nicht lesbar");
        return;
    }
    TProjekt& v = *g.AktuellesProjekt;
    Vergroessern(v);
    v.Neuberechnen();
    for (auto _ : state) {
        v.Neuberechnen();
        benchmark::DoNotOptimize(v.Q_P[0]);
    }
    state.counters["Bauteiltypen"] = v.Bauteile->GetItemsInContainer();
    state.counters["Fenstertypen"] = v.Fenster->GetItemsInContainer();
    state.counters["Elemente"] =
        v.PBauteile->GetItemsInContainer() + v.PFenster->GetItemsInContainer();
    state.counters["NachweisErfuellt"] = v.NachweisErfuellt;
}
BENCHMARK(BM_Neuberechnung)->Unit(benchmark::kMicrosecond);

void Vorbereiten() {
    ViruzoTexteRegistrieren();
}

} // namespace

KV_BENCH_VORBEREITUNG(Vorbereiten);
