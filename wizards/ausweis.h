// The certificate wizard: the statements of the energy demand certificate that the calculation
// does not need, on seven pages with visible tabs; the plant and KfW pages are hidden for a
// building without normal inside temperatures.
#pragma once

#include "platform/formulare/formular.h"
#include "wizards/ausweis_daten.h"

class TFormEBAusweis : public formulare::TForm {
public:
    explicit TFormEBAusweis(formulare::TComponent* AOwner);
    ~TFormEBAusweis() override;

    // Fills the controls from the record the form keeps (Daten), then clears Geaendert and
    // chooses the pages shown.
    void DatenZeigen(TEBAusweisDaten* daten);
    // Every control into the record: texts into the first 59 (heating) or 49 bytes of their
    // fields, the last byte untouched.
    void DatenSchreiben();

    void DatenGeandert(formulare::TObject* Sender);
    void ComboBoxAVVEnergietraegerChange(formulare::TObject* Sender);
    void ComboBoxAVVWarmwasserChange(formulare::TObject* Sender);
    void CheckBoxAVVNutzungClick(formulare::TObject* Sender);
    void TabSheetAVVShow(formulare::TObject* Sender);
    void RGMindestluftwechselClick(formulare::TObject* Sender);
    void TabSheetMindestLWShow(formulare::TObject* Sender);
    void BitBtnFertigClick(formulare::TObject* Sender);
    void HilfeBtOnClick(formulare::TObject* Sender);
    // The help topic of the active page.
    DWORD HilfeKontext() const;

    TEBAusweisDaten* Daten = nullptr;

    formulare::TPageControl* PageControl1;
    formulare::TTabSheet* TabSheetAnlagen;
    formulare::TTabSheet* TabSheetAVV;
    formulare::TTabSheet* TabSheetMindestLW;
    formulare::TTabSheet* TabSheetEinzelnachweise;
    formulare::TTabSheet* TabSheetAusnahmen;
    formulare::TTabSheet* TabSheetBefreiungen;
    formulare::TTabSheet* TabSheetKfW;

    formulare::TCheckBox* CheckBoxAnlagen[4];
    formulare::TComboBox* ComboBoxAVVEnergietraeger;
    formulare::TEdit* EditAVVEnergietraeger;
    formulare::TComboBox* ComboBoxAVVWarmwasser;
    formulare::TEdit* EditAVVWarmwasser;
    formulare::TCheckBox* CheckBoxAVVNutzung;
    formulare::TEdit* EditAVVErneuerbar;
    formulare::TLabel* LabelAVVAnteil;
    formulare::TEdit* EditAVVProzent;
    formulare::TLabel* LabelAVVProzent;
    formulare::TRadioGroup* RGMindestluftwechsel;
    formulare::TEdit* EditAndereLueftungsart;
    // Individual proofs, exceptions and exemptions: the box, three lines, "beigefügt".
    formulare::TCheckBox* CheckBoxNachweis[3];
    formulare::TEdit* EditNachweis[3][3];
    formulare::TCheckBox* CheckBoxBeigefuegt[3];
    formulare::TRadioGroup* RGKfW;

    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn* BitBtnFertig;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnHilfe;

private:
    formulare::TTabSheet* Seite(const char* name, const char* caption, const char* titel,
                                const char* erklaerung);
    void NachweisSeite(int i, formulare::TTabSheet* s, const char* kasten);
};
