#include "testing/seiten/berichtsfenster_werkstatt.h"

#include "main/editors/editor_dienste.h"
#include "main/report/ansichten.h"
#include "main/report/layout_vorrat.h"
#include "main/shell/shell_zustand.h"
#include "model/drawings/layout_grafik.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "platform/qt/fenster_rahmen.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>

const char* const kWerkstattIni = "[Seitenlayout]\r\nKopfzeile=1\r\nFusszeile=1\r\n"
                                  "[Kopf/Fu\xDFzeile]\r\nSeite=3\r\nTextKopfzeileL=&[Datei]\r\n"
                                  "TextKopfzeileR=&[Variante]\r\nTextFusszeileM=&[Seite]\r\n";

void TBerichtsfensterWerkstatt::Verarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

TBerichtsfensterWerkstatt::TBerichtsfensterWerkstatt(const std::string& globalIni,
                                                     bool ohneProjekt) {
    vorherProgramm_ = ProgrammVerzeichnis();
    if (const char* d = std::getenv("XDG_DATA_HOME")) {
        vorherDaten_ = d;
        datenGesetzt_ = true;
    }
    setenv("XDG_DATA_HOME", verzeichnis.Pfad().c_str(), 1);
    daten = verzeichnis.Datei("kolviren");
    projektordner = verzeichnis.Datei("projekt");
    std::filesystem::create_directories(daten);
    std::filesystem::create_directories(projektordner);
    WindowsVerzeichnisSetzen(verzeichnis.Pfad());
    ShellZustandZuruecksetzen();
    ShellTexteLaden();
    ProgrammVerzeichnisSetzen(daten);
    BildschirmSetzen(1024, 768, 16);
    TextAlsDatei(daten + "/global.ini", globalIni);
    GrafikErneuern = 0;
    LayoutProjektpfadAbgleichen();
    LayoutVorratVerwerfen();
    if (!ohneProjekt) {
        ProjektOeffnen(NeuesProjekt());
    }
    rahmen = new TMDIFrame("viruzo", new TMDIClient);
    rahmen->Attr.W = 1024;
    rahmen->Attr.H = 740;
    rahmen->Create();
    rahmen->ShowWindow(SW_SHOW);
    client = rahmen->GetMDIClient();
}

TBerichtsfensterWerkstatt::~TBerichtsfensterWerkstatt() {
    for (int i = 0; i < int(TSeitentreiber::Anzahl); ++i) {
        SeitentreiberSetzen(TSeitentreiber(i), {});
    }
    delete rahmen;
    Verarbeiten();
    ProjektOeffnen(nullptr);
    LayoutVorratVerwerfen();
    ShellZustandZuruecksetzen();
    ProgrammVerzeichnisSetzen(vorherProgramm_);
    WindowsVerzeichnisSetzen("");
    if (datenGesetzt_) {
        setenv("XDG_DATA_HOME", vorherDaten_.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

TGesamtProjekt* TBerichtsfensterWerkstatt::NeuesProjekt(const std::string& dateiname) {
    auto* p = new TGesamtProjekt(projektordner);
    p->ProjektPfadSetzen(projektordner + "/" + dateiname);
    auto* variante = new TProjekt;
    std::strcpy(variante->Name, "Variante 1");
    variante->Variantennummer = 0;
    p->Projekte->Add(variante);
    p->AktuellesProjekt = variante;
    return p;
}

void TBerichtsfensterWerkstatt::ProjektOeffnen(TGesamtProjekt* neu) {
    if (projekt != neu) {
        OffenesProjekt = nullptr;
        delete projekt;
    }
    projekt = neu;
    v = neu ? neu->AktuellesProjekt : nullptr;
    OffenesProjekt = neu;
    ProjektGeoeffnet = neu ? 1 : 0;
    LayoutProjektpfadAbgleichen();
}

TDatenWindow* TBerichtsfensterWerkstatt::Oeffnen(TDatenWindow* fenster) {
    fenster->Create();
    Verarbeiten();
    return fenster;
}

TDatenWindow* TBerichtsfensterWerkstatt::Oeffnen(int ausgabeart, TSeitentreiber teil,
                                                 TTreiberFunktion treiber,
                                                 const std::vector<int>& bauteile,
                                                 const std::vector<int>& fenster) {
    if (treiber) {
        SeitentreiberSetzen(teil, std::move(treiber));
    }
    static int bt[400], fn[400];
    std::fill(std::begin(bt), std::end(bt), 0);
    std::fill(std::begin(fn), std::end(fn), 0);
    std::copy_n(bauteile.begin(), std::min<std::size_t>(bauteile.size(), 400), bt);
    std::copy_n(fenster.begin(), std::min<std::size_t>(fenster.size(), 400), fn);
    const int nb = int(std::min<std::size_t>(bauteile.size(), 400));
    const int nf = int(std::min<std::size_t>(fenster.size(), 400));
    TMDIClient& c = *client;
    const char* titel = "Bericht";
    TDatenWindow* f = nullptr;
    switch (ausgabeart) {
    case 0:
        f = new TWaermeschutzWindow(c, titel, 0, nb, nf, bt, fn);
        break;
    case 4:
        f = new TFeuchteschutzWindow(c, titel, 4, nb, nf, bt, fn);
        break;
    case 1:
        f = new TProjektDatenWindow(c, titel, 1);
        break;
    case 2:
        f = new TEnergieDatenWindow(c, titel, 2);
        break;
    case 3:
        f = new TMassenDatenWindow(c, titel, 3);
        break;
    case 6:
        f = new TFassadenDatenWindow(c, titel, 6);
        break;
    case 7:
        f = new TBauteilViewWindow(c, titel, 7);
        break;
    case 8:
        f = new TFlaechenDatenWindow(c, titel, 8);
        break;
    case 15:
        f = new TAnlagenbewertungWindow(c, titel, 15);
        break;
    case 16:
        f = new TEnergiebedarfsausweisWindow(c, titel, 16);
        break;
    case 17:
        f = new TSWDatenWindow(c, titel, 17);
        break;
    case 18:
        f = new TSWA1DatenWindow(c, titel, 18);
        break;
    case 19:
        f = new TKfWCO2Window(c, titel, 19);
        break;
    default:
        f = new TDatenWindow(c, titel, ausgabeart, nb, nf, bt, fn);
        break;
    }
    return Oeffnen(f);
}

void TBerichtsfensterWerkstatt::Schliessen(TDatenWindow* fenster) {
    fenster->Schliessen();
    Verarbeiten();
}
