// The component-change and new-component forms and their start functions.
#include "wizards/bauteil_wizard.h"

#include "platform/kern/hilfe.h"
#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"

using namespace formulare;
using zodudovu::A;
using D = TBauteilAnforderungDaten;

namespace {

// Builds two modal dialogs and their start functions. The component-change form makes seven tab
// pages and lays out check boxes on each from top to bottom, using one vertical cursor per page.
// It registers every box in kaesten_ together with a pointer to its byte in
// TBauteilAnforderungDaten, so DatenZeigen and DatenLesen copy every flag by walking that one
// list, and two number fields carry the U-values. StartBauteilAenderung fills the form from the
// record, picks the requested page, shows the form modally and writes back only after OK. The
// new-component form offers three radio buttons, and StartBauteilNeu returns the choice as 0, 1 or
// 2.
constexpr int kLinks = 16;
constexpr int kBreite = 640;

// A check box whose caption may run on in a second line below it.
struct TKastenText {
    // A pointer to a data member, so one table row names both the control and the record byte it
    // mirrors in both directions.
    std::uint8_t D::*flag;
    const char* name;
    const char* zeile1;
    // Null for a one-line caption. When it is the very pointer sparren, the text becomes a heading
    // above the box instead of a second line below it.
    const char* zeile2;
};

// Each button is 96 by 28 at the given x and y 8 inside the 44-high bottom panel.
TBitBtn* Knopf(TComponent* owner, TWinControl* parent, TBitBtnKind art, int x) {
    auto* b = new TBitBtn(owner);
    b->SetParent(parent);
    b->SetKind(art);
    b->SetBounds(x, 8, 96, 28);
    return b;
}

} // namespace

// ---- Component change --------------------------------------------------------------------

TFormBauteilAenderung::TFormBauteilAenderung(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormBauteilAenderung";
    SetCaption(A("Bauteiländerungen"));
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(679);
    SetClientHeight(473);

    auto* panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetAlign(TAlign::alBottom);
    panel->SetHeight(44);
    panel->SetBevelOuter(TPanelBevel::bvNone);
    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetParent(this);
    PageControl1->SetAlign(TAlign::alClient);
    BitBtnOK = Knopf(this, panel, TBitBtnKind::bkOK, 350);
    BitBtnOK->Name = "BitBtnOK";
    BitBtnAbbrechen = Knopf(this, panel, TBitBtnKind::bkCancel, 460);
    BitBtnAbbrechen->Name = "BitBtnAbbrechen";
    BitBtnAbbrechen->SetCaption("Abbrechen");
    BitBtnHilfe = Knopf(this, panel, TBitBtnKind::bkCustom, 570);
    BitBtnHilfe->Name = "BitBtnHilfe";
    BitBtnHilfe->SetCaption("&Hilfe");
    // Goes through HilfeButtonOnClick, which picks the topic from the active page.
    BitBtnHilfe->OnClick = [this](TObject* s) { HilfeButtonOnClick(s); };
    zodudovu::KnopfreiheOrdnen(panel, {BitBtnOK, BitBtnAbbrechen, BitBtnHilfe});

    struct TSeite {
        const char* caption;
        const char* titel;
        int quelle;
    };
    // The order of this array fixes the page indices 0 to 6 that kaesten, SeiteWaehlen and
    // HilfeKontext use. Both ceiling pages cite source 4.
    const TSeite seiten[] = {
        {"Außenwände", "Außenwände", 1},
        {"Vorhangfassaden", "Vorhangfassaden", 6},
        {"Decken", "Decken, Dächer und Dachschrägen", 4},
        {"Decken2", "Flachdächer", 4},
        {"Anf W+D", "Wände und Decken gegen unbeheizte Räume und gegen Erdreich", 5},
        {"Fenster", "Fenster, Fenstertüren und Dachflächenfenster", 2},
        {"Außentüren", "Außentüren", 3},
    };
    // One layout cursor per page, each starting at 60 below the source line. kaesten and the later
    // headings and fields advance it.
    std::vector<int> y;
    for (const TSeite& s : seiten) {
        TTabSheet* t = zodudovu::Seite(this, PageControl1, s.caption, s.caption, s.titel);
        std::string quelle = "Quelle: EnEV Anhang 3, " + std::to_string(s.quelle) + ".";
        zodudovu::Beschriftung(this, t, kLinks, 34, kBreite, quelle.c_str());
        // Placed at a fixed y of 392 on every page, independently of the cursor in y.
        zodudovu::Beschriftung(this, t, kLinks, 392, kBreite,
                               "Die Anforderungen gelten nicht für Änderungen, die 20 % der "
                               "Bauteilflächen gleicher Orientierung nicht überschreiten "
                               "(EnEV § 8 (1) 1).",
                               false, 34);
        Seiten.push_back(t);
        y.push_back(60);
    }
    const char* const sparren = "Zwischensparrendämmung:";
    auto kaesten = [&](int seite, std::initializer_list<TKastenText> liste) {
        for (const TKastenText& k : liste) {
            // A reference, so that the advance persists across separate calls for the same page;
            // page 2 is filled by two calls with a heading in between.
            int& yy = y[std::size_t(seite)];
            // Compares addresses, not text: only the sparren constant itself triggers the heading,
            // and a string with the same letters from elsewhere would not.
            if (k.zeile2 && k.zeile2 == sparren) {
                // A heading above the box.
                zodudovu::Beschriftung(this, Seiten[std::size_t(seite)], kLinks, yy, kBreite,
                                       k.zeile2);
                // Row heights: a box with a heading or a second line takes 18 + 20 + 2 = 40, a
                // plain box takes 22. On page 0, AWErsetzt moves the cursor from 60 to 82, and
                // AWBekleidung then moves it to 122.
                yy += 18;
            }
            TCheckBox* c = zodudovu::Kasten(this, Seiten[std::size_t(seite)], k.name, kLinks, yy,
                                            kBreite, k.zeile1);
            yy += 20;
            if (k.zeile2 && k.zeile2 != sparren) {
                zodudovu::Beschriftung(this, Seiten[std::size_t(seite)], kLinks + 20, yy,
                                       kBreite - 20, k.zeile2);
                yy += 18;
            }
            yy += 2;
            // kaesten_ keeps creation order, and Kasten returns the first entry whose flag
            // matches.
            kaesten_.emplace_back(c, k.flag);
        }
    };
    const char* ersetzt = "Das Bauteil wird ersetzt oder erstmalig eingebaut.";
    const char* gesamt = "Das gesamte Bauteil wird ersetzt oder erstmalig eingebaut.";
    const char* daemm = "Es werden Dämmschichten eingebaut.";
    kaesten(0,
            {{&D::AWErsetzt, "CBAWErsetzt", ersetzt, nullptr},
             {&D::AWBekleidung, "CBAWBekleidung",
              "Es werden Bekleidungen in Form von Platten oder plattenartigen Bauteilen,",
              "Verschalungen oder Mauerwerks-Vorsatzschalen angebracht."},
             {&D::AWInnenbekleidung, "CBAWInnenbekleidung",
              "Es werden auf der Innenseite Bekleidungen oder Verschalungen aufgebracht.", nullptr},
             {&D::AWDaemmschicht, "CBAWDaemmschicht", daemm, nullptr},
             {&D::AWAussenputz, "CBAWAussenputz",
              "Es wird bei einem bestehenden Bauteil mit einem Wärmedurchgangs- ",
              "koeffizienten  größer 0,9 W/m²K der Außenputz erneuert."},
             {&D::AWAusfachung, "CBAWAusfachung",
              "Es werden neue Ausfachungen in Fachwerkwände eingesetzt.", nullptr},
             {&D::AWKerndaemmung, "CBAWKerndaemmung",
              "Es wird bei einem mehrschaligem Mauerwerk eine Kerndämmung",
              "angebracht. Der bestehende Hohlraum zwischen den Schalen wird vollständig mit "
              "Dämmstof ausgefüllt."}});
    kaesten(1, {{&D::VFErsetzt, "CBVFErsetzt", gesamt, nullptr},
                {&D::VFFuellung, "CBVFFuellung",
                 "Die Füllung (Verglasung oder Paneele) wird ersetzt.", nullptr},
                {&D::VFSonderverglasung, "CBVFSonderverglasung",
                 "Vorhangfassade mit Sonderverglasung", nullptr}});
    // The U-value row sits 10 below wherever the three facade boxes left the cursor. The field is
    // 3 higher so its text lines up with the label.
    zodudovu::Beschriftung(this, Seiten[1], kLinks, y[1] + 10, 200, "U-Wert der Vorhangfassade");
    EditUVorhangfassade = zodudovu::ZahlFeld(this, Seiten[1], "EditUVorhangfassade", kLinks + 210,
                                             y[1] + 7, 70, 0, 10);
    zodudovu::Beschriftung(this, Seiten[1], kLinks + 290, y[1] + 10, 80, "W/(m²K)");

    // A bold group heading takes 22 before its boxes.
    zodudovu::Beschriftung(this, Seiten[2], kLinks, y[2], 200, "Steildach", true);
    y[2] += 22;
    const char* maximal = "Maximal mögliche Dämmstoffdicke wird eingebaut";
    // The two between-rafter boxes carry sparren, so each gets the heading
    // "Zwischensparrendämmung:" above it rather than a continuation line.
    kaesten(2,
            {{&D::SDErsetzt, "CBSDErsetzt", "Dach wird ersetzt oder erstmalig eingebaut.", nullptr},
             {&D::SDDachhaut, "CBSDDachhaut",
              "Die Dachhaut bzw. außenseitige Bekleidungen oder Verschalungen werden ",
              "ersetzt bzw. neu aufgebaut."},
             {&D::SDZwischensparren1, "CBSDZwischensparren1", maximal, sparren},
             {&D::SDInnenbekleidung, "CBSDInnenbekleidung",
              "Innenseitige Bekleidungen oder Verschalungen werden aufgebracht oder ", "erneuert."},
             {&D::SDDaemmschicht, "CBSDDaemmschicht", daemm, nullptr},
             {&D::SDZwischensparren2, "CBSDZwischensparren2", maximal, sparren}});
    // Continues from y[2] as the previous call left it, so this block follows the pitched-roof
    // boxes.
    zodudovu::Beschriftung(this, Seiten[2], kLinks, y[2], 200, "Abseitenwand", true);
    y[2] += 22;
    kaesten(2, {{&D::AbseitenwandErsetzt, "CBAbseitenwandErsetzt", ersetzt, nullptr},
                {&D::AbseitenwandDaemmung, "CBAbseitenwandDaemmung",
                 "Es werden zusätzliche Bekleidungen oder Dämmschichten an der Abseiten- ",
                 "wand zum unbeheizten Dachraum eingebaut werden."}});
    zodudovu::Beschriftung(this, Seiten[3], kLinks, y[3], 200, "Flachdach", true);
    y[3] += 22;
    kaesten(3,
            {{&D::FDErsetzt, "CBFDErsetzt", "Dach wird ersetzt oder erstmalig eingebaut.", nullptr},
             {&D::FDDachhaut, "CBFDDachhaut",
              "Die Dachhaut bzw. außenseitige Bekleidungen oder Verschalungen werden",
              "ersetzt oder neu aufgebaut."},
             {&D::FDInnenbekleidung, "CBFDInnenbekleidung",
              "Innenseitige Bekleidungen oder Verschalungen werden aufgebracht oder ", "erneuert."},
             {&D::FDDaemmschicht, "CBFDDaemmschicht", daemm, nullptr}});
    kaesten(4,
            {{&D::WDErsetzt, "CBWDErsetzt", ersetzt, nullptr},
             {&D::WDAussenbekleidung, "CBWDAussenbekleidung",
              "Es werden außenseitige Bekleidungen oder Verschalungen, Feuchtigkeits- ",
              "sperren oder Drainagen angebracht oder erneuert."},
             {&D::WDInnenbekleidung, "CBWDInnenbekleidung",
              "Es werden innenseitige Bekleidungen oder Verschalungen an Wände", "angebracht."},
             {&D::WDFussboden, "CBWDFussboden",
              "Es werden Fußbodenaufbauten (auf der beheizten Seite) aufgebaut oder", "erneuert."},
             {&D::WDMaxDaemmung, "CBWDMaxDaemmung",
              "Maximal mögliche Dämmstoffdicke wird eingebaut, die keine Anpassung",
              "der Türhöhen erfordert."},
             {&D::WDDeckenbekleidung, "CBWDDeckenbekleidung",
              "Es werden Deckenbekleidungen (auf der Kaltseite) angebracht.", nullptr},
             {&D::WDDaemmschicht, "CBWDDaemmschicht", daemm, nullptr}});
    kaesten(5, {{&D::FensterErsetzt, "CBFensterErsetzt", gesamt, nullptr},
                {&D::FensterVorfenster, "CBFensterVorfenster",
                 "Es werden zusätzliche Vor- oder Innenfenster eingebaut.", nullptr},
                {&D::FensterVerglasung, "CBFensterVerglasung", "Die Verglasung wird ersetzt.",
                 nullptr}});
    // Page 5 is the window page. As on page 1, the field follows the last box.
    zodudovu::Beschriftung(this, Seiten[5], kLinks, y[5] + 10, 200, "U-Wert der Verglasung");
    EditUVerglasung =
        zodudovu::ZahlFeld(this, Seiten[5], "EditUVerglasung", kLinks + 210, y[5] + 7, 70, 0, 10);
    zodudovu::Beschriftung(this, Seiten[5], kLinks + 290, y[5] + 10, 80, "W/m²K");
    kaesten(6,
            {{&D::TuerenErneuert, "CBTuerenErneuert", "Es werden Außentüren erneuert.", nullptr}});
}

TFormBauteilAenderung::~TFormBauteilAenderung() = default;

// Linear search over the registered boxes; returns null for a flag that was never registered.
TCheckBox* TFormBauteilAenderung::Kasten(std::uint8_t D::*flag) const {
    for (const auto& [kasten, f] : kaesten_) {
        if (f == flag) {
            return kasten;
        }
    }
    return nullptr;
}

// Any nonzero byte checks its box. The record is read only, nothing in it changes here.
void TFormBauteilAenderung::DatenZeigen(const D& d) {
    for (const auto& [kasten, flag] : kaesten_) {
        kasten->SetChecked(d.*flag != 0);
    }
    EditUVerglasung->SetText(zodudovu::ZahlAlsText(d.UVerglasung, 3));
    EditUVorhangfassade->SetText(zodudovu::ZahlAlsText(d.UVorhangfassade, 3));
}

// Overwrites every registered flag with exactly 0 or 1, so a stored 2 that was shown comes back as
// 1. The U-values are parsed from whatever the fields hold.
void TFormBauteilAenderung::DatenLesen(D& d) const {
    for (const auto& [kasten, flag] : kaesten_) {
        d.*flag = kasten->Checked() ? 1 : 0;
    }
    d.UVerglasung = zodudovu::ZahlAusText(EditUVerglasung->Text());
    d.UVorhangfassade = zodudovu::ZahlAusText(EditUVorhangfassade->Text());
}

// Caller numbers map to tabs as 0→0, 1→2, 2→3, 3→4, 4→5, 5→6, 6→1. For example, seite 4 gives
// kPosition[4] = 5, the window page. Any value outside 0 to 6 selects tab 6, the outside doors.
void TFormBauteilAenderung::SeiteWaehlen(int seite) {
    // The caller's numbers against the order of the page control.
    static const int kPosition[] = {0, 2, 3, 4, 5, 6, 1};
    const int i = seite >= 0 && seite <= 6 ? kPosition[seite] : 6;
    PageControl1->SetActivePage(Seiten[std::size_t(i)]);
}

DWORD TFormBauteilAenderung::HilfeKontext() const {
    // Indexed by tab order, so the two ceiling tabs share topic 1365. An index outside 0 to 6,
    // such as -1 with no active page, gives topic 1.
    static const DWORD kKontext[] = {1364, 1375, 1365, 1365, 1366, 1372, 1368};
    const int i = PageControl1->ActivePageIndex();
    return i >= 0 && i < 7 ? kKontext[i] : 1;
}

void TFormBauteilAenderung::HilfeButtonOnClick(TObject* Sender) {
    // Only the help button opens help; any other sender is ignored.
    if (Sender != BitBtnHilfe) {
        return;
    }
    // A null help path is passed on as an empty string.
    WinHelp(formulare::Application->Handle, zodudovu::HilfePfad ? zodudovu::HilfePfad : "",
            HELP_CONTEXT, HilfeKontext());
}

// daten may be null. The form then keeps its own defaults, nothing is written back, and the result
// still reports whether OK was pressed.
bool StartBauteilAenderung(D* daten, int seite, const char* hilfePfad, void* parent) {
    zodudovu::StartVorbereiten(hilfePfad, parent);
    auto* form = new TFormBauteilAenderung(nullptr);
    if (daten) {
        form->DatenZeigen(*daten);
    }
    form->SeiteWaehlen(seite);
    // ok is true only for the modal result mrOk; any other result leaves the record untouched.
    const bool ok = form->ShowModal() == mrOk;
    if (ok && daten) {
        form->DatenLesen(*daten);
    }
    // Deleted only after DatenLesen, because the values are read from the live controls. The form
    // has no owner, so this delete is its only release.
    delete form;
    return ok;
}

// ---- New component -----------------------------------------------------------------------

TFormBauteilNeu::TFormBauteilNeu(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormBauteilNeu";
    SetCaption("Assistent Bauteilverwaltung");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(688);
    SetClientHeight(453);

    auto* panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetAlign(TAlign::alBottom);
    panel->SetHeight(44);
    panel->SetBevelOuter(TPanelBevel::bvNone);
    auto* pc = new TPageControl(this);
    pc->SetParent(this);
    pc->SetAlign(TAlign::alClient);
    // The whole form is this one page, so there is nothing to page through.
    TTabSheet* s = zodudovu::Seite(this, pc, "TabSheetKonzept", "Konzept der Bauteilverwaltung",
                                   "Konzept der Bauteilverwaltung");
    zodudovu::Beschriftung(
        this, s, 16, 44, 250,
        "Ein Bauteilaufbau beschreibt den Schichtaufbau eines Bauteils oder die Verglasung "
        "eines Fensters. Eine Gebäudehüllfläche fasst die Bauteile zusammen, die an dieselbe "
        "Umgebung grenzen und dieselbe Orientierung haben. Ein Projektbauteil ist ein "
        "Bauteilaufbau, der einer Gebäudehüllfläche mit seiner Fläche zugeordnet ist.",
        false, 160);
    zodudovu::Beschriftung(this, s, 290, 44, 370, "So gehen Sie vor:", true, 20);
    zodudovu::Beschriftung(this, s, 290, 70, 370, "Führen Sie folgende Schritte nacheinander aus:");
    RadioButton1 = zodudovu::Radio(this, s, "RadioButton1", 290, 100, 370, "1. Bauteilaufbauten");
    zodudovu::Beschriftung(this, s, 310, 122, 350,
                           "Sie erstellen einen Bauteilaufbau und geben den Schichtaufbau ein "
                           "oder legen die Verglasung fest.",
                           false, 34);
    RadioButton2 = zodudovu::Radio(this, s, "RadioButton2", 290, 166, 370, "2. Gebäudehüllflächen");
    zodudovu::Beschriftung(this, s, 310, 188, 350,
                           "Sie erstellen eine Gebäudehüllfläche und legen deren Eigenschaften "
                           "fest.",
                           false, 34);
    RadioButton3 = zodudovu::Radio(this, s, "RadioButton3", 290, 232, 370, "3. Projektbauteile");
    zodudovu::Beschriftung(this, s, 310, 254, 350,
                           "Sie ordnen den markierten Bauteilaufbau der markierten "
                           "Gebäudehüllfläche zu.",
                           false, 34);
    // Preselected so that Auswahl yields 0 when the user changes nothing.
    RadioButton1->SetChecked(true);

    BitBtnOK = Knopf(this, panel, TBitBtnKind::bkOK, 360);
    BitBtnAbbrechen = Knopf(this, panel, TBitBtnKind::bkCancel, 470);
    BitBtnAbbrechen->SetCaption("Abbrechen");
    BitBtnHilfe = Knopf(this, panel, TBitBtnKind::bkCustom, 580);
    BitBtnHilfe->SetCaption("&Hilfe");
    // Shows the fixed topic 1220 directly, unlike the change form, which picks its topic by the
    // active page.
    BitBtnHilfe->OnClick = [](TObject*) { zodudovu::HilfeZeigen(1220); };
    zodudovu::KnopfreiheOrdnen(panel, {BitBtnOK, BitBtnAbbrechen, BitBtnHilfe});
}

TFormBauteilNeu::~TFormBauteilNeu() = default;

// Checks the buttons in order and the later one wins, so 2 beats 1 if both are checked. The result
// is 0 whenever neither the second nor the third button is checked.
std::int32_t TFormBauteilNeu::Auswahl() const {
    std::int32_t a = 0;
    if (RadioButton2->Checked()) {
        a = 1;
    }
    if (RadioButton3->Checked()) {
        a = 2;
    }
    return a;
}

// Writes Auswahl only after OK and only when daten is not null; the return value alone tells the
// caller whether the user confirmed.
bool StartBauteilNeu(TBauteilNeuDaten* daten, const char* hilfePfad, void* parent) {
    zodudovu::StartVorbereiten(hilfePfad, parent);
    auto* form = new TFormBauteilNeu(nullptr);
    const bool ok = form->ShowModal() == mrOk;
    if (ok && daten) {
        daten->Auswahl = form->Auswahl();
    }
    delete form;
    return ok;
}
