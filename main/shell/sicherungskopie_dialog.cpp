#include "main/shell/sicherungskopie_dialog.h"
#include "main/shell/dialog_knoepfe.h"

#include "platform/kern/hilfe.h"
#include "platform/kern/profile.h"

#include <iterator>

namespace {

constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

const TSteuerVorlage kSicherungskopieSteuer[] = {
    {"STATIC", -1, "Es existiert eine Sicherungskopie des Projekts.", 10, 8, 210, 8, kText},
    {"STATIC", -1, "Die Sicherungskopie ist neuer als die Projektdatei!", 10, 19, 210, 8, kText},
    {"BUTTON", -1, "", 6, 31, 218, 50, BS_GROUPBOX | WS_VISIBLE},
    {"BUTTON", 101, "Sicherungskopie öffnen und Projektdatei überschreiben", 14, 40, 204, 10,
     kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", 102, "Sicherungskopie als neues Projekt speichern", 14, 53, 204, 10, kRadio},
    {"BUTTON", 103, "Projektdatei öffnen. Sicherungskopie wird gelöscht", 14, 66, 204, 10, kRadio},
    {"BUTTON", IDOK, "OK", 20, 90, 56, 16, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", IDCANCEL, "Abbruch", 87, 90, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 154, 90, 56, 16, kKnopf},
};

const TDialogVorlage kSicherungskopie = {IDD_SICHERUNGSKOPIE,
                                         "Sicherungskopie",
                                         0,
                                         0,
                                         230,
                                         114,
                                         "MS Sans Serif",
                                         8,
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                         kSicherungskopieSteuer,
                                         std::size(kSicherungskopieSteuer)};

} // namespace

void ViruzoDialogVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kSicherungskopie);
}

TSicherungskopieDialog::TSicherungskopieDialog(TWindow* parent, int resId, void* transferRecord)
    : TDialog(parent, resId), hilfeDatei_(ProgrammVerzeichnis() + "/qks_viruzo.hlp") {
    ViruzoDialogVorlagenRegistrieren();
    // In the order of the record's fields.
    new TRadioButton(this, 101);
    new TRadioButton(this, 102);
    new TRadioButton(this, 103);
    StandardKnoepfe(this);
    SetTransferBuffer(transferRecord, sizeof(TSicherungskopieDaten));
}

void TSicherungskopieDialog::CmHilfe() {
    WinHelp(GetHandle(), hilfeDatei_.c_str(), HELP_CONTEXT, HILFE_SICHERUNGSKOPIE);
}

bool TSicherungskopieDialog::Find(TEreignis& e) {
    static const TAntworten<TSicherungskopieDialog> tabelle =
        TAntworten<TSicherungskopieDialog>().Befehl(IDHELP, &TSicherungskopieDialog::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
