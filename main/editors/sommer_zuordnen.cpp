/*
 * Builds three dialog templates in memory, registers them, and defines the modal dialogs over
 * them. One dialog moves a window to a room: a read-only window name and a room list. Another
 * assigns a placed project window to a room: two lists. The third chooses the data sheet, DIN
 * 4108-2 or A1, by a radio pair. Each constructor registers the templates before the base TDialog
 * receives resId, using the comma operator. Each dialog then exchanges its values through a
 * transfer buffer bound to the image part of the caller's record.
 */
#include "main/editors/sommer_zuordnen.h"

#include "main/shell/dialog_knoepfe.h"
#include "main/shell/shell_zustand.h"
#include "platform/kern/hilfe.h"
#include "platform/qt/steuer_eigen.h"

#include <iterator>

namespace {

// Combined window styles for the template entries below; kListe is a drop-down list with no edit
// field, and kOk is the default button that also starts a new control group.
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kNurLesen = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_VISIBLE;
constexpr DWORD kListe = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kGruppe = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kFenster = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Each entry gives class, id, text, x, y, width and height in dialog units, then the style; id -1
// marks controls that are never addressed. A combo box height of 90 includes its dropped-down
// list.
const TSteuerVorlage kFensterRaumSteuer[] = {
    {"BUTTON", -1, "Ausgewähltes Fenster", 6, 4, 248, 30, kGruppe},
    {"EDIT", IDC_FR_FENSTER, "", 12, 15, 236, 12, kNurLesen},
    {"BUTTON", -1, "Räume", 6, 38, 248, 50, kGruppe},
    {"STATIC", -1, "Wählen Sie den Raum aus, dem Sie das ausgewählte Fenster", 12, 49, 236, 8,
     kText},
    {"STATIC", -1, "zuordnen wollen.", 12, 58, 236, 8, kText},
    {"COMBOBOX", IDC_FR_RAEUME, "", 12, 70, 236, 90, kListe | WS_GROUP},
    {"BUTTON", -1, "Tipp", 6, 92, 248, 50, kGruppe},
    {"STATIC", -1, "Sie können das Fenster einfach mit der Maus auf den gewünschten", 12, 103, 236,
     8, kText},
    {"STATIC", -1, "Raum ziehen.", 12, 112, 236, 8, kText},
    {"STATIC", -1, "Zum Kopieren halten Sie während des Ziehens die Strg-Taste", 12, 121, 236, 8,
     kText},
    {"STATIC", -1, "gedrückt!", 12, 130, 236, 8, kText},
    {"BUTTON", IDOK, "OK", 20, 150, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 102, 150, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 184, 150, 56, 16, kKnopf},
};
// Size 260 by 174 at font size 8; std::size keeps the control count in step with the array.
const TDialogVorlage kFensterRaum = {
    IDD_FENSTER_RAUM,   "Fenster einem Raum zuordnen", 0, 0, 260, 174, "MS Sans Serif", 8, kFenster,
    kFensterRaumSteuer, std::size(kFensterRaumSteuer)};

// Here IDC_FR_FENSTER is a drop-down list rather than the read-only edit of the first template, so
// both dialogs share the id but with different controls.
const TSteuerVorlage kPFensterRaumSteuer[] = {
    {"BUTTON", -1, "Projektfenster", 6, 4, 248, 50, kGruppe},
    {"STATIC", IDC_PFR_TEXT1, "Wählen Sie das Projektfenster aus, das Sie dem unten", 12, 15, 236,
     8, kText},
    {"STATIC", IDC_PFR_TEXT2, "ausgewählten Raum zuordnen wollen.", 12, 24, 236, 8, kText},
    {"COMBOBOX", IDC_FR_FENSTER, "", 12, 36, 236, 90, kListe | WS_GROUP},
    {"BUTTON", -1, "Räume", 6, 58, 248, 50, kGruppe},
    {"STATIC", -1, "Wählen Sie den Raum aus, dem Sie das ausgewählte Fenster", 12, 69, 236, 8,
     kText},
    {"STATIC", -1, "zuordnen wollen.", 12, 78, 236, 8, kText},
    {"COMBOBOX", IDC_FR_RAEUME, "", 12, 90, 236, 90, kListe | WS_GROUP},
    {"BUTTON", -1, "Tipp", 6, 112, 248, 40, kGruppe},
    {"STATIC", -1,
     "Sie können das Projektfenster einfach aus der Liste der Gebäudehüllflächen mit der Maus "
     "auf den gewünschten Raum ziehen.",
     12, 123, 236, 24, kText},
    {"BUTTON", IDOK, "OK", 20, 160, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 102, 160, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 184, 160, 56, 16, kKnopf},
};
// Ten units taller than the first template, to make room for the 24-unit-high tip text.
const TDialogVorlage kPFensterRaum = {IDD_PFENSTER_RAUM,
                                      "Fenster einem Raum zuordnen",
                                      0,
                                      0,
                                      260,
                                      184,
                                      "MS Sans Serif",
                                      8,
                                      kFenster,
                                      kPFensterRaumSteuer,
                                      std::size(kPFensterRaumSteuer)};

// Only the first radio button has WS_GROUP and WS_TABSTOP, so the two auto radio buttons form one
// group: checking one clears the other.
const TSteuerVorlage kWelcheSWSteuer[] = {
    {"BUTTON", -1, "Sommerlicher Wärmeschutz anzeigen", 6, 4, 168, 40, kGruppe},
    {"BUTTON", IDC_WSW_DIN, "nach DIN 4108-2", 14, 16, 150, 10, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_WSW_A1, "nach DIN 4108-2 / A1", 14, 28, 150, 10, kRadio},
    {"BUTTON", IDOK, "OK", 20, 52, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 102, 52, 56, 16, kKnopf},
};
const TDialogVorlage kWelcheSW = {IDD_WELCHES_SW,
                                  "Datenblatt Sommerlicher Wärmeschutz",
                                  0,
                                  0,
                                  180,
                                  76,
                                  "MS Sans Serif",
                                  8,
                                  kFenster,
                                  kWelcheSWSteuer,
                                  std::size(kWelcheSWSteuer)};

} // namespace

// Called from each constructor below, so that the templates exist before TDialog looks up resId.
void SommerZuordnenVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kFensterRaum);
    DialogVorlageRegistrieren(nullptr, kPFensterRaum);
    DialogVorlageRegistrieren(nullptr, kWelcheSW);
}

// ---- A window of a room into another room ----

TFensterRaumZuordnenDialog::TFensterRaumZuordnenDialog(TWindow* parent, int resId,
                                                       TFensterRaumZuordnenStruct* s)
    : TDialog(parent, (SommerZuordnenVorlagenRegistrieren(), resId)) {
    // In the order of the record's fields.
    new TEdit(this, IDC_FR_FENSTER, 30);
    (new TComboBox(this, IDC_FR_RAEUME))->SetTransferDaten(&s->Raeume);
    // The buffer is given the size of the image base only, so the transfer exchanges just that
    // part of the record.
    StandardKnoepfe(this);
    SetTransferBuffer(static_cast<TFensterRaumZuordnenAbbild*>(s),
                      sizeof(TFensterRaumZuordnenAbbild));
}

void TFensterRaumZuordnenDialog::SetupWindow() {
    TDialog::SetupWindow();
    // GetDlgItem may return null; the focus goes to the room list because only the room is chosen
    // here.
    if (TWindow* liste = GetDlgItem(IDC_FR_RAEUME)) {
        liste->SetFocus();
    }
}

void TFensterRaumZuordnenDialog::CmHilfe() {
    // HELP_CONTEXT opens the help topic with that context id.
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FENSTER_RAUM);
}

bool TFensterRaumZuordnenDialog::Find(TEreignis& e) {
    using T = TFensterRaumZuordnenDialog;
    // The table is built once on the first Find and shared by all instances; events it does not
    // handle go on to TDialog::Find.
    static const TAntworten<T> tabelle = TAntworten<T>().Befehl(IDHELP, &T::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- A placed window into a room ----

TPFensterRaumZuordnenDialog::TPFensterRaumZuordnenDialog(TWindow* parent, int resId,
                                                         TPFensterRaumZuordnenStruct* s)
    : TDialog(parent, (SommerZuordnenVorlagenRegistrieren(), resId)) {
    (new TComboBox(this, IDC_FR_FENSTER))->SetTransferDaten(&s->PFenster);
    (new TComboBox(this, IDC_FR_RAEUME))->SetTransferDaten(&s->Raeume);
    StandardKnoepfe(this);
    SetTransferBuffer(static_cast<TPFensterRaumZuordnenAbbild*>(s),
                      sizeof(TPFensterRaumZuordnenAbbild));
}

void TPFensterRaumZuordnenDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Focus starts on the project window list, the first choice in this dialog.
    if (TWindow* liste = GetDlgItem(IDC_FR_FENSTER)) {
        liste->SetFocus();
    }
}

void TPFensterRaumZuordnenDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_PFENSTER_RAUM);
}

bool TPFensterRaumZuordnenDialog::Find(TEreignis& e) {
    using T = TPFensterRaumZuordnenDialog;
    static const TAntworten<T> tabelle = TAntworten<T>().Befehl(IDHELP, &T::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- Which data sheet ----

TWelcheSWDialog::TWelcheSWDialog(TWindow* parent, int resId, TWelcheSWStruct* s)
    : TDialog(parent, (SommerZuordnenVorlagenRegistrieren(), resId)) {
    // The radio buttons are created in template order, DIN first and then A1.
    new TRadioButton(this, IDC_WSW_DIN);
    new TRadioButton(this, IDC_WSW_A1);
    StandardKnoepfe(this, false);
    // As in the other dialogs, only the image part of the record is bound for transfer.
    SetTransferBuffer(static_cast<TWelcheSWAbbild*>(s), sizeof(TWelcheSWAbbild));
}
