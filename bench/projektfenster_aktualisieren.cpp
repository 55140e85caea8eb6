// Refreshing the project window after a change: the results panel and both trees filled
// again from the variant. The variant is the sample house grown to 100 component types, 60
// window types and 300 placed elements, as in the recalculation benchmark.
#include "bench/bench_start.h"
#include "bench/grosse_variante.h"
#include "main/resources/viruzo_texte.h"
#include "main/shell/projekt_fenster.h"
#include "main/shell/shell_zustand.h"
#include "platform/kern/messagebox.h"
#include "platform/qt/start.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

void BM_ProjektfensterAktualisieren(benchmark::State& state) {
    TGesamtProjekt g(BenchOrdner());
    if (g.Oeffnen(Beispielpfad()) != 0) {
        state.SkipWithError("Beispielprojekt nicht lesbar");
        return;
    }
    TProjekt& v = *g.AktuellesProjekt;
    Vergroessern(v);
    v.Neuberechnen();
    // Everything expanded: every row is laid out.
    for (int16_t& z : v.BaumZustand) {
        z = 1;
    }
    for (TFassade* f : *v.Fassaden) {
        f->BaumZustand = 1;
    }
    OffenesProjekt = &g;
    ProjektGeoeffnet = 1;
    {
        TProjektDialog dlg(nullptr);
        dlg.Create();
        TPBauteil* b = (*v.PBauteile)[0];
        int i = 0;
        for (auto _ : state) {
            // A change as an in-place edit makes it, then the refresh.
            std::snprintf(b->Kurzname, sizeof b->Kurzname, "K%d", i++ % 100);
            dlg.Aktualisieren();
        }
        state.counters["Huellzeilen"] = dlg.HuellBaum()->Zeilenzahl();
        state.counters["Aufbauzeilen"] = dlg.AufbauBaum()->Zeilenzahl();
        dlg.Destroy();
    }
    OffenesProjekt = nullptr;
    ProjektGeoeffnet = 0;
}
BENCHMARK(BM_ProjektfensterAktualisieren)->Unit(benchmark::kMillisecond);

void Vorbereiten() {
    ViruzoTexteRegistrieren();
    ShellTexteLaden();
    SetMessageBoxHaken(
        [](const TMessageBoxAufruf& a) { return MessageBoxStandardAntwort(a.type); });
}

} // namespace

KV_BENCH_VORBEREITUNG(Vorbereiten);
