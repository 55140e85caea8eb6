// The window forms of the summer heat protection check, their F_C tables and start functions.
#include "wizards/sommer_fenster.h"

#include "wizards/sommer_fenster_daten.h"
#include "wizards/wizard_bausteine.h"
#include "wizards/sommer_rahmen.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <iterator>

using namespace formulare;
using zodudovu::A;
using zodudovu::Beschriftung;
using zodudovu::Fett;

namespace {

// Rows of the DIN 4108-2 F_C table, in the order the buttons are laid out. Each row gives its row
// number, its text, the button's caption, the F_C text the button puts into the edit, and the
// number passed to zodudovu::Text for the shading text. Rows 2.1 and 3.1 receive a prefix when the
// page is built.
constexpr TFcTabellenZeile kDin[] = {
    {"1", "Ohne Sonnenschutzvorrichtung", "1,0", "1,0", 243},
    {"2.1", "weiß oder reflektierende Oberfläche mit geringer Transparenz", "0,75", "0,75", 244},
    {"2.2", "helle Farben oder geringe Transparenz", "0,80", "0,80", 245},
    {"2.3", "dunkle Farben oder höhere Transparenz", "0,9", "0,90", 246},
    {"3.1", "Jalousien, Stoffe geringer Transparenz", "0,25", "0,25", 253},
    {"3.2", "Jalousien, Stoffe höherer Transparenz", "0,40", "0,40", 256},
    {"4", "Vordächer, Loggien", "0,50", "0,50", 249},
    {"5", "Markisen, allgemein", "0,50", "0,50", 251},
};
// The A1 table has 11 rows against 8 for DIN 4108-2. Rows 3.5 to 3.7 reuse the text numbers 249 to
// 251 of DIN rows 4 and 5, while their F_C texts drop the trailing zero.
constexpr TFcTabellenZeile kA1[] = {
    {"1", "Ohne Sonnenschutzvorrichtung", "1,0", "1,0", 243},
    {"2.1", "weiß oder reflektierende Oberfläche mit geringer Transparenz", "0,75", "0,75", 244},
    {"2.2", "helle Farben oder geringe Transparenz", "0,8", "0,8", 245},
    {"2.3", "dunkle Farben oder höhere Transparenz", "0,9", "0,9", 246},
    {"3.1", "drehbare Lamellen, hinterlüftet", "0,25", "0,25", 252},
    {"3.2", "Jalousien und Stoffe mit geringer Transparenz", "0,25", "0,25", 253},
    {"3.3", "Jalousien, allgemein", "0,4", "0,4", 254},
    {"3.4", "Rollläden, Fensterläden", "0,3", "0,3", 255},
    {"3.5", "Vordächer, Loggien", "0,5", "0,5", 249},
    {"3.6", "Markisen, oben und seitlich ventiliert", "0,4", "0,4", 250},
    {"3.7", "Markisen, allgemein", "0,5", "0,5", 251},
};

// The combo box takes these names in this order, so an item's index is the value stored in
// Orientierung: 0 is Süd and 9 is Unten Außenluft.
constexpr const char* kOrientierungen[] = {"Süd",        "Süd-Ost",        "Süd-West", "Ost",
                                           "West",       "Nord-West",      "Nord-Ost", "Nord",
                                           "Horizontal", "Unten Außenluft"};

// Holds one wizard page's title together with its source line and help context, each for both rule
// sets: index 0 is DIN 4108-2 and index 1 is A1.
struct TFensterSeite {
    const char* titel;
    const char* quelle[2];
    DWORD hilfe[2];
};
// The pages are listed in wizard order. The constructor and HilfeKontext index this array by page
// number, so its order must match Seiten.
constexpr TFensterSeite kSeiten[3] = {
    {"Fenstergrößen", {"Quelle: DIN 4108-2", "Quelle: E DIN 4108-2/A1 "}, {1576, 1587}},
    {"Sonnenschutzvorrichtung",
     {"Quelle: DIN 4108-2 Tabelle 7", "Quelle: E DIN 4108-2/A1 Tabelle 8"},
     {1577, 1588}},
    {"Fertigstellen", {"", ""}, {1578, 1589}},
};

// These are x positions: the explanations take the left column from 16 to 316, and the group box
// starts at 336.
constexpr int kLinks = 16;
constexpr int kLinksBreite = 300;
constexpr int kRechts = 336;

// N is deduced from the record's char array, for example 30 for Bezeichnung or 81 for
// SonnenschutzText. It is handed to FeldText together with the field.
template <std::size_t N> void TextZeigen(TEdit* e, const char (&feld)[N]) {
    e->SetText(zodudovu::FeldText(feld, N));
}

// An index outside the list, such as 12 read from the record, selects nothing (-1) rather than
// being passed on.
void IndexZeigen(TComboBox* c, int index) {
    c->SetItemIndex(index >= 0 && index < c->Items().Count() ? index : -1);
}

// Both window forms show and read the same fields; `mitte` handles the one field they differ
// in, in the same place of the order.
template <class Daten, class Mitte>
void FensterZeigen(TFormFensterBasis& f, const Daten& d, Mitte mitte) {
    TextZeigen(f.EditName, d.Bezeichnung);
    f.Editg->SetText(zodudovu::ZahlAlsText(d.g, 2));
    IndexZeigen(f.ComboBoxOrientierung, d.Orientierung);
    f.EditNeigung->SetText(zodudovu::ZahlAlsText(d.Neigung, 2));
    mitte();
    f.EditA_W->SetText(zodudovu::ZahlAlsText(d.A_W, 2));
    TextZeigen(f.EditAbminderungFixText, d.SonnenschutzText);
    f.EditAbminderungFix->SetText(zodudovu::ZahlAlsText(d.F_C, 2));
}

// This runs in the same order as FensterZeigen, so `mitte` fills its field between Neigung and
// A_W, which is where the record holds it.
template <class Daten, class Mitte>
void FensterLesen(const TFormFensterBasis& f, Daten& d, Mitte mitte) {
    using zodudovu::ZahlAusText;
    // The size of the record field is passed so the text is limited to its bytes: 30 here and 81
    // for the shading text.
    zodudovu::FeldSetzen(d.Bezeichnung, sizeof d.Bezeichnung, f.EditName->Text());
    d.g = ZahlAusText(f.Editg->Text());
    // With no selection, ItemIndex gives -1, which is stored as is and matches the record's
    // "none".
    d.Orientierung = std::int16_t(f.ComboBoxOrientierung->ItemIndex());
    d.Neigung = ZahlAusText(f.EditNeigung->Text());
    mitte();
    d.A_W = ZahlAusText(f.EditA_W->Text());
    zodudovu::FeldSetzen(d.SonnenschutzText, sizeof d.SonnenschutzText,
                         f.EditAbminderungFixText->Text());
    d.F_C = ZahlAusText(f.EditAbminderungFix->Text());
}

} // namespace

// Returns a copy of the constant table. The form keeps it in tabelle_, so button i of FcKnoepfe
// belongs to row i.
std::vector<TFcTabellenZeile> FcTabelle(bool a1) {
    if (a1) {
        return {std::begin(kA1), std::end(kA1)};
    }
    return {std::begin(kDin), std::end(kDin)};
}

// SommerRahmen has to run first because it creates PageControl1 and the button row, which the page
// loop and the button handlers use.
TFormFensterBasis::TFormFensterBasis(TComponent* AOwner, bool a1)
    : TForm(AOwner), A1(a1), tabelle_(FcTabelle(a1)) {
    Name = a1 ? "FormFensterA1" : "FormFenster";
    SetCaption(A(a1 ? "Sommerlicher Wärmeschutz: Einstellungen Fenster nach E DIN 4108-2/A1"
                    : "Sommerlicher Wärmeschutz: Einstellungen Fenster nach DIN 4108-2"));
    zodudovu::SommerRahmen(this, 520);

    // Selects which column of kSeiten supplies the source line: 0 for DIN and 1 for A1.
    const int r = a1 ? 1 : 0;
    // The order in which pages are pushed into Seiten is the wizard order, and SeitenOrdnen later
    // restores the page indices from it.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "TabSheet" + std::to_string(i + 1);
        TTabSheet* s =
            zodudovu::Seite(this, PageControl1, name.c_str(), kSeiten[i].titel, kSeiten[i].titel);
        Beschriftung(this, s, kLinks, 34, kLinksBreite, kSeiten[i].quelle[r]);
        Seiten.push_back(s);
    }

    // 0: Fenstergrößen.
    TTabSheet* s = Seiten[0];
    int y = 64;
    // Each explanation moves y down by 22 + h. With h = 34 the blocks start at 64, 120, 176 and
    // 232.
    auto erklaerung = [&](const char* kopf, const char* text, int h) {
        Fett(this, s, kLinks, y, kLinksBreite, kopf);
        Beschriftung(this, s, kLinks, y + 18, kLinksBreite, text, false, h);
        y += 22 + h;
    };
    erklaerung("Gesamtenergiedurchlassgrad g:",
               "der Gesamtenergiedurchlassgrad der Verglasung nach DIN EN 410.", 34);
    erklaerung("Neigung:", "Neigung des Fensters gegenüber der Horizontalen.", 34);
    erklaerung("Fensterfläche:", "Es gelten die Maße der lichten Rohbau- öffnungen.", 34);
    // Only the DIN form shows a frame factor field, so only that form shows this explanation.
    if (!a1) {
        erklaerung("Abminderungsfaktor durch Rahmenanteil",
                   "Sofern keine genaueren Angaben vorliegen, ist der Wert 0,8 anzusetzen.", 34);
    }
    // The subclass constructors find this group box through Editg->Parent(). They add their extra
    // control in the gap between Neigung (y 134) and Fensterfläche (y 194).
    auto* g = new TGroupBox(this);
    g->SetParent(s);
    g->SetCaption(A("Fenstergrößen"));
    g->SetBounds(kRechts, 34, 336, 250);
    Beschriftung(this, g, 10, 22, 316, "Bezeichnung des Fensters");
    EditName = zodudovu::TextFeld(this, g, "EditName", 10, 40, 316, 29);
    Beschriftung(this, g, 10, 77, 190, "Gesamtenergiedurchlassgrad g");
    Editg = zodudovu::ZahlFeld(this, g, "Editg", 206, 74, 60, 0, 1);
    Beschriftung(this, g, 10, 107, 100, "Orientierung");
    ComboBoxOrientierung = new TComboBox(this);
    ComboBoxOrientierung->Name = "ComboBoxOrientierung";
    ComboBoxOrientierung->SetParent(g);
    ComboBoxOrientierung->SetBounds(136, 104, 190, 22);
    for (const char* o : kOrientierungen) {
        ComboBoxOrientierung->Items().Add(A(o));
    }
    Beschriftung(this, g, 10, 137, 190, "Neigung");
    EditNeigung = zodudovu::ZahlFeld(this, g, "EditNeigung", 206, 134, 60, 0, 90);
    Beschriftung(this, g, 272, 137, 40, "Grad");
    Beschriftung(this, g, 10, 197, 190, "Fensterfläche");
    EditA_W = zodudovu::ZahlFeld(this, g, "EditA_W", 206, 194, 60, 0, 9999);
    Beschriftung(this, g, 272, 197, 30, "m²");

    // 1: Sonnenschutzvorrichtung.
    s = Seiten[1];
    Fett(this, s, kLinks, 56, 656,
         "Anhaltswerte für Abminderungsfaktoren F_C von fest installierten "
         "Sonnenschutzvorrichtungen");
    Beschriftung(this, s, kLinks, 76, 656,
                 "Klicken Sie den gewünschten F_C-Wert in der letzten Spalte an oder geben Sie "
                 "den Kommentar und den F_C-Wert direkt in die letzte Zeile ein.",
                 false, 30);
    Fett(this, s, kLinks, 110, 40, "Zeile");
    Fett(this, s, 60, 110, 500, "Sonnenschutzvorrichtung");
    Fett(this, s, 590, 110, 60, "F_C");
    // There are 8 DIN rows at 26 pixels (208) and 11 A1 rows at 22 pixels (242). Starting at y
    // 130, the A1 table ends at 372 and the edits follow 8 pixels later.
    const int zeilenHoehe = a1 ? 22 : 26;
    y = 130;
    for (const TFcTabellenZeile& z : tabelle_) {
        std::string text = z.text;
        // Rows 2.1 and 3.1 open groups 2 and 3 in both tables, so the prefix labels each group
        // once.
        if (std::string(z.zeile) == "2.1") {
            text = "Innenliegend oder zwischen den Scheiben: " + text;
        } else if (std::string(z.zeile) == "3.1") {
            text = "Außenliegend: " + text;
        }
        Beschriftung(this, s, kLinks, y + 3, 40, z.zeile);
        Beschriftung(this, s, 60, y + 3, 520, text.c_str());
        // The button is 2 pixels shorter than its row, which leaves a gap between neighbouring
        // buttons.
        TButton* b = zodudovu::Schalter(this, s, "", 590, y, 60, zeilenHoehe - 2, z.knopf);
        // Every F_C button shares one handler, which identifies the row by the button's position
        // in FcKnoepfe.
        b->OnClick = [this](TObject* sender) { AbminderungsfaktorenFixOnClick(sender); };
        FcKnoepfe.push_back(b);
        y += zeilenHoehe;
    }
    y += 8;
    // These are the same two edits the table buttons fill, and the user may also type into them
    // directly.
    EditAbminderungFixText = zodudovu::TextFeld(this, s, "EditAbminderungFixText", 60, y, 520, 80);
    EditAbminderungFix = zodudovu::ZahlFeld(this, s, "EditAbminderungFix", 590, y, 60, 0, 1);

    // 2: Fertigstellen.
    s = Seiten[2];
    Beschriftung(this, s, kLinks, 70, 620,
                 "Drücken Sie den Schalter \"Fertig\", um die eingetragenen Werte zu "
                 "übernehmen. ");
    Beschriftung(this, s, kLinks, 100, 620,
                 "Drücken Sie den Schalter \"Zurück\", um die Einstellungen nochmals zu ändern.");

    PageControl1->SetActivePage(Seiten[0]);
}

TFormFensterBasis::~TFormFensterBasis() = default;

// The search compares Sender with each button. Index i is valid in tabelle_ because the
// constructor pushed exactly one button per table row.
void TFormFensterBasis::AbminderungsfaktorenFixOnClick(TObject* Sender) {
    for (std::size_t i = 0; i < FcKnoepfe.size(); ++i) {
        if (FcKnoepfe[i] == Sender) {
            // The change handler turns the comma into a point.
            EditAbminderungFix->SetText(tabelle_[i].fc);
            EditAbminderungFixText->SetText(zodudovu::Text(tabelle_[i].sonnenschutz));
        }
    }
}

// The pages are reordered first so that ActivePageIndex gives the wizard position. Only pages 0
// and 1 can move forward, since "Weiter >" is hidden on page 2.
void TFormFensterBasis::BitBtnWeiterClick(TObject*) {
    zodudovu::SeitenOrdnen(this);
    const int von = PageControl1->ActivePageIndex();
    if (von >= 0 && von <= 1) {
        zodudovu::SommerVor(this, von + 1);
    }
}

// Only pages 1 and 2 can move back one page, and SommerZurueck is told which page is being left.
void TFormFensterBasis::BitBtnZurueckClick(TObject*) {
    zodudovu::SeitenOrdnen(this);
    const int von = PageControl1->ActivePageIndex();
    if (von >= 1 && von <= 2) {
        zodudovu::SommerZurueck(this, von, von - 1);
    }
}

// With no active page the index is -1 and the result is 0. For example, A1 on page 1 gives 1588.
DWORD TFormFensterBasis::HilfeKontext() const {
    const int i = PageControl1->ActivePageIndex();
    return i >= 0 && i < 3 ? kSeiten[i].hilfe[A1 ? 1 : 0] : 0;
}

void TFormFensterBasis::BitBtnHilfeClick(TObject*) {
    zodudovu::HilfeZeigen(HilfeKontext());
}

// ---- DIN 4108-2 -----------------------------------------------------------------------------

TFormFenster::TFormFenster(TComponent* AOwner) : TFormFensterBasis(AOwner, false) {
    // Editg's parent is the "Fenstergrößen" group box created by the base constructor.
    auto* g = static_cast<TWinControl*>(Editg->Parent());
    // The label is 30 pixels high so the long text can wrap to two lines in the gap above
    // Fensterfläche.
    Beschriftung(this, g, 10, 160, 190, "Abminderungsfaktor durch Rahmenanteil", false, 30);
    EditRahmenanteil = zodudovu::ZahlFeld(this, g, "EditRahmenanteil", 206, 164, 60, 0, 1);
}

void TFormFenster::DatenZeigen(const TFensterWizardDaten& d) {
    // The lambda captures d by reference and shows Rahmenanteil at the point in the order where
    // the record holds it.
    FensterZeigen(*this, d,
                  [&] { EditRahmenanteil->SetText(zodudovu::ZahlAlsText(d.Rahmenanteil, 2)); });
}

void TFormFenster::DatenLesen(TFensterWizardDaten& d) const {
    FensterLesen(*this, d,
                 [&] { d.Rahmenanteil = zodudovu::ZahlAusText(EditRahmenanteil->Text()); });
}

// ---- E DIN 4108-2/A1 ------------------------------------------------------------------------

TFormFensterA1::TFormFensterA1(TComponent* AOwner) : TFormFensterBasis(AOwner, true) {
    auto* g = static_cast<TWinControl*>(Editg->Parent());
    CheckBoxDachfenster =
        zodudovu::Kasten(this, g, "CheckBoxDachfenster", 10, 164, 200, "Dachfenster");
}

void TFormFensterA1::DatenZeigen(const TFensterA1WizardDaten& d) {
    // Any nonzero Dachfenster byte shows as checked, and reading it back writes 1 or 0.
    FensterZeigen(*this, d, [&] { CheckBoxDachfenster->SetChecked(d.Dachfenster != 0); });
}

void TFormFensterA1::DatenLesen(TFensterA1WizardDaten& d) const {
    FensterLesen(*this, d, [&] { d.Dachfenster = CheckBoxDachfenster->Checked() ? 1 : 0; });
}

// ---- Start functions ------------------------------------------------------------------------

bool StartFenster(TFensterWizardDaten* daten, const char* hilfePfad, void* parent) {
    // The result is true only if the user leaves with "Fertig". A null daten still runs the wizard
    // but neither shows nor stores data.
    return zodudovu::SommerStarten<TFormFenster>(daten, hilfePfad, parent);
}

bool StartFensterA1(TFensterA1WizardDaten* daten, const char* hilfePfad, void* parent) {
    // This is the same flow for the A1 record, whose Dachfenster byte takes the place of
    // Rahmenanteil.
    return zodudovu::SommerStarten<TFormFensterA1>(daten, hilfePfad, parent);
}
