/*
 * Builds and runs the component editor: a child dialog inside an MDI frame that shows a component
 * type's area shares, their layer table, U-values and condensation state, and the placed project
 * components that use the type. A catalogue type is edited on a draft copy that goes back only
 * through KatalogTypSpeichern, while a project type is changed in place. In both cases Sicherung
 * holds the state at opening, so CanClose can restore it when the user drops the changes. Display
 * follows Bereich, the current share. Open frames are listed in BauteilWindows, through which
 * BauteilEditorOeffnen reuses an editor already open on the same type.
 */
#include "main/editors/bauteil_editor.h"

#include "main/editors/schichtbaum.h"
#include "main/shell/katalog_dateifehler.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "model/bauteil.h"
#include "model/gesamtprojekt.h"
#include "model/katalog.h"
#include "model/pbauteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/odiruzi.h"
#include "utilities/profilwerte.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr DWORD kSicht = WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRechts = SS_RIGHT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;

// Child controls in dialog units, given as class, id, caption, left, top, width, height and style.
// The U-value button sits on the same spot as Neu and starts hidden; WerteAnzeigen shows one or
// the other depending on whether the current share is entered as a direct U-value.
const TSteuerVorlage kSteuer[] = {
    {"BUTTON", 5001, "Bauteilaufbau", 4, 3, 509, 195, kRahmen},
    {"BUTTON", 5005, "", 7, 9, 504, 22, kRahmen},
    {"BUTTON", 5004, "", 7, 31, 504, 20, kRahmen},
    {"BUTTON", 5006, "", 5, 51, 506, 144, kRahmen},
    {"BUTTON", IDC_BT_TYP, "Typ", 12, 15, 30, 13, kKnopf | WS_GROUP},
    {"STATIC", IDC_BT_ART, "Außenwand/Glasvorbau", 46, 18, 130, 8, kText},
    {"BUTTON", IDC_BT_KLIMA, "Klima", 180, 15, 40, 13, kKnopf},
    {"BUTTON", IDC_BT_MASSNAHME, "Bauliche Maßnahme", 224, 15, 80, 13, kKnopf},
    {"STATIC", IDC_BT_UMITTEL_TEXT, "mittlerer U-Wert", 391, 19, 53, 8, kRechts},
    {"STATIC", IDC_BT_UMITTEL, "1,2345", 450, 19, 23, 8, kRechts},
    {"STATIC", IDC_BT_EINHEIT1, "W/m²*K", 477, 19, 26, 8, kText},
    {"BUTTON", IDC_BT_BEREICHE, "Bereiche", 12, 35, 40, 13, kKnopf},
    {"COMBOBOX", IDC_BT_BEREICHWAHL, "", 56, 35, 60, 13,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDC_BT_TAUWASSER, "Erh. Tauwasser", 122, 35, 60, 13, kKnopf},
    {"STATIC", IDC_BT_URTEIL, "unbedenklich", 186, 38, 70, 8, kText},
    {"STATIC", IDC_BT_U_TEXT, "U-Wert", 333, 39, 111, 8, kRechts},
    {"STATIC", IDC_BT_U, "1,2345", 450, 39, 23, 8, kRechts},
    {"STATIC", IDC_BT_EINHEIT2, "W/m²*K", 477, 39, 26, 8, kText},
    {"BUTTON", IDC_BT_SCHICHTAUFBAU, "Schichtaufbau von innen nach außen", 12, 55, 150, 10,
     BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDC_BT_DIREKT, "direkte U-Wert Eingabe", 170, 55, 120, 10,
     BS_AUTORADIOBUTTON | WS_VISIBLE},
    {"SftTree/DLL", IDC_BT_SCHICHTBAUM, "", 9, 66, 499, 110,
     WS_BORDER | WS_TABSTOP | WS_VISIBLE | WS_GROUP},
    {"BUTTON", IDC_BT_UWERT, "U-Wert", 10, 178, 74, 16, kKnopf & ~WS_VISIBLE},
    {"BUTTON", IDC_BT_NEU, "Neu", 10, 178, 35, 16, kKnopf},
    {"BUTTON", IDC_BT_AENDERN, "Ändern", 45, 178, 35, 16, kKnopf},
    {"BUTTON", IDC_BT_LOESCHEN, "Löschen", 80, 178, 35, 16, kKnopf},
    {"BUTTON", IDC_BT_DATENBANK, "Baustoff aus Datenbank einfügen", 115, 178, 155, 16, kKnopf},
    {"BUTTON", IDC_BT_HEIZUNG, "Flächenheizung vor Schicht Nr", 365, 179, 113, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE},
    {"COMBOBOX", IDC_BT_HEIZUNGVOR, "", 482, 178, 23, 53,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 5002, "Zugeordnete Projektbauteile", 4, 202, 449, 67, kRahmen},
    {"SftTree/DLL", IDC_BT_PBLISTE, "", 8, 214, 440, 49, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"STATIC", IDC_BT_KEINEPB, "Keine zum Bauteilaufbau zugehörigen Projektbauteile angelegt!", 6,
     215, 216, 8, kText},
    {"BUTTON", IDOK, "OK", 456, 221, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 456, 237, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 456, 253, 52, 16, kKnopf},
};

// The dialog itself is a visible child window of 516 by 281 units; its control count comes from
// std::size, so kSteuer can grow without touching this.
const TDialogVorlage kVorlage = {
    IDD_BAUTEIL,       "", 0, 0, 516, 281, "MS Sans Serif", 8, WS_CHILD | kSicht, kSteuer,
    std::size(kSteuer)};

// Level 0 opens the popup and level 1 entries are its items. Find answers the numeric ids at the
// end with the same handlers as their older counterparts; for example, 12304 and 2490 both open
// the data sheet.
const TMenueVorlage kSchichtMenue[] = {
    {0, MF_POPUP, 0, "Schichtaufbau bearbeiten"},
    {1, MF_STRING, CM_BT_SCHICHTNEU, "Neu"},
    {1, MF_STRING, CM_BT_AUSDATENBANK, "Aus Datenbank einfügen / ersetzen"},
    {1, MF_STRING, CM_BT_AENDERN, "Ändern"},
    {1, MF_STRING, CM_BT_KOPIEREN, "Kopieren"},
    {1, MF_STRING, CM_BT_LOESCHEN, "Löschen"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_BT_BAUSTOFFSPEICHERN, "Baustoff in Datenbank speichern"},
    {1, MF_STRING, CM_BT_OPTIMIEREN, "Optimieren"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, 12304, "Datenblatt"},
    {1, MF_STRING, 12305, "Temperaturverlauf im Bauteil"},
    {1, MF_STRING, 12306, "Glaser-Diagramm"},
    {1, MF_STRING, 11845, "Temperaturverlauf"},
    {1, MF_STRING, 11844, "Periodischer Wärmeübergang"},
    {1, MF_STRING, 12310, "Bauteil in Datenbank speichern"},
};
// Find sends 12101 to FlaecheBearbeiten and 18873 to FlaechenheizungEingeben.
const TMenueVorlage kPBMenue[] = {
    {0, MF_POPUP, 0, "Zugeordnete Projektbauteile"},
    {1, MF_STRING, 12101, "Fläche"},
    {1, MF_STRING, 18873, "Flächenheizung"},
};

std::string Ansi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// Without a window the box has no owner; callers compare the returned button with IDCANCEL.
int Frage(TWindow* w, const char* textUtf8, const char* titelUtf8, UINT art) {
    return MessageBox(w ? w->GetHandle() : nullptr, Ansi(textUtf8).c_str(), Ansi(titelUtf8).c_str(),
                      art);
}

// A failed write of the edited type back into its catalogue, with the file and the cause.
void BauteilSpeicherfehlerMelden(HWND eltern, const TRBauteil& bauteil) {
    // With no catalogue loaded, a default TDateiFehler is reported in place of the catalogue's
    // last error.
    KatalogSpeicherfehlerMelden(
        eltern, Ansi("Zu viele Dateien geöffnet! Änderungen wurden nicht gespeichert!"),
        Ansi("Bauteil speichern"), KatalogDatei(BauteilKatalog, bauteil.Schluessel.Datenbank),
        BauteilKatalog ? BauteilKatalog->LetzterFehler : TDateiFehler(), MB_ICONEXCLAMATION);
}

} // namespace

// Each entry keeps a control's rectangle as left, top, right and bottom in template units,
// together with the flags that say how it follows a resize. The rectangles match kSteuer: group
// 5001 at 4,3 with size 509 by 195 gives right 513 and bottom 198.
const std::array<TEditorLayoutEintrag, 24> kBauteilLayout = {{
    {5001, {4, 3, 513, 198}, MG_BREITER | MG_HOEHER_HALB},
    {5005, {7, 9, 511, 31}, MG_BREITER},
    {5004, {7, 31, 511, 51}, MG_BREITER},
    {5006, {5, 51, 511, 195}, MG_BREITER | MG_HOEHER_HALB},
    {IDC_BT_UMITTEL_TEXT, {391, 19, 444, 27}, MG_RECHTS},
    {IDC_BT_UMITTEL, {450, 19, 473, 27}, MG_RECHTS},
    {IDC_BT_EINHEIT1, {477, 19, 503, 27}, MG_RECHTS},
    {IDC_BT_U_TEXT, {333, 39, 444, 47}, MG_RECHTS},
    {IDC_BT_U, {450, 39, 473, 47}, MG_RECHTS},
    {IDC_BT_EINHEIT2, {477, 39, 503, 47}, MG_RECHTS},
    {IDC_BT_SCHICHTBAUM, {9, 66, 508, 176}, MG_BREITER | MG_HOEHER_HALB},
    {IDC_BT_HEIZUNG, {365, 179, 478, 189}, MG_RECHTS | MG_RUNTER_HALB},
    {IDC_BT_HEIZUNGVOR, {482, 178, 505, 231}, MG_RECHTS | MG_RUNTER_HALB},
    {IDC_BT_NEU, {10, 178, 45, 194}, MG_RUNTER_HALB},
    {IDC_BT_UWERT, {10, 178, 84, 194}, MG_RUNTER_HALB},
    {IDC_BT_AENDERN, {45, 178, 80, 194}, MG_RUNTER_HALB},
    {IDC_BT_LOESCHEN, {80, 178, 115, 194}, MG_RUNTER_HALB},
    {IDC_BT_DATENBANK, {115, 178, 270, 194}, MG_RUNTER_HALB},
    {5002, {4, 202, 453, 269}, MG_BREITER | MG_RUNTER_HALB | MG_HOEHER_HALB},
    {IDC_BT_PBLISTE, {8, 214, 448, 263}, MG_BREITER | MG_RUNTER_HALB | MG_HOEHER_HALB},
    {IDC_BT_KEINEPB, {6, 215, 222, 223}, MG_RUNTER_HALB},
    {IDOK, {456, 221, 508, 237}, MG_RECHTS | MG_RUNTER_HALB},
    {IDCANCEL, {456, 237, 508, 253}, MG_RECHTS | MG_RUNTER_HALB},
    {IDHELP, {456, 253, 508, 269}, MG_RECHTS | MG_RUNTER_HALB},
}};

// Grows or moves a rectangle by the frame's surplus over a base size: 772 by 453, or 1016 by 568
// with large fonts. The width surplus goes whole to widening or shifting right. The height surplus
// is halved: the upper part grows by one half, and the lower part moves down by it and grows by
// the other. For w 872, h 553 and normal fonts, dx is 100 and dy2 is 50, so group 5002 moves from
// 4,202,453,269 to 4,252,553,369. A smaller frame gives negative surpluses and shrinks the same
// way.
TRect BauteilLayoutRechteck(const TRect& r, unsigned mitgang, int w, int h, bool grosseSchrift) {
    const int dx = w - (grosseSchrift ? 1016 : 772);
    const int dy2 = (h - (grosseSchrift ? 568 : 453)) / 2;
    TRect n = r;
    if (mitgang & MG_BREITER) {
        n.right += dx;
    }
    if (mitgang & MG_RECHTS) {
        n.left += dx;
        n.right += dx;
    }
    if (mitgang & MG_RUNTER_HALB) {
        n.top += dy2;
        n.bottom += dy2;
    }
    if (mitgang & MG_HOEHER_HALB) {
        n.bottom += dy2;
    }
    return n;
}

// The constructor calls this through a comma expression in its base initializer, so the template
// exists before TEditorDialog is built on resId, and LoadMenu later finds both menus under their
// ids.
void BauteilEditorVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_BT_SCHICHTEN, kSchichtMenue, std::size(kSchichtMenue));
    MenueVorlageRegistrieren(nullptr, IDM_BT_PBAUTEILE, kPBMenue, std::size(kPBMenue));
}

// ---- Construction ----

TBauteilDialog::TBauteilDialog(TWindow* parent, int resId, TRBauteil* typ, int bereich,
                               TPBauteil* platziert)
    : TEditorDialog(parent, (BauteilEditorVorlagenRegistrieren(), resId)), Bauteil(typ),
      kopfschrift_("MS Sans Serif", -MulDiv(8, 96, 72)),
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {
    // Every control of the template gets its object here, bound to the template's id. Only the two
    // trees are kept in members; the rest of the class reaches the other controls by id through
    // Steuer.
    for (int id : {5001, 5005, 5004, 5006, 5002}) {
        new TGroupBox(this, id);
    }
    new TButton(this, IDC_BT_TYP);
    new TStatic(this, IDC_BT_ART);
    new TButton(this, IDC_BT_KLIMA);
    new TButton(this, IDC_BT_MASSNAHME);
    for (int id : {IDC_BT_UMITTEL_TEXT, IDC_BT_UMITTEL, IDC_BT_EINHEIT1, IDC_BT_U_TEXT, IDC_BT_U,
                   IDC_BT_EINHEIT2, IDC_BT_URTEIL, IDC_BT_KEINEPB}) {
        new TStatic(this, id);
    }
    new TButton(this, IDC_BT_BEREICHE);
    new TComboBox(this, IDC_BT_BEREICHWAHL);
    new TButton(this, IDC_BT_TAUWASSER);
    new TRadioButton(this, IDC_BT_SCHICHTAUFBAU);
    new TRadioButton(this, IDC_BT_DIREKT);
    schichtbaum_ = new TSftTree(this, IDC_BT_SCHICHTBAUM);
    new TCheckBox(this, IDC_BT_HEIZUNG);
    new TComboBox(this, IDC_BT_HEIZUNGVOR);
    pbListe_ = new TSftTree(this, IDC_BT_PBLISTE);
    for (int id : {IDC_BT_DATENBANK, IDC_BT_AENDERN, IDC_BT_LOESCHEN, IDC_BT_UWERT, IDC_BT_NEU}) {
        new TButton(this, id);
    }
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);

    if (BauteilKatalog && BauteilKatalog->Liste.IndexOf(typ) >= 0) {
        // A catalogue type: the editor works on its own copy until OK.
        Katalogsatz = typ;
        // Geoeffnet takes the catalogue's Fassung of the record at opening; KatalogTypSpeichern
        // hands it to BauteilUebernehmen unless it is empty, and refreshes it after each save.
        Geoeffnet = BauteilKatalog->Fassung(typ);
        entwurf_ = std::make_unique<TRBauteil>(*typ);
        // The name as the catalogue holds it, read only up to the array's size because the field
        // need not end in a zero. KatalogsatzFolgen compares the name and the heat-flow direction
        // with the record to notice a change made there while this editor is open.
        katalogName_.assign(typ->Name, strnlen(typ->Name, sizeof typ->Name));
        katalogRichtung_ = typ->Waermestromrichtung;
        // From here on, typ and Bauteil point at the draft, so the backup and everything below
        // work on the copy and leave the catalogue's record as it is.
        typ = entwurf_.get();
        Bauteil = typ;
    }
    // Sicherung copies whichever record is now being edited; CanClose puts it back when the user
    // answers Nein.
    Sicherung = std::make_unique<TRBauteil>(*typ);
    LoadMenu(nullptr, IDM_BT_SCHICHTEN, schichtMenue_);
    LoadMenu(nullptr, IDM_BT_PBAUTEILE, pbMenue_);

    // Without a given placed component, the first one of the type in the current variant is taken.
    // PBIndex is its position among the type's uses and PBNummer is its number.
    PBauteil = platziert;
    TProjekt* v = Variante();
    if (!PBauteil && !typ->Verwendungen.IsEmpty() && v) {
        PBauteil = v->FirstPBauteil(typ);
    }
    if (PBauteil) {
        PBIndex = typ->GetIndexPBauteil(PBauteil->Nummer);
        PBNummer = PBauteil->Nummer;
    }
    // A type with no area share gets one, so Bereich is set from here on. An index outside the
    // shares falls back to the first one; for example, bereich 3 with two shares gives share 0.
    if (typ->Flaechenanteile.IsEmpty()) {
        typ->FlaechenanteilNeu();
    }
    const int anzahl = typ->Flaechenanteile.GetItemsInContainer();
    Bereich = typ->Flaechenanteile[bereich >= 0 && bereich < anzahl ? bereich : 0];

    // Stored column widths of the layer table; a first width of 0, as in the default, makes
    // SetupWindow fit the columns to their contents.
    char puffer[256];
    GetPrivateProfileString("Einstellungen", "BauteilWindowSp", "0,0,0,0,0,0,0,0,0,0", puffer,
                            sizeof puffer, kGebplanIni);
    ProfileParseIntegers(puffer, SchichtBreiten.data(), 11);
}

TBauteilDialog::~TBauteilDialog() {
    // The windows opened on the copy go with it.
    if (entwurf_) {
        EntwurfFensterSchliessen(entwurf_.get());
    }
}

// Layer rows of the table are 1 to this count, and the enablers and SchichtenAnzeigen place the
// other rows by it. With 3 layers, rows 1 to 3 are layers, row 4 is selected after a refresh, and
// row 5 allows neither Neu nor Ändern.
int TBauteilDialog::Schichtzahl() const {
    return Bereich ? Bereich->AnzahlSchichten() : 0;
}

// ---- Set-up ----

void TBauteilDialog::SetupWindow() {
    // The base set-up runs first so the tree windows exist before their columns and fonts are set.
    TDialog::SetupWindow();

    // The titles live in an array beside the columns because each column holds only a pointer to
    // its title's text until SpaltenSetzen reads it.
    std::array<std::string, kSchichtSpalten> titel;
    std::array<TBaumSpalte, kSchichtSpalten> spalten;
    for (int i = 0; i < kSchichtSpalten; ++i) {
        titel[i] = SchichtSpaltenTitel(i, false);
        // The first 11 columns take the stored widths and any further column gets -1; only the
        // first column is left-aligned.
        spalten[i] = {i < 11 ? SchichtBreiten[i] : -1, i == 0 ? BL_LINKS : BL_RECHTS, 0,
                      titel[i].c_str()};
    }
    schichtbaum_->SpaltenSetzen(spalten.data(), kSchichtSpalten);
    schichtbaum_->KopfschriftSetzen(kopfschrift_);
    schichtbaum_->SchriftSetzen(schrift_);
    schichtbaum_->ZeilenkopfTitel("");
    schichtbaum_->ZeilenkopfBreite(48);
    schichtbaum_->ZiehartenSetzen(BL_ZIEHEN_INNEN);
    TBaumFarben farben = schichtbaum_->Farben();
    farben.hintergrund = 0xFFFFFF;
    schichtbaum_->FarbenSetzen(farben);

    // Six columns for the placed components: the first five take their widths from PBBreiten, the
    // last gets -1, and the first three are left-aligned.
    const std::string pbTitel[6] = {"Projektbauteil",    "Kurzname",  Ansi("Hüllfläche"),
                                    Ansi("Fläche [m²]"), "H_T [W/K]", "Delta H_T,FH [W/K]"};
    TBaumSpalte pbSpalten[6];
    for (int i = 0; i < 6; ++i) {
        pbSpalten[i] = {i < 5 ? PBBreiten[i] : -1, i < 3 ? BL_LINKS : BL_RECHTS, 0,
                        pbTitel[i].c_str()};
    }
    pbListe_->SpaltenSetzen(pbSpalten, 6);
    pbListe_->SchriftSetzen(schrift_);
    pbListe_->FarbenSetzen(farben);

    TProjekt* v = Variante();
    // For a project type, a copy of each placed component found for the type's uses goes to
    // PBSicherungen, which CanClose uses to reset them after Nein. A catalogue type blanks the
    // note about missing placed components.
    if (ProjektBauteil) {
        for (const TTypNummer& t : Bauteil->Verwendungen) {
            if (TPBauteil* pb = v ? v->PBauteilSuchen(t.Nummer) : nullptr) {
                PBSicherungen.Add(new TPBauteil(*pb));
            }
        }
    } else {
        static_cast<TStatic*>(Steuer(IDC_BT_KEINEPB))->SetText("");
    }
    // The list appears only when a placed component is current; otherwise the note takes its
    // place.
    if (PBauteil) {
        Steuer(IDC_BT_KEINEPB)->ShowWindow(SW_HIDE);
        pbListe_->ShowWindow(SW_SHOW);
        ProjektbauteileAnzeigen();
    } else {
        Steuer(IDC_BT_KEINEPB)->ShowWindow(SW_SHOW);
        pbListe_->ShowWindow(SW_HIDE);
    }
    static_cast<TCheckBox*>(Steuer(IDC_BT_HEIZUNG))
        ->SetCheck(Bereich && Bereich->Flaechenheizung > 0 ? BF_CHECKED : BF_UNCHECKED);

    // One entry per area share, with the current share selected by its position.
    auto* combo = static_cast<TComboBox*>(Steuer(IDC_BT_BEREICHWAHL));
    int pos = 0, aktuell = 0;
    for (TEinfachBauteil* eb : Bauteil->Flaechenanteile) {
        combo->AddString(BereichEintrag(*eb, pos).c_str());
        if (eb == Bereich) {
            aktuell = pos;
        }
        ++pos;
    }
    combo->SetSelIndex(aktuell);

    // Values are shown without recalculation. Geaendert is cleared last so that filling the
    // controls does not count as an edit.
    MassnahmeKnopfSetzen();
    WerteAnzeigen(0, 1, 1, 2);
    SchichtenAnzeigen();
    SchichtKnoepfeSetzen();
    Geaendert = 0;

    if (SchichtBreiten[0] == 0) {
        schichtbaum_->SpaltenAnpassen(-1);
    }
    // Layouten ignores resizes until the layout has been converted into Layout here and released.
    LayoutUmrechnen(kBauteilLayout, Layout.data());
    LayoutFreigeben();
}

void TBauteilDialog::Layouten(int w, int h) {
    if (!LayoutBereit()) {
        return;
    }
    for (int id : {IDOK, IDCANCEL, IDHELP}) {
        Steuer(id)->EnableWindow(false);
    }
    LayoutAnwenden(kBauteilLayout, Layout.data(), BauteilLayoutRechteck, w, h);
    for (int id : {IDOK, IDCANCEL, IDHELP}) {
        Steuer(id)->EnableWindow(true);
    }
}

// Page and arrow keys scroll the dialog by sending it the matching scroll message; any other key
// goes to the base handler.
void TBauteilDialog::EvKeyDown(UINT key, UINT repeatCount, UINT flags) {
    switch (key) {
    case VK_PRIOR:
        SendMessage(WM_VSCROLL, SB_PAGEUP);
        break;
    case VK_NEXT:
        SendMessage(WM_VSCROLL, SB_PAGEDOWN);
        break;
    case VK_UP:
        SendMessage(WM_VSCROLL, SB_LINEUP);
        break;
    case VK_DOWN:
        SendMessage(WM_VSCROLL, SB_LINEDOWN);
        break;
    case VK_LEFT:
        SendMessage(WM_HSCROLL, SB_LINEUP);
        break;
    case VK_RIGHT:
        SendMessage(WM_HSCROLL, SB_LINEDOWN);
        break;
    default:
        TDialog::EvKeyDown(key, repeatCount, flags);
    }
}

// ---- Recalculation and display ----

void TBauteilDialog::Neuberechnen(int feuchte, int huelle, int modus) {
    // Only a project type is computed against its variant; a catalogue type uses verfahren 0, fall
    // 0 and schalter on.
    TProjekt* v = ProjektBauteil ? Variante() : nullptr;
    int verfahren = 0, fall = 0;
    bool schalter = true;
    if (v) {
        verfahren = v->WelchesVerfahren();
        schalter = v->NormaleInnentemperatur != 0;
        fall = v->WelcherNachweisEnEV();
    }
    auto rechnen = [&](TEinfachBauteil* eb) {
        eb->Berechnungen(Bauteil->Klima, Bauteil->Temperaturen, Bauteil->R_si, Bauteil->R_se,
                         Bauteil->Bauteilart, Bauteil->Erdreichart, Bauteil->UBerechnungOption != 0,
                         schalter ? 1 : 0, Bauteil->TauwasserVerdunstungBeruecksichtigen, feuchte);
    };
    // modus 1 recomputes only the current share, 2 recomputes every share, and any other value
    // recomputes none. The type's own EnEV result is computed in every case.
    if (modus == 1 && Bereich) {
        rechnen(Bereich);
    } else if (modus == 2) {
        for (TEinfachBauteil* eb : Bauteil->Flaechenanteile) {
            rechnen(eb);
        }
    }
    if (feuchte) {
        Bauteil->FeuchteBerechnen(0);
    }
    Bauteil->EnEV(fall, verfahren, schalter);
    // The variant then takes the new values: its placed components of this type, the envelope area
    // when huelle is set, and its own EnEV result.
    if (v) {
        v->PBauteileNeuBerechnen(Bauteil);
        if (huelle) {
            v->UmfassungsflaecheBerechnen();
        }
        v->EnEV();
    }
}

// rechnen decides whether Neuberechnen runs first, and feuchte, huelle and modus are passed on to
// it. Without a current share, both texts are cleared and nothing is computed.
void TBauteilDialog::WerteAnzeigen(int rechnen, int feuchte, int huelle, int modus) {
    auto* u = static_cast<TStatic*>(Steuer(IDC_BT_U));
    auto* art = static_cast<TStatic*>(Steuer(IDC_BT_ART));
    if (!Bereich) {
        u->SetText("");
        art->SetText("");
        return;
    }
    if (rechnen) {
        Neuberechnen(feuchte, huelle, modus);
    }
    char mittel[32] = "--", bereichU[32] = "--";
    // A U-value the inputs cannot give (a layer without conductivity, shares short of 100 %) is
    // shown as none, never as 0,000.
    if (UWertHindernis(*Bauteil).empty()) {
        DOR_odiruzi(mittel, "%4.3lf", Bauteil->U);
        DOR_odiruzi(bereichU, "%4.3lf", Bereich->U);
    }

    auto zeigen = [this](int id, bool an) { Steuer(id)->ShowWindow(an ? SW_SHOW : SW_HIDE); };
    auto* heizung = static_cast<TCheckBox*>(Steuer(IDC_BT_HEIZUNG));
    auto* vor = static_cast<TComboBox*>(Steuer(IDC_BT_HEIZUNGVOR));
    // A share entered as a direct U-value has no layers. The radio buttons switch, the layer
    // buttons and condensation parts hide, the U-value button takes Neu's place, and the heating
    // controls and the table are disabled.
    if (Bereich->OhneSchichten) {
        static_cast<TCheckBox*>(Steuer(IDC_BT_DIREKT))->Check();
        static_cast<TCheckBox*>(Steuer(IDC_BT_SCHICHTAUFBAU))->Uncheck();
        zeigen(IDC_BT_TAUWASSER, false);
        zeigen(IDC_BT_URTEIL, false);
        for (int id : {IDC_BT_NEU, IDC_BT_DATENBANK, IDC_BT_AENDERN, IDC_BT_LOESCHEN}) {
            zeigen(id, false);
        }
        zeigen(IDC_BT_UWERT, true);
        heizung->SetCheck(Bereich->Flaechenheizung > 0 ? BF_CHECKED : BF_UNCHECKED);
        heizung->EnableWindow(false);
        vor->EnableWindow(false);
        schichtbaum_->EnableWindow(false);
    } else {
        // A component in contact with the soil has no Glaser result to rate.
        if (Bereich->Diffusion.TauwasserZuGross && Bauteil->GlaserNachweisAnwendbar()) {
            zeigen(IDC_BT_TAUWASSER, true);
            zeigen(IDC_BT_URTEIL, true);
            // Ratings outside 0 to 2 show the text for 0.
            const int b = Bereich->TauwasserBewertung;
            static_cast<TStatic*>(Steuer(IDC_BT_URTEIL))
                ->SetText(LadeText(UINT(7367 + (b >= 0 && b <= 2 ? b : 0))).c_str());
        } else {
            zeigen(IDC_BT_TAUWASSER, false);
            zeigen(IDC_BT_URTEIL, false);
        }
        static_cast<TCheckBox*>(Steuer(IDC_BT_SCHICHTAUFBAU))->Check();
        static_cast<TCheckBox*>(Steuer(IDC_BT_DIREKT))->Uncheck();
        for (int id : {IDC_BT_NEU, IDC_BT_DATENBANK, IDC_BT_AENDERN, IDC_BT_LOESCHEN}) {
            zeigen(id, true);
        }
        zeigen(IDC_BT_UWERT, false);
        heizung->EnableWindow(true);
        // Flaechenheizung 0 means no surface heating; a value k from 1 up means heating before
        // layer k, shown at combo index k-1. A value of 3 selects the entry "3".
        if (Bereich->Flaechenheizung < 1) {
            heizung->Uncheck();
            vor->EnableWindow(false);
        } else {
            heizung->Check();
            vor->EnableWindow(true);
            vor->SetSelIndex(Bereich->Flaechenheizung - 1);
        }
        schichtbaum_->EnableWindow(true);
    }
    // The list is rebuilt with its scroll position kept.
    if (pbListe_->IsWindowVisible() || PBauteil) {
        const int oben = pbListe_->ObersteZeile();
        ProjektbauteileAnzeigen();
        pbListe_->ObersteZeileSetzen(oben);
    }
    static_cast<TStatic*>(Steuer(IDC_BT_UMITTEL))->SetText(mittel);
    u->SetText(bereichU);

    // Kind 5 is named by Erdreichart 0 to 3. Kinds 0 to 8 otherwise use BauteilArtNamen, falling
    // back to a loaded text when the name is empty. Kind 9 has a fixed name, any other kind leaves
    // the text as it was, and UBerechnungOption overrides all of them.
    if (Bauteil->Bauteilart == 5) {
        static const char* const kLage[] = {"Bodenplatte", "Aufgest. Bodenplatte", "Kellerwand",
                                            "Kellerdecke"};
        if (Bauteil->Erdreichart >= 0 && Bauteil->Erdreichart <= 3) {
            art->SetText(kLage[Bauteil->Erdreichart]);
        }
    } else if (Bauteil->Bauteilart >= 0 && Bauteil->Bauteilart <= 8) {
        const char* name = BauteilArtNamen[Bauteil->Bauteilart];
        art->SetText(name[0] ? name : LadeText(UINT(7137 + Bauteil->Bauteilart)).c_str());
    } else if (Bauteil->Bauteilart == 9) {
        art->SetText("Besonderes Bauteil");
    }
    if (Bauteil->UBerechnungOption) {
        art->SetText("Umkehrdach");
    }
    auto* uText = static_cast<TStatic*>(Steuer(IDC_BT_U_TEXT));
    // The heading shows the increase as the sum of both deltas once the option is set or the
    // weak-ventilation delta exceeds 0.005.
    if (Bauteil->UBerechnungOption || Bereich->DeltaU_SchwachBelueftet > 0.005) {
        char t[64];
        std::snprintf(t, sizeof t, "U-Wert (erhöht um %3.2lf)",
                      Bereich->DeltaU_Umkehrdach + Bereich->DeltaU_SchwachBelueftet);
        uText->SetText(Ansi(t).c_str());
    } else {
        uText->SetText("U-Wert");
    }
}

// The position is 1-based, so the second of three shares reads "Bereich 2 von 3". The prefix tells
// a project type from a catalogue type, and snprintf cuts a long name at the buffer's end.
std::string TBauteilDialog::Titel() const {
    char t[160];
    if (!Bereich) {
        std::snprintf(t, sizeof t, "Bauteil %s: kein Bereich", Bauteil->Name);
        return t;
    }
    const int pos = Bauteil->Flaechenanteile.IndexOf(Bereich);
    std::snprintf(t, sizeof t,
                  ProjektBauteil ? "Bauteilaufbau %s: Bereich %d von %d"
                                 : "Datenbank-Bauteil %s: Bereich %d von %d",
                  Bauteil->Name, pos + 1, Bauteil->Flaechenanteile.GetItemsInContainer());
    return t;
}

void TBauteilDialog::SchichtenAnzeigen() {
    // Without a share, the table is only emptied and the frame's caption refreshed.
    if (!Bereich) {
        schichtbaum_->AlleLoeschen();
        if (Rahmen) {
            Rahmen->SetCaption(Titel().c_str());
        }
        return;
    }
    const int oben = schichtbaum_->ObersteZeile();
    // Redraw stays off while the table is rebuilt so it is painted once, and the scroll position
    // is put back afterwards.
    schichtbaum_->SendMessage(WM_SETREDRAW, 0);
    schichtbaum_->AlleLoeschen();
    const std::vector<TBaumZeileninhalt> zeilen = SchichtbaumZeilen(*Bauteil, *Bereich);
    for (const TBaumZeileninhalt& z : zeilen) {
        // The first cell's text creates the row. Further cells are set only when not empty, and
        // any cell is written again only when it carries a colour.
        const int r = schichtbaum_->ZeileEinfuegen(-1, z.zellen[0].text.c_str());
        schichtbaum_->ZeilenkopfSetzen(r, z.kopf.c_str());
        for (int s = 0; s < int(z.zellen.size()); ++s) {
            const TBaumZellinhalt& c = z.zellen[std::size_t(s)];
            if (s > 0 && !c.text.empty()) {
                schichtbaum_->ZellTextSetzen(r, s, c.text.c_str());
            }
            if (c.textfarbe != kStandardfarbe || c.hintergrund != kKeinHintergrund) {
                TBaumZelle zelle;
                zelle.zeile = r;
                zelle.spalte = s;
                zelle.textfarbe = c.textfarbe;
                zelle.hintergrund = c.hintergrund;
                schichtbaum_->ZelleSchreiben(zelle);
            }
        }
    }
    // No value or heading is cut by its column ("1000" shown as "000").
    SpaltenEinpassen(*schichtbaum_);
    schichtbaum_->SendMessage(WM_SETREDRAW, 1);
    const int n = Schichtzahl();
    // Row n+1, the row after the last layer, is selected after each rebuild.
    schichtbaum_->Auswaehlen(n + 1);
    schichtbaum_->ObersteZeileSetzen(oben);

    auto* heizung = static_cast<TCheckBox*>(Steuer(IDC_BT_HEIZUNG));
    // Surface heating needs at least one layer, and the position list offers 1 to n.
    heizung->EnableWindow(n > 0 && !Bereich->OhneSchichten);
    auto* vor = static_cast<TComboBox*>(Steuer(IDC_BT_HEIZUNGVOR));
    vor->ClearList();
    for (int i = 1; i <= n; ++i) {
        vor->AddString(std::to_string(i).c_str());
    }
    // FlaechenheizungPruefen may set Geaendert; saving and restoring it keeps a plain refresh from
    // counting as an edit.
    const int vorher = Geaendert;
    FlaechenheizungPruefen();
    Geaendert = vorher;
    if (Rahmen) {
        Rahmen->SetCaption(Titel().c_str());
    }
}

void TBauteilDialog::SchichtKnoepfeSetzen() {
    // Neu, Ändern and Löschen follow the selected row and the layer count.
    const TSchichtKnoepfe k = SchichtKnoepfe(schichtbaum_->Auswahl(), Schichtzahl());
    Steuer(IDC_BT_NEU)->EnableWindow(k.neu);
    Steuer(IDC_BT_AENDERN)->EnableWindow(k.aendern);
    Steuer(IDC_BT_LOESCHEN)->EnableWindow(k.loeschen);
}

void TBauteilDialog::ZeileWaehlen(int r) {
    schichtbaum_->Auswaehlen(r);
    schichtbaum_->ZeileZeigen(r);
    SchichtKnoepfeSetzen();
}

void TBauteilDialog::ProjektbauteileAnzeigen() {
    // Rows come from ProjektbauteilZeilen for the current variant; without a variant the list
    // stays empty.
    TProjekt* v = Variante();
    pbListe_->SendMessage(WM_SETREDRAW, 0);
    pbListe_->AlleLoeschen();
    if (v) {
        for (const TBaumZeileninhalt& z : ProjektbauteilZeilen(*Bauteil, *v)) {
            const int r = pbListe_->ZeileEinfuegen(-1, z.zellen[0].text.c_str());
            for (int s = 1; s < int(z.zellen.size()); ++s) {
                pbListe_->ZellTextSetzen(r, s, z.zellen[std::size_t(s)].text.c_str());
            }
            // A background on a row's first cell marks the whole row, so every cell then gets its
            // own background written.
            if (z.zellen[0].hintergrund != kKeinHintergrund) {
                for (int s = 0; s < int(z.zellen.size()); ++s) {
                    TBaumZelle zelle;
                    zelle.zeile = r;
                    zelle.spalte = s;
                    zelle.hintergrund = z.zellen[std::size_t(s)].hintergrund;
                    pbListe_->ZelleSchreiben(zelle);
                }
            }
        }
    }
    // The number after the name tells placed components of one type apart: the name column
    // and the facade's are as wide as their texts.
    pbListe_->SpalteAufweiten(0);
    pbListe_->SpalteAufweiten(2);
    pbListe_->SendMessage(WM_SETREDRAW, 1);
    if (PBIndex >= 0) {
        pbListe_->Auswaehlen(PBIndex);
    }
}

void TBauteilDialog::ProjektbauteilAuswaehlen() {
    // A selection past the type's uses is pulled back to the last one; for example, row 4 with
    // three uses becomes 2. With nothing selected or no variant, PBauteil stays as it was. A use
    // whose number the variant does not hold gives PBNummer -1.
    TProjekt* v = Variante();
    PBIndex = pbListe_->Auswahl();
    const int anzahl = Bauteil->Verwendungen.GetItemsInContainer();
    if (PBIndex >= anzahl) {
        PBIndex = anzahl - 1;
        pbListe_->Auswaehlen(PBIndex);
    }
    if (PBIndex < 0 || !v) {
        return;
    }
    PBauteil = v->PBauteilSuchen(Bauteil->Verwendungen[PBIndex].Nummer);
    PBNummer = PBauteil ? PBauteil->Nummer : -1;
}

void TBauteilDialog::PBListeAuswahl() {
    ProjektbauteilAuswaehlen();
}

// The current placed component is kept when the variant still has its number for this type.
// Otherwise the first placed component of the type takes over, or none, with PBIndex and PBNummer
// at -1. The list is shown and reselected only when one is current.
void TBauteilDialog::ProjektbauteileAktualisieren() {
    TProjekt* v = Variante();
    auto ersten = [&] {
        PBauteil = v ? v->FirstPBauteil(Bauteil) : nullptr;
        if (PBauteil) {
            PBIndex = 0;
            PBNummer = PBauteil->Nummer;
        } else {
            PBIndex = PBNummer = -1;
        }
    };
    if (PBauteil) {
        TPBauteil* pb = v ? v->PBauteilSuchen(PBNummer) : nullptr;
        if (!pb || pb->Typ != Bauteil) {
            ersten();
        } else {
            PBauteil = pb;
        }
    } else {
        ersten();
    }
    if (PBauteil) {
        Steuer(IDC_BT_KEINEPB)->ShowWindow(SW_HIDE);
        pbListe_->ShowWindow(SW_SHOW);
        ProjektbauteileAnzeigen();
        ProjektbauteilAuswaehlen();
    } else {
        pbListe_->ShowWindow(SW_HIDE);
        Steuer(IDC_BT_KEINEPB)->ShowWindow(SW_SHOW);
    }
}

void TBauteilDialog::MassnahmeKnopfSetzen() {
    TProjekt* v = Variante();
    // Bauliche Maßnahme stays off for kind 7. Other kinds allow it when the type number is
    // negative, or when the variant has Baumassnahme 1 with ArtBestandsmassnahme 0.
    const bool an =
        Bauteil->Bauteilart != 7 &&
        (Bauteil->TypNummer < 0 || (v && v->Baumassnahme == 1 && v->ArtBestandsmassnahme == 0));
    Steuer(IDC_BT_MASSNAHME)->EnableWindow(an);
}

// ---- Commands of the dialog ----

void TBauteilDialog::KopfKlick() {
    // Each click on the header switches every heading except the first column's between its two
    // forms.
    Kopfzustand = Kopfzustand ? 0 : 1;
    for (int s = 1; s < kSchichtSpalten; ++s) {
        schichtbaum_->UeberschriftSetzen(s, SchichtSpaltenTitel(s, Kopfzustand != 0).c_str());
    }
}

void TBauteilDialog::BereichGewaehlt() {
    // No selection, or an index past the shares, leaves the current share unchanged.
    const int i = static_cast<TComboBox*>(Steuer(IDC_BT_BEREICHWAHL))->GetSelIndex();
    if (i < 0 || i >= Bauteil->Flaechenanteile.GetItemsInContainer()) {
        return;
    }
    Bereich = Bauteil->Flaechenanteile[i];
    WerteAnzeigen(0, 1, 1, 2);
    SchichtenAnzeigen();
}

void TBauteilDialog::SchichtbaumMenue() {
    KontextMenueZeigen(*schichtbaum_, schichtMenue_);
}

void TBauteilDialog::PBListeMenue() {
    KontextMenueZeigen(*pbListe_, pbMenue_);
}

void TBauteilDialog::CeNeu(TCommandEnabler& ce) {
    // Neu is barred on row 0 and on row n+2, and Ändern only on row n+2, with rows numbered as
    // described at Schichtzahl.
    const int r = schichtbaum_->Auswahl();
    ce.Enable(r != 0 && r != Schichtzahl() + 2);
}

void TBauteilDialog::CeAendern(TCommandEnabler& ce) {
    ce.Enable(schichtbaum_->Auswahl() != Schichtzahl() + 2);
}

void TBauteilDialog::CeNurSchicht(TCommandEnabler& ce) {
    // Copying, saving a material, optimising and deleting apply only to a layer row, 1 to n.
    const int r = schichtbaum_->Auswahl();
    ce.Enable(r >= 1 && r <= Schichtzahl());
}

void TBauteilDialog::CmTyp() {
    BauteilEinstellungen();
}

void TBauteilDialog::ZellEditEnde() {
    ZellenEingabeUebernehmen();
}

void TBauteilDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUTEIL);
}

// ---- Saving and closing ----

int TBauteilDialog::SpeichernPruefen() {
    // A catalogue type passes without checks. For a project type the user may stop at either
    // warning, which returns 0. Each share whose condensation is too high and not yet rated is
    // then made current and its rating opened, leaving the last such share selected. The result
    // after the loop is 1, whatever the ratings were.
    if (!ProjektBauteil) {
        return 1;
    }
    if (Bauteil->StatusRollladenkasten == 2 &&
        Frage(this,
              "Der Mindestwärmeschutz von Rollladenkästen nach DIN 4108-2:2001-3, Kap. 5.2.2 im "
              "Mittel von 1.00 m²K/W wird bei mindestens einem Rollladenkasten unterschritten!",
              "Warnung Rollladenkasten", MB_ICONEXCLAMATION | MB_OKCANCEL) == IDCANCEL) {
        return 0;
    }
    TProjekt* v = Variante();
    if (v && v->WelchesVerfahren() == 1 && Bauteil->StatusU == 2) {
        char t[300];
        std::snprintf(t, sizeof t,
                      "Maximal zulässiger U-Wert : %4.3lf W/m²K. Tatsächlicher U-Wert des "
                      "Bauteils: %4.3lf W/m²K. Die Anforderungen der EnEV sind nicht erfüllt!",
                      Bauteil->U_max, Bauteil->U);
        if (Frage(this, t, "Warnung Bauteilverfahren", MB_ICONEXCLAMATION | MB_OKCANCEL) ==
            IDCANCEL) {
            return 0;
        }
    }
    int pos = 0;
    for (TEinfachBauteil* eb : Bauteil->Flaechenanteile) {
        if (eb->Diffusion.TauwasserZuGross && eb->TauwasserBewertung == 0 &&
            Bauteil->GlaserNachweisAnwendbar()) {
            Bereich = eb;
            static_cast<TComboBox*>(Steuer(IDC_BT_BEREICHWAHL))->SetSelIndex(pos);
            WerteAnzeigen(0, 0, 0, 1);
            SchichtenAnzeigen();
            TauwasserBeurteilen();
        }
        ++pos;
    }
    return 1;
}

bool TBauteilDialog::KatalogTypSpeichern() {
    // A rename or turn made here meanwhile is kept where the user did not change that part.
    KatalogsatzFolgen();
    // Without a catalogue or a catalogue record, the save counts as failed. The callback writes
    // the draft into the record, passing Geoeffnet only when it was taken, together with the
    // overwrite choice that KatalogAenderungSpeichern gives it.
    const TKatalogAenderung ergebnis =
        BauteilKatalog && Katalogsatz
            ? KatalogAenderungSpeichern(
                  GetHandle(), *BauteilKatalog, Katalogsatz, *Bauteil, Ansi("Bauteil speichern"),
                  [this](bool ueberschreiben) {
                      return BauteilKatalog->BauteilUebernehmen(
                                 Katalogsatz, *Bauteil, Geoeffnet.empty() ? nullptr : &Geoeffnet,
                                 ueberschreiben) == 1;
                  })
            : TKatalogAenderung::Fehlgeschlagen;
    if (ergebnis == TKatalogAenderung::Fehlgeschlagen) {
        BauteilSpeicherfehlerMelden(GetHandle(), *Bauteil);
        return false;
    }
    // After a save, the new state becomes the reference for the next one.
    Geoeffnet = BauteilKatalog->Fassung(Katalogsatz);
    return true;
}

void TBauteilDialog::KatalogsatzFolgen() {
    // Only an editor on a catalogue type follows its record.
    if (!Katalogsatz) {
        return;
    }
    const std::string name(Katalogsatz->Name, strnlen(Katalogsatz->Name, sizeof Katalogsatz->Name));
    bool neu = false;
    // The backup follows as well: what the user did not change stays unchanged.
    for (TRBauteil* t : {Bauteil, Sicherung.get()}) {
        // A record takes the catalogue's new name only if it still holds the old one. A rename
        // from A to B reaches a draft still named A, but not one the user renamed to C. The
        // direction follows the same rule.
        if (name != katalogName_ &&
            std::string(t->Name, strnlen(t->Name, sizeof t->Name)) == katalogName_) {
            TextKopieren(t->Name, sizeof t->Name, name.c_str());
            neu = neu || t == Bauteil;
        }
        if (t->Waermestromrichtung == katalogRichtung_) {
            t->Waermestromrichtung = Katalogsatz->Waermestromrichtung;
        }
    }
    // The catalogue's current values become the reference for the next check, and the caption
    // changes only when the draft's own name did.
    katalogName_ = name;
    katalogRichtung_ = Katalogsatz->Waermestromrichtung;
    if (neu && Rahmen && Rahmen->IsWindow()) {
        Rahmen->SetCaption(Titel().c_str());
    }
}

void TBauteilDialog::CmOk() {
    // Enter in the cell edit reaches the dialog as OK: it commits the cell instead.
    if (ZellEdit) {
        // The focus goes back to the table only when the cell was taken.
        if (ZellenEingabeUebernehmen()) {
            schichtbaum_->SetFocus();
        }
        return;
    }
    if (!SpeichernPruefen()) {
        return;
    }
    // When no space check is installed the save goes on; a refused check keeps the editor open.
    if (!ProjektBauteil) {
        if (EditorDienste().SpeicherplatzPruefen &&
            !EditorDienste().SpeicherplatzPruefen(Bauteil->Speicherbedarf(),
                                                  Ansi("Bauteil ändern").c_str())) {
            return;
        }
        // The catalogue takes the edited record back without giving it up: on a failed write
        // the record stays in the catalogue under its former key and the editor stays open.
        if (!KatalogTypSpeichern()) {
            return;
        }
    } else if (Geaendert) {
        ProjektAlsGeaendertMarkieren();
    }
    Geaendert = 0;
    // The change is reported, and after a catalogue save the catalogue's change is reported as
    // well.
    EditorAenderungMelden(0);
    if (!ProjektBauteil) {
        EditorKatalogGeaendert();
    }
    // Inside a frame, the frame is closed; a bare dialog closes itself with IDOK.
    if (Rahmen) {
        Rahmen->Schliessen();
    } else {
        CloseWindow(IDOK);
    }
}

void TBauteilDialog::CmCancel() {
    // A cell being edited is abandoned, not taken.
    ZellenEingabeAbbrechen();
    // Closing the dialog alone would leave its frame empty, and the changes made in place:
    // the frame closes, and CanClose asks whether to keep them or restores the backup.
    abbruch_ = true;
    if (Rahmen) {
        Rahmen->Schliessen();
    } else {
        CloseWindow(IDCANCEL);
    }
}

bool TBauteilDialog::CanClose() {
    // abbruch_ is read and cleared in one step, so only the close started by CmCancel gets Nein as
    // its default.
    const bool nachAbbruch = std::exchange(abbruch_, false);
    if (!TDialog::CanClose()) {
        return false;
    }
    // Column widths are kept while the table still exists. The first 11 go to the ini file, with
    // zero where the table has fewer, and the first five of the list go to PBBreiten.
    if (schichtbaum_->IsWindow()) {
        const std::vector<int> breiten = schichtbaum_->Spaltenbreiten();
        int w[11] = {};
        for (int i = 0; i < 11 && i < int(breiten.size()); ++i) {
            w[i] = breiten[std::size_t(i)];
        }
        char puffer[160];
        ProfileMakeIntegers(puffer, sizeof puffer, w, 11);
        WritePrivateProfileString("Einstellungen", "BauteilWindowSp", puffer, kGebplanIni);
        const std::vector<int> pb = pbListe_->Spaltenbreiten();
        for (int i = 0; i < 5 && i < int(pb.size()); ++i) {
            PBBreiten[std::size_t(i)] = pb[std::size_t(i)];
        }
    }
    // Taking the frame out of BauteilWindows stops BauteilEditorOeffnen from finding this editor
    // again; every path below that returns true does this.
    auto austragen = [this] {
        if (Rahmen) {
            std::erase(BauteilWindows, static_cast<TWindow*>(Rahmen));
        }
    };
    if (!Geaendert) {
        austragen();
        return true;
    }
    TProjekt* v = Variante();
    char frage[300];
    // The question names the variant for a project type and the catalogue otherwise.
    if (ProjektBauteil) {
        std::snprintf(frage, sizeof frage,
                      Ansi("Bauteil %s wurde verändert. Änderungen in %s übernehmen?").c_str(),
                      Bauteil->Name, v ? v->Name : "");
    } else {
        std::snprintf(
            frage, sizeof frage,
            Ansi("Bauteil %s wurde verändert. Änderungen in Bauteil-Datenbank übernehmen?").c_str(),
            Bauteil->Name);
    }
    const std::string text = frage;
    // After "Abbruch" the user meant to drop the changes: Enter answers "Nein" then.
    const UINT vorgabe = nachAbbruch ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
    const int antwort = MessageBox(GetHandle(), text.c_str(), Ansi("Bauteil schließen").c_str(),
                                   MB_ICONQUESTION | MB_YESNOCANCEL | vorgabe);
    if (antwort == IDCANCEL) {
        return false;
    }
    // Ja runs the same checks as OK and may still be stopped by them. A project type only marks
    // the project as changed, since its changes are already in place.
    if (antwort == IDYES) {
        if (!SpeichernPruefen()) {
            return false;
        }
        if (ProjektBauteil) {
            ProjektAlsGeaendertMarkieren();
        } else {
            bool gespeichert = false;
            if (!EditorDienste().SpeicherplatzPruefen ||
                EditorDienste().SpeicherplatzPruefen(Bauteil->Speicherbedarf(),
                                                     Ansi("Bauteil ändern").c_str())) {
                // The same re-insertion as OK: a changed kind moves the entry to its new
                // group in key order with a fresh number, so keys stay sorted and unique.
                gespeichert = KatalogTypSpeichern();
            }
            if (!gespeichert) {
                austragen();
                return true;
            }
        }
        austragen();
        EditorAenderungMelden(1);
        if (!ProjektBauteil) {
            EditorKatalogGeaendert();
        }
        return true;
    }
    // No: the changes are discarded.
    GrafikErneuern = 1;
    austragen();
    VerwendungenKopieren(Sicherung->Verwendungen, Bauteil->Verwendungen);
    if (v) {
        PlatzierteZuruecksetzen(
            Sicherung->Verwendungen, PBSicherungen, [v](int n) { return v->PBauteilSuchen(n); },
            [v](TPBauteil* pb) { v->FlaecheBerechnen(pb); });
    }
    // The current share is remembered by position and looked up again in the restored type,
    // falling back to the first share, or to none when the type has no shares.
    const int bereichPos = Bereich ? Bauteil->Flaechenanteile.IndexOf(Bereich) : 0;
    // A project type is restored through the variant, and a catalogue draft by plain assignment.
    if (ProjektBauteil && v) {
        v->BauteilUebernehmen(Sicherung.get());
    } else {
        *Bauteil = *Sicherung;
    }
    const int anzahl = Bauteil->Flaechenanteile.GetItemsInContainer();
    Bereich =
        anzahl > 0
            ? Bauteil->Flaechenanteile[bereichPos >= 0 && bereichPos < anzahl ? bereichPos : 0]
            : nullptr;
    // The backup carries the results that belong to its values, exactly as they were: computing
    // the type again would reproduce them only to the last bit. The variant follows the
    // restored type.
    if (TProjekt* pv = ProjektBauteil ? v : nullptr) {
        pv->PBauteileNeuBerechnen(Bauteil);
        pv->UmfassungsflaecheBerechnen();
        pv->EnEV();
    }
    EditorAenderungMelden(1);
    if (!ProjektBauteil) {
        EditorKatalogGeaendert();
    }
    return true;
}

// ---- Response table ----

bool TBauteilDialog::Find(TEreignis& e) {
    using T = TBauteilDialog;
    // Built once on first use. Buttons and menu items share their handlers, tree notifications go
    // through Meldung, and the Freigabe entries decide which menu commands are enabled. Anything
    // not listed goes to TDialog.
    static const TAntworten<T> tabelle =
        TAntworten<T>()
            .Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_BT_NEU, &T::SchichtNeu)
            .Befehl(CM_BT_SCHICHTNEU, &T::SchichtNeu)
            .Befehl(IDC_BT_DATENBANK, &T::BaustoffwahlOeffnen)
            .Befehl(CM_BT_AUSDATENBANK, &T::BaustoffwahlOeffnen)
            .Befehl(IDC_BT_AENDERN, &T::SchichtBearbeiten)
            .Befehl(CM_BT_AENDERN, &T::SchichtBearbeiten)
            .Befehl(IDC_BT_LOESCHEN, &T::SchichtEntfernen)
            .Befehl(CM_BT_LOESCHEN, &T::SchichtEntfernen)
            .Befehl(IDC_BT_UWERT, &T::UWertDirektEingeben)
            .Befehl(IDC_BT_DIREKT, &T::UWertDirektEingeben)
            .Befehl(IDC_BT_SCHICHTAUFBAU, &T::SchichtaufbauWaehlen)
            .Befehl(IDC_BT_HEIZUNG, &T::FlaechenheizungKlick)
            .Meldung(IDC_BT_HEIZUNGVOR, CBN_SELCHANGE, &T::FlaechenheizungLage)
            .Meldung(IDC_BT_BEREICHWAHL, CBN_SELCHANGE, &T::BereichGewaehlt)
            .Befehl(IDC_BT_TYP, &T::CmTyp)
            .Befehl(IDC_BT_BEREICHE, &T::BereicheBearbeiten)
            .Befehl(IDC_BT_KLIMA, &T::KlimaBearbeiten)
            .Befehl(IDC_BT_TAUWASSER, &T::TauwasserBeurteilen)
            .Befehl(IDC_BT_MASSNAHME, &T::BaulicheMassnahme)
            .Befehl(2481, &T::TemperaturvergleichAnzeigen)
            .Befehl(11845, &T::TemperaturvergleichAnzeigen)
            .Befehl(2000, &T::CmTemperaturverlauf)
            .Befehl(12305, &T::CmTemperaturverlauf)
            .Befehl(2010, &T::CmGlaserDiagramm)
            .Befehl(12306, &T::CmGlaserDiagramm)
            .Befehl(2490, &T::DatenblattAnzeigen)
            .Befehl(12304, &T::DatenblattAnzeigen)
            .Befehl(2498, &T::WaermeuebergangAnzeigen)
            .Befehl(11844, &T::WaermeuebergangAnzeigen)
            .Befehl(3030, &T::CmInDatenbank)
            .Befehl(12310, &T::CmInDatenbank)
            .Befehl(CM_BT_OPTIMIEREN, &T::CmOptimieren)
            .Befehl(12101, &T::FlaecheBearbeiten)
            .Befehl(18873, &T::FlaechenheizungEingeben)
            .Meldung(IDC_BT_PBLISTE, BLN_ZELLE_DOPPELKLICK, &T::PBListeKlick)
            .Befehl(CM_BT_BAUSTOFFSPEICHERN, &T::BaustoffInDatenbankSpeichern)
            .Befehl(CM_BT_KOPIEREN, &T::SchichtKopieren)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_ZELLE_DOPPELKLICK, &T::ZellenEingabeBeginnen)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_ZEILE_AENDERN, &T::SchichtBearbeiten)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_EDIT_ENDE, &T::ZellEditEnde)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_EDIT_ABBRUCH, &T::ZellenEingabeAbbrechen)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_ZIEHEN_BEGINN, &T::ZiehenUeber)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_ZIEHEN, &T::ZiehenUeber)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_ABLEGEN, &T::Ablegen)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_ZIEHEN_ABBRUCH, &T::ZiehenEnde)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_KOPF_KLICK, &T::KopfKlick)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_AUSWAHL, &T::SchichtKnoepfeSetzen)
            .Meldung(IDC_BT_SCHICHTBAUM, BLN_KONTEXT_MAUS, &T::SchichtbaumMenue)
            .Meldung(IDC_BT_PBLISTE, BLN_KONTEXT_MAUS, &T::PBListeMenue)
            .Meldung(IDC_BT_PBLISTE, BLN_AUSWAHL, &T::PBListeAuswahl)
            .Freigabe(CM_BT_SCHICHTNEU, &T::CeNeu)
            .Freigabe(CM_BT_AENDERN, &T::CeAendern)
            .Freigabe(CM_BT_KOPIEREN, &T::CeNurSchicht)
            .Freigabe(CM_BT_BAUSTOFFSPEICHERN, &T::CeNurSchicht)
            .Freigabe(CM_BT_OPTIMIEREN, &T::CeNurSchicht)
            .Freigabe(CM_BT_LOESCHEN, &T::CeNurSchicht);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- The frame ----

TBauteilWindow::TBauteilWindow(TMDIClient& client, const char* title, TWindow* clientWnd)
    : TEditorRahmen(client, title, clientWnd,
                    {"BauteilWindowX", "BauteilWindowY", TSize(780, 480), TSize(1024, 600)},
                    BauteilWindows) {}

// After a project change, the dialog refreshes the measure button and shows the stored values of
// every share without recomputing them; a project type also rechecks its placed components.
LRESULT TBauteilWindow::EvProjektAenderung(WPARAM, LPARAM) {
    if (Dialog && Dialog->IsWindow()) {
        Dialog->MassnahmeKnopfSetzen();
        Dialog->WerteAnzeigen(0, 0, 0, 2);
        if (Dialog->ProjektBauteil) {
            Dialog->ProjektbauteileAktualisieren();
        }
    }
    return 0;
}

// On activation, a project type rechecks its placed components, and a catalogue editor takes over
// a rename or turn made to its record meanwhile.
void TBauteilWindow::Aktiviert() {
    if (Dialog && Dialog->ProjektBauteil && Dialog->IsWindow()) {
        Dialog->ProjektbauteileAktualisieren();
    }
    if (Dialog && Dialog->IsWindow()) {
        Dialog->KatalogsatzFolgen();
    }
}

bool TBauteilWindow::Find(TEreignis& e) {
    static const TAntworten<TBauteilWindow> tabelle = TAntworten<TBauteilWindow>().Nachricht(
        WM_PROJEKTAENDERUNG, &TBauteilWindow::EvProjektAenderung);
    return tabelle.Suchen(this, e) || TEditorRahmen::Find(e);
}

TBauteilWindow* BauteilEditorOeffnen(TMDIClient& client, TRBauteil* typ, TPBauteil* platziert,
                                     int projekt) {
    // An open editor on the same type is reused. A catalogue editor is matched by its record's
    // address, any other by comparing its type's contents. A given placed component becomes the
    // current one there before the frame comes to the front.
    for (TWindow* w : BauteilWindows) {
        auto* f = dynamic_cast<TBauteilWindow*>(w);
        // An editor of a catalogue type is found by its record, whose copy it edits.
        if (f && f->Dialog &&
            (f->Dialog->Katalogsatz ? f->Dialog->Katalogsatz == typ
                                    : *f->Dialog->Bauteil == *typ)) {
            if (platziert) {
                f->Dialog->PBauteil = platziert;
                f->Dialog->PBNummer = platziert->Nummer;
                f->Dialog->PBIndex = typ->GetIndexPBauteil(platziert->Nummer);
            }
            f->BringWindowToTop();
            f->Aktivieren();
            return f;
        }
    }
    // A new editor starts on the first share. Dialog and frame are linked both ways, and
    // ProjektBauteil is set before the frame is created, since SetupWindow and Titel read these
    // members.
    auto* dialog = new TBauteilDialog(nullptr, IDD_BAUTEIL, typ, 0, platziert);
    auto* rahmen = new TBauteilWindow(client, "", dialog);
    dialog->Rahmen = rahmen;
    rahmen->Dialog = dialog;
    dialog->ProjektBauteil = projekt;
    rahmen->Create();
    // The frame is registered last so the next call can find it; CanClose takes it out again.
    BauteilWindows.push_back(rahmen);
    return rahmen;
}
