// The project-settings form: construction, the start page, the page "Ende", the buttons at the
// bottom and the page steps of every section.
#include "wizards/projekteinstellungen.h"

#include "platform/kern/messagebox.h"
#include "wizards/anlagen_projekteinstellungen.h"
#include "wizards/wizard_bausteine.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <algorithm>

using namespace formulare;
using zodudovu::A;

namespace zodudovu {
// The active section (0 to 6). AbschnittStarten sets it. The Weiter and Zurück handlers pick their
// step table by it, and Endschritt shows the "all components" box only for section 5. It stays -1
// until the first section is started.
int Abschnitt = -1;
TProjekteinstellungenDaten* PJDaten = nullptr;
} // namespace zodudovu

namespace {

// The left margin of a control on a page, the width of a control on a page, and the width of each
// button at the bottom.
constexpr int kLinks = 16;
constexpr int kBreite = 640;
constexpr int kKnopfBreite = 100;

// A control on a page starts at the page's left margin and takes the page's width; inside a
// group box or panel it keeps 12 pixels off either edge.
int LinkerRand(TWinControl* p) {
    return dynamic_cast<TTabSheet*>(p) ? kLinks : 12;
}

int VolleBreite(TWinControl* p) {
    // Example: inside a 640-wide group box a control is 616 wide at x 12, which leaves 12 pixels
    // on either side.
    return dynamic_cast<TTabSheet*>(p) ? kBreite : p->Width() - 24;
}

} // namespace

// Builds the whole form in code. The button panel and the page control come first, then the start
// page, the pages of the seven sections and the "Ende" page. RegelnVerbinden and
// GrenzenAllerFelder run once all of these exist. The form then opens on the start page with only
// Hilfe and Schließen shown.
TFormProjekteinstellungen::TFormProjekteinstellungen(TComponent* AOwner) : TForm(AOwner) {
    Name = "FormProjekteinstellungen";
    SetCaption("Projekteinstellungen");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetCloseBox(false);
    SetPosition(TPosition::poScreenCenter);
    // The form's size follows the screen font.
    if (Canvas()->TextHeight("Wg") > 18) {
        SetClientWidth(875);
        SetClientHeight(680);
    } else {
        SetClientWidth(700);
        SetClientHeight(545);
    }
    // There are 73 flags, all true at the start. In section 4, Weiter on the HABeiblatt page goes
    // on only while at least one flag is true after BeiblattMengeAktualisieren.
    BblMenge.assign(73, true);

    PanelKnoepfe = new TPanel(this);
    PanelKnoepfe->SetParent(this);
    PanelKnoepfe->SetAlign(TAlign::alBottom);
    PanelKnoepfe->SetHeight(44);
    PanelKnoepfe->SetBevelOuter(TPanelBevel::bvNone);

    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetParent(this);
    PageControl1->SetAlign(TAlign::alClient);

    // Every button is 100 by 28 pixels at y 8 on the 44-pixel panel. Only x differs.
    auto knopf = [&](const char* name, const char* text, int x) {
        auto* b = new TBitBtn(this);
        b->Name = name;
        b->SetParent(PanelKnoepfe);
        b->SetCaption(A(text));
        b->SetBounds(x, 8, kKnopfBreite, 28);
        return b;
    };
    // "Fertig" lies where "Weiter" lies; only one of the two is visible.
    BitBtnHelp = knopf("BitBtnHelp", "&Hilfe", 12);
    BitBtnZurueck = knopf("BitBtnZurueck", "< &Zurück", 240);
    BitBtnWeiter = knopf("BitBtnWeiter", "&Weiter >", 346);
    BitBtnFertig = knopf("BitBtnFertig", "&Fertig", 346);
    BitBtnCancel = knopf("BitBtnCancel", "Abbrechen", 470);
    BitBtnClose = knopf("BitBtnClose", "&Schließen", 580);
    // "Übernehmen" shares Cancel's x and starts hidden. Neither Startzustand nor Abschnittszustand
    // shows it.
    BitBtnApply = knopf("BitBtnApply", "Ü&bernehmen", 470);
    // Enter goes on, and on a section's last page finishes: whichever of the two is shown.
    BitBtnWeiter->SetDefault(true);
    BitBtnFertig->SetDefault(true);
    BitBtnCancel->SetCancel(true);
    BitBtnApply->Hide();
    BitBtnWeiter->OnClick = [this](TObject* s) { BitBtnWeiterClick(s); };
    BitBtnZurueck->OnClick = [this](TObject* s) { BitBtnZurueckClick(s); };
    BitBtnCancel->OnClick = [this](TObject* s) { BitBtnCancelClick(s); };
    BitBtnFertig->OnClick = [this](TObject* s) { BitBtnFertigClick(s); };
    BitBtnApply->OnClick = [this](TObject*) { DatenApply(); };
    BitBtnClose->OnClick = [this](TObject* s) { BitBtnCloseClick(s); };
    BitBtnHelp->OnClick = [this](TObject* s) { BitBtnHelpClick(s); };
    zodudovu::KnopfreiheOrdnen(PanelKnoepfe, {BitBtnWeiter, BitBtnFertig, BitBtnZurueck,
                                              BitBtnApply, BitBtnCancel, BitBtnClose, BitBtnHelp});

    // SeiteAnlegen appends each page to the page control in creation order. Page indices follow
    // this order until a section's IndexeSetzen rearranges them.
    StartseiteAnlegen();
    SeitenProjektdatenAnlegen();
    SeitenBaulicheDetailsAnlegen();
    SeitenHeizsystemAnlegen();
    SeitenLueftungAnlegen();
    SeitenAnlagenbewertungAnlegen();
    SeitenFeuchteschutzAnlegen();
    SeitenSommerschutzAnlegen();

    // The "Ende" page is shared by every section. Each section's page order puts it last.
    TabSheetEnde = SeiteAnlegen("TabSheetEnde", "Ende", "Fertig");
    Beschriftung(TabSheetEnde, "Die Eingaben dieses Abschnitts werden mit \"Fertig\" übernommen.");
    Abstand(TabSheetEnde, 12);
    CBFuerAlleBtUebernehmen = Kasten(TabSheetEnde, "CBFuerAlleBtUebernehmen",
                                     "Einstellungen für alle bereits angelegten Bauteile "
                                     "übernehmen");

    RegelnVerbinden();
    GrenzenAllerFelder();

    // The start page is the page in front. Startzustand then hides the wizard buttons.
    PageControl1->SetActivePage(TabSheetUebersicht);
    Startzustand();
}

TFormProjekteinstellungen::~TFormProjekteinstellungen() = default;

// ---- Building blocks ----

int& TFormProjekteinstellungen::Y(TWinControl* p) {
    // Each container has its own vertical cursor, created on first use. A tab sheet starts at 12;
    // a group box or panel starts at 20, below its caption. The result is a reference, so the
    // builders below move the cursor by assigning to it.
    auto it = y_.find(p);
    if (it == y_.end()) {
        it = y_.emplace(p, dynamic_cast<TTabSheet*>(p) ? 12 : 20).first;
    }
    return it->second;
}

void TFormProjekteinstellungen::Abstand(TWinControl* p, int pixel) {
    // A gap before the next control of container p.
    Y(p) += pixel;
}

// The tab is hidden, so only the buttons move between pages. The caption is the key Seite()
// searches by. The bold heading shows titel, or the caption when titel is null. Example: a new
// page puts its heading at y 12 and its first control at 12 + 24 + 8 = 44.
TTabSheet* TFormProjekteinstellungen::SeiteAnlegen(const char* name, const char* caption,
                                                   const char* titel) {
    auto* s = new TTabSheet(this);
    s->Name = name;
    s->SetCaption(A(caption));
    s->SetPageControl(PageControl1);
    s->SetTabVisible(false);
    seiten_.push_back(s);
    Beschriftung(s, titel ? titel : caption, true);
    Abstand(s, 8);
    return s;
}

TLabel* TFormProjekteinstellungen::Beschriftung(TWinControl* p, const char* text, bool fett) {
    // Long texts take two lines.
    const int h = fett ? 22 : (std::string(text).size() > 95 ? 32 : 17);
    auto* l = zodudovu::Beschriftung(this, p, LinkerRand(p), Y(p), VolleBreite(p), text, fett, h);
    Y(p) += h + 2;
    return l;
}

TCheckBox* TFormProjekteinstellungen::Kasten(TWinControl* p, const char* name, const char* text) {
    auto* c = zodudovu::Kasten(this, p, name, LinkerRand(p), Y(p), VolleBreite(p), text);
    Y(p) += 22;
    return c;
}

TButton* TFormProjekteinstellungen::Schaltflaeche(TWinControl* p, const char* name,
                                                  const char* text) {
    // A command button has a fixed width of 220, whatever the container's width. It advances the
    // cursor by 32.
    auto* b = zodudovu::Schalter(this, p, name, LinkerRand(p), Y(p), 220, 26, text);
    Y(p) += 32;
    return b;
}

// A wrapping note indented 20 pixels under the check box or radio button above it. Its threshold
// of 105 characters is looser than Beschriftung's 95 because the label is 20 pixels narrower.
TLabel* TFormProjekteinstellungen::Fortsetzung(TWinControl* p, const char* name, const char* text) {
    auto* l = new TLabel(this);
    l->Name = name;
    l->SetParent(p);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetCaption(A(text));
    int x = LinkerRand(p) + 20;
    int w = VolleBreite(p) - 20;
    int h = std::string(text).size() > 105 ? 32 : 17;
    // Close under the box's caption.
    Y(p) -= 4;
    l->SetBounds(x, Y(p), w, h);
    // With a 17-pixel note the net advance is 17 + 2 - 4 = 15.
    Y(p) += h + 2;
    return l;
}

TRadioButton* TFormProjekteinstellungen::Knopf(TWinControl* p, const char* name, const char* text) {
    auto* r = zodudovu::Radio(this, p, name, LinkerRand(p), Y(p), VolleBreite(p), text);
    Y(p) += 22;
    return r;
}

TGroupBox* TFormProjekteinstellungen::Gruppe(TWinControl* p, const char* text, int hoehe) {
    auto* g = new TGroupBox(this);
    g->SetParent(p);
    g->SetCaption(A(text));
    // The group has no name, and its own cursor starts at 20 on first use. The caller chooses
    // hoehe, so controls added to it beyond that height are clipped.
    g->SetBounds(LinkerRand(p), Y(p), VolleBreite(p), hoehe);
    Y(p) += hoehe + 6;
    return g;
}

TPanel* TFormProjekteinstellungen::Feld(TWinControl* p, int hoehe) {
    auto* f = new TPanel(this);
    f->SetParent(p);
    f->SetBevelOuter(TPanelBevel::bvNone);
    f->SetBounds(LinkerRand(p) + 16, Y(p), VolleBreite(p) - 16, hoehe);
    // A panel has no caption, so its contents start at its top rather than at Y's default of 20
    // for non-page containers.
    y_[f] = 0;
    Y(p) += hoehe + 2;
    return f;
}

TRadioGroup* TFormProjekteinstellungen::Auswahl(TWinControl* p, const char* name, const char* text,
                                                std::vector<const char*> items, int spalten) {
    auto* g = new TRadioGroup(this);
    g->Name = name;
    g->SetParent(p);
    g->SetCaption(A(text));
    g->Items().Assign(zodudovu::Texte(items));
    g->SetColumns(spalten);
    // Rows are rounded up. Example: 5 items in 2 columns give 3 rows, a height of 26 + 63 = 89 and
    // a cursor advance of 95.
    int zeilen = (int(items.size()) + spalten - 1) / spalten;
    int h = 26 + 21 * zeilen;
    g->SetBounds(LinkerRand(p), Y(p), VolleBreite(p), h);
    Y(p) += h + 6;
    return g;
}

TComboBox* TFormProjekteinstellungen::Liste(TWinControl* p, const char* name, const char* text,
                                            std::vector<const char*> items) {
    // The label is added only for a non-empty text. A combo box without one sits directly under
    // the previous control.
    if (text && *text) {
        Beschriftung(p, text);
    }
    auto* c = new TComboBox(this);
    c->Name = name;
    c->SetParent(p);
    c->Items().Assign(zodudovu::Texte(items));
    c->SetBounds(LinkerRand(p), Y(p), 480, 22);
    Y(p) += 28;
    return c;
}

TEdit* TFormProjekteinstellungen::Zahl(TWinControl* p, const char* name, const char* text,
                                       const char* einheit, TLabel** beschriftung,
                                       TLabel** einheitLabel) {
    // The layout is a label 400 wide, then the edit 80 wide at x + 410, then the unit at x + 496.
    // The label is placed 3 pixels lower to line up with the edit's text.
    int x = LinkerRand(p);
    auto* l = new TLabel(this);
    l->SetParent(p);
    l->SetAutoSize(false);
    l->SetCaption(A(text));
    l->SetBounds(x, Y(p) + 3, 400, 17);
    if (beschriftung) {
        *beschriftung = l;
    }
    auto* e = new TEdit(this);
    e->Name = name;
    e->SetParent(p);
    e->SetBounds(x + 410, Y(p), 80, 22);
    // Without a unit no unit label exists, and *einheitLabel is left as the caller set it.
    if (einheit && *einheit) {
        auto* u = new TLabel(this);
        u->SetParent(p);
        u->SetCaption(A(einheit));
        u->SetBounds(x + 496, Y(p) + 3, 100, 17);
        if (einheitLabel) {
            *einheitLabel = u;
        }
    }
    Y(p) += 26;
    // Characters are checked on each change; the range is checked only on leaving the field.
    e->OnChange = [e](TObject*) { zodudovu::EingabeZeichenPruefen(e); };
    // The limits are looked up when the field is left, not when it is built. A later GrenzenSetzen
    // therefore still applies. A field without an entry is checked against ±1e9. When the check
    // fails, focus returns to the field.
    e->OnExit = [this, e](TObject*) {
        auto it = grenzen_.find(e);
        double min = it != grenzen_.end() ? it->second.first : -1e9;
        double max = it != grenzen_.end() ? it->second.second : 1e9;
        if (!zodudovu::ZahlFeldPruefen(e, min, max)) {
            e->SetFocus();
        }
    };
    return e;
}

void TFormProjekteinstellungen::GrenzenSetzen(TEdit* edit, double min, double max) {
    // A second call for the same field replaces its limits.
    grenzen_[edit] = {min, max};
}

std::pair<double, double> TFormProjekteinstellungen::Grenzen(TEdit* edit) const {
    auto it = grenzen_.find(edit);
    // Uses the same ±1e9 default as the OnExit check of Zahl, so both agree for a field without an
    // entry.
    return it != grenzen_.end() ? it->second : std::pair<double, double>(-1e9, 1e9);
}

TEdit* TFormProjekteinstellungen::Textfeld(TWinControl* p, const char* name, const char* text,
                                           int maxLaenge) {
    int x = LinkerRand(p);
    auto* l = new TLabel(this);
    l->SetParent(p);
    l->SetAutoSize(false);
    // A long label takes two lines, and the row grows with it.
    l->SetWordWrap(true);
    l->SetCaption(A(text));
    l->SetBounds(x, Y(p) + 3, 200, 17);
    auto* e = new TEdit(this);
    e->Name = name;
    e->SetParent(p);
    e->SetMaxLength(maxLaenge);
    e->SetBounds(x + 210, Y(p), 400, 22);
    // The row is at least 26 high, or the label's height plus 8 when that is more. Example: a
    // 17-pixel label gives max(26, 25) = 26.
    Y(p) += std::max(26, l->Height() + 8);
    return e;
}

TMemo* TFormProjekteinstellungen::Memo(TWinControl* p, const char* name, int maxLaenge, int hoehe) {
    auto* m = new TMemo(this);
    m->Name = name;
    m->SetParent(p);
    m->SetMaxLength(maxLaenge);
    m->SetScrollBars(TScrollStyle::ssVertical);
    m->SetWordWrap(true);
    m->SetBounds(LinkerRand(p), Y(p), VolleBreite(p), hoehe);
    Y(p) += hoehe + 6;
    return m;
}

// ---- Start page ----

void TFormProjekteinstellungen::StartseiteAnlegen() {
    // The start page holds one row per section: a small button that starts the section, a bold
    // title and a wrapping second line.
    TabSheetUebersicht = SeiteAnlegen("TabSheetUebersicht", "Start", "Projekteinstellungen");
    struct TGruppe {
        TButton** knopf;
        const char* name;
        const char* zeile1;
        const char* zeile2;
        int abschnitt;
    };
    const TGruppe gruppen[] = {
        {&ButtonProjektdaten, "ButtonProjektdaten", "Allgemeine Projektdaten",
         "Baumaßnahme, Gebäudetyp, Ausnahmen, Härtefälle", 0},
        {&ButtonBerechnungsverfahren, "ButtonBerechnungsverfahren", "Bauliche Details",
         "Wärmebrücken, Dichtheit des Gebäudes, wirksame Wärmespeicherfähigkeit, opake "
         "Bauteile, transp. Wärmedämmung",
         1},
        {&ButtonHeizsystem, "ButtonHeizsystem", "Heizsystem nach EnEV",
         "Heizkessel, Verteilungseinrichtungen und Warmwasseranlagen", 2},
        {&ButtonLueftung, "ButtonLueftung", "Lüftungsanlagen nach EnEV",
         "Raumlufttechnische Anlagen ", 3},
        {&BitBtn2, "BitBtn2", "Anlagenbewertung nach DIN V 4701-10", "Anlagenaufwandszahl eP", 4},
        {&ButtonKlimaschutz, "ButtonKlimaschutz", "Feuchteschutz", "Klimabedingter Feuchteschutz",
         5},
        {&ButtonSW, "ButtonSW", "Sommerlicher Wärmeschutz", "Bedingungen, Klimaregion", 6},
    };
    TTabSheet* s = TabSheetUebersicht;
    for (const TGruppe& g : gruppen) {
        // The row top is read once, and every control of the row is placed relative to it.
        int y = Y(s);
        auto* b = new TButton(this);
        b->Name = g.name;
        b->SetParent(s);
        b->SetCaption("\xBB");
        b->SetBounds(kLinks, y + 4, 36, 36);
        // The section number is copied into the click handler, so the handler does not refer to
        // the local table after this function returns.
        const int abschnitt = g.abschnitt;
        b->OnClick = [this, abschnitt](TObject*) { AbschnittStarten(abschnitt); };
        *g.knopf = b;
        auto* l1 = new TLabel(this);
        l1->SetParent(s);
        // The label's font is copied, made bold and assigned back.
        TFont f = l1->Font();
        f.Bold = true;
        l1->SetFont(f);
        l1->SetCaption(A(g.zeile1));
        l1->SetBounds(kLinks + 50, y + 4, 560, 17);
        auto* l2 = new TLabel(this);
        l2->SetParent(s);
        l2->SetAutoSize(false);
        l2->SetWordWrap(true);
        l2->SetCaption(A(g.zeile2));
        l2->SetBounds(kLinks + 50, y + 22, 580, 32);
        // Only the second line of "Bauliche Details" is kept in a member, under its own name.
        if (g.abschnitt == 1) {
            LabelBaulicheDetails2 = l2;
            l2->Name = "LabelBaulicheDetails2";
        }
        // The rows are a fixed 62 pixels apart, whatever the labels' heights.
        Y(s) = y + 62;
    }
}

// ---- Pages and button states ----

TTabSheet* TFormProjekteinstellungen::Seite(const std::string& caption) const {
    // Returns the first page whose caption equals the argument, or null.
    for (TTabSheet* s : seiten_) {
        if (s->Caption() == caption) {
            return s;
        }
    }
    return nullptr;
}

std::vector<std::string> TFormProjekteinstellungen::SeitenFolge() const {
    // Returns the captions in current page-index order, which reflects the last IndexeSetzen.
    std::vector<std::string> r;
    for (int i = 0; i < PageControl1->PageCount(); ++i) {
        r.push_back(PageControl1->Pages(i)->Caption());
    }
    return r;
}

void TFormProjekteinstellungen::Zeige(TTabSheet* seite) {
    PageControl1->SetActivePage(seite);
}

// The start page's state: no wizard steps, only Hilfe and Schließen.
void TFormProjekteinstellungen::Startzustand() {
    BitBtnZurueck->Hide();
    BitBtnWeiter->Hide();
    BitBtnCancel->Hide();
    BitBtnFertig->Hide();
    BitBtnHelp->Show();
    BitBtnClose->Show();
}

// The state while walking a section. Fertig stays hidden until Endschritt reaches the "Ende" page.
void TFormProjekteinstellungen::Abschnittszustand() {
    BitBtnZurueck->Show();
    BitBtnWeiter->Show();
    BitBtnCancel->Show();
    BitBtnHelp->Show();
    BitBtnFertig->Hide();
    BitBtnClose->Hide();
}

// Weiter turns into Fertig. The box "Einstellungen für alle bereits angelegten Bauteile
// übernehmen" appears only in section 5.
void TFormProjekteinstellungen::Endschritt() {
    Zeige(TabSheetEnde);
    BitBtnWeiter->Hide();
    BitBtnFertig->Show();
    CBFuerAlleBtUebernehmen->SetVisible(zodudovu::Abschnitt == 5);
}

// Going back from a last page turns Fertig into Weiter again.
void TFormProjekteinstellungen::Rueckschritt(TTabSheet* seite) {
    Zeige(seite);
    BitBtnWeiter->Show();
    BitBtnFertig->Hide();
}

// Moves the pages to positions 0, 1, 2 … in list order. The Weiter and Zurück handlers switch on
// ActivePageIndex, so their case numbers mean these positions. Example: in section 1,
// TabSheetDichtheit is page 2. An empty list changes nothing.
void TFormProjekteinstellungen::IndexeSetzen(const std::vector<TTabSheet*>& folge) {
    for (std::size_t i = 0; i < folge.size(); ++i) {
        folge[i]->SetPageIndex(int(i));
    }
}

std::vector<TTabSheet*> TFormProjekteinstellungen::FolgeMassnahme(int art) const {
    // Pages 0 to 3 are common to every measure. Example for art 0: Gebaeudetyp 4, BesGebTyp 5,
    // Ausnahmen 6, Ende 7, which matches Weiter's case 6 → Endschritt and Zurück's case 7 →
    // Rueckschritt.
    std::vector<TTabSheet*> f = {TabSheetUebersicht, TabSheetBeschreibung, TabSheetBeschreibung2,
                                 TabSheetMassnahme};
    auto dazu = [&](std::initializer_list<TTabSheet*> l) { f.insert(f.end(), l); };
    switch (art) {
    case 0:
        dazu({TabSheetGebaeudetyp, TabSheetBesGebTyp, TabSheetAusnahmen, TabSheetEnde});
        break;
    case 1:
        dazu({TabSheetAussenwaende, TabSheetDecken, TabSheetAnfWD, TabSheetFenster,
              TabSheetAussentueren, TabSheetVorhangfassaden, TabSheetAenderung, TabSheetGebaeudetyp,
              TabSheetBesGebTyp, TabSheetEnergQual, TabSheetAusnahmen, TabSheetEnde});
        break;
    case 2:
        dazu({TabSheetErweiterung, TabSheetGebaeudetyp, TabSheetBesGebTyp, TabSheetEnergQual,
              TabSheetAusnahmen, TabSheetEnde});
        break;
    default:
        // An unknown art gives an empty order, which leaves the page indices as they were.
        return {};
    }
    return f;
}

std::vector<TTabSheet*> TFormProjekteinstellungen::FolgeProjektdaten() const {
    // A new building wins. An existing building needs one of its two sub-choices; otherwise the
    // order is empty.
    if (RBZuErrichtendesGebaeude->Checked()) {
        return FolgeMassnahme(0);
    }
    if (RBBestehendeGebaeude->Checked() && RBAenderungVonBauteilen->Checked()) {
        return FolgeMassnahme(1);
    }
    if (RBBestehendeGebaeude->Checked() && RBBaulicheErweiterung->Checked()) {
        return FolgeMassnahme(2);
    }
    return {};
}

std::vector<TTabSheet*> TFormProjekteinstellungen::Folge(int abschnitt) const {
    switch (abschnitt) {
    case 0:
        return FolgeProjektdaten();
    case 1:
        return {TabSheetUebersicht, TabSheetWaermebruecken,
                TabSheetDichtheit,  TabSheetSpeicher,
                TabSheetTWD,        TabSheetEnde};
    case 2:
        return {TabSheetUebersicht,   TabSheetHeizsystem,    TabSheetHeizkessel,
                TabSheetNachruestung, TabSheetNachruestung2, TabSheetAnfHeizkessel,
                TabSheetWarmwasser,   TabSheetWarmwasser2,   TabSheetRohrleitung,
                TabSheetEnde};
    case 3:
        return {TabSheetUebersicht, TabSheetLueftung1, TabSheetLueftung2, TabSheetEnde};
    case 4:
        // Positions: ErlaeuterungEP 1, Aufwandszahlen01 2, TabV1 3, HABeiblatt 4, HABeiblatt2 5,
        // Aufwandszahlen02 6, Aufwandszahlen03 7, Tabellenverfahren 8, Heizung1–4 9–12,
        // Trinkwasser1–3 13–15, LAnlagen1–3 16–18, TabVZus 19, Aufwandszahlen05 20, Ende 21.
        return {TabSheetUebersicht,        TabSheetErlaeuterungEP,
                TabSheetAufwandszahlen01,  TabSheetTabV1,
                TabSheetHABeiblatt,        TabSheetHABeiblatt2,
                TabSheetAufwandszahlen02,  TabSheetAufwandszahlen03,
                TabSheetTabellenverfahren, TabSheetHeizung1,
                TabSheetHeizung2,          TabSheetHeizung3,
                TabSheetHeizung4,          TabSheetTrinkwasser1,
                TabSheetTrinkwasser2,      TabSheetTrinkwasser3,
                TabSheetLAnlagen1,         TabSheetLAnlagen2,
                TabSheetLAnlagen3,         TabSheetTabVZus,
                TabSheetAufwandszahlen05,  TabSheetEnde};
    case 5:
        return {TabSheetUebersicht, TabSheetKlima, TabSheetKlima2, TabSheetTemperatur,
                TabSheetEnde};
    case 6:
        return {TabSheetUebersicht, TabSheetSW1, TabSheetSW2, TabSheetEnde};
    default:
        return {};
    }
}

bool TFormProjekteinstellungen::InnenTempEingeschraenkt() const {
    // The third choice of RGInnenTemp decides whether the page TabSheetBesGebTyp is part of the
    // walk.
    return RGInnenTemp->ItemIndex() == 2;
}

int TFormProjekteinstellungen::Meldung(UINT text, UINT titel, UINT art) {
    // The texts are formatted without arguments: "%%" shows one per-cent sign.
    auto formatiert = [](std::string s) {
        // Each "%%" loses one sign. The search goes on after the kept sign, so "%%%%" becomes "%%"
        // and "50 %%" becomes "50 %".
        for (std::size_t p = s.find("%%"); p != std::string::npos; p = s.find("%%", p + 1)) {
            s.erase(p, 1);
        }
        return s;
    };
    // The formatted texts stay in members after the call. The result is the message box's button
    // code, for example IDOK.
    MeldungText = formatiert(zodudovu::Text(text));
    MeldungTitel = formatiert(zodudovu::Text(titel));
    return Application->MessageBox(MeldungText, MeldungTitel, art);
}

// ---- The section buttons ----

void TFormProjekteinstellungen::AbschnittStarten(int abschnitt) {
    // The section is set before anything else, because the Weiter and Zurück handlers read it. For
    // section 0 the page order depends on the measure chosen at this moment.
    zodudovu::Abschnitt = abschnitt;
    std::vector<TTabSheet*> folge = Folge(abschnitt);
    IndexeSetzen(folge);
    TTabSheet* erste = nullptr;
    switch (abschnitt) {
    case 0:
        // Without a description the two description pages are skipped and the walk starts at the
        // measure page.
        erste = MitBeschreibung ? TabSheetBeschreibung : TabSheetMassnahme;
        break;
    case 1:
        erste = TabSheetWaermebruecken;
        break;
    case 2:
        erste = TabSheetHeizsystem;
        break;
    case 3:
        erste = TabSheetLueftung1;
        break;
    case 4:
        erste = TabSheetErlaeuterungEP;
        break;
    case 5:
        erste = TabSheetKlima;
        break;
    case 6:
        erste = TabSheetSW1;
        break;
    // An unknown section returns after the pages are reordered, without changing the buttons or
    // the page shown.
    default:
        return;
    }
    Zeige(erste);
    Abschnittszustand();
    // The heating and ventilation sections start from the enabled state of their choices.
    if (abschnitt == 2) {
        HeizkesselGroesseAnwenden(false);
    } else if (abschnitt == 3) {
        // Replays the click handler of the checked system choice. When none is checked, nothing is
        // replayed.
        if (RBKeineAnlage->Checked()) {
            RBRaumlufttechnischeAnlageClick(RBKeineAnlage);
        } else if (RBAbluftanlage->Checked()) {
            RBRaumlufttechnischeAnlageClick(RBAbluftanlage);
        } else if (RBZuUndAbluftanlage->Checked()) {
            RBRaumlufttechnischeAnlageClick(RBZuUndAbluftanlage);
        }
    }
}

void TFormProjekteinstellungen::BitBtnWeiterClick(TObject*) {
    // The active page's position within the section's order, as set by IndexeSetzen.
    const int p = PageControl1->ActivePageIndex();
    const bool bestand = RBBestehendeGebaeude->Checked();
    switch (zodudovu::Abschnitt) {
    case 0: {
        const bool neu = RBZuErrichtendesGebaeude->Checked();
        const bool aenderung = bestand && RBAenderungVonBauteilen->Checked();
        const bool erweiterung = bestand && RBBaulicheErweiterung->Checked();
        // Without a complete measure choice Weiter does nothing, because no page order exists.
        if (!neu && !aenderung && !erweiterung) {
            return;
        }
        if (p == 1) {
            Zeige(TabSheetBeschreibung2);
        } else if (p == 2) {
            Zeige(TabSheetMassnahme);
        } else if (neu) {
            switch (p) {
            case 3:
                Zeige(TabSheetGebaeudetyp);
                break;
            case 4:
                // BesGebTyp is visited only for a restricted inside temperature; otherwise the
                // walk goes straight to Ausnahmen.
                Zeige(InnenTempEingeschraenkt() ? TabSheetBesGebTyp : TabSheetAusnahmen);
                break;
            case 5:
                Zeige(TabSheetAusnahmen);
                break;
            case 6:
                Endschritt();
                break;
            }
        } else if (aenderung) {
            switch (p) {
            case 3:
                Zeige(TabSheetAussenwaende);
                break;
            case 4:
                Zeige(TabSheetDecken);
                break;
            case 5:
                Zeige(TabSheetAnfWD);
                break;
            case 6:
                Zeige(TabSheetFenster);
                break;
            case 7:
                Zeige(TabSheetAussentueren);
                break;
            case 8:
                Zeige(TabSheetVorhangfassaden);
                break;
            case 9:
                Zeige(TabSheetAenderung);
                break;
            case 10:
                Zeige(TabSheetGebaeudetyp);
                break;
            case 11:
                // Example: at Gebaeudetyp (11) the walk goes to BesGebTyp (12) or skips it to
                // EnergQual (13).
                Zeige(InnenTempEingeschraenkt() ? TabSheetBesGebTyp : TabSheetEnergQual);
                break;
            case 12:
                Zeige(TabSheetEnergQual);
                break;
            case 13:
                Zeige(TabSheetAusnahmen);
                break;
            case 14:
                Endschritt();
                break;
            }
        } else {
            switch (p) {
            case 3:
                Zeige(TabSheetErweiterung);
                break;
            case 4:
                Zeige(TabSheetGebaeudetyp);
                break;
            case 5:
                Zeige(InnenTempEingeschraenkt() ? TabSheetBesGebTyp : TabSheetEnergQual);
                break;
            case 6:
                Zeige(TabSheetEnergQual);
                break;
            case 7:
                Zeige(TabSheetAusnahmen);
                break;
            case 8:
                Endschritt();
                break;
            }
        }
        break;
    }
    case 1:
        switch (p) {
        case 1:
            Zeige(TabSheetDichtheit);
            break;
        case 2:
            Zeige(TabSheetSpeicher);
            break;
        case 3:
            // The TWD page (4) is visited only with MitTWD; otherwise page 3 leads to the end.
            if (MitTWD) {
                Zeige(TabSheetTWD);
            } else {
                Endschritt();
            }
            break;
        case 4:
            Endschritt();
            break;
        }
        break;
    case 2:
        switch (p) {
        case 1:
            Zeige(TabSheetHeizkessel);
            break;
        case 2:
            // For a new building both retrofit pages (3 and 4) are skipped and the walk goes on at
            // AnfHeizkessel (5).
            Zeige(bestand ? TabSheetNachruestung : TabSheetAnfHeizkessel);
            break;
        case 3:
            Zeige(bestand ? TabSheetNachruestung2 : TabSheetAnfHeizkessel);
            break;
        case 4:
            Zeige(TabSheetAnfHeizkessel);
            break;
        case 5:
            Zeige(TabSheetWarmwasser);
            break;
        case 6:
            Zeige(TabSheetWarmwasser2);
            break;
        case 7:
            Zeige(TabSheetRohrleitung);
            break;
        case 8:
            Endschritt();
            break;
        }
        break;
    case 3:
        switch (p) {
        case 1:
            // Without a ventilation system the second ventilation page is skipped.
            if (RBKeineAnlage->Checked()) {
                Endschritt();
            } else {
                Zeige(TabSheetLueftung2);
            }
            break;
        case 2:
            Endschritt();
            break;
        }
        break;
    case 4: {
        CBFuerAlleBtUebernehmen->Hide();
        const int verfahren = RGVerfahrenEP->ItemIndex();
        auto summe = [](std::initializer_list<TEdit*> edits) {
            double s = 0;
            for (TEdit* e : edits) {
                s += zodudovu::ZahlAusText(e->Text());
            }
            return s;
        };
        // The shares must add up to 100 within 0.001. Example: 33.3 + 33.3 + 33.4 passes despite
        // floating-point rounding.
        auto hundert = [](double s) { return s > 99.999 && s < 100.001; };
        switch (p) {
        case 1:
            Zeige(TabSheetAufwandszahlen01);
            break;
        case 2:
            // Methods 0 to 2 go to TabV1 (3), method 3 to Aufwandszahlen03 (7) and method 4 to
            // Aufwandszahlen05 (20). Any other index, such as -1 for none, stays on the page.
            if (verfahren >= 0 && verfahren <= 2) {
                Zeige(TabSheetTabV1);
            } else if (verfahren == 3) {
                Zeige(TabSheetAufwandszahlen03);
            } else if (verfahren == 4) {
                Zeige(TabSheetAufwandszahlen05);
            }
            break;
        case 3:
            if (verfahren == 0) {
                Zeige(TabSheetHABeiblatt);
            } else if (verfahren == 1) {
                Zeige(TabSheetAufwandszahlen02);
            } else if (verfahren == 2) {
                Zeige(TabSheetTabellenverfahren);
            }
            break;
        case 4: {
            // The flags are refreshed first. With none set, message 103/104 is shown and the page
            // stays.
            zodudovu::BeiblattMengeAktualisieren(*this);
            bool eine = false;
            for (bool b : BblMenge) {
                eine = eine || b;
            }
            if (eine) {
                Zeige(TabSheetHABeiblatt2);
            } else {
                Meldung(103, 104, MB_OK | MB_ICONEXCLAMATION);
            }
            break;
        }
        // Pages 5, 6, 7, 19 and 20 are the last page of their method's path.
        case 5:
        case 6:
        case 7:
        case 19:
        case 20:
            Endschritt();
            break;
        case 8:
            // The first checked system opens its pages. With none checked, the user confirms going
            // on to TabVZus; Cancel stays on the page.
            if (CheckBoxHeizungsanlage->Checked()) {
                Zeige(TabSheetHeizung1);
            } else if (CheckBoxTrinkwasser->Checked()) {
                Zeige(TabSheetTrinkwasser1);
            } else if (CheckBoxLueftungsanlage->Checked()) {
                Zeige(TabSheetLAnlagen1);
            } else if (Meldung(105, 106, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) {
                Zeige(TabSheetTabVZus);
            }
            break;
        case 9:
            Zeige(TabSheetHeizung2);
            break;
        case 10:
            Zeige(TabSheetHeizung3);
            break;
        case 11:
            Zeige(TabSheetHeizung4);
            break;
        case 12:
            if (CheckBoxTrinkwasser->Checked()) {
                Zeige(TabSheetTrinkwasser1);
            } else if (CheckBoxLueftungsanlage->Checked()) {
                Zeige(TabSheetLAnlagen1);
            } else {
                Zeige(TabSheetTabVZus);
            }
            break;
        case 13:
            // Distribution option 0 skips the check. Example: shares 40 + 30 + 20 + 10 pass; 40 +
            // 30 + 20 shows message 107/108 and stays.
            if (RGTWWVerteilung->ItemIndex() == 0 ||
                hundert(summe({EditTWWDezentral1, EditTWWDezentral2, EditTWWDezentral3,
                               EditTWWDezentral4}))) {
                Zeige(TabSheetTrinkwasser2);
            } else {
                Meldung(107, 108, MB_OK | MB_ICONEXCLAMATION);
            }
            break;
        case 14:
            Zeige(TabSheetTrinkwasser3);
            break;
        case 15:
            Zeige(CheckBoxLueftungsanlage->Checked() ? TabSheetLAnlagen1 : TabSheetTabVZus);
            break;
        case 16:
            // The three distribution shares must add up to 100; otherwise message 109/110 is shown
            // and the page stays.
            if (hundert(summe(
                    {EditLAVerteilleitungen1, EditLAVerteilleitungen2, EditLAVerteilleitungen3}))) {
                Zeige(TabSheetLAnlagen2);
            } else {
                Meldung(109, 110, MB_OK | MB_ICONEXCLAMATION);
            }
            break;
        case 17:
            Zeige(TabSheetLAnlagen3);
            break;
        case 18:
            Zeige(TabSheetTabVZus);
            break;
        }
        break;
    }
    case 5:
        switch (p) {
        case 1:
            Zeige(TabSheetKlima2);
            break;
        case 2:
            Zeige(TabSheetTemperatur);
            break;
        case 3:
            Endschritt();
            break;
        }
        break;
    case 6:
        switch (p) {
        case 1:
            Zeige(TabSheetSW2);
            break;
        case 2:
            Endschritt();
            break;
        }
        break;
    default:
        break;
    }
}

void TFormProjekteinstellungen::BitBtnZurueckClick(TObject*) {
    const int p = PageControl1->ActivePageIndex();
    const bool bestand = RBBestehendeGebaeude->Checked();
    // Back from a section's first page returns to the start page and its button state.
    auto start = [this] {
        Zeige(TabSheetUebersicht);
        Startzustand();
    };
    switch (zodudovu::Abschnitt) {
    case 0: {
        const bool neu = RBZuErrichtendesGebaeude->Checked();
        const bool aenderung = bestand && RBAenderungVonBauteilen->Checked();
        const bool erweiterung = bestand && RBBaulicheErweiterung->Checked();
        if (!neu && !aenderung && !erweiterung) {
            return;
        }
        if (p == 1) {
            start();
        } else if (p == 2) {
            Zeige(TabSheetBeschreibung);
        } else if (p == 3) {
            // Without a description the measure page is the section's first page, so back leads to
            // the start.
            if (MitBeschreibung) {
                Zeige(TabSheetBeschreibung2);
            } else {
                start();
            }
        } else if (neu) {
            switch (p) {
            case 4:
                Zeige(TabSheetMassnahme);
                break;
            case 5:
                Zeige(TabSheetGebaeudetyp);
                break;
            case 6:
                // From Ausnahmen (6) back goes to BesGebTyp only when the forward walk visited it.
                Zeige(InnenTempEingeschraenkt() ? TabSheetBesGebTyp : TabSheetGebaeudetyp);
                break;
            case 7:
                Rueckschritt(TabSheetAusnahmen);
                break;
            }
        } else if (aenderung) {
            switch (p) {
            case 4:
                Zeige(TabSheetMassnahme);
                break;
            case 5:
                Zeige(TabSheetAussenwaende);
                break;
            case 6:
                Zeige(TabSheetDecken);
                break;
            case 7:
                Zeige(TabSheetAnfWD);
                break;
            case 8:
                Zeige(TabSheetFenster);
                break;
            case 9:
                Zeige(TabSheetAussentueren);
                break;
            case 10:
                Zeige(TabSheetVorhangfassaden);
                break;
            case 11:
                Zeige(TabSheetAenderung);
                break;
            case 12:
                Zeige(TabSheetGebaeudetyp);
                break;
            case 13:
                Zeige(InnenTempEingeschraenkt() ? TabSheetBesGebTyp : TabSheetGebaeudetyp);
                break;
            case 14:
                Zeige(TabSheetEnergQual);
                break;
            case 15:
                Rueckschritt(TabSheetAusnahmen);
                break;
            }
        } else {
            switch (p) {
            case 4:
                Zeige(TabSheetMassnahme);
                break;
            case 5:
                Zeige(TabSheetErweiterung);
                break;
            case 6:
                Zeige(TabSheetGebaeudetyp);
                break;
            case 7:
                Zeige(InnenTempEingeschraenkt() ? TabSheetBesGebTyp : TabSheetGebaeudetyp);
                break;
            case 8:
                Zeige(TabSheetEnergQual);
                break;
            case 9:
                Rueckschritt(TabSheetAusnahmen);
                break;
            }
        }
        break;
    }
    case 1:
        switch (p) {
        case 1:
            start();
            break;
        case 2:
            Zeige(TabSheetWaermebruecken);
            break;
        case 3:
            Zeige(TabSheetDichtheit);
            break;
        case 4:
            Rueckschritt(TabSheetSpeicher);
            break;
        case 5:
            // From Ende (5) back goes to TWD only when MitTWD put it on the walk.
            Rueckschritt(MitTWD ? TabSheetTWD : TabSheetSpeicher);
            break;
        }
        break;
    case 2:
        switch (p) {
        case 1:
            start();
            break;
        case 2:
            Zeige(TabSheetHeizsystem);
            break;
        case 3:
            Zeige(TabSheetHeizkessel);
            break;
        case 4:
            Zeige(bestand ? TabSheetNachruestung : TabSheetHeizkessel);
            break;
        case 5:
            Zeige(bestand ? TabSheetNachruestung2 : TabSheetHeizkessel);
            break;
        case 6:
            Zeige(TabSheetAnfHeizkessel);
            break;
        case 7:
            Zeige(TabSheetWarmwasser);
            break;
        case 8:
            Zeige(TabSheetWarmwasser2);
            break;
        case 9:
            Rueckschritt(TabSheetRohrleitung);
            break;
        }
        break;
    case 3:
        switch (p) {
        case 1:
            start();
            break;
        case 2:
            Zeige(TabSheetLueftung1);
            break;
        case 3:
            Rueckschritt(RBKeineAnlage->Checked() ? TabSheetLueftung1 : TabSheetLueftung2);
            break;
        }
        break;
    case 4:
        switch (p) {
        case 1:
            start();
            break;
        case 2:
            Zeige(TabSheetErlaeuterungEP);
            break;
        case 3:
        // TabV1, Aufwandszahlen03 and Aufwandszahlen05 all follow Aufwandszahlen01 directly.
        case 7:
        case 20:
            Zeige(TabSheetAufwandszahlen01);
            break;
        case 4:
        case 6:
        case 8:
            Zeige(TabSheetTabV1);
            break;
        case 5:
            Zeige(TabSheetHABeiblatt);
            break;
        case 9:
            Zeige(TabSheetTabellenverfahren);
            break;
        case 10:
            Zeige(TabSheetHeizung1);
            break;
        case 11:
            Zeige(TabSheetHeizung2);
            break;
        case 12:
            Zeige(TabSheetHeizung3);
            break;
        case 13:
            // From Trinkwasser1 (13) back goes to the last heating page when heating was walked,
            // else to Tabellenverfahren.
            Zeige(CheckBoxHeizungsanlage->Checked() ? TabSheetHeizung4 : TabSheetTabellenverfahren);
            break;
        case 14:
            Zeige(TabSheetTrinkwasser1);
            break;
        case 15:
            Zeige(TabSheetTrinkwasser2);
            break;
        case 16:
            if (CheckBoxTrinkwasser->Checked()) {
                Zeige(TabSheetTrinkwasser3);
            } else if (CheckBoxHeizungsanlage->Checked()) {
                Zeige(TabSheetHeizung4);
            } else {
                Zeige(TabSheetTabellenverfahren);
            }
            break;
        case 17:
            Zeige(TabSheetLAnlagen1);
            break;
        case 18:
            Zeige(TabSheetLAnlagen2);
            break;
        case 19:
            // From TabVZus (19) back goes to the last page of the last system walked, checked from
            // ventilation down to heating.
            if (CheckBoxLueftungsanlage->Checked()) {
                Zeige(TabSheetLAnlagen3);
            } else if (CheckBoxTrinkwasser->Checked()) {
                Zeige(TabSheetTrinkwasser3);
            } else if (CheckBoxHeizungsanlage->Checked()) {
                Zeige(TabSheetHeizung4);
            } else {
                Zeige(TabSheetTabellenverfahren);
            }
            break;
        // From Ende, the method picks the last page of its path. For any other method index no
        // page is shown, yet Weiter and Fertig are still swapped.
        case 21: {
            TTabSheet* ziel = nullptr;
            switch (RGVerfahrenEP->ItemIndex()) {
            case 0:
                ziel = TabSheetHABeiblatt2;
                break;
            case 1:
                ziel = TabSheetAufwandszahlen02;
                break;
            case 2:
                ziel = TabSheetTabVZus;
                break;
            case 3:
                ziel = TabSheetAufwandszahlen03;
                break;
            case 4:
                ziel = TabSheetAufwandszahlen05;
                break;
            }
            if (ziel) {
                Zeige(ziel);
            }
            BitBtnWeiter->Show();
            BitBtnFertig->Hide();
            break;
        }
        }
        break;
    case 5:
        switch (p) {
        case 1:
            start();
            break;
        case 2:
            Zeige(TabSheetKlima);
            break;
        case 3:
            Zeige(TabSheetKlima2);
            break;
        case 4:
            Rueckschritt(TabSheetTemperatur);
            break;
        }
        break;
    case 6:
        switch (p) {
        case 1:
            start();
            break;
        case 2:
            Zeige(TabSheetSW1);
            break;
        case 3:
            Rueckschritt(TabSheetSW2);
            break;
        }
        break;
    default:
        break;
    }
}

void TFormProjekteinstellungen::BitBtnCancelClick(TObject*) {
    // Returns to the start page without DatenApply, so this button reads nothing back.
    Zeige(TabSheetUebersicht);
    Startzustand();
}

void TFormProjekteinstellungen::BitBtnFertigClick(TObject*) {
    // The settings are applied. The buttons and the page shown stay as they are.
    DatenApply();
}

void TFormProjekteinstellungen::BitBtnCloseClick(TObject*) {
    Close();
}

void TFormProjekteinstellungen::BitBtnHelpClick(TObject*) {
    TTabSheet* seite = PageControl1->ActivePage();
    if (!seite) {
        return;
    }
    // A page without a help context gets a plain message box titled by HilfeTitel.
    if (DWORD kontext = HilfeKontext(seite)) {
        zodudovu::HilfeZeigen(kontext);
    } else {
        Application->MessageBox(A("Hilfe"), HilfeTitel(seite), MB_OK);
    }
}

// ---- Measure buttons ----

void TFormProjekteinstellungen::RBZuErrichtendesGebaeudeClick(TObject*) {
    // A new building uses the new-building page order. It also clears and disables both
    // sub-choices and the 50 % box.
    IndexeSetzen(FolgeMassnahme(0));
    RBAenderungVonBauteilen->SetChecked(false);
    RBBaulicheErweiterung->SetChecked(false);
    RBAenderungVonBauteilen->SetEnabled(false);
    RBBaulicheErweiterung->SetEnabled(false);
    CB50ProzentAnforderung->SetChecked(false);
    CB50ProzentAnforderung->SetEnabled(false);
}

void TFormProjekteinstellungen::RBBestehendeGebaeudeClick(TObject*) {
    // Orders the pages as for changed components, which is the sub-choice this click selects.
    // While zodudovu::DatenLaden is set, only the order changes and the controls stay as they are.
    IndexeSetzen(FolgeMassnahme(1));
    if (!zodudovu::DatenLaden) {
        RBAenderungVonBauteilen->SetEnabled(true);
        RBAenderungVonBauteilen->SetChecked(true);
        CB50ProzentAnforderung->SetChecked(false);
        CB50ProzentAnforderung->SetEnabled(true);
        RBBaulicheErweiterung->SetEnabled(true);
    }
}

void TFormProjekteinstellungen::RBAenderungVonBauteilenClick(TObject*) {
    // While zodudovu::DatenLaden is set, only the page order changes. Otherwise the 50 % box is
    // enabled and cleared.
    IndexeSetzen(FolgeMassnahme(1));
    if (!zodudovu::DatenLaden) {
        CB50ProzentAnforderung->SetEnabled(true);
        CB50ProzentAnforderung->SetChecked(false);
    }
}

void TFormProjekteinstellungen::RBBaulicheErweiterungClick(TObject*) {
    // An extension uses order 2 and always disables and clears the 50 % box, also while data is
    // loading.
    IndexeSetzen(FolgeMassnahme(2));
    CB50ProzentAnforderung->SetEnabled(false);
    CB50ProzentAnforderung->SetChecked(false);
}
