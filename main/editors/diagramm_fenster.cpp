#include "main/editors/diagramm_fenster.h"

#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/bauteil.h"
#include "model/beschreibung.h"
#include "model/drawings/layout_einstellungen.h"
#include "model/drawings/layout_grafik.h"
#include "model/gesamtprojekt.h"
#include "moisture/feuchtefenster_basis.h"
#include "moisture/glaserfenster_ansicht.h"
#include "moisture/temperatur_ansicht.h"

#include <cstring>
#include <string>

namespace {

// The layout records of one diagram window, made before the window so that they outlive it.
struct TDiagrammLayout {
    TBtGrafikGroessen grafik;
    TBtTextGroessen texte;
    TUnterlegungsGroessen unterlegung;
    explicit TDiagrammLayout(bool projekt) {
        grafik.Lesen(false, projekt);
        texte.Lesen(false, projekt);
        unterlegung.Lesen(false, projekt);
    }
};

class TAbschnittTempWindow : private TDiagrammLayout, public TBauteilTempWindow {
public:
    TAbschnittTempWindow(TMDIClient& client, const char* titel, int* druck, const char* projekt,
                         TRBauteil* typ, int bereich, TDiagrammFensterListe& liste)
        : TDiagrammLayout(typ->TypNummer >= 0),
          TBauteilTempWindow(client, titel, nullptr, druck, projekt, typ, bereich, &typ->Klima,
                             &typ->Temperaturen, &liste, &grafik, &texte),
          liste_(liste) {}
    ~TAbschnittTempWindow() override {
        liste_.Abloesen(this);
        FensterAustragen(this);
    }

private:
    TDiagrammFensterListe& liste_;
};

class TAbschnittGlaserWindow : private TDiagrammLayout, public TBauteilGlaserWindow {
public:
    TAbschnittGlaserWindow(TMDIClient& client, const char* titel, const char* projekt,
                           TRBauteil* typ, int bereich, TDiagrammFensterListe& liste)
        : TDiagrammLayout(typ->TypNummer >= 0),
          TBauteilGlaserWindow(client, titel, nullptr, projekt, typ, bereich, &typ->Klima, &liste,
                               &grafik, &texte, &unterlegung),
          liste_(liste) {}
    ~TAbschnittGlaserWindow() override {
        liste_.Abloesen(this);
        FensterAustragen(this);
    }

private:
    TDiagrammFensterListe& liste_;
};

int* DruckStatus(const TWindow& w) {
    static int ohneAnwendung = 0;
    if (auto* g = dynamic_cast<gebplanApp*>(w.GetApplication())) {
        return &g->DruckLaeuft;
    }
    return &ohneAnwendung;
}

// The third line of the project description for a type of the project; empty otherwise.
std::string Projekttext(const TRBauteil& typ) {
    if (typ.TypNummer < 0 || !OffenesProjekt) {
        return {};
    }
    TBeschreibung b;
    if (b.Oeffnen(OffenesProjekt->BeschreibungPfad()) != 0) {
        return {};
    }
    return std::string(b.Zeile[2], strnlen(b.Zeile[2], sizeof b.Zeile[2]));
}

// The new window made, in the caller's list and in the registry as showing the section.
TWindow* Eintragen(TFeuchteFenster* w, TDiagrammFensterListe& liste, TFensterListe& verzeichnis,
                   TRBauteil* typ, const TAbschnittSchluessel& k) {
    w->Create();
    liste.Anhaengen(w);
    TFensterInhalt inhalt;
    inhalt.bauteil = typ;
    inhalt.abschnitt = k;
    FensterEintragen(verzeichnis, w, inhalt);
    return w;
}

} // namespace

TAbschnittSchluessel AbschnittSchluessel(const TRBauteil& typ, int bereich) {
    TAbschnittSchluessel k;
    k.Typnummer = typ.TypNummer;
    k.Schluessel = typ.Schluessel;
    k.Bereich = int16_t(bereich);
    return k;
}

TWindow* TemperaturFensterZeigen(const TWindow& besitzer, TMDIClient* client, const char* titel,
                                 TRBauteil* typ, int bereich, TDiagrammFensterListe& liste) {
    TAbschnittSchluessel k = AbschnittSchluessel(*typ, bereich);
    if (TWindow* offen = FensterSuchen(BauteilTempWindows, TempWindowListCondFunc1, &k)) {
        offen->BringWindowToTop();
        return offen;
    }
    if (!client) {
        return nullptr;
    }
    const std::string projekt = Projekttext(*typ);
    return Eintragen(new TAbschnittTempWindow(*client, titel, DruckStatus(besitzer),
                                              projekt.c_str(), typ, bereich, liste),
                     liste, BauteilTempWindows, typ, k);
}

TWindow* GlaserFensterZeigen(TMDIClient* client, const char* titel, TRBauteil* typ, int bereich,
                             TDiagrammFensterListe& liste) {
    TAbschnittSchluessel k = AbschnittSchluessel(*typ, bereich);
    if (TWindow* offen = FensterSuchen(BauteilGlaserWindows, GlaserWindowListCondFunc1, &k)) {
        offen->BringWindowToTop();
        return offen;
    }
    if (!client) {
        return nullptr;
    }
    const std::string projekt = Projekttext(*typ);
    return Eintragen(
        new TAbschnittGlaserWindow(*client, titel, projekt.c_str(), typ, bereich, liste), liste,
        BauteilGlaserWindows, typ, k);
}
