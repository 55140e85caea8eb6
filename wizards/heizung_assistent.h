// The heating-system wizard: picks one of the Beiblatt 1 plants for the building at hand by
// the e_P band and six plant features.
#pragma once

#include "platform/formulare/formular.h"
#include "wizards/anlagen_menge.h"
#include "wizards/heizung_daten.h"

// The modal wizard form. Its pages have no tabs; the buttons switch them.
class TFormAnlage : public formulare::TForm {
public:
    explicit TFormAnlage(formulare::TComponent* AOwner);
    ~TFormAnlage() override;

    // Steps of the start function before the form is shown: page 0, the record, band 100 %,
    // item 0 in every group (which runs the filter), list position 0.
    void Vorbereiten(TAnlageWizardDaten* daten);

    // ---- Handlers ----
    void ButtonOnClick(formulare::TObject* Sender);
    void RGBblClick(formulare::TObject* Sender);
    void TabSheet2Show(formulare::TObject* Sender);
    void ComboBoxAnlagenAuswahlClick(formulare::TObject* Sender);
    void EditOnChange(formulare::TObject* Sender);
    void EditOnExit(formulare::TObject* Sender);

    // The band from the requirement and the band edit, into ePMin, ePMax and their labels.
    void ePGrenzenBerechnen();
    // Band, e_P, criteria: the counts, Gefunden and the selection list.
    void AnlagenFiltern();
    // The help context of the active page.
    DWORD HilfeKontext() const;

    // ---- State ----
    double ePMax = 10.0;
    double ePMin = 0.0;
    double eP[TBoolMenge::AnzahlAnlagen] = {};
    double Abweichung[TBoolMenge::AnzahlAnlagen] = {};
    TAnlageWizardDaten* Daten = nullptr;
    TBoolMenge Gefunden;
    // The plant of each entry of the selection list.
    std::vector<int> Liste;
    int GewaehlteAnlage = 0;

    // ---- Controls ----
    formulare::TPageControl* PageControl1;
    formulare::TTabSheet *TabSheet6, *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    formulare::TPanel* PanelKnoepfe;
    formulare::TBitBtn *BitBtnAbbruch, *BitBtnHilfe, *BitBtnZurueck, *BitBtnWeiter, *BitBtnFertig;

    formulare::TLabel* Label2AnzahlAnlagenBeiblatt1;
    formulare::TRadioGroup* RGePAnpassen;
    formulare::TEdit* EditAbweichung_QP;
    formulare::TLabel* LabelePmax;
    formulare::TLabel* LabelePmin;

    formulare::TLabel* LabelAnzahlAnlagenBeiblatt1;
    // "n Anlagen im Bereich, m ohne Tabellenwert" on pages 1 and 2 while some plants have no
    // table value of e_P; empty otherwise.
    formulare::TLabel* LabelOhneTabellenwert1;
    formulare::TLabel* LabelOhneTabellenwert2;
    formulare::TRadioGroup *RGBblHeizsystem, *RGBblWaermeuebergabe, *RGBblSolaranlagen,
        *RGBblLueftungsanlagen, *RGBblAnordnung, *RGBblTWW;

    formulare::TComboBox* ComboBoxAnlagenAuswahl;
    formulare::TRichEdit* RichEditTWW;

private:
    formulare::TTabSheet* Seite(const char* name, const char* titel);
    formulare::TLabel* Text(formulare::TWinControl* p, const char* text, int x, int y, int breite,
                            int hoehe = 11, bool fett = false);
    void Trenner(formulare::TWinControl* p);
    void Zeige(formulare::TTabSheet* seite);
    int KriterienItems(int items[6]) const;
};

// The one open wizard form, null outside StartAnlagen.
extern TFormAnlage* FormAnlage;

// Runs the wizard modally (owned by `parent` when it is not null). True when the user ended
// it with "Fertig": then ListenIndex and AnlagenIndex of the record hold the choice. On false
// the record is left as it was.
bool StartAnlagen(TAnlageWizardDaten* daten, const char* hilfePfad, void* parent);
