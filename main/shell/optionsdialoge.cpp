/*
 * Builds two report dialogs from in-memory templates: summer heat protection and the energy
 * certificate. Each constructor registers both templates, creates its controls and binds a
 * caller-owned transfer record of the matching type, so control contents move in and out through
 * that record in the order the controls were created. Help for both opens the help file in the
 * program folder under each dialog's own context ID. The certificate dialog also marks itself
 * changed when any of its four boxes is clicked.
 */
#include "main/shell/optionsdialoge.h"

#include "platform/kern/hilfe.h"
#include "platform/kern/profile.h"

#include <iterator>

namespace {

// Static text without prefix handling, so an ampersand in a label shows as written.
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
// Read-only edits: 110 and 113 only show what the caller put into the record.
constexpr DWORD kNurLesen = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kBox = BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE;

// Radio 105 opens the group and carries the tab stop; 101 to 103 follow without WS_GROUP, so the
// four form one auto-radio group framed by the group box.
const TSteuerVorlage kSommerSteuer[] = {
    {"STATIC", -1,
     "Nach EnEV § 3 (4) muss das zu errichtende Gebäude mit normalen Innentemperaturen den "
     "Anforderungen des sommerlichen Wärmeschutzes genügen, wenn der Fensterflächenanteil 30% "
     "überschreitet.",
     8, 6, 244, 26, kText},
    {"STATIC", -1, "Fensterflächenanteil:", 8, 38, 80, 8, kText},
    {"EDIT", 110, "", 92, 36, 60, 12, kNurLesen},
    {"EDIT", 113, "", 8, 52, 244, 12, kNurLesen},
    {"BUTTON", -1, "", 6, 68, 248, 62, BS_GROUPBOX | WS_VISIBLE},
    {"BUTTON", 105, "Nicht geprüft", 14, 76, 230, 10, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", 101, "Erfüllt nach DIN 4108-2 Abschnitt 8", 14, 89, 230, 10, kRadio},
    {"BUTTON", 102, "Erfüllt nach EnEV Anhang 1 2.9.2 (nicht für Wohngebäude)", 14, 102, 230, 10,
     kRadio},
    {"BUTTON", 103, "Nicht erfüllt", 14, 115, 230, 10, kRadio},
    {"STATIC", -1, "Kommentar:", 8, 138, 50, 8, kText | WS_GROUP},
    {"EDIT", 104, "", 62, 136, 190, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDOK, "OK", 30, 158, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 102, 158, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 174, 158, 56, 16, kKnopf},
};
const TDialogVorlage kSommer = {IDD_SOMMERLICHER_WSCH,
                                "Sommerlicher Wärmeschutz",
                                0,
                                0,
                                260,
                                182,
                                "MS Sans Serif",
                                8,
                                WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                kSommerSteuer,
                                std::size(kSommerSteuer)};

// Boxes 101 to 104 are the ones the constructor loops over and whose clicks set Geaendert.
const TSteuerVorlage kAusweisSteuer[] = {
    {"BUTTON", 101, "Anlagentechnik: Berechnungsblätter sind als Anlage beigefügt", 10, 10, 230, 10,
     kBox | WS_GROUP},
    {"BUTTON", 102, "Wärmebrücken: Berechnungen sind als Anlage beigefügt", 10, 24, 230, 10, kBox},
    {"BUTTON", 103, "Dichtheit: Messprotokoll ist als Anlage beigefügt", 10, 38, 230, 10, kBox},
    {"BUTTON", 104, "Sommerlicher Wärmeschutz: Berechnungen sind als Anlage beigefügt", 10, 52, 230,
     10, kBox},
    {"BUTTON", IDOK, "OK", 24, 72, 56, 16, kOk},
    {"BUTTON", IDCANCEL, "Abbruch", 96, 72, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 168, 72, 56, 16, kKnopf},
};
const TDialogVorlage kAusweis = {IDD_ENERGIEBEDARFSAUSWEIS,
                                 "Energiebedarfsausweis",
                                 0,
                                 0,
                                 250,
                                 96,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                 kAusweisSteuer,
                                 std::size(kAusweisSteuer)};

// Both templates are registered on every construction, whichever dialog is built.
void Registrieren() {
    DialogVorlageRegistrieren(nullptr, kSommer);
    DialogVorlageRegistrieren(nullptr, kAusweis);
}

std::string HilfeDatei() {
    // The path is built at construction and kept in hilfeDatei_, so CmHilfe uses the program
    // folder as it was then.
    return ProgrammVerzeichnis() + "/qks_viruzo.hlp";
}

} // namespace

// ---- TSommerlicherWschDialog ------------------------------------------------------------

TSommerlicherWschDialog::TSommerlicherWschDialog(TWindow* parent, int resId, void* transferRecord)
    : TDialog(parent, resId), hilfeDatei_(HilfeDatei()) {
    Registrieren();
    // In the order of the record's fields.
    new TEdit(this, 110, sizeof(TSommerlicherWschDaten::Fensterflaechenanteil));
    new TEdit(this, 113, sizeof(TSommerlicherWschDaten::Text));
    // The radio buttons follow the record's order, not their IDs: 105 comes first.
    new TRadioButton(this, 105);
    new TRadioButton(this, 101);
    new TRadioButton(this, 102);
    new TRadioButton(this, 103);
    new TEdit(this, 104, sizeof(TSommerlicherWschDaten::Kommentar));
    // The record must be laid out as TSommerlicherWschDaten; the size bounds what the dialog
    // copies in and out.
    SetTransferBuffer(transferRecord, sizeof(TSommerlicherWschDaten));
}

void TSommerlicherWschDialog::CmHilfe() {
    WinHelp(GetHandle(), hilfeDatei_.c_str(), HELP_CONTEXT, HILFE_SOMMERLICHER_WSCH);
}

bool TSommerlicherWschDialog::Find(TEreignis& e) {
    static const TAntworten<TSommerlicherWschDialog> tabelle =
        TAntworten<TSommerlicherWschDialog>().Befehl(IDHELP, &TSommerlicherWschDialog::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- TEnergiebedarfsausweisDialog -------------------------------------------------------

TEnergiebedarfsausweisDialog::TEnergiebedarfsausweisDialog(TWindow* parent, int resId,
                                                           void* transferRecord)
    : TDialog(parent, resId), hilfeDatei_(HilfeDatei()) {
    Registrieren();
    // IDs in rising order, matching the record's four check-box fields.
    for (int id = 101; id <= 104; ++id) {
        new TCheckBox(this, id);
    }
    SetTransferBuffer(transferRecord, sizeof(TEnergiebedarfsausweisDaten));
}

void TEnergiebedarfsausweisDialog::CmHilfe() {
    WinHelp(GetHandle(), hilfeDatei_.c_str(), HELP_CONTEXT, HILFE_ENERGIEBEDARFSAUSWEIS);
}

void TEnergiebedarfsausweisDialog::EvAnlage() {
    // Set on any click of the four boxes, even one that restores the earlier state.
    Geaendert = 1;
}

bool TEnergiebedarfsausweisDialog::Find(TEreignis& e) {
    using T = TEnergiebedarfsausweisDialog;
    // Built once on the first call; help and the four box clicks are answered here, everything
    // else goes to TDialog.
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(IDHELP, &T::CmHilfe)
                                             .Meldung(101, BN_CLICKED, &T::EvAnlage)
                                             .Meldung(102, BN_CLICKED, &T::EvAnlage)
                                             .Meldung(103, BN_CLICKED, &T::EvAnlage)
                                             .Meldung(104, BN_CLICKED, &T::EvAnlage);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
