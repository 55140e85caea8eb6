// viruzo's start as the project manager sees it: from starting the process on the sample
// project until the program reports itself ready for input (main window shown, catalogues
// read, the project opened). Each run ends the program again through the project manager's
// close message. Runs on the offscreen platform in a private settings and socket folder.
#include "bench/bench_start.h"
#include "platform/system/prozess.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Beispielpfad() {
    return fs::path(KV_BEISPIELPROJEKT).lexically_normal().string();
}

// viruzo of the same build: <build>/main/viruzo beside <build>/bench/.
std::string ViruzoPfad() {
    fs::path selbst = fs::read_symlink("/proc/self/exe");
    return (selbst.parent_path().parent_path() / "main" / "viruzo").string();
}

void Umgebung() {
    static bool fertig = false;
    if (fertig) {
        return;
    }
    fertig = true;
    const fs::path ordner = BenchOrdner();
    fs::create_directories(ordner / "konfig");
    fs::create_directories(ordner / "laufzeit");
    fs::permissions(ordner / "laufzeit", fs::perms::owner_all);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", (ordner / "konfig").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (ordner / "laufzeit").c_str(), 1);
    BusStarten("bench_viruzo_start");
}

void ViruzoStartBisBereit(benchmark::State& state) {
    Umgebung();
    const std::string viruzo = ViruzoPfad();
    const std::string projekt = Beispielpfad();
    const UINT schliessen = RegisterWindowMessage("QKS_SENDERPROJEKTVERWALTUNG_AN_ENEV");
    for (auto _ : state) {
        TProzess prozess;
        if (!prozess.Starten(viruzo, {projekt})) {
            state.SkipWithError("viruzo startet nicht");
            break;
        }
        if (!prozess.WartenBisBereit(20000)) {
            state.SkipWithError("viruzo wurde nicht bereit");
            break;
        }
        state.PauseTiming();
        SendMessage(HWND_BROADCAST, schliessen, 0, 0);
        prozess.WartenBisEnde(20000);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ViruzoStartBisBereit)->Unit(benchmark::kMillisecond)->UseRealTime();
