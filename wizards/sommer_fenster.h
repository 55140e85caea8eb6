// The window wizards of the summer heat protection check: three pages with hidden tabs, after
// DIN 4108-2 (TFormFenster) or E DIN 4108-2/A1 (TFormFensterA1): the window's size, g value,
// orientation and inclination, then its fixed shading device with the reduction factor F_C,
// picked from the standard's table or typed.
#pragma once

#include "platform/formulare/formular.h"

#include <vector>

struct TFensterWizardDaten;
struct TFensterA1WizardDaten;

// A row of the F_C table: its number, the text shown, the button's caption, the F_C text the
// button sets and the string of the shading text it sets.
struct TFcTabellenZeile {
    const char* zeile;
    const char* text;
    const char* knopf;
    const char* fc;
    UINT sonnenschutz;
};
// The rows of the rule set (a1 false: DIN 4108-2).
std::vector<TFcTabellenZeile> FcTabelle(bool a1);

class TFormFensterBasis : public formulare::TForm {
public:
    ~TFormFensterBasis() override;

    void BitBtnWeiterClick(formulare::TObject* Sender);
    void BitBtnZurueckClick(formulare::TObject* Sender);
    void BitBtnHilfeClick(formulare::TObject* Sender);
    void AbminderungsfaktorenFixOnClick(formulare::TObject* Sender);
    DWORD HilfeKontext() const;

    const bool A1;
    formulare::TPageControl* PageControl1;
    std::vector<formulare::TTabSheet*> Seiten;
    formulare::TEdit* EditName;
    formulare::TEdit* Editg;
    formulare::TComboBox* ComboBoxOrientierung;
    formulare::TEdit* EditNeigung;
    formulare::TEdit* EditA_W;
    formulare::TEdit* EditAbminderungFixText;
    formulare::TEdit* EditAbminderungFix;
    // The F_C buttons in table order.
    std::vector<formulare::TButton*> FcKnoepfe;

    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnHilfe;
    formulare::TBitBtn* BitBtnZurueck;
    formulare::TBitBtn* BitBtnWeiter;
    formulare::TBitBtn* BitBtnFertig;

protected:
    TFormFensterBasis(formulare::TComponent* AOwner, bool a1);
    std::vector<TFcTabellenZeile> tabelle_;
};

class TFormFenster : public TFormFensterBasis {
public:
    explicit TFormFenster(formulare::TComponent* AOwner);
    void DatenZeigen(const TFensterWizardDaten& d);
    void DatenLesen(TFensterWizardDaten& d) const;

    formulare::TEdit* EditRahmenanteil;
};

class TFormFensterA1 : public TFormFensterBasis {
public:
    explicit TFormFensterA1(formulare::TComponent* AOwner);
    void DatenZeigen(const TFensterA1WizardDaten& d);
    void DatenLesen(TFensterA1WizardDaten& d) const;

    formulare::TCheckBox* CheckBoxDachfenster;
};

// The window wizards: the controls go into the record only on "Fertig" (result true).
bool StartFenster(TFensterWizardDaten* daten, const char* hilfePfad, void* parent);
bool StartFensterA1(TFensterA1WizardDaten* daten, const char* hilfePfad, void* parent);
