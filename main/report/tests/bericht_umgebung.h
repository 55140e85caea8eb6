// A private world for the report-window tests: the program folder with a global.ini of the
// test's choice, a project of one variant with two component types and one window type in a
// fresh folder, an MDI frame to open the windows in, and a stub page driver that emits a given
// number of fixed-height blocks.
#pragma once

#include "main/editors/editor_dienste.h"
#include "main/report/ansichten.h"
#include "main/report/datenwindow.h"
#include "main/report/layout_vorrat.h"
#include "main/shell/shell_zustand.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/projekt.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/fenster.h"
#include "platform/qt/fenster_rahmen.h"
#include "testing/test_hilfen.h"

#include <QApplication>
#include <cstring>
#include <filesystem>
#include <string>

inline void Verarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

// Footer "&[Seite]" in the middle with the format "Seite %d von %d", header with the file name.
inline const char* kFusszeilenIni = "[Seitenlayout]\r\nKopfzeile=1\r\nFusszeile=1\r\n"
                                    "[Kopf/Fu\xDFzeile]\r\nSeite=3\r\nTextKopfzeileL=&[Datei]\r\n"
                                    "TextKopfzeileR=&[Variante]\r\nTextFusszeileM=&[Seite]\r\n";

class TBerichtUmgebung {
public:
    explicit TBerichtUmgebung(const std::string& globalIni = kFusszeilenIni) {
        vorherProgramm_ = ProgrammVerzeichnis();
        daten = verzeichnis.Datei("daten");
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

        projekt = new TGesamtProjekt(projektordner);
        projekt->ProjektPfadSetzen(projektordner + "/haus.pro");
        v = new TProjekt;
        std::strcpy(v->Name, "Variante 1");
        v->Variantennummer = 0;
        projekt->Projekte->Add(v);
        projekt->AktuellesProjekt = v;
        for (const char* name : {"Aussenwand", "Dach"}) {
            auto* b = new TRBauteil;
            std::strcpy(b->Name, name);
            b->FlaechenanteilNeu();
            v->BauteilNeu(b);
        }
        auto* f = new TRFenster;
        std::strcpy(f->Name, "Fenster West");
        v->FensterNeu(f);
        OffenesProjekt = projekt;
        ProjektGeoeffnet = 1;
        // The layout path follows the open project as the shell makes it.
        LayoutProjektpfadAbgleichen();
        LayoutVorratVerwerfen();

        rahmen = new TMDIFrame("viruzo", new TMDIClient);
        rahmen->Attr.W = 1024;
        rahmen->Attr.H = 740;
        rahmen->Create();
        rahmen->ShowWindow(SW_SHOW);
        client = rahmen->GetMDIClient();
    }
    ~TBerichtUmgebung() {
        for (int i = 0; i < int(TSeitentreiber::Anzahl); ++i) {
            SeitentreiberSetzen(TSeitentreiber(i), {});
        }
        delete rahmen;
        Verarbeiten();
        OffenesProjekt = nullptr;
        ProjektGeoeffnet = 0;
        delete projekt;
        LayoutProjektpfadAbgleichen();
        LayoutVorratVerwerfen();
        ShellZustandZuruecksetzen();
        ProgrammVerzeichnisSetzen(vorherProgramm_);
        WindowsVerzeichnisSetzen("");
    }
    TBerichtUmgebung(const TBerichtUmgebung&) = delete;
    TBerichtUmgebung& operator=(const TBerichtUmgebung&) = delete;

    // A window made and created in the frame.
    template <class F> F* Oeffnen(F* f) {
        f->Create();
        Verarbeiten();
        return f;
    }
    void Schliessen(TDatenWindow* f) {
        f->Schliessen();
        Verarbeiten();
    }

    TTestVerzeichnis verzeichnis;
    std::string daten;
    std::string projektordner;
    TGesamtProjekt* projekt = nullptr;
    TProjekt* v = nullptr;
    TMDIFrame* rahmen = nullptr;
    TMDIClient* client = nullptr;

private:
    std::string vorherProgramm_;
};

// A stub page driver: `anzahl` blocks of `hoehe` page units, each labelled "Block n".
struct TStubTreiber {
    int anzahl = 10;
    int hoehe = 400;
    int aufrufe = 0;
    TTreiberFunktion Funktion() {
        return [this](TDatenWindow& w, TDC& dc, int zeichnen) {
            ++aufrufe;
            for (int i = 0; i < anzahl; ++i) {
                w.BlockAusgeben(dc, 0, zeichnen, [&w, i, this](TDC& d, int z) {
                    w.AktuellerBlock.InnenHoehe = w.AktuellerBlock.Hoehe = hoehe;
                    if (z == 1) {
                        d.Rectangle(w.AktuellerBlock.Rechteck());
                        std::string t = "Block " + std::to_string(i + 1);
                        d.TextOut(w.AktuellerBlock.Links + 10, w.AktuellerBlock.Oben + 10,
                                  t.c_str());
                    }
                });
            }
        };
    }
};
