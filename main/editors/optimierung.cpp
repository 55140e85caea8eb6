/*
 * Builds the modal dialog in which one layer of a section is optimised, fills its transfer record,
 * and switches two edit fields on and off as radio buttons change. OptimierungFuellen prepares a
 * TBauteilOptimierungStruct before the dialog opens. The constructor registers the template and
 * creates the control objects in the field order of TBauteilOptimierungBild. It then hands the
 * record to SetTransferBuffer, while the layer combo takes its list through SetTransferDaten.
 * After that, Find routes radio clicks to ZielFreigeben and NameFreigeben, which read the radio
 * states through Gewaehlt.
 */
#include "main/editors/optimierung.h"

#include "main/shell/shell_zustand.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Style bundles shared by the template rows; each row adds WS_GROUP or BS_DEFPUSHBUTTON where it
// needs them.
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;

// Each row gives the window class, control id, caption, x, y, width, height and style. WS_GROUP
// starts the three radio groups: thickness/lambda, U-value/corner/surface, and apply/save as. Ids
// 120 to 124 are frames and labels that get no control object.
const TSteuerVorlage kSteuer[] = {
    {"BUTTON", 120, "Schicht", 6, 4, 200, 46, kRahmen},
    {"STATIC", 121, "Anpassen:", 12, 16, 40, 8, kText},
    {"BUTTON", IDC_OP_DICKE, "Schichtdicke", 56, 15, 60, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_OP_LAMBDA, "lambda", 120, 15, 60, 10, kRadio},
    {"COMBOBOX", IDC_OP_SCHICHTEN, "", 12, 30, 188, 80,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE | WS_GROUP},
    {"BUTTON", 122, "Optimierung", 6, 54, 200, 52, kRahmen},
    {"BUTTON", IDC_OP_UWERT, "U-Wert", 12, 66, 50, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_OP_ECKE, "Kein Tauwasser im Eckbereich", 12, 78, 188, 10, kRadio},
    {"BUTTON", IDC_OP_OBERFLAECHE, "Kein Tauwasser an der Innenoberfläche", 12, 90, 188, 10,
     kRadio},
    {"EDIT", IDC_OP_ZIEL, "", 66, 64, 40, 12, kEdit | WS_GROUP},
    {"STATIC", 123, "W/m²K", 110, 66, 30, 8, kText},
    {"BUTTON", 124, "Übernehmen", 6, 110, 200, 52, kRahmen},
    {"BUTTON", IDC_OP_UEBERNEHMEN, "Bauteil optimieren", 12, 122, 188, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_OP_SPEICHERN, "Bauteil optimieren und speichern unter", 12, 134, 188, 10,
     kRadio},
    {"EDIT", IDC_OP_NAME, "", 24, 146, 176, 12, kEdit | WS_GROUP},
    {"BUTTON", IDOK, "OK", 212, 6, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 212, 24, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 212, 42, 52, 16, kKnopf},
};

// The control count comes from std::size, so adding or removing a row in kSteuer needs no other
// change here.
const TDialogVorlage kVorlage = {IDD_OPTIMIERUNG,
                                 "Schicht optimieren",
                                 0,
                                 0,
                                 270,
                                 168,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

// Precondition: id must name one of the radio buttons made in the constructor, because the child
// is cast and dereferenced without a check.
bool Gewaehlt(const TDialog& d, int id) {
    return static_cast<TCheckBox*>(d.ChildWithId(id))->GetCheck() == BF_CHECKED;
}

} // namespace

// The constructor calls this every time a dialog is built, before TDialog receives resId.
void OptimierungVorlageRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
}

void OptimierungFuellen(TBauteilOptimierungStruct& d, const TEinfachBauteil& bereich, int zeile,
                        const char* typName) {
    // Resets the record to all zeros, so every radio not set to 1 below starts unchecked.
    d.Bild = TBauteilOptimierungBild();
    d.Bild.Schichtdicke = 1;
    // The combo entries are numbered from 1, for example "2: Mauerwerk" for the second layer.
    d.Schichten = TListenDaten();
    for (int i = 0; i < bereich.AnzahlSchichten(); ++i) {
        d.Schichten.texte.push_back(std::to_string(i + 1) + ": " + bereich.Schicht(i)->Name);
    }
    // Row 1 of the layer tree is the first layer, so zeile 3 selects combo entry 2.
    d.Schichten.auswahl = zeile - 1;
    d.Bild.UWert = 1;
    // The target starts at the section's current U-value, for example 0.28347 becomes "0.283".
    std::snprintf(d.Bild.Ziel, sizeof d.Bild.Ziel, "%4.3lf", bereich.U);
    d.Bild.Optimieren = 1;
    // strnlen caps the read at 18 bytes, so typName does not need a terminator inside that length.
    // The result of at most 29 characters fits into the 45-byte Name.
    std::string name = std::string("Optimiert") + ": " + std::string(typName, strnlen(typName, 18));
    TextKopieren(d.Bild.Name, sizeof d.Bild.Name, name);
}

// The comma operator registers the template before the TDialog base is constructed from resId.
TBTOptimierungDialog::TBTOptimierungDialog(TWindow* parent, int resId,
                                           TBauteilOptimierungStruct* daten)
    : TDialog(parent, (OptimierungVorlageRegistrieren(), resId)) {
    // Controls are created in the same order as the fields of TBauteilOptimierungBild. The combo
    // fills the SchichtenSlot position, and its list travels separately.
    new TRadioButton(this, IDC_OP_DICKE);
    new TRadioButton(this, IDC_OP_LAMBDA);
    (new TComboBox(this, IDC_OP_SCHICHTEN))->SetTransferDaten(&daten->Schichten);
    new TRadioButton(this, IDC_OP_UWERT);
    new TRadioButton(this, IDC_OP_ECKE);
    new TRadioButton(this, IDC_OP_OBERFLAECHE);
    // The edit accepts at most sizeof Ziel, which is 20.
    auto* ziel = new TEdit(this, IDC_OP_ZIEL, sizeof daten->Bild.Ziel);
    // Only targets from 0 to 10 pass the validator.
    ziel->SetValidator(new TDoubleValidator(0, 10));
    new TRadioButton(this, IDC_OP_UEBERNEHMEN);
    new TRadioButton(this, IDC_OP_SPEICHERN);
    new TEdit(this, IDC_OP_NAME, sizeof daten->Bild.Name);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
    // The buffer is the 83-byte packed record that the static_assert pins.
    SetTransferBuffer(&daten->Bild, sizeof daten->Bild);
}

void TBTOptimierungDialog::SetupWindow() {
    TDialog::SetupWindow();
    // The name field starts disabled, which matches the default "optimieren" choice; only
    // NameFreigeben turns it on.
    ChildWithId(IDC_OP_NAME)->EnableWindow(false);
}

void TBTOptimierungDialog::ZielFreigeben() {
    // Bound to all three target radios, so each click re-reads whether U-Wert is the checked one.
    // The edit is enabled only in that case.
    ChildWithId(IDC_OP_ZIEL)->EnableWindow(Gewaehlt(*this, IDC_OP_UWERT));
}

void TBTOptimierungDialog::NameFreigeben() {
    // Bound to both apply radios; the name is editable only while "speichern unter" is checked.
    ChildWithId(IDC_OP_NAME)->EnableWindow(Gewaehlt(*this, IDC_OP_SPEICHERN));
}

void TBTOptimierungDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_OPTIMIERUNG);
}

bool TBTOptimierungDialog::Find(TEreignis& e) {
    using T = TBTOptimierungDialog;
    // The table is built once, on the first call, and then shared by all instances.
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(IDHELP, &T::CmHilfe)
                                             .Befehl(IDC_OP_UWERT, &T::ZielFreigeben)
                                             .Befehl(IDC_OP_ECKE, &T::ZielFreigeben)
                                             .Befehl(IDC_OP_OBERFLAECHE, &T::ZielFreigeben)
                                             .Befehl(IDC_OP_UEBERNEHMEN, &T::NameFreigeben)
                                             .Befehl(IDC_OP_SPEICHERN, &T::NameFreigeben);
    // Commands missing from the table, for example IDOK and IDCANCEL, fall through to the base
    // dialog.
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
