// The KfW CO2 wizard: one page with the two states before and after the modernisation (the
// variant, the main energy carrier with its emission factor f, a description) and, per state,
// the sub-dialog of the additional carriers with their coverage shares and the flat-rate
// credits for a solar collector and a photovoltaic plant.
#pragma once

#include "platform/formulare/formular.h"
#include "wizards/kfw_daten.h"

#include <string>

// The carrier table: entries 0 to 24 with their factor f as the factor field shows it; 24 is
// "Eigene Eingabe des Faktors f", whose factor the user types.
constexpr int kKfWTraegerAnzahl = 25;
constexpr int kKfWEigenerFaktor = 24;
// The entry's text (Windows-1252) and its factor text ("" for the own factor).
std::string KfWTraegerText(int index);
std::string KfWTraegerFaktor(int index);
// What choosing entry `index` of the list does to its factor field: the table's factor, the
// field locked; the own factor unlocks the field and keeps its text; no entry empties and
// locks it.
void KfWFaktorSetzen(int index, formulare::TEdit* faktor);

class TFormKfWCO2 : public formulare::TForm {
public:
    explicit TFormKfWCO2(formulare::TComponent* AOwner);
    ~TFormKfWCO2() override;

    void DatenZeigen(TKfWCO2Daten* daten);
    void DatenLesen(TKfWCO2Daten& d) const;

    void CBSystemVorChange(formulare::TObject* Sender);
    void CBSystemNachChange(formulare::TObject* Sender);
    void TabSheetPaket4Show(formulare::TObject* Sender);
    // Both "Zusätzliche Energieträger" buttons: the sub-dialog of the state of the button.
    void ButtonZusatzNachClick(formulare::TObject* Sender);
    void BitBtnHelpClick(formulare::TObject* Sender);

    TKfWCO2Daten* Daten = nullptr;

    formulare::TPageControl* PageControl1;
    formulare::TTabSheet* TabSheetPaket4;
    // [0] before, [1] after the modernisation.
    formulare::TGroupBox* GroupBox[2];
    formulare::TComboBox* CBVariante[2];
    formulare::TComboBox* CBSystem[2];
    formulare::TButton* ButtonZusatz[2];
    formulare::TEdit* EditFaktor[2];
    formulare::TMemo* Memo[2];

    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn* BitBtnFertig;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnHelp;
};

// The additional carriers of one state. Row 0 is the main carrier of the main form, locked
// in list and factor; rows 1 and 2 come and go with "Neu" and "Löschen".
class TFormKfWCO2Zusatz : public formulare::TForm {
public:
    explicit TFormKfWCO2Zusatz(formulare::TComponent* AOwner);
    ~TFormKfWCO2Zusatz() override;

    // Fills the rows of state s from the record and the main carrier (list index and the
    // text of the main form's factor field).
    void DatenZeigen(const TKfWCO2Daten& d, int s, int hauptSystem, const std::string& hauptFaktor);
    // Writes state s of the record: the share of row 0, rows 1 and 2 (index -1 and "--" for a
    // hidden row), the credits.
    void DatenLesen(TKfWCO2Daten& d, int s) const;
    // The sum of the shares of the visible rows.
    double Summe() const;
    bool ZeileSichtbar(int k) const;

    void ButtonNeuClick(formulare::TObject* Sender);
    void ButtonLoeschenClick(formulare::TObject* Sender);
    void CBSystemChange(int zeile);
    void CBPhotovoltaikClick(formulare::TObject* Sender);
    void BitBtnFertigClick(formulare::TObject* Sender);
    void BitBtnHelpClick(formulare::TObject* Sender);

    formulare::TComboBox* CBSystem[3];
    formulare::TEdit* EditFaktor[3];
    formulare::TEdit* EditAnteil[3];
    formulare::TButton* ButtonNeu;
    formulare::TButton* ButtonLoeschen;
    formulare::TCheckBox* CBSolarkollektor;
    formulare::TCheckBox* CBPhotovoltaik;
    formulare::TLabel* LabelLeistung;
    formulare::TEdit* EditLeistung;
    formulare::TLabel* LabelKW;

    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn* BitBtnFertig;
    formulare::TBitBtn* BitBtnAbbrechen;
    formulare::TBitBtn* BitBtnHelp;

private:
    void ZeileZeigen(int k, bool sichtbar);
};
