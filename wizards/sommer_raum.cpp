// The room forms of the summer heat protection check and their start functions.
#include "wizards/sommer_raum.h"

#include "wizards/sommer_raum_daten.h"
#include "wizards/wizard_bausteine.h"
#include "wizards/sommer_rahmen.h"
#include "wizards/wizard_rahmen.h"

using namespace formulare;
using zodudovu::A;
using zodudovu::Beschriftung;
using zodudovu::Fett;

namespace {

constexpr int kLinks = 16;
constexpr int kLinksBreite = 300;
constexpr int kRechts = 336;
constexpr int kRechtsBreite = 336;

// Page titles and sources, DIN / A1.
struct TRaumSeite {
    const char* titel[2];
    const char* quelle[2];
    DWORD hilfe[2];
};
constexpr TRaumSeite kSeiten[6] = {
    {{"Anwendungsbereich", "Anwendungsbereich und Randbedingungen"},
     {"Quelle: DIN 4108-2 Kap. 8", "Quelle: E DIN 4108-2/A1 "},
     {1569, 1580}},
    {{"Flächen", "Flächen"},
     {"Quelle: DIN 4108-2: Kap 8.2", "Quelle: E DIN 4108-2/A1: Kap 8.4 und Tab. 9 "},
     {1570, 1581}},
    {{"Bauart", "Bauart"},
     {"Quelle: DIN 4108-2 Tabelle 8", "Quelle: E DIN 4108-2/A1 Tabelle 9 "},
     {1571, 1582}},
    {{"Nachtlüftung Sonnenschutzverglasung", "Nachtlüftung Sonnenschutzverglasung"},
     {"Quelle: DIN 4108-2 Tabelle 8", "Quelle: E DIN 4108-2/A1 Tabelle 9 "},
     {1572, 1583}},
    {{"Genaueres Berechnungsverfahren", "Genaueres Berechnungsverfahren"},
     {"Quelle: DIN 4108-2 ", "Quelle: E DIN 4108-2/A1 "},
     {1573, 1584}},
    {{"Fertigstellen", "Fertigstellen"}, {"", ""}, {1574, 1585}},
};

template <std::size_t N> void TextZeigen(TEdit* e, const char (&feld)[N]) {
    e->SetText(zodudovu::FeldText(feld, N));
}

template <std::size_t N> void TextZeigen(TMemo* m, const char (&feld)[N]) {
    m->SetText(zodudovu::FeldText(feld, N));
}

TMemo* Notiz(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* m = new TMemo(owner);
    m->Name = name;
    m->SetParent(parent);
    m->SetMaxLength(2046);
    m->SetScrollBars(TScrollStyle::ssVertical);
    m->SetBounds(x, y, w, h);
    return m;
}

TRadioGroup* Gruppe(TComponent* owner, TWinControl* parent, const char* name, const char* titel,
                    std::initializer_list<const char*> eintraege, int y, int h) {
    auto* g = new TRadioGroup(owner);
    g->Name = name;
    g->SetParent(parent);
    g->SetCaption(A(titel));
    for (const char* e : eintraege) {
        g->Items().Add(A(e));
    }
    g->SetBounds(kRechts, y, kRechtsBreite, h);
    return g;
}

TGroupBox* Rahmen(TComponent* owner, TWinControl* parent, const char* titel, int y, int h) {
    auto* g = new TGroupBox(owner);
    g->SetParent(parent);
    g->SetCaption(A(titel));
    g->SetBounds(kRechts, y, kRechtsBreite, h);
    return g;
}

// Both room forms show and read the same fields around their area page; `flaechen` handles the
// fields of that page, in the same place of the order.
template <class Daten, class Flaechen>
void RaumZeigen(TFormRaumBasis& f, const Daten& d, Flaechen flaechen) {
    TextZeigen(f.EditName, d.Bezeichnung);
    TextZeigen(f.MemoSWKommentar, d.Beschreibung);
    f.CheckBoxAnwendungsbereich->SetChecked(d.Anwendungsbereich != 0);
    flaechen();
    f.RadioGroupBauart->SetItemIndex(d.Bauart);
    f.CheckBoxNachtlueftung->SetChecked(d.Nachtlueftung != 0);
    f.CBSonnenschutzverglasung->SetChecked(d.Sonnenschutzverglasung != 0);
    f.CheckBoxVorrichtung->SetChecked(d.Sonnenschutzvorrichtung != 0);
    f.RadioGroupGenaueresVerfahren->SetItemIndex(d.GenauesVerfahren);
    TextZeigen(f.MemoKommentar, d.Kommentar);
}

template <class Daten, class Flaechen>
void RaumLesen(const TFormRaumBasis& f, Daten& d, Flaechen flaechen) {
    using zodudovu::FeldSetzen;
    FeldSetzen(d.Bezeichnung, sizeof d.Bezeichnung, f.EditName->Text());
    FeldSetzen(d.Beschreibung, sizeof d.Beschreibung, f.MemoSWKommentar->Text());
    d.Anwendungsbereich = f.CheckBoxAnwendungsbereich->Checked() ? 1 : 0;
    flaechen();
    d.Bauart = std::int16_t(f.RadioGroupBauart->ItemIndex());
    d.Nachtlueftung = f.CheckBoxNachtlueftung->Checked() ? 1 : 0;
    d.Sonnenschutzverglasung = f.CBSonnenschutzverglasung->Checked() ? 1 : 0;
    d.Sonnenschutzvorrichtung = f.CheckBoxVorrichtung->Checked() ? 1 : 0;
    d.GenauesVerfahren = std::int16_t(f.RadioGroupGenaueresVerfahren->ItemIndex());
    FeldSetzen(d.Kommentar, sizeof d.Kommentar, f.MemoKommentar->Text());
}

} // namespace

TFormRaumBasis::TFormRaumBasis(TComponent* AOwner, bool a1) : TForm(AOwner), A1(a1) {
    Name = a1 ? "FormRaumA1" : "FormRaum";
    SetCaption(A(a1 ? "Sommerlicher Wärmeschutz: Einstellungen Raum nach E DIN 4108-2/A1"
                    : "Sommerlicher Wärmeschutz: Einstellungen Raum nach DIN 4108-2"));
    zodudovu::SommerRahmen(this, 460);

    const int r = a1 ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "TabSheet" + std::to_string(i + 1);
        TTabSheet* s = zodudovu::Seite(this, PageControl1, name.c_str(), kSeiten[i].titel[r],
                                       kSeiten[i].titel[r]);
        Beschriftung(this, s, kLinks, 40, kLinksBreite, kSeiten[i].quelle[r]);
        Seiten.push_back(s);
    }

    // 0: Anwendungsbereich.
    TTabSheet* s = Seiten[0];
    if (!a1) {
        Beschriftung(this, s, kLinks, 70, kLinksBreite,
                     "Der Nachweis für die Begrenzung der solaren Wärmeeinträge ist für "
                     "\"kritische\" Räume bzw. Raumbereiche an der Außenfassade, die der "
                     "Sonneneinstrahlung besonders ausgesetzt sind, durchzuführen.",
                     false, 90);
    } else {
        Beschriftung(this, s, kLinks, 70, kLinksBreite,
                     "Der Nachweis kann nicht nach DIN 4108-2/A1 geführt werden, wenn der Raum "
                     "in Verbindung mit folgenden baulichen Einrichtungen steht:",
                     false, 50);
        Beschriftung(this, s, kLinks + 10, 124, kLinksBreite - 10,
                     "- Wintergärten\n- Pufferzonen\n- Doppelfassaden\n"
                     "- transparente Wärmedämmsysteme (TWD)",
                     false, 70);
        Beschriftung(this, s, kLinks, 200, kLinksBreite,
                     "Es gelten die Randbedingungen nach Kap. 8.4 der DIN 4108-2/A1.", false, 34);
    }
    Beschriftung(this, s, kRechts, 40, kRechtsBreite, "Bezeichnung des Raums");
    EditName = zodudovu::TextFeld(this, s, "EditName", kRechts, 58, kRechtsBreite, 29);
    Beschriftung(this, s, kRechts, 90, kRechtsBreite, "Kommentar / Beschreibung");
    MemoSWKommentar = Notiz(this, s, "MemoSWKommentar", kRechts, 108, kRechtsBreite, 150);
    TGroupBox* g = Rahmen(this, s, "Anwendungsbereich", 270, 64);
    CheckBoxAnwendungsbereich =
        zodudovu::Kasten(this, g, "CheckBoxAnwendungsbereich", 10, 20, kRechtsBreite - 20,
                         a1 ? "Der Nachweis für den Raum kann nach\nDIN 4108-2/A1 geführt werden."
                            : "Der Nachweis für den Raum kann nach\nDIN 4108-2 geführt werden.");
    CheckBoxAnwendungsbereich->SetHeight(36);

    // 2: Bauart.
    s = Seiten[2];
    Fett(this, s, kLinks, 70, kLinksBreite, "Leichte Bauart:");
    Beschriftung(this, s, kLinks, 90, kLinksBreite,
                 "z.B. Holzständerkonstruktion, leichte Trennwände, untergehängte Decken.", false,
                 34);
    Fett(this, s, kLinks, 134, kLinksBreite, "Extrem leichte Bauart:");
    Beschriftung(this, s, kLinks, 154, kLinksBreite,
                 "z.B. zwei oder mehr Kombinationen aus \"leichte Bauart\" bzw. bei vorwiegend "
                 "Innendämmung, große Halle, kaum raumumschließende Flächen.",
                 false, 70);
    if (a1) {
        Beschriftung(this, s, kLinks, 234, kLinksBreite,
                     "Die wirksame Wärmespeicherfähigkeit kann auch nach DIN V 4108-6 "
                     "bestimmt werden.",
                     false, 34);
    }
    RadioGroupBauart =
        Gruppe(this, s, "RadioGroupBauart", "Bauart",
               {"schwere Bauart", "leichte Bauart", "extrem leichte Bauart"}, 40, 110);

    // 3: Nachtlüftung, Sonnenschutz.
    s = Seiten[3];
    if (a1) {
        Beschriftung(this, s, kLinks, 70, kLinksBreite,
                     "Bei Ein- und Zweifamilienhäusern kann in der Regel von einer erhöhten "
                     "Nachtlüftung ausgegangen werden.",
                     false, 50);
    }
    g = Rahmen(this, s, "Nachtlüftung", 40, 64);
    CheckBoxNachtlueftung =
        zodudovu::Kasten(this, g, "CheckBoxNachtlueftung", 10, 20, kRechtsBreite - 20,
                         "Erhöhte Nachtlüftung während der zweiten\nNachthälfte n >= 1,5/h");
    CheckBoxNachtlueftung->SetHeight(36);
    g = Rahmen(this, s, "Sonnenschutz der Fenster", 116, 140);
    CBSonnenschutzverglasung =
        zodudovu::Kasten(this, g, "CBSonnenschutzverglasung", 10, 20, kRechtsBreite - 20,
                         "Fenster des Raums mit\nSonnenschutzverglasung g <= 0,4");
    CBSonnenschutzverglasung->SetHeight(36);
    CheckBoxVorrichtung =
        zodudovu::Kasten(this, g, "CheckBoxVorrichtung", 10, 60, kRechtsBreite - 20,
                         "Sonnenschutzvorrichtung, die die diffuse\nStrahlung permanent reduziert");
    CheckBoxVorrichtung->SetHeight(36);
    Beschriftung(this, g, 30, 100, kRechtsBreite - 40, "und deren g_total < 0,4 erreicht.");

    // 4: Genaueres Berechnungsverfahren.
    s = Seiten[4];
    Beschriftung(this, s, kLinks, 70, kLinksBreite,
                 a1 ? "Der Nachweis für den Raum kann nicht nach DIN 4108-2/A1 geführt werden. "
                      "Der Nachweis ist mit Hilfe genauerer, ingenieurmäßiger "
                      "Berechnungsverfahren zu führen."
                    : "Der Nachweis für den Raum kann nicht nach DIN 4108-2 geführt werden. Der "
                      "Nachweis ist mit Hilfe genauerer, ingenieurmäßiger Berechnungsverfahren "
                      "zu führen.",
                 false, 90);
    RadioGroupGenaueresVerfahren =
        Gruppe(this, s, "RadioGroupGenaueresVerfahren", "Genaueres Berechnungsverfahren",
               {"Sommerlicher Wärmeschutz für den Raum erfüllt",
                "Sommerlicher Wärmeschutz für den Raum nicht erfüllt"},
               40, 84);
    Beschriftung(this, s, kRechts, 134, kRechtsBreite, "Kommentar");
    MemoKommentar = Notiz(this, s, "MemoKommentar", kRechts, 152, kRechtsBreite, 200);

    // 5: Fertigstellen.
    s = Seiten[5];
    Beschriftung(this, s, kLinks, 70, 620,
                 "Drücken Sie den Schalter \"Fertig\", um die eingetragenen Werte zu "
                 "übernehmen. ");
    Beschriftung(this, s, kLinks, 100, 620,
                 "Drücken Sie den Schalter \"Zurück\", um die Einstellungen nochmals zu ändern.");

    PageControl1->SetActivePage(Seiten[0]);
}

TFormRaumBasis::~TFormRaumBasis() = default;

TEdit* TFormRaumBasis::FlaechenFeld(TWinControl* parent, const char* name, int y,
                                    const char* text) {
    Beschriftung(this, parent, 10, y + 3, 220, text, false, 34);
    TEdit* e = zodudovu::ZahlFeld(this, parent, name, 236, y, 60, 0, 9999);
    Beschriftung(this, parent, 302, y + 3, 24, "m²");
    return e;
}

void TFormRaumBasis::BitBtnWeiterClick(TObject*) {
    zodudovu::SeitenOrdnen(this);
    int nach = -1;
    switch (PageControl1->ActivePageIndex()) {
    case 0:
        nach = CheckBoxAnwendungsbereich->Checked() ? 1 : 4;
        break;
    case 1:
        nach = 2;
        break;
    case 2:
        nach = 3;
        break;
    case 3:
    case 4:
        nach = 5;
        break;
    default:
        return;
    }
    zodudovu::SommerVor(this, nach);
}

void TFormRaumBasis::BitBtnZurueckClick(TObject*) {
    zodudovu::SeitenOrdnen(this);
    const int von = PageControl1->ActivePageIndex();
    int nach = -1;
    switch (von) {
    case 1:
    case 4:
        nach = 0;
        break;
    case 2:
        nach = 1;
        break;
    case 3:
        nach = 2;
        break;
    case 5:
        nach = CheckBoxAnwendungsbereich->Checked() ? 3 : 4;
        break;
    default:
        return;
    }
    zodudovu::SommerZurueck(this, von, nach);
}

DWORD TFormRaumBasis::HilfeKontext() const {
    const int i = PageControl1->ActivePageIndex();
    return i >= 0 && i < 6 ? kSeiten[i].hilfe[A1 ? 1 : 0] : 0;
}

void TFormRaumBasis::BitBtnHilfeClick(TObject*) {
    zodudovu::HilfeZeigen(HilfeKontext());
}

// ---- DIN 4108-2 -----------------------------------------------------------------------------

TFormRaum::TFormRaum(TComponent* AOwner) : TFormRaumBasis(AOwner, false) {
    TTabSheet* s = Seiten[1];
    Beschriftung(this, s, kLinks, 70, kLinksBreite,
                 "Bei Räumen mit zwei oder mehr Fensterfronten ist die Fassadenfläche mit der "
                 "größeren Fensterfront als Hauptfassade anzusetzen.",
                 false, 50);
    Beschriftung(this, s, kLinks, 126, kLinksBreite,
                 "Eine Dachfläche mit Fenstern kann als Fassade und Hauptfassade gelten.", false,
                 34);
    Beschriftung(this, s, kLinks, 166, kLinksBreite,
                 "Durch kleinere Vorsprünge in der Fassade wird eine Fassade im Sinn dieser Norm "
                 "nicht geteilt.",
                 false, 34);
    TGroupBox* g = Rahmen(this, s, "Hauptfassade", 40, 70);
    Beschriftung(this, g, 10, 20, 220, "Außenwandfläche des Raumes (inkl. Fensterflächen)", false,
                 30);
    Beschriftung(this, g, 10, 48, 220, "der Hauptfassade");
    EditA_HF = zodudovu::ZahlFeld(this, g, "EditA_HF", 236, 26, 60, 0, 9999);
    Beschriftung(this, g, 302, 29, 24, "m²");
    g = Rahmen(this, s, "Orientierung", 120, 64);
    CheckBoxHFOrientierung =
        zodudovu::Kasten(this, g, "CheckBoxHFOrientierung", 10, 22, kRechtsBreite - 20,
                         "Nord-, Nordost- und Nordwest-orientierte Fassaden");
}

void TFormRaum::DatenZeigen(const TRaumWizardDaten& d) {
    RaumZeigen(*this, d, [&] {
        EditA_HF->SetText(zodudovu::ZahlAlsText(d.A_HF, 2));
        CheckBoxHFOrientierung->SetChecked(d.NordOrientiert != 0);
    });
}

void TFormRaum::DatenLesen(TRaumWizardDaten& d) const {
    RaumLesen(*this, d, [&] {
        d.A_HF = zodudovu::ZahlAusText(EditA_HF->Text());
        d.NordOrientiert = CheckBoxHFOrientierung->Checked() ? 1 : 0;
    });
}

// ---- E DIN 4108-2/A1 ------------------------------------------------------------------------

TFormRaumA1::TFormRaumA1(TComponent* AOwner) : TFormRaumBasis(AOwner, true) {
    TTabSheet* s = Seiten[1];
    Fett(this, s, kLinks, 70, kLinksBreite, "Nettogrundfläche (Kap 8.4 e)");
    Beschriftung(this, s, kLinks, 92, kLinksBreite,
                 "Die Raumtiefe wird höchstens mit dem Dreifachen der lichten Raumhöhe "
                 "angesetzt. Bei Räumen mit gegenüberliegenden Fassaden gilt keine Begrenzung, "
                 "wenn der Fassadenabstand höchstens das Sechsfache der lichten Raumhöhe "
                 "beträgt; sonst wird der Raum in zwei fassadenorientierte Raumbereiche "
                 "geteilt.",
                 false, 130);
    TGroupBox* g = Rahmen(this, s, "Flächen", 40, 150);
    EditA_G = FlaechenFeld(g, "EditA_G", 24, "Nettogrundfläche des Raumes");
    EditA_AW = FlaechenFeld(g, "EditA_AW", 66, "Außenwandfläche des Raumes (inkl. Fensterflächen)");
    EditA_D = FlaechenFeld(g, "EditA_D", 108, "Dachfläche des Raumes (inkl. Dachfensterflächen)");
}

void TFormRaumA1::DatenZeigen(const TRaumA1WizardDaten& d) {
    RaumZeigen(*this, d, [&] {
        EditA_G->SetText(zodudovu::ZahlAlsText(d.A_G, 2));
        EditA_AW->SetText(zodudovu::ZahlAlsText(d.A_AW, 2));
        EditA_D->SetText(zodudovu::ZahlAlsText(d.A_D, 2));
    });
}

void TFormRaumA1::DatenLesen(TRaumA1WizardDaten& d) const {
    RaumLesen(*this, d, [&] {
        d.A_G = zodudovu::ZahlAusText(EditA_G->Text());
        d.A_AW = zodudovu::ZahlAusText(EditA_AW->Text());
        d.A_D = zodudovu::ZahlAusText(EditA_D->Text());
    });
}

// ---- Start functions ------------------------------------------------------------------------

bool StartRaum(TRaumWizardDaten* daten, const char* hilfePfad, void* parent) {
    return zodudovu::SommerStarten<TFormRaum>(daten, hilfePfad, parent);
}

bool StartRaumA1(TRaumA1WizardDaten* daten, const char* hilfePfad, void* parent) {
    return zodudovu::SommerStarten<TFormRaumA1>(daten, hilfePfad, parent);
}
