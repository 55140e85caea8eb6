// The templates of the layout settings sheet and its pages.
#include "main/report/layout_blatt.h"

#include "platform/qt/dialog.h"
#include "platform/qt/steuer_eigen.h"

#include <iterator>

namespace {

// All controls are created visible. Each page template itself gets only WS_CHILD (kSeite), so the
// sheet decides when a page is shown.
constexpr DWORD kSicht = WS_VISIBLE;
constexpr DWORD kGruppe = BS_GROUPBOX | kSicht;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | kSicht;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | kSicht;
// The first radio of a group carries WS_GROUP and the tab stop. Following kRadio buttons belong to
// its group until the next control with WS_GROUP.
constexpr DWORD kRadioAnfang = kRadio | WS_GROUP | WS_TABSTOP;
// Edits scroll horizontally, so text longer than the field still fits.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | kSicht;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | kSicht;
constexpr DWORD kText = SS_LEFT | kSicht;
// LBS_NOTIFY makes the lists send the LBN_SELCHANGE the pages answer in their Find tables.
constexpr DWORD kListe = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP | kSicht;
// Drop-down lists allow no free text, so a selection index is the only value they give.
constexpr DWORD kKombi = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | kSicht;
// Colour and line combos are owner-drawn with fixed item heights; the same style is used for the
// pen combo 105 on the Grafik page.
constexpr DWORD kFarbKombi = kKombi | CBS_OWNERDRAWFIXED;
// The preview buttons are owner-drawn, so TTextODButton and TGrafikODButton paint their whole
// area.
constexpr DWORD kMuster = BS_OWNERDRAW | kSicht;
constexpr DWORD kSeite = WS_CHILD;

// The control count comes from the array's own size, so it always matches the table passed in.
// Every template starts at 0,0 in 8-point MS Sans Serif and defaults to the page style kSeite.
template <std::size_t N>
constexpr TDialogVorlage Vorlage(int id, const char* titel, short cx, short cy,
                                 const TSteuerVorlage (&s)[N], DWORD stil = kSeite) {
    return TDialogVorlage{id, titel, 0, 0, cx, cy, "MS Sans Serif", 8, stil, s, N};
}

// ---- The sheet ----
const TSteuerVorlage kBlatt[] = {
    {"BUTTON", 101, "Als Standard übernehmen", 8, 216, 100, 16, kKnopf},
    {"BUTTON", 102, "Standardeinstellungen", 112, 216, 90, 16, kKnopf},
    {"BUTTON", IDOK, "OK", 268, 216, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP | kSicht},
    {"BUTTON", IDCANCEL, "Abbruch", 320, 216, 50, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 372, 216, 50, 16, kKnopf},
};

// ---- "Seite einrichten" ----
const TSteuerVorlage kSeiteEinrichten[] = {
    {"BUTTON", -1, "Seitenränder in cm", 8, 6, 120, 82, kGruppe},
    {"STATIC", -1, "Oben:", 16, 22, 40, 8, kText},
    {"EDIT", 4101, "", 64, 20, 40, 12, kEdit | WS_GROUP},
    {"STATIC", -1, "Unten:", 16, 38, 40, 8, kText},
    {"EDIT", 4102, "", 64, 36, 40, 12, kEdit},
    {"STATIC", -1, "Links:", 16, 54, 40, 8, kText},
    {"EDIT", 4103, "", 64, 52, 40, 12, kEdit},
    {"STATIC", -1, "Rechts:", 16, 70, 40, 8, kText},
    {"EDIT", 4104, "", 64, 68, 40, 12, kEdit},
    {"BUTTON", 4106, "Seitenumrandung", 16, 96, 100, 10, kCheck},
    {"BUTTON", -1, "Kopf - und Fußzeile", 8, 114, 120, 44, kGruppe},
    {"BUTTON", 4112, "Kopfzeile", 16, 128, 90, 10, kCheck},
    {"BUTTON", 4113, "Fußzeile", 16, 142, 90, 10, kCheck},
    {"BUTTON", -1, "Datenblätter + Nachweise", 138, 6, 200, 110, kGruppe},
    {"BUTTON", 121, "Schichtaufbaugrafik", 146, 22, 150, 10, kCheck},
    {"BUTTON", 4110, "Temperaturgrafik", 158, 36, 150, 10, kCheck},
    {"BUTTON", 101, "Feuchte-Daten ausgeben", 146, 52, 150, 10, kCheck},
    {"BUTTON", 4109, "Glasergrafik", 158, 66, 150, 10, kCheck},
    {"BUTTON", 4107, "Formeln zur Glasergrafik", 170, 80, 150, 10, kCheck},
    {"BUTTON", 4105, "Texteingabefelder", 146, 98, 150, 10, kCheck},
};

// ---- "Logo" ----
const TSteuerVorlage kLogo[] = {
    {"BUTTON", 109, "Logo (Bitmap) einbinden", 8, 8, 120, 10, kCheck},
    {"EDIT", 107, "", 8, 24, 260, 12, kEdit},
    {"BUTTON", 108, "Durchsuchen", 274, 23, 60, 14, kKnopf},
    {"BUTTON", -1, "Platzierung", 8, 46, 150, 48, kGruppe},
    {"BUTTON", 105, "nur auf der ersten Seite", 16, 60, 130, 10, kRadioAnfang},
    {"BUTTON", 1111, "auf allen Seiten", 16, 76, 130, 10, kRadio},
    {"BUTTON", -1, "Ausrichtung", 168, 46, 120, 64, kGruppe},
    {"BUTTON", 102, "links", 176, 60, 90, 10, kRadioAnfang},
    {"BUTTON", 103, "zentriert", 176, 76, 90, 10, kRadio},
    {"BUTTON", 104, "rechts", 176, 92, 90, 10, kRadio},
};

// ---- "Zahlenformat" ----
const TSteuerVorlage kZahlenformat[] = {
    {"BUTTON", -1, "Einstellungen", 8, 6, 160, 50, kGruppe},
    {"STATIC", -1, "Dezimaltrennzeichen", 16, 22, 90, 8, kText},
    {"EDIT", 4108, "", 120, 20, 20, 12, kEdit | WS_GROUP},
    {"STATIC", -1, "1000er-Trennzeichen", 16, 38, 90, 8, kText},
    {"EDIT", 4119, "", 120, 36, 20, 12, kEdit},
    {"BUTTON", -1, "Exponentialschreibweise", 8, 64, 160, 34, kGruppe},
    {"STATIC", -1, "Exponent", 16, 80, 90, 8, kText},
    {"EDIT", 4102, "", 120, 78, 20, 12, kEdit},
    {"BUTTON", -1, "Vorschau", 178, 6, 120, 34, kGruppe},
    {"EDIT", 4107, "", 186, 20, 100, 12, kEdit | ES_READONLY},
};

// ---- Address page (no tab) ----
const TSteuerVorlage kAdresse[] = {
    {"BUTTON", -1, "Adresse", 8, 6, 250, 96, kGruppe},
    {"EDIT", 101, "", 16, 20, 234, 12, kEdit | WS_GROUP},
    {"EDIT", 102, "", 16, 36, 234, 12, kEdit},
    {"EDIT", 103, "", 16, 52, 234, 12, kEdit},
    {"EDIT", 104, "", 16, 68, 234, 12, kEdit},
    {"EDIT", 105, "", 16, 84, 234, 12, kEdit},
};

// ---- "Text" ----
const TSteuerVorlage kTextSeite[] = {
    {"BUTTON", -1, "Auswahl", 8, 6, 160, 150, kGruppe},
    {"LISTBOX", 104, "", 16, 20, 144, 128, kListe},
    {"BUTTON", -1, "Vorschau", 178, 6, 160, 118, kGruppe},
    {"BUTTON", 108, "", 186, 20, 144, 96, kMuster},
    {"BUTTON", 103, "Schriftart", 218, 136, 80, 16, kKnopf},
};

// ---- "Unterlegung" ----
const TSteuerVorlage kUnterlegung[] = {
    {"BUTTON", -1, "Auswahl", 8, 6, 160, 150, kGruppe},
    {"LISTBOX", 104, "", 16, 20, 144, 80, kListe},
    {"STATIC", -1, "Farbe", 16, 110, 40, 8, kText},
    {"COMBOBOX", 103, "", 16, 122, 144, 140, kFarbKombi},
    {"BUTTON", -1, "Vorschau", 178, 6, 160, 118, kGruppe},
    {"BUTTON", 108, "", 186, 20, 144, 96, kMuster},
};

// ---- "Grafik" ----
const TSteuerVorlage kGrafik[] = {
    {"BUTTON", -1, "Auswahl", 8, 6, 160, 160, kGruppe},
    {"LISTBOX", 104, "", 16, 20, 144, 64, kListe},
    {"STATIC", -1, "Farbe", 16, 92, 40, 8, kText},
    {"COMBOBOX", 103, "", 16, 104, 144, 140, kFarbKombi},
    {"STATIC", -1, "Stift", 16, 126, 40, 8, kText},
    {"COMBOBOX", 105, "", 16, 138, 144, 120, kFarbKombi},
    {"BUTTON", -1, "Vorschau", 178, 6, 160, 118, kGruppe},
    {"BUTTON", 108, "", 186, 20, 144, 96, kMuster},
};

// ---- "Rahmen" ----
const TSteuerVorlage kRahmen[] = {
    {"BUTTON", -1, "Auswahl", 8, 6, 160, 130, kGruppe},
    {"STATIC", -1, "Rahmenart", 16, 20, 60, 8, kText},
    {"COMBOBOX", 103, "", 16, 32, 144, 70, kKombi},
    {"STATIC", -1, "Stiftdicke", 16, 56, 60, 8, kText},
    {"EDIT", 4102, "", 16, 68, 40, 12, kEdit},
    {"STATIC", -1, "Farbe", 16, 90, 60, 8, kText},
    {"COMBOBOX", 105, "", 16, 102, 144, 140, kFarbKombi},
    {"BUTTON", -1, "Vorschau", 178, 6, 160, 118, kGruppe},
    {"BUTTON", 108, "", 186, 20, 144, 96, kMuster},
};

// ---- "Kopf-/Fußzeile" ----
const TSteuerVorlage kKopfzeile[] = {
    {"BUTTON", -1, "Zeile", 8, 6, 110, 44, kGruppe},
    {"BUTTON", 129, "Kopfzeile", 16, 20, 80, 10, kRadioAnfang},
    {"BUTTON", 130, "Fußzeile", 16, 34, 80, 10, kRadio},
    {"BUTTON", -1, "Platzhalter", 128, 6, 210, 108, kGruppe},
    {"BUTTON", 119, "Seitenzahl", 136, 20, 70, 10, kCheck | WS_GROUP},
    {"COMBOBOX", 122, "", 212, 18, 118, 80, kKombi},
    {"BUTTON", 120, "Aktuelles Datum", 136, 36, 70, 10, kCheck},
    {"COMBOBOX", 125, "", 212, 34, 118, 80, kKombi},
    {"BUTTON", 121, "Dateiname", 136, 52, 70, 10, kCheck},
    {"BUTTON", 126, "Projektnummer", 136, 66, 70, 10, kCheck},
    {"BUTTON", 127, "Projekt-Datum", 136, 82, 70, 10, kCheck},
    {"COMBOBOX", 128, "", 212, 80, 118, 80, kKombi},
    {"BUTTON", 101, "Variante", 136, 98, 70, 10, kCheck},
    {"BUTTON", -1, "Text", 8, 120, 330, 44, kGruppe},
    {"STATIC", -1, "Links", 16, 132, 100, 8, kText},
    {"EDIT", 4105, "", 16, 144, 100, 12, kEdit | WS_GROUP},
    {"STATIC", -1, "Zentriert", 122, 132, 100, 8, SS_CENTER | kSicht},
    {"EDIT", 123, "", 122, 144, 100, 12, kEdit | ES_CENTER},
    {"STATIC", -1, "Rechts", 228, 132, 100, 8, SS_RIGHT | kSicht},
    {"EDIT", 124, "", 228, 144, 100, 12, kEdit | ES_RIGHT},
};

// Only the sheet template is a popup: captioned, modal-framed and centred, at 430 by 238 dialog
// units. Each page is a 400-by-170 child without a title. The page tables reuse ids such as 103,
// 104 and 108; each page class binds its controls by these ids, so an id in a table must match the
// id its class uses. The address page is registered like the others although no tab shows it.
const TDialogVorlage kVorlagen[] = {
    Vorlage(IDD_EINSTELLUNGEN, "Einstellungen", 430, 238, kBlatt,
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER),
    Vorlage(IDD_SEITE_EINRICHTEN, "", 400, 170, kSeiteEinrichten),
    Vorlage(IDD_LOGO_EINSTELLUNGEN, "", 400, 170, kLogo),
    Vorlage(IDD_ZAHLENFORMAT, "", 400, 170, kZahlenformat),
    Vorlage(IDD_ADRESSE, "", 400, 170, kAdresse),
    Vorlage(IDD_TEXT_EINSTELLUNGEN, "", 400, 170, kTextSeite),
    Vorlage(IDD_UNTERLEGUNG, "", 400, 170, kUnterlegung),
    Vorlage(IDD_GRAFIK_EINSTELLUNGEN, "", 400, 170, kGrafik),
    Vorlage(IDD_RAHMEN, "", 400, 170, kRahmen),
    Vorlage(IDD_KOPFZEILE, "", 400, 170, kKopfzeile),
};

} // namespace

// The static flag makes repeated calls register the templates only once. The first call registers
// all ten templates in table order, with nullptr as the first argument.
void LayoutBlattVorlagenRegistrieren() {
    static bool fertig = false;
    if (fertig) {
        return;
    }
    fertig = true;
    for (const TDialogVorlage& v : kVorlagen) {
        DialogVorlageRegistrieren(nullptr, v);
    }
}
