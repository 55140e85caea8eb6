/*
 * The main form of the project manager. It builds its menu, tool bar, left panel and four
 * description tabs in code, and moves a project's description record between the file, the edit
 * fields and the registry. zeilen_ maps each record line to its edit, and BeschreibungInFormular
 * and FormularInSatz copy through it. ProjektLaden fills the record, switches to the open state,
 * keeps a copy in gesichert_ and adds the path to the recent list; Speichern1Click writes the
 * record only when it differs from that copy. Loading another project or closing the form waits
 * for ProjektSchliessen to succeed.
 */
#include "manager/pjverw.h"

#include "manager/bilder.h"
#include "manager/info.h"
#include "manager/programmpfade.h"
#include "manager/texte.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/system/dateien.h"
#include "platform/system/registry.h"

#include <algorithm>
#include <cstring>

using namespace formulare;
using verwaltung::BeschreibungsZeilen;
using verwaltung::ZeilenBreite;

namespace {

// Items are appended in call order, so the order of the calls below is the order of the menu. An
// empty kurz sets no shortcut.
TMenuItem* Eintrag(TComponent* owner, TMenuItem* menue, const char* caption,
                   const char* kurz = "") {
    auto* m = new TMenuItem(owner);
    m->SetCaption(A(caption));
    if (*kurz) {
        m->SetShortCut(kurz);
    }
    menue->Add(m);
    return m;
}

// The font is touched only when bold text or a height is asked for; otherwise the label keeps its
// font unchanged.
TLabel* Beschriftung(TWinControl* parent, const char* text, int x, int y, bool fett = false,
                     int hoehe = 0) {
    auto* l = new TLabel(parent);
    if (fett || hoehe) {
        TFont f = l->Font();
        f.Bold = fett;
        if (hoehe) {
            f.Height = hoehe;
        }
        l->SetFont(f);
    }
    l->SetCaption(A(text));
    l->SetLeft(x);
    l->SetTop(y);
    return l;
}

TLabel* Absatz(TWinControl* parent, const char* text, int x, int y, int breite, int hoehe) {
    auto* l = new TLabel(parent);
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetBounds(x, y, breite, hoehe);
    l->SetCaption(A(text));
    return l;
}

// Every edit is 21 high; laenge limits the number of characters that can be typed.
TEdit* Feld(TWinControl* parent, int x, int y, int breite, int laenge) {
    auto* e = new TEdit(parent);
    e->SetBounds(x, y, breite, 21);
    e->SetMaxLength(laenge);
    return e;
}

// The address block of the builder and of the person who drew up the proof: name on two
// lines, street, postcode and town, phone, fax. Returns the height the box needs.
int Anschrift(TWinControl* g, const char* wer, TEdit*& name, TEdit*& name2, TEdit*& strasse,
              TEdit*& plz, TEdit*& ort, TEdit*& telefon, TEdit*& fax) {
    // Rows are 25 apart, and labels sit 3 lower than their edits so their text lines up. The edits
    // start at x = 170.
    const int lx = 10, ex = 170, zeile = 25;
    int y = 20;
    Beschriftung(g, wer, lx, y + 3);
    name = Feld(g, ex, y, 220, 29);
    y += zeile;
    name2 = Feld(g, ex, y, 220, 29);
    y += zeile;
    Beschriftung(g, "Straße und Hausnummer", lx, y + 3);
    strasse = Feld(g, ex, y, 220, 29);
    y += zeile;
    Beschriftung(g, "PLZ", lx, y + 3);
    plz = Feld(g, ex, y, 60, 10);
    Beschriftung(g, "Ort", 238, y + 3);
    ort = Feld(g, 260, y, 130, 29);
    y += zeile;
    Beschriftung(g, "Telefon", lx, y + 3);
    telefon = Feld(g, ex, y, 150, 20);
    y += zeile;
    Beschriftung(g, "Fax", lx, y + 3);
    fax = Feld(g, ex, y, 150, 20);
    // The six rows start at y = 20, so the last one is at 145, and the returned height is 145 + 25
    // + 4 = 174.
    return y + zeile + 4;
}

// The text stops at the first zero or after n bytes, so a field filled to its full width without a
// zero is still read safely.
std::string AusZeile(const char* feld, std::size_t n) {
    return std::string(feld, strnlen(feld, n));
}

// The path with its extension replaced (a path without one gets it added).
std::string MitEndung(const std::string& pfad, const char* endung) {
    // Only a dot after the last slash or backslash starts an extension. For example, "C:\a.b\haus"
    // becomes "C:\a.b\haus.pbt", and "haus.pbe" becomes "haus.pbt".
    std::size_t trenner = pfad.find_last_of("/\\");
    std::size_t punkt = pfad.rfind('.');
    std::string basis =
        punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner)
            ? pfad.substr(0, punkt)
            : pfad;
    return basis + "." + endung;
}

} // namespace

TFormPjVerw::TFormPjVerw(TComponent* AOwner) : TForm(AOwner) {
    // Aufbauen must come first: Projekt1, ListBox1 and the tab sheets used below are created
    // there.
    Aufbauen();
    // The messages of viruzo (come to the front, read the description again).
    busEmpfaenger_ = BusEmpfaengerHinzufuegen(
        [this](UINT msg, WPARAM wParam, LPARAM lParam) { return Perform(msg, wParam, lParam); });

    // 1. The description record gets its defaults.
    verwaltung::BeschreibungInit(BeschreibungsSatz);
    // 2. The recent list for the "Projekt" menu.
    LetzteDateien = std::make_unique<TBeschreibungLastFilename>(this, Projekt1, MRUSchluessel);
    // 3. No project yet.
    BeschreibungsDatei.clear();
    ProjektDatei.clear();
    SchallDatei.clear();
    ProjektOffen = false;
    // 4. A project named at the start is opened (and so comes to the top of the list).
    if (!Pfade().StartArgument.empty()) {
        // The result is not needed here, since a failed load has already shown its message.
        ProjektLaden(Pfade().StartArgument);
    }
    // 5.-7. The list box, the no-project state, and the most recent project opened.
    ListeFuellen();
    // The state is reset even after a successful start load. ListBox1Click then opens item 0,
    // which is that project when Hinzufuegen stored it as File0.
    ZustandKeinProjekt();
    if (ListBox1->Items().Count() > 0) {
        ListBox1Click();
    } else {
        // With an empty recent list, the example project may be offered instead.
        BeispielAnbieten();
    }
    // 8. The help file.
    Application->HelpFile = Pfade().ProgrammOrdner + "qks_gebplanik.hlp";
}

TFormPjVerw::~TFormPjVerw() {
    // Removing the bus receiver first means no message reaches a form that is being destroyed.
    BusEmpfaengerEntfernen(busEmpfaenger_);
    // Resetting the list in the body deletes its menu items before the base-class destructor runs.
    LetzteDateien.reset();
}

void TFormPjVerw::Aufbauen() {
    Name = "FormPjVerw";
    SetCaption("QKS Gebplanik Projektverwaltung");
    SetPosition(TPosition::poScreenCenter);
    SetWindowState(TWindowState::wsMaximized);

    MainMenu1 = new TMainMenu(this);
    TMenuItem* leiste = MainMenu1->Items();
    // The recent entries later go in front of the last item of this menu, the exit entry, so they
    // appear after the second separator.
    Projekt1 = Eintrag(this, leiste, "&Projekt");
    Neu1 = Eintrag(this, Projekt1, "&Neu", "Ctrl+N");
    ffnen1 = Eintrag(this, Projekt1, "Ö&ffnen . . .", "Ctrl+O");
    Schlieen2 = Eintrag(this, Projekt1, "&Schließen", "Ctrl+F4");
    Eintrag(this, Projekt1, "-");
    Speichern1 = Eintrag(this, Projekt1, "S&peichern", "Ctrl+S");
    Speichernunter1 = Eintrag(this, Projekt1, "Speichern &unter . . .");
    Lschen1 = Eintrag(this, Projekt1, "&Löschen");
    Eintrag(this, Projekt1, "-");
    Schlieen1 = Eintrag(this, Projekt1, "&Beenden", "Alt+F4");
    Nachweise1 = Eintrag(this, leiste, "&Nachweise");
    Energieeinsparverordnung1 = Eintrag(this, Nachweise1, "&Energieeinsparverordnung");
    Schallschutz1 = Eintrag(this, Nachweise1, "&Schallschutz");
    SommerlicherWaermeschutz1 = Eintrag(this, Nachweise1, "Sommerlicher Wärmeschutz");
    SommerlicherWaermeschutz1->SetVisible(false);
    Hilfe1 = Eintrag(this, leiste, "&Hilfe");
    Inhalt1 = Eintrag(this, Hilfe1, "&Inhalt", "F1");
    Eintrag(this, Hilfe1, "-");
    UpgradeAssistent1 = Eintrag(this, Hilfe1, "&Upgrade Assistent");
    Eintrag(this, Hilfe1, "-");
    Info1 = Eintrag(this, Hilfe1, "I&nfo");
    Service1 = Eintrag(this, Hilfe1, "&Service");
    SetMenu(MainMenu1);

    Neu1->OnClick = [this](TObject*) { Neu1Click(); };
    ffnen1->OnClick = [this](TObject*) { ffnen1Click(); };
    Schlieen2->OnClick = [this](TObject*) { Schlieen2Click(); };
    Speichern1->OnClick = [this](TObject*) { Speichern1Click(); };
    Speichernunter1->OnClick = [this](TObject*) { Speichernunter1Click(); };
    Lschen1->OnClick = [this](TObject*) { Lschen1Click(); };
    Schlieen1->OnClick = [this](TObject*) { Schlieen1Click(); };
    Energieeinsparverordnung1->OnClick = [this](TObject*) { KOLVIREN20001Click(); };
    Schallschutz1->OnClick = [this](TObject*) { DORNVELT20001Click(); };
    Inhalt1->OnClick = [this](TObject*) { Inhalt1Click(); };
    // Starting the upgrade assistant needs no form state, so the handler captures nothing.
    UpgradeAssistent1->OnClick = [](TObject*) { UpgradeAssistentStarten(); };
    Info1->OnClick = [this](TObject*) { Info1Click(); };
    Service1->OnClick = [this](TObject*) { Service1Click(); };

    SetClientWidth(814);
    SetClientHeight(521);

    // The tool bar.
    ToolBar1 = new TToolBar(this);
    // BildDatei writes the picture to a temporary file and returns its path, which is empty when
    // writing failed; the glyph is loaded from that file.
    auto knopf = [this](TBild bild, const char* hinweis) {
        auto* k = new TToolButton(ToolBar1);
        k->LoadGlyph(BildDatei(bild));
        k->SetHint(A(hinweis));
        return k;
    };
    ToolButtonNeu = knopf(TBild::Neu, "Neues Projekt anlegen");
    ToolButtonOeffnen = knopf(TBild::Oeffnen, "Projekt öffnen");
    ToolButtonSpeichern = knopf(TBild::Speichern, "Projekt speichern");
    (new TToolButton(ToolBar1))->SetSeparator(true);
    ToolButtonHilfe = knopf(TBild::Hilfe, "Hilfe");
    ToolBar1->SetFlat(true);
    ToolButtonNeu->OnClick = [this](TObject*) { Neu1Click(); };
    ToolButtonOeffnen->OnClick = [this](TObject*) { ffnen1Click(); };
    ToolButtonSpeichern->OnClick = [this](TObject*) { Speichern1Click(); };
    ToolButtonHilfe->OnClick = [this](TObject*) { Inhalt1Click(); };

    // The left panel: recent projects and the two proof programs.
    PanelLinks = new TPanel(this);
    PanelLinks->SetAlign(TAlign::alLeft);
    PanelLinks->SetWidth(399);
    PanelLinks->SetBevelOuter(TPanelBevel::bvNone);
    Beschriftung(PanelLinks, "Projektverwaltung", 10, 8, true, 16);
    GroupBoxZuletzt = new TGroupBox(PanelLinks);
    GroupBoxZuletzt->SetCaption(A("Zuletzt geöffnete Projekte"));
    GroupBoxZuletzt->SetBounds(8, 32, 383, 214);
    ListBox1 = new TListBox(GroupBoxZuletzt);
    ListBox1->SetBounds(10, 22, 363, 146);
    ListBox1->OnClick = [this](TObject*) { ListBox1Click(); };
    ButtonNeu = new TButton(GroupBoxZuletzt);
    ButtonNeu->SetCaption("Neues Projekt anlegen");
    ButtonNeu->SetBounds(10, 178, 175, 26);
    ButtonNeu->OnClick = [this](TObject*) { Neu1Click(); };
    ButtonOeffnen = new TButton(GroupBoxZuletzt);
    ButtonOeffnen->SetCaption(A("Andere Projekte öffnen"));
    ButtonOeffnen->SetBounds(198, 178, 175, 26);
    // The open button is the default button of the form.
    ButtonOeffnen->SetDefault(true);
    ButtonOeffnen->OnClick = [this](TObject*) { ffnen1Click(); };

    Beschriftung(PanelLinks, "Nachweis führen", 10, 258, true, 16);
    auto programm = [this](int y, TBild bild, const char* titel, const char* text,
                           const char* hinweis) {
        auto* g = new TGroupBox(PanelLinks);
        g->SetBounds(8, y, 383, 84);
        auto* b = new TBitBtn(g);
        b->SetBounds(10, 16, 58, 58);
        b->LoadGlyph(BildDatei(bild));
        b->SetHint(A(hinweis));
        Beschriftung(g, titel, 80, 14, true);
        Absatz(g, text, 80, 32, 295, 48);
        return b;
    };
    BitBtnKolviren = programm(282, TBild::Kolviren, "KOLVIREN",
                              "führt den Nachweis nach Energieeinsparverordnung, den "
                              "Wärmeschutznachweis nach DIN 4108-2 und den Diffusionsnachweis "
                              "nach DIN 4108-3",
                              "Nachweisprogramm KOLVIREN starten");
    BitBtnDornvelt = programm(374, TBild::Dornvelt, "DORNVELT",
                              "führt den Schallschutznachweis nach DIN 4109 und DIN 18005-1",
                              "Nachweisprogramm DORNVELT starten");
    BitBtnKolviren->OnClick = [this](TObject*) { KOLVIREN20001Click(); };
    BitBtnDornvelt->OnClick = [this](TObject*) { DORNVELT20001Click(); };
    BitBtnSommer = new TBitBtn(PanelLinks);
    BitBtnSommer->SetCaption(A("Sommerlicher Wärmeschutz"));
    BitBtnSommer->SetBounds(8, 466, 383, 26);
    BitBtnSommer->SetVisible(false);

    // The description tabs.
    PageControl1 = new TPageControl(this);
    PageControl1->SetAlign(TAlign::alClient);
    TabSheetBeschreibung = new TTabSheet(PageControl1);
    TabSheetBeschreibung->SetPageControl(PageControl1);
    TabSheetBeschreibung->SetCaption("Projektbeschreibung");
    TabSheetBearbeiter = new TTabSheet(PageControl1);
    TabSheetBearbeiter->SetPageControl(PageControl1);
    TabSheetBearbeiter->SetCaption("Bearbeiter");
    TabSheetKommentar = new TTabSheet(PageControl1);
    TabSheetKommentar->SetPageControl(PageControl1);
    TabSheetKommentar->SetCaption("Kommentar");
    TabSheetVorgehen = new TTabSheet(PageControl1);
    TabSheetVorgehen->SetPageControl(PageControl1);
    TabSheetVorgehen->SetCaption("Vorgehensweise");

    // "Projektbeschreibung": the project and the client.
    const int lx = 10, ex = 170, zeile = 25;
    auto* gp = new TGroupBox(TabSheetBeschreibung);
    gp->SetCaption("Projekt");
    gp->SetLeft(6);
    gp->SetTop(4);
    gp->SetWidth(400);
    int y = 20;
    Beschriftung(gp, "Nummer", lx, y + 3);
    Edit1 = Feld(gp, ex, y, 90, 15);
    Beschriftung(gp, "Datum", 266, y + 3);
    DateTimePicker1 = new TDateTimePicker(gp);
    DateTimePicker1->SetBounds(302, y, 88, 21);
    y += zeile;
    Beschriftung(gp, "Bauvorhaben", lx, y + 3);
    EditID601 = Feld(gp, ex, y, 220, 29);
    y += zeile;
    Beschriftung(gp, "Straße und Hausnummer", lx, y + 3);
    EditID602 = Feld(gp, ex, y, 220, 29);
    y += zeile;
    Beschriftung(gp, "PLZ", lx, y + 3);
    Edit27 = Feld(gp, ex, y, 60, 10);
    Beschriftung(gp, "Ort", 238, y + 3);
    EditID603 = Feld(gp, 260, y, 130, 29);
    y += zeile;
    Beschriftung(gp, "Gemarkung", lx, y + 3);
    Edit10 = Feld(gp, ex, y, 220, 29);
    y += zeile;
    Beschriftung(gp, "Flurstücknummer", lx, y + 3);
    Edit11 = Feld(gp, ex, y, 220, 29);
    y += zeile;
    Beschriftung(gp, "Baujahr", lx, y + 3);
    Edit7 = Feld(gp, ex, y, 90, 15);
    y += zeile;
    Beschriftung(gp, "Jahr der baulichen Änderung", lx, y + 3);
    Edit9 = Feld(gp, ex, y, 90, 15);
    gp->SetHeight(y + zeile + 4);

    auto* gb = new TGroupBox(TabSheetBeschreibung);
    gb->SetCaption("Bauherr");
    // The client group starts 6 below the project group. The project group's last row is at 195,
    // so its height is 224, and gy = 4 + 224 + 6 = 234.
    int gy = gp->Top() + gp->Height() + 6;
    gb->SetBounds(6, gy, 400,
                  Anschrift(gb, "Bauherr", EditID604, Edit8, Edit28, Edit29, Edit30, Edit5, Edit6));

    // "Bearbeiter".
    auto* ga = new TGroupBox(TabSheetBearbeiter);
    ga->SetCaption("Bearbeiter");
    ga->SetBounds(6, 4, 400,
                  Anschrift(ga, "Aufgestellt von . . .", EditID605, Edit2, EditID606, Edit31,
                            Edit32, Edit3, Edit4));
    BitBtnBearbeiterOeffnen = new TBitBtn(TabSheetBearbeiter);
    BitBtnBearbeiterOeffnen->SetCaption(A("Öffnen"));
    BitBtnBearbeiterOeffnen->SetHint(A("Gespeicherte Bearbeiterdaten öffnen"));
    // With the Bearbeiter group at top 4 and 174 high, the two buttons sit at 186.
    BitBtnBearbeiterOeffnen->SetBounds(6, ga->Top() + ga->Height() + 8, 100, 26);
    BitBtnBearbeiterOeffnen->OnClick = [this](TObject*) { BearbeiterOeffnen(true); };
    BitBtnBearbeiterSpeichern = new TBitBtn(TabSheetBearbeiter);
    BitBtnBearbeiterSpeichern->SetCaption("Speichern");
    BitBtnBearbeiterSpeichern->SetHint(A("Bearbeiterdaten außerhalb des Projekts speichern"));
    BitBtnBearbeiterSpeichern->SetBounds(114, ga->Top() + ga->Height() + 8, 100, 26);
    BitBtnBearbeiterSpeichern->OnClick = [this](TObject*) { BitBtnBearbeiterSpeichernClick(); };

    // "Kommentar".
    MemoKommentar = new TMemo(TabSheetKommentar);
    MemoKommentar->SetAlign(TAlign::alClient);
    MemoKommentar->SetScrollBars(TScrollStyle::ssVertical);
    MemoKommentar->SetMaxLength(2047);

    // "Vorgehensweise".
    struct Schritt {
        const char* titel;
        const char* text;
    };
    const Schritt schritte[] = {
        {"1.) Neues Projekt anlegen",
         "Drücken Sie den Schalter \"Neues Projekt anlegen\" und geben Sie einen Dateinamen "
         "ein."},
        {"2.) Projekt öffnen",
         "Drücken Sie den Schalter \"Andere Projekte öffnen\" und wählen Sie eine Datei aus. "
         "Oder markieren Sie eine Datei in der Liste \"Zuletzt geöffnete Projekte\"."},
        {"3.) Daten eingeben",
         "Geben Sie die benötigten Daten für Projektbeschreibung, Bearbeiter und Kommentar "
         "ein."},
        {"4.) Nachweise führen", "Starten Sie das gewünschte Nachweisprogramm."},
    };
    // The four steps are stacked 80 apart, starting at 12: title first, then the paragraph 20
    // lower.
    y = 12;
    for (const Schritt& s : schritte) {
        Beschriftung(TabSheetVorgehen, s.titel, 12, y, true);
        Absatz(TabSheetVorgehen, s.text, 30, y + 20, 370, 46);
        y += 80;
    }

    TEdit* zeilen[BeschreibungsZeilen] = {
        Edit1,  nullptr, EditID601, EditID602, Edit27, EditID603, Edit10,  Edit11,    EditID604,
        Edit28, Edit29,  Edit30,    Edit5,     Edit6,  EditID605, Edit2,   EditID606, Edit31,
        Edit32, Edit3,   Edit4,     Edit7,     Edit8,  Edit9,     nullptr,
    };
    std::copy(std::begin(zeilen), std::end(zeilen), zeilen_);

    // The file dialogs.
    SaveDialog1.DefExt = "pbe";
    SaveDialog1.Filter = "Projekt-Dateien (*.pbe)|*.pbe|Alle Dateien (*.*)|*.*";
    // Choosing an existing file asks before it is overwritten.
    SaveDialog1.Flags = OFN_OVERWRITEPROMPT;
    OpenDialog1.DefExt = "pbe";
    // The open dialog also offers older project files; ProjektLaden may pass such a file on for
    // conversion.
    OpenDialog1.Filter = "Projekt-Dateien (*.pbe)|*.pbe|WSVO-KOLVIREN-Dateien(*.pro)|*.pro|"
                         "Alle Dateien (*.*)|*.*";

    // Closing goes through FormClose, which can refuse to close while a project stays open.
    OnClose = [this](TObject*, TCloseAction& a) { FormClose(a); };
}

TEdit* TFormPjVerw::ZeilenEdit(int n) const {
    // An n outside 0 to BeschreibungsZeilen - 1 gives null, as a line without an edit does.
    return n >= 0 && n < BeschreibungsZeilen ? zeilen_[n] : nullptr;
}

int TFormPjVerw::Meldung(const std::string& text, const std::string& caption, UINT flags) {
    return MessageBox(Handle(), text.c_str(), caption.c_str(), flags);
}

void TFormPjVerw::FormularInSatz(verwaltung::TBeschreibung& satz) const {
    // Each field is cleared whole: a shorter text leaves nothing of the longer one before.
    for (int n = 0; n < BeschreibungsZeilen; ++n) {
        if (TEdit* e = zeilen_[n]) {
            verwaltung::FeldSetzen(satz.Zeile[n], ZeilenBreite, e->Text());
        }
    }
    TDatum d = DateTimePicker1->Date();
    verwaltung::FeldSetzen(satz.Zeile[1], ZeilenBreite, DatumKurz(d));
    satz.Jahr = int16_t(d.Jahr);
    satz.Monat = int16_t(d.Monat);
    satz.Tag = int16_t(d.Tag);
    // The comment is set with the full size of its field, so old text is cleared there as well.
    verwaltung::FeldSetzen(satz.Kommentar, sizeof(satz.Kommentar), MemoKommentar->Text());
}

void TFormPjVerw::BeschreibungAusFormular() {
    FormularInSatz(BeschreibungsSatz);
}

// Clearing the version and the saved flag means the next Speichern1Click always writes.
void TFormPjVerw::NeueBeschreibung() {
    verwaltung::BeschreibungInit(BeschreibungsSatz);
    BeschreibungsVersion.clear();
    gesichertGueltig_ = false;
}

// The copy is taken from the record and then updated from the fields, so it matches what
// Speichern1Click builds from the same form. A date that the form filled in on display therefore
// does not count as a change.
void TFormPjVerw::StandMerken() {
    gesichert_ = BeschreibungsSatz;
    FormularInSatz(gesichert_);
    gesichertGueltig_ = true;
}

void TFormPjVerw::BeschreibungInFormular() {
    for (int n = 0; n < BeschreibungsZeilen; ++n) {
        if (TEdit* e = zeilen_[n]) {
            // Each edit gets its line's text up to the first zero.
            e->SetText(AusZeile(BeschreibungsSatz.Zeile[n], ZeilenBreite));
        }
    }
    MemoKommentar->SetText(
        AusZeile(BeschreibungsSatz.Kommentar, sizeof(BeschreibungsSatz.Kommentar)));
    // The date text of line 1 is not parsed: it only says whether a date was ever stored. A
    // stored date that is no calendar date shows today's, as an empty one does.
    TDatum d{BeschreibungsSatz.Jahr, BeschreibungsSatz.Monat, BeschreibungsSatz.Tag};
    if (BeschreibungsSatz.Zeile[1][0] == 0 || !DatumGueltig(d)) {
        d = Heute();
    }
    DateTimePicker1->SetDate(d);
}

void TFormPjVerw::DateinamenSetzen(const std::string& pfad) {
    BeschreibungsDatei = pfad;
    // The companion files share the description's name. For example, "C:\p\haus.pbe" gives
    // "C:\p\haus.pbt" and "C:\p\haus.pbs".
    ProjektDatei = MitEndung(pfad, "pbt");
    SchallDatei = MitEndung(pfad, "pbs");
}

void TFormPjVerw::ZustandKeinProjekt() {
    ProjektOffen = false;
    TabSheetBeschreibung->SetTabVisible(false);
    TabSheetBearbeiter->SetTabVisible(false);
    TabSheetKommentar->SetTabVisible(false);
    TabSheetVorgehen->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetVorgehen);
    // Only the items that need a project are disabled; new, open and exit stay usable.
    for (TMenuItem* m : {Schlieen2, Speichern1, Speichernunter1, Lschen1, Energieeinsparverordnung1,
                         Schallschutz1}) {
        m->SetEnabled(false);
    }
    BitBtnKolviren->SetEnabled(false);
    BitBtnDornvelt->SetEnabled(false);
}

void TFormPjVerw::ZustandProjektOffen() {
    ProjektOffen = true;
    TabSheetBeschreibung->SetTabVisible(true);
    TabSheetBearbeiter->SetTabVisible(true);
    TabSheetKommentar->SetTabVisible(true);
    // The tab the user was on is kept, except the procedure tab, which stays visible and hands
    // over to the description.
    if (PageControl1->ActivePage() == TabSheetVorgehen) {
        PageControl1->SetActivePage(TabSheetBeschreibung);
    }
    for (TMenuItem* m : {Schlieen2, Speichern1, Speichernunter1, Lschen1, Energieeinsparverordnung1,
                         Schallschutz1}) {
        m->SetEnabled(true);
    }
    BitBtnKolviren->SetEnabled(true);
    BitBtnDornvelt->SetEnabled(true);
}

// The fields are copied into the record even when no project is open. The result is false only
// when a write failed.
bool TFormPjVerw::Speichern1Click() {
    BeschreibungAusFormular();
    if (BeschreibungsDatei.empty()) {
        return true; // no project: nothing to save
    }
    // An unchanged description is not written again: switching projects or starting a
    // program leaves the file (and its time) as it was.
    if (gesichertGueltig_ &&
        std::memcmp(&BeschreibungsSatz, &gesichert_, sizeof BeschreibungsSatz) == 0 &&
        DateiVorhanden(BeschreibungsDatei.c_str())) {
        return true;
    }
    int fehler = 0;
    if (verwaltung::BeschreibungSpeichern(BeschreibungsSatz, BeschreibungsDatei, &fehler,
                                          BeschreibungsVersion)) {
        gesichert_ = BeschreibungsSatz;
        gesichertGueltig_ = true;
        // After a successful write, the version becomes what SchreibVersion derives from the
        // version just used.
        BeschreibungsVersion = verwaltung::SchreibVersion(BeschreibungsVersion);
        return true;
    }
    std::string text = A("Die Projektbeschreibung konnte nicht gespeichert werden:\n\"") +
                       BeschreibungsDatei + "\"";
    // A fehler of 0 means no error code was returned; the message then names only the file.
    if (fehler) {
        text += "\n" + FehlerText(fehler);
    }
    Meldung(text, A("Projekt speichern"), MB_OK | MB_ICONWARNING);
    return false;
}

bool TFormPjVerw::ProjektSchliessen() {
    // When the started programs do not close, nothing changes and the project stays open. Callers
    // check ProjektOffen afterwards.
    if (!ProgrammeSchliessen()) {
        return false;
    }
    // Closing saves a changed description; a failed write has been reported.
    Speichern1Click();
    ProjektOffen = false;
    // Nothing of this project stays for the next one: every line and the comment are cleared
    // whole (the date stays; with an empty line 1 it is not shown).
    std::memset(BeschreibungsSatz.Zeile, 0, sizeof BeschreibungsSatz.Zeile);
    std::memset(BeschreibungsSatz.Kommentar, 0, sizeof BeschreibungsSatz.Kommentar);
    gesichertGueltig_ = false;
    BeschreibungsVersion.clear();
    BeschreibungsDatei.clear();
    ProjektDatei.clear();
    SchallDatei.clear();
    return true;
}

void TFormPjVerw::Schlieen2Click() {
    if (ProjektSchliessen()) {
        // The selection is cleared, so the list shows no project as current.
        ListBox1->SetItemIndex(-1);
        ZustandKeinProjekt();
    }
}

void TFormPjVerw::Schlieen1Click() {
    if (ProjektOffen) {
        Schlieen2Click();
    }
    // The form closes only when the project did close; otherwise it stays open with that project.
    if (!ProjektOffen) {
        Close();
    }
}

void TFormPjVerw::FormClose(TCloseAction& Action) {
    if (ProjektOffen) {
        Schlieen2Click();
    }
    if (ProjektOffen) {
        // caNone keeps the form open when the project could not be closed.
        Action = TCloseAction::caNone;
        return;
    }
    Action = TCloseAction::caFree;
    // HELP_QUIT tells the help viewer that this window no longer needs the help file.
    WinHelp(Handle(), Application->HelpFile.c_str(), HELP_QUIT, 0);
}

void TFormPjVerw::Inhalt1Click() {
    WinHelp(Handle(), Application->HelpFile.c_str(), HELP_FINDER, 0);
}

void TFormPjVerw::Info1Click() {
    if (AboutBox) {
        AboutBox->ShowModal();
    }
}

void TFormPjVerw::Service1Click() {
    if (OKBottomDlg) {
        OKBottomDlg->ShowModal();
    }
}

void TFormPjVerw::BitBtnBearbeiterSpeichernClick() {
    const std::string caption = A("Bearbeiter speichern");
    // Saving first also copies the fields into the record, so the check below sees the current
    // edits.
    Speichern1Click();
    bool leer = true;
    for (int n = BearbeiterErsteZeile; n <= BearbeiterLetzteZeile; ++n) {
        leer = leer && BeschreibungsSatz.Zeile[n][0] == 0;
    }
    // When every Bearbeiter line is empty, only a hint is shown and nothing is stored.
    if (leer) {
        Meldung(A("Geben Sie Ihre Bearbeiterdaten ein und wiederholen Sie den Speichervorgang!"),
                caption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    HKEY key = nullptr;
    // An existing key means data was stored before, so the user is asked before it is overwritten.
    if (RegOpenKeyEx(HKEY_CURRENT_USER, BearbeiterSchluessel, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        if (Meldung(A("Gespeicherte Bearbeiterdaten werden überschrieben!"), caption,
                    MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL) {
            return;
        }
    }
    int gespeichert = 0;
    // The cleaned texts come from a copy; the record itself stays as it is.
    verwaltung::TBeschreibung bereinigt = BeschreibungsSatz;
    verwaltung::TexteBereinigen(bereinigt);
    if (RegCreateKeyEx(HKEY_CURRENT_USER, BearbeiterSchluessel, 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        for (int n = BearbeiterErsteZeile; n <= BearbeiterLetzteZeile; ++n) {
            std::string name = "Daten" + std::to_string(n);
            // Each value is named Daten plus the record line number and is written with the full
            // ZeilenBreite bytes of its line.
            if (RegSetValueEx(key, name.c_str(), 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(bereinigt.Zeile[n]),
                              ZeilenBreite) != ERROR_SUCCESS) {
                break;
            }
            ++gespeichert;
        }
        RegCloseKey(key);
    }
    // Success means every line was written. A failure stops the loop, and the lines before it stay
    // stored.
    Meldung(gespeichert == BearbeiterLetzteZeile - BearbeiterErsteZeile + 1
                ? A("Bearbeiterdaten wurden erfolgreich gespeichert!")
                : A("Bearbeiterdaten konnten nicht gespeichert werden!"),
            caption, MB_OK | MB_ICONINFORMATION);
}

// With interaktiv false, nothing is shown and nothing is asked; the data is simply loaded when
// possible.
void TFormPjVerw::BearbeiterOeffnen(bool interaktiv) {
    const std::string caption = A("Bearbeiter öffnen");
    Speichern1Click();
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, BearbeiterSchluessel, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        if (interaktiv) {
            Meldung(A("Es sind keine Bearbeiterdaten vorhanden!"), caption, MB_OK | MB_ICONWARNING);
        }
        return;
    }
    if (interaktiv) {
        bool angezeigt = false;
        for (int n = BearbeiterErsteZeile; n <= BearbeiterLetzteZeile; ++n) {
            angezeigt = angezeigt || BeschreibungsSatz.Zeile[n][0] != 0;
        }
        if (angezeigt && Meldung(A("Angezeigte Bearbeiterdaten werden überschrieben!"), caption,
                                 MB_OKCANCEL | MB_ICONWARNING) == IDCANCEL) {
            RegCloseKey(key);
            return;
        }
    }
    bool alle = true;
    for (int n = BearbeiterErsteZeile; n <= BearbeiterLetzteZeile; ++n) {
        std::string name = "Daten" + std::to_string(n);
        // The buffer holds ZeilenBreite zeros. A longer stored value makes the query fail, which
        // ends the loop.
        BYTE buf[ZeilenBreite] = {};
        DWORD groesse = sizeof(buf);
        DWORD typ = 0;
        if (RegQueryValueEx(key, name.c_str(), nullptr, &typ, buf, &groesse) != ERROR_SUCCESS) {
            alle = false;
            break;
        }
        // Only the text: bytes behind its zero (a value stored whole from an older line) are
        // not taken.
        verwaltung::FeldSetzen(
            BeschreibungsSatz.Zeile[n], ZeilenBreite,
            std::string(reinterpret_cast<const char*>(buf),
                        strnlen(reinterpret_cast<const char*>(buf), ZeilenBreite - 1)));
    }
    RegCloseKey(key);
    // After a failed read, the lines read so far are already in the record, but the form is not
    // refreshed.
    if (!alle) {
        if (interaktiv) {
            Meldung(A("Bearbeiterdaten konnten nicht gelesen werden!"), caption,
                    MB_OK | MB_ICONWARNING);
        }
        return;
    }
    // The fields are refreshed and then saved, so the description file holds the loaded Bearbeiter
    // data.
    BeschreibungInFormular();
    Speichern1Click();
}

bool TFormPjVerw::ProjektLaden(const std::string& pfad) {
    std::string version;
    int r = verwaltung::BeschreibungOeffnen(BeschreibungsSatz, pfad, &version);
    // On success, the open state comes first so the tabs are visible before they are filled.
    // StandMerken follows the filling, and the recent list is updated last.
    if (r == 0) {
        ZustandProjektOffen();
        BeschreibungInFormular();
        DateinamenSetzen(pfad);
        BeschreibungsVersion = version;
        StandMerken();
        LetzteDateien->Hinzufuegen(pfad);
        return true;
    }
    // Result 3 passes the file to WSVOProjektKonvertieren and returns its result. Any other
    // nonzero result gets the message below.
    if (r == 3) {
        bool ok = WSVOProjektKonvertieren(pfad);
        if (!ok) {
            Meldung(A("Konvertierungsvorgang wurde abgebrochen!\nDatei läßt sich nicht öffnen!"),
                    A("Projekt öffnen"), MB_OK | MB_ICONWARNING);
        }
        return ok;
    }
    Meldung(A("Die Datei\n\"") + pfad + A("\"\nläßt sich nicht öffnen!"), A("Projekt öffnen"),
            MB_OK | MB_ICONWARNING);
    return false;
}

void TFormPjVerw::BeispielAnbieten() {
    // The example is offered only when its path is known and no project was named at the start.
    if (Pfade().Beispiel.empty() || !Pfade().StartArgument.empty()) {
        return;
    }
    char schon[8] = {};
    GetPrivateProfileString(EinstellungsAbschnitt, BeispielSchluessel, "", schon, sizeof schon,
                            EinstellungsDatei);
    // A marker entry in the settings file means the example was copied once already, so it is
    // never offered again. Seven characters are enough to tell an empty value from a set one.
    if (schon[0]) {
        return;
    }
    const std::string kopie = BeispielKopieren(Pfade().Beispiel, Pfade().Arbeitsordner);
    if (kopie.empty()) {
        return;
    }
    // The marker holds the path of the copy and is written before the copy is loaded.
    WritePrivateProfileString(EinstellungsAbschnitt, BeispielSchluessel, kopie.c_str(),
                              EinstellungsDatei);
    if (ProjektLaden(kopie)) {
        // After loading, the list is filled again so it shows the example at index 0.
        ListeFuellen();
        ListenIndex = 0;
    }
}

void TFormPjVerw::ListeFuellen() {
    ListBox1->Items().Clear();
    HKEY key = nullptr;
    // The same File0 to File5 values as in the recent list are read here directly. Unlike Lesen, a
    // missing value does not end the reading.
    if (RegOpenKeyEx(HKEY_CURRENT_USER, MRUSchluessel, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        for (int n = 0; n < LetzteDateienAnzahl; ++n) {
            std::string wert;
            // A missing value is skipped; the list goes on with the next.
            if (RegistryTextLesen(key, ("File" + std::to_string(n)).c_str(), wert) &&
                !wert.empty()) {
                ListBox1->Items().Add(wert);
            }
        }
        RegCloseKey(key);
    }
    ListBox1->SetItemIndex(0);
    // The first item is taken as current, so ListBox1Click in the constructor opens it.
    ListenIndex = 0;
}

void TFormPjVerw::ListBox1Click() {
    if (ProjektOffen) {
        ProjektSchliessen();
        // When the open project could not be closed, the selection goes back to the project that
        // stays open.
        if (ProjektOffen) {
            ListBox1->SetItemIndex(ListenIndex);
            return;
        }
    }
    int i = ListBox1->ItemIndex();
    // An index of -1, or any index outside the list, leaves the form with no project.
    if (i < 0 || i >= ListBox1->Items().Count()) {
        ZustandKeinProjekt();
        return;
    }
    std::string text = ListBox1->Items().Get(i);
    if (ProjektLaden(text)) {
        ListenIndex = i;
        return;
    }
    // After a failed load, the selection is cleared and the user may drop the path. OK removes it
    // from the registry and fills the list again with nothing selected; Cancel keeps it.
    ListBox1->SetItemIndex(-1);
    ZustandKeinProjekt();
    if (Meldung(A("Der Dateiname\n") + text +
                    A("\nwird aus der Liste der zuletzt geöffneten Projekte entfernt."),
                A("Projekt schließen"), MB_OKCANCEL | MB_ICONWARNING) == IDOK) {
        LetzteDateien->EntfernenUndSchreiben(text);
        ListeFuellen();
        ListBox1->SetItemIndex(-1);
        ListenIndex = -1;
    }
}
