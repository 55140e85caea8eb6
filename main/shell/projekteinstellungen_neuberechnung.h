// The project settings of the open variant on viruzo's side: the exchange with the settings
// wizard, the climate copied into the component types, and the recalculation of the variant
// that follows every change of the settings (and the volume command).
#pragma once

#include "platform/kern/wintypes.h"
#include "wizards/projekteinstellungen_daten.h"

class TProjekt;
class TRBauteil;
class TRFenster;
class TFassade;

// The steps of the recalculation, each one call of the model. Tests record their order.
class TNeuberechnungSchritte {
public:
    virtual ~TNeuberechnungSchritte() = default;
    virtual void BauteilFeuchte(TRBauteil& b);
    virtual void BauteilEnEV(TRBauteil& b, int fall, int verfahren, bool normal);
    virtual void MinFugenklasse(TProjekt& v);
    virtual void FensterNeu(TProjekt& v, TRFenster& f);
    virtual void FassadeGroessen(TProjekt& v, TFassade& f, int fall, int verfahren, bool normal);
    virtual void EnEV(TProjekt& v);
};

// The recalculation of the variant: the inside-temperature flag, every component type's
// moisture proof and requirements, the joint class, the placed windows, the facades, then the
// balance.
void VarianteNeuberechnen(TProjekt& v, TNeuberechnungSchritte& schritte);
void VarianteNeuberechnen(TProjekt& v);

// The variant's climate and temperatures into every component type, by its kind (the caller
// has asked the user).
void KlimaInBauteileKopieren(TProjekt& v, TNeuberechnungSchritte& schritte);

// What the settings operation asks of the program around it.
class TProjekteinstellungenUmgebung {
public:
    virtual ~TProjekteinstellungenUmgebung() = default;
    // The owner of the message boxes.
    virtual HWND Besitzer() { return nullptr; }
    // Closes the report windows that show the settings' results.
    virtual void BerichtsfensterSchliessen() {}
    // The settings wizard; its result (the wizard gives 1).
    virtual int Assistent(TProjekteinstellungenDaten& satz);
    // The project is marked modified and the status bar says so.
    virtual void GeaendertSetzen();
    // The results panel and the trees, and the notice to every other open window (the base
    // sends the notice with parameter 2).
    virtual void Aktualisieren();
    // The open window editors take their placed windows again.
    virtual void FenstereditorenAktualisieren() {}
};

// The whole operation on the variant: record filled, wizard, record taken back, the climate
// question, modified flag, recalculation, the passive-house warning, refresh.
void ProjekteinstellungenAendern(TProjekt& v, TProjekteinstellungenUmgebung& umgebung,
                                 TNeuberechnungSchritte& schritte);
