/*
 * Browses the component-type catalogue in two dialog forms: a catalogue window that lists, edits,
 * copies, deletes and prints the types of the manufacturer or user database, and a modal selection
 * dialog that collects keys of types to insert into a project. TBauteilBasisDialog holds what both
 * share (group list, search criteria, sort order, the type list and the info dialog), while each
 * derived class adds its own controls, layout, database rule and command table. After every list
 * fill, AuswahlAktualisieren rereads the selection into Gewaehlt and AktuellerSchluessel, which
 * the commands then read, mostly as Gewaehlt[0] after GenauEines. The open catalogue frame lives
 * in the static behind KatalogPlatz, together with the BauteilKatalogOffen flag.
 */
#include "main/catalogues/bauteil_katalog.h"

#include "main/editors/editor_gemeinsam.h"
#include "main/catalogues/bauteil_info.h"
#include "main/editors/bauteil_editor.h"
#include "main/report/ansichten.h"
#include "main/shell/aenderung_melden.h"
#include "main/shell/optionen.h"
#include "main/shell/shell_zustand.h"
#include "model/katalog.h"
#include "model/physics/einfachbauteil.h"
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
#include <iterator>

namespace {

constexpr DWORD kSicht = WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kZahl = ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
// List controls use the "SftTree/DLL" tree class; they get a border and a tab stop but no scroll
// style of their own.
constexpr DWORD kListe = WS_BORDER | WS_TABSTOP | kSicht;

// What the two templates share: groups, criteria, sort order.
#define KV_BAUTEIL_BASIS                                                                           \
    {"BUTTON", 501, "Datenbank", 5, 0, 276, 18, kRahmen},                                          \
        {"LISTBOX", IDC_BTK_GRUPPEN,                                                               \
         "",        5,                                                                             \
         22,        115,                                                                           \
         86,        LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP | kSicht},         \
        {"BUTTON", 502, "Suchkriterien", 125, 19, 156, 90, kRahmen},                               \
        {"BUTTON", IDC_BTK_NAME_AN, "Name", 130, 32, 44, 10, kCheck | WS_GROUP},                   \
        {"EDIT", IDC_BTK_NAME, "", 176, 31, 100, 12, kEdit},                                       \
        {"BUTTON", IDC_BTK_U_AN, "U-Wert", 130, 56, 44, 10, kCheck},                               \
        {"EDIT", IDC_BTK_U_MIN, "", 176, 55, 45, 12, kZahl},                                       \
        {"STATIC", -1, "-", 225, 57, 6, 8, kText},                                                 \
        {"EDIT", IDC_BTK_U_MAX, "", 231, 55, 45, 12, kZahl},                                       \
        {"BUTTON", IDC_BTK_DICKE_AN, "Dicke", 130, 80, 44, 10, kCheck},                            \
        {"EDIT", IDC_BTK_DICKE_MIN, "", 176, 79, 45, 12, kZahl},                                   \
        {"STATIC", -1, "-", 225, 81, 6, 8, kText},                                                 \
        {"EDIT", IDC_BTK_DICKE_MAX, "", 231, 79, 45, 12, kZahl},                                   \
        {"BUTTON", 503, "Sortierung", 5, 110, 276, 18, kRahmen},                                   \
        {"BUTTON", IDC_BTK_STANDARD, "Standard", 12, 117, 60, 9, kRadio | WS_GROUP | WS_TABSTOP},  \
        {"BUTTON", IDC_BTK_ALPHABET, "Alphabet", 80, 117, 60, 9, kRadio},                          \
        {"BUTTON", IDC_BTK_SUCHEN, "Suchen", 292, 93, 52, 16, kKnopf},                             \
        {"BUTTON", IDC_BTK_INFO, "Bauteil-Info", 292, 131, 52, 16, kKnopf},

// The shared block ends in a trailing comma, so the first own entry follows the macro directly.
// Hersteller carries WS_GROUP, which starts the two-button database radio group; the editing
// buttons sit in a column at x 292 beside the list.
const TSteuerVorlage kKatalogSteuer[] = {
    KV_BAUTEIL_BASIS{"BUTTON", IDC_BTK_HERSTELLER, "Hersteller", 12, 6, 60, 9,
                     kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_BTK_ANWENDER, "Anwender", 80, 6, 60, 9, kRadio},
    {"BUTTON", 505, "Bauteile", 5, 130, 276, 123, kRahmen},
    {"SftTree/DLL", IDC_BTK_LISTE, "", 9, 139, 268, 110, kListe},
    {"BUTTON", IDOK, "Schließen", 292, 5, 52, 16, kKnopf | WS_GROUP},
    {"BUTTON", IDHELP, "Hilfe", 292, 21, 52, 16, kKnopf},
    {"BUTTON", IDC_BTK_EINFUEGEN, "Einfügen", 292, 152, 52, 16, kKnopf},
    {"BUTTON", IDC_BTK_AENDERN, "Ändern", 292, 168, 52, 16, kKnopf},
    {"BUTTON", IDC_BTK_KOPIEREN, "Kopieren", 292, 184, 52, 16, kKnopf},
    {"BUTTON", IDC_BTK_LOESCHEN, "Löschen", 292, 200, 52, 16, kKnopf},
    {"BUTTON", IDC_BTK_UMBENENNEN, "Umbenennen", 292, 216, 52, 16, kKnopf},
    {"BUTTON", IDC_BTK_AUSGABE, "Ausgabe", 292, 236, 52, 16, kKnopf},
};

// The selection template has three database radios ("Alle" opens the group), a narrower type list,
// the >> and << buttons between it and the selection list IDC_BTK_AUSWAHL, and OK/Abbruch/Hilfe
// instead of the editing buttons.
const TSteuerVorlage kWahlSteuer[] = {
    KV_BAUTEIL_BASIS{"BUTTON", IDC_BTK_ALLE, "Alle", 12, 6, 40, 9, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_BTK_HERSTELLER, "Hersteller", 60, 6, 60, 9, kRadio},
    {"BUTTON", IDC_BTK_ANWENDER, "Anwender", 128, 6, 60, 9, kRadio},
    {"BUTTON", 505, "", 5, 130, 155, 123, kRahmen},
    {"SftTree/DLL", IDC_BTK_LISTE, "", 9, 139, 147, 110, kListe},
    {"BUTTON", IDC_BTK_NEHMEN, ">>", 163, 170, 15, 14, kKnopf},
    {"BUTTON", IDC_BTK_ZURUECK, "<<", 163, 190, 15, 14, kKnopf},
    {"BUTTON", 506, "", 181, 130, 100, 123, kRahmen},
    {"SftTree/DLL", IDC_BTK_AUSWAHL, "", 185, 139, 92, 110, kListe},
    {"BUTTON", IDOK, "OK", 292, 5, 52, 16, kKnopf | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 292, 21, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 292, 37, 52, 16, kKnopf},
};
#undef KV_BAUTEIL_BASIS

// A child without caption, so it has to be hosted in a frame (see KatalogRahmenOeffnen below).
// Both templates measure 354 by 260 units in MS Sans Serif 8.
const TDialogVorlage kKatalogVorlage = {IDD_BAUTEILKATALOG,
                                        "",
                                        0,
                                        0,
                                        354,
                                        260,
                                        "MS Sans Serif",
                                        8,
                                        WS_CHILD | kSicht,
                                        kKatalogSteuer,
                                        std::size(kKatalogSteuer)};
// A captioned, resizable popup; BauteileWaehlen runs it modally through Execute.
const TDialogVorlage kWahlVorlage = {IDD_BAUTEILWAHL,
                                     "Bauteile in Projekt einfügen",
                                     0,
                                     0,
                                     354,
                                     260,
                                     "MS Sans Serif",
                                     8,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | kSicht,
                                     kWahlSteuer,
                                     std::size(kWahlSteuer)};

// Level 0 is the popup title and level 1 its entries, with separators splitting editing, name/info
// and the three report windows. Each command here is also mapped in TBauteilDateiDialog::Find.
const TMenueVorlage kKatalogMenue[] = {
    {0, MF_POPUP, 0, "Datenbank bearbeiten"},
    {1, MF_STRING, CM_BTK_EINFUEGEN, "Einfügen"},
    {1, MF_STRING, CM_BTK_AENDERN, "Ändern"},
    {1, MF_STRING, CM_BTK_KOPIEREN, "Kopieren"},
    {1, MF_STRING, CM_BTK_LOESCHEN, "Löschen"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_BTK_NAME, "Name"},
    {1, MF_STRING, CM_BTK_INFO, "Info"},
    {1, MF_SEPARATOR, 0, ""},
    {1, MF_STRING, CM_BTK_DATENBLATT, "Datenblatt"},
    {1, MF_STRING, CM_BTK_TEMPERATURVERLAUF, "Temperaturverlauf"},
    {1, MF_STRING, CM_BTK_PERIODISCH, "Periodischer Wärmeübergang"},
};
const TMenueVorlage kWahlMenue[] = {
    {0, MF_POPUP, 0, "Auswählen"},
    {1, MF_STRING, CM_BTW_AUSWAEHLEN, "Auswählen"},
    {1, MF_STRING, CM_BTW_INFO, "Info"},
};
const TMenueVorlage kZurueckMenue[] = {
    {0, MF_POPUP, 0, "Auswahl aufheben"},
    {1, MF_STRING, CM_BTW_AUFHEBEN, "Auswahl aufheben"},
};

// The group boxes above the list keep their place and grow by dx.
#define KV_BAUTEIL_KOPF                                                                            \
    {501, {5, 0, 281, 18}, 0, 1, false, false}, {502, {125, 19, 281, 109}, 0, 1, false, false},    \
        {503, {5, 110, 281, 128}, 0, 1, false, false},                                             \
        {IDC_BTK_SUCHEN, {292, 93, 344, 109}, 1, 0, false, false},                                 \
        {IDC_BTK_INFO, {292, 131, 344, 147}, 1, 0, false, false},                                  \
        {IDOK, {292, 5, 344, 21}, 1, 0, false, false},

// Each rectangle repeats the control's template position as left, top, right, bottom: IDHELP at
// 292,21 with size 52 by 16 gives {292, 21, 344, 37}, and the list at 9,139 with size 268 by 110
// gives {9, 139, 277, 249}. A control that moves in the template must be moved here too.
const std::vector<TKatalogLayout> kKatalogLayout = {
    KV_BAUTEIL_KOPF{IDHELP, {292, 21, 344, 37}, 1, 0, false, false},
    {505, {5, 130, 281, 253}, 0, 1, true, false},
    {IDC_BTK_LISTE, {9, 139, 277, 249}, 0, 1, true, false},
    {IDC_BTK_EINFUEGEN, {292, 152, 344, 168}, 1, 0, false, false},
    {IDC_BTK_AENDERN, {292, 168, 344, 184}, 1, 0, false, false},
    {IDC_BTK_KOPIEREN, {292, 184, 344, 200}, 1, 0, false, false},
    {IDC_BTK_LOESCHEN, {292, 200, 344, 216}, 1, 0, false, false},
    {IDC_BTK_UMBENENNEN, {292, 216, 344, 232}, 1, 0, false, false},
    {IDC_BTK_AUSGABE, {292, 236, 344, 252}, 1, 0, false, false},
};
// Same shared head, then the split pair of lists. The selection list at 185,139 with size 92 by
// 110 gives {185, 139, 277, 249}; the >> and << buttons between the lists carry the only true in
// the last field.
const std::vector<TKatalogLayout> kWahlLayout = {
    KV_BAUTEIL_KOPF{IDCANCEL, {292, 21, 344, 37}, 1, 0, false, false},
    {IDHELP, {292, 37, 344, 53}, 1, 0, false, false},
    {505, {5, 130, 160, 253}, 0, 2, true, false},
    {IDC_BTK_LISTE, {9, 139, 156, 249}, 0, 2, true, false},
    {506, {181, 130, 281, 253}, 2, 2, true, false},
    {IDC_BTK_AUSWAHL, {185, 139, 277, 249}, 2, 2, true, false},
    {IDC_BTK_NEHMEN, {163, 170, 178, 184}, 2, 0, false, true},
    {IDC_BTK_ZURUECK, {163, 190, 178, 204}, 2, 0, false, true},
};
#undef KV_BAUTEIL_KOPF

// Control id and default text pairs, passed to KriterienZuruecksetzen in SetupWindow and to
// Kriterium when a checkbox is clicked. The upper bounds 9.99 and 9999 equal the validator maxima
// set in the base constructor.
const std::pair<int, const char*> kNameEdits[] = {{IDC_BTK_NAME, ""}};
const std::pair<int, const char*> kUEdits[] = {{IDC_BTK_U_MIN, "0.00"}, {IDC_BTK_U_MAX, "9.99"}};
const std::pair<int, const char*> kDickeEdits[] = {{IDC_BTK_DICKE_MIN, "0.00"},
                                                   {IDC_BTK_DICKE_MAX, "9999"}};
// Each of these edits gets EN_SETFOCUS mapped to SuchenStandard and EN_KILLFOCUS to SuchenAus in
// TBauteilBasisDialog::Find.
const int kKriterienEdits[] = {IDC_BTK_NAME, IDC_BTK_U_MIN, IDC_BTK_U_MAX, IDC_BTK_DICKE_MIN,
                               IDC_BTK_DICKE_MAX};

// The loaded resource text serves as the printf format and name fills its conversion.
std::string Titel(UINT text, const char* name) {
    char puffer[120];
    // snprintf truncates to 119 characters and always terminates, so a long name shortens the
    // title rather than overrunning puffer.
    std::snprintf(puffer, sizeof puffer, LadeText(text).c_str(), name);
    return puffer;
}

// Free space for a type's record, under the caption given.
bool PlatzFuer(const TRBauteil& b, UINT titel) {
    // Asks for the record's own storage need plus 512 bytes, under the caption text titel; a
    // record needing 2000 bytes is checked against 2512. Any non-zero answer counts as enough
    // room.
    return SpeicherplatzPruefen(long(b.Speicherbedarf()) + 512, LadeText(titel).c_str()) != 0;
}

// Function-local static, returned by reference so BauteilKatalogOeffnen can fill it and the
// catalogue destructor can clear it; it starts as null.
TDateiWindow*& KatalogPlatz() {
    static TDateiWindow* f = nullptr;
    return f;
}

// Whether the registry says the window shows the type.
bool Zeigt(TWindow* f, const TRBauteil* b) {
    // A window without a registry entry never counts as showing the type.
    const TFensterInhalt* i = FensterInhalt(f);
    if (!i) {
        return false;
    }
    // Pointer identity: the window holds exactly this record.
    if (i->bauteil == b) {
        return true;
    }
    // Temperature and Glaser windows of a section of the catalogue type.
    return i->abschnitt.Typnummer == -1 && i->abschnitt.Bereich >= 0 &&
           i->abschnitt.Schluessel == b->Schluessel;
}

// Whether the window shows a catalogue type.
bool ZeigtKatalogtyp(TWindow* f) {
    // Type number -1 marks a catalogue type (the manufacturer-to-user copy sets it that way).
    // Matches either a window holding such a type directly or a section view whose section belongs
    // to a type numbered -1.
    const TFensterInhalt* i = FensterInhalt(f);
    return i && ((i->bauteil && i->bauteil->TypNummer == -1) ||
                 (i->abschnitt.Bereich >= 0 && i->abschnitt.Typnummer == -1));
}

// Loops over a copy because FensterSchliessen can take windows out of liste; the membership check
// skips any window that has already left the list while the loop was running, so no closed window
// is tested or closed twice.
template <class Bedingung> void ListeSchliessen(TFensterListe& liste, Bedingung bedingung) {
    const TFensterListe kopie = liste;
    for (TWindow* f : kopie) {
        if (std::find(liste.begin(), liste.end(), f) != liste.end() && bedingung(f)) {
            FensterSchliessen(f);
        }
    }
}

void AusgabeSchliessen() {
    // Both the flag and the pointer have to be set; either one alone leaves things as they are.
    if (BtAusDateiWindowOffen && BtAusDateiWindow) {
        FensterSchliessen(BtAusDateiWindow);
    }
}

} // namespace

// Runs from the base dialog constructor, so it runs again for every catalogue or selection dialog
// that is built.
void BauteilKatalogVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kKatalogVorlage);
    DialogVorlageRegistrieren(nullptr, kWahlVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_BAUTEILKATALOG, kKatalogMenue, std::size(kKatalogMenue));
    MenueVorlageRegistrieren(nullptr, IDM_BAUTEILWAHL, kWahlMenue, std::size(kWahlMenue));
    MenueVorlageRegistrieren(nullptr, IDM_BAUTEILWAHL_ZURUECK, kZurueckMenue,
                             std::size(kZurueckMenue));
}

// ---- TBauteilBasisDialog ----

TBauteilBasisDialog::TBauteilBasisDialog(TWindow* parent, int resId)
    : TDateiDialog(parent, (BauteilKatalogVorlagenRegistrieren(), resId)) {
    // The comma expression in the initializer registers the templates before TDateiDialog receives
    // resId, so the template exists when the base is built. kern_.gruppen tells the shared
    // file-dialog code which control is the group list.
    kern_.gruppen = IDC_BTK_GRUPPEN;
    // Group boxes 501, 502, 503 and 505 exist in both templates; 506 exists only in the selection
    // template and is added there.
    for (int id : {501, 502, 503, 505}) {
        new TGroupBox(this, id);
    }
    new TListBox(this, IDC_BTK_GRUPPEN);
    for (int id : {IDC_BTK_NAME_AN, IDC_BTK_U_AN, IDC_BTK_DICKE_AN}) {
        new TCheckBox(this, id);
    }
    // The limit 31 equals the 31-byte name buffers used when inserting and copying.
    new TEdit(this, IDC_BTK_NAME, 31);
    // Upper bound per range edit: 9.99 for the U-value, 9999 for the thickness, the same values as
    // the reset defaults in kUEdits and kDickeEdits.
    const struct {
        int id;
        double max;
    } bereiche[] = {{IDC_BTK_U_MIN, 9.99},
                    {IDC_BTK_U_MAX, 9.99},
                    {IDC_BTK_DICKE_MIN, 9999},
                    {IDC_BTK_DICKE_MAX, 9999}};
    for (const auto& b : bereiche) {
        // Filters the typed characters; the criterion reads any complete number.
        (new TEdit(this, b.id, 11))->SetValidator(new TDoubleValidator2(0, b.max));
    }
    new TRadioButton(this, IDC_BTK_STANDARD);
    new TRadioButton(this, IDC_BTK_ALPHABET);
    new TButton(this, IDC_BTK_SUCHEN);
    new TButton(this, IDC_BTK_INFO);
    // Kept as a member because the list is filled, measured and queried directly throughout both
    // derived dialogs.
    liste_ = new TSftTree(this, IDC_BTK_LISTE);
    // Both database radios exist in both templates; "Alle" exists only in the selection template
    // and is added by TBauteilWahlDialog.
    new TRadioButton(this, IDC_BTK_HERSTELLER);
    new TRadioButton(this, IDC_BTK_ANWENDER);
}

TBauteilBasisDialog::~TBauteilBasisDialog() = default;

// Returns the global catalogue, which may be null; insert, copy and rename test for that before
// using it.
TBauteilDatei* TBauteilBasisDialog::Katalog() const {
    return BauteilKatalog;
}

bool TBauteilBasisDialog::GenauEines() const {
    // Needs exactly one chosen type and fewer than two selected rows: two selected rows fail even
    // if they lead to a single type in Gewaehlt.
    return Gewaehlt.size() == 1 && liste_->AusgewaehlteZeilen().size() < 2;
}

TBauteilKriterien TBauteilBasisDialog::Kriterien() const {
    // Snapshot of the controls, with the edit contents passed on as raw text; the database comes
    // from the derived GewaehlteDatenbank.
    TBauteilKriterien k;
    k.datenbank = GewaehlteDatenbank();
    k.gruppe = GewaehlteGruppe();
    k.nameAn = Geprueft(IDC_BTK_NAME_AN);
    k.name = EditText(IDC_BTK_NAME);
    k.uAn = Geprueft(IDC_BTK_U_AN);
    k.uMin = EditText(IDC_BTK_U_MIN);
    k.uMax = EditText(IDC_BTK_U_MAX);
    k.dickeAn = Geprueft(IDC_BTK_DICKE_AN);
    k.dickeMin = EditText(IDC_BTK_DICKE_MIN);
    k.dickeMax = EditText(IDC_BTK_DICKE_MAX);
    return k;
}

void TBauteilBasisDialog::SetupWindow() {
    // The base first creates the controls; the group list and criteria are filled only after that.
    TDateiDialog::SetupWindow();
    GruppenlisteFuellen(BauteilGruppenEintraege());
    // Resets the three criterion checkboxes and the five edits to the defaults from kNameEdits,
    // kUEdits and kDickeEdits.
    KriterienZuruecksetzen({IDC_BTK_NAME_AN, IDC_BTK_U_AN, IDC_BTK_DICKE_AN},
                           {kNameEdits[0], kUEdits[0], kUEdits[1], kDickeEdits[0], kDickeEdits[1]});
    Pruefen(IDC_BTK_STANDARD, true);
    Pruefen(IDC_BTK_ALPHABET, false);

    // The unit suffix with ² is written as UTF-8 in the source and converted because the controls
    // take Windows-1252 text.
    const std::string titel[3] = {LadeText(7086), LadeText(7180) + Utf8NachAnsi(" [W/m²K]"),
                                  LadeText(7350) + " [mm]"};
    // The name column widens to the longest name when the list is filled; it starts narrow
    // enough that the thickness column keeps room for its heading beside the U-value's.
    const TBaumSpalte spalten[3] = {{200, BL_LINKS, 0, titel[0].c_str()},
                                    {100, BL_RECHTS, 0, titel[1].c_str()},
                                    {-1, BL_RECHTS, 0, titel[2].c_str()}};
    // Three columns are set even for the selection dialog, which later stores and restores only
    // the first two widths.
    liste_->SpaltenSetzen(spalten, 3);
    ListeEinrichten(*liste_);
    // Set only once the list has its columns and setup is complete.
    layoutBereit_ = true;
}

// Null never passes the filter.
bool TBauteilBasisDialog::FilterErfuellt(const TRBauteil* b) {
    if (!b) {
        return false;
    }
    TBauteilKriterien k = Kriterien();
    // The shared check ignores the database; each derived FilterErfuellt compares the database
    // itself (the catalogue by equality, the selection dialog also accepting -1 for all).
    k.datenbank = -1;
    return BauteilKriterienErfuellt(*b, k);
}

void TBauteilBasisDialog::ListeFuellen() {
    // Sorts in standard order when Standard is checked, otherwise alphabetically. The lambda calls
    // the virtual FilterErfuellt, so the derived database rule applies, and AktuellerSchluessel is
    // passed in so the current key can be found again among the new rows.
    KatalogZeilenFuellen(
        *liste_, Katalog(), Geprueft(IDC_BTK_STANDARD), Angezeigt, AktuellerSchluessel,
        [this](TRBauteil* b) { return FilterErfuellt(b); }, BauteilZellen);
    // Headings and names whole.
    SpaltenEinpassen(*liste_);
    // The rows have just changed, so Gewaehlt and AktuellerSchluessel are reread from the new
    // selection.
    AuswahlAktualisieren();
}

void TBauteilBasisDialog::AuswahlAktualisieren() {
    // Reads the selected rows into Gewaehlt and AktuellerSchluessel; the lambda supplies an
    // insertion key built from the chosen group when one is needed.
    KatalogAuswahlLesen(*liste_, Katalog(), Angezeigt, Gewaehlt, AktuellerSchluessel,
                        [this] { return BauteilEinfuegeSchluessel(GewaehlteGruppe(), Angezeigt); });
}

void TBauteilBasisDialog::KriteriumName() {
    // Each handler ties one checkbox to its edits and their defaults.
    Kriterium(IDC_BTK_NAME_AN, {kNameEdits[0]});
}
void TBauteilBasisDialog::KriteriumU() {
    Kriterium(IDC_BTK_U_AN, {kUEdits[0], kUEdits[1]});
}
void TBauteilBasisDialog::KriteriumDicke() {
    Kriterium(IDC_BTK_DICKE_AN, {kDickeEdits[0], kDickeEdits[1]});
}

void TBauteilBasisDialog::BauteilInformationen() {
    // With nothing chosen only a message appears and no dialog opens.
    if (Gewaehlt.empty()) {
        Meldung(7449, 7448);
        return;
    }
    // One modal info dialog per chosen type in turn; the result of each Execute goes back to
    // JedenZeigen.
    JedenZeigen(Gewaehlt, [this](TRBauteil& b) {
        TBauteilInfoDialog info(this, IDD_BAUTEILINFO, &b);
        return info.Execute();
    });
}

bool TBauteilBasisDialog::Find(TEreignis& e) {
    using T = TBauteilBasisDialog;
    // Built once, on the first call, and shared by every instance; the member pointers are bound
    // to this only inside Suchen.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        // Search and both sort radios refill the list; a selection change in the list only rereads
        // the selection.
        t.Befehl(IDC_BTK_SUCHEN, &T::ListeFuellen)
            .Befehl(IDC_BTK_STANDARD, &T::ListeFuellen)
            .Befehl(IDC_BTK_ALPHABET, &T::ListeFuellen)
            .Befehl(IDC_BTK_NAME_AN, &T::KriteriumName)
            .Befehl(IDC_BTK_U_AN, &T::KriteriumU)
            .Befehl(IDC_BTK_DICKE_AN, &T::KriteriumDicke)
            .Befehl(IDC_BTK_INFO, &T::BauteilInformationen)
            .Meldung(IDC_BTK_LISTE, BLN_AUSWAHL, &T::AuswahlAktualisieren);
        for (int id : kKriterienEdits) {
            t.Meldung(UINT(id), EN_SETFOCUS, &T::SuchenStandard);
            t.Meldung(UINT(id), EN_KILLFOCUS, &T::SuchenAus);
        }
        return t;
    }();
    // Anything not in this table goes on to TDateiDialog::Find.
    return tabelle.Suchen(this, e) || TDateiDialog::Find(e);
}

// ---- TBauteilDateiDialog ----

TBauteilDateiDialog::TBauteilDateiDialog(TWindow* parent, int resId)
    : TBauteilBasisDialog(parent, resId) {
    // Editing and output buttons exist only in the catalogue template.
    for (int id : {IDC_BTK_EINFUEGEN, IDC_BTK_AENDERN, IDC_BTK_KOPIEREN, IDC_BTK_LOESCHEN,
                   IDC_BTK_UMBENENNEN, IDC_BTK_AUSGABE}) {
        new TButton(this, id);
    }
    // The numbers passed with IDOK and IDHELP select their glyphs; the selection dialog uses the
    // same numbers for OK and help.
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDHELP, 3125);
    // The context menu shown from the list is loaded into menue_.
    LoadMenu(nullptr, IDM_BAUTEILKATALOG, menue_);
    kern_.einfuegen = IDC_BTK_EINFUEGEN;
    // The change, delete and rename buttons are listed here; SetupWindow disables them, together
    // with insert, right after the first fill.
    kern_.anwender = {IDC_BTK_AENDERN, IDC_BTK_LOESCHEN, IDC_BTK_UMBENENNEN};
    // Three stored widths from the profile, "0,0,0," when none are stored; SetupWindow applies
    // them over the default columns.
    SpaltenbreitenLesen("BauteilDateiWindowSp", "0,0,0,", Spaltenbreiten.data(), 3);
    // Stays 1 for as long as a catalogue dialog exists; the destructor resets it.
    BauteilKatalogOffen = 1;
}

TBauteilDateiDialog::~TBauteilDateiDialog() {
    BauteilKatalogOffen = 0;
    // Cleared only if it still points at this dialog's frame, so a newer frame stored there is not
    // lost.
    if (KatalogPlatz() == Rahmen) {
        KatalogPlatz() = nullptr;
    }
}

const std::vector<TKatalogLayout>& TBauteilDateiDialog::LayoutTabelle() const {
    return kKatalogLayout;
}

int TBauteilDateiDialog::GewaehlteDatenbank() const {
    // 1 is the manufacturer and 2 the user database; with neither checked the result is -2, which
    // FilterErfuellt compares for equality.
    if (Geprueft(IDC_BTK_HERSTELLER)) {
        return 1;
    }
    return Geprueft(IDC_BTK_ANWENDER) ? 2 : -2;
}

bool TBauteilDateiDialog::FilterErfuellt(const TRBauteil* b) {
    return b && b->Schluessel.Datenbank == GewaehlteDatenbank() &&
           TBauteilBasisDialog::FilterErfuellt(b);
}

void TBauteilDateiDialog::SetupWindow() {
    // The base sets the default columns; the stored widths are applied only afterwards so they
    // win.
    TBauteilBasisDialog::SetupWindow();
    SpaltenbreitenAnwenden(Spaltenbreiten.data(), 3);
    Pruefen(IDC_BTK_HERSTELLER, true);
    Pruefen(IDC_BTK_ANWENDER, false);
    // Filled with the manufacturer database, then the insert and user-only buttons are disabled.
    ListeFuellen();
    for (int id : {IDC_BTK_EINFUEGEN, IDC_BTK_AENDERN, IDC_BTK_LOESCHEN, IDC_BTK_UMBENENNEN}) {
        Freigeben(id, false);
    }
    const TRect c = GetClientRect();
    // Zero width means the window has no size yet; layout then waits for a later size.
    if (c.Width() > 0) {
        Layouten(c.Width(), c.Height());
    }
}

TMDIClient* TBauteilDateiDialog::MdiClient() const {
    return Client;
}

bool TBauteilDateiDialog::CanClose() {
    // Settings are written before the base decides, so they are saved even if closing is refused.
    EinstellungenSchreiben("BauteilDateiWindowSp", 3, "BauteilDateiWindow");
    if (!TBauteilBasisDialog::CanClose()) {
        return false;
    }
    // Closes every report window that shows a catalogue type and the output window; the result
    // then depends only on whether the catalogue-type editors could be closed.
    for (TFensterListe* l : {&BauteilTempWindows, &BauteilGlaserWindows, &PeriodenDatenWindows,
                             &VergleichDatenWindows, &BauteilDatenWindows}) {
        ListeSchliessen(*l, ZeigtKatalogtyp);
    }
    AusgabeSchliessen();
    return KatalogtypEditorenSchliessen<TBauteilWindow>(
        BauteilWindows, [](const auto& dialog) { return dialog.Bauteil; });
}

void TBauteilDateiDialog::EditorOeffnen(TRBauteil* b) {
    // Without an MDI client no editor opens.
    if (TMDIClient* client = MdiClient()) {
        BauteilEditorOeffnen(*client, b, nullptr, 0);
    }
}

void TBauteilDateiDialog::BauteilEinfuegen() {
    // Exactly one selected row is needed, so that the group and key for the new type are known.
    if (liste_->AusgewaehlteZeilen().size() != 1) {
        Meldung(7450, 7268);
        return;
    }
    auto* b = new TRBauteil;
    // The new type goes into the manufacturer database only when Hersteller is checked; otherwise
    // (including -2) it goes into the user database.
    AktuellerSchluessel.Datenbank = int16_t(GewaehlteDatenbank() == 1 ? 1 : 2);
    b->Schluessel = AktuellerSchluessel;
    char name[31];
    // The prompt starts from the name of the freshly constructed record, limited to 30 characters
    // plus terminator.
    TextKopieren(name, sizeof name, b->Name);
    TInputDialog frage(this, LadeText(7451).c_str(), LadeText(7076).c_str(), name, sizeof name);
    // On cancel the record was never handed over, so it is deleted here.
    if (frage.Execute() != IDOK) {
        delete b;
        liste_->SetFocus();
        return;
    }
    TextKopieren(b->Name, sizeof b->Name, name);
    if (!PlatzFuer(*b, 7268)) {
        delete b;
        liste_->SetFocus();
        return;
    }
    // The chosen group when one is selected, otherwise the key's group, turned zero-based: group 3
    // gives kind index 2.
    BauteilartVorgaben(*b, (GewaehlteGruppe() > 0 ? GewaehlteGruppe() : b->Schluessel.Gruppe) - 1);
    if (!Katalog() || !Katalog()->Einfuegen(b)) {
        // The catalogue did not take it: it is still ours.
        delete b;
        SpeicherfehlerMelden(7452, 7268, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                             AnwenderDatei(Katalog()));
        liste_->SetFocus();
        return;
    }
    // From here on the catalogue owns b; the list is refilled and the editor opened on it.
    ListeFuellen();
    EditorOeffnen(b);
    // The editor just opened for b is found by its catalogue record and gets its settings applied.
    for (TWindow* w : BauteilWindows) {
        auto* e = dynamic_cast<TBauteilWindow*>(w);
        if (e && e->Dialog && e->Dialog->Katalogsatz == b) {
            e->Dialog->BauteilEinstellungen();
        }
    }
    // The editor stays in front; the list would take it back behind this window.
}

void TBauteilDateiDialog::BauteilAendern() {
    if (!GenauEines()) {
        Meldung(7455, 7272);
        return;
    }
    // Only a key with a database above zero opens an editor; otherwise focus simply returns to the
    // list.
    if (AktuellerSchluessel.Datenbank > 0) {
        // The editor opens in front; the list would take it back behind this window.
        EditorOeffnen(Gewaehlt[0]);
        return;
    }
    liste_->SetFocus();
}

void TBauteilDateiDialog::BauteilKopieren() {
    // Exactly one chosen type and a catalogue are both required.
    if (!GenauEines() || !Katalog()) {
        Meldung(7453, 7273);
        return;
    }
    const TRBauteil* quelle = Gewaehlt[0];
    // Within the user database: a named copy whose key is the source key with Nummer one higher.
    if (AktuellerSchluessel.Datenbank == 2) {
        // The unique_ptr owns the copy until the catalogue accepts it, so every early return frees
        // it.
        auto kopie = std::make_unique<TRBauteil>(*quelle);
        if (!PlatzFuer(*kopie, 7273)) {
            return;
        }
        char name[31];
        TextKopieren(name, sizeof name, kopie->Name);
        TInputDialog frage(this, LadeText(7454).c_str(), LadeText(7266).c_str(), name, sizeof name);
        if (frage.Execute() != IDOK) {
            return;
        }
        TextKopieren(kopie->Name, sizeof kopie->Name, name);
        kopie->Schluessel = quelle->Schluessel;
        ++kopie->Schluessel.Nummer;
        // Setting AktuellerSchluessel before inserting lets the refill select the new copy.
        AktuellerSchluessel = kopie->Schluessel;
        if (!Katalog()->Einfuegen(kopie.get())) {
            SpeicherfehlerMelden(7452, 7268, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                                 AnwenderDatei(Katalog()));
            // AktuellerSchluessel was already changed, so the selection is reread to match the
            // list again.
            AuswahlAktualisieren();
            return;
        }
        // Ownership passes to the catalogue only after a successful insert.
        kopie.release();
        ListeFuellen();
    } else if (AktuellerSchluessel.Datenbank == 1) {
        // From the manufacturer database: the copy moves into the user database with no name
        // prompt.
        auto kopie = std::make_unique<TRBauteil>(*quelle);
        if (!PlatzFuer(*kopie, 7273)) {
            return;
        }
        // User key with Untergruppe and Nummer zero, type number -1 for a catalogue type, and no
        // usages carried over from the source.
        kopie->Schluessel.Datenbank = 2;
        kopie->Schluessel.Untergruppe = 0;
        kopie->Schluessel.Nummer = 0;
        kopie->TypNummer = -1;
        kopie->Verwendungen.Flush();
        // The copy is reported as saved only when the user's file holds it.
        if (!Katalog()->Einfuegen(kopie.get())) {
            SpeicherfehlerMelden(7452, 7277, Katalog() ? Katalog()->LetzterFehler : TDateiFehler(),
                                 AnwenderDatei(Katalog()));
            return;
        }
        kopie.release();
        // The list is not refilled here, so it keeps showing the manufacturer database it was on.
        Meldung(7278, 7277, MB_OK | MB_ICONINFORMATION);
    }
}

void TBauteilDateiDialog::BauteileLoeschen() {
    // User database 2 when Anwender is checked, otherwise 1. The first lambda closes whatever
    // shows the chosen types; the second tells whether a type is held by a draft editor.
    SaetzeLoeschen(
        Katalog(), Gewaehlt, GewaehlteDatenbank() == 2 ? 2 : 1, 7449, 7456, LadeText(7457),
        MB_ICONWARNING, 7458,
        [this] {
            // The output window may show the types about to go, so it closes first.
            AusgabeSchliessen();
            for (TRBauteil* b : Gewaehlt) {
                for (TFensterListe* l :
                     {&BauteilDatenWindows, &PeriodenDatenWindows, &VergleichDatenWindows,
                      &BauteilGlaserWindows, &BauteilTempWindows}) {
                    // Closes the data, periodic, comparison, Glaser and temperature windows that
                    // show b, directly or through one of its sections.
                    ListeSchliessen(*l, [b](TWindow* f) { return Zeigt(f, b); });
                }
                ListeSchliessen(BauteilWindows, [b](TWindow* f) {
                    auto* e = dynamic_cast<TBauteilWindow*>(f);
                    if (!e || !e->Dialog || e->Dialog->Katalogsatz != b) {
                        return false;
                    }
                    // Closed without asking: its type goes.
                    e->Dialog->Geaendert = 0;
                    return true;
                });
            }
        },
        [](const TRBauteil* b) { return KatalogsatzImEntwurf<TBauteilWindow>(BauteilWindows, b); });
}

void TBauteilDateiDialog::BauteilUmbenennen() {
    // Exactly one chosen type and a catalogue are both required.
    if (!GenauEines() || !Katalog()) {
        Meldung(7460, 7459);
        return;
    }
    // A key below database 1 returns silently, without any message.
    if (AktuellerSchluessel.Datenbank < 1) {
        return;
    }
    KatalogNameAendern(*Katalog(), *Gewaehlt[0], 7459, 7461);
}

void TBauteilDateiDialog::BauteileAusgeben() {
    if (Gewaehlt.empty()) {
        Meldung(7449, 7462);
        return;
    }
    // Any earlier output window closes first, so only one is ever open.
    AusgabeSchliessen();
    TMDIClient* client = MdiClient();
    if (!client) {
        return;
    }
    // The window gets the count and a pointer into Gewaehlt's storage.
    auto* w = new TBtAusDateiWindow(*client, LadeText(7463).c_str(), 9, int(Gewaehlt.size()),
                                    Gewaehlt.data());
    w->Create();
}

void TBauteilDateiDialog::Datenblatt() {
    if (!GenauEines()) {
        Meldung(7446, 7445);
        return;
    }
    TRBauteil* b = Gewaehlt[0];
    // An already open data sheet for this type is brought to the front instead of opening a second
    // one.
    if (TWindow* offen = FensterSuchen(BauteilDatenWindows, BTDatenWindowListCondFunc2, b)) {
        offen->BringWindowToTop();
        return;
    }
    if (TMDIClient* client = MdiClient()) {
        // Title from text 7440 filled with the type's name through Titel.
        auto* w = new TBauteilDatenWindow(*client, Titel(7440, b->Name).c_str(), b, nullptr);
        w->Create();
    }
}

void TBauteilDateiDialog::WaermeuebergangPeriodisch() {
    if (!GenauEines()) {
        Meldung(7446, 7445);
        return;
    }
    TRBauteil* b = Gewaehlt[0];
    // As with the data sheet, an open periodic window for the type is only raised.
    if (TWindow* offen = FensterSuchen(PeriodenDatenWindows, PeriodenDatenWindowListCondFunc1, b)) {
        offen->BringWindowToTop();
        return;
    }
    if (TMDIClient* client = MdiClient()) {
        auto* w = new TPeriodenDatenWindow(*client, Titel(7441, b->Name).c_str(), b, 11);
        w->Create();
    }
}

void TBauteilDateiDialog::Temperaturverlaeufe() {
    if (!GenauEines()) {
        Meldung(7446, 7445);
        return;
    }
    TRBauteil* b = Gewaehlt[0];
    // An open temperature-profile window for the type is only raised.
    if (TWindow* offen =
            FensterSuchen(VergleichDatenWindows, VergleichDatenWindowListCondFunc1, b)) {
        offen->BringWindowToTop();
        return;
    }
    if (TMDIClient* client = MdiClient()) {
        auto* w = new TVergleichDatenWindow(*client, Titel(7442, b->Name).c_str(), b, nullptr,
                                            nullptr, nullptr, 12);
        w->Create();
    }
}

void TBauteilDateiDialog::CmHilfe() {
    // Opens the help file at the catalogue's context.
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUTEILKATALOG);
}

bool TBauteilDateiDialog::Find(TEreignis& e) {
    using T = TBauteilDateiDialog;
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        // Buttons and menu commands share handlers; both CM_DATENBLATT and CM_BTK_DATENBLATT open
        // the data sheet. Here a group change calls GruppeWechseln, and the Freigabe rows decide
        // whether the menu commands are enabled.
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_BTK_EINFUEGEN, &T::BauteilEinfuegen)
            .Befehl(CM_BTK_EINFUEGEN, &T::BauteilEinfuegen)
            .Befehl(IDC_BTK_AENDERN, &T::BauteilAendern)
            .Befehl(CM_BTK_AENDERN, &T::BauteilAendern)
            .Befehl(IDC_BTK_KOPIEREN, &T::BauteilKopieren)
            .Befehl(CM_BTK_KOPIEREN, &T::BauteilKopieren)
            .Befehl(IDC_BTK_LOESCHEN, &T::BauteileLoeschen)
            .Befehl(CM_BTK_LOESCHEN, &T::BauteileLoeschen)
            .Befehl(IDC_BTK_UMBENENNEN, &T::BauteilUmbenennen)
            .Befehl(CM_BTK_NAME, &T::BauteilUmbenennen)
            .Befehl(IDC_BTK_AUSGABE, &T::BauteileAusgeben)
            .Befehl(CM_BTK_INFO, &T::BauteilInformationen)
            .Befehl(CM_DATENBLATT, &T::Datenblatt)
            .Befehl(CM_BTK_DATENBLATT, &T::Datenblatt)
            .Befehl(CM_PERIODISCH, &T::WaermeuebergangPeriodisch)
            .Befehl(CM_BTK_PERIODISCH, &T::WaermeuebergangPeriodisch)
            .Befehl(CM_TEMPERATURVERLAUF, &T::Temperaturverlaeufe)
            .Befehl(CM_BTK_TEMPERATURVERLAUF, &T::Temperaturverlaeufe)
            .Befehl(IDC_BTK_HERSTELLER, &T::DatenbankWechseln)
            .Befehl(IDC_BTK_ANWENDER, &T::DatenbankWechseln)
            .Meldung(IDC_BTK_GRUPPEN, LBN_SELCHANGE, &T::GruppeWechseln)
            .Meldung(IDC_BTK_LISTE, BLN_ZELLE_DOPPELKLICK, &T::Doppelklick)
            .Meldung(IDC_BTK_LISTE, BLN_KONTEXT_MAUS, &T::Menue)
            .Freigabe(CM_BTK_EINFUEGEN, &T::CeEinfuegen)
            .Freigabe(CM_BTK_AENDERN, &T::CeAnwender)
            .Freigabe(CM_BTK_LOESCHEN, &T::CeAnwender)
            .Freigabe(CM_BTK_NAME, &T::CeAnwender);
        return t;
    }();
    // Anything not found here goes on to the base dialog's table.
    return tabelle.Suchen(this, e) || TBauteilBasisDialog::Find(e);
}

// ---- TBauteilWahlDialog ----

TBauteilWahlDialog::TBauteilWahlDialog(TWindow* parent, int resId)
    : TBauteilBasisDialog(parent, resId) {
    // Controls that exist only in the selection template.
    new TRadioButton(this, IDC_BTK_ALLE);
    new TButton(this, IDC_BTK_NEHMEN);
    new TButton(this, IDC_BTK_ZURUECK);
    new TGroupBox(this, 506);
    auswahl_ = new TSftTree(this, IDC_BTK_AUSWAHL);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
    // Two context menus: menue_ for the type list, menueZurueck_ for the selection list.
    LoadMenu(nullptr, IDM_BAUTEILWAHL, menue_);
    LoadMenu(nullptr, IDM_BAUTEILWAHL_ZURUECK, menueZurueck_);
    // Only two widths are stored, "0,0" when the profile has none.
    SpaltenbreitenLesen("BauteilWahlWindowSp", "0,0", Spaltenbreiten.data(), 2);
}

TBauteilWahlDialog::~TBauteilWahlDialog() = default;

const std::vector<TKatalogLayout>& TBauteilWahlDialog::LayoutTabelle() const {
    return kWahlLayout;
}

int TBauteilWahlDialog::GewaehlteDatenbank() const {
    // Neither database checked means "Alle", returned as -1.
    if (Geprueft(IDC_BTK_HERSTELLER)) {
        return 1;
    }
    if (Geprueft(IDC_BTK_ANWENDER)) {
        return 2;
    }
    return -1;
}

bool TBauteilWahlDialog::FilterErfuellt(const TRBauteil* b) {
    const int db = GewaehlteDatenbank();
    // A negative database lets every database pass; otherwise the key has to match.
    return b && (db < 0 || b->Schluessel.Datenbank == db) && TBauteilBasisDialog::FilterErfuellt(b);
}

void TBauteilWahlDialog::SetupWindow() {
    TBauteilBasisDialog::SetupWindow();
    // A stored width below 1 (the "0,0" default) sets only column 0 to 170; otherwise both stored
    // widths are applied.
    if (Spaltenbreiten[0] < 1) {
        liste_->SpaltenbreiteSetzen(0, 170);
    } else {
        liste_->SpaltenbreiteSetzen(0, Spaltenbreiten[0]);
        liste_->SpaltenbreiteSetzen(1, Spaltenbreiten[1]);
    }
    // Column 0 gets its own heading from text 7464 and rows can be dragged out of the list.
    liste_->UeberschriftSetzen(0, LadeText(7464).c_str());
    liste_->ZiehartenSetzen(BL_ZIEHEN_HERAUS);
    const std::string titel[2] = {LadeText(7465), LadeText(7132)};
    const TBaumSpalte spalten[2] = {{170, BL_LINKS, 0, titel[0].c_str()},
                                    {-1, BL_LINKS, 0, titel[1].c_str()}};
    auswahl_->SpaltenSetzen(spalten, 2);
    ListeEinrichten(*auswahl_);
    // The selection dialog starts with all databases, unlike the catalogue, which starts with
    // Hersteller.
    Pruefen(IDC_BTK_ALLE, true);
    Pruefen(IDC_BTK_HERSTELLER, false);
    Pruefen(IDC_BTK_ANWENDER, false);
    ListeFuellen();
    // The minimum size depends on whether large fonts are in use.
    SetMindestgroesse(KatalogStandardgroesse(KatalogGrosseSchrift()));
    const TRect c = GetClientRect();
    if (c.Width() > 0) {
        // Layout runs only once the window has a width.
        Layouten(c.Width(), c.Height());
    }
}

bool TBauteilWahlDialog::CanClose() {
    // Settings are written before the base decides whether closing may go ahead.
    EinstellungenSchreiben("BauteilWahlWindowSp", 2, "BauteilWahlWindow");
    return TBauteilBasisDialog::CanClose();
}

void TBauteilWahlDialog::Nehmen() {
    // Adds the chosen types to the selection list and their keys to Einfuegeschluessel. strnlen
    // bounds the name by its buffer, so a name filling all 31 bytes without a terminator is still
    // read correctly.
    AuswahlNehmen(*auswahl_, Gewaehlt, Einfuegeschluessel, 7449, 7268, [](const TRBauteil& b) {
        return std::array<std::string, 2>{std::string(b.Name, strnlen(b.Name, sizeof b.Name)),
                                          BauteilartName(b.Bauteilart)};
    });
}

void TBauteilWahlDialog::Zurueckgeben() {
    // Removes the selected rows from the selection list and their keys from Einfuegeschluessel.
    AuswahlZurueckgeben(*auswahl_, Einfuegeschluessel, 7449, 7466);
}

void TBauteilWahlDialog::Ziehen() {
    // Handles both the start and every move of a drag out of the type list.
    ZiehenVerfolgen(*auswahl_);
}

void TBauteilWahlDialog::Ablegen() {
    // A drop counts as taking the chosen types only when ZiehenAblegen reports that it landed on
    // the selection list.
    if (ZiehenAblegen(*auswahl_)) {
        Nehmen();
    }
}

void TBauteilWahlDialog::ZiehenEnde() {
    // A cancelled drag only ends the tracking; nothing is taken.
    ZiehenBeenden(*auswahl_);
}

void TBauteilWahlDialog::MenueListe() {
    // Context menus open over the list that was clicked.
    Popup(menue_, *liste_);
}

void TBauteilWahlDialog::MenueAuswahl() {
    Popup(menueZurueck_, *auswahl_);
}

void TBauteilWahlDialog::CmHilfe() {
    // Opens the help file at the selection dialog's context.
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUTEILWAHL);
}

bool TBauteilWahlDialog::Find(TEreignis& e) {
    using T = TBauteilWahlDialog;
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        // Double-clicking a type takes it and double-clicking a selected row gives it back. A
        // group change and each database radio refill the list directly, and the drag messages are
        // mapped to their handlers.
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(IDC_BTK_NEHMEN, &T::Nehmen)
            .Befehl(CM_BTW_AUSWAEHLEN, &T::Nehmen)
            .Meldung(IDC_BTK_LISTE, BLN_ZELLE_DOPPELKLICK, &T::Nehmen)
            .Befehl(IDC_BTK_ZURUECK, &T::Zurueckgeben)
            .Befehl(CM_BTW_AUFHEBEN, &T::Zurueckgeben)
            .Meldung(IDC_BTK_AUSWAHL, BLN_ZELLE_DOPPELKLICK, &T::Zurueckgeben)
            .Befehl(CM_BTW_INFO, &T::BauteilInformationen)
            .Befehl(IDC_BTK_ALLE, &T::ListeFuellen)
            .Befehl(IDC_BTK_HERSTELLER, &T::ListeFuellen)
            .Befehl(IDC_BTK_ANWENDER, &T::ListeFuellen)
            .Meldung(IDC_BTK_GRUPPEN, LBN_SELCHANGE, &T::ListeFuellen)
            .Meldung(IDC_BTK_LISTE, BLN_KONTEXT_MAUS, &T::MenueListe)
            .Meldung(IDC_BTK_AUSWAHL, BLN_KONTEXT_MAUS, &T::MenueAuswahl)
            .Meldung(IDC_BTK_LISTE, BLN_ZIEHEN_BEGINN, &T::Ziehen)
            .Meldung(IDC_BTK_LISTE, BLN_ZIEHEN, &T::Ziehen)
            .Meldung(IDC_BTK_LISTE, BLN_ABLEGEN, &T::Ablegen)
            .Meldung(IDC_BTK_LISTE, BLN_ZIEHEN_ABBRUCH, &T::ZiehenEnde);
        return t;
    }();
    // Anything not found here goes on to the base dialog's table.
    return tabelle.Suchen(this, e) || TBauteilBasisDialog::Find(e);
}

// ---- Opening ----

TDateiWindow* BauteilKatalogRahmen() {
    // Returns the open catalogue frame, or null when none is open.
    return KatalogPlatz();
}

TDateiWindow* BauteilKatalogOeffnen(TMDIClient& client) {
    // Passes the static slot and the flag by reference, so the helper can reuse an open frame or
    // record a new one.
    return KatalogRahmenOeffnen<TBauteilDateiDialog>(client, KatalogPlatz(), BauteilKatalogOffen,
                                                     IDD_BAUTEILKATALOG, 7065,
                                                     DATEIFENSTER_BAUTEIL);
}

bool BauteileWaehlen(TWindow* eltern, std::vector<TBauteilSchluessel>& schluessel) {
    // Modal and on the stack: the dialog and its keys exist only for the length of this call.
    TBauteilWahlDialog dialog(eltern, IDD_BAUTEILWAHL);
    if (dialog.Execute() != IDOK) {
        return false;
    }
    // Keys are copied out only on OK; on cancel schluessel is left untouched and false is
    // returned.
    schluessel = dialog.Einfuegeschluessel;
    return true;
}
