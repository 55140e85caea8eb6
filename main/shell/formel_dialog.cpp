/*
 * Shows a formula collection as a tree with three columns (name, formula, variables). The built-in
 * formulas come from text resources and are grouped under fixed heading rows; the user's own
 * formulas follow, read from a file in the user data folder. The dialog template and context menu
 * are registered before the base dialog is built. The collection is opened in SetupWindow and
 * written back in CmOk. Fuellen rebuilds the whole tree, so rows up to FORMEL_EIGENE are table
 * rows and own formula i is row FORMEL_EIGENE + 1 + i. Formel holds the texts of the chosen row,
 * and a cell edit changes only own formulas.
 */
#include "main/shell/formel_dialog.h"

#include "main/shell/baum_zellen.h"
#include "main/shell/dialog_knoepfe.h"
#include "main/shell/shell_zustand.h"
#include "model/dateifehler.h"
#include "platform/kern/profile.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"

#include <filesystem>
#include <iterator>

namespace {

// Style shared by every push button of the template; WS_GROUP is added only where a new tab group
// starts.
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// Control templates in dialog units: the tree 102 on the left and the buttons on the right; 511
// and 515 are the expand-all and collapse-all buttons wired in Find.
const TSteuerVorlage kSteuer[] = {
    {"SftTree/DLL", 102, "", 7, 7, 330, 196, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 511, "", 344, 7, 24, 14, kKnopf | WS_GROUP},
    {"BUTTON", 515, "", 372, 7, 24, 14, kKnopf},
    {"BUTTON", 103, "Neu", 344, 30, 70, 14, kKnopf},
    {"BUTTON", 110, "Löschen", 344, 47, 70, 14, kKnopf},
    {"BUTTON", 105, "Formel verwenden", 344, 64, 70, 14, kKnopf},
    {"BUTTON", IDOK, "OK", 344, 155, 70, 14, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 344, 172, 70, 14, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 344, 189, 70, 14, kKnopf},
};

const TDialogVorlage kVorlage = {IDD_FORMELSAMMLUNG,
                                 "Formelsammlung",
                                 0,
                                 0,
                                 421,
                                 210,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

// Context menu of the tree: one popup whose items 12110 to 12112 run the same handlers as the
// buttons Neu, Löschen and Formel verwenden.
const TMenueVorlage kMenue[] = {
    {0, MF_POPUP, 0, "Funktionen bearbeiten"},
    {1, MF_STRING, 12110, "Neu"},
    {1, MF_STRING, 12111, "Löschen"},
    {1, MF_STRING, 12112, "Formel verwenden"},
};

// Name, formula and variables of each built-in row; a category row holds its title's number
// and zeros.
struct TEingebaut {
    int name;
    int formel;
    int variablen;
};
// Tree rows from the top: the 33 entries fill rows 0 to FORMEL_EIGENE, with the heading rows 0,
// 13, 19 and 32 of kKategorien among them.
const TEingebaut kEingebaut[FORMEL_EIGENE + 1] = {
    {7101, 0, 0},          {20001, 20010, 20017}, {20002, 20010, 20019}, {20020, 20024, 20022},
    {20003, 20010, 20021}, {20026, 20031, 20028}, {20004, 20011, 20023}, {20005, 20011, 20025},
    {20006, 20011, 20027}, {20015, 20018, 20016}, {20007, 20012, 20029}, {20008, 20013, 20030},
    {20009, 20014, 20030}, {7102, 0, 0},          {20091, 20093, 20092}, {20094, 20096, 20095},
    {20097, 20099, 20098}, {20100, 20102, 20101}, {20103, 20105, 20104}, {7103, 0, 0},
    {20036, 20037, 20038}, {20041, 20042, 20043}, {20048, 20049, 20050}, {20079, 20080, 20081},
    {20083, 20084, 20085}, {20088, 20089, 20090}, {20054, 20055, 20056}, {20058, 20059, 20060},
    {20062, 20063, 20064}, {20067, 20068, 20069}, {20070, 20071, 20072}, {20074, 20075, 20076},
    {7104, 0, 0},
};
// Index k pairs with Offen[k]; heading 32 stands above the own formulas, which is why Neu opens
// Offen[3].
constexpr int kKategorien[4] = {0, 13, 19, 32};

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

} // namespace

// Any other row is no heading, including negative rows and own formulas.
bool IstKategorie(int zeile) {
    for (int k : kKategorien) {
        if (k == zeile) {
            return true;
        }
    }
    return false;
}

// Returns -2 for a row of own formulas, and -1 for a negative row, a column outside 0 to 2, or a
// heading's formula or variables column. Example: row 1, column 1 gives 20010; row 13, column 0
// gives 7102, and column 1 gives -1.
int FormelTextNummer(int zeile, int spalte) {
    if (zeile > FORMEL_EIGENE) {
        return -2;
    }
    if (zeile < 0 || spalte < 0 || spalte > 2) {
        return -1;
    }
    const TEingebaut& e = kEingebaut[zeile];
    if (IstKategorie(zeile)) {
        return spalte == 0 ? e.name : -1;
    }
    return spalte == 0 ? e.name : spalte == 1 ? e.formel : e.variablen;
}

// Registers the template and the menu under their ids, so that the base dialog and LoadMenu can
// look them up.
void FormelsammlungVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_FUNKTIONEN, kMenue, std::size(kMenue));
}

// The comma operator registers the templates before TDialog's constructor receives resId. schrift_
// asks for 8-point type at 96 dpi: MulDiv(8, 96, 72) rounds to 11, negated for character height.
TVolumenFunktionenDialog::TVolumenFunktionenDialog(TWindow* parent, int resId, int modus)
    : TDialog(parent, (FormelsammlungVorlagenRegistrieren(), resId)), Modus(modus),
      sammlung_(std::make_unique<TFormelSammlung>(FormelsammlungOrdner().c_str())),
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72)), mehrzeilig_(LoadBitmap(nullptr, 60)) {
    if (mehrzeilig_.IsNull()) {
        // "The text goes on": three dots, when the program's resources bring no picture.
        static const char* const punkte[] = {"         ", "         ", "         ", "         ",
                                             "         ", "         ", "# # # #  ", "         "};
        mehrzeilig_ = MonochromBitmap(punkte, 8);
    }
    baum_ = new TSftTree(this, 102);
    for (int id : {103, 110, 105}) {
        new TButton(this, id);
    }
    // 515 collapses and 511 expands all headings; StandardKnoepfe adds the glyphs of OK, Abbruch
    // and Hilfe.
    new TGlyphButton(this, 515, 1515);
    new TGlyphButton(this, 511, 3517);
    StandardKnoepfe(this);
    // Loads the context menu registered above into menue_, which Menue shows.
    LoadMenu(nullptr, IDM_FUNKTIONEN, menue_);
}

TVolumenFunktionenDialog::~TVolumenFunktionenDialog() = default;

void TVolumenFunktionenDialog::SetupWindow() {
    // The base class runs first, so the controls exist before the tree is filled.
    TDialog::SetupWindow();
    // 0 and -1 are the two failures reported below; the dialog still opens and shows the built-in
    // formulas.
    OeffnenErgebnis = sammlung_->Oeffnen();
    if (OeffnenErgebnis == 0 || OeffnenErgebnis == -1) {
        const char* text =
            OeffnenErgebnis == 0
                ? "Fehler bei Datei öffnen.\nAnwenderformelsammlung steht nicht zur "
                  "Verfügung!\falsches Dateiformat!"
                : "Fehler bei Datei öffnen. \nAnwenderformelsammlung steht nicht zur "
                  "Verfügung!\falsche Versionsnummer!";
        MessageBox(GetHandle(), A(text).c_str(), A("Formelsammlung öffnen").c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
    const TBitmap bilder[3] = {LoadBitmap(nullptr, 51), LoadBitmap(nullptr, 52),
                               LoadBitmap(nullptr, 53)};
    baum_->BilderSetzen(bilder);
    const TBaumSpalte spalten[3] = {
        {170, BL_LINKS, 0, "Name"}, {230, BL_LINKS, 0, "Formel"}, {-1, BL_LINKS, 0, "Variablen"}};
    baum_->SpaltenSetzen(spalten, 3);
    baum_->SchriftSetzen(schrift_);
    baum_->KopfschriftSetzen(schrift_);
    Fuellen();
    ZeileWaehlen(0);
    KnoepfeSetzen();
}

// Rows are kEingebaut rows up to FORMEL_EIGENE, then the own formulas; the open state of each
// heading comes back from Offen.
void TVolumenFunktionenDialog::Fuellen() {
    baum_->AlleLoeschen();
    // A cell shows only the text before the first CR or LF, and text with more lines also gets the
    // mehrzeilig_ picture; "a*b\r\nc" shows "a*b" with the dots.
    auto zelle = [this](int r, int s, const std::string& text) {
        const std::size_t bruch = text.find_first_of("\r\n");
        baum_->ZellTextSetzen(r, s, text.substr(0, bruch).c_str());
        if (bruch != std::string::npos) {
            TBaumZelle z;
            z.maske = BLZ_BILD;
            z.zeile = r;
            z.spalte = s;
            z.bild = &mehrzeilig_;
            baum_->ZelleSchreiben(z);
        }
    };
    for (int z = 0; z <= FORMEL_EIGENE; ++z) {
        const int r = baum_->ZeileEinfuegen(-1, "");
        // A heading holds only its name, at level 0; formula rows sit at level 1 below it.
        if (IstKategorie(z)) {
            baum_->ZellTextSetzen(r, 0, LadeText(UINT(FormelTextNummer(z, 0))).c_str());
            baum_->EbeneSetzen(r, 0);
            continue;
        }
        baum_->EbeneSetzen(r, 1);
        for (int s = 0; s < 3; ++s) {
            zelle(r, s, LadeText(UINT(FormelTextNummer(z, s))));
        }
    }
    // Own formulas follow in collection order, so they hang under the last heading.
    for (int i = 0; i < sammlung_->Anzahl(); ++i) {
        const TFormel& f = (*sammlung_)[i];
        const int r = baum_->ZeileEinfuegen(-1, "");
        baum_->EbeneSetzen(r, 1);
        zelle(r, 0, f.Name);
        zelle(r, 1, f.Formel);
        zelle(r, 2, f.Variablen);
    }
    for (int k = 0; k < 4; ++k) {
        baum_->Aufklappen(kKategorien[k], Offen[std::size_t(k)]);
    }
}

// Negative when no row is selected; callers treat that as no row.
int TVolumenFunktionenDialog::Zeile() const {
    return baum_->Auswahl();
}

// EditBeginnen and ZeileAufklappen work from the caret, the buttons from the selection, so both
// are set.
void TVolumenFunktionenDialog::ZeileWaehlen(int zeile) {
    baum_->Auswaehlen(zeile);
    baum_->CaretSetzen(zeile);
    baum_->ZeileZeigen(zeile);
}

// Löschen is enabled only for own formulas, and Formel verwenden for any formula row.
void TVolumenFunktionenDialog::KnoepfeSetzen() {
    const int r = Zeile();
    ChildWithId(110)->EnableWindow(r > FORMEL_EIGENE);
    ChildWithId(105)->EnableWindow(r >= 0 && !IstKategorie(r));
}

// An own formula is copied whole from the collection; a built-in one gets its three texts from the
// resources; a heading or no row leaves Formel as it is.
void TVolumenFunktionenDialog::AuswahlGeaendert() {
    KnoepfeSetzen();
    const int r = Zeile();
    if (r > FORMEL_EIGENE) {
        // Own row r is collection index r - FORMEL_EIGENE - 1; the check keeps a row past the
        // collection's end from reading it.
        if (r - FORMEL_EIGENE - 1 < sammlung_->Anzahl()) {
            Formel = (*sammlung_)[r - FORMEL_EIGENE - 1];
        }
    } else if (r >= 0 && !IstKategorie(r)) {
        // Built-in formulas carry no angle unit: the kind stays as it was.
        Formel.Name = LadeText(UINT(FormelTextNummer(r, 0)));
        Formel.Formel = LadeText(UINT(FormelTextNummer(r, 1)));
        Formel.Variablen = LadeText(UINT(FormelTextNummer(r, 2)));
    }
}

void TVolumenFunktionenDialog::Neu() {
    // The buffer holds at most 48 characters and the terminating zero; a cancelled question
    // changes nothing.
    char name[49] = {};
    if (!FormelnameFragen(this, name, sizeof name)) {
        return;
    }
    sammlung_->Einfuegen(TFormel(name, "", "", '0'));
    // Opens the own-formulas heading so the new row shows after the rebuild, and finds the row by
    // name rather than assuming it is last.
    Offen[3] = true;
    Fuellen();
    ZeileWaehlen(FORMEL_EIGENE + 1 + sammlung_->Suchen(name));
    // The new formula is the chosen one, so that "Löschen" right after removes it.
    AuswahlGeaendert();
}

void TVolumenFunktionenDialog::Loeschen() {
    const int r = Zeile();
    if (r <= FORMEL_EIGENE) {
        return;
    }
    // Formel.Name comes from the selected row through AuswahlGeaendert.
    sammlung_->Loeschen(Formel.Name);
    // The first formula of that name went: with two of one name it need not be this row.
    Fuellen();
    // Deleting the first own formula, at row FORMEL_EIGENE + 1, selects the heading row above it.
    ZeileWaehlen(r - 1);
    AuswahlGeaendert();
}

void TVolumenFunktionenDialog::Verwenden() {
    const int r = Zeile();
    if (r < 0 || IstKategorie(r)) {
        return;
    }
    // Gewaehlt tells the caller a formula was taken; CmOk saves and closes, or, with a cell edit
    // open, only ends the edit.
    Gewaehlt = true;
    CmOk();
}

// AlleAuf does the same with every heading open.
void TVolumenFunktionenDialog::AlleZu() {
    Offen.fill(false);
    Fuellen();
    ZeileWaehlen(0);
    KnoepfeSetzen();
}

void TVolumenFunktionenDialog::AlleAuf() {
    Offen.fill(true);
    Fuellen();
    ZeileWaehlen(0);
    KnoepfeSetzen();
}

void TVolumenFunktionenDialog::ZeileAufklappen() {
    int r = baum_->Meldungszeile();
    if (r < 0) {
        r = baum_->Caret();
    }
    if (r < 0) {
        return;
    }
    // Only heading rows record the new state in Offen, so the next Fuellen keeps it.
    const bool auf = !baum_->Aufgeklappt(r);
    baum_->Aufklappen(r, auf, GetKeyState(VK_CONTROL) < 0);
    for (int k = 0; k < 4; ++k) {
        if (kKategorien[k] == r) {
            Offen[std::size_t(k)] = auf;
        }
    }
}

void TVolumenFunktionenDialog::EditBeginnen() {
    if (ZellEdit) {
        return;
    }
    const int r = baum_->Caret();
    const int s = baum_->Klickspalte();
    // Only one edit at a time, never on a heading, and only when the cell has a rectangle on
    // screen.
    if (r < 0 || IstKategorie(r) || s < 0 || s > 2) {
        return;
    }
    TRect zelle;
    if (!baum_->ZellRechteck(r, s, zelle)) {
        return;
    }
    std::string text;
    const bool eigene = r > FORMEL_EIGENE;
    // Built-in cells show their resource text read-only; own cells show Formel, which
    // AuswahlGeaendert set for the selected row.
    if (!eigene) {
        text = LadeText(UINT(FormelTextNummer(r, s)));
    } else {
        text = s == 0 ? Formel.Name : s == 1 ? Formel.Formel : Formel.Variablen;
    }
    EditZeile = r;
    EditSpalte = s;
    baum_->EditierenSetzen(true);
    int y = zelle.top;
    int h = zelle.Height();
    // Formula and variables get a box 50 taller; with under 40 left below the cell in the tree, it
    // moves up 50 to stay inside.
    const bool mehrzeilig = s > 0;
    if (mehrzeilig) {
        h += 50;
        if (baum_->GetClientRect().bottom - zelle.bottom < 40) {
            y -= 50;
        }
    }
    // The edit gets the text without carriage returns; EditBeenden restores them and cuts the text
    // to 2047 characters.
    ZellEdit = new TEdit(baum_, 4712, OhneWagenruecklauf(text).c_str(), zelle.left, y,
                         zelle.Width(), h, 2048, mehrzeilig);
    ZellEdit->Attr.Style |= WS_BORDER;
    if (mehrzeilig) {
        ZellEdit->Attr.Style |= ES_WANTRETURN | WS_VSCROLL | WS_HSCROLL;
    } else {
        ZellEdit->Attr.Style |= ES_AUTOHSCROLL;
    }
    ZellEdit->Create();
    ZellEdit->SetReadOnly(!eigene);
    // 0x7FFF as the end selects the whole text.
    ZellEdit->SetSelection(0, 0x7FFF);
    ZellEdit->SetFocus();
}

void TVolumenFunktionenDialog::EditEntfernen() {
    ZellEditEntfernen(ZellEdit, *baum_);
}

void TVolumenFunktionenDialog::EditAbbrechen() {
    ZellEditAbbrechen(ZellEdit, *baum_);
}

void TVolumenFunktionenDialog::EditBeenden() {
    if (!ZellEdit) {
        return;
    }
    // Built-in rows are never written; their edit is only cancelled.
    if (EditZeile <= FORMEL_EIGENE) {
        EditAbbrechen();
        return;
    }
    // Row, column and text are read before EditEntfernen removes the edit.
    const std::string text = MitWagenruecklauf(ZellEdit->GetTextString()).substr(0, 2047);
    const int r = EditZeile;
    const int s = EditSpalte;
    EditEntfernen();
    TFormel kopie = Formel;
    (s == 0 ? kopie.Name : s == 1 ? kopie.Formel : kopie.Variablen) = text;
    // The old entry goes by its old name before the edited copy is inserted, so the removal cannot
    // hit the copy.
    sammlung_->Loeschen(Formel.Name);
    sammlung_->Einfuegen(kopie);
    Formel = kopie;
    // A new name can move the formula, so the tree is rebuilt and the row found by name; other
    // columns are updated in place.
    if (s == 0) {
        Offen[3] = true;
        Fuellen();
        ZeileWaehlen(FORMEL_EIGENE + 1 + sammlung_->Suchen(kopie.Name));
        KnoepfeSetzen();
        return;
    }
    const std::size_t bruch = text.find_first_of("\r\n");
    baum_->ZellTextSetzen(r, s, text.substr(0, bruch).c_str());
    TBaumZelle z;
    z.maske = BLZ_BILD;
    z.zeile = r;
    z.spalte = s;
    // The picture is cleared as well as set, so text that lost its line breaks loses the dots.
    z.bild = bruch != std::string::npos ? &mehrzeilig_ : nullptr;
    baum_->ZelleSchreiben(z);
}

void TVolumenFunktionenDialog::CmOk() {
    // Enter in a cell's edit takes the cell; the dialog stays open.
    if (ZellEdit) {
        EditBeenden();
        baum_->SetFocus();
        return;
    }
    SpeichernErgebnis = sammlung_->Speichern();
    // Only 1 counts as success; the dialog closes after the message all the same.
    if (SpeichernErgebnis != 1) {
        // A collection file that could not be read is kept; a failed write leaves the old
        // file. Either way the user learns that the changes were not stored.
        const std::string text = A("Die Formelsammlung wurde nicht gespeichert.\n") +
                                 DateiFehlerText(sammlung_->LetzterFehler());
        MessageBox(GetHandle(), text.c_str(), A("Formelsammlung speichern").c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
    TDialog::CmOk();
}

void TVolumenFunktionenDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FORMELSAMMLUNG);
}

void TVolumenFunktionenDialog::Menue() {
    ZeilenMenueZeigen(*baum_, menue_, *this);
}

// Same rule as the Löschen button in KnoepfeSetzen.
void TVolumenFunktionenDialog::CeLoeschen(TCommandEnabler& ce) {
    ce.Enable(Zeile() > FORMEL_EIGENE);
}

void TVolumenFunktionenDialog::CeVerwenden(TCommandEnabler& ce) {
    const int r = Zeile();
    ce.Enable(r >= 0 && !IstKategorie(r));
}

bool TVolumenFunktionenDialog::Find(TEreignis& e) {
    using T = TVolumenFunktionenDialog;
    // The table is built once: buttons and menu items share handlers, notifications come from tree
    // 102, and anything else goes to TDialog.
    static const TAntworten<T> tabelle =
        TAntworten<T>()
            .Befehl(IDHELP, &T::CmHilfe)
            .Befehl(103, &T::Neu)
            .Befehl(12110, &T::Neu)
            .Befehl(110, &T::Loeschen)
            .Befehl(12111, &T::Loeschen)
            .Befehl(105, &T::Verwenden)
            .Befehl(12112, &T::Verwenden)
            .Befehl(515, &T::AlleZu)
            .Befehl(511, &T::AlleAuf)
            .Meldung(102, BLN_AUSWAHL, &T::AuswahlGeaendert)
            .Meldung(102, BLN_ZELLE_DOPPELKLICK, &T::EditBeginnen)
            .Meldung(102, BLN_ZEILE_KLICK, &T::Verwenden)
            .Meldung(102, BLN_ZEILE_AKTIVIERT, &T::Verwenden)
            .Meldung(102, BLN_EDIT_ABBRUCH, &T::EditAbbrechen)
            .Meldung(102, BLN_EDIT_ENDE, &T::EditBeenden)
            .Meldung(102, BLN_AUFKLAPPEN_MAUS, &T::ZeileAufklappen)
            .Meldung(102, BLN_AUFKLAPPEN_TASTE, &T::ZeileAufklappen)
            .Meldung(102, BLN_KONTEXT_MAUS, &T::Menue)
            .Freigabe(12111, &T::CeLoeschen)
            .Freigabe(12112, &T::CeVerwenden);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

std::string FormelsammlungOrdner() {
    const std::string ordner = BenutzerDatenVerzeichnis();
    std::error_code f;
    // The error_code overload does not throw, so the path is returned even when the folder cannot
    // be made.
    std::filesystem::create_directories(SystemPfad(ordner), f);
    return ordner;
}
