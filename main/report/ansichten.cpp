#include "main/report/ansichten.h"

#include "main/shell/shell_zustand.h"

int BauteilUebersichtNachHuelle = 1;
int BauteilUebersichtFilterAn = 0;

#define KV_EINZELFENSTER(Klasse, Platz)                                                            \
    Klasse::Klasse(TMDIClient& client, const char* titel, int ausgabeart)                          \
        : TDatenWindow(client, titel, ausgabeart, 0, 0, nullptr, nullptr) {                        \
        FensterAnmelden(Platz, this);                                                              \
    }                                                                                              \
    Klasse::~Klasse() {                                                                            \
        FensterAbmelden(Platz, this);                                                              \
    }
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
    FensterAnmelden(BauteilViewWindow, this);
}

TBauteilViewWindow::~TBauteilViewWindow() {
    // The next overview starts sorted by envelope areas and unfiltered.
    BauteilUebersichtNachHuelle = 1;
    BauteilUebersichtFilterAn = 0;
    FensterAbmelden(BauteilViewWindow, this);
}

TWaermeschutzWindow::TWaermeschutzWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                         int bauteilAnzahl, int fensterAnzahl, const int* bauteile,
                                         const int* fenster)
    : TDatenWindow(client, titel, ausgabeart, bauteilAnzahl, fensterAnzahl, bauteile, fenster) {
    FensterAnmelden(WaermeschutzWindow, this);
}

TWaermeschutzWindow::~TWaermeschutzWindow() {
    FensterAbmelden(WaermeschutzWindow, this);
}

TFeuchteschutzWindow::TFeuchteschutzWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                           int bauteilAnzahl, int fensterAnzahl,
                                           const int* bauteile, const int* fenster)
    : TDatenWindow(client, titel, ausgabeart, bauteilAnzahl, fensterAnzahl, bauteile, fenster) {
    FensterAnmelden(FeuchteschutzWindow, this);
}

TFeuchteschutzWindow::~TFeuchteschutzWindow() {
    FensterAbmelden(FeuchteschutzWindow, this);
}

TBtAusDateiWindow::TBtAusDateiWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                     int anzahl, TRBauteil* const* liste)
    : TDatenWindow(client, titel, ausgabeart, anzahl, liste) {
    FensterAnmelden(BtAusDateiWindow, this);
    BtAusDateiWindowOffen = 1;
}

TBtAusDateiWindow::~TBtAusDateiWindow() {
    if (BtAusDateiWindow == this) {
        BtAusDateiWindowOffen = 0;
    }
    FensterAbmelden(BtAusDateiWindow, this);
}

TFnstAusDateiWindow::TFnstAusDateiWindow(TMDIClient& client, const char* titel, int ausgabeart,
                                         int anzahl, TRFenster* const* liste)
    : TDatenWindow(client, titel, ausgabeart, anzahl, liste) {
    FensterAnmelden(FnstAusDateiWindow, this);
    FnstAusDateiWindowOffen = 1;
}

TFnstAusDateiWindow::~TFnstAusDateiWindow() {
    if (FnstAusDateiWindow == this) {
        FnstAusDateiWindowOffen = 0;
    }
    FensterAbmelden(FnstAusDateiWindow, this);
}

// The list windows enter their list when made (an opener that adds them as well adds nothing)
// and leave it once they may close; leaving again when destroyed keeps no dangling entry.
TBauteilDatenWindow::TBauteilDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil,
                                         TPBauteil* platziert)
    : TDatenWindow(client, titel, bauteil, platziert) {
    FensterAnmelden(BauteilDatenWindows, this);
}

TBauteilDatenWindow::~TBauteilDatenWindow() {
    FensterAbmelden(BauteilDatenWindows, this);
}

bool TBauteilDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    if (ok) {
        FensterAbmelden(BauteilDatenWindows, this);
    }
    return ok;
}

TPeriodenDatenWindow::TPeriodenDatenWindow(TMDIClient& client, const char* titel,
                                           TRBauteil* bauteil, int ausgabeart)
    : TDatenWindow(client, titel, bauteil, ausgabeart) {
    FensterAnmelden(PeriodenDatenWindows, this);
}

TPeriodenDatenWindow::~TPeriodenDatenWindow() {
    FensterAbmelden(PeriodenDatenWindows, this);
}

bool TPeriodenDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    if (ok) {
        FensterAbmelden(PeriodenDatenWindows, this);
    }
    return ok;
}

TFensterDatenWindow::TFensterDatenWindow(TMDIClient& client, const char* titel, TRFenster* fenster,
                                         TPFenster* platziert)
    : TDatenWindow(client, titel, fenster, platziert) {
    FensterAnmelden(FensterDatenWindows, this);
}

TFensterDatenWindow::~TFensterDatenWindow() {
    FensterAbmelden(FensterDatenWindows, this);
}

bool TFensterDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    if (ok) {
        FensterAbmelden(FensterDatenWindows, this);
    }
    return ok;
}

TVergleichDatenWindow::TVergleichDatenWindow(TMDIClient& client, const char* titel,
                                             TRBauteil* bauteil1, TEinfachBauteil* bereich1,
                                             TRBauteil* bauteil2, TEinfachBauteil* bereich2,
                                             int ausgabeart)
    : TDatenWindow(client, titel, bauteil1, bereich1, bauteil2, bereich2, ausgabeart) {
    if (ausgabeart == 13) {
        FensterAnmelden(TempVergleichWindow, this);
    } else if (ausgabeart == 14) {
        FensterAnmelden(GlaserVergleichWindow, this);
    } else {
        FensterAnmelden(VergleichDatenWindows, this);
    }
}

TVergleichDatenWindow::~TVergleichDatenWindow() {
    if (Ausgabeart == 13) {
        FensterAbmelden(TempVergleichWindow, this);
    } else if (Ausgabeart == 14) {
        FensterAbmelden(GlaserVergleichWindow, this);
    } else {
        FensterAbmelden(VergleichDatenWindows, this);
    }
}

bool TVergleichDatenWindow::CanClose() {
    bool ok = TDatenWindow::CanClose();
    if (ok && Ausgabeart != 13 && Ausgabeart != 14) {
        FensterAbmelden(VergleichDatenWindows, this);
    }
    return ok;
}

void AusgabefensterBenachrichtigen(int was) {
    std::vector<TWindow*> ziele;
    for (TWindow* f :
         {ProjektDatenWindow, EnergieDatenWindow, MassenDatenWindow, FassadenDatenWindow,
          BauteilViewWindow, FlaechenDatenWindow, AnlagenbewertungWindow,
          EnergiebedarfsausweisWindow, SWDatenWindow, SWA1DatenWindow, KfWCO2Window,
          WaermeschutzWindow, FeuchteschutzWindow, BtAusDateiWindow, FnstAusDateiWindow,
          TempVergleichWindow, GlaserVergleichWindow}) {
        if (f) {
            ziele.push_back(f);
        }
    }
    for (const TFensterListe* l : {&BauteilDatenWindows, &PeriodenDatenWindows,
                                   &FensterDatenWindows, &VergleichDatenWindows}) {
        ziele.insert(ziele.end(), l->begin(), l->end());
    }
    for (TWindow* f : ziele) {
        if (dynamic_cast<TDatenWindow*>(f)) {
            f->PostMessage(WM_BERICHT_PROJEKTGEAENDERT, WPARAM(was), 0);
        }
    }
}
