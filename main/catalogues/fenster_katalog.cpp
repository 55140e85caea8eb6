/*
 * Three window-type browsers share one base dialog: the catalogue window hosted in a frame, the
 * modal choice of one type, and the modal collection of several types into a second list.
 * Templates, menus and layout tables are built in code and registered before each dialog's base is
 * constructed. The base reads the criteria controls, fills the tree list and keeps Gewaehlt and
 * *AktuellerSchluessel in step with the selection. Every action then works from Gewaehlt. The open
 * catalogue frame lives in one static slot, and FensterKatalogOffen is set for the lifetime of the
 * catalogue dialog.
 */
#include "main/catalogues/fenster_katalog.h"

#include "main/editors/editor_gemeinsam.h"
#include "main/catalogues/fenster_info.h"
#include "main/editors/fenster_editor.h"
#include "main/report/ansichten.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/optionen.h"
#include "main/shell/shell_zustand.h"
#include "model/katalog.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "platform/qt/dialog_eingabe.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"
#include "utilities/profilwerte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>

namespace {

constexpr DWORD kSicht = WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kZahl = ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kListe = WS_BORDER | WS_TABSTOP | kSicht;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | kSicht;

// What the three templates share: criteria and sort order.
#define KV_FENSTER_BASIS                                                                           \
    {"BUTTON", 701, "Datenbank", 5, 0, 276, 18, kRahmen},                                          \
        {"BUTTON", 702, "Suchkriterien", 5, 20, 276, 90, kRahmen},                                 \
        {"BUTTON", IDC_FK_HERSTELLER_AN, "Hersteller", 12, 31, 70, 10, kCheck | WS_GROUP},         \
        {"EDIT", IDC_FK_HERSTELLER, "", 90, 30, 184, 12, kEdit},                                   \
        {"BUTTON", IDC_FK_NAME_AN, "Name", 12, 47, 70, 10, kCheck},                                \
        {"EDIT", IDC_FK_NAME, "", 90, 46, 184, 12, kEdit},                                         \
        {"BUTTON", IDC_FK_U_AN, "U_W", 12, 63, 70, 10, kCheck},                                    \
        {"EDIT", IDC_FK_U_MIN, "", 90, 62, 45, 12, kZahl},                                         \
        {"STATIC", -1, "-", 139, 64, 6, 8, kText},                                                 \
        {"EDIT", IDC_FK_U_MAX, "", 146, 62, 45, 12, kZahl},                                        \
        {"BUTTON", IDC_FK_G_AN, "Durchlaßgrad g", 12, 79, 74, 10, kCheck},                         \
        {"EDIT", IDC_FK_G_MAX, "", 90, 78, 45, 12, kZahl},                                         \
        {"BUTTON", IDC_FK_FUGE_AN, "Fugendurchl.", 12, 95, 70, 10, kCheck},                        \
        {"EDIT", IDC_FK_FUGE_MAX, "", 90, 94, 45, 12, kZahl},                                      \
        {"BUTTON", 703, "Sortierung", 5, 111, 276, 19, kRahmen},                                   \
        {"BUTTON", IDC_FK_STANDARD, "Standard", 12, 118, 60, 9, kRadio | WS_GROUP | WS_TABSTOP},   \
        {"BUTTON", IDC_FK_ALPHABET, "Alphabet", 80, 118, 60, 9, kRadio},

// The base macro ends with a comma, so the DIN radio directly follows its last entry. The
// catalogue browser has no "Alle" button, only the four catalogues.
const TSteuerVorlage kKatalogSteuer[] = {
    KV_FENSTER_BASIS{"BUTTON", IDC_FK_DIN, "DIN", 12, 6, 40, 9, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_FK_QKS, "Hersteller", 60, 6, 52, 9, kRadio},
    {"BUTTON", IDC_FK_ANWENDER, "Anwender", 120, 6, 52, 9, kRadio},
    {"BUTTON", IDC_FK_ALT, "Alt", 180, 6, 40, 9, kRadio},
    {"BUTTON", 705, "Fenster", 5, 138, 276, 121, kRahmen},
    {"SftTree/DLL", IDC_FK_LISTE, "", 9, 143, 268, 111, kListe},
    {"BUTTON", IDOK, "Schließen", 292, 17, 52, 16, kKnopf | WS_GROUP},
    {"BUTTON", IDHELP, "Hilfe", 292, 33, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_SUCHEN, "Suchen", 292, 94, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_INFO, "Fenster-Info", 292, 138, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_EINFUEGEN, "Einfügen", 292, 154, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_AENDERN, "Ändern", 292, 170, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_KOPIEREN, "Kopieren", 292, 186, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_LOESCHEN, "Löschen", 292, 211, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_NAME_AENDERN, "Name", 292, 227, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_AUSGABE, "Ausgabe", 292, 243, 52, 16, kKnopf},
};

// The choice and insert templates start the radio group with "Alle" and then list the four
// catalogues shifted to the right.
#define KV_FENSTER_WAHL                                                                            \
    {"BUTTON", IDC_FK_ALLE, "Alle", 12, 6, 34, 9, kRadio | WS_GROUP | WS_TABSTOP},                 \
        {"BUTTON", IDC_FK_DIN, "DIN", 50, 6, 34, 9, kRadio},                                       \
        {"BUTTON", IDC_FK_QKS, "Hersteller", 88, 6, 52, 9, kRadio},                                \
        {"BUTTON", IDC_FK_ANWENDER, "Anwender", 144, 6, 52, 9, kRadio},                            \
        {"BUTTON", IDC_FK_ALT, "Alt", 200, 6, 34, 9, kRadio},

// The choice template's list is wider than the catalogue browser's, and it has OK and Abbruch in
// place of the editing buttons.
const TSteuerVorlage kWahlSteuer[] = {
    KV_FENSTER_BASIS KV_FENSTER_WAHL{"BUTTON", 705, "Fenster", 5, 138, 337, 113, kRahmen},
    {"SftTree/DLL", IDC_FK_LISTE, "", 8, 146, 329, 102, kListe},
    {"BUTTON", IDOK, "OK", 290, 5, 52, 16, kKnopf | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 290, 21, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 290, 37, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_SUCHEN, "Suchen", 290, 97, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_INFO, "Fenster-Info", 290, 119, 52, 16, kKnopf},
};

// Two lists sit side by side: the catalogue list on the left and the chosen list IDC_FK_AUSWAHL on
// the right, with the ">>" and "<<" buttons between them.
const TSteuerVorlage kEinfuegenSteuer[] = {
    KV_FENSTER_BASIS KV_FENSTER_WAHL{"BUTTON", 705, "", 5, 136, 154, 103, kRahmen},
    {"SftTree/DLL", IDC_FK_LISTE, "", 8, 144, 148, 93, kListe},
    {"BUTTON", IDC_FK_NEHMEN, ">>", 163, 171, 13, 14, kKnopf},
    {"BUTTON", IDC_FK_ZURUECK, "<<", 163, 191, 13, 14, kKnopf},
    {"BUTTON", 706, "", 182, 136, 161, 103, kRahmen},
    {"SftTree/DLL", IDC_FK_AUSWAHL, "", 188, 144, 150, 90, kListe},
    {"BUTTON", IDOK, "OK", 292, 5, 52, 16, kKnopf | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 292, 21, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 292, 37, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_SUCHEN, "Suchen", 292, 95, 52, 16, kKnopf},
    {"BUTTON", IDC_FK_INFO, "Fenster-Info", 292, 119, 52, 16, kKnopf},
};
#undef KV_FENSTER_BASIS
#undef KV_FENSTER_WAHL

// The catalogue template is a captionless child for the frame to host. The other two are modal
// popups with a sizing frame.
const TDialogVorlage kKatalogVorlage = {IDD_FENSTERKATALOG,
                                        "",
                                        0,
                                        0,
                                        354,
                                        262,
                                        "MS Sans Serif",
                                        8,
                                        WS_CHILD | kSicht,
                                        kKatalogSteuer,
                                        std::size(kKatalogSteuer)};
const TDialogVorlage kWahlVorlage = {
    IDD_FENSTERWAHL, "Fenster auswählen",   0, 0, 354, 260, "MS Sans Serif", 8, kModal,
    kWahlSteuer,     std::size(kWahlSteuer)};
const TDialogVorlage kEinfuegenVorlage = {
    IDD_FENSTEREINFUEGEN, "Fenster in Projekt einfügen", 0, 0, 354, 260, "MS Sans Serif", 8, kModal,
    kEinfuegenSteuer,     std::size(kEinfuegenSteuer)};

// Each entry is level, flags, command and text. Level 0 opens the popup and level 1 entries are
// its items.
const TMenueVorlage kKatalogMenue[] = {
    {0, MF_POPUP, 0, "Datenbank bearbeiten"},
    {1, MF_STRING, CM_FK_EINFUEGEN, "Einfügen"},
    {1, MF_STRING, CM_FK_AENDERN, "Ändern"},
    {1, MF_STRING, CM_FK_KOPIEREN, "Kopieren"},
    {1, MF_STRING, CM_FK_LOESCHEN, "Löschen"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_FK_NAME, "Name"},
    {1, MF_STRING, CM_FK_INFO, "Info"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_FK_DATENBLATT, "Datenblatt"},
};
const TMenueVorlage kWahlMenue[] = {
    {0, MF_POPUP, 0, "Übernehmen"},
    {1, MF_STRING, CM_FW_EINFUEGEN, "Einfügen"},
    {1, MF_STRING, CM_FW_ERSETZEN, "Ersetzen"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_FW_INFO, "Info"},
};
const TMenueVorlage kEinfuegenMenue[] = {
    {0, MF_POPUP, 0, "Auswählen"},
    {1, MF_STRING, CM_FW_EINFUEGEN, "Auswählen"},
    {1, MF_STRING, CM_FW_INFO, "Info"},
};
const TMenueVorlage kZurueckMenue[] = {
    {0, MF_POPUP, 0, "Auswahl aufheben"},
    {1, MF_STRING, CM_FW_AUFHEBEN, "Auswahl aufheben"},
};

// Layout rectangles are left, top, right and bottom in dialog units, taken from the templates. For
// example, group 701 at 5, 0 with size 276 by 18 becomes 5, 0, 281, 18.
#define KV_FENSTER_KOPF                                                                            \
    {701, {5, 0, 281, 18}, 0, 1, false, false}, {702, {5, 20, 281, 110}, 0, 1, false, false},      \
        {703, {5, 111, 281, 130}, 0, 1, false, false},

// Group 705 at 5, 138 with size 276 by 121 becomes right 281 and bottom 259 here, matching the
// catalogue template.
const std::vector<TKatalogLayout> kKatalogLayout = {
    KV_FENSTER_KOPF{705, {5, 138, 281, 259}, 0, 1, true, false},
    {IDC_FK_LISTE, {9, 143, 277, 254}, 0, 1, true, false},
    {IDOK, {292, 17, 344, 33}, 1, 0, false, false},
    {IDHELP, {292, 33, 344, 49}, 1, 0, false, false},
    {IDC_FK_SUCHEN, {292, 94, 344, 110}, 1, 0, false, false},
    {IDC_FK_INFO, {292, 138, 344, 154}, 1, 0, false, false},
    {IDC_FK_EINFUEGEN, {292, 154, 344, 170}, 1, 0, false, false},
    {IDC_FK_AENDERN, {292, 170, 344, 186}, 1, 0, false, false},
    {IDC_FK_KOPIEREN, {292, 186, 344, 202}, 1, 0, false, false},
    {IDC_FK_LOESCHEN, {292, 211, 344, 227}, 1, 0, false, false},
    {IDC_FK_NAME_AENDERN, {292, 227, 344, 243}, 1, 0, false, false},
    {IDC_FK_AUSGABE, {292, 243, 344, 259}, 1, 0, false, false},
};
const std::vector<TKatalogLayout> kWahlLayout = {
    KV_FENSTER_KOPF{705, {5, 138, 342, 251}, 0, 1, true, false},
    {IDC_FK_LISTE, {8, 146, 337, 248}, 0, 1, true, false},
    {IDOK, {290, 5, 342, 21}, 1, 0, false, false},
    {IDCANCEL, {290, 21, 342, 37}, 1, 0, false, false},
    {IDHELP, {290, 37, 342, 53}, 1, 0, false, false},
    {IDC_FK_SUCHEN, {290, 97, 342, 113}, 1, 0, false, false},
    {IDC_FK_INFO, {290, 119, 342, 135}, 1, 0, false, false},
};
const std::vector<TKatalogLayout> kEinfuegenLayout = {
    KV_FENSTER_KOPF{705, {5, 136, 159, 239}, 0, 2, true, false},
    {IDC_FK_LISTE, {8, 144, 156, 237}, 0, 2, true, false},
    {706, {182, 136, 343, 239}, 2, 2, true, false},
    {IDC_FK_AUSWAHL, {188, 144, 338, 234}, 2, 2, true, false},
    {IDC_FK_NEHMEN, {163, 171, 176, 185}, 2, 0, false, true},
    {IDC_FK_ZURUECK, {163, 191, 176, 205}, 2, 0, false, true},
    {IDOK, {292, 5, 344, 21}, 1, 0, false, false},
    {IDCANCEL, {292, 21, 344, 37}, 1, 0, false, false},
    {IDHELP, {292, 37, 344, 53}, 1, 0, false, false},
    {IDC_FK_SUCHEN, {292, 95, 344, 111}, 1, 0, false, false},
    {IDC_FK_INFO, {292, 119, 344, 135}, 1, 0, false, false},
};
#undef KV_FENSTER_KOPF

// Each pair is an edit id and the text it is reset to. The U defaults 0.00 and 9.99 are the two
// ends of the U validators' range.
const std::pair<int, const char*> kHerstellerEdits[] = {{IDC_FK_HERSTELLER, ""}};
const std::pair<int, const char*> kNameEdits[] = {{IDC_FK_NAME, ""}};
const std::pair<int, const char*> kUEdits[] = {{IDC_FK_U_MIN, "0.00"}, {IDC_FK_U_MAX, "9.99"}};
const std::pair<int, const char*> kGEdits[] = {{IDC_FK_G_MAX, "1.00"}};
const std::pair<int, const char*> kFugeEdits[] = {{IDC_FK_FUGE_MAX, "2"}};
// These six edits receive the focus handlers registered in TFensterBasisDialog::Find.
const int kKriterienEdits[] = {IDC_FK_HERSTELLER, IDC_FK_NAME,  IDC_FK_U_MIN,
                               IDC_FK_U_MAX,      IDC_FK_G_MAX, IDC_FK_FUGE_MAX};
// The position in this array is the catalogue number, so index 0 is DIN and index 2 is Anwender.
const int kDatenbankKnoepfe[] = {IDC_FK_DIN, IDC_FK_QKS, IDC_FK_ANWENDER, IDC_FK_ALT};

// tm_year counts from 1900 and tm_mon from 0, hence the two corrections before the record's date
// is set. localtime_r fills the local tm rather than a shared buffer.
void Heute(TRFenster& f) {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    FensterDatumSetzen(f, t.tm_year + 1900, t.tm_mon + 1);
}

// Asks for the record's memory need plus 512 bytes; a need of 1000 bytes checks for 1512. titel
// selects the text shown with the check.
bool PlatzFuer(const TRFenster& f, UINT titel) {
    return SpeicherplatzPruefen(long(f.Speicherbedarf()) + 512, LadeText(titel).c_str()) != 0;
}

// This is the one slot for the open catalogue frame. FensterKatalogRahmen reads it,
// FensterKatalogOeffnen fills it, and the catalogue dialog's destructor clears it.
TDateiWindow*& KatalogPlatz() {
    static TDateiWindow* f = nullptr;
    return f;
}

// Loops over a copy because closing a window can change the live list. Each window is looked up
// again in the live list before the condition runs, so a window that went away while an earlier
// one closed is skipped.
template <class Bedingung> void ListeSchliessen(TFensterListe& liste, Bedingung bedingung) {
    const TFensterListe kopie = liste;
    for (TWindow* f : kopie) {
        if (std::find(liste.begin(), liste.end(), f) != liste.end() && bedingung(f)) {
            FensterSchliessen(f);
        }
    }
}

// Closes the output window only when both the open flag and the pointer are set.
void AusgabeSchliessen() {
    if (FnstAusDateiWindowOffen && FnstAusDateiWindow) {
        FensterSchliessen(FnstAusDateiWindow);
    }
}

} // namespace

// Registers the three dialog templates and the four menus the browsers load.
void FensterKatalogVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kKatalogVorlage);
    DialogVorlageRegistrieren(nullptr, kWahlVorlage);
    DialogVorlageRegistrieren(nullptr, kEinfuegenVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_FENSTERKATALOG, kKatalogMenue, std::size(kKatalogMenue));
    MenueVorlageRegistrieren(nullptr, IDM_FENSTERWAHL, kWahlMenue, std::size(kWahlMenue));
    MenueVorlageRegistrieren(nullptr, IDM_FENSTEREINFUEGEN, kEinfuegenMenue,
                             std::size(kEinfuegenMenue));
    MenueVorlageRegistrieren(nullptr, IDM_FENSTEREINFUEGEN_ZURUECK, kZurueckMenue,
                             std::size(kZurueckMenue));
}

// ---- TFensterBasisDialog ----

TFensterBasisDialog::TFensterBasisDialog(TWindow* parent, int resId)
    : TDateiDialog(parent, (FensterKatalogVorlagenRegistrieren(), resId)),
      AktuellerSchluessel(&eigenerSchluessel_) {
    // The group boxes get objects so the layout tables can address them by id.
    for (int id : {701, 702, 703, 705}) {
        new TGroupBox(this, id);
    }
    for (int id :
         {IDC_FK_HERSTELLER_AN, IDC_FK_NAME_AN, IDC_FK_U_AN, IDC_FK_G_AN, IDC_FK_FUGE_AN}) {
        new TCheckBox(this, id);
    }
    // The text criteria allow 30 characters. The numeric edits get validators matching their reset
    // texts: U 0 to 9.99, g 0 to 1, joint class 0 to 9.
    new TEdit(this, IDC_FK_HERSTELLER, 31);
    new TEdit(this, IDC_FK_NAME, 31);
    (new TEdit(this, IDC_FK_U_MIN, 11))->SetValidator(new TDoubleValidator(0, 9.99));
    (new TEdit(this, IDC_FK_U_MAX, 11))->SetValidator(new TDoubleValidator(0, 9.99));
    (new TEdit(this, IDC_FK_G_MAX, 11))->SetValidator(new TDoubleValidator(0, 1.0));
    (new TEdit(this, IDC_FK_FUGE_MAX, 11))->SetValidator(new TQKSIntValidator(0, 9));
    new TRadioButton(this, IDC_FK_STANDARD);
    new TRadioButton(this, IDC_FK_ALPHABET);
    new TButton(this, IDC_FK_SUCHEN);
    new TButton(this, IDC_FK_INFO);
    liste_ = new TSftTree(this, IDC_FK_LISTE);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDHELP, 3125);
    for (int id : kDatenbankKnoepfe) {
        new TRadioButton(this, id);
    }
}

TFensterBasisDialog::~TFensterBasisDialog() = default;

// Every browser works on the program-wide window catalogue, which can be null, so the writing
// actions check it before use.
TFensterDatei* TFensterBasisDialog::Katalog() const {
    return FensterKatalog;
}

// True only for one chosen type with fewer than two selected rows. An empty selection and a
// multi-row selection both return false.
bool TFensterBasisDialog::GenauEines() const {
    return Gewaehlt.size() == 1 && liste_->AusgewaehlteZeilen().size() < 2;
}

// Reads the controls as they stand at the call, so each filter pass uses whatever is typed at that
// moment.
TFensterKriterien TFensterBasisDialog::Kriterien() const {
    TFensterKriterien k;
    k.datenbank = GewaehlteDatenbank();
    k.herstellerAn = Geprueft(IDC_FK_HERSTELLER_AN);
    k.hersteller = EditText(IDC_FK_HERSTELLER);
    k.nameAn = Geprueft(IDC_FK_NAME_AN);
    k.name = EditText(IDC_FK_NAME);
    k.uAn = Geprueft(IDC_FK_U_AN);
    k.uMin = EditText(IDC_FK_U_MIN);
    k.uMax = EditText(IDC_FK_U_MAX);
    k.gAn = Geprueft(IDC_FK_G_AN);
    k.gMax = EditText(IDC_FK_G_MAX);
    k.fugeAn = Geprueft(IDC_FK_FUGE_AN);
    k.fugeMax = EditText(IDC_FK_FUGE_MAX);
    return k;
}

// The criteria are reset to unchecked with their default texts, and standard sort is preselected,
// before any list is filled.
void TFensterBasisDialog::SetupWindow() {
    TDateiDialog::SetupWindow();
    KriterienZuruecksetzen(
        {IDC_FK_HERSTELLER_AN, IDC_FK_NAME_AN, IDC_FK_U_AN, IDC_FK_G_AN, IDC_FK_FUGE_AN},
        {kHerstellerEdits[0], kNameEdits[0], kUEdits[0], kUEdits[1], kGEdits[0], kFugeEdits[0]});
    Pruefen(IDC_FK_STANDARD, true);
    Pruefen(IDC_FK_ALPHABET, false);

    const std::string titel[6] = {
        LadeText(7087),          LadeText(7089), Utf8NachAnsi("U_W [W/m²K]"),
        LadeText(7575) + " [-]", LadeText(7576), LadeText(7506)};
    const int breiten[6] = {125, 125, 60, 70, 70, -1};
    TBaumSpalte spalten[6];
    for (int i = 0; i < 6; ++i) {
        // The two name columns are left-aligned and the four value columns right-aligned.
        spalten[i] = {breiten[i], i < 2 ? BL_LINKS : BL_RECHTS, i < 2 ? 0 : 5, titel[i].c_str()};
    }
    liste_->SpaltenSetzen(spalten, 6);
    ListeEinrichten(*liste_);
    // The dialog is marked ready for layout only after the list has its columns.
    layoutBereit_ = true;
}

// The catalogue test is removed here because each subclass applies its own. The catalogue browser
// demands an exact match; the choice dialogs accept every catalogue when "Alle" is checked.
bool TFensterBasisDialog::FilterErfuellt(const TRFenster* f) {
    if (!f) {
        return false;
    }
    TFensterKriterien k = Kriterien();
    k.datenbank = -1;
    return FensterKriterienErfuellt(*f, k);
}

// Rebuilds the rows from the catalogue in standard or alphabetical order, keeping Angezeigt in row
// order and passing the current key along. Gewaehlt is then refreshed from the new rows.
void TFensterBasisDialog::ListeFuellen() {
    KatalogZeilenFuellen(
        *liste_, Katalog(), Geprueft(IDC_FK_STANDARD), Angezeigt, *AktuellerSchluessel,
        [this](TRFenster* f) { return FilterErfuellt(f); }, FensterZellen);
    // Headings and names whole.
    SpaltenEinpassen(*liste_);
    AuswahlAktualisieren();
}

// The insert key of the empty row is passed as a callback, so it is computed from Angezeigt as it
// stands when it is needed.
void TFensterBasisDialog::AuswahlAktualisieren() {
    KatalogAuswahlLesen(*liste_, Katalog(), Angezeigt, Gewaehlt, *AktuellerSchluessel,
                        [this] { return FensterEinfuegeSchluessel(Angezeigt); });
}

void TFensterBasisDialog::KriteriumHersteller() {
    Kriterium(IDC_FK_HERSTELLER_AN, {kHerstellerEdits[0]});
}
void TFensterBasisDialog::KriteriumName() {
    Kriterium(IDC_FK_NAME_AN, {kNameEdits[0]});
}
void TFensterBasisDialog::KriteriumU() {
    Kriterium(IDC_FK_U_AN, {kUEdits[0], kUEdits[1]});
}
void TFensterBasisDialog::KriteriumG() {
    Kriterium(IDC_FK_G_AN, {kGEdits[0]});
}
void TFensterBasisDialog::KriteriumFuge() {
    Kriterium(IDC_FK_FUGE_AN, {kFugeEdits[0]});
}

// Shows each chosen type in turn in the info dialog with the read-only flag set, and hands each
// dialog's result back to JedenZeigen.
void TFensterBasisDialog::FensterInformationen() {
    if (Gewaehlt.empty()) {
        Meldung(7569, 7578);
        return;
    }
    JedenZeigen(Gewaehlt, [this](TRFenster& f) {
        TFensterInfoDialog info(this, IDD_FENSTERINFO, &f, 1);
        return info.Execute();
    });
}

void TFensterBasisDialog::Datenblatt() {
    if (!GenauEines()) {
        Meldung(7577, 7445);
        return;
    }
    TRFenster* f = Gewaehlt[0];
    // If a data sheet is already open for this record, it is raised instead of opening a second
    // one.
    if (TWindow* offen = FensterSuchen(FensterDatenWindows, FensterDatenWindowListCondFunc2, f)) {
        offen->BringWindowToTop();
        return;
    }
    if (!Client) {
        return;
    }
    // Text 7557 is used as a format with the type's name, and snprintf cuts the result to 119
    // characters.
    char titel[120];
    std::snprintf(titel, sizeof titel, LadeText(7557).c_str(), f->Name);
    auto* w = new TFensterDatenWindow(*Client, titel, f, nullptr);
    w->Create();
}

bool TFensterBasisDialog::Find(TEreignis& e) {
    using T = TFensterBasisDialog;
    // The table is built once and shared by all instances. The sort radios and "Suchen" all refill
    // the list, and unmatched events go to TDateiDialog.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(CM_FK_HAUPT_DATENBLATT, &T::Datenblatt)
            .Befehl(IDC_FK_SUCHEN, &T::ListeFuellen)
            .Befehl(IDC_FK_INFO, &T::FensterInformationen)
            .Befehl(IDC_FK_STANDARD, &T::ListeFuellen)
            .Befehl(IDC_FK_ALPHABET, &T::ListeFuellen)
            .Befehl(IDC_FK_HERSTELLER_AN, &T::KriteriumHersteller)
            .Befehl(IDC_FK_NAME_AN, &T::KriteriumName)
            .Befehl(IDC_FK_U_AN, &T::KriteriumU)
            .Befehl(IDC_FK_G_AN, &T::KriteriumG)
            .Befehl(IDC_FK_FUGE_AN, &T::KriteriumFuge)
            .Meldung(IDC_FK_LISTE, BLN_AUSWAHL, &T::AuswahlAktualisieren);
        // Each criteria edit reports gaining focus to SuchenStandard and losing it to SuchenAus.
        for (int id : kKriterienEdits) {
            t.Meldung(UINT(id), EN_SETFOCUS, &T::SuchenStandard);
            t.Meldung(UINT(id), EN_KILLFOCUS, &T::SuchenAus);
        }
        return t;
    }();
    return tabelle.Suchen(this, e) || TDateiDialog::Find(e);
}

// ---- TFensterDialog ----

TFensterDialog::TFensterDialog(TWindow* parent, int resId) : TFensterBasisDialog(parent, resId) {
    for (int id : {IDC_FK_EINFUEGEN, IDC_FK_AENDERN, IDC_FK_KOPIEREN, IDC_FK_LOESCHEN,
                   IDC_FK_NAME_AENDERN, IDC_FK_AUSGABE}) {
        new TButton(this, id);
    }
    LoadMenu(nullptr, IDM_FENSTERKATALOG, menue_);
    kern_.einfuegen = IDC_FK_EINFUEGEN;
    kern_.anwender = {IDC_FK_AENDERN, IDC_FK_LOESCHEN, IDC_FK_NAME_AENDERN};
    // Reads six stored column widths, all 0 by default, under the profile key that CanClose writes
    // back.
    SpaltenbreitenLesen("FensterDateiWindowSp", "0,0,0,0,0,0", Spaltenbreiten.data(), 6);
    // The flag stays set for the dialog's lifetime; the destructor clears it.
    FensterKatalogOffen = 1;
}

TFensterDialog::~TFensterDialog() {
    FensterKatalogOffen = 0;
    // The slot is cleared only while it still names this dialog's frame, so a frame opened later
    // is not forgotten.
    if (KatalogPlatz() == Rahmen) {
        KatalogPlatz() = nullptr;
    }
}

const std::vector<TKatalogLayout>& TFensterDialog::LayoutTabelle() const {
    return kKatalogLayout;
}

int TFensterDialog::GewaehlteDatenbank() const {
    return GewaehlterKatalog(kDatenbankKnoepfe);
}

// Only types of exactly the checked catalogue pass; after that the shared criteria apply.
bool TFensterDialog::FilterErfuellt(const TRFenster* f) {
    return f && f->Schluessel.Datenbank == GewaehlteDatenbank() &&
           TFensterBasisDialog::FilterErfuellt(f);
}

// The stored widths are applied after the base has set the columns. DIN is checked first, so the
// list opens on catalogue 0.
void TFensterDialog::SetupWindow() {
    TFensterBasisDialog::SetupWindow();
    SpaltenbreitenAnwenden(Spaltenbreiten.data(), 6);
    for (int i = 0; i < 4; ++i) {
        Pruefen(kDatenbankKnoepfe[i], i == 0);
    }
    ListeFuellen();
    // The insert, change, delete and name buttons start disabled.
    for (int id : {IDC_FK_EINFUEGEN, IDC_FK_AENDERN, IDC_FK_LOESCHEN, IDC_FK_NAME_AENDERN}) {
        Freigeben(id, false);
    }
    // Layout runs only once the client area has a width. A zero width at setup is left to a later
    // size change.
    const TRect c = GetClientRect();
    if (c.Width() > 0) {
        Layouten(c.Width(), c.Height());
    }
}

// The column widths are written first, even when a later step refuses the close.
bool TFensterDialog::CanClose() {
    EinstellungenSchreiben("FensterDateiWindowSp", 6, "FensterDateiWindow");
    if (!TFensterBasisDialog::CanClose()) {
        return false;
    }
    // Data sheets whose type has TypNummer -1 are closed along with the catalogue.
    ListeSchliessen(FensterDatenWindows, [](TWindow* w) {
        const TFensterInhalt* i = FensterInhalt(w);
        return i && i->fenster && i->fenster->TypNummer == -1;
    });
    // If any editor of a catalogue type refuses to close, the catalogue stays open as well.
    if (!KatalogtypEditorenSchliessen<TFensterWindow>(
            FensterWindows, [](const auto& dialog) { return dialog.Fenster; })) {
        return false;
    }
    // The output window goes last, only once every editor has closed.
    AusgabeSchliessen();
    return true;
}

void TFensterDialog::EditorOeffnen(TRFenster* f) {
    if (Client) {
        FensterEditorOeffnen(*Client, f, nullptr, 0);
    }
}

void TFensterDialog::FensterEinfuegen() {
    // Exactly one selected row is required, because its key becomes the new type's key. Any other
    // count reports and returns.
    if (liste_->AusgewaehlteZeilen().size() != 1) {
        Meldung(7559, 7275);
        return;
    }
    auto f = std::make_unique<TRFenster>();
    Heute(*f);
    // The key's catalogue is taken from the checked button and written into the current key before
    // that key is copied into the record.
    AktuellerSchluessel->Datenbank = int16_t(GewaehlteDatenbank());
    f->Schluessel = *AktuellerSchluessel;
    // The buffer is zeroed and holds 30 characters plus the terminator, so an empty answer gives
    // an empty name.
    char name[31] = {};
    TInputDialog frage(this, LadeText(7560).c_str(), LadeText(7076).c_str(), name, sizeof name);
    if (frage.Execute() != IDOK) {
        // On cancel the current key is read back from the list, undoing the catalogue written into
        // it above.
        AuswahlAktualisieren();
        liste_->SetFocus();
        return;
    }
    if (!PlatzFuer(*f, 7275)) {
        liste_->SetFocus();
        return;
    }
    // Name and designation both take the entered text.
    TextKopieren(f->Name, sizeof f->Name, name);
    TextKopieren(f->Bezeichnung, sizeof f->Bezeichnung, name);
    if (!Katalog() || !Katalog()->Einfuegen(f.get())) {
        // The catalogue did not take it: it is still ours and goes here.
        SpeicherfehlerMelden(7561, 7275, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                             AnwenderDatei(Katalog()));
        liste_->SetFocus();
        return;
    }
    // Ownership passes to the catalogue only once Einfuegen has succeeded. On every earlier return
    // the unique_ptr frees the record.
    TRFenster* neu = f.release();
    ListeFuellen();
    // The editor opens in front; the list would take it back behind this window.
    EditorOeffnen(neu);
}

// The editor opens only for a key with a catalogue index of 0 or more. Otherwise the list just
// gets the focus back.
void TFensterDialog::FensterAendern() {
    if (!GenauEines()) {
        Meldung(7564, 7274);
        return;
    }
    if (AktuellerSchluessel->Datenbank >= 0) {
        // The editor opens in front; the list would take it back behind this window.
        EditorOeffnen(Gewaehlt[0]);
        return;
    }
    liste_->SetFocus();
}

void TFensterDialog::FensterKopieren() {
    if (!GenauEines() || !Katalog()) {
        Meldung(7562, 7276);
        return;
    }
    const TRFenster* quelle = Gewaehlt[0];
    const int db = AktuellerSchluessel->Datenbank;
    // A copy within catalogue 2 stays there. It gets today's date and a newly asked name, and its
    // number is one above the source's, so number 4 gives 5. The current key moves to the copy's
    // key before the list is refilled.
    if (db == 2) {
        auto kopie = std::make_unique<TRFenster>(*quelle);
        Heute(*kopie);
        if (!PlatzFuer(*kopie, 7276)) {
            return;
        }
        Meldung(7563, 7279);
        char name[31];
        TextKopieren(name, sizeof name, kopie->Name);
        TInputDialog frage(this, LadeText(7563).c_str(), LadeText(7279).c_str(), name, sizeof name);
        if (frage.Execute() != IDOK) {
            return;
        }
        TextKopieren(kopie->Name, sizeof kopie->Name, name);
        ++kopie->Schluessel.Nummer;
        *AktuellerSchluessel = kopie->Schluessel;
        if (!Katalog()->Einfuegen(kopie.get())) {
            SpeicherfehlerMelden(7561, 7275, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                                 AnwenderDatei(Katalog()));
            // On failure the current key is read back from the list, so it no longer names the
            // copy that was refused.
            AuswahlAktualisieren();
            return;
        }
        kopie.release();
        ListeFuellen();
    } else if (db == 0 || db == 1 || db == 3) {
        auto kopie = std::make_unique<TRFenster>(*quelle);
        kopie->Schluessel.Datenbank = 2;
        kopie->Schluessel.Gruppe = 0;
        kopie->Schluessel.Untergruppe = 0;
        kopie->Schluessel.Nummer = 0;
        kopie->TypNummer = -1;
        kopie->Verwendungen.Flush();
        if (!PlatzFuer(*kopie, 7281)) {
            return;
        }
        // Said to be saved only when the user's file holds it.
        if (!Katalog()->Einfuegen(kopie.get())) {
            SpeicherfehlerMelden(7561, 7281, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                                 AnwenderDatei(Katalog()));
            return;
        }
        kopie.release();
        // The success message is shown only after the catalogue has accepted the copy.
        Meldung(7282, 7281, MB_OK | MB_ICONINFORMATION);
    }
}

void TFensterDialog::FensterLoeschen() {
    // A negative catalogue is passed as 0, and the number of chosen types fills the %d of the
    // question.
    SaetzeLoeschen(
        Katalog(), Gewaehlt, GewaehlteDatenbank() < 0 ? 0 : GewaehlteDatenbank(), 7569, 7328,
        Utf8NachAnsi("Sie haben %d Fenster ausgewählt.\nAusgewählte Fenster aus Datei "
                     "löschen?"),
        MB_ICONEXCLAMATION, 7568,
        [this] {
            // This callback closes the output window and every data sheet and editor tied to a
            // chosen type.
            AusgabeSchliessen();
            for (TRFenster* f : Gewaehlt) {
                // Data sheets of the type would keep a pointer to a record that goes.
                ListeSchliessen(FensterDatenWindows, [f](TWindow* w) {
                    const TFensterInhalt* i = FensterInhalt(w);
                    return i && i->fenster == f;
                });
                ListeSchliessen(FensterWindows, [f](TWindow* w) {
                    auto* e = dynamic_cast<TFensterWindow*>(w);
                    if (!e || !e->Dialog || e->Dialog->Katalogsatz != f) {
                        return false;
                    }
                    // Closed without asking and without writing: its type goes.
                    e->Dialog->Geaendert = 0;
                    if (e->Dialog->Sicherung) {
                        *e->Dialog->Sicherung = *f;
                    }
                    return true;
                });
            }
        },
        [](const TRFenster* f) { return KatalogsatzImEntwurf<TFensterWindow>(FensterWindows, f); });
}

// Requires exactly one chosen type and a catalogue. A negative catalogue index ends without a
// message.
void TFensterDialog::FensterUmbenennen() {
    if (!GenauEines() || !Katalog()) {
        Meldung(7572, 7571);
        return;
    }
    if (AktuellerSchluessel->Datenbank < 0) {
        return;
    }
    Meldung(7571, 7573);
    KatalogNameAendern(*Katalog(), *Gewaehlt[0], 7571, 7573);
}

void TFensterDialog::FensterAusgeben() {
    if (Gewaehlt.empty()) {
        Meldung(7569, 7574);
        return;
    }
    // A previous output window is closed before a new one is created over every chosen type.
    AusgabeSchliessen();
    if (!Client) {
        return;
    }
    auto* w = new TFnstAusDateiWindow(*Client, LadeText(7463).c_str(), 10, int(Gewaehlt.size()),
                                      Gewaehlt.data());
    w->Create();
}

void TFensterDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FENSTERKATALOG);
}

bool TFensterDialog::Find(TEreignis& e) {
    using T = TFensterDialog;
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        // Each button and its menu command lead to the same handler. The four editing menu
        // commands take their enabled state from CeAnwender.
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_FK_EINFUEGEN, &T::FensterEinfuegen)
            .Befehl(CM_FK_EINFUEGEN, &T::FensterEinfuegen)
            .Befehl(IDC_FK_AENDERN, &T::FensterAendern)
            .Befehl(CM_FK_AENDERN, &T::FensterAendern)
            .Befehl(IDC_FK_KOPIEREN, &T::FensterKopieren)
            .Befehl(CM_FK_KOPIEREN, &T::FensterKopieren)
            .Befehl(IDC_FK_LOESCHEN, &T::FensterLoeschen)
            .Befehl(CM_FK_LOESCHEN, &T::FensterLoeschen)
            .Befehl(IDC_FK_NAME_AENDERN, &T::FensterUmbenennen)
            .Befehl(CM_FK_NAME, &T::FensterUmbenennen)
            .Befehl(IDC_FK_AUSGABE, &T::FensterAusgeben)
            .Befehl(CM_FK_INFO, &T::FensterInformationen)
            .Befehl(CM_FK_DATENBLATT, &T::Datenblatt)
            .Meldung(IDC_FK_LISTE, BLN_ZELLE_DOPPELKLICK, &T::Doppelklick)
            .Meldung(IDC_FK_LISTE, BLN_KONTEXT_MAUS, &T::Menue)
            .Freigabe(CM_FK_EINFUEGEN, &T::CeAnwender)
            .Freigabe(CM_FK_AENDERN, &T::CeAnwender)
            .Freigabe(CM_FK_LOESCHEN, &T::CeAnwender)
            .Freigabe(CM_FK_NAME, &T::CeAnwender);
        // Each catalogue button switches the catalogue through DatenbankWechseln.
        for (int id : kDatenbankKnoepfe) {
            t.Befehl(UINT(id), &T::DatenbankWechseln);
        }
        return t;
    }();
    return tabelle.Suchen(this, e) || TFensterBasisDialog::Find(e);
}

// ---- TFensterWahlDialog ----

TFensterWahlDialog::TFensterWahlDialog(TWindow* parent, int resId, TFensterSchluessel* schluessel)
    : TFensterBasisDialog(parent, resId) {
    // With a caller's key, the selection handlers write straight into it, so FensterWaehlen needs
    // no copy after OK. Without one, the base's own key stays in use.
    if (schluessel) {
        AktuellerSchluessel = schluessel;
    }
    new TRadioButton(this, IDC_FK_ALLE);
    new TGlyphButton(this, IDCANCEL, 3124);
    LoadMenu(nullptr, IDM_FENSTERWAHL, menue_);
    // This dialog stores four column widths under its own profile key.
    SpaltenbreitenLesen("FensterWahlWindowSp", "0,0,0,0", Spaltenbreiten.data(), 4);
}

TFensterWahlDialog::~TFensterWahlDialog() = default;

const std::vector<TKatalogLayout>& TFensterWahlDialog::LayoutTabelle() const {
    return kWahlLayout;
}

int TFensterWahlDialog::GewaehlteDatenbank() const {
    // "Alle" gives -1, which every catalogue passes; otherwise the index of the first checked
    // catalogue button is returned.
    return Geprueft(IDC_FK_ALLE) ? -1 : ErsterGeprueft(kDatenbankKnoepfe, 4);
}

bool TFensterWahlDialog::FilterErfuellt(const TRFenster* f) {
    const int db = GewaehlteDatenbank();
    return f && (db < 0 || f->Schluessel.Datenbank == db) && TFensterBasisDialog::FilterErfuellt(f);
}

void TFensterWahlDialog::SetupWindow() {
    TFensterBasisDialog::SetupWindow();
    SpaltenbreitenAnwenden(Spaltenbreiten.data(), 4);
    // The dialog starts on "Alle" with all catalogue buttons unchecked, then fills the list and
    // sets a minimum size before the first layout.
    Pruefen(IDC_FK_ALLE, true);
    for (int id : kDatenbankKnoepfe) {
        Pruefen(id, false);
    }
    ListeFuellen();
    SetMindestgroesse(KatalogStandardgroesse(KatalogGrosseSchrift()));
    const TRect c = GetClientRect();
    if (c.Width() > 0) {
        Layouten(c.Width(), c.Height());
    }
}

// The widths are written before the base decides whether the dialog may close.
bool TFensterWahlDialog::CanClose() {
    EinstellungenSchreiben("FensterWahlWindowSp", 4, "FensterWahlWindow");
    return TFensterBasisDialog::CanClose();
}

// The dialog ends with OK only when exactly one type is chosen; otherwise a message is shown and
// it stays open.
void TFensterWahlDialog::Uebernehmen() {
    if (!GenauEines()) {
        Meldung(7580, 7579);
        return;
    }
    TFensterBasisDialog::CmOk();
}

void TFensterWahlDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FENSTERWAHL);
}

// "Ersetzen" has nothing to do in a choice of one window: it is shown disabled.
void TFensterWahlDialog::CeErsetzen(TCommandEnabler& ce) {
    ce.Enable(false);
}

bool TFensterWahlDialog::Find(TEreignis& e) {
    using T = TFensterWahlDialog;
    // Double-click and the menu command both take the type. The catalogue buttons and "Alle" only
    // refill the list.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(CM_FW_EINFUEGEN, &T::Uebernehmen)
            .Meldung(IDC_FK_LISTE, BLN_ZELLE_DOPPELKLICK, &T::Uebernehmen)
            .Meldung(IDC_FK_LISTE, BLN_KONTEXT_MAUS, &T::Menue)
            .Befehl(CM_FW_INFO, &T::FensterInformationen)
            .Befehl(IDC_FK_ALLE, &T::ListeFuellen)
            .Freigabe(CM_FW_ERSETZEN, &T::CeErsetzen);
        for (int id : kDatenbankKnoepfe) {
            t.Befehl(UINT(id), &T::ListeFuellen);
        }
        return t;
    }();
    return tabelle.Suchen(this, e) || TFensterBasisDialog::Find(e);
}

// ---- TFensterEinfuegenDialog ----

TFensterEinfuegenDialog::TFensterEinfuegenDialog(TWindow* parent, int resId)
    : TFensterWahlDialog(parent, resId, nullptr) {
    // The choice constructor got no caller key, so this dialog's own key replaces the base's.
    AktuellerSchluessel = &schluessel_;
    new TButton(this, IDC_FK_NEHMEN);
    new TButton(this, IDC_FK_ZURUECK);
    new TGroupBox(this, 706);
    auswahl_ = new TSftTree(this, IDC_FK_AUSWAHL);
    LoadMenu(nullptr, IDM_FENSTEREINFUEGEN, menueListe_);
    LoadMenu(nullptr, IDM_FENSTEREINFUEGEN_ZURUECK, menueAuswahl_);
}

TFensterEinfuegenDialog::~TFensterEinfuegenDialog() = default;

const std::vector<TKatalogLayout>& TFensterEinfuegenDialog::LayoutTabelle() const {
    return kEinfuegenLayout;
}

void TFensterEinfuegenDialog::SetupWindow() {
    TFensterWahlDialog::SetupWindow();
    liste_->UeberschriftSetzen(0, LadeText(7581).c_str());
    // The left list takes several rows and lets them be dragged out toward the chosen list.
    liste_->Mehrfachauswahl(true);
    liste_->ZiehartenSetzen(BL_ZIEHEN_HERAUS);
    const std::string titel[4] = {LadeText(7582), "U_W", LadeText(7575), LadeText(7576)};
    const TBaumSpalte spalten[4] = {{150, BL_LINKS, 0, titel[0].c_str()},
                                    {90, BL_RECHTS, 5, titel[1].c_str()},
                                    {90, BL_RECHTS, 5, titel[2].c_str()},
                                    {-1, BL_RECHTS, 5, titel[3].c_str()}};
    // The chosen list gets its own four columns and the same list setup as the catalogue list.
    auswahl_->SpaltenSetzen(spalten, 4);
    ListeEinrichten(*auswahl_);
    const TRect c = GetClientRect();
    if (c.Width() > 0) {
        Layouten(c.Width(), c.Height());
    }
}

void TFensterEinfuegenDialog::Hinzufuegen() {
    // Moves the chosen types into the right list and appends their keys to Einfuegeschluessel, one
    // per row.
    AuswahlNehmen(*auswahl_, Gewaehlt, Einfuegeschluessel, 7569, 7275, FensterAuswahlZellen);
}

void TFensterEinfuegenDialog::Entfernen() {
    // Removes the selected rows of the right list together with their keys.
    AuswahlZurueckgeben(*auswahl_, Einfuegeschluessel, 7569, 7583);
}

void TFensterEinfuegenDialog::Ziehen() {
    // Both the start and each step of a drag in the left list are tracked.
    ZiehenVerfolgen(*auswahl_);
}

void TFensterEinfuegenDialog::Ablegen() {
    // Dropping adds the chosen types only when ZiehenAblegen reports a drop on the chosen list.
    if (ZiehenAblegen(*auswahl_)) {
        Hinzufuegen();
    }
}

void TFensterEinfuegenDialog::ZiehenEnde() {
    // A cancelled drag only ends the tracking and adds nothing.
    ZiehenBeenden(*auswahl_);
}

void TFensterEinfuegenDialog::MenueListe() {
    Popup(menueListe_, *liste_);
}

void TFensterEinfuegenDialog::MenueAuswahl() {
    Popup(menueAuswahl_, *auswahl_);
}

void TFensterEinfuegenDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FENSTEREINFUEGEN);
}

bool TFensterEinfuegenDialog::Find(TEreignis& e) {
    using T = TFensterEinfuegenDialog;
    // Double-click in either list moves rows in that list's direction, and each list opens its own
    // context menu.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_FK_NEHMEN, &T::Hinzufuegen)
            .Befehl(CM_FW_EINFUEGEN, &T::Hinzufuegen)
            .Meldung(IDC_FK_LISTE, BLN_ZELLE_DOPPELKLICK, &T::Hinzufuegen)
            .Befehl(IDC_FK_ZURUECK, &T::Entfernen)
            .Befehl(CM_FW_AUFHEBEN, &T::Entfernen)
            .Meldung(IDC_FK_AUSWAHL, BLN_ZELLE_DOPPELKLICK, &T::Entfernen)
            .Meldung(IDC_FK_LISTE, BLN_KONTEXT_MAUS, &T::MenueListe)
            .Meldung(IDC_FK_AUSWAHL, BLN_KONTEXT_MAUS, &T::MenueAuswahl)
            .Meldung(IDC_FK_LISTE, BLN_ZIEHEN_BEGINN, &T::Ziehen)
            .Meldung(IDC_FK_LISTE, BLN_ZIEHEN, &T::Ziehen)
            .Meldung(IDC_FK_LISTE, BLN_ABLEGEN, &T::Ablegen)
            .Meldung(IDC_FK_LISTE, BLN_ZIEHEN_ABBRUCH, &T::ZiehenEnde);
        return t;
    }();
    return tabelle.Suchen(this, e) || TFensterWahlDialog::Find(e);
}

// ---- Opening ----

TDateiWindow* FensterKatalogRahmen() {
    return KatalogPlatz();
}

TDateiWindow* FensterKatalogOeffnen(TMDIClient& client) {
    // The frame's slot and open flag go to KatalogRahmenOeffnen together with the template and the
    // caption text.
    return KatalogRahmenOeffnen<TFensterDialog>(client, KatalogPlatz(), FensterKatalogOffen,
                                                IDD_FENSTERKATALOG, 7063, DATEIFENSTER_FENSTER);
}

bool FensterWaehlen(TWindow* eltern, TFensterSchluessel& schluessel) {
    // The dialog works directly on the caller's key; the result counts only when it ends with
    // IDOK.
    TFensterWahlDialog dialog(eltern, IDD_FENSTERWAHL, &schluessel);
    return dialog.Execute() == IDOK;
}

bool FensterSammeln(TWindow* eltern, std::vector<TFensterSchluessel>& schluessel) {
    TFensterEinfuegenDialog dialog(eltern, IDD_FENSTEREINFUEGEN);
    // schluessel is overwritten only on OK, with the keys in the chosen list's row order.
    if (dialog.Execute() != IDOK) {
        return false;
    }
    schluessel = dialog.Einfuegeschluessel;
    return true;
}
