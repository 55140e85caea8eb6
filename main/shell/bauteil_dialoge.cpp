/*
 * Describes the four dialogs in code as control and dialog templates, registers them, and builds
 * each dialog's control objects over its transfer record. Each constructor registers the templates
 * through the comma operator before the TDialog base is constructed, so the template that resId
 * names already exists when the base needs it. Controls are created in the order of the fields of
 * the packed record image, because the transfer buffer is filled and read field by field in that
 * order. The drop-down list's names and selection are attached to the list separately, not through
 * the buffer. Help and check-box clicks go through a static response table that falls back to
 * TDialog.
 */
#include "main/shell/bauteil_dialoge.h"

#include "main/shell/dialog_knoepfe.h"
#include "main/shell/shell_zustand.h"
#include "platform/kern/hilfe.h"
#include "platform/qt/steuer_eigen.h"

#include <cstring>
#include <iterator>

namespace {

// Window styles shared by the templates; static texts take no tab stop and show '&' literally.
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// Like kEdit but read-only and without a tab stop, so Tab skips the name shown in dialog 1004.
constexpr DWORD kNurLesen = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
// For a drop-down list, the height in its template row is the height of the opened list, 80 units
// in the rows below.
constexpr DWORD kListe = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kGruppe = BS_GROUPBOX | WS_VISIBLE;
// WS_GROUP on OK starts a new group, so arrow keys do not move from the controls above onto the
// buttons.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kFenster = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Each row gives the control's class, id, text, position, size and style in dialog units; -1 is
// the id of controls the code never addresses.
const TSteuerVorlage kZuordnenSteuer[] = {
    {"STATIC", -1, "Wählen Sie die Hüllfläche aus, der Sie das ausgewählte", 8, 8, 220, 8, kText},
    {"STATIC", -1, "Bauteil/Fenster zuordnen wollen.", 8, 17, 220, 8, kText},
    {"EDIT", IDC_BF_NAME, "", 8, 30, 220, 12, kNurLesen},
    {"COMBOBOX", IDC_BF_FASSADEN, "", 8, 48, 220, 80, kListe},
    {"BUTTON", -1, "Tipp", 6, 66, 224, 44, kGruppe},
    {"STATIC", -1,
     "Sie können das Element auch mit der Maus auf eine Hüllfläche oder ein anderes Element "
     "ziehen. Halten Sie beim Ziehen die Strg-Taste gedrückt, wird das Element kopiert.",
     12, 76, 214, 30, kText},
    {"BUTTON", IDOK, "OK", 14, 118, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 90, 118, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 166, 118, 56, 16, kKnopf},
};
const TDialogVorlage kZuordnen = {IDD_BAUTEIL_FASSADE,
                                  "Bauteil einer Hüllfläche zuordnen",
                                  0,
                                  0,
                                  236,
                                  142,
                                  "MS Sans Serif",
                                  8,
                                  kFenster,
                                  kZuordnenSteuer,
                                  std::size(kZuordnenSteuer)};

// The first radio carries WS_GROUP and WS_TABSTOP to open the radio group, and WS_GROUP on the
// check box closes it, so arrow keys move only between Bauteil and Fenster.
const TSteuerVorlage kNeuSteuer[] = {
    {"STATIC", -1, "Neuer Name", 8, 10, 50, 8, kText},
    {"EDIT", IDC_BN_NAME, "", 62, 8, 166, 12, kEdit},
    {"BUTTON", -1, "Typ", 6, 26, 224, 28, kGruppe},
    {"BUTTON", IDC_BN_BAUTEIL, "Bauteil", 14, 37, 80, 10, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_BN_FENSTER, "Fenster", 110, 37, 80, 10, kRadio},
    {"BUTTON", IDC_BN_SOFORT, "Sofort einer Hüllfläche zuordnen", 8, 62, 220, 10, kBox | WS_GROUP},
    {"COMBOBOX", IDC_BN_FASSADEN, "", 8, 76, 220, 80, kListe},
    {"BUTTON", IDOK, "OK", 14, 100, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 90, 100, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 166, 100, 56, 16, kKnopf},
};
const TDialogVorlage kNeu = {
    IDD_BAUTEIL_NEU, "Neues Bauteil",      0, 0, 236, 124, "MS Sans Serif", 8, kFenster,
    kNeuSteuer,      std::size(kNeuSteuer)};

// The same controls as dialog 1005 without the name row, each moved up by 20 units; the dialog is
// 20 units lower as well.
const TSteuerVorlage kEinfuegenSteuer[] = {
    {"BUTTON", -1, "Typ", 6, 6, 224, 28, kGruppe},
    {"BUTTON", IDC_BN_BAUTEIL, "Bauteil", 14, 17, 80, 10, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", IDC_BN_FENSTER, "Fenster", 110, 17, 80, 10, kRadio},
    {"BUTTON", IDC_BN_SOFORT, "Sofort einer Hüllfläche zuordnen", 8, 42, 220, 10, kBox | WS_GROUP},
    {"COMBOBOX", IDC_BN_FASSADEN, "", 8, 56, 220, 80, kListe},
    {"BUTTON", IDOK, "OK", 14, 80, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 90, 80, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 166, 80, 56, 16, kKnopf},
};
const TDialogVorlage kEinfuegen = {IDD_BAUTEIL_EINFUEGEN,
                                   "Bauteil / Fenster einfügen",
                                   0,
                                   0,
                                   236,
                                   104,
                                   "MS Sans Serif",
                                   8,
                                   kFenster,
                                   kEinfuegenSteuer,
                                   std::size(kEinfuegenSteuer)};

// The label's text is empty here; SetupWindow fills it from the constructor's label.
const TSteuerVorlage kNameSteuer[] = {
    {"STATIC", IDC_NAME_TEXT, "", 8, 10, 40, 8, kText},
    {"EDIT", IDC_NAME_EDIT, "", 50, 8, 150, 12, kEdit},
    {"BUTTON", IDOK, "OK", 40, 30, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 112, 30, 56, 16, kKnopf},
};
const TDialogVorlage kName = {
    IDD_BAUTEIL_NAME,      "Kopieren", 0, 0, 208, 54, "MS Sans Serif", 8, kFenster, kNameSteuer,
    std::size(kNameSteuer)};

} // namespace

void BauteilDialogeRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kZuordnen);
    DialogVorlageRegistrieren(nullptr, kNeu);
    DialogVorlageRegistrieren(nullptr, kEinfuegen);
    DialogVorlageRegistrieren(nullptr, kName);
}

// Reserved and slot bytes are zero in every record.
TBauteilFassadenZuordnenStruct::TBauteilFassadenZuordnenStruct()
    : TBauteilFassadenZuordnenAbbild{} {}
TBauteilNeuStruct::TBauteilNeuStruct() : TBauteilNeuAbbild{} {}
TBauteilEinfuegenStruct::TBauteilEinfuegenStruct() : TBauteilEinfuegenAbbild{} {}

// ---- Facade choice of a placed item ----------------------------------------------------------

TBauteilFassadenZuordnenDialog::TBauteilFassadenZuordnenDialog(TWindow* parent, int resId,
                                                               TBauteilFassadenZuordnenStruct* s)
    : TDialog(parent, (BauteilDialogeRegistrieren(), resId)) {
    // In the order of the record's fields.
    new TEdit(this, IDC_BF_NAME, sizeof s->Name);
    // The list exchanges its texts and selection through the record's Fassaden member, which lies
    // outside the byte image.
    auto* liste = new TComboBox(this, IDC_BF_FASSADEN);
    liste->SetTransferDaten(&s->Fassaden);
    StandardKnoepfe(this);
    // The cast limits the buffer to the 34-byte image: the 30 bytes of Name for the edit, then the
    // 4-byte slot for the list.
    SetTransferBuffer(static_cast<TBauteilFassadenZuordnenAbbild*>(s),
                      sizeof(TBauteilFassadenZuordnenAbbild));
}

void TBauteilFassadenZuordnenDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Focus starts on the facade list rather than on the read-only name.
    if (TWindow* liste = GetDlgItem(IDC_BF_FASSADEN)) {
        liste->SetFocus();
    }
}

void TBauteilFassadenZuordnenDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_BAUTEIL_FASSADE);
}

bool TBauteilFassadenZuordnenDialog::Find(TEreignis& e) {
    using T = TBauteilFassadenZuordnenDialog;
    // Built once on the first call; events it does not handle go on to TDialog::Find.
    static const TAntworten<T> tabelle = TAntworten<T>().Befehl(IDHELP, &T::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- New type and catalogue insertion ------------------------------------------------------

TFassadenWahlDialog::TFassadenWahlDialog(TWindow* parent, int resId, DWORD hilfe)
    : TDialog(parent, (BauteilDialogeRegistrieren(), resId)), hilfe_(hilfe) {}

void TFassadenWahlDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Runs after the base setup, so the controls exist and hold the record's values; when there
    // are no facade names, the check box is disabled.
    auto* liste = dynamic_cast<TComboBox*>(GetDlgItem(IDC_BN_FASSADEN));
    TWindow* box = GetDlgItem(IDC_BN_SOFORT);
    if (liste && box && liste->GetCount() == 0) {
        box->EnableWindow(false);
    }
    // The list then follows the check box's state as it came from the record.
    FassadenFreigeben();
}

void TFassadenWahlDialog::FassadenFreigeben() {
    auto* box = dynamic_cast<TCheckBox*>(GetDlgItem(IDC_BN_SOFORT));
    if (TWindow* liste = GetDlgItem(IDC_BN_FASSADEN); liste && box) {
        // Any state other than BF_CHECKED, including indeterminate, disables the list.
        liste->EnableWindow(box->GetCheck() == BF_CHECKED);
    }
}

void TFassadenWahlDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, hilfe_);
}

bool TFassadenWahlDialog::Find(TEreignis& e) {
    using T = TFassadenWahlDialog;
    // Clicks on IDC_BN_SOFORT run FassadenFreigeben again, which keeps the list in step with the
    // box.
    static const TAntworten<T> tabelle =
        TAntworten<T>()
            .Befehl(IDHELP, &T::CmHilfe)
            .Meldung(IDC_BN_SOFORT, BN_CLICKED, &T::FassadenFreigeben);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

TBauteilNeuDialog::TBauteilNeuDialog(TWindow* parent, int resId, TBauteilNeuStruct* s)
    : TFassadenWahlDialog(parent, resId, HILFE_BAUTEIL_NEU) {
    // The creation order follows TBauteilNeuAbbild: edit, two radios, check box, list, which makes
    // 30 + 2 + 2 + 2 + 4 = 40 bytes.
    new TEdit(this, IDC_BN_NAME, sizeof s->Name);
    new TRadioButton(this, IDC_BN_BAUTEIL);
    new TRadioButton(this, IDC_BN_FENSTER);
    new TCheckBox(this, IDC_BN_SOFORT);
    auto* liste = new TComboBox(this, IDC_BN_FASSADEN);
    liste->SetTransferDaten(&s->Fassaden);
    StandardKnoepfe(this);
    SetTransferBuffer(static_cast<TBauteilNeuAbbild*>(s), sizeof(TBauteilNeuAbbild));
}

TBauteilEinfuegenDialog::TBauteilEinfuegenDialog(TWindow* parent, int resId,
                                                 TBauteilEinfuegenStruct* s)
    : TFassadenWahlDialog(parent, resId, HILFE_BAUTEIL_EINFUEGEN) {
    // The same as dialog 1005 without the name edit, so the buffer is the 10-byte
    // TBauteilEinfuegenAbbild.
    new TRadioButton(this, IDC_BN_BAUTEIL);
    new TRadioButton(this, IDC_BN_FENSTER);
    new TCheckBox(this, IDC_BN_SOFORT);
    auto* liste = new TComboBox(this, IDC_BN_FASSADEN);
    liste->SetTransferDaten(&s->Fassaden);
    StandardKnoepfe(this);
    SetTransferBuffer(static_cast<TBauteilEinfuegenAbbild*>(s), sizeof(TBauteilEinfuegenAbbild));
}

// ---- Name of a copy --------------------------------------------------------------------------

TBauteilNameDialog::TBauteilNameDialog(TWindow* parent, int resId, char* nameBuffer,
                                       const char* label)
    : TDialog(parent, (BauteilDialogeRegistrieren(), resId)), label_(label ? label : "") {
    // The text limit and the buffer size are both 30, matching the nameBuffer that the header
    // requires.
    new TEdit(this, IDC_NAME_EDIT, 30);
    StandardKnoepfe(this, false);
    SetTransferBuffer(nameBuffer, 30);
}

void TBauteilNameDialog::SetupWindow() {
    TDialog::SetupWindow();
    if (TWindow* text = GetDlgItem(IDC_NAME_TEXT)) {
        // Set here because the static control exists only after the base setup has created the
        // dialog's window.
        text->SetWindowText(label_.c_str());
    }
}
