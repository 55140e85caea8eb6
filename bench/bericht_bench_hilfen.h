// The setup the report-window benchmarks share: a program folder of their own with a
// global.ini, a project made the shell's open one, and the frame the windows open in.
#pragma once

#include "bench/bench_start.h"
#include "main/shell/shell_zustand.h"
#include "model/drawings/layout_grafik.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/profile.h"
#include "platform/qt/fenster.h"
#include "platform/qt/fenster_rahmen.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Makes "<run folder>/<name>" with global.ini = globalIni and makes it the program folder.
inline std::string BenchOrdnerAnlegen(const std::string& name, const std::string& globalIni) {
    const std::string ordner = BenchOrdner() + "/" + name;
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner + "/global.ini") << globalIni;
    ProgrammVerzeichnisSetzen(ordner);
    return ordner;
}

// Makes g the shell's open project; the layout records follow its path.
inline void BenchProjektOeffnen(TGesamtProjekt& g) {
    OffenesProjekt = &g;
    ProjektGeoeffnet = 1;
    TIniEinstellungenGroessen::ProjektpfadSetzen(g.ProjektPfad());
}

inline void BenchProjektSchliessen() {
    OffenesProjekt = nullptr;
    ProjektGeoeffnet = 0;
    TIniEinstellungenGroessen::ProjektpfadSetzen("");
}

// The main window with its MDI client, created; the report windows open in the client.
inline TMDIFrame* BenchRahmenAnlegen() {
    auto* rahmen = new TMDIFrame("viruzo", new TMDIClient);
    rahmen->Create();
    return rahmen;
}
