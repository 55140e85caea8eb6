#include "main/editors/direktwerte.h"

#include "main/editors/editor_dienste.h"
#include "main/shell/bereichsfelder.h"
#include "main/shell/shell_zustand.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_VISIBLE;

const TSteuerVorlage kLambdaSteuer[] = {
    {"BUTTON", 120, "Eingabe", 6, 4, 190, 46, BS_GROUPBOX | WS_VISIBLE},
    {"BUTTON", IDC_LD_UWAHL, "U-Wert", 12, 16, 50, 10, kRadio | WS_GROUP},
    {"EDIT", IDC_LD_U, "", 70, 14, 50, 12, kEdit},
    {"STATIC", 121, "W/m²K", 126, 16, 40, 8, kText},
    {"BUTTON", IDC_LD_RWAHL, "R", 12, 32, 50, 10, kRadio},
    {"EDIT", IDC_LD_R, "", 70, 30, 50, 12, kEdit},
    {"STATIC", 122, "m²K/W", 126, 32, 40, 8, kText},
    {"STATIC", 123, "R_si", 12, 58, 30, 8, kText},
    {"STATIC", IDC_LD_RSI, "", 44, 58, 30, 8, kText},
    {"STATIC", 124, "R_se", 90, 58, 30, 8, kText},
    {"STATIC", IDC_LD_RSE, "", 122, 58, 30, 8, kText},
    {"STATIC", 125, "Flächenbezogene Masse", 12, 74, 84, 8, kText},
    {"EDIT", IDC_LD_MASSE, "", 100, 72, 50, 12, kEdit | WS_GROUP},
    {"STATIC", 126, "kg/m²", 156, 74, 30, 8, kText},
    {"STATIC", 127, "Kommentar", 12, 90, 84, 8, kText},
    {"EDIT", IDC_LD_KOMMENTAR, "", 12, 100, 184, 12, kEdit},
    {"BUTTON", IDOK, "OK", 204, 6, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 204, 24, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 204, 42, 52, 16, kKnopf},
};

const TDialogVorlage kLambdaVorlage = {IDD_LAMBDA,
                                       "Kein Schichtaufbau: U-Wert eingeben",
                                       0,
                                       0,
                                       262,
                                       120,
                                       "MS Sans Serif",
                                       8,
                                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                           WS_VISIBLE,
                                       kLambdaSteuer,
                                       std::size(kLambdaSteuer)};

const TSteuerVorlage kHTFHSteuer[] = {
    {"STATIC", 110, "Delta HT,FH", 8, 10, 50, 8, kText},
    {"EDIT", IDC_HT_WERT, "", 60, 8, 50, 12, kEdit | WS_GROUP},
    {"STATIC", 111, "W/K", 116, 10, 20, 8, kText},
    {"BUTTON", IDOK, "OK", 8, 28, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 64, 28, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 120, 28, 52, 16, kKnopf},
};

const TDialogVorlage kHTFHVorlage = {IDD_HTFH,
                                     "Integrierte Flächenheizung",
                                     0,
                                     0,
                                     180,
                                     50,
                                     "MS Sans Serif",
                                     8,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                         WS_VISIBLE,
                                     kHTFHSteuer,
                                     std::size(kHTFHSteuer)};

TEdit* Feld(const TDialog& d, int id) {
    return static_cast<TEdit*>(d.ChildWithId(id));
}

} // namespace

void DirektwertVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kLambdaVorlage);
    DialogVorlageRegistrieren(nullptr, kHTFHVorlage);
}

double RAusU(double u, double rsi, double rse) {
    if (!(u > 0)) {
        return 9.99;
    }
    const double r = 1 / u - rsi - rse;
    return r < 0 ? 0 : r;
}

double UAusR(double r, double rsi, double rse) {
    const double t = r + rsi + rse;
    return t > 0 ? 1 / t : 9.99;
}

// ---- Dialog 18 ----

TLambdaDialog::TLambdaDialog(TWindow* parent, int resId, TLambdaStruct* transfer, double rsi,
                             double rse)
    : TDialog(parent, (DirektwertVorlagenRegistrieren(), resId)), R_si(rsi), R_se(rse) {
    new TRadioButton(this, IDC_LD_UWAHL);
    new TRadioButton(this, IDC_LD_RWAHL);
    auto* u = new TEdit(this, IDC_LD_U, sizeof transfer->U);
    // U is what the section stores; R only leads to it, and the U it gives is checked here.
    u->SetValidator(BereichsValidator(DirektesUBereiche(), offsetof(TEinfachBauteilRest, U)));
    // R's range is checked only while R is typed (NurLesenSetzen): shown from U, it is no input.
    new TEdit(this, IDC_LD_R, sizeof transfer->R);
    auto* m = new TEdit(this, IDC_LD_MASSE, sizeof transfer->Flaechenmasse);
    m->SetValidator(new TDoubleValidator(0, 99999));
    new TEdit(this, IDC_LD_KOMMENTAR, sizeof transfer->Kommentar);
    new TStatic(this, IDC_LD_RSI);
    new TStatic(this, IDC_LD_RSE);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
    SetTransferBuffer(transfer, sizeof *transfer);
}

void TLambdaDialog::SetupWindow() {
    UWaechter = RWaechter = false;
    TDialog::SetupWindow();
    char t[32];
    std::snprintf(t, sizeof t, "%4.3lf", R_si);
    static_cast<TStatic*>(ChildWithId(IDC_LD_RSI))->SetText(t);
    std::snprintf(t, sizeof t, "%4.3lf", R_se);
    static_cast<TStatic*>(ChildWithId(IDC_LD_RSE))->SetText(t);
    NurLesenSetzen();
    UWaechter = RWaechter = true;
}

void TLambdaDialog::NurLesenSetzen() {
    const bool u = static_cast<TCheckBox*>(ChildWithId(IDC_LD_UWAHL))->GetCheck() == BF_CHECKED;
    Feld(*this, IDC_LD_U)->SetReadOnly(!u);
    Feld(*this, IDC_LD_R)->SetReadOnly(u);
    Feld(*this, IDC_LD_R)->SetValidator(u ? nullptr : new TDoubleValidator(0, 999, "R"));
}

void TLambdaDialog::UGeaendert() {
    if (!UWaechter) {
        return;
    }
    const double u = ZahlAusEingabe(Feld(*this, IDC_LD_U)->GetTextString());
    // A U no field takes (too near 0, or beyond any number) gives no R: the field stays empty
    // rather than showing "inf".
    const double r = RAusU(u, R_si, R_se);
    char t[32] = "";
    if (ZahlMoeglich(u, -1e300, 1e300) && std::isfinite(r)) {
        std::snprintf(t, sizeof t, "%4.3lf", r);
    }
    RWaechter = false;
    Feld(*this, IDC_LD_R)->SetText(t);
    RWaechter = true;
}

void TLambdaDialog::RGeaendert() {
    if (!RWaechter) {
        return;
    }
    const double r = ZahlAusEingabe(Feld(*this, IDC_LD_R)->GetTextString());
    char t[32];
    std::snprintf(t, sizeof t, "%4.3lf", UAusR(r, R_si, R_se));
    UWaechter = false;
    Feld(*this, IDC_LD_U)->SetText(t);
    UWaechter = true;
}

bool TLambdaDialog::CanClose() {
    if (!TDialog::CanClose()) {
        return false;
    }
    TEdit* u = Feld(*this, IDC_LD_U);
    const std::string text = u->GetTextString();
    const TZahlEingabe wert = ZahlEingabeLesen(text);
    if (wert.gueltig && wert.wert > 0) {
        return true;
    }
    MessageBox(GetHandle(),
               Utf8NachAnsi("Der U-Wert muss größer als 0 sein!\nSetzen Sie den korrekten U-Wert "
                            "ein!")
                   .c_str(),
               Utf8NachAnsi("Eingabe-Prüfung").c_str(), MB_OK | MB_ICONEXCLAMATION);
    u->SetFocus();
    return false;
}

void TLambdaDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_LAMBDA);
}

bool TLambdaDialog::Find(TEreignis& e) {
    using T = TLambdaDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(IDHELP, &T::CmHilfe)
                                             .Meldung(IDC_LD_U, EN_CHANGE, &T::UGeaendert)
                                             .Meldung(IDC_LD_R, EN_CHANGE, &T::RGeaendert)
                                             .Befehl(IDC_LD_UWAHL, &T::NurLesenSetzen)
                                             .Befehl(IDC_LD_RWAHL, &T::NurLesenSetzen);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- Dialog 5 ----

THTFHDialog::THTFHDialog(TWindow* parent, int resId, char* transfer)
    : TDialog(parent, (DirektwertVorlagenRegistrieren(), resId)) {
    auto* e = new TEdit(this, IDC_HT_WERT, 32);
    e->SetValidator(new TDoubleValidator(0, 10000));
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
    SetTransferBuffer(transfer, 32);
}

void THTFHDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_HTFH);
}

bool THTFHDialog::Find(TEreignis& e) {
    using T = THTFHDialog;
    static const TAntworten<T> tabelle = TAntworten<T>().Befehl(IDHELP, &T::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- The editor's side ----

void LambdaDatenFuellen(const TUWertDirektDaten& d, TLambdaStruct& s) {
    std::memset(&s, 0, sizeof s);
    s.UWahl = 1;
    s.RWahl = 0;
    std::snprintf(s.U, sizeof s.U, "%4.3lf", d.U);
    std::snprintf(s.R, sizeof s.R, "%5.3lf", d.U > 0 ? 1 / d.U - d.R_si - d.R_se : 0.0);
    std::snprintf(s.Flaechenmasse, sizeof s.Flaechenmasse, "%3.2lf", d.Flaechenmasse);
    TextKopieren(s.Kommentar, sizeof s.Kommentar, d.Kommentar);
}

void LambdaDatenUebernehmen(const TLambdaStruct& s, TUWertDirektDaten& d) {
    d.U = ZahlAusEingabe(std::string(s.U, strnlen(s.U, sizeof s.U)));
    d.Flaechenmasse = ZahlAusEingabe(
        std::string(s.Flaechenmasse, strnlen(s.Flaechenmasse, sizeof s.Flaechenmasse)));
    TextKopieren(d.Kommentar, sizeof d.Kommentar,
                 std::string(s.Kommentar, strnlen(s.Kommentar, sizeof s.Kommentar)));
}

bool UWertDirektDialog(TWindow* eltern, TUWertDirektDaten& d) {
    TLambdaStruct s;
    LambdaDatenFuellen(d, s);
    TLambdaDialog dlg(eltern, IDD_LAMBDA, &s, d.R_si, d.R_se);
    if (dlg.Execute() != IDOK) {
        return false;
    }
    LambdaDatenUebernehmen(s, d);
    return true;
}
