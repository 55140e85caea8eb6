// The shading wizard: the reduction factor F_c of a sun-protection device and the partial
// irradiation factors F_h, F_o and F_f of obstruction, overhang and side fins, chosen from
// tables whose cells are buttons or typed.
#pragma once

#include "platform/formulare/formular.h"
#include "wizards/verschattung_daten.h"

#include <vector>

class TFormVerschattung : public formulare::TForm {
public:
    explicit TFormVerschattung(formulare::TComponent* AOwner);
    ~TFormVerschattung() override;

    void DatenZeigen(const TVerschattungDaten& d);
    void DatenLesen(TVerschattungDaten& d) const;

    void FormShow(formulare::TObject* Sender);
    void BitBtnWeiterClick(formulare::TObject* Sender);
    void BitBtnZurueckClick(formulare::TObject* Sender);
    void BitBtnHilfeClick(formulare::TObject* Sender);
    // The help context of the active page; 0 for the page without one.
    DWORD HilfeKontext() const;

    formulare::TPageControl* PageControl1;
    // Pages by index: 0 movable devices (no button leads there), 1 F_c, 2 F_h, 3 F_o, 4 F_f,
    // 5 the closing page.
    std::vector<formulare::TTabSheet*> Seiten;
    formulare::TEdit* EditAbminderungVariabelText;
    formulare::TEdit* EditAbminderungVariabel;
    formulare::TEdit* EditAbminderungFixText;
    formulare::TEdit* EditAbminderungFix;
    formulare::TEdit* EditVerbauungswinkel;
    formulare::TEdit* EditFVerbauung;
    formulare::TEdit* EditUeberhangswinkel;
    formulare::TEdit* EditFUeberhang;
    formulare::TEdit* EditSeitenwinkel;
    formulare::TEdit* EditFSeitenwinkel;
    // The value buttons of the F_c tables of pages 0 and 1 (rows in table order).
    std::vector<formulare::TButton*> FcKnoepfe[2];
    // The cells of the tables of pages 2 to 4: [page - 2][row][column], columns S, O/W, N at
    // 45° and then at 55° northern latitude.
    std::vector<std::vector<formulare::TButton*>> Zellen[3];

    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn* BitBtnHilfe;
    formulare::TBitBtn* BitBtnZurueck;
    formulare::TBitBtn* BitBtnWeiter;
    formulare::TBitBtn* BitBtnFertig;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnUebernehmen;

private:
    void FcSeite(int index, formulare::TEdit*& text, formulare::TEdit*& wert, const char* name,
                 const char* titel, const char* quelle);
    void WinkelSeite(int index, const char* caption, const char* titel, const char* quelle,
                     const char* winkelName, const char* faktorName, formulare::TEdit*& winkel,
                     formulare::TEdit*& faktor);
};
