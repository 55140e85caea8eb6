// Upgrading an EN_3.00 project of realistic size to the current model: one variant with 100
// component types and 300 placed elements (200 components, 100 windows of 60 types), read from
// the bytes of the file and converted.
#include "bench/bench_start.h"
#include "main/resources/viruzo_texte.h"
#include "upgrade/steps/convert_en4.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

std::string GrosseEn3Datei() {
    altformat::TEN3Variante v = altformat::EN3Haus(0);
    v.bauteile.clear();
    v.pbauteile.clear();
    v.fenster.clear();
    v.pfenster.clear();
    for (int i = 0; i < 100; ++i) {
        char name[30];
        std::snprintf(name, sizeof name, "Bauteil %d", i);
        v.bauteile.push_back(altformat::Bauteiltyp(i, i % 10, name));
    }
    for (int i = 0; i < 200; ++i) {
        v.pbauteile.push_back(altformat::Platziert(*v.bauteile[std::size_t(i % 100)], i, 0, 10.0));
    }
    for (int i = 0; i < 60; ++i) {
        v.fenster.push_back(altformat::Fenstertyp(i, 1.3, 0.6));
    }
    for (int i = 0; i < 100; ++i) {
        v.pfenster.push_back(
            altformat::PlatziertesFenster(*v.fenster[std::size_t(i % 60)], i, 0, 2.0));
    }
    v.fassaden[0]->Elemente.Flush();
    return altformat::EN3Datei({v});
}

void BM_En3Umwandeln(benchmark::State& state) {
    ViruzoTexteRegistrieren();
    const std::string datei = GrosseEn3Datei();
    for (auto _ : state) {
        TGesamtProjekt ziel(BenchOrdner());
        TBinaerLeser leser(datei);
        const std::string pro = BenchOrdner() + "/gross.pro";
        const bool gut = TConvert_InENV4(BenchOrdner().c_str(), pro.c_str())
                             .ConvertGesamtProjekt(&ziel, leser, pro);
        if (!gut) {
            state.SkipWithError("Umwandlung gescheitert");
        }
        benchmark::DoNotOptimize(ziel.Projekte);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(datei.size()));
}
BENCHMARK(BM_En3Umwandeln)->Unit(benchmark::kMillisecond);

} // namespace
