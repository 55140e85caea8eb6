// The KfW CO2 form, its sub-dialog of additional carriers and the start function.
#include "wizards/kfw.h"

#include "model/wertebereiche.h"

#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <cstring>

using namespace formulare;
using zodudovu::A;
using zodudovu::Beschriftung;

namespace {

// A carrier entry: its display text and its CO2 factor as a ready-to-show string.
struct TTraeger {
    const char* text;
    const char* faktor;
};
// The row order is an invariant. TraegerListe fills each combo box in this order, so a combo box's
// ItemIndex and each stored System index are row numbers in this table.
constexpr TTraeger kTraeger[kKfWTraegerAnzahl] = {
    {"Elektro-Speicherheizung", "1.08"},
    {"Steinkohle-Heizung, Koks", "0.61"},
    {"Steinkohle-Heizung, Brikett", "0.69"},
    {"Braunkohle-Heizung, Brikett, rheinisch", "0.70"},
    {"Braunkohle-Heizung, Brikett, Lausitz", "0.62"},
    {"Braunkohle-Heizung, Brikett, Leipzig", "0.60"},
    {"Elektro-Wärmepumpe, Luft", "0.34"},
    {"Elektro-Wärmepumpe, Erdreich", "0.29"},
    {"Elektro-Wärmepumpe, Wasser", "0.27"},
    {"Heizöl, Standard-Kessel u. Einzelofen", "0.46"},
    {"Heizöl, Alt-NT-Kessel", "0.43"},
    {"Heizöl, NT-Kessel", "0.38"},
    {"Erdgas, Standard-Kessel u. Einzelofen", "0.36"},
    {"Erdgas, Alt-NT-Kessel", "0.34"},
    {"Erdgas, NT-Kessel", "0.30"},
    {"Erdgas, Brennwertkessel", "0.25"},
    {"Fernwärme, Kohle-HKW groß", "0.22"},
    {"Fernwärme, Kohle-HKW klein", "0.28"},
    {"Fernwärme, Gas-GuD-HKW", "0.00"},
    {"Nahwärme, Gas-HKW, Öl-HKW", "0.00"},
    {"Biogas-/Holzgas-BHKW, klein", "0.00"},
    {"Biomasse-Heizung/HW (Holpellets/-schnitzel)", "0.00"},
    {"Solarkollektor", "0.00"},
    {"Brennstoffzelle", "0.00"},
    {"Eigene Eingabe des Faktors f", ""},
};

// Creates a combo box of fixed height 22 holding every carrier text in table order, so item i
// corresponds to kTraeger[i].
TComboBox* TraegerListe(TComponent* owner, TWinControl* parent, const char* name, int x, int y,
                        int w) {
    auto* c = new TComboBox(owner);
    c->Name = name;
    c->SetParent(parent);
    c->SetBounds(x, y, w, 22);
    for (int i = 0; i < kKfWTraegerAnzahl; ++i) {
        c->Items().Add(KfWTraegerText(i));
    }
    return c;
}

// Any index outside the list, including a stored -1, clears the selection instead of selecting a
// wrong entry.
void IndexZeigen(TComboBox* c, int index) {
    c->SetItemIndex(index >= 0 && index < c->Items().Count() ? index : -1);
}

} // namespace

// An index outside the table gives an empty string.
std::string KfWTraegerText(int index) {
    return index >= 0 && index < kKfWTraegerAnzahl ? A(kTraeger[index].text) : std::string();
}

std::string KfWTraegerFaktor(int index) {
    return index >= 0 && index < kKfWTraegerAnzahl ? kTraeger[index].faktor : "";
}

// The own-factor entry unlocks the field and keeps whatever text it holds. Every other index
// writes the table factor and locks the field. An index of -1 leaves the field empty and locked.
void KfWFaktorSetzen(int index, TEdit* faktor) {
    if (index == kKfWEigenerFaktor) {
        faktor->SetReadOnly(false);
        return;
    }
    faktor->SetText(KfWTraegerFaktor(index));
    faktor->SetReadOnly(true);
}

// ---- TFormKfWCO2 --------------------------------------------------------------------------

TFormKfWCO2::TFormKfWCO2(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormKfWCO2";
    SetCaption(A("KfW-CO2-Nachweis"));
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(688);
    SetClientHeight(531);

    // The panel is docked to the bottom with the three buttons. The page control takes all the
    // remaining client area.
    PanelKnoepfe = new TPanel(this);
    PanelKnoepfe->SetParent(this);
    PanelKnoepfe->SetAlign(TAlign::alBottom);
    PanelKnoepfe->SetHeight(44);
    PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);
    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetParent(this);
    PageControl1->SetAlign(TAlign::alClient);
    BitBtnFertig = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnFertig", 372, "&Anzeigen");
    // OK closes the form with mrOk directly, without any check. StartKfWCO2 then reads the values
    // back.
    BitBtnFertig->SetModalResult(mrOk);
    BitBtnFertig->SetDefault(true);
    BitBtnAbbrechen = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnAbbrechen", 476, "Abbrechen");
    BitBtnAbbrechen->SetModalResult(mrCancel);
    BitBtnAbbrechen->SetCancel(true);
    BitBtnHelp = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnHelp", 580, "&Hilfe");
    BitBtnHelp->OnClick = [this](TObject* s) { BitBtnHelpClick(s); };
    zodudovu::KnopfreiheOrdnen(PanelKnoepfe, {BitBtnFertig, BitBtnAbbrechen, BitBtnHelp});

    TabSheetPaket4 = zodudovu::Seite(this, PageControl1, "TabSheetPaket4", "Paket4",
                                     "KfW-CO2-Nachweis Maßnahmepaket 4");
    TTabSheet* p = TabSheetPaket4;
    Beschriftung(this, p, 16, 40, 270,
                 "Quelle: KfW-CO2-Gebäudesanierungsprogramm, Maßnahmepaket 4, Anlage B", false, 34);
    Beschriftung(this, p, 16, 84, 270,
                 "Durch die Modernisierungsmaßnahmen muss eine CO2-Einsparung von mindestens "
                 "40 kg pro m² Gebäudenutzfläche und Jahr erreicht werden.",
                 false, 54);
    Beschriftung(this, p, 16, 164, 270,
                 "Definieren Sie mit dem Variantenmanager je eine Projekt-Variante für vor und "
                 "nach der Modernisierung. Es müssen das Volumen und alle Hüllflächen "
                 "eingegeben werden, damit der Jahres-Heizwärmebedarf berechnet werden kann.",
                 false, 100);
    Beschriftung(this, p, 16, 274, 270,
                 "Weisen Sie die entsprechende Varianten zu und wählen Sie den Energieträger / "
                 "Heizsystem aus. Der Faktor f wird aus der Tabelle der Anlage B bestimmt. ",
                 false, 84);

    // Index 0 is "before" and index 1 is "after" in every per-side array. The two group boxes sit
    // 226 pixels apart, at y 8 and 234.
    const char* titel[2] = {"Vor der Modernisierung ", "Nach der Modernisierung "};
    const char* teil[2] = {"Vor", "Nach"};
    for (int s = 0; s < 2; ++s) {
        const std::string t = teil[s];
        auto* g = new TGroupBox(this);
        g->Name = "GroupBox" + t;
        g->SetParent(p);
        g->SetCaption(A(titel[s]));
        g->SetBounds(296, 8 + 226 * s, 380, 220);
        GroupBox[s] = g;
        Beschriftung(this, g, 10, 24, 150, "Projekt - Variante");
        CBVariante[s] = new TComboBox(this);
        CBVariante[s]->Name = "CBVariante" + t;
        CBVariante[s]->SetParent(g);
        CBVariante[s]->SetBounds(164, 20, 206, 22);
        Beschriftung(this, g, 10, 48, 150, "Energieträger/Heizungssystem", false, 32);
        CBSystem[s] = TraegerListe(this, g, ("CBSystem" + t).c_str(), 164, 50, 206);
        ButtonZusatz[s] = zodudovu::Schalter(this, g, ("ButtonZusatz" + t).c_str(), 164, 78, 206,
                                             24, "Zusätzliche Energieträger");
        // Both sides share one handler, which tells them apart by the sender.
        ButtonZusatz[s]->OnClick = [this](TObject* sender) { ButtonZusatzNachClick(sender); };
        Beschriftung(this, g, 10, 112, 150, "Faktor f für spez. CO2-Emissionen", false, 30);
        EditFaktor[s] = zodudovu::ZahlFeld(this, g, ("EditFaktor" + t).c_str(), 164, 110, 60, 0,
                                           KfWFaktorMax, "Faktor f");
        Beschriftung(this, g, 230, 113, 140, "kg CO2 / kWh");
        Beschriftung(this, g, 10, 144, 150, "Beschreibung");
        Memo[s] = new TMemo(this);
        Memo[s]->Name = "Memo" + t;
        Memo[s]->SetParent(g);
        Memo[s]->SetMaxLength(2046);
        Memo[s]->SetScrollBars(TScrollStyle::ssVertical);
        Memo[s]->SetBounds(10, 162, 360, 50);
    }
    // Changing the carrier sets that side's factor field through KfWFaktorSetzen.
    CBSystem[0]->OnChange = [this](TObject* s) { CBSystemVorChange(s); };
    CBSystem[1]->OnChange = [this](TObject* s) { CBSystemNachChange(s); };
    // Each time the page is shown, both factor fields are recomputed from the current carrier
    // choices.
    TabSheetPaket4->OnShow = [this](TObject* s) { TabSheetPaket4Show(s); };
    PageControl1->SetActivePage(TabSheetPaket4);
}

TFormKfWCO2::~TFormKfWCO2() = default;

// Keeps the pointer so the additional-carrier dialog can edit the same record. Only slot 0 of each
// side is shown here. Both variant lists get the same names, at most 10, stopping at the first
// empty name.
void TFormKfWCO2::DatenZeigen(TKfWCO2Daten* daten) {
    Daten = daten;
    const TKfWCO2Daten& d = *daten;
    for (int s = 0; s < 2; ++s) {
        IndexZeigen(CBSystem[s], d.System[s][0]);
        EditFaktor[s]->SetText(zodudovu::ZahlAlsText(d.Faktor[s][0], 2));
        Memo[s]->SetText(zodudovu::FeldText(d.Kommentar[s], sizeof d.Kommentar[s]));
        for (int i = 0; i < 10; ++i) {
            std::string name = zodudovu::FeldText(d.VariantenNamen[i], sizeof d.VariantenNamen[i]);
            if (name.empty()) {
                break;
            }
            CBVariante[s]->Items().Add(name);
        }
    }
    IndexZeigen(CBVariante[0], d.VarianteVor);
    IndexZeigen(CBVariante[1], d.VarianteNach);
}

// ItemIndex is stored as int16, so an unselected combo box stores -1. The carrier text is written
// only for a real selection, otherwise it is empty.
void TFormKfWCO2::DatenLesen(TKfWCO2Daten& d) const {
    d.VarianteVor = std::int16_t(CBVariante[0]->ItemIndex());
    d.VarianteNach = std::int16_t(CBVariante[1]->ItemIndex());
    for (int s = 0; s < 2; ++s) {
        d.System[s][0] = std::int16_t(CBSystem[s]->ItemIndex());
        zodudovu::FeldSetzen(d.SystemText[s][0], sizeof d.SystemText[s][0],
                             CBSystem[s]->ItemIndex() >= 0 ? CBSystem[s]->Text() : "");
        d.Faktor[s][0] = zodudovu::ZahlAusText(EditFaktor[s]->Text());
        zodudovu::FeldSetzen(d.Kommentar[s], sizeof d.Kommentar[s], Memo[s]->Text());
    }
}

void TFormKfWCO2::CBSystemVorChange(TObject*) {
    KfWFaktorSetzen(CBSystem[0]->ItemIndex(), EditFaktor[0]);
}

void TFormKfWCO2::CBSystemNachChange(TObject*) {
    KfWFaktorSetzen(CBSystem[1]->ItemIndex(), EditFaktor[1]);
}

// Because this runs after DatenZeigen, a stored factor is replaced by the table factor whenever a
// table carrier is selected. Only the own-factor entry keeps the loaded value.
void TFormKfWCO2::TabSheetPaket4Show(TObject* s) {
    CBSystemVorChange(s);
    CBSystemNachChange(s);
}

void TFormKfWCO2::ButtonZusatzNachClick(TObject* Sender) {
    // Any sender other than the "after" button counts as the "before" side.
    const int s = Sender == ButtonZusatz[1] ? 1 : 0;
    TKfWCO2Daten leer;
    // Without a record, the dialog works on a local default record, and its results are dropped
    // when this handler returns.
    TKfWCO2Daten& d = Daten ? *Daten : leer;
    auto* zusatz = new TFormKfWCO2Zusatz(nullptr);
    // Row 0 of the dialog shows the main form's current carrier and factor text, not the stored
    // slot 0 values.
    zusatz->DatenZeigen(d, s, CBSystem[s]->ItemIndex(), EditFaktor[s]->Text());
    // The record is updated only on mrOk, which the dialog sets only when the shares add up to
    // 100.
    if (zusatz->ShowModal() == mrOk) {
        zusatz->DatenLesen(d, s);
    }
    // The dialog has no owner, so it is deleted here after each use.
    delete zusatz;
}

void TFormKfWCO2::BitBtnHelpClick(TObject*) {
    zodudovu::HilfeZeigen(1592);
}

// ---- TFormKfWCO2Zusatz --------------------------------------------------------------------

TFormKfWCO2Zusatz::TFormKfWCO2Zusatz(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormKfWCO2Zusatz";
    SetCaption(A("KfW-CO2-Nachweis: Zusätzliche Energieträger/Heizungssysteme"));
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(563);
    SetClientHeight(344);

    PanelKnoepfe = new TPanel(this);
    PanelKnoepfe->SetParent(this);
    PanelKnoepfe->SetAlign(TAlign::alBottom);
    PanelKnoepfe->SetHeight(44);
    PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);
    // OK has no modal result of its own. BitBtnFertigClick sets mrOk only after checking the
    // shares.
    BitBtnFertig = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnFertig", 247, "OK");
    BitBtnFertig->SetDefault(true);
    BitBtnFertig->OnClick = [this](TObject* s) { BitBtnFertigClick(s); };
    BitBtnAbbrechen = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnAbbrechen", 351, "Abbrechen");
    BitBtnAbbrechen->SetModalResult(mrCancel);
    BitBtnAbbrechen->SetCancel(true);
    BitBtnHelp = zodudovu::FussKnopf(this, PanelKnoepfe, "BitBtnHelp", 455, "&Hilfe");
    BitBtnHelp->OnClick = [this](TObject* s) { BitBtnHelpClick(s); };
    zodudovu::KnopfreiheOrdnen(PanelKnoepfe, {BitBtnFertig, BitBtnAbbrechen, BitBtnHelp});

    Beschriftung(this, this, 12, 10, 300, "Energieträger/Heizungssystem");
    Beschriftung(this, this, 318, 10, 110, "Faktor f in kg CO2 / kWh", false, 30);
    Beschriftung(this, this, 434, 10, 110, "Deckungsanteil in %", false, 30);
    // Three carrier rows at y 44, 74 and 104, each with a combo box, a factor field and a share
    // field.
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const int y = 44 + 30 * k;
        CBSystem[k] = TraegerListe(this, this, ("CBSystem" + n).c_str(), 12, y, 300);
        EditFaktor[k] = zodudovu::ZahlFeld(this, this, ("EditFaktor" + n).c_str(), 318, y, 80, 0,
                                           KfWFaktorMax, "Faktor f");
        EditAnteil[k] = zodudovu::ZahlFeld(this, this, ("EditAnteil" + n).c_str(), 434, y, 80, 0,
                                           KfWAnteilMax, "Deckungsanteil");
    }
    // Row 0 mirrors the main form's carrier, so both its carrier and its factor are locked. Only
    // its share can be edited.
    CBSystem[0]->SetEnabled(false);
    EditFaktor[0]->SetReadOnly(true);
    CBSystem[1]->OnChange = [this](TObject*) { CBSystemChange(1); };
    CBSystem[2]->OnChange = [this](TObject*) { CBSystemChange(2); };
    ButtonNeu = zodudovu::Schalter(this, this, "ButtonNeu", 12, 138, 90, 24, "Neu");
    ButtonNeu->OnClick = [this](TObject* s) { ButtonNeuClick(s); };
    ButtonLoeschen = zodudovu::Schalter(this, this, "ButtonLoeschen", 110, 138, 90, 24, "Löschen");
    ButtonLoeschen->OnClick = [this](TObject* s) { ButtonLoeschenClick(s); };

    auto* g = new TGroupBox(this);
    g->Name = "GroupBoxPauschal";
    g->SetParent(this);
    g->SetCaption(A("Pauschale Berücksichtigung von"));
    g->SetBounds(12, 172, 539, 120);
    CBSolarkollektor = zodudovu::Kasten(
        this, g, "CBSolarkollektor", 10, 22, 520,
        "Solarkollektor zur Warmwasserbereitung    (reduziert CO2-Emission um 3 kg/m²a)");
    CBPhotovoltaik = zodudovu::Kasten(
        this, g, "CBPhotovoltaik", 10, 48, 520,
        "Photovoltaik - Anlage    (reduziert CO2-Emission um 400 kg/kW_peak pro Jahr)");
    CBPhotovoltaik->OnClick = [this](TObject* s) { CBPhotovoltaikClick(s); };
    LabelLeistung = Beschriftung(this, g, 30, 80, 220, "Spitzenleistung der Voltaik-Anlage");
    EditLeistung = zodudovu::ZahlFeld(this, g, "EditLeistung", 256, 77, 80, 0, KfWLeistungMax,
                                      "Spitzenleistung");
    LabelKW = Beschriftung(this, g, 342, 80, 30, "kW");
    // On showing, the peak-power controls follow the photovoltaic box, which DatenZeigen has set
    // before ShowModal.
    OnShow = [this](TObject* s) { CBPhotovoltaikClick(s); };
}

TFormKfWCO2Zusatz::~TFormKfWCO2Zusatz() = default;

void TFormKfWCO2Zusatz::ZeileZeigen(int k, bool sichtbar) {
    CBSystem[k]->SetVisible(sichtbar);
    EditFaktor[k]->SetVisible(sichtbar);
    EditAnteil[k]->SetVisible(sichtbar);
}

// A row counts as present exactly when its combo box is visible. DatenLesen and Summe rely on
// this.
bool TFormKfWCO2Zusatz::ZeileSichtbar(int k) const {
    return CBSystem[k]->Visible();
}

// Rows 1 and 2 are shown only when their stored System index is at least 0. Hidden rows get zero
// texts. "Delete" is enabled if any extra row is present, and "New" is disabled once row 2 is
// present.
void TFormKfWCO2Zusatz::DatenZeigen(const TKfWCO2Daten& d, int s, int hauptSystem,
                                    const std::string& hauptFaktor) {
    IndexZeigen(CBSystem[0], hauptSystem);
    EditFaktor[0]->SetText(hauptFaktor);
    EditAnteil[0]->SetText(zodudovu::ZahlAlsText(d.Anteil[s][0], 1));
    ButtonNeu->SetEnabled(true);
    ButtonLoeschen->SetEnabled(false);
    for (int k = 1; k < 3; ++k) {
        if (d.System[s][k] < 0) {
            ZeileZeigen(k, false);
            EditFaktor[k]->SetText("0.00");
            EditAnteil[k]->SetText("0.0");
            continue;
        }
        ButtonLoeschen->SetEnabled(true);
        ZeileZeigen(k, true);
        IndexZeigen(CBSystem[k], d.System[s][k]);
        EditFaktor[k]->SetText(zodudovu::ZahlAlsText(d.Faktor[s][k], 2));
        EditAnteil[k]->SetText(zodudovu::ZahlAlsText(d.Anteil[s][k], 1));
        if (k == 2) {
            ButtonNeu->SetEnabled(false);
        }
    }
    CBSolarkollektor->SetChecked(d.Solarkollektor[s] != 0);
    CBPhotovoltaik->SetChecked(d.Photovoltaik[s] != 0);
    EditLeistung->SetText(zodudovu::ZahlAlsText(d.PhotovoltaikLeistung[s], 2));
}

// Hidden rows are written as System -1, text "--" and zero factor and share. DatenZeigen treats a
// negative System as an absent row.
void TFormKfWCO2Zusatz::DatenLesen(TKfWCO2Daten& d, int s) const {
    d.Anteil[s][0] = zodudovu::ZahlAusText(EditAnteil[0]->Text());
    for (int k = 1; k < 3; ++k) {
        if (ZeileSichtbar(k)) {
            d.System[s][k] = std::int16_t(CBSystem[k]->ItemIndex());
            zodudovu::FeldSetzen(d.SystemText[s][k], sizeof d.SystemText[s][k],
                                 CBSystem[k]->ItemIndex() >= 0 ? CBSystem[k]->Text() : "");
            d.Faktor[s][k] = zodudovu::ZahlAusText(EditFaktor[k]->Text());
            d.Anteil[s][k] = zodudovu::ZahlAusText(EditAnteil[k]->Text());
        } else {
            d.System[s][k] = -1;
            zodudovu::FeldSetzen(d.SystemText[s][k], sizeof d.SystemText[s][k], "--");
            d.Faktor[s][k] = 0;
            d.Anteil[s][k] = 0;
        }
    }
    d.Solarkollektor[s] = CBSolarkollektor->Checked() ? 1 : 0;
    d.Photovoltaik[s] = CBPhotovoltaik->Checked() ? 1 : 0;
    d.PhotovoltaikLeistung[s] = zodudovu::ZahlAusText(EditLeistung->Text());
}

// Adds the shares of the visible rows only. For example, 60 + 30 + 10 gives 100.
double TFormKfWCO2Zusatz::Summe() const {
    double summe = 0;
    for (int k = 0; k < 3; ++k) {
        if (ZeileSichtbar(k)) {
            summe += zodudovu::ZahlAusText(EditAnteil[k]->Text());
        }
    }
    return summe;
}

// Reveals the first hidden extra row with the first carrier selected. CBSystemChange is called
// explicitly so the factor field is filled and locked. Showing row 2 disables "New".
void TFormKfWCO2Zusatz::ButtonNeuClick(TObject*) {
    for (int k = 1; k < 3; ++k) {
        if (!ZeileSichtbar(k)) {
            ZeileZeigen(k, true);
            CBSystem[k]->SetItemIndex(0);
            CBSystemChange(k);
            EditAnteil[k]->SetText("0.0");
            ButtonLoeschen->SetEnabled(true);
            if (k == 2) {
                ButtonNeu->SetEnabled(false);
            }
            return;
        }
    }
}

// Rows are removed from the last one backwards. Hiding row 1 leaves nothing to delete, so "Delete"
// is disabled.
void TFormKfWCO2Zusatz::ButtonLoeschenClick(TObject*) {
    if (ZeileSichtbar(2)) {
        ZeileZeigen(2, false);
        ButtonNeu->SetEnabled(true);
    } else if (ZeileSichtbar(1)) {
        ZeileZeigen(1, false);
        ButtonLoeschen->SetEnabled(false);
    }
}

void TFormKfWCO2Zusatz::CBSystemChange(int zeile) {
    KfWFaktorSetzen(CBSystem[zeile]->ItemIndex(), EditFaktor[zeile]);
}

void TFormKfWCO2Zusatz::CBPhotovoltaikClick(TObject*) {
    const bool an = CBPhotovoltaik->Checked();
    LabelLeistung->SetEnabled(an);
    EditLeistung->SetEnabled(an);
    LabelKW->SetEnabled(an);
}

// The shares must total 100 within ±0.001. For example, 60 + 30 gives 90, which shows the warning
// and keeps the dialog open.
void TFormKfWCO2Zusatz::BitBtnFertigClick(TObject*) {
    const double summe = Summe();
    if (summe > 99.999 && summe < 100.001) {
        SetModalResult(mrOk);
        return;
    }
    // The table's text is a format: "%%" shows one percent sign.
    std::string text = zodudovu::Text(118);
    // Each "%%" loses one character. Searching again from p + 1 skips the remaining "%", so "%%%%"
    // becomes "%%".
    for (std::size_t p = text.find("%%"); p != std::string::npos; p = text.find("%%", p + 1)) {
        text.erase(p, 1);
    }
    Application->MessageBox(text, zodudovu::Text(106), MB_OK | MB_ICONWARNING);
}

void TFormKfWCO2Zusatz::BitBtnHelpClick(TObject*) {
    zodudovu::HilfeZeigen(1596);
}

// Without a record the form shows default data and nothing is written back. The return value only
// reports whether the user confirmed with OK.
bool StartKfWCO2(TKfWCO2Daten* daten, const char* hilfePfad, void* parent) {
    zodudovu::StartVorbereiten(hilfePfad, parent);
    auto* form = new TFormKfWCO2(nullptr);
    TKfWCO2Daten leer;
    form->DatenZeigen(daten ? daten : &leer);
    const bool ok = form->ShowModal() == mrOk;
    if (ok && daten) {
        form->DatenLesen(*daten);
    }
    delete form;
    return ok;
}
