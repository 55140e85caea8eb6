// What the window editor asks of the rest of viruzo beyond the component editor's services
// (the project-changed notice and the free-space check, editor_dienste.h): the window
// choice of the catalogue, the shading and alteration wizards, the dimension-line dialog and
// the window data sheet. The shell installs the functions it has; a service that is not
// installed answers as a cancelled dialog and opens nothing.
#pragma once

#include "model/schluessel.h"
#include "platform/kern/container.h"

#include <cstdint>
#include <functional>
#include <string>

class TWindow;
class TMDIClient;
class TRFenster;
class TDimVolumen;

// The shading of a placed window as the shading wizard edits it: the first shading text with
// its factor, the second text, and seven factors of which the first is F_c and the next three
// multiply to F_s.
struct TFensterVerschattung {
    char Text1[81] = {};
    double Faktor1 = 1.0;
    char Text2[81] = {};
    double Faktoren[7] = {};
};

// The requirement flags and values of the component-change wizard. The window editor uses
// flags 26 to 28 and the first value.
struct TFensterMassnahme {
    bool Flags[29] = {};
    double U[2] = {};
};

// The dimension-line dialog ("Formel-Editor") over a list the caller owns, with the item
// number and the glazing edge length l_g, which it may change.
struct TFensterFlaechen {
    TISListImp<TDimVolumen>* Liste = nullptr;
    std::int32_t Nummer = 0;
    std::string Name; // Windows-1252
    double l_g = 0;
    // The window's type takes the glazing edge into U_w: l_g is asked for.
    bool l_gGefordert = false;
    // What is deducted from the window's area (Windows-1252); empty when nothing is.
    std::string Abzuege;
};

struct TFensterEditorDienste {
    // The window choice of the catalogue (dialog 7766); true with the chosen key.
    std::function<bool(TWindow* eltern, TFensterSchluessel& schluessel)> FensterWaehlen;
    // The shading wizard; true when it ended with "Fertig".
    std::function<bool(TWindow* eltern, TFensterVerschattung& daten)> Verschattung;
    // The component-change wizard at the page given; true when it ended with "Fertig".
    std::function<bool(TWindow* eltern, TFensterMassnahme& daten, int seite)> BauteilAenderung;
    // The dimension-line dialog (5006, mode 2); true on OK.
    std::function<bool(TWindow* eltern, TFensterFlaechen& daten)> Flaechen;
    // Opens the data sheet of the window type without a placed window in the client, or
    // brings the open one to the top.
    std::function<void(TMDIClient& client, TRFenster* typ, const std::string& titel)> Datenblatt;
};

// The one set of services of the program.
TFensterEditorDienste& FensterEditorDienste();
