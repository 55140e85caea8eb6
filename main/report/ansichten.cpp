/*
 * Constructors and destructors of the report's view windows, and the factories for the single
 * views. Each window registers itself with FensterEintragen when built and deregisters with
 * FensterAustragen when destroyed. Single windows register in a named slot of the shell state.
 * Windows that may be open several times register in a list, together with a TFensterInhalt naming
 * the record they show, and also leave that list in CanClose once the base class allows the close.
 */
#include "main/report/ansichten.h"

#include "main/shell/aenderung_melden.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/shell_zustand.h"

int BauteilUebersichtNachHuelle = 1;
int BauteilUebersichtFilterAn = 0;

// Expands to a constructor that passes zero counts and null component and window arrays to
// TDatenWindow and registers the window in slot Platz, plus a destructor that deregisters it. It
// cannot be used for a class whose destructor needs more work.
#define KV_EINZELFENSTER(Klasse, Platz)                                                            \
    Klasse::Klasse(TMDIClient& client, const char* titel, int ausgabeart)                          \
        : TDatenWindow(client, titel, ausgabeart, 0, 0, nullptr, nullptr) {                        \
        FensterEintragen(Platz, this);                                                             \
    }                                                                                              \
    Klasse::~Klasse() {                                                                            \
        FensterAustragen(this);                                                                    \
    }
// TBauteilViewWindow is written out by hand below because its destructor also resets the
// overview's sorting and filter.
KV_EINZELFENSTER(TProjektDatenWindow, ProjektDatenWindow)
KV_EINZELFENSTER(TEnergieDatenWindow, EnergieDatenWindow)
KV_EINZELFENSTER(TMassenDatenWindow, MassenDatenWindow)
KV_EINZELFENSTER(TFassadenDatenWindow, FassadenDatenWindow)
KV_EINZELFENSTER(TFlaechenDatenWindow, FlaechenDatenWindow)
KV_EINZELFENSTER(TAnlagenbewertungWindow, AnlagenbewertungWindow)
KV_EINZELFENSTER(TEnergiebedarfsausweisWindow, EnergiebedarfsausweisWindow)
KV_EINZELFENSTER(TSWDatenWindow, SWDatenWindow)
KV_EINZELFENSTER(TSWA1DatenWindow, SWA1DatenWindow)
KV_EINZELFENSTER(TKfWCO2Window, KfWCO2Window)
#undef KV_EINZELFENSTER

TBauteilViewWindow::TBauteilViewWindow(TMDIClient& client, const char* titel, int ausgabeart)
    : TDatenWindow(client, titel, ausgabeart, 0, 0, nullptr, nullptr) {
    FensterEintragen(BauteilViewWindow, this);
}

TBauteilViewWindow::~TBauteilViewWindow() {
    // The next overview starts sorted by envelope areas and unfiltered.
    BauteilUebersichtNachHuelle = 1;
    BauteilUebersichtFilterAn = 0;
    FensterAustragen(this);
}

// The counts and the index arrays of the chosen components and windows go to TDatenWindow
// unchanged. Registering in the slot only happens after the base constructor has finished.
TWaermeschutzWindow::TWaermeschutzWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                         int bauteilAnzahl, int fensterAnzahl, const int* bauteile,
                                         const int* fenster)
    : TDatenWindow(client, titel, ausgabeart, bauteilAnzahl, fensterAnzahl, bauteile, fenster) {
    FensterEintragen(WaermeschutzWindow, this);
}

TWaermeschutzWindow::~TWaermeschutzWindow() {
    FensterAustragen(this);
}

TFeuchteschutzWindow::TFeuchteschutzWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                           int bauteilAnzahl, int fensterAnzahl,
                                           const int* bauteile, const int* fenster)
    : TDatenWindow(client, titel, ausgabeart, bauteilAnzahl, fensterAnzahl, bauteile, fenster) {
    FensterEintragen(FeuchteschutzWindow, this);
}

TFeuchteschutzWindow::~TFeuchteschutzWindow() {
    FensterAustragen(this);
}

TBtAusDateiWindow::TBtAusDateiWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                     int anzahl, TRBauteil* const* liste)
    : TDatenWindow(client, titel, ausgabeart, anzahl, liste) {
    FensterEintragen(BtAusDateiWindow, this);
}

TBtAusDateiWindow::~TBtAusDateiWindow() {
    FensterAustragen(this);
}

TFnstAusDateiWindow::TFnstAusDateiWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                         int anzahl, TRFenster* const* liste)
    : TDatenWindow(client, titel, ausgabeart, anzahl, liste) {
    FensterEintragen(FnstAusDateiWindow, this);
}

TFnstAusDateiWindow::~TFnstAusDateiWindow() {
    FensterAustragen(this);
}

// The list windows enter their list when made (an opener that adds them as well adds nothing)
// and leave it once they may close; leaving again when destroyed keeps no dangling entry.
TBauteilDatenWindow::TBauteilDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil,
                                         TPBauteil* platziert)
    : TDatenWindow(client, titel, bauteil, platziert) {
    // Only the catalogue record and the placed component are filled in; the other TFensterInhalt
    // fields keep their defaults. The entry is stored alongside the window in the list.
    TFensterInhalt inhalt;
    inhalt.bauteil = bauteil;
    inhalt.pbauteil = platziert;
    FensterEintragen(BauteilDatenWindows, this, inhalt);
}

TBauteilDatenWindow::~TBauteilDatenWindow() {
    FensterAustragen(this);
}

// The window leaves the list only when the base class agrees to close. A refused close keeps the
// entry, so the window still receives project-changed notices. FensterAustragen then runs a second
// time in the destructor.
bool TBauteilDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    if (ok) {
        FensterAustragen(this);
    }
    return ok;
}

TPeriodenDatenWindow::TPeriodenDatenWindow(TMDIClient& client, const char* titel,
                                           TRBauteil* bauteil, int ausgabeart)
    : TDatenWindow(client, titel, bauteil, ausgabeart) {
    // A period view records only its component; the view mode is passed to the base class but is
    // not part of the stored entry.
    TFensterInhalt inhalt;
    inhalt.bauteil = bauteil;
    FensterEintragen(PeriodenDatenWindows, this, inhalt);
}

TPeriodenDatenWindow::~TPeriodenDatenWindow() {
    FensterAustragen(this);
}

bool TPeriodenDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    if (ok) {
        FensterAustragen(this);
    }
    return ok;
}

TFensterDatenWindow::TFensterDatenWindow(TMDIClient& client, const char* titel, TRFenster* fenster,
                                         TPFenster* platziert)
    : TDatenWindow(client, titel, fenster, platziert) {
    TFensterInhalt inhalt;
    inhalt.fenster = fenster;
    inhalt.pfenster = platziert;
    FensterEintragen(FensterDatenWindows, this, inhalt);
}

TFensterDatenWindow::~TFensterDatenWindow() {
    FensterAustragen(this);
}

bool TFensterDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    if (ok) {
        FensterAustragen(this);
    }
    return ok;
}

TVergleichDatenWindow::TVergleichDatenWindow(TMDIClient& client, const char* titel,
                                             TRBauteil* bauteil1, TEinfachBauteil* bereich1,
                                             TRBauteil* bauteil2, TEinfachBauteil* bereich2,
                                             int ausgabeart)
    : TDatenWindow(client, titel, bauteil1, bereich1, bauteil2, bereich2, ausgabeart) {
    TFensterInhalt inhalt;
    inhalt.bauteil = bauteil1;
    // The view mode picks the registry. Mode 13 takes the single slot TempVergleichWindow, 14
    // takes GlaserVergleichWindow, and any other mode, for example 12, joins the
    // VergleichDatenWindows list.
    if (ausgabeart == 13) {
        FensterEintragen(TempVergleichWindow, this, inhalt);
    } else if (ausgabeart == 14) {
        FensterEintragen(GlaserVergleichWindow, this, inhalt);
    } else {
        FensterEintragen(VergleichDatenWindows, this, inhalt);
    }
}

TVergleichDatenWindow::~TVergleichDatenWindow() {
    FensterAustragen(this);
}

bool TVergleichDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    // Modes 13 and 14 sit in single slots and, like the other single windows, stay registered
    // until the destructor. Only list entries leave when the close is allowed.
    if (ok && Ausgabeart != 13 && Ausgabeart != 14) {
        FensterAustragen(this);
    }
    return ok;
}

// Each call installs a lambda for one report command number. It builds the named class with the
// client, title and view mode it is given, and returns it as a plain TWindow.
void AnsichtenAlsBerichtFabrikenSetzen() {
#define KV_FABRIK(Befehl, Klasse)                                                                  \
    BerichtFabrikSetzen(Befehl, [](TMDIClient& c, const char* t, int a) -> TWindow* {              \
        return new Klasse(c, t, a);                                                                \
    })
    // Command 2492 builds the project data window. The numbers are passed to BerichtFabrikSetzen
    // as written; a second factory for the same number would go through the same call.
    KV_FABRIK(2492, TProjektDatenWindow);
    KV_FABRIK(2491, TFassadenDatenWindow);
    KV_FABRIK(2494, TBauteilViewWindow);
    KV_FABRIK(2493, TFlaechenDatenWindow);
    KV_FABRIK(2497, TMassenDatenWindow);
    KV_FABRIK(2496, TAnlagenbewertungWindow);
    KV_FABRIK(6105, TSWDatenWindow);
    KV_FABRIK(6106, TSWA1DatenWindow);
    KV_FABRIK(2600, TEnergiebedarfsausweisWindow);
    KV_FABRIK(6107, TKfWCO2Window);
#undef KV_FABRIK
}
