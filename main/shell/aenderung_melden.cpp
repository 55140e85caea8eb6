/*
 * Keeps a map from each registered window to the record it shows, next to the shell's window lists
 * and single-window fields, and builds lookup, closing and change notification on it. Windows
 * enter with FensterEintragen and leave every list, every field and the map with FensterAustragen.
 * The list predicates read the map, so a window that never gave its content matches nothing.
 * ProjektAenderungMelden walks the fields and lists in a fixed order and posts to each open
 * window, recomputing some project data before the windows that show it are told.
 */
#include "main/shell/aenderung_melden.h"

#include "main/shell/projekt_fenster.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/projekt.h"
#include "platform/qt/fenster.h"

#include <algorithm>
#include <map>

namespace {

// A function-local static, so the map exists at first use whatever the order of static
// initialisation. It is keyed by window address, and in this file only FensterAustragen removes
// entries.
std::map<const TWindow*, TFensterInhalt>& Inhalte() {
    static std::map<const TWindow*, TFensterInhalt> m;
    return m;
}

// An unregistered window gets a shared empty content whose pointers are all null, so every
// predicate built on it returns false without a null check.
const TFensterInhalt& Inhalt(TWindow* f) {
    static const TFensterInhalt leer;
    const TFensterInhalt* i = FensterInhalt(f);
    return i ? *i : leer;
}

// Type number and position must agree; the key decides only for catalogue types (-1). So {5, k1,
// 2} equals {5, k2, 2}, but {-1, k1, 2} equals {-1, k2, 2} only when k1 == k2.
bool AbschnittGleich(const TAbschnittSchluessel& a, const TAbschnittSchluessel& b) {
    if (a.Typnummer != b.Typnummer || a.Bereich != b.Bereich) {
        return false;
    }
    return a.Typnummer != -1 || a.Schluessel == b.Schluessel;
}

// Addresses of the single-window fields, so that FensterAustragen can clear whichever field holds
// the departing window.
TWindow** const kEinzelne[] = {
    &SWRaumWindow,        &SWA1RaumWindow,         &ProjektDatenWindow,
    &EnergieDatenWindow,  &TempVergleichWindow,    &GlaserVergleichWindow,
    &MassenDatenWindow,   &AnlagenbewertungWindow, &EnergiebedarfsausweisWindow,
    &KfWCO2Window,        &SWDatenWindow,          &SWA1DatenWindow,
    &FassadenDatenWindow, &BauteilViewWindow,      &FlaechenDatenWindow,
    &BtAusDateiWindow,    &FnstAusDateiWindow,     &BaustoffKatalogWindow,
    &WaermeschutzWindow,  &FeuchteschutzWindow};

// The lists FensterAustragen cleans; a window found in several is erased from each.
TFensterListe* const kListen[] = {
    &FensterDatenWindows,  &BauteilDatenWindows, &PeriodenDatenWindows, &VergleichDatenWindows,
    &BauteilGlaserWindows, &BauteilTempWindows,  &BauteilWindows,       &FensterWindows};

} // namespace

// A null window is ignored. A window already in the list is not added twice, but its content is
// replaced.
void FensterEintragen(TFensterListe& liste, TWindow* f, const TFensterInhalt& inhalt) {
    if (!f) {
        return;
    }
    if (std::find(liste.begin(), liste.end(), f) == liste.end()) {
        liste.push_back(f);
    }
    Inhalte()[f] = inhalt;
}

void FensterEintragen(TWindow*& feld, TWindow* f, const TFensterInhalt& inhalt) {
    if (!f) {
        return;
    }
    feld = f;
    // The field's address, not its value, tells which open flag belongs to it.
    if (&feld == &BtAusDateiWindow) {
        BtAusDateiWindowOffen = 1;
    } else if (&feld == &FnstAusDateiWindow) {
        FnstAusDateiWindowOffen = 1;
    }
    Inhalte()[f] = inhalt;
}

void FensterInhaltSetzen(TWindow* f, const TFensterInhalt& inhalt) {
    if (f) {
        Inhalte()[f] = inhalt;
    }
}

void FensterAustragen(TWindow* f) {
    if (!f) {
        return;
    }
    // Erase-remove drops every occurrence of the window from each list.
    for (TFensterListe* l : kListen) {
        l->erase(std::remove(l->begin(), l->end(), f), l->end());
    }
    for (TWindow** e : kEinzelne) {
        if (*e == f) {
            *e = nullptr;
        }
    }
    // A flag is reset only when its field is now empty, so closing some other window leaves the
    // flag of an occupied field set.
    if (BtAusDateiWindow == nullptr) {
        BtAusDateiWindowOffen = 0;
    }
    if (FnstAusDateiWindow == nullptr) {
        FnstAusDateiWindowOffen = 0;
    }
    Inhalte().erase(f);
}

const TFensterInhalt* FensterInhalt(const TWindow* f) {
    auto it = Inhalte().find(f);
    return it == Inhalte().end() ? nullptr : &it->second;
}

// Records are compared by value with operator==, not by address; a null argument or a window
// without that record gives false.
bool BTWindowListCondFunc1(TWindow* f, void* arg) {
    const TRBauteil* b = Inhalt(f).bauteil;
    return b && arg && *b == *static_cast<const TRBauteil*>(arg);
}

bool FensterWindowListCondFunc1(TWindow* f, void* arg) {
    const TRFenster* r = Inhalt(f).fenster;
    return r && arg && *r == *static_cast<const TRFenster*>(arg);
}

bool BTDatenWindowListCondFunc1(TWindow* f, void* arg) {
    const TPBauteil* b = Inhalt(f).pbauteil;
    return b && arg && *b == *static_cast<const TPBauteil*>(arg);
}

bool FensterDatenWindowListCondFunc1(TWindow* f, void* arg) {
    const TPFenster* p = Inhalt(f).pfenster;
    return p && arg && *p == *static_cast<const TPFenster*>(arg);
}

// Matches only windows that have no pbauteil and whose bauteil equals the argument, so windows
// that also carry a pbauteil are passed over.
bool BTDatenWindowListCondFunc2(TWindow* f, void* arg) {
    const TFensterInhalt& i = Inhalt(f);
    return !i.pbauteil && i.bauteil && arg && *i.bauteil == *static_cast<const TRBauteil*>(arg);
}

bool FensterDatenWindowListCondFunc2(TWindow* f, void* arg) {
    const TFensterInhalt& i = Inhalt(f);
    return !i.pfenster && i.fenster && arg && *i.fenster == *static_cast<const TRFenster*>(arg);
}

bool PeriodenDatenWindowListCondFunc1(TWindow* f, void* arg) {
    return BTWindowListCondFunc1(f, arg);
}

bool VergleichDatenWindowListCondFunc1(TWindow* f, void* arg) {
    return BTWindowListCondFunc1(f, arg);
}

// Reads the map directly; an unregistered window yields null and so false.
bool TempWindowListCondFunc1(TWindow* f, void* arg) {
    const TFensterInhalt* i = FensterInhalt(f);
    return i && arg && AbschnittGleich(i->abschnitt, *static_cast<TAbschnittSchluessel*>(arg));
}

bool GlaserWindowListCondFunc1(TWindow* f, void* arg) {
    return TempWindowListCondFunc1(f, arg);
}

// A linear scan, so with several matches the earliest in list order wins.
TWindow* FensterSuchen(const TFensterListe& liste, bool (*bedingung)(TWindow*, void*), void* arg) {
    for (TWindow* f : liste) {
        if (bedingung(f, arg)) {
            return f;
        }
    }
    return nullptr;
}

void FensterSchliessen(TWindow* f) {
    if (!f) {
        return;
    }
    auto* kind = dynamic_cast<TMDIChild*>(f);
    const bool erzeugt = f->IsWindow();
    // Schliessen is asked only for a created MDI child. When it refuses, or the window is no child
    // or was never created, the window is destroyed if it exists and handed to FensterVerurteilen.
    // Either way it is taken out of the registry at once.
    if (!kind || !erzeugt || !kind->Schliessen()) {
        // Not a child, never shown, or it refused: it goes all the same.
        if (erzeugt) {
            f->Destroy();
        }
        FensterVerurteilen(f);
    }
    FensterAustragen(f);
}

std::vector<TWindow*> Ausgabefenster() {
    std::vector<TWindow*> alle;
    // The single fields come first, then list members not yet collected, so a window held in
    // several places appears once.
    for (TWindow* f :
         {ProjektDatenWindow, EnergieDatenWindow, MassenDatenWindow, FassadenDatenWindow,
          BauteilViewWindow, FlaechenDatenWindow, AnlagenbewertungWindow,
          EnergiebedarfsausweisWindow, KfWCO2Window, SWDatenWindow, SWA1DatenWindow,
          WaermeschutzWindow, FeuchteschutzWindow, TempVergleichWindow, GlaserVergleichWindow,
          BtAusDateiWindow, FnstAusDateiWindow}) {
        if (f) {
            alle.push_back(f);
        }
    }
    for (const TFensterListe* l :
         {&BauteilDatenWindows, &FensterDatenWindows, &PeriodenDatenWindows, &VergleichDatenWindows,
          &BauteilTempWindows, &BauteilGlaserWindows}) {
        for (TWindow* f : *l) {
            if (std::find(alle.begin(), alle.end(), f) == alle.end()) {
                alle.push_back(f);
            }
        }
    }
    return alle;
}

void AusgabefensterAlleSchliessen() {
    for (TWindow* f : Ausgabefenster()) {
        FensterSchliessen(f);
    }
}

// Each post overwrites ergebnis, so the result is that of the last non-null window told; 0 if none
// was.
int ProjektAenderungMelden(int wParam, int lParam) {
    int ergebnis = 0;
    auto melden = [&](TWindow* f) {
        if (f) {
            ergebnis = f->PostMessage(WM_PROJEKT_GEAENDERT, WPARAM(wParam), LPARAM(lParam)) ? 1 : 0;
        }
    };
    auto alle = [&](const TFensterListe& liste) {
        // A copy: a window may leave its list while it is told.
        const TFensterListe kopie = liste;
        for (TWindow* f : kopie) {
            melden(f);
        }
    };
    // Without an open project the mass take-off is skipped, but the mass window is still told.
    TProjekt* v = OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;

    if (BtAusDateiWindowOffen) {
        melden(BtAusDateiWindow);
    }
    if (FnstAusDateiWindowOffen) {
        melden(FnstAusDateiWindow);
    }
    alle(BauteilDatenWindows);
    // Iterates a temporary copy of the list, for the same reason as alle.
    for (TWindow* f : TFensterListe(PeriodenDatenWindows)) {
        // A catalogue type's window recomputes its own copy.
        if (TRBauteil* b = Inhalt(f).bauteil; b && b->TypNummer != -1) {
            for (TEinfachBauteil* a : b->Flaechenanteile) {
                a->WaermespeicherBerechnen(24.0, b->R_si, b->R_se);
            }
        }
        melden(f);
    }
    alle(VergleichDatenWindows);
    alle(FensterDatenWindows);
    alle(BauteilGlaserWindows);
    alle(BauteilTempWindows);
    melden(ProjektDatenWindow);
    melden(EnergieDatenWindow);
    // The masses are recomputed before the post, so the window reads current values when it
    // handles the message.
    if (MassenDatenWindow) {
        if (v) {
            v->Massenermittlung();
        }
        melden(MassenDatenWindow);
    }
    for (TWindow* f :
         {AnlagenbewertungWindow, EnergiebedarfsausweisWindow, KfWCO2Window, FassadenDatenWindow,
          BauteilViewWindow, FlaechenDatenWindow, WaermeschutzWindow, FeuchteschutzWindow,
          TempVergleichWindow, GlaserVergleichWindow, SWA1DatenWindow, SWDatenWindow}) {
        melden(f);
    }
    // The project window is told only while ProjektGeoeffnet is set, whatever the state of its
    // pointer.
    if (ProjektGeoeffnet) {
        melden(ProjektWindow);
    }
    melden(SWA1RaumWindow);
    melden(SWRaumWindow);
    // The editor lists come last, after every report window.
    alle(FensterWindows);
    alle(BauteilWindows);
    return ergebnis;
}
