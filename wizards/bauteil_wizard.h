// The component-change wizard (which changes of a component of an existing building are
// made; the requirements for changed components apply only to these) and the new-component
// wizard (build-up, envelope area or project component next).
#pragma once

#include "platform/formulare/formular.h"
#include "wizards/bauteil_wizard_daten.h"

#include <cstdint>
#include <utility>
#include <vector>

class TFormBauteilAenderung : public formulare::TForm {
public:
    explicit TFormBauteilAenderung(formulare::TComponent* AOwner);
    ~TFormBauteilAenderung() override;

    void DatenZeigen(const TBauteilAnforderungDaten& d);
    void DatenLesen(TBauteilAnforderungDaten& d) const;
    // Makes the page of the caller's number active (any other number: "Außentüren").
    void SeiteWaehlen(int seite);
    // The help context of the active page by its position.
    DWORD HilfeKontext() const;
    void HilfeButtonOnClick(formulare::TObject* Sender);

    // The check box of a record flag.
    formulare::TCheckBox* Kasten(std::uint8_t TBauteilAnforderungDaten::*flag) const;

    formulare::TPageControl* PageControl1;
    // In page-control order: "Außenwände", "Vorhangfassaden", "Decken", "Decken2", "Anf W+D",
    // "Fenster", "Außentüren".
    std::vector<formulare::TTabSheet*> Seiten;
    formulare::TEdit* EditUVerglasung;
    formulare::TEdit* EditUVorhangfassade;
    formulare::TBitBtn* BitBtnOK;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnHilfe;

private:
    std::vector<std::pair<formulare::TCheckBox*, std::uint8_t TBauteilAnforderungDaten::*>>
        kaesten_;
};

class TFormBauteilNeu : public formulare::TForm {
public:
    explicit TFormBauteilNeu(formulare::TComponent* AOwner);
    ~TFormBauteilNeu() override;

    // 0, then 1 when the second button is selected, then 2 when the third is.
    std::int32_t Auswahl() const;

    formulare::TRadioButton* RadioButton1;
    formulare::TRadioButton* RadioButton2;
    formulare::TRadioButton* RadioButton3;
    formulare::TBitBtn* BitBtnOK;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnHilfe;
};
