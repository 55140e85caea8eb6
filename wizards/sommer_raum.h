// The room wizards of the summer heat protection check: six pages with hidden tabs, after
// DIN 4108-2 (TFormRaum) or E DIN 4108-2/A1 (TFormRaumA1). A room within the standard's scope
// passes the area, construction and ventilation pages, a room outside it the page of a more
// exact calculation.
#pragma once

#include "platform/formulare/formular.h"

#include <vector>

struct TRaumWizardDaten;
struct TRaumA1WizardDaten;

class TFormRaumBasis : public formulare::TForm {
public:
    ~TFormRaumBasis() override;

    void BitBtnWeiterClick(formulare::TObject* Sender);
    void BitBtnZurueckClick(formulare::TObject* Sender);
    void BitBtnHilfeClick(formulare::TObject* Sender);
    // The help topic of the current page.
    DWORD HilfeKontext() const;

    const bool A1;
    formulare::TPageControl* PageControl1;
    // TabSheet1 to TabSheet6.
    std::vector<formulare::TTabSheet*> Seiten;
    formulare::TEdit* EditName;
    formulare::TMemo* MemoSWKommentar;
    formulare::TCheckBox* CheckBoxAnwendungsbereich;
    formulare::TRadioGroup* RadioGroupBauart;
    formulare::TCheckBox* CheckBoxNachtlueftung;
    formulare::TCheckBox* CBSonnenschutzverglasung;
    formulare::TCheckBox* CheckBoxVorrichtung;
    formulare::TRadioGroup* RadioGroupGenaueresVerfahren;
    formulare::TMemo* MemoKommentar;

    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnHilfe;
    formulare::TBitBtn* BitBtnZurueck;
    formulare::TBitBtn* BitBtnWeiter;
    formulare::TBitBtn* BitBtnFertig;

protected:
    TFormRaumBasis(formulare::TComponent* AOwner, bool a1);
    // The numeric edit of an area: 0 to 9999 m².
    formulare::TEdit* FlaechenFeld(formulare::TWinControl* parent, const char* name, int y,
                                   const char* text);
};

// DIN 4108-2.
class TFormRaum : public TFormRaumBasis {
public:
    explicit TFormRaum(formulare::TComponent* AOwner);
    void DatenZeigen(const TRaumWizardDaten& d);
    void DatenLesen(TRaumWizardDaten& d) const;

    formulare::TEdit* EditA_HF;
    formulare::TCheckBox* CheckBoxHFOrientierung;
};

// E DIN 4108-2/A1.
class TFormRaumA1 : public TFormRaumBasis {
public:
    explicit TFormRaumA1(formulare::TComponent* AOwner);
    void DatenZeigen(const TRaumA1WizardDaten& d);
    void DatenLesen(TRaumA1WizardDaten& d) const;

    formulare::TEdit* EditA_G;
    formulare::TEdit* EditA_AW;
    formulare::TEdit* EditA_D;
};

// The room wizards. The controls are copied into the record only when the user leaves with
// "Fertig" (result true); otherwise the record stays as it was. `parent` is the caller's window
// handle (null leaves the owner window as it was).
bool StartRaum(TRaumWizardDaten* daten, const char* hilfePfad, void* parent);
bool StartRaumA1(TRaumA1WizardDaten* daten, const char* hilfePfad, void* parent);
