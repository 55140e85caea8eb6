/*
 * Shows one window type's record in a dialog built from an in-code control template. The
 * constructor registers the template and attaches edit, combo, radio and glyph button objects with
 * their length limits and validators. SetupWindow then copies the record's fields into those
 * controls, and the read-only flag locks the edits and class lists. The database radios only
 * display the record's catalogue. Help is the only command handled here; every other event goes to
 * TDialog.
 */
#include "main/catalogues/fenster_info.h"

#include "main/catalogues/katalog_regeln.h"
#include "main/shell/bereichsfelder.h"
#include "main/shell/shell_zustand.h"
#include "model/fenster.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"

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
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kKombi = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | kSicht;

// Each entry gives class, id, text, then x, y, width and height in dialog units, and then the
// style. An id of -1 marks statics and group boxes that are never looked up by id.
const TSteuerVorlage kSteuer[] = {
    {"STATIC", -1, "Bezeichnung", 8, 10, 50, 8, kText},
    {"EDIT", IDC_FI_BEZEICHNUNG, "", 60, 8, 130, 12, kEdit},
    {"STATIC", -1, "g", 8, 26, 50, 8, kText},
    {"EDIT", IDC_FI_G, "", 60, 24, 40, 12, kZahl},
    {"STATIC", -1, "Fugendurchl.", 8, 42, 50, 8, kText},
    {"EDIT", IDC_FI_FUGE, "", 60, 40, 40, 12, kZahl},
    {"STATIC", -1, "Klasse", 104, 42, 40, 8, kText},
    {"STATIC", -1, "U_W", 8, 58, 50, 8, kText},
    {"EDIT", IDC_FI_UW, "", 60, 56, 40, 12, kZahl},
    {"STATIC", -1, "W/m²*K", 104, 58, 40, 8, kText},
    {"STATIC", -1, "Rahmenanteil", 8, 74, 50, 8, kText},
    {"EDIT", IDC_FI_RAHMEN, "", 60, 72, 40, 12, kZahl},
    {"STATIC", -1, "%", 104, 74, 20, 8, kText},
    {"STATIC", -1, "Beschreibung", 8, 90, 60, 8, kText},
    {"EDIT", IDC_FI_TEXT, "", 8, 100, 182, 56,
     ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP | kSicht},
    {"BUTTON", -1, "Hersteller", 198, 2, 170, 86, kRahmen},
    {"EDIT", IDC_FI_HERSTELLER1, "", 204, 14, 158, 12, kEdit},
    {"EDIT", IDC_FI_HERSTELLER2, "", 204, 28, 158, 12, kEdit},
    {"EDIT", IDC_FI_HERSTELLER3, "", 204, 42, 158, 12, kEdit},
    {"EDIT", IDC_FI_HERSTELLER4, "", 204, 56, 158, 12, kEdit},
    {"EDIT", IDC_FI_HERSTELLER5, "", 204, 70, 158, 12, kEdit},
    {"STATIC", -1, "Schallschutzklasse", 198, 94, 80, 8, kText},
    {"COMBOBOX", IDC_FI_SCHALL, "", 290, 92, 78, 80, kKombi},
    {"STATIC", -1, "Baustoffklasse", 198, 110, 80, 8, kText},
    {"COMBOBOX", IDC_FI_BAUSTOFF, "", 290, 108, 78, 80, kKombi},
    {"STATIC", -1, "Feuerwiderstandsklasse", 198, 126, 90, 8, kText},
    {"COMBOBOX", IDC_FI_FEUER, "", 290, 124, 78, 80, kKombi},
    {"BUTTON", -1, "Datenbank", 8, 160, 360, 20, kRahmen},
    {"BUTTON", IDC_FI_DIN, "DIN", 16, 168, 50, 9, kRadio | WS_GROUP},
    {"BUTTON", IDC_FI_QKS, "Hersteller", 80, 168, 60, 9, kRadio},
    {"BUTTON", IDC_FI_ANWENDER, "Anwender", 150, 168, 60, 9, kRadio},
    {"BUTTON", IDC_FI_ALT, "Alt", 220, 168, 50, 9, kRadio},
    {"BUTTON", IDOK, "Nächstes Fenster", 168, 186, 72, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Schließen", 244, 186, 60, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 308, 186, 60, 16, kKnopf},
};

// Template 2346 is a 376 by 208 unit modal-frame popup, registered together with the control table
// above and its entry count.
const TDialogVorlage kVorlage = {IDD_FENSTERINFO,
                                 "Fenster-Informationen",
                                 0,
                                 0,
                                 376,
                                 208,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

// Entry 0, "k.A.", is also what SetupWindow selects when the record's stored index lies outside
// the table.
const char* const kSchall[] = {"k.A.", "1", "2", "3", "4", "5", "6"};
const char* const kBaustoff[] = {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB"};
const char* const kFeuer[] = {"k.A.", "G30", "G60", "G90", "G120", "G180"};
const int kHerstellerEdits[5] = {IDC_FI_HERSTELLER1, IDC_FI_HERSTELLER2, IDC_FI_HERSTELLER3,
                                 IDC_FI_HERSTELLER4, IDC_FI_HERSTELLER5};
// The order follows the record's catalogue index: catalogue 0 lights DIN and catalogue 3 lights
// Alt.
const int kDatenbanken[4] = {IDC_FI_DIN, IDC_FI_QKS, IDC_FI_ANWENDER, IDC_FI_ALT};

} // namespace

void FensterInfoVorlageRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
}

// The template is registered in the comma expression before TDialog is built, so resId already
// names a registered template when the base looks it up.
TFensterInfoDialog::TFensterInfoDialog(TWindow* parent, int resId, TRFenster* fenster, int nurLesen)
    : TDialog(parent, (FensterInfoVorlageRegistrieren(), resId)), Fenster(fenster),
      NurLesen(nurLesen) {
    new TEdit(this, IDC_FI_BEZEICHNUNG, 31);
    // g, U_w and Rahmenanteil take their limits from the window type's range table, located by
    // each field's offset in TRFensterAbbild. The joint permeability gets a fixed range of 0 to 9.
    const auto typ = FenstertypBereiche();
    (new TEdit(this, IDC_FI_G, 11))
        ->SetValidator(BereichsValidator(typ, offsetof(TRFensterAbbild, g)));
    (new TEdit(this, IDC_FI_FUGE, 11))->SetValidator(new TDoubleValidator(0, 9.0));
    (new TEdit(this, IDC_FI_UW, 11))
        ->SetValidator(BereichsValidator(typ, offsetof(TRFensterAbbild, U_w)));
    (new TEdit(this, IDC_FI_RAHMEN, 11))
        ->SetValidator(BereichsValidator(typ, offsetof(TRFensterAbbild, Rahmenanteil)));
    new TEdit(this, IDC_FI_TEXT);
    for (int id : kHerstellerEdits) {
        new TEdit(this, id, 46);
    }
    for (int id : {IDC_FI_SCHALL, IDC_FI_BAUSTOFF, IDC_FI_FEUER}) {
        new TComboBox(this, id);
    }
    for (int id : kDatenbanken) {
        new TRadioButton(this, id);
    }
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
}

TFensterInfoDialog::~TFensterInfoDialog() = default;

void TFensterInfoDialog::SetupWindow() {
    TDialog::SetupWindow();
    if (!Fenster) {
        return;
    }
    // Fills a combo from a table and selects the stored index, falling back to 0 when the index is
    // out of range. For example, a stored 7 in the six-entry fire table shows "k.A.".
    auto fuellen = [this](int id, const char* const* eintraege, std::size_t n, int wahl) {
        auto* c = static_cast<TComboBox*>(ChildWithId(id));
        for (std::size_t i = 0; i < n; ++i) {
            c->AddString(eintraege[i]);
        }
        c->SetSelIndex(wahl >= 0 && wahl < int(n) ? wahl : 0);
    };
    // The three Reserviert407 entries are read as the sound, building-material and fire class
    // indices, in that order.
    fuellen(IDC_FI_SCHALL, kSchall, std::size(kSchall), Fenster->Reserviert407[0]);
    fuellen(IDC_FI_BAUSTOFF, kBaustoff, std::size(kBaustoff), Fenster->Reserviert407[1]);
    fuellen(IDC_FI_FEUER, kFeuer, std::size(kFeuer), Fenster->Reserviert407[2]);

    auto setzen = [this](int id, const std::string& text) {
        static_cast<TEdit*>(ChildWithId(id))->SetText(text.c_str());
    };
    // The fixed-size char fields may lack a terminator, so strnlen bounds each copy to the field's
    // size: 30 for the designation and 45 per maker line.
    setzen(IDC_FI_BEZEICHNUNG,
           std::string(Fenster->Bezeichnung, strnlen(Fenster->Bezeichnung, 30)));
    setzen(IDC_FI_G, ZahlFormat("%3.2lf", Fenster->g));
    setzen(IDC_FI_UW, ZahlFormat("%3.2lf", Fenster->U_w));
    // Fugenklasse is shown as a plain whole number, unlike the three values formatted with two
    // decimals.
    setzen(IDC_FI_FUGE, std::to_string(Fenster->Fugenklasse));
    setzen(IDC_FI_RAHMEN, ZahlFormat("%3.2lf", Fenster->Rahmenanteil));
    for (int i = 0; i < 5; ++i) {
        setzen(kHerstellerEdits[i],
               std::string(Fenster->Hersteller[i], strnlen(Fenster->Hersteller[i], 45)));
    }

    // Every radio is first unchecked and disabled, so only the record's own catalogue ends up
    // enabled and checked. A catalogue outside 0 to 3 leaves all four unchecked and grey. In
    // either mode the user cannot pick a catalogue here.
    for (int id : kDatenbanken) {
        auto* r = static_cast<TRadioButton*>(ChildWithId(id));
        r->SetCheck(BF_UNCHECKED);
        r->EnableWindow(false);
    }
    const int db = Fenster->Schluessel.Datenbank;
    if (db >= 0 && db < 4) {
        auto* r = static_cast<TRadioButton*>(ChildWithId(kDatenbanken[db]));
        r->EnableWindow(true);
        r->SetCheck(BF_CHECKED);
    }

    // The description is all text pieces joined in order. Each piece is bounded by its buffer
    // size, so an unterminated piece cannot run past it.
    std::string text;
    for (const TTextString* t : Fenster->Texte) {
        text += std::string(t->Text, strnlen(t->Text, sizeof t->Text));
    }
    auto* beschreibung = static_cast<TEdit*>(ChildWithId(IDC_FI_TEXT));
    beschreibung->SetText(text.c_str());
    // Setting the text counts as a modification, so it is cleared to make only the user's own
    // typing mark the edit as changed.
    beschreibung->ClearModify();

    // In read-only mode every edit is set read-only and the three combos are disabled, because a
    // combo has no read-only state. The radios were already disabled above in both modes. Only the
    // caption text differs between the modes.
    if (NurLesen) {
        for (int id :
             {IDC_FI_BEZEICHNUNG, IDC_FI_G, IDC_FI_UW, IDC_FI_FUGE, IDC_FI_RAHMEN, IDC_FI_TEXT}) {
            static_cast<TEdit*>(ChildWithId(id))->SetReadOnly(true);
        }
        for (int id : kHerstellerEdits) {
            static_cast<TEdit*>(ChildWithId(id))->SetReadOnly(true);
        }
        for (int id : {IDC_FI_SCHALL, IDC_FI_BAUSTOFF, IDC_FI_FEUER}) {
            ChildWithId(id)->EnableWindow(false);
        }
        SetCaption(LadeText(7584).c_str());
    } else {
        SetCaption(LadeText(7585).c_str());
    }
}

// Opens the help file at the window info context.
void TFensterInfoDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FENSTERINFO);
}

bool TFensterInfoDialog::Find(TEreignis& e) {
    using T = TFensterInfoDialog;
    // The table is built once, on the first call, and shared by all instances. Events it does not
    // match fall through to TDialog.
    static const TAntworten<T> tabelle = [] {
        TAntworten<T> t;
        t.Befehl(IDHELP, &T::CmHilfe);
        return t;
    }();
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
