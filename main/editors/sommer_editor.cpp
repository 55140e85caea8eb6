/*
 * Shows the solar-gain check as a tree of critical rooms and their windows in an MDI child window,
 * in one of two modes: Modus selects the A1 lists of the project or the plain ones. Zeilen()
 * flattens the room list and each room's window references into rows, and BaumAufbauen inserts one
 * tree row per entry in the same order, so a tree row index doubles as an index into Zeilen().
 * Every command changes the project, sets Zeile to the row it wants selected, and then calls
 * Aenderung, which notifies, marks the project changed and rebuilds the tree. The frame
 * (TSWWindow) and the dialog (TSWDialog) point at each other, and each clears the other's pointer
 * when destroyed. SommerEditorOeffnen keeps at most one window per mode.
 */
#include "main/editors/sommer_editor.h"

#include "main/editors/editor_dienste.h"
#include "main/editors/sommer_wizard.h"
#include "main/editors/sommer_zuordnen.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_client.h"
#include "model/gesamtprojekt.h"
#include "model/pfenster.h"
#include "model/platziert_name.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/profilwerte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

// Window styles shared by the control templates: tab-stop push buttons, static texts that show '&'
// literally, and bordered read-only edits.
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kNurLesen = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_VISIBLE;

// Both titles (DIN and A1) share one position, and so do both hints. SetupWindow hides the pair
// that does not match Modus, so one template serves both modes.
const TSteuerVorlage kSteuer[] = {
    {"STATIC", IDC_SW_TITEL_DIN, "Kritische Räume und ihre Fenster nach DIN 4108-2", 6, 6, 300, 8,
     kText},
    {"STATIC", IDC_SW_TITEL_A1, "Kritische Räume und ihre Fenster nach E DIN 4108-2/A1", 6, 6, 300,
     8, kText},
    {"BUTTON", IDC_SW_ZUKLAPPEN, "", 330, 3, 16, 13, kKnopf},
    {"BUTTON", IDC_SW_AUFKLAPPEN, "", 348, 3, 16, 13, kKnopf},
    {"SftTree/DLL", IDC_SW_BAUM, "", 6, 18, 420, 202, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDC_SW_NEUER_RAUM, "Neuer Raum", 434, 18, 76, 14, kKnopf | WS_GROUP},
    {"BUTTON", IDC_SW_NEUES_FENSTER, "Neues Fenster", 434, 36, 76, 14, kKnopf},
    {"BUTTON", IDC_SW_PROJEKTFENSTER, "Projektfenster", 434, 54, 76, 14, kKnopf},
    {"BUTTON", IDC_SW_AENDERN, "Ändern", 434, 80, 76, 14, kKnopf},
    {"BUTTON", IDC_SW_KOPIEREN, "Kopieren", 434, 98, 76, 14, kKnopf},
    {"BUTTON", IDC_SW_LOESCHEN, "Löschen", 434, 116, 76, 14, kKnopf},
    {"BUTTON", IDOK, "Schließen", 434, 188, 76, 14, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDHELP, "Hilfe", 434, 206, 76, 14, kKnopf},
    {"STATIC", -1, "Fensterflächenanteil des Gebäudes f =", 6, 230, 130, 8, kText},
    {"EDIT", IDC_SW_ANTEIL, "", 138, 228, 40, 12, kNurLesen | ES_RIGHT},
    {"STATIC", -1, "%", 181, 230, 10, 8, kText},
    {"STATIC", IDC_SW_HINWEIS_DIN, "Sonneneintragskennwerte nach DIN 4108-2, Abschnitt 8", 200, 230,
     226, 8, kText},
    {"STATIC", IDC_SW_HINWEIS_A1, "Sonneneintragskennwerte nach E DIN 4108-2/A1", 200, 230, 226, 8,
     kText},
    {"EDIT", IDC_SW_ENEV, "", 6, 244, 420, 12, kNurLesen},
};

// Template built from kSteuer and registered under IDD_SOMMER by SommerEditorVorlagenRegistrieren.
const TDialogVorlage kVorlage = {
    IDD_SOMMER,        "", 0, 0, 516, 262, "MS Sans Serif", 8, WS_CHILD | WS_VISIBLE, kSteuer,
    std::size(kSteuer)};

// Entry 0 is the popup that EvKontext shows, and the level-1 entries are its items. Find routes
// their command ids to the same handlers as the matching buttons.
const TMenueVorlage kMenue[] = {
    {0, MF_POPUP, 0, "Raum bearbeiten"},
    {1, MF_STRING, CM_SW_NEUER_RAUM, "Neuer Raum"},
    {1, MF_STRING, CM_SW_NEUES_FENSTER, "Neues Fenster"},
    {1, MF_STRING, CM_SW_AENDERN, "Ändern"},
    {1, MF_STRING, CM_SW_KOPIEREN, "Kopieren"},
    {1, MF_STRING, CM_SW_LOESCHEN, "Löschen"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_STRING, CM_SW_DATENBLATT, "Datenblatt"},
};

// Text colours of the verdict cell in RaumZeileAnzeigen.
constexpr COLORREF kRot = RGB(255, 0, 0);
constexpr COLORREF kGruen = RGB(0, 255, 0);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);

// Formats with three decimals. For example, 0.0734 gives "0.073".
std::string Zahl(double wert) {
    char t[32];
    std::snprintf(t, sizeof t, "%4.3lf", wert);
    return t;
}

// The name fields are fixed char arrays that may fill up without a terminator. strnlen stops at n,
// so a full 30-byte field yields 30 characters and reads nothing beyond it.
std::string Name(const char* feld, std::size_t n) {
    return std::string(feld, strnlen(feld, n));
}

// A null room counts as having no windows, so the limit checks below need no null test of their
// own.
int AnzahlFenster(const TSWRaum* r) {
    return r ? r->Fenster.GetItemsInContainer() : 0;
}

} // namespace

// The constructor calls this through the comma operator, so registration has run before the
// TDialog base is built with resId.
void SommerEditorVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_SOMMER, kMenue, std::size(kMenue));
}

// ---- Construction ----

TSWDialog::TSWDialog(TWindow* parent, int resId, int mode)
    : TDialog(parent, (SommerEditorVorlagenRegistrieren(), resId)),
      Modus((mode & 0xFF) != 0), Spaltenbreiten{150, 150, 150},
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72), 0, 0, 0, FW_NORMAL),
      fett_("MS Sans Serif", -MulDiv(8, 96, 72), 0, 0, 0, FW_BOLD) {
    // These are created as child objects so that SetupWindow can reach them by id and hide the
    // pair of the other mode.
    for (int id : {IDC_SW_TITEL_A1, IDC_SW_HINWEIS_DIN, IDC_SW_TITEL_DIN, IDC_SW_HINWEIS_A1}) {
        new TStatic(this, id);
    }
    for (int id : {IDC_SW_NEUER_RAUM, IDC_SW_NEUES_FENSTER, IDC_SW_AENDERN, IDC_SW_KOPIEREN,
                   IDC_SW_LOESCHEN, IDC_SW_PROJEKTFENSTER}) {
        new TButton(this, id);
    }
    new TGlyphButton(this, IDC_SW_ZUKLAPPEN, 1515);
    new TGlyphButton(this, IDC_SW_AUFKLAPPEN, 3517);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDHELP, 3125);
    new TEdit(this, IDC_SW_ANTEIL, 32);
    new TEdit(this, IDC_SW_ENEV, 70);
    // Every display and selection call goes through baum_.
    baum_ = new TSftTree(this, IDC_SW_BAUM);
    // Three images from consecutive bitmap resources, handed to the tree in SetupWindow.
    for (int i = 0; i < 3; ++i) {
        bilder_[std::size_t(i)] = LoadBitmap(nullptr, 51 + i);
    }
    // Holds the context menu that EvKontext pops up.
    LoadMenu(nullptr, IDM_SOMMER, menue_);

    // Widths of the first three columns. The default text equals the member initialiser, so a
    // missing key leaves 150 for each column.
    char text[29] = {};
    GetPrivateProfileString("Einstellungen", "SWWindowSp", "150,150,150", text, sizeof text,
                            kGebplanIni);
    ProfileParseIntegers(text, Spaltenbreiten.data(), 3);
}

// Clears the pointer the client holds for this mode, plus the frame's back pointer, so neither is
// left pointing at this dialog. SommerEditorOeffnen set both.
TSWDialog::~TSWDialog() {
    if (auto* c = dynamic_cast<rarezevORARuzori*>(Client)) {
        (Modus ? c->SWA1Dialog : c->SWDialog) = nullptr;
    }
    if (Rahmen) {
        Rahmen->Dialog = nullptr;
    }
}

// Null when no overall project is open. Every list accessor below then returns null too.
TProjekt* TSWDialog::Variante() const {
    return OffenesProjekt ? OffenesProjekt->AktuellesProjekt : nullptr;
}

// In A1 mode the A1 room list is used, otherwise the plain one. FensterListe makes the same
// choice.
TISListImp<TSWRaum>* TSWDialog::Raeume() const {
    TProjekt* v = Variante();
    return v ? (Modus ? v->SWRaeumeA1 : v->SWRaeume) : nullptr;
}

TISListImp<TSWFenster>* TSWDialog::FensterListe() const {
    TProjekt* v = Variante();
    return v ? (Modus ? v->SWFensterA1 : v->SWFenster) : nullptr;
}

// For example, room A with window references 3 and 5, then room B without windows, gives {A,-},
// {A,3}, {A,5}, {B,-}, so row 3 is room B. ZeileSuchen, AuswahlErmitteln and EvAblegen rely on
// this order.
std::vector<TSWZeile> TSWDialog::Zeilen() const {
    std::vector<TSWZeile> zeilen;
    TISListImp<TSWRaum>* raeume = Raeume();
    TISListImp<TSWFenster>* fenster = FensterListe();
    // With no room list the result is empty, even if a window list exists.
    if (!raeume) {
        return zeilen;
    }
    for (TSWRaum* r : *raeume) {
        zeilen.push_back({r, nullptr});
        for (const TTypNummer& t : r->Fenster) {
            // A reference whose window is missing (a damaged file) has no row.
            TSWFenster* f =
                fenster
                    ? fenster->FirstThat([&t](const TSWFenster& x) { return x.Nummer == t.Nummer; })
                    : nullptr;
            if (f) {
                zeilen.push_back({r, f});
            }
        }
    }
    return zeilen;
}

// Looks up the room by the window's RaumNummer. Returns null if the window is null, no list
// exists, or no room matches.
TSWRaum* TSWDialog::RaumVon(const TSWFenster* f) const {
    TISListImp<TSWRaum>* raeume = Raeume();
    if (!f || !raeume) {
        return nullptr;
    }
    const int nummer = f->RaumNummer;
    return raeume->FirstThat([nummer](const TSWRaum& r) { return r.Nummer == nummer; });
}

// Target room for new or assigned windows: the selected room, otherwise the room of the selected
// window.
TSWRaum* TSWDialog::ZielRaum() const {
    return Raum ? Raum : RaumVon(Fenster);
}

// ---- Set-up ----

void TSWDialog::SetupWindow() {
    // The base set-up runs first, so the child controls exist before they are hidden and
    // configured.
    TDialog::SetupWindow();
    // In A1 mode the DIN title is hidden; otherwise the A1 title is hidden.
    if (auto* k =
            dynamic_cast<TControl*>(ChildWithId(Modus ? IDC_SW_TITEL_DIN : IDC_SW_TITEL_A1))) {
        k->ShowWindow(SW_HIDE);
    }
    if (auto* k =
            dynamic_cast<TControl*>(ChildWithId(Modus ? IDC_SW_HINWEIS_DIN : IDC_SW_HINWEIS_A1))) {
        k->ShowWindow(SW_HIDE);
    }

    // Four column headings from consecutive string resources, each cut to 29 characters.
    char titel[4][30];
    for (int i = 0; i < 4; ++i) {
        LoadString(nullptr, UINT(7588 + i), titel[i], sizeof titel[i]);
    }
    TBaumSpalte spalten[4];
    for (int i = 0; i < 4; ++i) {
        spalten[i].titel = titel[i];
        // The first three columns take their stored widths and column 3 gets -1. Names are
        // left-aligned, numbers right-aligned and the verdict centred.
        spalten[i].breite = i < 3 ? Spaltenbreiten[std::size_t(i)] : -1;
        spalten[i].ausrichtung = i == 0 ? BL_LINKS : i == 3 ? BL_MITTE : BL_RECHTS;
    }
    baum_->BilderSetzen(bilder_.data());
    baum_->SpaltenSetzen(spalten, 4);
    baum_->SchriftSetzen(schrift_);
    baum_->KopfschriftSetzen(schrift_);
    TBaumFarben farben = baum_->Farben();
    farben.hintergrund = RGB(255, 255, 255);
    baum_->FarbenSetzen(farben);
    baum_->ZiehartenSetzen(BL_ZIEHEN_HERAUS | BL_ZIEHEN_INNEN);
    // A stored first width of 0 makes the tree adjust its columns instead.
    if (Spaltenbreiten[0] == 0) {
        baum_->SpaltenAnpassen(-1);
    }
    // Starts with the first row selected.
    Zeile = 0;
    Aktualisieren();
}

// Widths are saved only once the base class agrees to close. Only the first three are stored, and
// widths the tree does not report keep their old values.
bool TSWDialog::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    const std::vector<int> b = baum_->Spaltenbreiten();
    for (std::size_t i = 0; i < 3 && i < b.size(); ++i) {
        Spaltenbreiten[i] = b[i];
    }
    char text[64] = {};
    ProfileMakeIntegers(text, sizeof text, Spaltenbreiten.data(), 3);
    WritePrivateProfileString("Einstellungen", "SWWindowSp", text, kGebplanIni);
    return true;
}

// ---- Display ----

void TSWDialog::Aktualisieren() {
    // The share is stored as a fraction. For example, 0.235 shows as "23.50". Without a project
    // both fields become empty.
    BaumAufbauen();
    TProjekt* v = Variante();
    char t[64] = {};
    if (v) {
        std::snprintf(t, sizeof t, "%3.2lf", v->f_Fenster * 100.0);
    }
    if (auto* e = dynamic_cast<TControl*>(ChildWithId(IDC_SW_ANTEIL))) {
        e->SetWindowText(t);
    }
    if (auto* e = dynamic_cast<TControl*>(ChildWithId(IDC_SW_ENEV))) {
        e->SetWindowText(v ? LadeText(v->SommerschutzPflicht ? 7586 : 7587).c_str() : "");
    }
}

void TSWDialog::RaumZeileAnzeigen(TSWRaum* r) {
    // A room row is shown as its name, S and S_max to three decimals, and a verdict text.
    const int zeile = baum_->ZeileEinfuegen(-1, Name(r->Name, sizeof r->Name).c_str());
    // A negative S_vorh means no result: S and S_max both show "--".
    const double s = r->S_vorh;
    baum_->ZellTextSetzen(zeile, 1, s >= 0 ? Zahl(s).c_str() : "--");
    baum_->ZellTextSetzen(zeile, 2, s >= 0 ? Zahl(r->S_max).c_str() : "--");
    UINT urteil;
    // Without NachweisA1 the verdict follows NachweisArt alone. With it, S is compared to S_max:
    // for example, S 0.080 against S_max 0.070 picks text 7476, while a negative S gives id 0,
    // shown as "--".
    if (!r->NachweisA1) {
        urteil = r->NachweisArt != 0 ? 7476 : 7475;
    } else {
        urteil = s < 0 ? 0 : s > r->S_max ? 7476 : 7475;
    }
    baum_->ZellTextSetzen(zeile, 3, urteil ? LadeText(urteil).c_str() : "--");
    // The cells take the control's colours; the verdict's text colour follows S and S_max
    // (S exactly 0 keeps the default).
    for (int spalte = 0; spalte < 4; ++spalte) {
        TBaumZelle z;
        z.zeile = zeile;
        z.spalte = spalte;
        z.hintergrund = BL_KEIN_HINTERGRUND;
        z.textfarbe = BL_STANDARDFARBE;
        if (spalte == 3) {
            if (s > 0) {
                // The colour always comes from S, whichever rule chose the text. For example, S
                // 0.05 with S_max 0.07 is green, and 0.09 is red.
                z.textfarbe = s > r->S_max ? kRot : kGruen;
            } else if (s < 0) {
                z.textfarbe = kSchwarz;
            }
        }
        baum_->ZelleSchreiben(z);
    }
}

// Remembers the top visible row so that the rebuild does not scroll the view.
void TSWDialog::BaumAufbauen() {
    const int oberste = baum_->ObersteZeile();
    baum_->AlleLoeschen();
    TSWRaum* letzter = nullptr;
    // A room can be expanded or collapsed only after its window rows exist. So each room's stored
    // BaumZustand is applied when the next room row starts, and once more after the loop for the
    // last room.
    auto klappen = [this](TSWRaum* r) {
        if (r) {
            const int z = ZeileSuchen(r->Nummer, 0);
            if (z >= 0 && baum_->HatUnterzeilen(z)) {
                baum_->Aufklappen(z, r->BaumZustand != 0);
            }
        }
    };
    for (const TSWZeile& z : Zeilen()) {
        if (!z.fenster) {
            klappen(letzter);
            letzter = z.raum;
            RaumZeileAnzeigen(z.raum);
        } else {
            // Windows taken from placed windows of one type share its name: each row says
            // which window it is.
            const int zeile = baum_->ZeileEinfuegen(
                -1, SWFensterBezeichnung(*z.raum, *FensterListe(), *z.fenster).c_str());
            // Window rows sit one level below their room.
            baum_->EbeneSetzen(zeile, 1);
        }
    }
    klappen(letzter);
    // The names tell the windows apart only where they are read whole.
    baum_->SpalteAufweiten(0);
    AuswahlWiederherstellen();
    // The old top row is restored first, then the selected row is scrolled into view if needed.
    if (oberste >= 0) {
        baum_->ObersteZeileSetzen(oberste);
    }
    if (Zeile >= 0) {
        baum_->ZeileZeigen(Zeile);
    }
}

// art 0 searches room rows by room number, and art 1 searches window rows by window number.
// Returns the row index, or -1 if there is no match. Zeilen() is rebuilt on every call.
int TSWDialog::ZeileSuchen(int nummer, int art) const {
    const std::vector<TSWZeile> zeilen = Zeilen();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const TSWZeile& z = zeilen[i];
        if (art == 0 && !z.fenster && z.raum->Nummer == nummer) {
            return int(i);
        }
        if (art == 1 && z.fenster && z.fenster->Nummer == nummer) {
            return int(i);
        }
    }
    return -1;
}

// -1 reads the caret row. Any other negative value, such as -2 from AuswahlWiederherstellen, just
// clears the selection. Raum and Fenster are always reset first; an index past the rows leaves
// both null but is still returned.
int TSWDialog::AuswahlErmitteln(int zeile) {
    if (zeile == -1) {
        zeile = baum_->Caret();
    }
    Raum = nullptr;
    Fenster = nullptr;
    if (zeile < 0) {
        return zeile;
    }
    const std::vector<TSWZeile> zeilen = Zeilen();
    if (std::size_t(zeile) < zeilen.size()) {
        if (zeilen[std::size_t(zeile)].fenster) {
            Fenster = zeilen[std::size_t(zeile)].fenster;
        } else {
            Raum = zeilen[std::size_t(zeile)].raum;
        }
    }
    return zeile;
}

void TSWDialog::AuswahlWiederherstellen() {
    int z = Zeile;
    // Walks upward until the tree accepts a row. For example, after the last of 7 rows is deleted,
    // Zeile 7 falls back to 6.
    while (z >= 0 && !baum_->Auswaehlen(z)) {
        --z;
    }
    // An empty tree selects nothing; the first row is taken once there are rows again.
    AuswahlErmitteln(z < 0 ? -2 : -1);
    // Clamped so that the next rebuild starts at the first row when nothing could be selected.
    Zeile = std::max(z, 0);
    KnoepfeAktualisieren();
}

// Only commands that need a selected room or window are switched. "Neuer Raum" stays enabled.
void TSWDialog::KnoepfeAktualisieren() {
    const bool an = Raum || Fenster;
    for (int id : {IDC_SW_NEUES_FENSTER, IDC_SW_PROJEKTFENSTER, IDC_SW_AENDERN, IDC_SW_KOPIEREN,
                   IDC_SW_LOESCHEN}) {
        if (TWindow* k = ChildWithId(id)) {
            k->EnableWindow(an);
        }
    }
}

// ---- The change epilogue ----

void TSWDialog::Aenderung() {
    // Callers set Zeile before calling this, so the rebuild below selects the row they chose.
    EditorAenderungMelden(2, 0);
    ProjektAlsGeaendertMarkieren();
    // The project-changed message refills the tree too; refilling now shows the change at
    // once and puts the selection on the row chosen by the command.
    BaumAufbauen();
}

// The shown S and S_max are stored in the room. Every change to a room or its windows recomputes
// them here before Aenderung rebuilds the tree.
void TSWDialog::RaumBerechnen(TSWRaum* raum) {
    TProjekt* v = Variante();
    if (raum && v) {
        raum->SWBerechnen(v->SommerKlimaregion, FensterListe(), Modus);
    }
}

// The text resource serves as a printf format with up to two string arguments, and null arguments
// become empty. Output is cut at 599 characters. Returns the MessageBox result.
int TSWDialog::Frage(UINT text, UINT titel, UINT art, const char* a, const char* b) {
    char t[600];
    std::snprintf(t, sizeof t, LadeText(text).c_str(), a ? a : "", b ? b : "");
    return MessageBox(GetHandle(), t, LadeText(titel).c_str(), art);
}

// ---- Commands ----

void TSWDialog::AlleAufklappen() {
    // BaumZustand lives in the project, so it is marked changed, but editors are not notified as
    // in Aenderung.
    if (TISListImp<TSWRaum>* raeume = Raeume()) {
        for (TSWRaum* r : *raeume) {
            r->BaumZustand = 1;
        }
    }
    BaumAufbauen();
    baum_->ObersteZeileSetzen(std::max(Zeile, 0));
    ProjektAlsGeaendertMarkieren();
}

void TSWDialog::AlleZuklappen() {
    if (TISListImp<TSWRaum>* raeume = Raeume()) {
        for (TSWRaum* r : *raeume) {
            r->BaumZustand = 0;
        }
    }
    BaumAufbauen();
    baum_->ObersteZeileSetzen(std::max(Zeile, 0));
    ProjektAlsGeaendertMarkieren();
}

void TSWDialog::NeuerRaum() {
    TISListImp<TSWRaum>* raeume = Raeume();
    if (!raeume) {
        return;
    }
    // The new number is the current count. For example, with 3 rooms the room gets Nummer 3 and a
    // name ending in " 4".
    const int nummer = raeume->GetItemsInContainer();
    auto* r = new TSWRaum;
    r->Nummer = std::int16_t(nummer);
    char name[64];
    std::snprintf(name, sizeof name, "%s%s%d", LadeText(7592).c_str(), " ", nummer + 1);
    TextKopieren(r->Name, sizeof r->Name, name);
    // A cancelled wizard discards the room before anything is added to the list.
    if (!RaumWizardStarten(*r, Modus, GetHandle())) {
        delete r;
        return;
    }
    raeume->Add(r);
    RaumBerechnen(r);
    // Looked up after Add, so that the new room's row exists in Zeilen().
    Zeile = ZeileSuchen(r->Nummer, 0);
    BaumAufbauen();
    baum_->ObersteZeileSetzen(std::max(Zeile, 0));
    Aenderung();
}

void TSWDialog::NeuesFenster() {
    TSWRaum* raum = ZielRaum();
    TProjekt* v = Variante();
    if (!raum || !v) {
        return;
    }
    // The limit is checked before the wizard, so the user never fills in a window that cannot be
    // added.
    if (AnzahlFenster(raum) >= SW_MAX_FENSTER) {
        Frage(8410, 7275, MB_OK | MB_ICONWARNING);
        return;
    }
    // Defaults offered in the wizard: g 0.6, orientation 0, tilt 90, glass share 0.8, area 0, F_C
    // 1.0. Only after the wizard succeeds does the project create the window and receive the
    // template's fields.
    TSWFenster vorlage;
    LoadString(nullptr, 7087, vorlage.Name, sizeof vorlage.Name);
    vorlage.g = 0.6;
    vorlage.Orientierung = 0;
    vorlage.Neigung = 90.0;
    vorlage.Glasanteil = 0.8;
    vorlage.Dachfenster = 0;
    vorlage.A = 0.0;
    LoadString(nullptr, 7593, vorlage.Sonnenschutz, sizeof vorlage.Sonnenschutz);
    vorlage.F_C = 1.0;
    if (!FensterWizardStarten(vorlage, Modus, GetHandle())) {
        return;
    }
    TSWFenster* f = v->SWFensterNeu(raum, Modus, nullptr);
    if (!f) {
        return;
    }
    WizardFelderKopieren(vorlage, *f, Modus);
    Zeile = ZeileSuchen(f->Nummer, 1);
    RaumBerechnen(raum);
    // Expands the room, so that the new window row is visible after the rebuild.
    raum->BaumZustand = 1;
    Aenderung();
}

// Like NeuesFenster but without a wizard: the project builds the window from the placed one.
void TSWDialog::PFensterAnRaum(TPFenster* platziert, TSWRaum* raum) {
    TProjekt* v = Variante();
    if (!v || !platziert || !raum) {
        return;
    }
    if (AnzahlFenster(raum) >= SW_MAX_FENSTER) {
        Frage(8410, 7275, MB_OK | MB_ICONWARNING);
        return;
    }
    TSWFenster* f = v->SWFensterNeu(raum, Modus, platziert);
    if (!f) {
        return;
    }
    Zeile = ZeileSuchen(f->Nummer, 1);
    RaumBerechnen(raum);
    raum->BaumZustand = 1;
    Aenderung();
}

void TSWDialog::ProjektfensterEinfuegen() {
    TProjekt* v = Variante();
    TISListImp<TSWRaum>* raeume = Raeume();
    // Without placed windows the dialog is not shown; a warning appears instead.
    if (!v || !v->PFenster || v->PFenster->IsEmpty()) {
        Frage(7595, 7594, MB_OK | MB_ICONWARNING);
        return;
    }
    TPFensterRaumZuordnenStruct daten;
    // Windows of one type carry one name: each entry says which window it is.
    for (TPFenster* pf : *v->PFenster) {
        daten.PFenster.texte.push_back(PlatziertBezeichnung(*v, *pf));
    }
    if (raeume) {
        for (TSWRaum* r : *raeume) {
            daten.Raeume.texte.push_back(Name(r->Name, sizeof r->Name));
        }
    }
    daten.PFenster.auswahl = 0;
    daten.Raeume.auswahl = 0;
    TPFensterRaumZuordnenDialog dialog(this, IDD_PFENSTER_RAUM, &daten);
    if (dialog.Execute() != IDOK) {
        return;
    }
    // The lists may have changed while the dialog was open: indexes are checked.
    const int p = daten.PFenster.auswahl;
    const int r = daten.Raeume.auswahl;
    if (!raeume || p < 0 || p >= v->PFenster->GetItemsInContainer() || r < 0 ||
        r >= raeume->GetItemsInContainer()) {
        return;
    }
    PFensterAnRaum((*v->PFenster)[p], (*raeume)[r]);
}

// Handles a placed window dropped onto this tree. The row under the drop mark becomes the
// selection, and its room, or its window's room, receives the window.
void TSWDialog::ProjektfensterZuordnen(TPFenster* platziert) {
    const int ziel = baum_->Zielzeile();
    baum_->ZielmarkeSetzen(-1, false);
    Zeile = AuswahlErmitteln(ziel);
    TSWRaum* raum = ZielRaum();
    if (!raum) {
        return;
    }
    PFensterAnRaum(platziert, raum);
}

// The wizards edit the object in place, and a cancel leaves it as it was. Find also binds this to
// a click on a row and to row activation.
void TSWDialog::Aendern() {
    if (Raum) {
        if (!RaumWizardStarten(*Raum, Modus, GetHandle())) {
            return;
        }
        RaumBerechnen(Raum);
    } else if (Fenster) {
        if (!FensterWizardStarten(*Fenster, Modus, GetHandle())) {
            return;
        }
        RaumBerechnen(RaumVon(Fenster));
    } else {
        return;
    }
    Aenderung();
    baum_->ObersteZeileSetzen(std::max(Zeile, 0));
}

void TSWDialog::Kopieren() {
    TProjekt* v = Variante();
    TISListImp<TSWRaum>* raeume = Raeume();
    if (!v || !raeume) {
        return;
    }
    if (Raum) {
        // The 30-byte buffer both pre-fills the question with the current name and receives the
        // answer, which becomes the copy's name.
        char name[30] = {};
        TextKopieren(name, sizeof name, Name(Raum->Name, sizeof Raum->Name));
        const std::string titel = LadeText(7597);
        const std::string frage = LadeText(7596);
        TInputDialog dialog(this, titel.c_str(), frage.c_str(), name, sizeof name);
        if (dialog.Execute() != IDOK) {
            return;
        }
        TSWRaum* kopie = v->SWRaumKopieren(Raum, Modus);
        if (!kopie) {
            return;
        }
        TextKopieren(kopie->Name, sizeof kopie->Name, name);
        kopie->BaumZustand = 1;
        Zeile = ZeileSuchen(kopie->Nummer, 0);
        Aenderung();
    } else if (Fenster) {
        TFensterRaumZuordnenStruct daten;
        TextKopieren(daten.Fenstername, sizeof daten.Fenstername,
                     Name(Fenster->Name, sizeof Fenster->Name));
        for (TSWRaum* r : *raeume) {
            daten.Raeume.texte.push_back(Name(r->Name, sizeof r->Name));
        }
        // Pre-selects the entry whose index equals the window's RaumNummer.
        daten.Raeume.auswahl = Fenster->RaumNummer;
        TFensterRaumZuordnenDialog dialog(this, IDD_FENSTER_RAUM, &daten);
        if (dialog.Execute() != IDOK) {
            return;
        }
        const int i = daten.Raeume.auswahl;
        if (i < 0 || i >= raeume->GetItemsInContainer()) {
            return;
        }
        TSWRaum* ziel = (*raeume)[i];
        // The same limit as elsewhere: with SW_MAX_FENSTER windows already present the copy is
        // refused.
        if (AnzahlFenster(ziel) > SW_MAX_FENSTER - 1) {
            Frage(8411, 7276, MB_OK | MB_ICONWARNING);
            return;
        }
        FensterKopieren(Fenster, ziel);
    }
}

void TSWDialog::FensterKopieren(TSWFenster* fenster, TSWRaum* raum) {
    TProjekt* v = Variante();
    if (!v || !fenster || !raum) {
        return;
    }
    v->SWFensterKopieren(fenster, raum, Modus);
    // Afterwards the target room is expanded and its row is selected.
    raum->BaumZustand = 1;
    Zeile = ZeileSuchen(raum->Nummer, 0);
    Aenderung();
}

void TSWDialog::FensterVerschieben(TSWFenster* fenster, TSWRaum* raum) {
    TProjekt* v = Variante();
    if (!v || !fenster || !raum) {
        return;
    }
    Fenster = nullptr; // the moved window is deleted
    v->SWFensterVerschieben(fenster, raum, Modus);
    raum->BaumZustand = 1;
    Zeile = ZeileSuchen(raum->Nummer, 0);
    Aenderung();
}

void TSWDialog::Loeschen() {
    TProjekt* v = Variante();
    if (Fenster && v) {
        const std::string name = Name(Fenster->Name, sizeof Fenster->Name);
        if (Frage(7598, 7328, MB_YESNO | MB_ICONWARNING, name.c_str()) != IDYES) {
            return;
        }
        // The numbers are kept because deletion works by number and Fenster is cleared before it.
        // If deletion fails, a warning appears and the tree is left as it was.
        const short nummer = Fenster->Nummer;
        const short raumNummer = Fenster->RaumNummer;
        Fenster = nullptr;
        if (!v->SWFensterLoeschen(nummer, Modus)) {
            Frage(7599, 7328, MB_OK | MB_ICONWARNING);
            return;
        }
        Zeile = ZeileSuchen(raumNummer, 0);
        Aenderung();
    } else if (Raum && v) {
        const std::string name = Name(Raum->Name, sizeof Raum->Name);
        if (Frage(7601, 7600, MB_YESNO | MB_ICONWARNING, name.c_str()) != IDYES) {
            return;
        }
        const short nummer = Raum->Nummer;
        Raum = nullptr;
        if (!v->SWRaumLoeschen(nummer, Modus)) {
            Frage(7602, 7600, MB_OK | MB_ICONWARNING);
            return;
        }
        // After a room is deleted, the caret row is kept, or the first row if there is none.
        Zeile = std::max(baum_->Caret(), 0);
        Aenderung();
    } else {
        Frage(7604, 7603, MB_OK | MB_ICONWARNING);
    }
}

void TSWDialog::Datenblatt() {
    // Uses the dialog's own client, otherwise the frame's. The report id follows the mode.
    TMDIClient* client = Client ? Client : (Rahmen ? Rahmen->GetMDIClient() : nullptr);
    if (client) {
        BerichtfensterOeffnen(*client, Modus ? 6106 : 6105);
    }
}

void TSWDialog::CmSchliessen() {
    // While an in-place edit is open, IDOK ends that edit and the dialog stays open.
    if (EditFeld) {
        EvEditEnde();
        return;
    }
    if (Rahmen) {
        Rahmen->Schliessen();
    } else {
        CloseWindow(IDOK);
    }
}

void TSWDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_SOMMER);
}

// ---- Tree notifications ----

void TSWDialog::EvAuswahl() {
    Zeile = AuswahlErmitteln(-1);
    KnoepfeAktualisieren();
}

void TSWDialog::EvAufklappen() {
    const int z = baum_->Meldungszeile();
    if (z < 0) {
        return;
    }
    const bool war = baum_->Aufgeklappt(z);
    // Ctrl held is passed to the tree as alle. The new state is stored only when the row is a
    // room; window rows have no state.
    const bool alle = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    baum_->Aufklappen(z, !war, alle);
    baum_->Auswaehlen(z);
    Zeile = AuswahlErmitteln(z);
    if (Raum) {
        Raum->BaumZustand = war ? 0 : 1;
    }
    KnoepfeAktualisieren();
}

void TSWDialog::EvZiehen() {
    TBaumZiehdaten* d = baum_->Ziehdaten();
    if (!d) {
        return;
    }
    // Drags are allowed only within this tree. ZielBaum remembers which tree shows a drop mark, so
    // that it can be cleared later.
    if (d->fenster == baum_->GetHandle()) {
        if (ZielBaum && ZielBaum != baum_) {
            ZielBaum->ZielmarkeSetzen(-1, false);
        }
        ZielBaum = baum_;
        d->erlaubt = TRUE;
        d->cursor = d->kopieren ? BL_CURSOR_KOPIEREN : BL_CURSOR_VERSCHIEBEN;
    } else {
        if (ZielBaum) {
            ZielBaum->ZielmarkeSetzen(-1, false);
        }
        baum_->ZielmarkeSetzen(-1, false);
        ZielBaum = nullptr;
        d->erlaubt = FALSE;
        d->cursor = BL_CURSOR_KEIN_ZIEL;
    }
}

void TSWDialog::EvZiehenEnde() {
    if (ZielBaum) {
        ZielBaum->ZielmarkeSetzen(-1, false);
    }
    baum_->ZielmarkeSetzen(-1, false);
    ZielBaum = nullptr;
}

void TSWDialog::EvAblegen() {
    TBaumZiehdaten* d = baum_->Ziehdaten();
    TProjekt* v = Variante();
    const int ziel = baum_->Zielzeile();
    baum_->ZielmarkeSetzen(-1, false);
    // Drops from other windows, and drops without a source or target row, only clear the marks.
    if (!d || !v || d->fenster != baum_->GetHandle() || d->quellzeile < 0 || ziel < 0) {
        EvZiehenEnde();
        return;
    }
    const bool kopieren = d->kopieren != 0;
    const std::vector<TSWZeile> zeilen = Zeilen();
    // The target room is the room of the target row, whether that row is a room or one of its
    // windows.
    TSWRaum* zielRaum =
        std::size_t(ziel) < zeilen.size() ? zeilen[std::size_t(ziel)].raum : nullptr;
    // The dragged row is the selection.
    Zeile = AuswahlErmitteln(d->quellzeile);
    // A window is refused when the target is full. A copy asks first, a move into its own room is
    // refused with a message, and a move to another room asks first.
    if (Fenster) {
        TSWFenster* f = Fenster;
        if (zielRaum) {
            const std::string name = Name(f->Name, sizeof f->Name);
            const std::string raumName = Name(zielRaum->Name, sizeof zielRaum->Name);
            if (AnzahlFenster(zielRaum) >= SW_MAX_FENSTER) {
                Frage(8410, 7275, MB_OK | MB_ICONWARNING);
            } else if (kopieren) {
                if (Frage(7286, 7276, MB_OKCANCEL | MB_ICONWARNING, name.c_str(),
                          raumName.c_str()) == IDOK) {
                    FensterKopieren(f, zielRaum);
                }
            } else if (zielRaum == RaumVon(f)) {
                Frage(7289, 7605, MB_OK | MB_ICONWARNING, name.c_str(), raumName.c_str());
            } else if (Frage(7290, 7605, MB_OKCANCEL | MB_ICONWARNING, name.c_str(),
                             raumName.c_str()) == IDOK) {
                FensterVerschieben(f, zielRaum);
            }
        }
    } else if (Raum && zielRaum && zielRaum != Raum) {
        if (kopieren) {
            TSWRaum* kopie = v->SWRaumKopieren(Raum, Modus);
            if (kopie) {
                v->SWRaumVerschieben(kopie, zielRaum->Nummer, Modus);
                Zeile = ZeileSuchen(kopie->Nummer, 0);
            }
        } else {
            v->SWRaumVerschieben(Raum, zielRaum->Nummer, Modus);
            Zeile = ZeileSuchen(zielRaum->Nummer, 0);
        }
        Aenderung();
    }
    EvZiehenEnde();
}

void TSWDialog::EvEditBeginn() {
    if (EditFeld) {
        return;
    }
    const int z = baum_->Caret();
    const int s = baum_->Klickspalte();
    // Only cells of column 0 are edited, on a double-click with a caret row.
    if (z < 0 || s != 0) {
        return;
    }
    TRect zelle;
    if (!baum_->ZellRechteck(z, s, zelle)) {
        return;
    }
    Zeile = AuswahlErmitteln(z);
    baum_->SpalteZeigen(s);
    baum_->ZeileZeigen(z);
    // The rectangle is fetched again, because scrolling the cell into view moved it.
    baum_->ZellRechteck(z, s, zelle);
    EditZeile = z;
    EditSpalte = s;
    baum_->SendMessage(BLM_EDITIEREN, 2);
    // A window's row shows more than its name: the name alone is edited.
    const std::string text =
        Fenster ? Name(Fenster->Name, sizeof Fenster->Name) : baum_->ZellText(z, s);
    // The edit is a child of its tree, so that its id cannot meet one of the dialog's.
    EditFeld = new TEdit(baum_, IDC_SW_EDIT, text.c_str(), zelle.left, zelle.top, zelle.Width(),
                         zelle.Height() + 4, 80);
    EditFeld->Attr.Style |= WS_BORDER | ES_AUTOHSCROLL;
    EditFeld->Create();
    DialogSchriftSetzen(*EditFeld, "MS Sans Serif", MulDiv(8, 96, 72), true);
    EditFeld->SetSelection(0, 0x7FFF);
    EditFeld->ShowWindow(SW_SHOW);
    EditFeld->SetFocus();
}

void TSWDialog::EvEditEnde() {
    EditBeenden();
}

bool TSWDialog::EditBeenden() {
    if (!EditFeld) {
        return true;
    }
    // Text is capped at 79 characters. An empty name is refused, keeps the focus, and returns
    // false.
    const std::string text = EditFeld->GetTextString().substr(0, 79);
    if (text.empty()) {
        MessageBox(GetHandle(), LadeText(7343).c_str(), LadeText(7344).c_str(),
                   MB_OK | MB_ICONHAND | MB_TASKMODAL);
        EditFeld->SetFocus();
        return false;
    }
    baum_->ZellTextSetzen(EditZeile, EditSpalte, text.c_str());
    // The stored name is cut to 29 characters. The cell shows the longer text until the tree is
    // rebuilt.
    const std::string name = text.substr(0, 29);
    bool geaendert = false;
    if (Raum) {
        TextKopieren(Raum->Name, sizeof Raum->Name, name);
        geaendert = true;
    } else if (Fenster) {
        TextKopieren(Fenster->Name, sizeof Fenster->Name, name);
        geaendert = true;
    }
    EditEntfernen();
    if (geaendert) {
        Aenderung();
    }
    return true;
}

void TSWDialog::EvEditAbbruch() {
    EditEntfernen();
}

void TSWDialog::EditEntfernen() {
    if (!EditFeld) {
        return;
    }
    // Focus is read before the edit is destroyed. EditFeld is cleared first, so no later call uses
    // the deleted object.
    const bool fokus = EditFeld->HasFocus();
    TEdit* e = EditFeld;
    EditFeld = nullptr;
    e->Destroy();
    delete e;
    baum_->SendMessage(BLM_EDITIEREN, 0);
    if (fokus) {
        baum_->SetFocus();
    }
}

void TSWDialog::EvKontext() {
    // Ends any mouse mode in the tree before the popup takes over.
    baum_->SendMessage(WM_CANCELMODE);
    if (TMenu* popup = menue_.GetSubMenu(0)) {
        TrackPopupMenu(*popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, KontextmenuePunkt(*baum_), *this);
    }
}

// ---- Response table ----

bool TSWDialog::Find(TEreignis& e) {
    using T = TSWDialog;
    // Built once. Buttons and menu commands share handlers, and anything not listed goes to
    // TDialog.
    static const TAntworten<T> tabelle =
        TAntworten<T>()
            .Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDOK, &T::CmSchliessen)
            .Befehl(IDC_SW_AUFKLAPPEN, &T::AlleAufklappen)
            .Befehl(IDC_SW_ZUKLAPPEN, &T::AlleZuklappen)
            .Befehl(IDC_SW_NEUER_RAUM, &T::NeuerRaum)
            .Befehl(CM_SW_NEUER_RAUM, &T::NeuerRaum)
            .Befehl(IDC_SW_NEUES_FENSTER, &T::NeuesFenster)
            .Befehl(CM_SW_NEUES_FENSTER, &T::NeuesFenster)
            .Befehl(IDC_SW_PROJEKTFENSTER, &T::ProjektfensterEinfuegen)
            .Befehl(IDC_SW_AENDERN, &T::Aendern)
            .Befehl(CM_SW_AENDERN, &T::Aendern)
            .Befehl(IDC_SW_KOPIEREN, &T::Kopieren)
            .Befehl(CM_SW_KOPIEREN, &T::Kopieren)
            .Befehl(IDC_SW_LOESCHEN, &T::Loeschen)
            .Befehl(CM_SW_LOESCHEN, &T::Loeschen)
            .Befehl(CM_SW_DATENBLATT, &T::Datenblatt)
            .Meldung(IDC_SW_BAUM, BLN_AUSWAHL, &T::EvAuswahl)
            .Meldung(IDC_SW_BAUM, BLN_ZEILE_KLICK, &T::Aendern)
            .Meldung(IDC_SW_BAUM, BLN_ZEILE_AKTIVIERT, &T::Aendern)
            .Meldung(IDC_SW_BAUM, BLN_AUFKLAPPEN_MAUS, &T::EvAufklappen)
            .Meldung(IDC_SW_BAUM, BLN_AUFKLAPPEN_TASTE, &T::EvAufklappen)
            .Meldung(IDC_SW_BAUM, BLN_ZIEHEN_BEGINN, &T::EvZiehen)
            .Meldung(IDC_SW_BAUM, BLN_ZIEHEN, &T::EvZiehen)
            .Meldung(IDC_SW_BAUM, BLN_ABLEGEN, &T::EvAblegen)
            .Meldung(IDC_SW_BAUM, BLN_ZIEHEN_ABBRUCH, &T::EvZiehenEnde)
            .Meldung(IDC_SW_BAUM, BLN_ZELLE_DOPPELKLICK, &T::EvEditBeginn)
            .Meldung(IDC_SW_BAUM, BLN_EDIT_ABBRUCH, &T::EvEditAbbruch)
            .Meldung(IDC_SW_BAUM, BLN_EDIT_ENDE, &T::EvEditEnde)
            .Meldung(IDC_SW_BAUM, BLN_KONTEXT_TASTE, &T::EvKontext)
            .Meldung(IDC_SW_BAUM, BLN_KONTEXT_MAUS, &T::EvKontext);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- The frame ----

TSWWindow::TSWWindow(TMDIClient& client, const char* title, TWindow* clientWnd)
    : TMDIChild(client, title, clientWnd) {
    // Maximised on small screens: below 1100 pixels wide with a large system font, below 1000
    // otherwise.
    const bool gross = SystemSchriftHoehe() > 18;
    const int bildschirm = GetSystemMetrics(SM_CXSCREEN);
    if ((gross && bildschirm < 1100) || (!gross && bildschirm < 1000)) {
        Attr.Style |= WS_MAXIMIZE;
    }
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = gross ? 1050 : 780;
    Attr.H = gross ? 600 : 480;
}

// Clears the dialog's back pointer and removes this window from the registry that FensterEintragen
// filled.
TSWWindow::~TSWWindow() {
    if (Dialog) {
        Dialog->Rahmen = nullptr;
    }
    FensterAustragen(this);
}

// Refreshes the tree and fields whenever the project reports a change, as long as the dialog
// window exists.
LRESULT TSWWindow::EvProjektAenderung(WPARAM, LPARAM) {
    if (Dialog && Dialog->IsWindow()) {
        Dialog->Aktualisieren();
    }
    return 0;
}

bool TSWWindow::Find(TEreignis& e) {
    static const TAntworten<TSWWindow> tabelle =
        TAntworten<TSWWindow>().Nachricht(WM_PROJEKTAENDERUNG, &TSWWindow::EvProjektAenderung);
    return tabelle.Suchen(this, e) || TMDIChild::Find(e);
}

// ---- Opening ----

namespace {

// The registered window of the mode, or null.
TSWWindow* Offen(int modus) {
    return dynamic_cast<TSWWindow*>(modus ? SWA1RaumWindow : SWRaumWindow);
}

} // namespace

TSWWindow* SommerEditorOeffnen(TMDIClient& client, int modus) {
    // At most one editor per mode: an open one is brought to the front and returned.
    if (TSWWindow* f = Offen(modus)) {
        f->BringWindowToTop();
        f->Aktivieren();
        return f;
    }
    auto* dialog = new TSWDialog(nullptr, IDD_SOMMER, modus);
    const std::string titel = LadeText(modus ? 7051 : 7050);
    auto* rahmen = new TSWWindow(client, titel.c_str(), dialog);
    // The pointers are linked up before Create, so the dialog has its frame and client during
    // set-up.
    rahmen->Dialog = dialog;
    dialog->Rahmen = rahmen;
    dialog->Client = &client;
    if (auto* c = dynamic_cast<rarezevORARuzori*>(&client)) {
        (modus ? c->SWA1Dialog : c->SWDialog) = dialog;
    }
    FensterEintragen(modus ? SWA1RaumWindow : SWRaumWindow, rahmen);
    rahmen->Create();
    return rahmen;
}

void SommerEditorEinrichten() {
    for (int modus : {0, 1}) {
        // Each report id opens the editor of its mode; the title and the int argument are ignored.
        BerichtFabrikSetzen(UINT(modus ? 6104 : 6103),
                            [modus](TMDIClient& client, const char*, int) -> TWindow* {
                                return SommerEditorOeffnen(client, modus);
                            });
    }
}

// Returns the tree of an open editor whose handle is fenster, or null.
TSftTree* SommerBaumUnter(HWND fenster) {
    for (int modus : {0, 1}) {
        TSWWindow* f = Offen(modus);
        if (fenster && f && f->Dialog && f->Dialog->IsWindow() &&
            f->Dialog->Baum()->GetHandle() == fenster) {
            return f->Dialog->Baum();
        }
    }
    return nullptr;
}

// Hands a placed window dropped onto an editor's tree to that editor. Returns true if an editor
// took it.
bool SommerEditorAblegen(HWND fenster, TPFenster* platziert) {
    bool genommen = false;
    for (int modus : {0, 1}) {
        TSWWindow* f = Offen(modus);
        if (platziert && fenster && f && f->Dialog && f->Dialog->IsWindow() &&
            f->Dialog->Baum()->GetHandle() == fenster) {
            f->Dialog->ProjektfensterZuordnen(platziert);
            genommen = true;
        }
    }
    return genommen;
}

// Clears the drop mark in each open editor's tree.
void SommerZielmarkenEntfernen() {
    for (int modus : {0, 1}) {
        TSWWindow* f = Offen(modus);
        if (f && f->Dialog && f->Dialog->IsWindow()) {
            f->Dialog->Baum()->ZielmarkeSetzen(-1, false);
        }
    }
}
