// Printing a 40-page document of report pages into a PDF file.
#include "bench/bench_start.h"
#include "platform/druck/druck.h"
#include "platform/qt/start.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

class TBerichtSeiten : public TPrintout {
public:
    explicit TBerichtSeiten(int seiten) : TPrintout("Bericht"), seiten_(seiten) {}
    void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override {
        minPage = 1;
        maxPage = seiten_;
        selFrom = selTo = 0;
    }
    bool HasPage(int page) override { return page >= 1 && page <= seiten_; }
    void PrintPage(int page, TRect&, unsigned) override {
        TDC& dc = *DC;
        TAbbildungsStand alt = SeiteAufDruckbereich(dc, PageSize, TSize(891, 1260));
        dc.SetBkMode(TRANSPARENT);
        dc.SelectObject(TFont("Arial", 12));
        char zeile[96];
        // A page of a table: 60 rows of text with their rules.
        for (int z = 0; z < 60; ++z) {
            int y = 80 + z * 19;
            std::snprintf(zeile, sizeof zeile,
                          "Seite %d Zeile %d  Au\xdf"
                          "enwand  0,35 W/(m\xb2K)  12,50 m\xb2",
                          page, z + 1);
            dc.TextOut(40, y, zeile);
            dc.MoveTo(30, y + 17);
            dc.LineTo(861, y + 17);
        }
        dc.Rectangle(30, 24, 861, 1230);
        dc.RestoreFont();
        AbbildungZurueck(dc, alt, true);
    }

private:
    int seiten_;
};

void DruckVierzigSeiten(benchmark::State& state) {
    // The same file every iteration: the second and later jobs replace the first's pages.
    const std::string pdf = BenchOrdner() + "/druck_bench.pdf";
    for (auto _ : state) {
        TPrinter drucker;
        drucker.GetSetup().Datei = pdf;
        TBerichtSeiten seiten(40);
        bool ok = drucker.Print(nullptr, seiten, false);
        benchmark::DoNotOptimize(ok);
    }
    std::filesystem::remove(pdf);
}
BENCHMARK(DruckVierzigSeiten)->Unit(benchmark::kMillisecond);

} // namespace
