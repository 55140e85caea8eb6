// The one main program of every benchmark: the window platform on the offscreen platform
// (unless another Qt platform is chosen), a folder of its own for this run, the preparations
// the benchmarks registered, then Google Benchmark with its flags taken the same way by every
// program.
#include "bench/bench_start.h"

#include "platform/formulare/formular.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog.h"
#include "platform/qt/start.h"

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <system_error>
#include <vector>

namespace {

std::vector<void (*)()>& Vorbereitungen() {
    static std::vector<void (*)()> v;
    return v;
}

std::vector<benchmark::internal::Benchmark*>& Gemerkte() {
    static std::vector<benchmark::internal::Benchmark*> v;
    return v;
}

std::string& Ordner() {
    static std::string o;
    return o;
}

// "--benchmark_min_time=0.2s": newer versions of the library take the unit, the installed one
// only the number of seconds; both spellings mean the same here.
std::string FlagAngleichen(const char* a) {
    static const char min_time[] = "--benchmark_min_time=";
    std::string s = a;
    if (s.rfind(min_time, 0) == 0 && s.size() > sizeof(min_time) - 1 && s.back() == 's') {
        s.pop_back();
    }
    return s;
}

void OrdnerEntfernen() {
    if (!Ordner().empty()) {
        std::error_code f;
        std::filesystem::remove_all(Ordner(), f);
    }
}

// Nobody answers a box in a benchmark: it ends the program at once, naming what it asked.
[[noreturn]] void Unerwartet(const char* was, const std::string& titel, const std::string& text) {
    std::fprintf(stderr, "ERROR OCCURRED: unerwartete%s im Benchmark: „%s“ %s\n", was,
                 titel.c_str(), text.c_str());
    std::fflush(stderr);
    OrdnerEntfernen();
    std::_Exit(3);
}

bool OrdnerAnlegen() {
    std::error_code f;
    std::filesystem::path basis = std::filesystem::temp_directory_path(f);
    if (f) {
        basis = "/tmp";
    }
    std::string muster = (basis / "kv_bench.XXXXXX").string();
    if (!mkdtemp(muster.data())) {
        std::perror("mkdtemp");
        return false;
    }
    Ordner() = muster;
    // Whatever the process itself puts into the temporary folder goes into this run's folder.
    setenv("TMPDIR", muster.c_str(), 1);
    return true;
}

} // namespace

int BenchVorbereitungRegistrieren(void (*f)()) {
    Vorbereitungen().push_back(f);
    return int(Vorbereitungen().size());
}

// Every benchmark starts from the same state of the allocator, whatever ran before it in the
// same program: the memory the benchmarks before it freed goes back to the system.
static void GleicherStart(const benchmark::State&) {
    malloc_trim(0);
}

benchmark::internal::Benchmark* BenchMerken(benchmark::internal::Benchmark* b) {
    Gemerkte().push_back(b);
    return b->Setup(GleicherStart);
}

const std::string& BenchOrdner() {
    return Ordner();
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!OrdnerAnlegen()) {
        return 1;
    }
    PlattformStarten(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetMessageBoxHaken([](const TMessageBoxAufruf& a) -> int {
        Unerwartet(" Meldung", AnsiNachUtf8(a.caption), AnsiNachUtf8(a.text));
    });
    SetModalHaken([](TDialog& d) { Unerwartet("r Dialog", AnsiNachUtf8(d.GetCaption()), ""); });
    formulare::SetFormModalHaken(
        [](formulare::TForm& f) { Unerwartet("s Formular", AnsiNachUtf8(f.Caption()), ""); });
    // --kv_iterationen=N: every benchmark runs exactly N iterations (the suite's test run
    // asks for two, so that a fault of the second iteration shows).
    long iterationen = 0;
    std::vector<std::string> flags;
    for (int i = 0; i < argc; ++i) {
        static const char eigene[] = "--kv_iterationen=";
        if (std::strncmp(argv[i], eigene, sizeof eigene - 1) == 0) {
            iterationen = std::strtol(argv[i] + sizeof eigene - 1, nullptr, 10);
            continue;
        }
        flags.push_back(FlagAngleichen(argv[i]));
    }
    std::vector<char*> args;
    for (std::string& f : flags) {
        args.push_back(f.data());
    }
    args.push_back(nullptr);
    int n = int(flags.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) {
        PlattformBeenden();
        OrdnerEntfernen();
        return 1;
    }
    if (iterationen > 0) {
        for (benchmark::internal::Benchmark* b : Gemerkte()) {
            b->Iterations(iterationen);
        }
    }
    for (void (*f)() : Vorbereitungen()) {
        f();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PlattformBeenden();
    OrdnerEntfernen();
    return 0;
}
