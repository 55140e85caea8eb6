/*
 * Builds and runs the dialogs that show and edit one building-material record: one dialog for
 * ordinary materials, one for system materials, a sub-dialog for further data, and a dialog for
 * choosing a material group. The control tables and dialog templates are declared here, and each
 * dialog constructor registers them before its base class uses the resource id.
 * TBaustoffDatensatzDialog handles the parts the two record dialogs share: the hatch combo with
 * its preview, the maker lines and the description. Its subclasses supply DatenAnzeigen,
 * DatenUebernehmen and NurLesenSetzen. SetupWindow fills the controls from the material, and CmOk
 * first runs CanClose (the validators and any extra checks) and only then writes the fields back.
 * BaustoffDatensatzZeigen picks the record dialog from the material's key.
 */
#include "main/catalogues/baustoff_datensatz.h"

#include "main/catalogues/baustoff_liste.h"
#include "main/shell/bereichsfelder.h"
#include "main/shell/shell_zustand.h"
#include "model/drawings/baustoffgrafik.h"
#include "model/drawings/bauteilgrafik.h"
#include "model/physics/baustoff.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Style sets shared by the control tables below; each includes WS_VISIBLE, so the controls appear
// without a separate ShowWindow call.
constexpr DWORD kSicht = WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kRahmen = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// Differs from kEdit only by ES_RIGHT, which right-aligns the numeric fields.
constexpr DWORD kZahl = ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_VISIBLE;
// ES_WANTRETURN makes Enter insert a line break in the description instead of pressing the default
// OK button.
constexpr DWORD kMehrzeilig =
    ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP | kSicht;
// A drop-down list lets the user pick listed entries only, so the selection index is the only
// value read back.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE;
// An owner-drawn button is painted by the program rather than the system; TSchichtgrafikButton
// draws the hatch preview into it.
constexpr DWORD kVorschau = BS_OWNERDRAW | WS_VISIBLE;
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The lower part of both record dialogs, from y on: maker lines, description, buttons.
#define KV_DATENSATZ_UNTEN(y)                                                                      \
    {"BUTTON", -1, "Hersteller", 4, (y), 312, 50, kRahmen},                                        \
        {"EDIT", 101, "", 10, (y) + 10, 146, 12, kEdit},                                           \
        {"EDIT", 102, "", 10, (y) + 23, 146, 12, kEdit},                                           \
        {"EDIT", 103, "", 10, (y) + 36, 146, 12, kEdit},                                           \
        {"EDIT", 116, "", 162, (y) + 10, 148, 12, kEdit},                                          \
        {"EDIT", 106, "", 162, (y) + 23, 148, 12, kEdit},                                          \
        {"BUTTON", -1, "Beschreibung", 4, (y) + 52, 312, 50, kRahmen},                             \
        {"EDIT", 117, "", 10, (y) + 62, 300, 34, kMehrzeilig},                                     \
        {"BUTTON", IDOK, "OK", 152, (y) + 106, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},      \
        {"BUTTON", IDCANCEL, "Abbruch", 208, (y) + 106, 52, 16, kKnopf},                           \
        {"BUTTON", IDHELP, "Hilfe", 264, (y) + 106, 52, 16, kKnopf},

// Control table of the ordinary material dialog: class, id, text, position, size and style per
// control. Id -1 marks labels and frames that the code never addresses. The lower block starts at
// y = 160, so its buttons end at 160 + 106 + 16 = 282, inside the template height of 286.
const TSteuerVorlage kInfoSteuer[] = {
    {"STATIC", -1, "Name", 8, 8, 40, 8, kText},
    {"EDIT", IDC_BI_NAME, "", 50, 6, 154, 12, kEdit | WS_GROUP},
    {"BUTTON", -1, "Bauphysikalische Daten", 4, 22, 200, 134, kRahmen},
    {"STATIC", -1, "Rohdichte", 10, 34, 72, 8, kText},
    {"EDIT", IDC_BI_DICHTE, "", 85, 32, 50, 12, kZahl},
    {"STATIC", -1, "kg/m³", 140, 34, 40, 8, kText},
    {"STATIC", -1, "lambda", 10, 48, 72, 8, kText},
    {"EDIT", IDC_BI_LAMBDA, "", 85, 46, 50, 12, kZahl},
    {"STATIC", -1, "W/mK", 140, 48, 40, 8, kText},
    {"STATIC", -1, "Wärmekapazität c", 10, 62, 72, 8, kText},
    {"EDIT", IDC_BI_C, "", 85, 60, 50, 12, kZahl},
    {"STATIC", -1, "J/kgK", 140, 62, 40, 8, kText},
    {"BUTTON", IDC_BI_SDEINGABE, "Äquivalente Luftschichtdicke eingeben", 10, 78, 180, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | kSicht},
    {"STATIC", IDC_BI_SD_TEXT, "s_d", 10, 94, 72, 8, kText},
    {"EDIT", IDC_BI_SD, "", 85, 92, 50, 12, kZahl},
    {"STATIC", IDC_BI_SD_EINHEIT, "m", 140, 94, 40, 8, kText},
    {"STATIC", IDC_BI_MUMIN_TEXT, "µ_min", 10, 110, 72, 8, kText},
    {"EDIT", IDC_BI_MUMIN, "", 85, 108, 50, 12, kZahl},
    {"STATIC", IDC_BI_MUMAX_TEXT, "µ_max", 10, 124, 72, 8, kText},
    {"EDIT", IDC_BI_MUMAX, "", 85, 122, 50, 12, kZahl},
    {"STATIC", IDC_BI_DICKE_TEXT, "Dicke", 10, 138, 72, 8, kText},
    {"EDIT", IDC_BI_DICKE, "", 85, 136, 50, 12, kZahl},
    {"STATIC", IDC_BI_DICKE_EINHEIT, "mm", 140, 138, 40, 8, kText},
    {"BUTTON", -1, "Schraffur", 210, 22, 106, 72, kRahmen},
    {"COMBOBOX", IDC_BI_SCHRAFFUR, "", 216, 34, 94, 90, kCombo},
    {"BUTTON", IDC_BI_VORSCHAU, "", 216, 52, 60, 36, kVorschau},
    {"BUTTON", IDC_BI_WEITERE, "Weitere Baustoffdaten", 210, 100, 106, 14, kKnopf},
    KV_DATENSATZ_UNTEN(160)};

// Control table of the system material dialog; the three transparent-insulation labels carry ids
// so DatenAnzeigen can hide them for other groups.
const TSteuerVorlage kSystemSteuer[] = {
    {"STATIC", -1, "Name", 8, 8, 40, 8, kText},
    {"EDIT", IDC_BS_NAME, "", 50, 6, 154, 12, kEdit | WS_GROUP},
    {"BUTTON", -1, "Bauphysikalische Daten", 4, 22, 200, 134, kRahmen},
    {"STATIC", -1, "Wärmedurchlasswiderstand R", 10, 34, 100, 8, kText},
    {"EDIT", IDC_BS_R, "", 112, 32, 50, 12, kZahl},
    {"STATIC", -1, "m²K/W", 166, 34, 34, 8, kText},
    {"STATIC", -1, "Dicke", 10, 48, 100, 8, kText},
    {"EDIT", IDC_BS_DICKE, "", 112, 46, 50, 12, kZahl},
    {"STATIC", -1, "mm", 166, 48, 34, 8, kText},
    {"STATIC", -1, "mittlere Rohdichte", 10, 62, 100, 8, kText},
    {"EDIT", IDC_BS_DICHTE, "", 112, 60, 50, 12, kZahl},
    {"STATIC", -1, "kg/m³", 166, 62, 34, 8, kText},
    {"STATIC", IDC_BS_TWD_TEXT, "Transparente Wärmedämmung:", 10, 82, 180, 8, kText},
    {"STATIC", IDC_BS_ALPHA_TEXT, "Strahlungsabsorptionsgrad", 10, 96, 100, 8, kText},
    {"EDIT", IDC_BS_ALPHA, "", 112, 94, 50, 12, kZahl},
    {"STATIC", IDC_BS_GTI_TEXT, "Gesamtenergiedurchlassgrad gTi", 10, 110, 100, 8, kText},
    {"EDIT", IDC_BS_GTI, "", 112, 108, 50, 12, kZahl},
    {"BUTTON", IDC_BS_LANGWELLIG, "langwellige Abstrahlung in gTi berücksichtigt", 10, 126, 190, 10,
     BS_AUTOCHECKBOX | WS_TABSTOP | kSicht},
    {"BUTTON", -1, "Schraffur", 210, 22, 106, 72, kRahmen},
    {"COMBOBOX", IDC_BS_SCHRAFFUR, "", 216, 34, 94, 90, kCombo},
    {"BUTTON", IDC_BS_VORSCHAU, "", 216, 52, 60, 36, kVorschau},
    {"BUTTON", IDC_BS_WEITERE, "Weitere Baustoffdaten", 210, 100, 106, 14, kKnopf},
    KV_DATENSATZ_UNTEN(160)};

// WS_GROUP on the DIN radio starts one group of four auto radio buttons, and WS_GROUP on OK ends
// it, so only one database can appear checked.
const TSteuerVorlage kHerstellerSteuer[] = {
    {"STATIC", -1, "Schalldämm-Maß R_w", 8, 10, 80, 8, kText},
    {"EDIT", IDC_BH_RW, "", 92, 8, 40, 12, kZahl | WS_GROUP},
    {"STATIC", -1, "dB", 136, 10, 20, 8, kText},
    {"STATIC", -1, "Baustoffklasse", 8, 28, 80, 8, kText},
    {"COMBOBOX", IDC_BH_BAUSTOFFKLASSE, "", 92, 26, 60, 80, kCombo},
    {"STATIC", -1, "Feuerwiderstandsklasse", 8, 46, 80, 8, kText},
    {"COMBOBOX", IDC_BH_FEUERWIDERSTAND, "", 92, 44, 60, 100, kCombo},
    {"BUTTON", -1, "Datenbank", 4, 62, 212, 24, kRahmen},
    {"BUTTON", IDC_BH_DIN, "DIN", 10, 72, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP | kSicht},
    {"BUTTON", IDC_BH_HERSTELLER, "Hersteller", 54, 72, 52, 10, BS_AUTORADIOBUTTON | kSicht},
    {"BUTTON", IDC_BH_ANWENDER, "Anwender", 110, 72, 52, 10, BS_AUTORADIOBUTTON | kSicht},
    {"BUTTON", IDC_BH_ALT, "Alt", 166, 72, 40, 10, BS_AUTORADIOBUTTON | kSicht},
    {"BUTTON", IDOK, "OK", 52, 94, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 108, 94, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 164, 94, 52, 16, kKnopf},
};

// Control table of the group choice: one drop-down list plus the three standard buttons.
const TSteuerVorlage kGruppeSteuer[] = {
    {"STATIC", -1, "Wählen Sie die zugehörige Baustoffgruppe", 8, 8, 184, 8, kText},
    {"STATIC", -1, "des neue Baustoffs aus.", 8, 18, 184, 8, kText},
    {"COMBOBOX", IDC_BG_GRUPPE, "", 8, 32, 184, 120, kCombo | WS_GROUP},
    {"BUTTON", IDOK, "OK", 28, 54, 52, 16, kKnopf | BS_DEFPUSHBUTTON | WS_GROUP},
    {"BUTTON", IDCANCEL, "Abbruch", 84, 54, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 140, 54, 52, 16, kKnopf},
};

// Templates keyed by their resource ids; the two record dialogs share the same size, so the common
// lower block fits both.
const TDialogVorlage kInfoVorlage = {IDD_BAUSTOFF_INFO,
                                     "Baustoff bearbeiten",
                                     0,
                                     0,
                                     320,
                                     286,
                                     "MS Sans Serif",
                                     8,
                                     kDialog | DS_CENTER,
                                     kInfoSteuer,
                                     std::size(kInfoSteuer)};
const TDialogVorlage kSystemVorlage = {IDD_BAUSTOFF_SYSTEM,
                                       "Baustoff bearbeiten",
                                       0,
                                       0,
                                       320,
                                       286,
                                       "MS Sans Serif",
                                       8,
                                       kDialog | DS_CENTER,
                                       kSystemSteuer,
                                       std::size(kSystemSteuer)};
const TDialogVorlage kHerstellerVorlage = {IDD_BAUSTOFF_HERSTELLER,
                                           "Baustoff bearbeiten",
                                           0,
                                           0,
                                           220,
                                           116,
                                           "MS Sans Serif",
                                           8,
                                           kDialog | DS_CENTER,
                                           kHerstellerSteuer,
                                           std::size(kHerstellerSteuer)};
const TDialogVorlage kGruppeVorlage = {IDD_BAUSTOFF_GRUPPE,
                                       "Baustoffgruppe",
                                       0,
                                       0,
                                       200,
                                       76,
                                       "MS Sans Serif",
                                       8,
                                       kDialog | DS_CENTER,
                                       kGruppeSteuer,
                                       std::size(kGruppeSteuer)};

// The list order defines the index stored in the material: for example, picking "F90" stores
// Feuerwiderstandsklasse = 3, and "k.A." is always index 0.
const char* const kBaustoffklassen[] = {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB"};
const char* const kFeuerwiderstand[] = {"k.A.", "F30", "F60", "F90",  "F120", "F180",
                                        "W30",  "W60", "W90", "W120", "W180"};

// Builds a new string from the text between matches, with neu inserted for each match. The search
// resumes after the replaced match, so inserted text is never scanned again. Example: "a\r\nb\r\n"
// with "\r\n" → "\n" gives "a\nb\n".
void ErsetzenAlle(std::string& s, const std::string& alt, const std::string& neu) {
    std::string ergebnis;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t f = s.find(alt, pos);
        if (f == std::string::npos) {
            // No further match: the rest from pos to the end is copied unchanged.
            ergebnis.append(s, pos, std::string::npos);
            break;
        }
        ergebnis.append(s, pos, f - pos);
        ergebnis += neu;
        pos = f + alt.size();
    }
    // Swapping hands the result to the caller's string without a second copy.
    s.swap(ergebnis);
}

// Opens the program's help file at the given context id.
void HilfeZeigen(TWindow& w, DWORD kontext) {
    WinHelp(w.GetHandle(), HilfeDatei, HELP_CONTEXT, kontext);
}

} // namespace

// Registers all four dialog templates. Each dialog constructor calls this through a comma
// expression, so the templates are registered before TDialog receives the resource id.
void BaustoffDatensatzVorlagenRegistrieren() {
    DialogVorlageRegistrieren(nullptr, kInfoVorlage);
    DialogVorlageRegistrieren(nullptr, kSystemVorlage);
    DialogVorlageRegistrieren(nullptr, kHerstellerVorlage);
    DialogVorlageRegistrieren(nullptr, kGruppeVorlage);
}

// Joins the stored lines without separators, reading each buffer up to its first NUL or its full
// size. Then the soft breaks "\r\r\n" are removed and "\r\n" is turned into "\n". Example:
// "ab\r\r\ncd\r\nef" → "abcd\nef".
std::string BaustoffBeschreibungText(const TISListImp<TTextString>& zeilen) {
    std::string text;
    for (const TTextString* z : zeilen) {
        text.append(z->Text, strnlen(z->Text, sizeof z->Text));
    }
    // Soft breaks must go before the CRLF step, because otherwise their "\r\n" part would turn
    // into a real line break.
    ErsetzenAlle(text, "\r\r\n", "");
    ErsetzenAlle(text, "\r\n", "\n");
    return text;
}

// Normalises every line break to CRLF and cuts the text into numbered pieces of at most 127
// characters. Example: "a\nb\r\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc". A text of 300
// characters gives pieces 0, 1 and 2 of 127, 127 and 46 characters. An empty text leaves the list
// empty.
void BaustoffBeschreibungSpeichern(const std::string& eingabe, TISListImp<TTextString>& zeilen) {
    // Stored without soft line breaks, which would depend on the width of the edit.
    std::string text = eingabe;
    // Turning CRLF into LF first keeps the next step from producing "\r\r\n" out of existing
    // CRLFs, so a bare LF and a CRLF both end as exactly one CRLF.
    ErsetzenAlle(text, "\r\n", "\n");
    ErsetzenAlle(text, "\n", "\r\n");
    // The old lines are dropped first, so a shorter text leaves no stale lines behind.
    zeilen.Flush();
    int16_t nummer = 0;
    // A CRLF may be split across two pieces; this does no harm, since BaustoffBeschreibungText
    // joins the pieces without separators.
    for (std::size_t pos = 0; pos < text.size(); pos += 127) {
        auto* z = new TTextString;
        z->Nummer = nummer++;
        TextKopieren(z->Text, sizeof z->Text, text.substr(pos, 127));
        zeilen.Add(z);
    }
}

// ---- TSchichtgrafikButton ----

TSchichtgrafikButton::TSchichtgrafikButton(TWindow* parent, int id)
    : TOwnerDrawButton(parent, id) {}

// Paints the preview only when the draw message supplies a device context.
void TSchichtgrafikButton::ODADrawEntire(DRAWITEMSTRUCT& dis) {
    if (dis.hDC) {
        Vorschau(*dis.hDC, dis.rcItem);
    }
}

// Fills the button white and draws the hatch pattern in a 33 × 33 square starting 10 pixels from
// the left edge. Nothing is drawn while Index is -1, the value a combo with no selection reports.
void TSchichtgrafikButton::Vorschau(TDC& dc, const TRect& r) const {
    if (Index == -1) {
        return;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(r, TBrush(TColor(255, 255, 255)));
    // The pattern of the layer drawings, drawn as a 33-pixel band.
    const TRect feld(r.left + 10, r.top, r.left + 43, r.top + 33);
    // The combo index becomes the material graphic number through SchraffurNummer, and that number
    // becomes the graphic class the factory expects.
    const int klasse = TBauteilGrafik::SetBaustoffGrafikKlasse(SchraffurNummer(Index));
    auto grafik = TBauteilGrafik::NeueBaustoffGrafik(klasse, 33);
    grafik->SetPosition(feld.left, feld.top, feld.Height(), feld.Width());
    // The random seed comes from the index, so redrawing the same hatch gives the same picture,
    // while different hatches get different seeds.
    grafik->uZufallsKeim = uint32_t(Index + 1);
    // The clip region is saved and restored so the pattern cannot spill outside the square and the
    // button's DC is left as it was.
    const int stufe = dc.SaveDC();
    dc.IntersectClipRect(feld);
    grafik->Draw(dc, feld, nullptr, true);
    dc.RestoreDC(stufe);
}

// ---- TBaustoffDatensatzDialog ----

TBaustoffDatensatzDialog::TBaustoffDatensatzDialog(TWindow* parent, int resId, TBaustoff* material,
                                                   int readOnly, int comboId, int vorschauId)
    : TDialog(parent, (BaustoffDatensatzVorlagenRegistrieren(), resId)), Baustoff(material),
      NurLesen(readOnly) {
    // The combo and the preview are kept as members because the shared methods use them directly;
    // all other controls are found again through ChildWithId.
    schraffur_ = new TComboBox(this, comboId);
    vorschau_ = new TSchichtgrafikButton(this, vorschauId);
    // The maker edits accept 45 characters, matching the strnlen limit used when they are filled.
    for (int id : kHerstellerZeilen) {
        new TEdit(this, id, 45);
    }
    new TEdit(this, 117, 0);
    new TButton(this, 120);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
}

// Returns null when no child has that id or the child is not an edit. Text and Setzen allow for
// null, while the other callers dereference the result directly.
TEdit* TBaustoffDatensatzDialog::Edit(int id) const {
    return dynamic_cast<TEdit*>(ChildWithId(id));
}

std::string TBaustoffDatensatzDialog::Text(int id) const {
    TEdit* e = Edit(id);
    return e ? e->GetTextString() : std::string();
}

// Only the first 30 characters are parsed.
double TBaustoffDatensatzDialog::Zahl(int id) const {
    return ZahlAusEingabe(Text(id).substr(0, 30));
}

void TBaustoffDatensatzDialog::Setzen(int id, const std::string& text) {
    if (TEdit* e = Edit(id)) {
        e->Clear();
        e->SetText(text.c_str());
    }
}

// The combo can be filled only after TDialog::SetupWindow has created the controls. It must be
// filled before DatenAnzeigen, so that SetSelIndex in GemeinsamesAnzeigen finds its entry. In
// read-only mode the subclass locks its own fields, and then the shared ones are locked here. The
// two captions are loaded texts that differ between read-only and edit mode.
void TBaustoffDatensatzDialog::SetupWindow() {
    TDialog::SetupWindow();
    for (int i = 0; i < kSchraffurEintraege; ++i) {
        schraffur_->AddString(SchraffurName(i).c_str());
    }
    DatenAnzeigen();
    if (NurLesen) {
        NurLesenSetzen();
        for (int id : kHerstellerZeilen) {
            Edit(id)->SetReadOnly(true);
        }
        Edit(117)->SetReadOnly(true);
        schraffur_->EnableWindow(false);
        SetCaption(LadeText(7525).c_str());
    } else {
        SetCaption(LadeText(7526).c_str());
    }
}

// Shows the hatch, the five maker lines and the description. Maker lines are read up to 45
// characters, because a full buffer need not end with a NUL. ClearModify at the end marks the
// description unchanged, so GemeinsamesUebernehmen rewrites it only if the user typed in it.
void TBaustoffDatensatzDialog::GemeinsamesAnzeigen() {
    const int index = SchraffurIndex(Baustoff->Grafiknummer);
    schraffur_->SetSelIndex(index);
    vorschau_->Index = index;
    vorschau_->Invalidate();
    for (int i = 0; i < 5; ++i) {
        const char* zeile = Baustoff->Hersteller[i];
        Setzen(kHerstellerZeilen[i], std::string(zeile, strnlen(zeile, 45)));
    }
    Setzen(117, BaustoffBeschreibungText(*Baustoff->Texte));
    Edit(117)->ClearModify();
}

// Writes back the hatch number and the maker lines. The description lines are rebuilt only when
// the edit was modified; otherwise the stored pieces keep their exact layout.
void TBaustoffDatensatzDialog::GemeinsamesUebernehmen() {
    Baustoff->Grafiknummer = SchraffurNummer(schraffur_->GetSelIndex());
    for (int i = 0; i < 5; ++i) {
        TextKopieren(Baustoff->Hersteller[i], sizeof Baustoff->Hersteller[i],
                     Text(kHerstellerZeilen[i]));
    }
    if (Edit(117)->IsModified()) {
        BaustoffBeschreibungSpeichern(Text(117), *Baustoff->Texte);
        Edit(117)->ClearModify();
    }
}

// In read-only mode no check or write-back happens, and the dialog still closes with IDOK.
void TBaustoffDatensatzDialog::CmOk() {
    // The fields are checked before the material takes them: a refused value stays out of it,
    // also when the dialog is cancelled afterwards.
    if (!NurLesen) {
        if (!CanClose()) {
            return;
        }
        DatenUebernehmen();
    }
    TDialog::CmOk();
}

// Runs the further-data dialog modally on the same material and with the same read-only flag. That
// dialog writes its fields on its own OK, whatever this dialog ends with.
void TBaustoffDatensatzDialog::WeitereDatenZeigen() {
    TBaustoffHerstellerDialog(this, IDD_BAUSTOFF_HERSTELLER, Baustoff, NurLesen).Execute();
}

// The preview follows the combo at once; the material takes the new hatch only through
// GemeinsamesUebernehmen on OK.
void TBaustoffDatensatzDialog::GrafikWechseln() {
    vorschau_->Index = schraffur_->GetSelIndex();
    vorschau_->Invalidate();
}

void TBaustoffDatensatzDialog::CmHilfe() {
    HilfeZeigen(*this, HILFE_BAUSTOFF_DATENSATZ);
}

// ---- TBaustoffInfoDialog ----

TBaustoffInfoDialog::TBaustoffInfoDialog(TWindow* parent, int resId, TBaustoff* material,
                                         int readOnly)
    : TBaustoffDatensatzDialog(parent, resId, material, readOnly, IDC_BI_SCHRAFFUR,
                               IDC_BI_VORSCHAU) {
    // A limit of 35 characters matches the strnlen limit used in DatenAnzeigen.
    new TEdit(this, IDC_BI_NAME, 35);
    // The ranges the material catalogue's reader checks.
    const struct {
        int id;
        std::size_t feld;
    } zahlen[] = {{IDC_BI_DICHTE, offsetof(TBaustoffBild, Rohdichte)},
                  {IDC_BI_MUMIN, offsetof(TBaustoffBild, muMin)},
                  {IDC_BI_MUMAX, offsetof(TBaustoffBild, muMax)},
                  {IDC_BI_C, offsetof(TBaustoffBild, c)},
                  {IDC_BI_DICKE, offsetof(TBaustoffBild, Dicke)},
                  {IDC_BI_SD, offsetof(TBaustoffBild, s_dWert)}};
    // Each field gets a range validator for its own member of TBaustoffBild, picked by offsetof
    // from BaustoffBereiche; these run in CanClose before OK writes anything.
    for (const auto& z : zahlen) {
        (new TEdit(this, z.id, 10))->SetValidator(BereichsValidator(BaustoffBereiche(), z.feld));
    }
    (new TEdit(this, IDC_BI_LAMBDA, 10))->SetValidator(LambdaValidator());
    // The check box and the labels are created as child objects, so ChildWithId can reach them to
    // read, enable or disable them.
    new TCheckBox(this, IDC_BI_SDEINGABE);
    for (int id : {IDC_BI_SD_TEXT, IDC_BI_SD_EINHEIT, IDC_BI_MUMIN_TEXT, IDC_BI_MUMAX_TEXT,
                   IDC_BI_DICKE_TEXT, IDC_BI_DICKE_EINHEIT}) {
        new TStatic(this, id);
    }
}

// The check box must be set before SdEingabeUmschalten runs, because that method reads it to
// decide which rows are filled. Density and c are shown without decimals and lambda with three:
// 0.035 stays "0.035".
void TBaustoffInfoDialog::DatenAnzeigen() {
    Setzen(IDC_BI_NAME, std::string(Baustoff->Name, strnlen(Baustoff->Name, 35)));
    Setzen(IDC_BI_DICHTE, ZahlFormat("%1.0lf", Baustoff->Rohdichte));
    Setzen(IDC_BI_LAMBDA, ZahlFormat("%4.3lf", Baustoff->Lambda));
    Setzen(IDC_BI_C, ZahlFormat("%1.0lf", Baustoff->c));
    static_cast<TCheckBox*>(ChildWithId(IDC_BI_SDEINGABE))
        ->SetCheck(Baustoff->s_dDirekt ? BF_CHECKED : BF_UNCHECKED);
    SdEingabeUmschalten();
    GemeinsamesAnzeigen();
}

// Runs both from DatenAnzeigen and as the check box handler. Only one set of inputs is enabled:
// the s_d row, or the µ and thickness rows. The enabled rows are refilled from the material and
// the others are blanked, so values typed into rows that are switched away from are lost.
void TBaustoffInfoDialog::SdEingabeUmschalten() {
    const bool sd =
        static_cast<TCheckBox*>(ChildWithId(IDC_BI_SDEINGABE))->GetCheck() == BF_CHECKED;
    for (int id : {IDC_BI_SD_TEXT, IDC_BI_SD_EINHEIT, IDC_BI_SD}) {
        ChildWithId(id)->EnableWindow(sd);
    }
    for (int id : {IDC_BI_MUMIN_TEXT, IDC_BI_MUMAX_TEXT, IDC_BI_DICKE_TEXT, IDC_BI_DICKE_EINHEIT,
                   IDC_BI_MUMIN, IDC_BI_MUMAX, IDC_BI_DICKE}) {
        ChildWithId(id)->EnableWindow(!sd);
    }
    if (sd) {
        Setzen(IDC_BI_SD, ZahlText(Baustoff->s_dWert));
        for (int id : {IDC_BI_MUMIN, IDC_BI_MUMAX, IDC_BI_DICKE}) {
            Setzen(id, "");
        }
    } else {
        Setzen(IDC_BI_SD, "");
        Setzen(IDC_BI_MUMIN, ZahlFormat("%1.0lf", Baustoff->muMin));
        Setzen(IDC_BI_MUMAX, ZahlFormat("%1.0lf", Baustoff->muMax));
        Setzen(IDC_BI_DICKE, ZahlText(Baustoff->Dicke));
    }
}

// In s_d mode the material keeps s_dWert and zeroes thickness and µ. Otherwise it takes µ and
// thickness and leaves s_dWert as stored. The shared fields follow last.
void TBaustoffInfoDialog::DatenUebernehmen() {
    TextKopieren(Baustoff->Name, sizeof Baustoff->Name, Text(IDC_BI_NAME));
    Baustoff->Rohdichte = Zahl(IDC_BI_DICHTE);
    Baustoff->Lambda = Zahl(IDC_BI_LAMBDA);
    Baustoff->c = Zahl(IDC_BI_C);
    if (static_cast<TCheckBox*>(ChildWithId(IDC_BI_SDEINGABE))->GetCheck() == BF_CHECKED) {
        Baustoff->s_dDirekt = 1;
        Baustoff->s_dWert = Zahl(IDC_BI_SD);
        Baustoff->Dicke = 0;
        Baustoff->muMin = 0;
        Baustoff->muMax = 0;
    } else {
        Baustoff->s_dDirekt = 0;
        Baustoff->muMin = Zahl(IDC_BI_MUMIN);
        Baustoff->muMax = Zahl(IDC_BI_MUMAX);
        Baustoff->Dicke = Zahl(IDC_BI_DICKE);
    }
    GemeinsamesUebernehmen();
}

// The check box is disabled too, so the input mode cannot be switched in read-only mode.
void TBaustoffInfoDialog::NurLesenSetzen() {
    for (int id : {IDC_BI_NAME, IDC_BI_DICHTE, IDC_BI_LAMBDA, IDC_BI_MUMIN, IDC_BI_MUMAX, IDC_BI_C,
                   IDC_BI_DICKE, IDC_BI_SD}) {
        Edit(id)->SetReadOnly(true);
    }
    ChildWithId(IDC_BI_SDEINGABE)->EnableWindow(false);
}

// The table is built once, on the first call. Notification code 1 from the hatch combo is
// CBN_SELCHANGE. Events not in the table go on to TDialog::Find.
bool TBaustoffInfoDialog::Find(TEreignis& e) {
    using T = TBaustoffInfoDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(IDHELP, &T::CmHilfe)
                                             .Befehl(IDC_BI_WEITERE, &T::WeitereDatenZeigen)
                                             .Befehl(IDC_BI_SDEINGABE, &T::SdEingabeUmschalten)
                                             .Meldung(IDC_BI_SCHRAFFUR, 1, &T::GrafikWechseln);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- TBaustoffSystemInfoDialog ----

TBaustoffSystemInfoDialog::TBaustoffSystemInfoDialog(TWindow* parent, int resId,
                                                     TBaustoff* material, int readOnly)
    : TBaustoffDatensatzDialog(parent, resId, material, readOnly, IDC_BS_SCHRAFFUR,
                               IDC_BS_VORSCHAU) {
    new TEdit(this, IDC_BS_NAME, 35);
    // R is not stored: the lambda it gives with the thickness is checked on closing.
    (new TEdit(this, IDC_BS_R, 10))->SetValidator(new TDoubleValidator(0, 99));
    const struct {
        int id;
        std::size_t feld;
    } zahlen[] = {{IDC_BS_DICKE, offsetof(TBaustoffBild, Dicke)},
                  {IDC_BS_DICHTE, offsetof(TBaustoffBild, Rohdichte)},
                  {IDC_BS_ALPHA, offsetof(TBaustoffBild, Alpha)},
                  {IDC_BS_GTI, offsetof(TBaustoffBild, g_TI)}};
    // Each field is range-checked against the member of TBaustoffBild it is written to.
    for (const auto& z : zahlen) {
        (new TEdit(this, z.id, 10))->SetValidator(BereichsValidator(BaustoffBereiche(), z.feld));
    }
    new TCheckBox(this, IDC_BS_LANGWELLIG);
    for (int id : {IDC_BS_TWD_TEXT, IDC_BS_ALPHA_TEXT, IDC_BS_GTI_TEXT}) {
        new TStatic(this, id);
    }
}

// The transparent-insulation rows are hidden unless the material belongs to that group. R is not a
// stored field: it is computed by BaustoffR and shown with three decimals.
void TBaustoffSystemInfoDialog::DatenAnzeigen() {
    if (Baustoff->Schluessel.Gruppe != GruppeTransparenteDaemmung) {
        for (int id : {IDC_BS_TWD_TEXT, IDC_BS_ALPHA_TEXT, IDC_BS_GTI_TEXT, IDC_BS_ALPHA,
                       IDC_BS_GTI, IDC_BS_LANGWELLIG}) {
            ChildWithId(id)->ShowWindow(SW_HIDE);
        }
    }
    Setzen(IDC_BS_NAME, std::string(Baustoff->Name, strnlen(Baustoff->Name, 35)));
    Setzen(IDC_BS_R, ZahlFormat("%4.3lf", BaustoffR(*Baustoff)));
    Setzen(IDC_BS_DICKE, ZahlText(Baustoff->Dicke));
    Setzen(IDC_BS_DICHTE, ZahlFormat("%1.0lf", Baustoff->Rohdichte));
    Setzen(IDC_BS_ALPHA, ZahlFormat("%3.2lf", Baustoff->Alpha));
    Setzen(IDC_BS_GTI, ZahlFormat("%3.2lf", Baustoff->g_TI));
    static_cast<TCheckBox*>(ChildWithId(IDC_BS_LANGWELLIG))
        ->SetCheck(Baustoff->LangwelligeAbstrahlung ? BF_CHECKED : BF_UNCHECKED);
    GemeinsamesAnzeigen();
    // The R of an air layer after EN ISO 6946 follows from its thickness.
    if (Baustoff->Schluessel.IsLuftschichtNachEN6946() > 0) {
        Edit(IDC_BS_R)->SetReadOnly(true);
    }
}

// R and the thickness are read before any member changes. For an EN ISO 6946 air layer only the
// thickness is applied, through LuftschichtdickeAendern, and the R field is ignored. Otherwise
// lambda is derived from thickness and R by SystemLambda.
void TBaustoffSystemInfoDialog::DatenUebernehmen() {
    TextKopieren(Baustoff->Name, sizeof Baustoff->Name, Text(IDC_BS_NAME));
    const double R = Zahl(IDC_BS_R);
    const double d = Zahl(IDC_BS_DICKE);
    Baustoff->Rohdichte = Zahl(IDC_BS_DICHTE);
    Baustoff->Alpha = Zahl(IDC_BS_ALPHA);
    Baustoff->g_TI = Zahl(IDC_BS_GTI);
    Baustoff->LangwelligeAbstrahlung =
        static_cast<TCheckBox*>(ChildWithId(IDC_BS_LANGWELLIG))->GetCheck() == BF_CHECKED ? 1 : 0;
    if (Baustoff->Schluessel.IsLuftschichtNachEN6946() > 0) {
        Baustoff->LuftschichtdickeAendern(d);
    } else {
        Baustoff->Dicke = d;
        Baustoff->Lambda = SystemLambda(d, R);
    }
    GemeinsamesUebernehmen();
    // For the air-layer group µ and density are fixed after everything else, overriding the
    // density just taken from its field.
    if (Baustoff->Schluessel.Gruppe == GruppeLuftschichten) {
        Baustoff->muMin = 1;
        Baustoff->muMax = 1;
        Baustoff->Rohdichte = 1.3;
    }
}

// Runs the field validators through the base class first. The message shows the derived lambda
// together with the validator's range text, converted with Utf8NachAnsi for the ANSI message box.
// Focus then goes to R, the field to correct.
bool TBaustoffSystemInfoDialog::CanClose() {
    if (!TBaustoffDatensatzDialog::CanClose()) {
        return false;
    }
    // The material stores the lambda that R and the thickness give, which must lie in the range
    // the catalogue's reader checks (an air layer's R follows from its thickness).
    if (NurLesen || Baustoff->Schluessel.IsLuftschichtNachEN6946() > 0) {
        return true;
    }
    const double lambda = SystemLambda(Zahl(IDC_BS_DICKE), Zahl(IDC_BS_R));
    // The validator exists only for this check and is deleted on return.
    std::unique_ptr<TDoubleValidator> pruefung(LambdaValidator());
    if (pruefung->WertGueltig(lambda)) {
        return true;
    }
    const std::string text = Utf8NachAnsi("Dicke und Wärmedurchlasswiderstand R ergeben lambda = " +
                                          ZahlFuerMeldung(lambda) + " W/(m·K).\n\n") +
                             pruefung->Bereichsmeldung();
    MessageBox(GetHandle(), text.c_str(), Utf8NachAnsi("Eingabe-Prüfung").c_str(),
               MB_OK | MB_ICONEXCLAMATION);
    Edit(IDC_BS_R)->SetFocus();
    return false;
}

// Locks every edit of this dialog and disables the long-wave check box.
void TBaustoffSystemInfoDialog::NurLesenSetzen() {
    for (int id : {IDC_BS_NAME, IDC_BS_R, IDC_BS_DICKE, IDC_BS_DICHTE, IDC_BS_ALPHA, IDC_BS_GTI}) {
        Edit(id)->SetReadOnly(true);
    }
    ChildWithId(IDC_BS_LANGWELLIG)->EnableWindow(false);
}

// Same dispatch as the info dialog, without the s_d check box.
bool TBaustoffSystemInfoDialog::Find(TEreignis& e) {
    using T = TBaustoffSystemInfoDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(IDHELP, &T::CmHilfe)
                                             .Befehl(IDC_BS_WEITERE, &T::WeitereDatenZeigen)
                                             .Meldung(IDC_BS_SCHRAFFUR, 1, &T::GrafikWechseln);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- TBaustoffHerstellerDialog ----

TBaustoffHerstellerDialog::TBaustoffHerstellerDialog(TWindow* parent, int resId,
                                                     TBaustoff* material, int readOnly)
    : TDialog(parent, (BaustoffDatensatzVorlagenRegistrieren(), resId)), Baustoff(material),
      NurLesen(readOnly) {
    (new TEdit(this, IDC_BH_RW, 10))
        ->SetValidator(BereichsValidator(BaustoffBereiche(), offsetof(TBaustoffBild, R_w)));
    new TComboBox(this, IDC_BH_BAUSTOFFKLASSE);
    new TComboBox(this, IDC_BH_FEUERWIDERSTAND);
    for (int id : {IDC_BH_DIN, IDC_BH_HERSTELLER, IDC_BH_ANWENDER, IDC_BH_ALT}) {
        new TRadioButton(this, id);
    }
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
}

// TDialog::SetupWindow creates the controls before DatenAnzeigen fills them. The database radios
// are left out of the read-only block because DatenAnzeigen already disables them.
void TBaustoffHerstellerDialog::SetupWindow() {
    TDialog::SetupWindow();
    DatenAnzeigen();
    if (NurLesen) {
        static_cast<TEdit*>(ChildWithId(IDC_BH_RW))->SetReadOnly(true);
        ChildWithId(IDC_BH_BAUSTOFFKLASSE)->EnableWindow(false);
        ChildWithId(IDC_BH_FEUERWIDERSTAND)->EnableWindow(false);
    }
    SetCaption(LadeText(NurLesen ? 7525 : 7526).c_str());
}

// Shows R_w without decimals. The radios only display the record's database: all four are
// unchecked and disabled, then the one for Datenbank 0 to 3 is enabled and checked. A value
// outside that range leaves all four off. The combo lists are cleared before refilling, so a
// repeated call does not duplicate entries. Baustoffklasse 3, for example, selects "B1".
void TBaustoffHerstellerDialog::DatenAnzeigen() {
    auto* rw = static_cast<TEdit*>(ChildWithId(IDC_BH_RW));
    rw->Clear();
    rw->SetText(ZahlFormat("%1.0lf", Baustoff->R_w).c_str());
    const int radios[] = {IDC_BH_DIN, IDC_BH_HERSTELLER, IDC_BH_ANWENDER, IDC_BH_ALT};
    for (int id : radios) {
        auto* r = static_cast<TRadioButton*>(ChildWithId(id));
        r->SetCheck(BF_UNCHECKED);
        r->EnableWindow(false);
    }
    const int db = Baustoff->Schluessel.Datenbank;
    if (db >= 0 && db <= 3) {
        auto* r = static_cast<TRadioButton*>(ChildWithId(radios[db]));
        r->EnableWindow(true);
        r->SetCheck(BF_CHECKED);
    }
    auto* klasse = static_cast<TComboBox*>(ChildWithId(IDC_BH_BAUSTOFFKLASSE));
    auto* feuer = static_cast<TComboBox*>(ChildWithId(IDC_BH_FEUERWIDERSTAND));
    klasse->ClearList();
    feuer->ClearList();
    for (const char* t : kBaustoffklassen) {
        klasse->AddString(t);
    }
    for (const char* t : kFeuerwiderstand) {
        feuer->AddString(t);
    }
    klasse->SetSelIndex(Baustoff->Baustoffklasse);
    feuer->SetSelIndex(Baustoff->Feuerwiderstandsklasse);
}

// R_w is parsed from at most 30 characters; the database radios are never read back.
void TBaustoffHerstellerDialog::DatenUebernehmen() {
    const std::string rw = static_cast<TEdit*>(ChildWithId(IDC_BH_RW))->GetTextString();
    Baustoff->R_w = ZahlAusEingabe(rw.substr(0, 30));
    const int klasse = static_cast<TComboBox*>(ChildWithId(IDC_BH_BAUSTOFFKLASSE))->GetSelIndex();
    const int feuer = static_cast<TComboBox*>(ChildWithId(IDC_BH_FEUERWIDERSTAND))->GetSelIndex();
    // With nothing selected the stored class stays.
    if (klasse >= 0) {
        Baustoff->Baustoffklasse = int16_t(klasse);
    }
    if (feuer >= 0) {
        Baustoff->Feuerwiderstandsklasse = int16_t(feuer);
    }
}

// The same close sequence as TBaustoffDatensatzDialog::CmOk: validate, write back, then close.
void TBaustoffHerstellerDialog::CmOk() {
    if (!NurLesen) {
        if (!CanClose()) {
            return;
        }
        DatenUebernehmen();
    }
    TDialog::CmOk();
}

void TBaustoffHerstellerDialog::CmHilfe() {
    HilfeZeigen(*this, HILFE_BAUSTOFF_DATENSATZ);
}

bool TBaustoffHerstellerDialog::Find(TEreignis& e) {
    static const TAntworten<TBaustoffHerstellerDialog> tabelle =
        TAntworten<TBaustoffHerstellerDialog>().Befehl(IDHELP, &TBaustoffHerstellerDialog::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// ---- TBaustoffGruppeDialog ----

TBaustoffGruppeDialog::TBaustoffGruppeDialog(TWindow* parent, int resId,
                                             TBaustoffGruppeStruct* transfer)
    : TDialog(parent, (BaustoffDatensatzVorlagenRegistrieren(), resId)) {
    // The group list and its selection pass through transfer->Gruppen as the combo's transfer
    // data.
    auto* combo = new TComboBox(this, IDC_BG_GRUPPE);
    combo->SetTransferDaten(&transfer->Gruppen);
    new TGlyphButton(this, IDOK, 3123);
    new TGlyphButton(this, IDCANCEL, 3124);
    new TGlyphButton(this, IDHELP, 3125);
    SetTransferBuffer(&slot_, sizeof slot_);
}

void TBaustoffGruppeDialog::CmHilfe() {
    HilfeZeigen(*this, HILFE_BAUSTOFF_GRUPPE);
}

bool TBaustoffGruppeDialog::Find(TEreignis& e) {
    static const TAntworten<TBaustoffGruppeDialog> tabelle =
        TAntworten<TBaustoffGruppeDialog>().Befehl(IDHELP, &TBaustoffGruppeDialog::CmHilfe);
    return tabelle.Suchen(this, e) || TDialog::Find(e);
}

// System materials get the R-based dialog and all others the lambda-based one; the result is the
// dialog's Execute value, such as IDOK after OK.
int BaustoffDatensatzZeigen(TWindow* parent, TBaustoff& material, int readOnly) {
    if (material.Schluessel.IsSystemBaustoff()) {
        return TBaustoffSystemInfoDialog(parent, IDD_BAUSTOFF_SYSTEM, &material, readOnly)
            .Execute();
    }
    return TBaustoffInfoDialog(parent, IDD_BAUSTOFF_INFO, &material, readOnly).Execute();
}
