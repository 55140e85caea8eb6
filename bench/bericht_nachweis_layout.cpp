// The EnEV proof of the sample project: laying the whole document out again (init and measure
// pass), as after the project-changed message.
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/layout_vorrat.h"
#include "main/resources/viruzo_texte.h"
#include "main/shell/shell_zustand.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/profile.h"
#include "platform/qt/fenster.h"
#include "platform/qt/start.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

struct TUmgebung {
    std::string ordner;
    std::unique_ptr<TGesamtProjekt> projekt;
    TMDIFrame* rahmen = nullptr;
    TDatenWindow* fenster = nullptr;

    TUmgebung() {
        namespace fs = std::filesystem;
        ordner =
            (fs::temp_directory_path() / ("nachweis_bench_" + std::to_string(::getpid()))).string();
        fs::create_directories(ordner);
        const fs::path quelle =
            fs::path(__FILE__).parent_path() / ".." / "examples" / "einfamilienhaus.pbt";
        fs::copy_file(quelle, ordner + "/einfamilienhaus.pbt",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(quelle).replace_extension(".pbe"), ordner + "/einfamilienhaus.pbe",
                      fs::copy_options::overwrite_existing);
        std::ofstream(ordner + "/global.ini") << "[Seitenlayout]\r\nEingabefelder=0\r\n";
        ProgrammVerzeichnisSetzen(ordner);
        ViruzoTexteRegistrieren();
        NachweisTreiberRegistrieren();
        projekt = std::make_unique<TGesamtProjekt>(ordner);
        if (projekt->Oeffnen(ordner + "/einfamilienhaus.pbt") != 0) {
            std::abort();
        }
        OffenesProjekt = projekt.get();
        ProjektGeoeffnet = 1;
        TIniEinstellungenGroessen::ProjektpfadSetzen(projekt->ProjektPfad());
        LayoutVorratVerwerfen();
        rahmen = new TMDIFrame("viruzo", new TMDIClient);
        rahmen->Create();
        fenster =
            new TWaermeschutzWindow(*rahmen->GetMDIClient(), "Nachweis", 0, 0, 0, nullptr, nullptr);
        fenster->Create();
    }
    ~TUmgebung() {
        delete rahmen;
        OffenesProjekt = nullptr;
        ProjektGeoeffnet = 0;
        projekt.reset();
        std::filesystem::remove_all(ordner);
    }
};

void BM_NachweisBeispielLayout(benchmark::State& state) {
    TUmgebung u;
    for (auto _ : state) {
        u.fenster->ProjektGeaendert(2);
        benchmark::DoNotOptimize(u.fenster->Seitenanzahl);
    }
    state.counters["Seiten"] = u.fenster->Seitenanzahl;
}
BENCHMARK(BM_NachweisBeispielLayout)->Unit(benchmark::kMillisecond);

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
