/*
 * Shows and edits the maker data of one window type in dialog 1007, whose template this file
 * builds and registers. The constructor registers the template and creates the control objects.
 * SetupWindow fills the three class lists, loads the type's values into the controls and sets the
 * caption. CmOk writes the controls back into the same TRFenster before closing, so only OK
 * changes the type. BeschreibungAlsText and BeschreibungSpeichern convert the description between
 * its stored 127-character pieces and the edit's text.
 */
#include "main/editors/hersteller_dialog.h"

#include "main/shell/shell_zustand.h"
#include "model/beschreibung.h"
#include "model/fenster.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kKombi = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;

// Every id the constructor wraps appears here; WS_GROUP starts each tab and arrow-key group, so
// the five radio buttons form one group and the description edit begins a new one.
const TSteuerVorlage kSteuer[] = {
    {"BUTTON", 1101, "Hersteller", 6, 4, 200, 86, kRahmen},
    {"EDIT", IDC_FH_HERSTELLER1, "", 12, 16, 188, 12, kEdit | WS_GROUP},
    {"EDIT", IDC_FH_HERSTELLER2, "", 12, 30, 188, 12, kEdit},
    {"EDIT", IDC_FH_HERSTELLER3, "", 12, 44, 188, 12, kEdit},
    {"EDIT", IDC_FH_HERSTELLER4, "", 12, 58, 188, 12, kEdit},
    {"EDIT", IDC_FH_HERSTELLER5, "", 12, 72, 188, 12, kEdit},
    {"BUTTON", 1102, "Datenbank", 212, 4, 82, 86, kRahmen},
    {"BUTTON", IDC_FH_DIN, "DIN", 220, 16, 68, 10, kRadio | WS_GROUP},
    {"BUTTON", IDC_FH_HERSTELLER, "Hersteller", 220, 30, 68, 10, kRadio},
    {"BUTTON", IDC_FH_ANWENDER, "Anwender", 220, 44, 68, 10, kRadio},
    {"BUTTON", IDC_FH_ALT, "Alt", 220, 58, 68, 10, kRadio},
    {"BUTTON", IDC_FH_KEINE, "keine", 220, 72, 68, 10, kRadio},
    {"BUTTON", 1103, "Beschreibung", 6, 94, 288, 70, kRahmen},
    {"EDIT", IDC_FH_BESCHREIBUNG, "", 12, 106, 276, 52,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
         WS_VISIBLE | WS_GROUP},
    {"STATIC", 1104, "Schallschutzklasse", 8, 172, 80, 8, kText},
    {"COMBOBOX", IDC_FH_SCHALLSCHUTZ, "", 92, 170, 50, 80, kKombi | WS_GROUP},
    {"STATIC", 1105, "Baustoffklasse", 8, 190, 80, 8, kText},
    {"COMBOBOX", IDC_FH_BAUSTOFFKLASSE, "", 92, 188, 50, 80, kKombi},
    {"STATIC", 1106, "Feuerwiderstandsklasse", 8, 208, 82, 8, kText},
    {"COMBOBOX", IDC_FH_FEUERWIDERSTAND, "", 92, 206, 50, 80, kKombi},
    {"BUTTON", IDOK, "OK", 238, 170, 56, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 238, 188, 56, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 238, 206, 56, 16, kKnopf},
};

const TDialogVorlage kVorlage = {IDD_FENSTERHERSTELLER,
                                 "Fenster",
                                 0,
                                 0,
                                 300,
                                 228,
                                 "MS Sans Serif",
                                 8,
                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE,
                                 kSteuer,
                                 std::size(kSteuer)};

// Index i of this table is shown from and written to Fenster->Hersteller[i].
const int kHerstellerEdits[5] = {IDC_FH_HERSTELLER1, IDC_FH_HERSTELLER2, IDC_FH_HERSTELLER3,
                                 IDC_FH_HERSTELLER4, IDC_FH_HERSTELLER5};

// Radio button of each catalogue index from -1 (none) to 3 (old entries).
const int kDatenbankKnopf[5] = {IDC_FH_KEINE, IDC_FH_DIN, IDC_FH_HERSTELLER, IDC_FH_ANWENDER,
                                IDC_FH_ALT};

// Builds the result in a new string and resumes the search after each match, so text inserted from
// neu is never searched again; e.g. "x\r\nx\r\n" with "\r\n" replaced by "\n" gives "x\nx\n".
void ErsetzenAlle(std::string& s, const std::string& alt, const std::string& neu) {
    std::string ergebnis;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t f = s.find(alt, pos);
        if (f == std::string::npos) {
            ergebnis.append(s, pos, std::string::npos);
            break;
        }
        ergebnis.append(s, pos, f - pos);
        ergebnis += neu;
        pos = f + alt.size();
    }
    s.swap(ergebnis);
}

} // namespace

void HerstellerVorlageRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kVorlage);
}

std::string BeschreibungAlsText(const TISListImp<TTextString>& zeilen) {
    std::string text;
    for (const TTextString* z : zeilen) {
        text += z->Text;
    }
    // The soft breaks must go first: replacing "\r\n" first would turn "\r\r\n" into "\r\n" and
    // leave a hard line break.
    ErsetzenAlle(text, "\r\r\n", "");
    ErsetzenAlle(text, "\r\n", "\n");
    return text;
}

void BeschreibungSpeichern(const std::string& eingabe, TISListImp<TTextString>& zeilen) {
    std::string text = eingabe;
    // Folding every "\r\n" to "\n" first keeps the next step from doubling it, so "a\r\nb" and
    // "a\nb" both end as "a\r\nb".
    ErsetzenAlle(text, "\r\n", "\n");
    ErsetzenAlle(text, "\n", "\r\n");
    zeilen.Flush();
    int16_t nummer = 0;
    // A 300-character text gives pieces 0..126, 127..253 and 254..299 numbered 0, 1 and 2; a
    // "\r\n" may be split across two pieces.
    for (std::size_t pos = 0; pos < text.size(); pos += kBeschreibungStueck) {
        auto* z = new TTextString;
        z->Nummer = nummer++;
        TextKopieren(z->Text, sizeof z->Text, text.substr(pos, kBeschreibungStueck));
        zeilen.Add(z);
    }
}

TFensterHerstellerDialog::TFensterHerstellerDialog(TWindow* parent, int resId, TRFenster* typ)
    : TDialog(parent, (HerstellerVorlageRegistrieren(), resId)), Fenster(typ) {
    new TGroupBox(this, 1101);
    for (int id : kHerstellerEdits) {
        new TEdit(this, id, 45);
    }
    new TGroupBox(this, 1102);
    for (int id : {IDC_FH_DIN, IDC_FH_HERSTELLER, IDC_FH_ANWENDER, IDC_FH_ALT, IDC_FH_KEINE}) {
        new TRadioButton(this, id);
    }
    new TGroupBox(this, 1103);
    new TEdit(this, IDC_FH_BESCHREIBUNG);
    new TComboBox(this, IDC_FH_SCHALLSCHUTZ);
    new TComboBox(this, IDC_FH_BAUSTOFFKLASSE);
    new TComboBox(this, IDC_FH_FEUERWIDERSTAND);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
}

// Gives null when the child with this id is not a TControl; the callers cast the result straight
// to the expected control class.
TControl* TFensterHerstellerDialog::Steuer(int id) const {
    return dynamic_cast<TControl*>(ChildWithId(id));
}

void TFensterHerstellerDialog::SetupWindow() {
    // The base setup must run first so the controls exist before they are filled.
    TDialog::SetupWindow();
    KlassenListenFuellen();
    HerstellerdatenAnzeigen();
    char titel[128];
    // Text 7558 is used as the format with the type's name; the caption is cut to 127 characters.
    std::snprintf(titel, sizeof titel, LadeText(7558).c_str(), Fenster->Name);
    SetCaption(titel);
}

void TFensterHerstellerDialog::KlassenListenFuellen() {
    static const char* const kSchall[] = {"k.A.", "1", "2", "3", "4", "5", "6"};
    static const char* const kBaustoff[] = {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB"};
    static const char* const kFeuer[] = {"k.A.", "G30", "G60", "G90", "G120", "G180"};
    // Each list is rebuilt from scratch, so calling this again adds no duplicates; wahl is the
    // stored index, where 0 is "k.A.".
    auto fuellen = [this](int id, const char* const* texte, std::size_t n, int wahl) {
        auto* c = static_cast<TComboBox*>(Steuer(id));
        c->ClearList();
        for (std::size_t i = 0; i < n; ++i) {
            c->AddString(texte[i]);
        }
        c->SetSelIndex(wahl);
    };
    fuellen(IDC_FH_SCHALLSCHUTZ, kSchall, std::size(kSchall), Fenster->Reserviert407[0]);
    fuellen(IDC_FH_BAUSTOFFKLASSE, kBaustoff, std::size(kBaustoff), Fenster->Reserviert407[1]);
    fuellen(IDC_FH_FEUERWIDERSTAND, kFeuer, std::size(kFeuer), Fenster->Reserviert407[2]);
}

void TFensterHerstellerDialog::HerstellerdatenAnzeigen() {
    for (int i = 0; i < 5; ++i) {
        static_cast<TEdit*>(Steuer(kHerstellerEdits[i]))->SetText(Fenster->Hersteller[i]);
    }
    // All catalogue buttons are unchecked and disabled, so the catalogue can be seen but never
    // changed here.
    for (int id : kDatenbankKnopf) {
        auto* k = static_cast<TRadioButton*>(Steuer(id));
        k->Uncheck();
        k->EnableWindow(false);
    }
    const int index = Fenster->Schluessel.Datenbank;
    // Datenbank -1 maps to IDC_FH_KEINE and 0 to IDC_FH_DIN through the +1 offset; a value outside
    // -1..3 leaves every button unchecked.
    if (index >= -1 && index <= 3) {
        auto* k = static_cast<TRadioButton*>(Steuer(kDatenbankKnopf[index + 1]));
        k->EnableWindow(true);
        k->Check();
    }
    auto* b = static_cast<TEdit*>(Steuer(IDC_FH_BESCHREIBUNG));
    b->SetText(BeschreibungAlsText(Fenster->Texte).c_str());
    // Filled by the program: not a change of the user's.
    b->ClearModify();
}

void TFensterHerstellerDialog::HerstellerdatenUebernehmen() {
    for (int i = 0; i < 5; ++i) {
        const std::string t = static_cast<TEdit*>(Steuer(kHerstellerEdits[i]))->GetTextString();
        TextKopieren(Fenster->Hersteller[i], sizeof Fenster->Hersteller[i], t);
    }
    const int ids[3] = {IDC_FH_SCHALLSCHUTZ, IDC_FH_BAUSTOFFKLASSE, IDC_FH_FEUERWIDERSTAND};
    for (int i = 0; i < 3; ++i) {
        // A stored index the list does not hold selects nothing; it becomes "k.A.".
        const int wahl = static_cast<TComboBox*>(Steuer(ids[i]))->GetSelIndex();
        Fenster->Reserviert407[i] = int16_t(wahl >= 0 ? wahl : 0);
    }
    auto* b = static_cast<TEdit*>(Steuer(IDC_FH_BESCHREIBUNG));
    // An unmodified description keeps its stored pieces unchanged, including any "\r\r\n" soft
    // breaks that the display removed.
    if (b->IsModified()) {
        BeschreibungSpeichern(b->GetTextString(), Fenster->Texte);
        b->ClearModify();
    }
}

void TFensterHerstellerDialog::CmOk() {
    // The controls are read while the window still exists; leaving by Cancel skips this and the
    // type is not written.
    HerstellerdatenUebernehmen();
    TDialog::CloseWindow(IDOK);
}

void TFensterHerstellerDialog::CmHilfe() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_FENSTERHERSTELLER);
}

bool TFensterHerstellerDialog::Find(TEreignis& e) {
    using T = TFensterHerstellerDialog;
    // The table is built once; IDHELP is handled here and every other event goes to TDialog::Find.
    static const TAntworten<T> tabelle = TAntworten<T>().Befehl(IDHELP, &T::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}
