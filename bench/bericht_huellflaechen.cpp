// Envelope table (view 6): laying the table out again (init and measure pass) for the sample
// house grown to 100 component types, 60 window types and 300 placed elements. Goal: under
// 20 ms a layout.
#include "bench/grosse_variante.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/layout_vorrat.h"
#include "main/shell/shell_zustand.h"
#include "platform/kern/profile.h"
#include "platform/qt/fenster.h"
#include "platform/qt/start.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void BM_HuelltabelleLayout300Elemente(benchmark::State& state) {
    const std::string ordner =
        (std::filesystem::temp_directory_path() / ("huelle_bench_" + std::to_string(::getpid())))
            .string();
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner + "/global.ini") << "[Seitenlayout]\r\n";
    ProgrammVerzeichnisSetzen(ordner);
    ShellTexteLaden();
    {
        TGesamtProjekt g(ordner);
        if (g.Oeffnen(Beispielpfad()) != 0) {
            state.SkipWithError("Beispielprojekt nicht lesbar");
            return;
        }
        TProjekt& v = *g.AktuellesProjekt;
        Vergroessern(v);
        v.Neuberechnen();
        OffenesProjekt = &g;
        ProjektGeoeffnet = 1;
        TIniEinstellungenGroessen::ProjektpfadSetzen(g.ProjektPfad());
        TabellenTreiberRegistrieren();
        auto* rahmen = new TMDIFrame("viruzo", new TMDIClient);
        rahmen->Create();
        auto* fenster = new TFassadenDatenWindow(*rahmen->GetMDIClient(), "Hüllflächen", 6);
        fenster->Create();
        for (auto _ : state) {
            fenster->ProjektGeaendert(2);
            benchmark::DoNotOptimize(fenster->Seitenanzahl);
        }
        state.counters["Seiten"] = fenster->Seitenanzahl;
        state.counters["Elemente"] =
            v.PBauteile->GetItemsInContainer() + v.PFenster->GetItemsInContainer();
        delete rahmen;
        OffenesProjekt = nullptr;
        ProjektGeoeffnet = 0;
        TIniEinstellungenGroessen::ProjektpfadSetzen("");
    }
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_HuelltabelleLayout300Elemente)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlattformStarten(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PlattformBeenden();
    return 0;
}
