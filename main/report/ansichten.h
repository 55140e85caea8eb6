// The view classes of the report window: each fixes the constructor and the view mode of its
// document and registers the window in the shell's state, so that the shell can post the
// project-changed message to it, bring it to the front instead of opening a second one and
// close it with the project. Single windows register in their field of the shell state from
// construction to destruction; windows that may be open several times stand in a list, with
// what they show, until they may close. Both go through the shell's one registry
// (FensterEintragen), so the project-changed notice (ProjektAenderungMelden) reaches them.
#pragma once

#include "main/report/datenwindow.h"

// Sorting of the component overview: 1 by envelope areas (the start value), 0 by component
// build-ups; and its kind filter, cleared when the overview closes.
extern int BauteilUebersichtNachHuelle;
extern int BauteilUebersichtFilterAn;

// Installs the single view classes as the makers of the main menu's report commands (the
// project data sheet, envelope table, component overview, area calculation, mass take-off,
// plant assessment and the two summer heat protection sheets).
void AnsichtenAlsBerichtFabrikenSetzen();

// Single windows of the project.
#define KV_EINZELFENSTER(Klasse)                                                                   \
    class Klasse : public TDatenWindow {                                                           \
    public:                                                                                        \
        Klasse(TMDIClient& client, const char* titel, int ausgabeart);                             \
        ~Klasse() override;                                                                        \
    };
KV_EINZELFENSTER(TProjektDatenWindow)
KV_EINZELFENSTER(TEnergieDatenWindow)
KV_EINZELFENSTER(TMassenDatenWindow)
KV_EINZELFENSTER(TFassadenDatenWindow)
KV_EINZELFENSTER(TBauteilViewWindow)
KV_EINZELFENSTER(TFlaechenDatenWindow)
KV_EINZELFENSTER(TAnlagenbewertungWindow)
KV_EINZELFENSTER(TEnergiebedarfsausweisWindow)
KV_EINZELFENSTER(TSWDatenWindow)
KV_EINZELFENSTER(TSWA1DatenWindow)
KV_EINZELFENSTER(TKfWCO2Window)
#undef KV_EINZELFENSTER

// The EnEV proof and the moisture proof with the components and windows chosen for them.
class TWaermeschutzWindow : public TDatenWindow {
public:
    TWaermeschutzWindow(TMDIClient& client, const char* titel, int ausgabeart, int bauteilAnzahl,
                        int fensterAnzahl, const int* bauteile, const int* fenster);
    ~TWaermeschutzWindow() override;
};
class TFeuchteschutzWindow : public TDatenWindow {
public:
    TFeuchteschutzWindow(TMDIClient& client, const char* titel, int ausgabeart, int bauteilAnzahl,
                         int fensterAnzahl, const int* bauteile, const int* fenster);
    ~TFeuchteschutzWindow() override;
};

// Data sheets of chosen catalogue records.
class TBtAusDateiWindow : public TDatenWindow {
public:
    TBtAusDateiWindow(TMDIClient& client, const char* titel, int ausgabeart, int anzahl,
                      TRBauteil* const* liste);
    ~TBtAusDateiWindow() override;
};
class TFnstAusDateiWindow : public TDatenWindow {
public:
    TFnstAusDateiWindow(TMDIClient& client, const char* titel, int ausgabeart, int anzahl,
                        TRFenster* const* liste);
    ~TFnstAusDateiWindow() override;
};

// Windows that may be open several times.
class TBauteilDatenWindow : public TDatenWindow {
public:
    TBauteilDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil,
                        TPBauteil* platziert);
    ~TBauteilDatenWindow() override;
    bool CanClose() override;
};
class TPeriodenDatenWindow : public TDatenWindow {
public:
    TPeriodenDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil, int ausgabeart);
    ~TPeriodenDatenWindow() override;
    bool CanClose() override;
};
class TFensterDatenWindow : public TDatenWindow {
public:
    TFensterDatenWindow(TMDIClient& client, const char* titel, TRFenster* fenster,
                        TPFenster* platziert);
    ~TFensterDatenWindow() override;
    bool CanClose() override;
};
// View mode 12 stands in the list of comparison windows; 13 and 14 are single windows.
class TVergleichDatenWindow : public TDatenWindow {
public:
    TVergleichDatenWindow(TMDIClient& client, const char* titel, TRBauteil* bauteil1,
                          TEinfachBauteil* bereich1, TRBauteil* bauteil2, TEinfachBauteil* bereich2,
                          int ausgabeart);
    ~TVergleichDatenWindow() override;
    bool CanClose() override;
};
