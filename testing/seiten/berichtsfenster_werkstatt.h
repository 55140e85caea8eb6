// A real report window for document tests. The workshop gives a private program folder (with
// a global.ini of the test's choice), the shell's state, an MDI frame and a project of one
// variant in a fresh folder; it makes a project the open one the way the shell does (the
// layout records then read and write "<project>.ini" through the shell's own call, not by
// setting their path here), and opens a report window of a view mode over it with a page
// driver installed for one document part. The driver table is emptied when the workshop ends.
//
//     TBerichtsfensterWerkstatt w;
//     TDatenWindow* f = w.Oeffnen(1, TSeitentreiber::EnEVNachweis, &MeinTreiber);
//     std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
//     TAnzeigeliste block3 = BlockPrimitive(*f, 3);   // testing/seiten/seiten_werkzeug.h
#pragma once

#include "main/report/datenwindow.h"
#include "testing/test_hilfen.h"

#include <string>
#include <vector>

class TGesamtProjekt;
class TProjekt;
class TMDIFrame;

// The header "&[Datei]" left, "&[Variante]" right, and the footer "Seite n von m" in the middle.
extern const char* const kWerkstattIni;

class TBerichtsfensterWerkstatt {
public:
    // Program folder with global.ini = globalIni; an empty project "haus.pro" of one variant
    // "Variante 1" (no components) becomes the open project unless ohneProjekt.
    explicit TBerichtsfensterWerkstatt(const std::string& globalIni = kWerkstattIni,
                                       bool ohneProjekt = false);
    ~TBerichtsfensterWerkstatt();
    TBerichtsfensterWerkstatt(const TBerichtsfensterWerkstatt&) = delete;
    TBerichtsfensterWerkstatt& operator=(const TBerichtsfensterWerkstatt&) = delete;

    // Makes the project the shell's open project (the workshop owns it and deletes the one
    // before; null closes the project); the layout path follows as when the shell opens one.
    void ProjektOeffnen(TGesamtProjekt* projekt);
    // A new project file path in the workshop's folder, with one empty variant.
    TGesamtProjekt* NeuesProjekt(const std::string& dateiname = "haus.pro");

    // Opens the report window of view mode `ausgabeart` over the open project (the view class
    // the program uses for that mode where there is one, else a plain report window) with
    // `treiber` as the driver of document part `teil` (none when empty), with the chosen
    // components and windows by number.
    TDatenWindow* Oeffnen(int ausgabeart, TSeitentreiber teil, TTreiberFunktion treiber,
                          const std::vector<int>& bauteile = {},
                          const std::vector<int>& fenster = {});
    // Creates any report window made by the test in the frame.
    TDatenWindow* Oeffnen(TDatenWindow* fenster);
    void Schliessen(TDatenWindow* fenster);
    // Lets the event loop run a few rounds.
    static void Verarbeiten();

    TTestVerzeichnis verzeichnis;
    // The program folder, which is also the user's data folder here (settings the report
    // windows write for all projects or for the catalogues go there).
    std::string daten;
    std::string projektordner;
    TGesamtProjekt* projekt = nullptr; // the open project (owned)
    TProjekt* v = nullptr;             // its current variant
    TMDIFrame* rahmen = nullptr;
    TMDIClient* client = nullptr;

private:
    std::string vorherProgramm_;
    std::string vorherDaten_;
    bool datenGesetzt_ = false;
};
