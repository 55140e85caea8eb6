/*
 * Builds and runs the take-off dialog over a list of TDimVolumen lines, in volume mode or area
 * mode. The layout comes from kSteuer; in area mode the hint box is taller and the formula part
 * sits lower. The window switches between a collapsed height, ending above the formula part, and
 * the full height. Linie and Aktuell name the selected line and its tree row. ZeileSpeichern
 * writes the edits into Linie before any switch, ZeileZeigen loads them, and Fuellt silences the
 * edits' change notices while code fills them. A typed cell is checked in EditBeenden, the sum at
 * OK.
 */
#include "main/shell/aufmass_dialog.h"

#include "main/shell/baum_zellen.h"
#include "main/shell/dialog_knoepfe.h"
#include "main/shell/formel_dialog.h"
#include "main/shell/shell_zustand.h"
#include "model/dimlinie.h"
#include "model/formel.h"
#include "model/wertebereiche.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kMehrzeilig =
    ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;

// The formula part starts at the top of group 400; the collapsed dialog ends there.
constexpr short kFormelteilOben = 158;

// Positions and sizes are in dialog units. Every control at or below the top of group 400 belongs
// to the formula part, which FlaechenVorlage moves down in area mode.
const TSteuerVorlage kSteuer[] = {
    {"SftTree/DLL", 111, "", 7, 7, 262, 100, WS_BORDER | WS_TABSTOP | WS_VISIBLE},
    {"BUTTON", 122, "Neu", 276, 7, 58, 14, kKnopf | WS_GROUP},
    {"BUTTON", 105, "Kopieren", 276, 24, 58, 14, kKnopf},
    {"BUTTON", 124, "Löschen", 276, 41, 58, 14, kKnopf},
    {"BUTTON", 106, "Formel >>", 276, 58, 58, 14, kKnopf},
    {"STATIC", 120, "Nummer", 276, 80, 58, 8, kText},
    {"EDIT", 109, "", 276, 90, 58, 12, kEdit},
    {"STATIC", -1, "Summe", 7, 113, 30, 8, kText},
    {"STATIC", 560, "", 38, 113, 80, 8, kText},
    {"STATIC", 114, "Umfangslänge der Verglasung l_g", 122, 113, 110, 8, kText},
    {"EDIT", 115, "", 232, 111, 30, 12, kEdit},
    {"STATIC", 116, "m", 264, 113, 8, 8, kText},
    {"BUTTON", 582, "", 7, 126, 262, 28, BS_GROUPBOX | WS_VISIBLE},
    {"STATIC", 581,
     "Geben Sie die Fläche inclusive der Flächen der zugeordneten Unter-Bauteile ein!", 12, 134,
     252, 16, kText},
    {"BUTTON", IDOK, "OK", 276, 106, 58, 14, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 276, 123, 58, 14, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 276, 140, 58, 14, kKnopf},
    {"BUTTON", 400, "", 7, kFormelteilOben, 327, 138, BS_GROUPBOX | WS_VISIBLE},
    {"STATIC", -1, "Winkelfunktionen in", 12, 167, 72, 8, kText},
    {"BUTTON", 112, "radiant", 86, 166, 44, 10, kRadio | WS_GROUP | WS_TABSTOP},
    {"BUTTON", 113, "Grad", 132, 166, 44, 10, kRadio},
    {"STATIC", -1, "Variablen-Definition", 12, 181, 100, 8, kText},
    {"EDIT", 104, "", 12, 191, 250, 42, kMehrzeilig},
    {"BUTTON", 110, "Formel löschen", 270, 191, 60, 14, kKnopf},
    {"BUTTON", 108, "Formelsammlung", 270, 208, 60, 14, kKnopf},
    {"STATIC", -1, "Formel", 12, 237, 60, 8, kText},
    {"EDIT", 101, "", 12, 247, 250, 28, kMehrzeilig},
    {"BUTTON", 103, "Speichern in Formelsammlung", 12, 279, 112, 14, kKnopf},
    {"BUTTON", 102, "Berechnen", 130, 279, 58, 14, kKnopf},
    {"STATIC", -1, "=", 196, 282, 8, 8, kText},
    {"STATIC", 561, "", 206, 282, 60, 8, kText},
};

// The volume-mode template, and the one registered for IDD_FLAECHEN_VOLUMEN.
const TDialogVorlage kVorlage = {IDD_FLAECHEN_VOLUMEN,
                                 "Volumenberechnung",
                                 0,
                                 0,
                                 341,
                                 300,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

// Area mode: the box that says what is deducted from the area is taller, and the formula part
// below it moves down by as much.
constexpr short kHinweisZusatz = 64;

// Built once, on first use. The hint box 582 and its text 581 grow by 64 units, from 28 to 92 for
// the box; every control from the top of group 400 down moves by 64, so the formula edit 101 goes
// from y 247 to 311, and the dialog grows from 300 to 364.
const TDialogVorlage& FlaechenVorlage() {
    static const std::vector<TSteuerVorlage> steuer = [] {
        std::vector<TSteuerVorlage> s(std::begin(kSteuer), std::end(kSteuer));
        for (TSteuerVorlage& e : s) {
            if (e.id == 582 || e.id == 581) {
                e.cy = short(e.cy + kHinweisZusatz);
            } else if (e.y >= kFormelteilOben) {
                e.y = short(e.y + kHinweisZusatz);
            }
        }
        return s;
    }();
    static const TDialogVorlage vorlage = [] {
        TDialogVorlage v = kVorlage;
        v.cy = short(v.cy + kHinweisZusatz);
        // steuer is a static vector, so this pointer stays valid as long as the template lives.
        v.steuer = steuer.data();
        v.anzahl = steuer.size();
        return v;
    }();
    return vorlage;
}

const TDialogVorlage& AufmassVorlage(int resId, int modus) {
    // The templates are registered before any lookup. SetupWindow compares GetVorlage() with
    // FlaechenVorlage() by address, so area mode has to get this very object.
    AufmassVorlagenRegistrieren();
    if (resId == IDD_FLAECHEN_VOLUMEN) {
        return modus == AUFMASS_FLAECHE ? FlaechenVorlage() : kVorlage;
    }
    const TDialogVorlage* v = DialogVorlageSuchen(nullptr, resId);
    // An unknown resource id falls back to the volume template.
    return v ? *v : kVorlage;
}

const TMenueVorlage kMenue[] = {
    {0, MF_POPUP, 0, "Formel"},        {1, MF_STRING, 12101, "Neu"},
    {1, MF_STRING, 12105, "Kopieren"}, {1, MF_STRING, 12102, "Löschen"},
    {1, MF_STRING, 12103, "Formel"},   {1, MF_STRING, 12104, "Formel löschen"},
};

// Converts the UTF-8 literals of this file into the ANSI text the controls and message boxes show.
std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// Returns IDOK or IDCANCEL, which is what the callers compare against.
int Frage(TWindow* w, const char* text, const char* titel) {
    return MessageBox(w->GetHandle(), A(text).c_str(), A(titel).c_str(),
                      MB_OKCANCEL | MB_ICONEXCLAMATION);
}

// The text arrives already converted; only the title is converted here.
void Warnung(HWND owner, const std::string& text, const char* titel, UINT zusatz = 0) {
    MessageBox(owner, text.c_str(), A(titel).c_str(), MB_OK | MB_ICONEXCLAMATION | zusatz);
}

} // namespace

void AufmassVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
    MenueVorlageRegistrieren(nullptr, IDM_FORMEL, kMenue, std::size(kMenue));
}

// Only baum_ is kept as a pointer; every other control is found again by its id through
// ChildWithId. The font height is -MulDiv(8, 96, 72) = -11, that is 8 points at 96 dpi given as a
// character height.
TFlaechenVolumenDialog::TFlaechenVolumenDialog(TWindow* parent, int resId,
                                               TISListImp<TDimVolumen>* linien, long nummer,
                                               const char* name, int modus, double lg,
                                               bool l_gZeigen)
    : TDialog(parent, AufmassVorlage(resId, modus)), Nummer(nummer), l_g(lg), Modus(modus),
      linien_(linien), name_(name ? name : ""), l_gZeigen_(l_gZeigen),
      schrift_("MS Sans Serif", -MulDiv(8, 96, 72)) {
    baum_ = new TSftTree(this, 111);
    for (int id : {120, 114, 116, 560, 561, 581}) {
        new TStatic(this, id);
    }
    new TEdit(this, 109, 30);
    auto* umfang = new TEdit(this, 115, 30);
    // l_g must lie between 0 and 9999.
    umfang->SetValidator(new TDoubleValidator(0, 9999, "l_g"));
    // The definitions edit 104 and the formula edit 101 each take up to 2048 characters.
    new TEdit(this, 104, 2048);
    new TEdit(this, 101, 2048);
    for (int id : {122, 105, 124, 106, 110, 108, 103, 102}) {
        new TButton(this, id);
    }
    new TRadioButton(this, 112);
    new TRadioButton(this, 113);
    StandardKnoepfe(this);
    LoadMenu(nullptr, IDM_FORMEL, menue_);
}

TFlaechenVolumenDialog::~TFlaechenVolumenDialog() = default;

// Gives null when the id belongs to no edit. Most callers use the result untested, so they pass
// only ids created in the constructor.
TEdit* TFlaechenVolumenDialog::Edit(int id) const {
    return dynamic_cast<TEdit*>(ChildWithId(id));
}

void TFlaechenVolumenDialog::Static(int id, const std::string& text) {
    if (auto* s = dynamic_cast<TStatic*>(ChildWithId(id))) {
        s->SetText(text.c_str());
    }
}

std::string TFlaechenVolumenDialog::SummenAnzeige() const {
    auto* s = dynamic_cast<TStatic*>(ChildWithId(560));
    return s ? s->GetTextString() : std::string();
}

std::string TFlaechenVolumenDialog::ErgebnisAnzeige() const {
    auto* s = dynamic_cast<TStatic*>(ChildWithId(561));
    return s ? s->GetTextString() : std::string();
}

std::vector<std::string> TFlaechenVolumenDialog::EditZeilen(int id) const {
    std::vector<std::string> zeilen;
    TEdit* e = Edit(id);
    // An empty edit gives no lines at all.
    if (!e || e->GetTextString().empty()) {
        return zeilen;
    }
    const int n = e->GetNumLines();
    for (int i = 0; i < n; ++i) {
        zeilen.push_back(e->GetLine(i));
    }
    // The empty line behind a closing line break is no line of the text.
    while (!zeilen.empty() && zeilen.back().empty()) {
        zeilen.pop_back();
    }
    return zeilen;
}

void TFlaechenVolumenDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Radiant is the default until a line with a formula shows its own setting.
    dynamic_cast<TCheckBox*>(ChildWithId(112))->SetCheck(BF_CHECKED);
    dynamic_cast<TCheckBox*>(ChildWithId(113))->SetCheck(BF_UNCHECKED);
    const bool flaeche = Modus == AUFMASS_FLAECHE;
    const std::string wertTitel = A(flaeche ? "Fläche [m²]" : "Volumen [m³]");
    const TBaumSpalte spalten[3] = {{75, BL_LINKS, 0, "Nummer"},
                                    {160, BL_LINKS, 0, "Name"},
                                    {-1, BL_RECHTS, 0, wertTitel.c_str()}};
    baum_->SpaltenSetzen(spalten, 3);
    baum_->SchriftSetzen(schrift_);
    baum_->KopfschriftSetzen(schrift_);
    // Heights of the client area; the toolkit sizes a window by it.
    const TRect client = GetClientRect();
    const short formelteil =
        short(kFormelteilOben + (GetVorlage() == &FlaechenVorlage() ? kHinweisZusatz : 0));
    TRect teil(0, formelteil, 0, formelteil);
    MapDialogRect(teil);
    HoeheVoll = client.Height();
    HoeheKlein = teil.top;

    char text[64];
    // l_g is shown with two decimals, for example 3.5 as "3.50".
    std::snprintf(text, sizeof text, "%3.2lf", l_g);
    Edit(115)->SetText(text);
    for (int id : {114, 115, 116}) {
        ChildWithId(id)->ShowWindow(l_gZeigen_ ? SW_SHOW : SW_HIDE);
    }
    // This is called only after l_g is in its edit, because the hint reads it from there.
    UmfangHinweis();
    SetCaption((A(flaeche ? "Flächenberechnung" : "Volumenberechnung") + ": " + name_).c_str());
    // The hint, the box and the number field appear only in area mode; in volume mode each line's
    // number is edited in the tree's first column.
    for (int id : {582, 581, 120, 109}) {
        ChildWithId(id)->ShowWindow(flaeche ? SW_SHOW : SW_HIDE);
    }
    // Aktuell -1 together with a null Linie marks an empty list; LeerSchalten disables the
    // commands that need a line.
    if (linien_->IsEmpty()) {
        Aktuell = -1;
        Linie = nullptr;
        LeerSchalten(true);
    } else {
        Aktuell = 0;
        Linie = Linien()[0];
    }
    Fuellen();
    // The window is collapsed first, so that it has a known height before the first line decides
    // whether it opens.
    Aufklappen(false);
    // While Fuellt is set, setting the number edit below does not reach NummerGeaendert.
    Fuellt = true;
    if (Linie) {
        Aufklappen(Linie->MitFormel != 0);
        if (flaeche) {
            std::snprintf(text, sizeof text, "%ld", Nummer);
            // An area number of 0 is shown as an empty field.
            Edit(109)->SetText(Nummer ? text : "");
            Edit(109)->ClearModify();
        }
        ZeileZeigen();
    } else {
        // Without a line, the Formel button has nothing to act on.
        ChildWithId(106)->EnableWindow(false);
    }
    Fuellt = false;
}

void TFlaechenVolumenDialog::LeerSchalten(bool leer) {
    // These are the commands and edits that need a line; Neu, OK, Abbruch and Hilfe stay enabled.
    for (int id : {105, 124, 106, 110, 109, 104, 101, 108, 102}) {
        ChildWithId(id)->EnableWindow(!leer);
    }
    if (leer) {
        // Fuellt is saved and restored rather than cleared, because a caller may already have set
        // it.
        const bool f = Fuellt;
        Fuellt = true;
        for (int id : {109, 104, 101}) {
            Edit(id)->SetText("");
            Edit(id)->ClearModify();
        }
        Fuellt = f;
        Static(561, "");
    }
}

// In area mode rows are numbered "Nummer.row": Nummer 12 gives "12.1", "12.2", and with Nummer 0
// the column stays empty. In volume mode the line's own Positionsnummer is shown, empty for 0.
std::string TFlaechenVolumenDialog::ZeilenNummerText(int index) const {
    char text[48] = {};
    if (Modus == AUFMASS_FLAECHE) {
        if (Nummer != 0) {
            std::snprintf(text, sizeof text, "%ld.%d", Nummer, index + 1);
        }
    } else if (const TDimVolumen* d = Linien()[index]; d->Positionsnummer != 0) {
        std::snprintf(text, sizeof text, "%ld", long(d->Positionsnummer));
    }
    return text;
}

// Rebuilds every row from the lines, so after a copy, a deletion or a changed area number all row
// numbers are right again. Then it reselects Aktuell and updates the sum.
void TFlaechenVolumenDialog::Fuellen() {
    baum_->AlleLoeschen();
    for (int i = 0; i < Linien().GetItemsInContainer(); ++i) {
        const TDimVolumen* d = Linien()[i];
        const int r = baum_->ZeileEinfuegen(-1, ZeilenNummerText(i).c_str());
        baum_->ZellTextSetzen(r, 1, d->Name);
        baum_->ZellTextSetzen(r, 2, ZellwertText(d->Wert).c_str());
    }
    if (Aktuell >= 0) {
        baum_->Auswaehlen(Aktuell);
    }
    SummeZeigen();
}

namespace {

const char* const kFlaechenHinweis =
    "Geben Sie die Fläche inclusive der Flächen der zugeordneten Unter-Bauteile ein!";
const char* const kUmfangHinweis =
    "Geben Sie die Umfangslänge l_g der Verglasung ein! Ohne sie fehlt der Zuschlag "
    "Delta U = l_g * Psi / A im U_w-Wert, und das Ergebnis ist nur vorläufig.";

} // namespace

void TFlaechenVolumenDialog::UmfangHinweis() {
    bool fehlt = false;
    // The perimeter is required only when its field is shown and the caller asked for it. The test
    // is written as !(wert >= 0.001), so a value below 0.001, and NaN as well, counts as missing.
    if (l_gZeigen_ && l_gGefordert) {
        const double wert = ZahlAusEingabe(Edit(115)->GetTextString().substr(0, 30));
        fehlt = !(wert >= 0.001);
    }
    std::string text = A(fehlt ? kUmfangHinweis : kFlaechenHinweis);
    // The caller's deduction text follows whichever hint is shown.
    if (!Abzuege.empty()) {
        text += "\n" + Abzuege;
    }
    Static(581, text);
}

void TFlaechenVolumenDialog::UmfangGeaendert() {
    UmfangHinweis();
}

std::string TFlaechenVolumenDialog::HinweisAnzeige() const {
    auto* s = dynamic_cast<TStatic*>(ChildWithId(581));
    return s ? s->GetTextString() : std::string();
}

void TFlaechenVolumenDialog::SummeZeigen() {
    Static(560, SummenText(LinienSumme(Linien())));
}

// Writes only the value column of the selected row; showing the sum is left to SummeZeigen.
void TFlaechenVolumenDialog::ZelleSchreiben() {
    if (Linie && Aktuell >= 0) {
        baum_->ZellTextSetzen(Aktuell, 2, ZellwertText(Linie->Wert).c_str());
    }
}

void TFlaechenVolumenDialog::Aufklappen(bool an) {
    Erweitert = an;
    TRect r = GetClientRect();
    r.bottom = r.top + (an ? HoeheVoll : HoeheKlein);
    // While HoeheVoll is still 0 the window is not resized, but Erweitert and the button still
    // change.
    if (HoeheVoll > 0) {
        SetWindowPos(nullptr, r, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The Formel button can be used only while collapsed and with a line selected.
    ChildWithId(106)->EnableWindow(!an && Linie);
}

void TFlaechenVolumenDialog::ZeileZeigen() {
    const bool f = Fuellt;
    Fuellt = true;
    Edit(104)->SetText("");
    Edit(101)->SetText("");
    // A line without a formula gets empty edits and a zero result, and its radio buttons keep
    // their state.
    if (Linie && Linie->MitFormel) {
        dynamic_cast<TCheckBox*>(ChildWithId(112))
            ->SetCheck(Linie->Grad ? BF_UNCHECKED : BF_CHECKED);
        dynamic_cast<TCheckBox*>(ChildWithId(113))
            ->SetCheck(Linie->Grad ? BF_CHECKED : BF_UNCHECKED);
        Edit(104)->SetText(OhneWagenruecklauf(TextAusListe(Linie->Variablen)).c_str());
        Edit(101)->SetText(OhneWagenruecklauf(TextAusListe(Linie->Formel)).c_str());
        Static(561, SummenText(Linie->Wert));
    } else {
        char text[32];
        DOR_odiruzi(text, "%5.3lf", 0.0);
        Static(561, text);
    }
    // The modify flags are cleared after filling, so ZeileSpeichern writes back only what the user
    // changed.
    Edit(104)->ClearModify();
    Edit(101)->ClearModify();
    Fuellt = f;
}

void TFlaechenVolumenDialog::ZeileSpeichern() {
    // l_g is read on every save, before the test for a line, so it is taken even from an empty
    // list; it is 0 when the field is hidden.
    l_g = 0.0;
    if (l_gZeigen_) {
        l_g = ZahlAusEingabe(Edit(115)->GetTextString().substr(0, 30));
    }
    if (!Linie) {
        return;
    }
    TEdit* nummer = Edit(109);
    // The number edit belongs to the area in area mode and to the line in volume mode. At most
    // nine characters are read, which keeps the number within 32 bits.
    if (nummer->IsModified()) {
        const long n = std::atol(nummer->GetTextString().substr(0, 9).c_str());
        if (Modus == AUFMASS_VOLUMEN) {
            Linie->Positionsnummer = std::int32_t(n);
        } else {
            Nummer = n;
        }
        nummer->ClearModify();
    }
    if (Linie->MitFormel) {
        // The evaluation is silent, so Wert matches the current text even without Berechnen; only
        // an overflow or a result out of range is reported.
        Auswerten(false);
        if (Edit(104)->IsModified()) {
            // Only edits that changed replace the stored text lists.
            TextlisteAusZeilen(EditZeilen(104), Linie->Variablen);
        }
        if (Edit(101)->IsModified()) {
            TextlisteAusZeilen(EditZeilen(101), Linie->Formel);
        }
        Linie->Grad = dynamic_cast<TCheckBox*>(ChildWithId(113))->GetCheck() == BF_CHECKED;
    }
}

void TFlaechenVolumenDialog::Auswerten(bool interaktiv) {
    if (!Linie) {
        return;
    }
    const bool grad = dynamic_cast<TCheckBox*>(ChildWithId(113))->GetCheck() == BF_CHECKED;
    const std::string variablen = Edit(104)->GetTextString();
    const std::vector<std::string> formel = EditZeilen(101);
    // Wert takes the result, or 0 after any failure.
    const TAuswertung a = FormelAuswerten(variablen, formel, grad, laufzeitfehler_);
    Linie->Wert = a.Wert;
    if (a.Ende == TAuswertungsEnde::Ok) {
        // A result outside the line's range would be refused by the reader: it counts as a
        // failed evaluation and is reported every time, as an overflow is.
        const std::string falsch =
            LinienwertAblehnung(LinienBereich(Modus == AUFMASS_FLAECHE), std::string(), a.Wert);
        if (falsch.empty()) {
            Static(561, SummenText(a.Wert));
            return;
        }
        Linie->Wert = 0.0;
        Static(561, "0");
        Warnung(GetHandle(), falsch, "Laufzeit-Fehler");
        return;
    }
    Static(561, "0");
    char text[250];
    switch (a.Ende) {
    case TAuswertungsEnde::Ueberlauf:
        // The overflow is reported every time, also when nobody asked for the evaluation.
        Warnung(nullptr, A("Überlauf bei der Berechnung"), "Laufzeit-Fehler");
        return;
    case TAuswertungsEnde::VariablenFehler:
        if (interaktiv) {
            // The calculator counts a line break as one character, the edit as two.
            const int p = a.Position + a.Zeile;
            Edit(104)->SetFocus();
            Edit(104)->SetSelection(p - 1, p);
            std::snprintf(text, sizeof text, "Variablen-Definition:\nFehler in Zeile %d",
                          a.Zeile + 1);
            Warnung(GetHandle(), text, "Parser-Meldung");
        }
        return;
    case TAuswertungsEnde::KeineFormel:
        if (interaktiv) {
            Edit(101)->SetFocus();
            Warnung(GetHandle(), "Keine Formel angegeben", "Parser-Meldung");
        }
        return;
    case TAuswertungsEnde::Laufzeitfehler:
        if (interaktiv) {
            Warnung(GetHandle(), a.Laufzeittext, "Laufzeit-Fehler");
        }
        return;
    case TAuswertungsEnde::FormelFehler:
        if (interaktiv) {
            Edit(101)->SetFocus();
            // Position was already mapped by FormelPositionAbbilden, so the character before it is
            // selected directly.
            Edit(101)->SetSelection(a.Position - 1, a.Position);
            std::snprintf(text, sizeof text, "Formel:\nFehler in Zeile %d", a.Zeile + 1);
            Warnung(GetHandle(), text, "Parser-Meldung");
        }
        return;
    case TAuswertungsEnde::Ok:
        return;
    }
}

void TFlaechenVolumenDialog::Neu() {
    // An open cell edit is dropped, not taken, before the current line is saved.
    if (ZellEdit) {
        EditAbbrechen();
    }
    ZeileSpeichern();
    // With the formula part open, the line being left is evaluated with messages before the new
    // line is added.
    if (Linie && Erweitert) {
        Auswerten(true);
        ZelleSchreiben();
        SummeZeigen();
    }
    const int n = Linien().GetItemsInContainer();
    auto* d = new TDimVolumen;
    const std::string name =
        A(Modus == AUFMASS_FLAECHE ? "Fläche" : "Volumen") + " " + std::to_string(n + 1);
    TextKopieren(d->Name, sizeof d->Name, name);
    // Nummer is the line's index, so a new line at the end gets n; Loeschen keeps the numbers
    // consecutive.
    d->Nummer = std::int16_t(n);
    // A new line starts with a formula when the formula part is open.
    if (Erweitert) {
        d->MitFormel = 1;
    }
    Linien().Add(d);
    Aktuell = Linien().IndexOf(d);
    Linie = d;
    const std::string nummer =
        (Modus == AUFMASS_FLAECHE && Nummer > 0) ? ZeilenNummerText(Aktuell) : std::string();
    const int r = baum_->ZeileEinfuegen(-1, nummer.c_str());
    baum_->ZellTextSetzen(r, 1, d->Name);
    baum_->ZellTextSetzen(r, 2, "0");
    baum_->Auswaehlen(r);
    ZeileZeigen();
    // The first line switches back on the commands that were disabled for the empty list.
    if (n == 0) {
        LeerSchalten(false);
        ChildWithId(106)->EnableWindow(!Erweitert);
    }
    SummeZeigen();
}

void TFlaechenVolumenDialog::Kopieren() {
    if (!Linie) {
        return;
    }
    if (ZellEdit) {
        EditAbbrechen();
    }
    ZeileSpeichern();
    if (Erweitert) {
        Auswerten(true);
        ZelleSchreiben();
        SummeZeigen();
    }
    auto* d = new TDimVolumen(*Linie);
    // The copy gets the next index as its number; Fuellen rebuilds the tree to show it.
    d->Nummer = std::int16_t(Linien().GetItemsInContainer());
    Linien().Add(d);
    Aktuell = Linien().IndexOf(d);
    Linie = d;
    Fuellen();
    ZeileZeigen();
}

void TFlaechenVolumenDialog::Loeschen() {
    if (!Linie) {
        return;
    }
    const bool flaeche = Modus == AUFMASS_FLAECHE;
    // Asks before anything changes; a cancel leaves the list as it was.
    if (Frage(this, flaeche ? "Markierte Fläche wird gelöscht" : "Markiertes Volumen wird gelöscht",
              flaeche ? "Fläche löschen" : "Volumen löschen") != IDOK) {
        return;
    }
    if (ZellEdit) {
        EditAbbrechen();
    }
    const int weg = Aktuell;
    Linien().Destroy(Linie);
    Linie = nullptr;
    // Lines behind the deleted one move up by one, so Nummer stays consecutive: deleting number 1
    // from 0, 1, 2 leaves 0 and 1.
    for (TDimVolumen* d : Linien()) {
        if (d->Nummer > weg) {
            --d->Nummer;
        }
    }
    if (Linien().IsEmpty()) {
        Aktuell = -1;
        Fuellen();
        LeerSchalten(true);
        if (Erweitert) {
            Aufklappen(false);
        }
        ChildWithId(106)->EnableWindow(false);
        return;
    }
    // The line before the deleted one is selected, or the new first line when the first was
    // deleted.
    Aktuell = weg > 0 ? weg - 1 : 0;
    Linie = Linien()[Aktuell];
    // Area row numbers depend on the index, so the tree is rebuilt; in volume mode it is enough to
    // remove the row.
    if (flaeche) {
        Fuellen();
    } else {
        baum_->ZeileLoeschen(weg);
        baum_->Auswaehlen(Aktuell);
        SummeZeigen();
    }
    Aufklappen(Linie->MitFormel != 0);
    ZeileZeigen();
}

void TFlaechenVolumenDialog::AuswahlGeaendert() {
    const int r = baum_->Auswahl();
    // Invalid rows and a click on the current row are ignored, so the line is not saved twice.
    if (r < 0 || r >= Linien().GetItemsInContainer() || r == Aktuell) {
        return;
    }
    ZeileSpeichern();
    ZelleSchreiben();
    SummeZeigen();
    Aktuell = r;
    Linie = Linien()[r];
    Aufklappen(Linie->MitFormel != 0);
    ZeileZeigen();
}

void TFlaechenVolumenDialog::FormelAn() {
    if (!Linie || Linie->MitFormel) {
        return;
    }
    ZeileSpeichern();
    ZelleSchreiben();
    Linie->MitFormel = 1;
    Aufklappen(true);
    // A plain value becomes the start of the formula: 12.5 is inserted as "12.500" and evaluated
    // silently. A value of 0 leaves the formula empty.
    if (Linie->Wert != 0.0) {
        char text[64];
        std::snprintf(text, sizeof text, "%4.3lf", Linie->Wert);
        Edit(101)->Insert(text);
        Auswerten(false);
    }
}

void TFlaechenVolumenDialog::FormelLoeschen() {
    if (!Linie) {
        return;
    }
    // Asks only when there is text to lose.
    if ((!Edit(104)->GetTextString().empty() || !Edit(101)->GetTextString().empty()) &&
        Frage(this, "Variablen-Definition und Formel werden gelöscht!", "Formel löschen") != IDOK) {
        return;
    }
    Aufklappen(false);
    Linie->Variablen.Flush();
    Linie->Formel.Flush();
    Linie->MitFormel = 0;
    // The line keeps the value its formula gave last.
    Auswerten(false);
    Edit(104)->SetText("");
    Edit(101)->SetText("");
    Edit(104)->ClearModify();
    Edit(101)->ClearModify();
    ZelleSchreiben();
    SummeZeigen();
}

void TFlaechenVolumenDialog::Berechnen() {
    if (!Linie) {
        return;
    }
    Auswerten(true);
    ZelleSchreiben();
    SummeZeigen();
}

void TFlaechenVolumenDialog::FormelsammlungWaehlen() {
    if (!Linie) {
        return;
    }
    TVolumenFunktionenDialog dlg(this, IDD_FORMELSAMMLUNG, Modus);
    // Besides OK, a formula must have been chosen.
    if (dlg.Execute() != IDOK || !dlg.Gewaehlt) {
        return;
    }
    if ((!Edit(104)->GetTextString().empty() || !Edit(101)->GetTextString().empty()) &&
        Frage(this, "Variablen-Liste und Formel werden überschrieben!", "Funktion einfügen") !=
            IDOK) {
        return;
    }
    const TFormel& f = dlg.Formel;
    // Art '0' means radiant and anything else degrees, just as InFormelsammlungSpeichern writes
    // '0' or '1'.
    dynamic_cast<TCheckBox*>(ChildWithId(112))->SetCheck(f.Art == '0' ? BF_CHECKED : BF_UNCHECKED);
    dynamic_cast<TCheckBox*>(ChildWithId(113))->SetCheck(f.Art == '0' ? BF_UNCHECKED : BF_CHECKED);
    // The formula's name goes in as a first line starting with "# ", ahead of its variables.
    Edit(104)->SetText(OhneWagenruecklauf("# " + f.Name + "\r\n" + f.Variablen).c_str());
    Edit(101)->SetText(OhneWagenruecklauf(f.Formel).c_str());
    Auswerten(true);
    SummeZeigen();
    ZelleSchreiben();
}

void TFlaechenVolumenDialog::InFormelsammlungSpeichern() {
    // 49 bytes hold up to 48 characters and the terminator.
    char name[49] = {};
    if (!FormelnameFragen(this, name, sizeof name)) {
        return;
    }
    TFormelSammlung sammlung(FormelsammlungOrdner().c_str());
    sammlung.Oeffnen();
    const bool grad = dynamic_cast<TCheckBox*>(ChildWithId(113))->GetCheck() == BF_CHECKED;
    // Both texts are converted with MitWagenruecklauf and cut to 2047 characters before they are
    // stored.
    TFormel f(name, MitWagenruecklauf(Edit(101)->GetTextString()).substr(0, 2047),
              MitWagenruecklauf(Edit(104)->GetTextString()).substr(0, 2047), grad ? '1' : '0');
    sammlung.Einfuegen(f);
    // A collection file that could not be read is kept as it is: Speichern refuses it.
    const bool gespeichert = sammlung.Speichern() == 1;
    Warnung(GetHandle(),
            A(gespeichert ? "Variablen und Formel wurden in die Formelsammlung aufgenommen!"
                          : "Fehler bei speichern"),
            "Funktion speichern");
}

bool TFlaechenVolumenDialog::Editierbar(int zeile, int spalte) const {
    if (zeile < 0 || zeile >= Linien().GetItemsInContainer() || spalte < 0 || spalte > 2) {
        return false;
    }
    // Area rows take no typed number, since the number comes from the area number, and a formula
    // line takes no typed value.
    return !(spalte == 0 && Modus == AUFMASS_FLAECHE) &&
           !(spalte == 2 && Linien()[zeile]->MitFormel);
}

void TFlaechenVolumenDialog::EditBeginnen() {
    EditOeffnen(baum_->Caret(), baum_->Klickspalte(), nullptr);
}

void TFlaechenVolumenDialog::Getippt() {
    if (ZellEdit) {
        return;
    }
    const int r = baum_->Caret();
    // The cell last clicked; a row chosen by keys, or a cell that takes no typing (the number
    // of an area line), takes the value, the figure a take-off is about.
    int s = baum_->Klickspalte();
    if (!Editierbar(r, s)) {
        s = 2;
    }
    const std::string text = baum_->Getippt();
    if (!Editierbar(r, s)) {
        // A value computed from a formula is changed in the formula: the focus goes there and
        // the key continues the formula, behind its last character.
        if (r >= 0 && r < Linien().GetItemsInContainer() && Linien()[r]->MitFormel) {
            if (TEdit* formel = Edit(101)) {
                formel->SetFocus();
                const std::string alt = formel->GetTextString();
                // Trailing line breaks are skipped, so the key lands behind the last visible
                // character.
                const std::size_t letztes = alt.find_last_not_of("\r\n");
                const int ende = letztes == std::string::npos ? 0 : int(letztes + 1);
                formel->SetSelection(ende, ende);
                formel->Insert(text.c_str());
            }
        }
        return;
    }
    EditOeffnen(r, s, &text);
}

void TFlaechenVolumenDialog::EditOeffnen(int r, int s, const std::string* getippt) {
    // Only one cell edit exists at a time; a second request while one is open does nothing.
    if (ZellEdit || !Editierbar(r, s)) {
        return;
    }
    TRect zelle;
    if (!baum_->ZellRechteck(r, s, zelle)) {
        return;
    }
    EditZeile = r;
    EditSpalte = s;
    baum_->EditierenSetzen(true);
    // A line's name takes no more than its record holds.
    const UINT grenze = s == 1 ? UINT(sizeof TDimVolumen::Name) : 80u;
    // Typed over a chosen cell, the keys replace its text, as in a table of numbers; a double
    // click or F2 opens the cell's text, all selected.
    const std::string anfang = getippt ? getippt->substr(0, grenze - 1) : baum_->ZellText(r, s);
    ZellEdit = new TEdit(baum_, 4711, anfang.c_str(), zelle.left, zelle.top, zelle.Width(),
                         zelle.Height(), grenze);
    ZellEdit->Attr.Style |= WS_BORDER | ES_AUTOHSCROLL;
    if (s == 2) {
        const TWertebereich& b = LinienBereich(Modus == AUFMASS_FLAECHE);
        // The cell's validator uses the same range that LinienwertAblehnung checks in EditBeenden.
        ZellEdit->SetValidator(new TDoubleValidator(b.Min, b.Max, Utf8NachAnsi(b.Name)));
    }
    ZellEdit->Create();
    if (getippt) {
        const int ende = int(anfang.size());
        ZellEdit->SetSelection(ende, ende);
    } else {
        // Without typed text, the whole text of the cell is selected.
        ZellEdit->SetSelection(0, 0x7FFF);
    }
    ZellEdit->SetFocus();
}

void TFlaechenVolumenDialog::EditEntfernen() {
    ZellEditEntfernen(ZellEdit, *baum_);
}

bool TFlaechenVolumenDialog::EditBeenden() {
    if (!ZellEdit) {
        return true;
    }
    // The text is cut to 79 characters, which fits the 80 a cell edit holds.
    std::string text = ZellEdit->GetTextString().substr(0, 79);
    // A refused entry: the message, and the cell stays in editing with its old value kept.
    auto ablehnen = [this](const std::string& meldung) {
        MessageBox(nullptr, meldung.c_str(), A("Eingabe-Prüfung").c_str(),
                   MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        ZellEdit->SetFocus();
        return false;
    };
    // A name must not be empty; numbers are checked below.
    if (EditSpalte == 1 && text.empty()) {
        return ablehnen("Geben Sie einen Namen ein!");
    }
    double wert = 0.0;
    std::string getippt; // a formula as typed, for the message
    if (EditSpalte == 0 || EditSpalte == 2) {
        // A formula counts with its value; a text that is no number keeps the old value.
        const TZahlEingabe eingabe =
            EditSpalte == 0 ? GanzzahlEingabeLesen(text) : ZahlEingabeLesen(text);
        if (!eingabe.gueltig) {
            return ablehnen(eingabe.meldung);
        }
        wert = eingabe.wert;
        if (eingabe.formel) {
            getippt = text;
        }
        // The typed text is replaced by ZahlAlsEingabe(wert), so a formula typed into a cell is
        // stored as its result.
        text = ZahlAlsEingabe(wert);
    }
    if (EditSpalte == 2) {
        // The range the readers check, so that the file opens again with this value.
        const std::string falsch =
            LinienwertAblehnung(LinienBereich(Modus == AUFMASS_FLAECHE), getippt, wert);
        if (!falsch.empty()) {
            return ablehnen(falsch);
        }
        char t[64];
        std::snprintf(t, sizeof t, "%4.3lf", wert);
        // The value column shows three decimals.
        text = t;
    }
    const int r = EditZeile;
    const int s = EditSpalte;
    // The edit is removed before the line changes; if the row no longer exists, the entry ends
    // here, accepted but not stored.
    EditEntfernen();
    if (r < 0 || r >= Linien().GetItemsInContainer()) {
        return true;
    }
    TDimVolumen* d = Linien()[r];
    switch (s) {
    case 0:
        d->Positionsnummer = std::int32_t(std::atol(text.c_str()));
        break;
    case 1:
        TextKopieren(d->Name, sizeof d->Name, text);
        // The tree shows the name as the record kept it, cut to the record's size.
        text = d->Name;
        break;
    case 2:
        d->Wert = wert;
        break;
    }
    baum_->ZellTextSetzen(r, s, text.c_str());
    if (s == 2) {
        SummeZeigen();
    }
    return true;
}

void TFlaechenVolumenDialog::EditAbbrechen() {
    ZellEditAbbrechen(ZellEdit, *baum_);
}

void TFlaechenVolumenDialog::CmOk() {
    // Enter in a cell's edit takes the cell; the dialog stays open.
    if (ZellEdit) {
        if (EditBeenden()) {
            baum_->SetFocus();
        }
        return;
    }
    ZeileSpeichern();
    // Lines may subtract openings, but the sum is the element's area or the variant's
    // volume: below 0, beyond its range or too close to 0 to be a value, it is refused and the
    // dialog stays.
    const double summe = LinienSumme(Linien());
    const TWertebereich& bereich = SummenBereich(Modus != AUFMASS_VOLUMEN);
    // The lower bound is taken as no more than 0, and negative sums are refused separately: a sum
    // of -2 gets the "kleiner als 0" message.
    if (!WertMoeglich(summe, std::min(bereich.Min, 0.0), bereich.Max) || summe < 0) {
        const bool flaeche = Modus != AUFMASS_VOLUMEN;
        std::string text;
        // Infinity and NaN both count as too large here.
        if (!std::isfinite(summe) || summe > bereich.Max) {
            text = A(flaeche ? "Die Summe der Flächen ist zu groß!"
                             : "Die Summe der Volumen ist zu groß!");
        } else if (summe < 0) {
            text = A(flaeche ? "Die Summe der Flächen ist kleiner als 0 m²!"
                             : "Die Summe der Volumen ist kleiner als 0 m³!");
        } else {
            text = A(flaeche ? "Die Summe der Flächen liegt so nahe an 0, dass damit nicht "
                               "gerechnet werden kann!"
                             : "Die Summe der Volumen liegt so nahe an 0, dass damit nicht "
                               "gerechnet werden kann!");
        }
        text += A("\nKorrigieren Sie die Eingabe!");
        Warnung(GetHandle(), text, "Eingabe-Prüfung");
        baum_->SetFocus();
        return;
    }
    TDialog::CmOk();
}

void TFlaechenVolumenDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT,
            Modus == AUFMASS_VOLUMEN ? HILFE_VOLUMEN : HILFE_FLAECHE);
}

// Ignored while code fills the edit. In area mode the whole tree is renumbered; in volume mode
// only the current line's number changes.
void TFlaechenVolumenDialog::NummerGeaendert() {
    if (Fuellt) {
        return;
    }
    // atol gives 0 for a text that is no number.
    const long n = std::atol(Edit(109)->GetTextString().substr(0, 9).c_str());
    if (Modus == AUFMASS_FLAECHE) {
        Nummer = n;
        Fuellen();
    } else if (Linie) {
        Linie->Positionsnummer = std::int32_t(n);
    }
}

void TFlaechenVolumenDialog::FormelFokus() {
    // While a formula edit has the focus, Enter runs Berechnen (button 102) instead of OK.
    SendMessage(DM_SETDEFID, 102);
}

void TFlaechenVolumenDialog::FormelFokusWeg() {
    // Leaving the formula edits makes OK the default button again.
    SendMessage(DM_SETDEFID, IDOK);
}

void TFlaechenVolumenDialog::Menue() {
    ZeilenMenueZeigen(*baum_, menue_, *this);
}

void TFlaechenVolumenDialog::CeKopieren(TCommandEnabler& ce) {
    ce.Enable(Linie != nullptr);
}

void TFlaechenVolumenDialog::CeFormel(TCommandEnabler& ce) {
    ce.Enable(Linie && !Linie->MitFormel);
}

void TFlaechenVolumenDialog::CeFormelLoeschen(TCommandEnabler& ce) {
    ce.Enable(Linie && Linie->MitFormel);
}

bool TFlaechenVolumenDialog::Find(TEreignis& e) {
    using T = TFlaechenVolumenDialog;
    // The buttons and the context-menu ids lead to the same handlers; a click on either radio
    // button recalculates.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe)
            .Befehl(122, &T::Neu)
            .Befehl(12101, &T::Neu)
            .Befehl(105, &T::Kopieren)
            .Befehl(12105, &T::Kopieren)
            .Befehl(124, &T::Loeschen)
            .Befehl(12102, &T::Loeschen)
            .Befehl(106, &T::FormelAn)
            .Befehl(12103, &T::FormelAn)
            .Befehl(110, &T::FormelLoeschen)
            .Befehl(12104, &T::FormelLoeschen)
            .Befehl(102, &T::Berechnen)
            .Befehl(112, &T::Berechnen)
            .Befehl(113, &T::Berechnen)
            .Befehl(108, &T::FormelsammlungWaehlen)
            .Befehl(103, &T::InFormelsammlungSpeichern)
            .Meldung(109, EN_CHANGE, &T::NummerGeaendert)
            .Meldung(115, EN_CHANGE, &T::UmfangGeaendert)
            .Meldung(101, EN_SETFOCUS, &T::FormelFokus)
            .Meldung(104, EN_SETFOCUS, &T::FormelFokus)
            .Meldung(101, EN_KILLFOCUS, &T::FormelFokusWeg)
            .Meldung(104, EN_KILLFOCUS, &T::FormelFokusWeg)
            .Meldung(111, BLN_AUSWAHL, &T::AuswahlGeaendert)
            .Meldung(111, BLN_ZELLE_DOPPELKLICK, &T::EditBeginnen)
            .Meldung(111, BLN_ZEICHEN, &T::Getippt)
            .Meldung(111, BLN_EDIT_ABBRUCH, &T::EditAbbrechen)
            .Meldung(111, BLN_KONTEXT_MAUS, &T::Menue)
            .Freigabe(12105, &T::CeKopieren)
            .Freigabe(12102, &T::CeKopieren)
            .Freigabe(12103, &T::CeFormel)
            .Freigabe(12104, &T::CeFormelLoeschen);
        return t;
    }();
    // The tree's end-of-edit notice with a nonzero lParam ends the cell edit here and is handled
    // with result 0. Every other event goes to the table first and then to the base dialog.
    if (e.msg == WM_COMMAND && LOWORD(e.wParam) == 111 && HIWORD(e.wParam) == BLN_EDIT_ENDE &&
        e.lParam != 0) {
        EditBeenden();
        e.ergebnis = 0;
        return true;
    }
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
