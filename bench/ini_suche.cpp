// One lookup in an INI file whose section holds 50 000 keys: reading the file and finding the
// last key must stay linear in the size of the file.
#include "bench/bench_start.h"
#include "platform/kern/profile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void FuenfzigtausendSchluessel(benchmark::State& state) {
    const int n = int(state.range(0));
    const std::string pfad = BenchOrdner() + "/ini_suche.ini";
    {
        std::ofstream f(pfad, std::ios::binary);
        f << "[Einstellungen]\r\n";
        for (int i = 0; i < n; ++i) {
            f << "Schluessel" << i << "=" << i << "\r\n";
        }
    }
    const std::string letzter = "Schluessel" + std::to_string(n - 1);
    for (auto _ : state) {
        char buf[32];
        GetPrivateProfileString("Einstellungen", letzter.c_str(), "", buf, sizeof buf,
                                pfad.c_str());
        benchmark::DoNotOptimize(buf);
    }
    std::remove(pfad.c_str());
    state.SetLabel("Ziel: unter 100 ms je Suche");
}
BENCHMARK(FuenfzigtausendSchluessel)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
