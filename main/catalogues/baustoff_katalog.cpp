/*
 * Builds two MDI dialogs over the material catalogue from templates registered in memory: the
 * catalogue window, which edits records, and the selection window, which hands materials to a
 * component editor as layers. TBaustoffBasisDialog owns what both share: the group list, the five
 * search criteria, the sort buttons, the ten-column tree list and the column widths kept in the
 * ini file. It fills the list through KatalogZeilenFuellen with its virtual FilterErfuellt, and
 * each derived dialog narrows that filter by its own database radio buttons. TBaustoffDialog
 * inserts, copies, changes and deletes records through the record dialogs and the catalogue file.
 * The two opening functions close one window before opening the other. They track the windows
 * through BaustoffKatalogWindow, a file-local slot and the BaustoffKatalogOffen and
 * BaustoffWahlOffen flags.
 */
#include "main/catalogues/baustoff_katalog.h"
#include "main/editors/editor_gemeinsam.h"

#include "main/catalogues/baustoff_datensatz.h"
#include "main/editors/bauteil_editor.h"
#include "main/editors/schichtbaum.h"
#include "main/shell/optionen.h"
#include "main/shell/shell_zustand.h"
#include "model/katalog.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "utilities/controls/valid.h"
#include "utilities/profilwerte.h"

#include <cstdio>
#include <ctime>
#include <iterator>

namespace {

// Style masks for the template entries below; kSicht is combined into every control so that each
// one shows when the template is created.
constexpr DWORD kSicht = WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kZahl = ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;

// What the two templates share: groups, criteria, sort order.
#define KV_BAUSTOFF_BASIS                                                                          \
    {"LISTBOX", IDC_BK_GRUPPEN,                                                                    \
     "",        5,                                                                                 \
     23,        115,                                                                               \
     99,        LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | kSicht},             \
        {"BUTTON", 602, "Suchkriterien", 125, 23, 165, 99, kRahmen},                               \
        {"BUTTON", IDC_BK_HERSTELLER_AN, "Hersteller", 130, 34, 52, 10, kCheck | WS_GROUP},        \
        {"EDIT", IDC_BK_HERSTELLER, "", 185, 33, 100, 12, kEdit},                                  \
        {"BUTTON", IDC_BK_NAME_AN, "Name", 130, 52, 52, 10, kCheck},                               \
        {"EDIT", IDC_BK_NAME, "", 185, 51, 100, 12, kEdit},                                        \
        {"BUTTON", IDC_BK_LAMBDA_AN, "lambda ", 130, 70, 52, 10, kCheck},                          \
        {"EDIT", IDC_BK_LAMBDA_MIN, "", 185, 69, 45, 12, kZahl},                                   \
        {"STATIC", -1, "-", 234, 71, 6, 8, kText},                                                 \
        {"EDIT", IDC_BK_LAMBDA_MAX, "", 240, 69, 45, 12, kZahl},                                   \
        {"BUTTON", IDC_BK_MU_AN, "µ", 130, 88, 52, 10, kCheck},                                    \
        {"EDIT", IDC_BK_MU_MIN, "", 185, 87, 45, 12, kZahl},                                       \
        {"STATIC", -1, "-", 234, 89, 6, 8, kText},                                                 \
        {"EDIT", IDC_BK_MU_MAX, "", 240, 87, 45, 12, kZahl},                                       \
        {"BUTTON", IDC_BK_DICHTE_AN, "Dichte", 130, 106, 52, 10, kCheck},                          \
        {"EDIT", IDC_BK_DICHTE_MIN, "", 185, 105, 45, 12, kZahl},                                  \
        {"STATIC", -1, "-", 234, 107, 6, 8, kText},                                                \
        {"EDIT", IDC_BK_DICHTE_MAX, "", 240, 105, 45, 12, kZahl},                                  \
        {"BUTTON", 603, "Sortierung", 5, 125, 285, 18, kRahmen},                                   \
        {"BUTTON", IDC_BK_STANDARD, "Standard", 12, 132, 60, 9, kRadio | WS_GROUP | WS_TABSTOP},   \
        {"BUTTON", IDC_BK_ALPHABET, "Alphabet", 80, 132, 60, 9, kRadio},                           \
        {"BUTTON", IDOK, "Schließen", 300, 17, 52, 16, kKnopf | WS_GROUP},                         \
        {"BUTTON", IDHELP, "Hilfe", 300, 33, 52, 16, kKnopf},                                      \
        {"BUTTON", IDC_BK_SUCHEN, "Suchen", 300, 110, 52, 16, kKnopf},

// Catalogue template: the four database buttons, the shared part, and the buttons that change
// records. The macro's last entry ends with a comma, so the Info entry written directly after it
// is an ordinary array element.
const TSteuerVorlage kKatalogSteuer[] = {
    {"BUTTON", 601, "Datenbank", 5, 2, 285, 16, kRahmen},
    {"BUTTON", IDC_BK_DIN, "DIN", 12, 7, 40, 9, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_BK_QKS, "Hersteller", 60, 7, 52, 9, kRadio},
    {"BUTTON", IDC_BK_ANWENDER, "Anwender", 120, 7, 52, 9, kRadio},
    {"BUTTON", IDC_BK_ALT, "Alt", 180, 7, 40, 9, kRadio},
    KV_BAUSTOFF_BASIS{"BUTTON", IDC_BK_INFO, "Baustoff-Info", 300, 142, 52, 16, kKnopf},
    {"BUTTON", 604, "Baustoffe", 5, 145, 287, 107, kRahmen},
    {"SftTree/DLL", IDC_BK_LISTE, "", 5, 150, 285, 98, WS_BORDER | WS_TABSTOP | kSicht},
    {"BUTTON", IDC_BK_EINFUEGEN, "Einfügen", 300, 184, 52, 16, kKnopf},
    {"BUTTON", IDC_BK_AENDERN, "Ändern", 300, 200, 52, 16, kKnopf},
    {"BUTTON", IDC_BK_KOPIEREN, "Kopieren", 300, 216, 52, 16, kKnopf},
    {"BUTTON", IDC_BK_LOESCHEN, "Löschen", 300, 232, 52, 16, kKnopf},
};

// Selection template: an "Alle" radio button comes before the four database buttons, so those are
// narrower to fit five in the frame. Three stacked static texts label the Einfügen and Ersetzen
// buttons beside them.
const TSteuerVorlage kWahlSteuer[] = {
    {"BUTTON", 601, "Datenbank", 5, 2, 285, 16, kRahmen},
    {"BUTTON", IDC_BK_ALLE, "Alle", 12, 7, 34, 9, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_BK_DIN, "DIN", 50, 7, 34, 9, kRadio},
    {"BUTTON", IDC_BK_QKS, "Hersteller", 88, 7, 52, 9, kRadio},
    {"BUTTON", IDC_BK_ANWENDER, "Anwender", 144, 7, 52, 9, kRadio},
    {"BUTTON", IDC_BK_ALT, "Alt", 200, 7, 34, 9, kRadio},
    KV_BAUSTOFF_BASIS{"BUTTON", IDC_BK_INFO, "Baustoff-Info", 300, 150, 52, 16, kKnopf},
    {"BUTTON", 604, "Baustoffe", 5, 145, 289, 107, kRahmen},
    {"SftTree/DLL", IDC_BK_LISTE, "", 9, 152, 282, 96, WS_BORDER | WS_TABSTOP | kSicht},
    {"STATIC", IDC_BK_TEXT_IN, "In", 306, 191, 37, 8, SS_CENTER | SS_NOPREFIX | kSicht},
    {"STATIC", IDC_BK_TEXT_SCHICHT, "Schicht-", 306, 199, 37, 8, SS_CENTER | SS_NOPREFIX | kSicht},
    {"STATIC", IDC_BK_TEXT_AUFBAU, "Aufbau", 306, 209, 37, 8, SS_CENTER | SS_NOPREFIX | kSicht},
    {"BUTTON", IDC_BK_EINFUEGEN, "Einfügen", 300, 220, 52, 16, kKnopf},
    {"BUTTON", IDC_BK_ERSETZEN, "Ersetzen", 300, 236, 52, 16, kKnopf},
};

// Both templates are 356 x 258 dialog units with child style, so each dialog is shown inside the
// TDateiWindow frame that the opening functions create.
const TDialogVorlage kKatalogVorlage = {IDD_BAUSTOFFKATALOG,
                                        "",
                                        0,
                                        0,
                                        356,
                                        258,
                                        "MS Sans Serif",
                                        8,
                                        WS_CHILD | kSicht,
                                        kKatalogSteuer,
                                        std::size(kKatalogSteuer)};
const TDialogVorlage kWahlVorlage = {
    IDD_BAUSTOFFWAHL,      "", 0, 0, 356, 258, "MS Sans Serif", 8, WS_CHILD | kSicht, kWahlSteuer,
    std::size(kWahlSteuer)};

// Level 0 is the popup and level 1 its items; the command ids duplicate the buttons, and Find
// routes each pair to the same handler.
const TMenueVorlage kKatalogMenue[] = {
    {0, MF_POPUP, 0, "Datenbank bearbeiten"},  {1, MF_STRING, CM_BK_EINFUEGEN, "Einfügen"},
    {1, MF_STRING, CM_BK_AENDERN, "Ändern"},   {1, MF_STRING, CM_BK_KOPIEREN, "Kopieren"},
    {1, MF_STRING, CM_BK_LOESCHEN, "Löschen"}, {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_BK_INFO, "Info"},
};
const TMenueVorlage kWahlMenue[] = {
    {0, MF_POPUP, 0, "Übernehmen"},
    {1, MF_STRING, CM_BW_EINFUEGEN, "Einfügen"},
    {1, MF_STRING, CM_BW_ERSETZEN, "Ersetzen"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_BW_INFO, "Info"},
};

// The controls of the right column and the list, as both windows move them.
const std::vector<TKatalogLayout> kKatalogLayout = {
    {601, {5, 2, 290, 18}, 0, 1, false, false},
    {602, {125, 23, 290, 122}, 0, 1, false, false},
    {603, {5, 125, 290, 143}, 0, 1, false, false},
    {604, {5, 145, 292, 252}, 0, 1, true, false},
    {IDC_BK_LISTE, {5, 150, 290, 248}, 0, 1, true, false},
    {IDOK, {300, 17, 352, 33}, 1, 0, false, false},
    {IDHELP, {300, 33, 352, 49}, 1, 0, false, false},
    {IDC_BK_SUCHEN, {300, 110, 352, 126}, 1, 0, false, false},
    {IDC_BK_INFO, {300, 142, 352, 158}, 1, 0, false, false},
    {IDC_BK_EINFUEGEN, {300, 184, 352, 200}, 1, 0, false, false},
    {IDC_BK_AENDERN, {300, 200, 352, 216}, 1, 0, false, false},
    {IDC_BK_KOPIEREN, {300, 216, 352, 232}, 1, 0, false, false},
    {IDC_BK_LOESCHEN, {300, 232, 352, 248}, 1, 0, false, false},
};
// The rectangles repeat the template positions as left, top, right, bottom. IDOK at 300,17 with
// size 52 x 16 becomes {300, 17, 352, 33}. Here Ersetzen sits above Einfügen, which matches the
// selection template.
const std::vector<TKatalogLayout> kWahlLayout = {
    {601, {5, 2, 290, 18}, 0, 1, false, false},
    {602, {125, 23, 290, 122}, 0, 1, false, false},
    {603, {5, 125, 290, 143}, 0, 1, false, false},
    {604, {5, 145, 294, 252}, 0, 1, true, false},
    {IDC_BK_LISTE, {9, 152, 291, 248}, 0, 1, true, false},
    {IDOK, {300, 17, 352, 33}, 1, 0, false, false},
    {IDHELP, {300, 33, 352, 49}, 1, 0, false, false},
    {IDC_BK_SUCHEN, {300, 110, 352, 126}, 1, 0, false, false},
    {IDC_BK_INFO, {300, 150, 352, 166}, 1, 0, false, false},
    {IDC_BK_ERSETZEN, {300, 220, 352, 236}, 1, 0, false, false},
    {IDC_BK_EINFUEGEN, {300, 236, 352, 252}, 1, 0, false, false},
    {IDC_BK_TEXT_IN, {306, 191, 343, 199}, 1, 0, false, false},
    {IDC_BK_TEXT_SCHICHT, {306, 199, 343, 207}, 1, 0, false, false},
    {IDC_BK_TEXT_AUFBAU, {306, 209, 343, 217}, 1, 0, false, false},
};

// The criterion edits and their reset texts.
const std::pair<int, const char*> kHerstellerEdits[] = {{IDC_BK_HERSTELLER, ""}};
// Each criterion edit is paired with the text it gets back when SetupWindow resets the criteria or
// a Kriterium handler passes it on.
const std::pair<int, const char*> kNameEdits[] = {{IDC_BK_NAME, ""}};
// The lambda range is reset to 0.000 to 999.9, while the validator in the constructor allows up to
// 999.99.
const std::pair<int, const char*> kLambdaEdits[] = {{IDC_BK_LAMBDA_MIN, "0.000"},
                                                    {IDC_BK_LAMBDA_MAX, "999.9"}};
const std::pair<int, const char*> kMuEdits[] = {{IDC_BK_MU_MIN, "0"}, {IDC_BK_MU_MAX, "99999999"}};
const std::pair<int, const char*> kDichteEdits[] = {{IDC_BK_DICHTE_MIN, "0"},
                                                    {IDC_BK_DICHTE_MAX, "9999"}};
// All eight criterion edits. Find gives each one the same focus handlers, so adding an edit here
// is enough to route it.
const int kKriterienEdits[] = {IDC_BK_HERSTELLER, IDC_BK_NAME,      IDC_BK_LAMBDA_MIN,
                               IDC_BK_LAMBDA_MAX, IDC_BK_MU_MIN,    IDC_BK_MU_MAX,
                               IDC_BK_DICHTE_MIN, IDC_BK_DICHTE_MAX};

// The order of these buttons matters: SetupWindow checks the first one, and GewaehlteDatenbank
// reads the chosen one from this array. Its result is compared with a record key's Datenbank.
const int kDatenbankKnoepfe[] = {IDC_BK_DIN, IDC_BK_QKS, IDC_BK_ANWENDER, IDC_BK_ALT};

// The loaded resource text is the printf format and zahl its only argument; snprintf cuts the
// result to 399 characters. A null window gives a box without owner. The MessageBox result is
// returned so that callers can test it, for example against IDYES.
int MeldungMitZahl(TWindow* w, UINT text, int zahl, UINT titel, UINT art) {
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, LadeText(text).c_str(), zahl);
    return MessageBox(w ? w->GetHandle() : nullptr, puffer, LadeText(titel).c_str(), art);
}

// A function-local static that holds the selection window's frame. BaustoffWahlOeffnen sets it
// before Create. It is cleared by the selection dialog's destructor and by BaustoffKatalogOeffnen
// after that window has closed.
TDateiWindow*& WahlFensterPlatz() {
    static TDateiWindow* f = nullptr;
    return f;
}

} // namespace

// The base constructor calls this through a comma expression before TDateiDialog receives resId,
// so the templates and menus are registered on every construction of either dialog.
void BaustoffKatalogVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kKatalogVorlage);
    DialogVorlageRegistrieren(nullptr, kWahlVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_BAUSTOFFKATALOG, kKatalogMenue, std::size(kKatalogMenue));
    MenueVorlageRegistrieren(nullptr, IDM_BAUSTOFFWAHL, kWahlMenue, std::size(kWahlMenue));
}

// ---- TBaustoffBasisDialog ----

TBaustoffBasisDialog::TBaustoffBasisDialog(TWindow* parent, int resId,
                                           const char* rechteckSchluessel)
    : TDateiDialog(parent, (BaustoffKatalogVorlagenRegistrieren(), resId)),
      RechteckSchluessel(rechteckSchluessel) {
    // Tells the shared TDateiDialog code which control is the group list.
    kern_.gruppen = IDC_BK_GRUPPEN;
    // The interface objects bind to the template's controls by id when the window is created; the
    // ids must match the entries in kKatalogSteuer and kWahlSteuer.
    new TGroupBox(this, 601);
    new TGroupBox(this, 602);
    new TGroupBox(this, 603);
    new TGroupBox(this, 604);
    new TListBox(this, IDC_BK_GRUPPEN);
    for (int id :
         {IDC_BK_HERSTELLER_AN, IDC_BK_NAME_AN, IDC_BK_LAMBDA_AN, IDC_BK_MU_AN, IDC_BK_DICHTE_AN}) {
        new TCheckBox(this, id);
    }
    new TEdit(this, IDC_BK_HERSTELLER, 35);
    new TEdit(this, IDC_BK_NAME, 35);
    // Upper limits for the numeric range edits; the lower limit of each is 0.
    const struct {
        int id;
        double max;
    } bereiche[] = {{IDC_BK_LAMBDA_MIN, 999.99}, {IDC_BK_LAMBDA_MAX, 999.99},
                    {IDC_BK_MU_MIN, 999999999},  {IDC_BK_MU_MAX, 999999999},
                    {IDC_BK_DICHTE_MIN, 9999},   {IDC_BK_DICHTE_MAX, 9999}};
    // Each range edit takes at most 10 characters and accepts only doubles from 0 to its maximum.
    for (const auto& b : bereiche) {
        (new TEdit(this, b.id, 10))->SetValidator(new TDoubleValidator(0, b.max));
    }
    new TRadioButton(this, IDC_BK_STANDARD);
    new TRadioButton(this, IDC_BK_ALPHABET);
    new TButton(this, IDC_BK_SUCHEN);
    new TButton(this, IDC_BK_INFO);
    // liste_ is kept because filling, column setup, selection and the record commands all work on
    // it.
    liste_ = new TSftTree(this, IDC_BK_LISTE);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDHELP, 3125);

    // Reads the widths from the key RechteckSchluessel + "Sp", for example
    // "BaustoffDateiWindowSp". The default is ten zeros and fills all ten entries of
    // Spaltenbreiten. The derived SetupWindow applies them after the base has created the columns.
    char puffer[69];
    const std::string spalten = RechteckSchluessel + "Sp";
    GetPrivateProfileString("Einstellungen", spalten.c_str(), "0,0,0,0,0,0,0,0,0,0", puffer,
                            sizeof puffer, kGebplanIni);
    ProfileParseIntegers(puffer, Spaltenbreiten.data(), 10);
}

TBaustoffBasisDialog::~TBaustoffBasisDialog() = default;

// Returns the global catalogue, which may be null; the record commands check it before use.
TBaustoffDatei* TBaustoffBasisDialog::Katalog() const {
    return BaustoffKatalog;
}

// The criteria are copied as the raw texts of the edits together with their checkbox states; no
// number is converted here. Each call reads every control again.
TBaustoffKriterien TBaustoffBasisDialog::Kriterien() const {
    TBaustoffKriterien k;
    k.datenbank = GewaehlteDatenbank();
    k.gruppe = GewaehlteGruppe();
    k.herstellerAn = Geprueft(IDC_BK_HERSTELLER_AN);
    k.hersteller = EditText(IDC_BK_HERSTELLER);
    k.nameAn = Geprueft(IDC_BK_NAME_AN);
    k.name = EditText(IDC_BK_NAME);
    k.lambdaAn = Geprueft(IDC_BK_LAMBDA_AN);
    k.lambdaMin = EditText(IDC_BK_LAMBDA_MIN);
    k.lambdaMax = EditText(IDC_BK_LAMBDA_MAX);
    k.muAn = Geprueft(IDC_BK_MU_AN);
    k.muMin = EditText(IDC_BK_MU_MIN);
    k.muMax = EditText(IDC_BK_MU_MAX);
    k.dichteAn = Geprueft(IDC_BK_DICHTE_AN);
    k.dichteMin = EditText(IDC_BK_DICHTE_MIN);
    k.dichteMax = EditText(IDC_BK_DICHTE_MAX);
    return k;
}

// The base must set up first, because everything below needs the controls to exist.
void TBaustoffBasisDialog::SetupWindow() {
    TDateiDialog::SetupWindow();

    std::vector<std::string> gruppen;
    // Fourteen groups, 0 to 13. "%2d  %.39s" turns group 3 into " 3  " followed by its name, and
    // the longest line is 2 + 2 + 39 = 43 characters.
    for (int g = 0; g < 14; ++g) {
        char zeile[64];
        // A group name holds at most 39 characters: the line always fits.
        std::snprintf(zeile, sizeof zeile, "%2d  %.39s", g, BaustoffGruppenNamen[g]);
        gruppen.emplace_back(zeile);
    }
    GruppenlisteFuellen(gruppen);
    // All five checkboxes and all eight edits start from the reset texts of the pairs above.
    KriterienZuruecksetzen(
        {IDC_BK_HERSTELLER_AN, IDC_BK_NAME_AN, IDC_BK_LAMBDA_AN, IDC_BK_MU_AN, IDC_BK_DICHTE_AN},
        {kHerstellerEdits[0], kNameEdits[0], kLambdaEdits[0], kLambdaEdits[1], kMuEdits[0],
         kMuEdits[1], kDichteEdits[0], kDichteEdits[1]});
    // Standard order is the default; ListeFuellen passes this button's state as the sort flag.
    Pruefen(IDC_BK_STANDARD, true);
    Pruefen(IDC_BK_ALPHABET, false);

    // Units with ³, ² or µ go through Utf8NachAnsi so that the ANSI control shows them; plain
    // ASCII titles are used as they are.
    const std::string titel[10] = {LadeText(7085),
                                   LadeText(7089),
                                   LadeText(7350) + " [mm]",
                                   LadeText(7351) + Utf8NachAnsi(" [kg/m³]"),
                                   LadeText(7353) + " [W/mK]",
                                   Utf8NachAnsi("R [m²K/W]"),
                                   Utf8NachAnsi("µ_min [-]"),
                                   Utf8NachAnsi("µ_max [-]"),
                                   "C [J/kgK]",
                                   LadeText(7506)};
    // The first two columns hold text and are left-aligned; the rest hold numbers and are
    // right-aligned. The last column gets the width -1.
    const int breiten[10] = {125, 125, 60, 60, 60, 80, 80, 80, 80, -1};
    TBaumSpalte spalten[10];
    for (int i = 0; i < 10; ++i) {
        spalten[i] = {breiten[i], i < 2 ? BL_LINKS : BL_RECHTS, 0, titel[i].c_str()};
    }
    liste_->SpaltenSetzen(spalten, 10);
    ListeEinrichten(*liste_);
    // Set only once the list has its columns.
    layoutBereit_ = true;
}

// A null record never passes. Because Kriterien() is called per record, a fill reads the controls
// once for each record.
bool TBaustoffBasisDialog::FilterErfuellt(const TBaustoff* b) {
    return b && BaustoffKriterienErfuellt(*b, Kriterien());
}

// The lambda calls the virtual FilterErfuellt, so the derived dialog's database filter applies as
// well.
void TBaustoffBasisDialog::ListeFuellen() {
    KatalogZeilenFuellen(
        *liste_, Katalog(), Geprueft(IDC_BK_STANDARD), Angezeigt, AktuellerSchluessel,
        [this](TBaustoff* b) { return FilterErfuellt(b); }, BaustoffZellen);
    // Headings and names whole: materials of one kind differ only at the end of their names.
    SpaltenEinpassen(*liste_);
    // Refreshes Gewaehlt and AktuellerSchluessel, so that they match the rows just filled.
    AuswahlAktualisieren();
}

// The lambda supplies the key that a new record would get in the chosen group, given the rows
// shown.
void TBaustoffBasisDialog::AuswahlAktualisieren() {
    KatalogAuswahlLesen(*liste_, Katalog(), Angezeigt, Gewaehlt, AktuellerSchluessel,
                        [this] { return EinfuegeSchluessel(GewaehlteGruppe(), Angezeigt); });
}

// Writes the column widths under the same key the constructor reads, and the window rectangle
// under RechteckSchluessel.
void TBaustoffBasisDialog::EinstellungenSchreiben() {
    const std::string spalten = RechteckSchluessel + "Sp";
    TDateiDialog::EinstellungenSchreiben(spalten.c_str(), 10, RechteckSchluessel.c_str());
}

// Each checkbox handler passes its own edits with their reset texts to Kriterium.
void TBaustoffBasisDialog::KriteriumHersteller() {
    Kriterium(IDC_BK_HERSTELLER_AN, {kHerstellerEdits[0]});
}
void TBaustoffBasisDialog::KriteriumName() {
    Kriterium(IDC_BK_NAME_AN, {kNameEdits[0]});
}
void TBaustoffBasisDialog::KriteriumLambda() {
    Kriterium(IDC_BK_LAMBDA_AN, {kLambdaEdits[0], kLambdaEdits[1]});
}
void TBaustoffBasisDialog::KriteriumMu() {
    Kriterium(IDC_BK_MU_AN, {kMuEdits[0], kMuEdits[1]});
}
void TBaustoffBasisDialog::KriteriumDichte() {
    Kriterium(IDC_BK_DICHTE_AN, {kDichteEdits[0], kDichteEdits[1]});
}

// Shows every chosen record in read-only mode (readOnly 1), one after another; with none chosen it
// only reports a message.
void TBaustoffBasisDialog::BaustoffInformationen() {
    if (Gewaehlt.empty()) {
        Meldung(7502, 7507);
        return;
    }
    JedenZeigen(Gewaehlt, [this](TBaustoff& b) { return BaustoffDatensatzZeigen(this, b, 1); });
}

// The table is built once on the first call and shared by all instances; each entry calls a member
// on the given this. Anything not found falls through to TDateiDialog.
bool TBaustoffBasisDialog::Find(TEreignis& e) {
    using T = TBaustoffBasisDialog;
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDC_BK_SUCHEN, &T::ListeFuellen)
            .Befehl(IDC_BK_STANDARD, &T::ListeFuellen)
            .Befehl(IDC_BK_ALPHABET, &T::ListeFuellen)
            .Befehl(IDC_BK_HERSTELLER_AN, &T::KriteriumHersteller)
            .Befehl(IDC_BK_NAME_AN, &T::KriteriumName)
            .Befehl(IDC_BK_LAMBDA_AN, &T::KriteriumLambda)
            .Befehl(IDC_BK_MU_AN, &T::KriteriumMu)
            .Befehl(IDC_BK_DICHTE_AN, &T::KriteriumDichte)
            .Befehl(IDC_BK_INFO, &T::BaustoffInformationen)
            .Meldung(IDC_BK_LISTE, BLN_AUSWAHL, &T::AuswahlAktualisieren);
        // Focus entering or leaving any criterion edit calls SuchenStandard or SuchenAus.
        for (int id : kKriterienEdits) {
            t.Meldung(UINT(id), EN_SETFOCUS, &T::SuchenStandard);
            t.Meldung(UINT(id), EN_KILLFOCUS, &T::SuchenAus);
        }
        return t;
    }();
    return tabelle.Suchen(this, e) || TDateiDialog::Find(e);
}

// ---- TBaustoffDialog ----

TBaustoffDialog::TBaustoffDialog(TWindow* parent, int resId)
    : TBaustoffBasisDialog(parent, resId, "BaustoffDateiWindow") {
    // The catalogue has no "Alle" button, so exactly one database is always shown.
    for (int id : kDatenbankKnoepfe) {
        new TRadioButton(this, id);
    }
    for (int id : {IDC_BK_EINFUEGEN, IDC_BK_AENDERN, IDC_BK_KOPIEREN, IDC_BK_LOESCHEN}) {
        new TButton(this, id);
    }
    LoadMenu(nullptr, IDM_BAUSTOFFKATALOG, menue_);
    // Einfügen and the user-only buttons Ändern and Löschen are named for the shared code.
    kern_.einfuegen = IDC_BK_EINFUEGEN;
    kern_.anwender = {IDC_BK_AENDERN, IDC_BK_LOESCHEN};
    // The flag stays 1 for the dialog's lifetime. BaustoffKatalogOeffnen tests it together with
    // BaustoffKatalogWindow.
    BaustoffKatalogOffen = 1;
}

TBaustoffDialog::~TBaustoffDialog() {
    BaustoffKatalogOffen = 0;
    // Clears the global only if it still points to this dialog's frame, so another frame stored
    // there is left alone.
    if (BaustoffKatalogWindow && BaustoffKatalogWindow == Rahmen) {
        BaustoffKatalogWindow = nullptr;
    }
}

const std::vector<TKatalogLayout>& TBaustoffDialog::LayoutTabelle() const {
    return kKatalogLayout;
}

int TBaustoffDialog::GewaehlteDatenbank() const {
    return GewaehlterKatalog(kDatenbankKnoepfe);
}

// The catalogue shows only the checked database, on top of the shared criteria.
bool TBaustoffDialog::FilterErfuellt(const TBaustoff* b) {
    return b && b->Schluessel.Datenbank == GewaehlteDatenbank() &&
           TBaustoffBasisDialog::FilterErfuellt(b);
}

// The widths read in the constructor can be applied only after the base has created the columns.
void TBaustoffDialog::SetupWindow() {
    TBaustoffBasisDialog::SetupWindow();
    SpaltenbreitenAnwenden(Spaltenbreiten.data(), 10);
    // DIN, the first button, starts checked.
    for (int i = 0; i < 4; ++i) {
        Pruefen(kDatenbankKnoepfe[i], i == 0);
    }
    ListeFuellen();
    // Einfügen, Ändern and Löschen start disabled.
    for (int id : {IDC_BK_EINFUEGEN, IDC_BK_AENDERN, IDC_BK_LOESCHEN}) {
        ChildWithId(id)->EnableWindow(false);
    }
    // Lays the controls out only if the client area already has a width.
    const TRect c = GetClientRect();
    if (c.Width() > 0) {
        Layouten(c.Width(), c.Height());
    }
}

bool TBaustoffDialog::CanClose() {
    // The widths of the columns and the dialog's screen rectangle for the next opening.
    EinstellungenSchreiben();
    return TBaustoffBasisDialog::CanClose();
}

// tm_year counts from 1900 and tm_mon from 0, so both are shifted; only year and month are stored.
// localtime_r is the POSIX reentrant form.
void TBaustoffDialog::DatumSetzen(TBaustoff& b) {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    b.Jahr = int16_t(t.tm_year + 1900);
    b.Monat = int16_t(t.tm_mon + 1);
}

// Needs exactly one selected row, because the new record takes its key from AktuellerSchluessel
// with the checked database put in. The hatch number follows the group, and the heat capacity gets
// its default. Cancel deletes the record and refreshes the selection.
void TBaustoffDialog::BaustoffEinfuegen() {
    if (liste_->AusgewaehlteZeilen().size() != 1) {
        Meldung(7491, 7269);
        return;
    }
    auto* b = new TBaustoff;
    DatumSetzen(*b);
    AktuellerSchluessel.Datenbank = int16_t(GewaehlteDatenbank());
    b->Schluessel = AktuellerSchluessel;
    b->Grafiknummer = GrafiknummerNachGruppe(b->Schluessel.Gruppe);
    b->VoreinstellungSpezifischeWaermekapazitaet();
    if (BaustoffDatensatzZeigen(this, *b, 0) != IDOK) {
        delete b;
        AuswahlAktualisieren();
        return;
    }
    // The check asks for the record's size plus 512 bytes.
    if (!SpeicherplatzPruefen(long(b->Speicherbedarf()) + 512, LadeText(7269).c_str())) {
        delete b;
        return;
    }
    if (!Katalog() || !Katalog()->Einfuegen(b)) {
        // The catalogue did not take it: it stays ours.
        SpeicherfehlerMelden(7492, 7269, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                             AnwenderDatei(Katalog()));
        delete b;
        return;
    }
    // On success the catalogue holds the record, and the list is filled again.
    ListeFuellen();
}

// A copy within the user database (2) is edited first and keeps the source key with Nummer plus
// one. A record of databases 0, 1 or 3 is copied into database 2 at once, without the dialog. Any
// other database value does nothing.
void TBaustoffDialog::BaustoffKopieren() {
    if (liste_->AusgewaehlteZeilen().size() != 1 || Gewaehlt.size() != 1 || !Katalog()) {
        Meldung(7493, 7270);
        return;
    }
    const TBaustoff* quelle = Gewaehlt[0];
    switch (AktuellerSchluessel.Datenbank) {
    case 2: {
        auto* kopie = new TBaustoff(*quelle);
        DatumSetzen(*kopie);
        if (BaustoffDatensatzZeigen(this, *kopie, 0) != IDOK) {
            delete kopie;
            return;
        }
        if (!SpeicherplatzPruefen(long(kopie->Speicherbedarf()) + 512, LadeText(7270).c_str())) {
            delete kopie;
            return;
        }
        // The number is raised after the dialog and before the insert; AktuellerSchluessel takes
        // the new key so that the refill finds the copy.
        ++kopie->Schluessel.Nummer;
        AktuellerSchluessel = kopie->Schluessel;
        if (!Katalog()->Einfuegen(kopie)) {
            SpeicherfehlerMelden(7492, 7269, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                                 AnwenderDatei(Katalog()));
            delete kopie;
            return;
        }
        ListeFuellen();
        break;
    }
    case 0:
    case 1:
    case 3: {
        auto* kopie = new TBaustoff(*quelle);
        kopie->Schluessel.Datenbank = 2;
        kopie->Schluessel.Untergruppe = 0;
        // Subgroup 0, and the number is the current item count: with 37 records the copy gets
        // Nummer 37.
        kopie->Schluessel.Nummer = int16_t(Katalog()->Liste.GetItemsInContainer());
        if (Katalog()->Einfuegen(kopie)) {
            Meldung(7438, 7437, MB_OK | MB_ICONINFORMATION);
        } else {
            SpeicherfehlerMelden(7439, 7437, Katalog()->LetzterFehler, AnwenderDatei(Katalog()));
            delete kopie;
        }
        break;
    }
    default:
        break;
    }
}

// Needs exactly one row and one chosen record; a negative database is refused with message 7496.
void TBaustoffDialog::BaustoffAendern() {
    if (liste_->AusgewaehlteZeilen().size() != 1 || Gewaehlt.size() != 1 || !Katalog()) {
        Meldung(7494, 7271);
        return;
    }
    if (AktuellerSchluessel.Datenbank < 0) {
        Meldung(7496, 7495);
        return;
    }
    // The dialog edits a copy on the stack, so cancel leaves the catalogue's record untouched.
    TBaustoff* material = Gewaehlt[0];
    TBaustoff kopie(*material);
    // The record as it was when the dialog opened: another program may change it meanwhile.
    const std::string geoeffnet = Katalog()->Fassung(material);
    if (BaustoffDatensatzZeigen(this, kopie, 0) != IDOK) {
        return;
    }
    // Checks memory only for growth: a copy of 300 against 280 bytes checks 20, and a smaller copy
    // skips the check.
    const int mehr = kopie.Speicherbedarf() - material->Speicherbedarf();
    if (mehr > 0 && !SpeicherplatzPruefen(mehr, LadeText(7271).c_str())) {
        return;
    }
    TBaustoffDatei& katalog = *Katalog();
    // The record takes the dialog's copy only once its file holds it.
    const TKatalogAenderung ergebnis = KatalogAenderungSpeichern(
        GetHandle(), katalog, material, kopie, LadeText(7437), [&](bool ueberschreiben) {
            // Called by KatalogAenderungSpeichern with the overwrite choice; only a result of 1
            // from Aendern counts as success.
            return katalog.Aendern(material, kopie, &geoeffnet, ueberschreiben) == 1;
        });
    // The error names the file of the current database. The list is filled again in every outcome
    // after OK.
    if (ergebnis == TKatalogAenderung::Fehlgeschlagen) {
        SpeicherfehlerMelden(7359, 7437, katalog.LetzterFehler,
                             KatalogDatei(Katalog(), AktuellerSchluessel.Datenbank));
    }
    ListeFuellen();
}

// The first callback does nothing, and the second never reports a material as held elsewhere.
void TBaustoffDialog::BaustoffeLoeschen() {
    SaetzeLoeschen(
        Katalog(), Gewaehlt, GewaehlteDatenbank(), 7502, 7500, LadeText(7503), MB_ICONWARNING, 7501,
        [] {},
        // A material's record dialog is modal: no draft is open while the list is used.
        [](const TBaustoff*) { return false; });
}

void TBaustoffDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUSTOFFKATALOG);
}

// Buttons and menu items map to the same handlers. The Freigabe entries decide whether the menu
// items are enabled, and each database button switches the database through DatenbankWechseln.
bool TBaustoffDialog::Find(TEreignis& e) {
    using T = TBaustoffDialog;
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_BK_EINFUEGEN, &T::BaustoffEinfuegen)
            .Befehl(CM_BK_EINFUEGEN, &T::BaustoffEinfuegen)
            .Befehl(IDC_BK_KOPIEREN, &T::BaustoffKopieren)
            .Befehl(CM_BK_KOPIEREN, &T::BaustoffKopieren)
            .Befehl(IDC_BK_AENDERN, &T::BaustoffAendern)
            .Befehl(CM_BK_AENDERN, &T::BaustoffAendern)
            .Befehl(IDC_BK_LOESCHEN, &T::BaustoffeLoeschen)
            .Befehl(CM_BK_LOESCHEN, &T::BaustoffeLoeschen)
            .Befehl(CM_BK_INFO, &T::BaustoffInformationen)
            .Meldung(IDC_BK_GRUPPEN, LBN_SELCHANGE, &T::GruppeWechseln)
            .Meldung(IDC_BK_LISTE, BLN_ZELLE_DOPPELKLICK, &T::Doppelklick)
            .Meldung(IDC_BK_LISTE, BLN_KONTEXT_MAUS, &T::Menue)
            .Freigabe(CM_BK_EINFUEGEN, &T::CeEinfuegen)
            .Freigabe(CM_BK_AENDERN, &T::CeAnwender)
            .Freigabe(CM_BK_LOESCHEN, &T::CeAnwender);
        for (int id : kDatenbankKnoepfe) {
            t.Befehl(UINT(id), &T::DatenbankWechseln);
        }
        return t;
    }();
    return tabelle.Suchen(this, e) || TBaustoffBasisDialog::Find(e);
}

// ---- TBaustoffWahlDialog ----

TBaustoffWahlDialog::TBaustoffWahlDialog(TWindow* parent, int resId,
                                         const TBaustoffSchluessel* schluessel)
    : TBaustoffBasisDialog(parent, resId, "BaustoffWahlWindow") {
    // The selection window adds "Alle" to the four database buttons.
    new TRadioButton(this, IDC_BK_ALLE);
    for (int id : kDatenbankKnoepfe) {
        new TRadioButton(this, id);
    }
    new TButton(this, IDC_BK_EINFUEGEN);
    new TButton(this, IDC_BK_ERSETZEN);
    for (int id : {IDC_BK_TEXT_IN, IDC_BK_TEXT_SCHICHT, IDC_BK_TEXT_AUFBAU}) {
        new TStatic(this, id);
    }
    // A null key keeps the default AktuellerSchluessel.
    if (schluessel) {
        AktuellerSchluessel = *schluessel;
    }
    LoadMenu(nullptr, IDM_BAUSTOFFWAHL, menue_);
    // Cleared in the destructor; nothing in this file tests it.
    BaustoffWahlOffen = 1;
}

TBaustoffWahlDialog::~TBaustoffWahlDialog() {
    BaustoffWahlOffen = 0;
    // Clears the slot only if it still holds this dialog's frame.
    if (WahlFensterPlatz() == Rahmen) {
        WahlFensterPlatz() = nullptr;
    }
}

const std::vector<TKatalogLayout>& TBaustoffWahlDialog::LayoutTabelle() const {
    return kWahlLayout;
}

// "Alle" gives -1, meaning every database; otherwise the first checked of the four buttons.
int TBaustoffWahlDialog::GewaehlteDatenbank() const {
    return Geprueft(IDC_BK_ALLE) ? -1 : ErsterGeprueft(kDatenbankKnoepfe, 4);
}

// A negative database lets every record through to the shared criteria.
bool TBaustoffWahlDialog::FilterErfuellt(const TBaustoff* b) {
    const int db = GewaehlteDatenbank();
    return b && (db < 0 || b->Schluessel.Datenbank == db) &&
           TBaustoffBasisDialog::FilterErfuellt(b);
}

void TBaustoffWahlDialog::SetupWindow() {
    TBaustoffBasisDialog::SetupWindow();
    SpaltenbreitenAnwenden(Spaltenbreiten.data(), 10);
    // "Alle" starts checked and all four database buttons unchecked.
    Pruefen(IDC_BK_ALLE, true);
    for (int id : kDatenbankKnoepfe) {
        Pruefen(id, false);
    }
    ListeFuellen();
    const TRect c = GetClientRect();
    if (c.Width() > 0) {
        Layouten(c.Width(), c.Height());
    }
}

// The texts are shown again after the base has resized, whatever state they had before.
void TBaustoffWahlDialog::EvSize(UINT sizeType, const TSize& size) {
    // The three texts are hidden while their neighbours move.
    const int texte[] = {IDC_BK_TEXT_IN, IDC_BK_TEXT_SCHICHT, IDC_BK_TEXT_AUFBAU};
    for (int id : texte) {
        if (TWindow* w = ChildWithId(id)) {
            w->ShowWindow(SW_HIDE);
        }
    }
    TBaustoffBasisDialog::EvSize(sizeType, size);
    for (int id : texte) {
        if (TWindow* w = ChildWithId(id)) {
            w->ShowWindow(SW_SHOW);
        }
    }
}

bool TBaustoffWahlDialog::CanClose() {
    EinstellungenSchreiben();
    return TBaustoffBasisDialog::CanClose();
}

// The same flow serves Einfügen and Ersetzen; only the titles, the no-editor text and the editor
// call differ.
void TBaustoffWahlDialog::SchichtUebernehmen(bool ersetzen) {
    const UINT titel = ersetzen ? 7509 : 7409;
    if (Gewaehlt.empty()) {
        Meldung(7502, titel);
        return;
    }
    // Exactly one component editor must be open: with none, or with more than one, the user gets a
    // message and nothing changes.
    const int editoren = int(BauteilWindows.size());
    if (editoren == 0) {
        Meldung(ersetzen ? 7510 : 7508, titel);
        return;
    }
    if (editoren > 1) {
        MeldungMitZahl(this, 7511, editoren, titel, MB_OK | MB_ICONWARNING);
        return;
    }
    // Five or more chosen materials need a Yes before they are passed on.
    if (Gewaehlt.size() >= 5 && MeldungMitZahl(this, 7512, int(Gewaehlt.size()), titel,
                                               MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    // Anything other than a TBauteilWindow with a dialog ends silently.
    auto* rahmen = dynamic_cast<TBauteilWindow*>(BauteilWindows.front());
    if (!rahmen || !rahmen->Dialog) {
        return;
    }
    // The editor receives a copy of the chosen list, and the warnings below read that same copy.
    const std::vector<TBaustoff*> baustoffe = Gewaehlt;
    if (ersetzen) {
        rahmen->Dialog->SchichtErsetzen(baustoffe);
    } else {
        rahmen->Dialog->SchichtenEinfuegen(baustoffe);
    }
    rahmen->BringWindowToTop();
    bool muNull = false;
    bool lambdaNull = false;
    // System materials are skipped. µ counts as missing only when s_d is not given directly and
    // either bound is 0; lambda counts when it is exactly 0.
    for (const TBaustoff* b : baustoffe) {
        if (b->Schluessel.IsSystemBaustoff()) {
            continue;
        }
        muNull = muNull || (!b->s_dDirekt && (b->muMin == 0 || b->muMax == 0));
        lambdaNull = lambdaNull || b->Lambda == 0;
    }
    // Each warning appears at most once, however many materials trigger it.
    if (muNull) {
        Meldung(7401, 7106);
    }
    if (lambdaNull) {
        Meldung(7402, 7106);
    }
}

void TBaustoffWahlDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUSTOFFWAHL);
}

// A double click inserts, as Einfügen does. A group change, "Alle" and the database buttons all
// fill the list again directly.
bool TBaustoffWahlDialog::Find(TEreignis& e) {
    using T = TBaustoffWahlDialog;
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_BK_EINFUEGEN, &T::Einfuegen)
            .Befehl(CM_BW_EINFUEGEN, &T::Einfuegen)
            .Meldung(IDC_BK_LISTE, BLN_ZELLE_DOPPELKLICK, &T::Einfuegen)
            .Befehl(IDC_BK_ERSETZEN, &T::Ersetzen)
            .Befehl(CM_BW_ERSETZEN, &T::Ersetzen)
            .Meldung(IDC_BK_GRUPPEN, LBN_SELCHANGE, &T::ListeFuellen)
            .Meldung(IDC_BK_LISTE, BLN_KONTEXT_MAUS, &T::Menue)
            .Befehl(IDC_BK_ALLE, &T::ListeFuellen)
            .Befehl(CM_BW_INFO, &T::BaustoffInformationen);
        for (int id : kDatenbankKnoepfe) {
            t.Befehl(UINT(id), &T::ListeFuellen);
        }
        return t;
    }();
    return tabelle.Suchen(this, e) || TBaustoffBasisDialog::Find(e);
}

// ---- Opening ----

TDateiWindow* BaustoffWahlWindow() {
    // May be null when no selection window is open.
    return WahlFensterPlatz();
}

// An open catalogue is only brought to the top. An open selection window must close first; if it
// refuses, nothing opens and null is returned.
TDateiWindow* BaustoffKatalogOeffnen(TMDIClient& client) {
    if (BaustoffKatalogOffen && BaustoffKatalogWindow) {
        BaustoffKatalogWindow->BringWindowToTop();
        return dynamic_cast<TDateiWindow*>(BaustoffKatalogWindow);
    }
    if (TDateiWindow* wahl = WahlFensterPlatz()) {
        if (!wahl->Schliessen()) {
            return nullptr;
        }
        WahlFensterPlatz() = nullptr;
    }
    // The dialog has no parent; the frame created next owns it, and Rahmen and Client are set
    // before Create.
    auto* dialog = new TBaustoffDialog(nullptr, IDD_BAUSTOFFKATALOG);
    auto* rahmen = new TDateiWindow(&client, LadeText(7064).c_str(), dialog, DATEIFENSTER_BAUSTOFF);
    dialog->Rahmen = rahmen;
    dialog->Client = &client;
    rahmen->Create();
    // The global is set only after Create.
    BaustoffKatalogWindow = rahmen;
    return rahmen;
}

// An open selection window is brought to the top. An open catalogue must close first, through its
// TMDIChild; if it cannot, null is returned.
TDateiWindow* BaustoffWahlOeffnen(TMDIClient& client) {
    if (TDateiWindow* wahl = WahlFensterPlatz()) {
        wahl->BringWindowToTop();
        return wahl;
    }
    if (BaustoffKatalogOffen && BaustoffKatalogWindow) {
        auto* katalog = dynamic_cast<TMDIChild*>(BaustoffKatalogWindow);
        if (!katalog || !katalog->Schliessen()) {
            return nullptr;
        }
        BaustoffKatalogWindow = nullptr;
    }
    // A default key; the constructor copies it into AktuellerSchluessel.
    TBaustoffSchluessel schluessel;
    auto* dialog = new TBaustoffWahlDialog(nullptr, IDD_BAUSTOFFWAHL, &schluessel);
    auto* rahmen =
        new TDateiWindow(&client, LadeText(7408).c_str(), dialog, DATEIFENSTER_BAUSTOFFWAHL);
    // Neufuellen is set to false on this frame.
    rahmen->Neufuellen = false;
    dialog->Rahmen = rahmen;
    dialog->Client = &client;
    // The slot is set before Create, unlike the catalogue's global.
    WahlFensterPlatz() = rahmen;
    rahmen->Create();
    return rahmen;
}
