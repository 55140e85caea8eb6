/*
 * Builds the dialog templates of the climate frame, its three pages and the condensate assessment
 * dialog as constant tables, and registers them with the glyph bitmaps of the OK, Cancel and Help
 * buttons under the library's own module handle. Each dialog template points at an array of
 * control templates and carries that array's length from std::size, so a control added to an array
 * is counted without further edits. Registration runs at most once, and hosts then load every
 * template and bitmap through RarevoroModul(), so both sides must use that same handle.
 */
#include "moisture/klima_ressourcen.h"

#include "platform/kern/glyphen.h"
#include "platform/kern/ressourcen.h"
#include "platform/qt/dialog.h"

#include <iterator>

namespace {

// Only the address of this byte is used: it gives the library a handle that no other module
// shares, and its value never matters.
char modulKennung;

// Each control style below includes WS_VISIBLE, so every control of the templates shows as soon as
// its dialog is created.
constexpr DWORD kSichtbar = WS_VISIBLE;
constexpr DWORD kGruppe = BS_GROUPBOX | kSichtbar;
constexpr DWORD kRadio = BS_AUTORADIOBUTTON | kSichtbar;
// WS_GROUP starts a new group of radio buttons, so the arrow keys move only between that button
// and the plain kRadio buttons after it, up to the next control with WS_GROUP; WS_TABSTOP lets Tab
// land on the group.
constexpr DWORD kRadioAnfang = kRadio | WS_GROUP | WS_TABSTOP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | kSichtbar;
constexpr DWORD kEdit = WS_BORDER | WS_TABSTOP | kSichtbar;
// An edit with WS_GROUP also closes the radio group before it: on the page "Klimabedingungen",
// edit 123 ends the group of radios 118 and 117.
constexpr DWORD kEditAnfang = kEdit | WS_GROUP;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | kSichtbar;
constexpr DWORD kLinks = SS_LEFT | kSichtbar;
constexpr DWORD kRechts = SS_RIGHT | kSichtbar;
constexpr DWORD kMitte = SS_CENTER | kSichtbar;
// Style of the two top-level dialogs, the frame and the condensate assessment; the pages use
// WS_CHILD instead because they sit inside the frame.
constexpr DWORD kRahmenStil = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;

// ---- Frame "Klima" ----
const TSteuerVorlage kRahmenSteuer[] = {
    {"BUTTON", IDOK, "OK", 72, 228, 52, 16, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | kSichtbar},
    {"BUTTON", IDCANCEL, "Abbruch", 124, 228, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 176, 228, 52, 16, kKnopf},
};
// The frame is 318 by 255 units with its buttons on a row at y 228, below the pages that the
// property dialog places inside it; it has no controls of its own for the pages.
const TDialogVorlage kRahmen = {IDD_KLIMA_RAHMEN,
                                "Klima",
                                0,
                                0,
                                318,
                                255,
                                "MS Sans Serif",
                                8,
                                kRahmenStil,
                                kRahmenSteuer,
                                std::size(kRahmenSteuer)};

// ---- Page "Diffusionsnachweis führen" ----
const TSteuerVorlage kNachweisSteuer[] = {
    {"BUTTON", -1, "", 9, 12, 222, 122, kGruppe},
    {"BUTTON", 105, "", 9, 136, 222, 34, kGruppe},
    {"BUTTON", 117, "Diffusionsnachweis führen (Standardeinstellung)", 11, 23, 175, 10,
     kRadioAnfang},
    {"BUTTON", 119, "Diffusionsnachweis erfüllt nach DIN 4108-3:2001-7, 4.3", 11, 44, 196, 10,
     kRadio},
    {"BUTTON", 120, "Diffusionsnachweis nicht führen", 11, 66, 123, 10, kRadio},
    {"STATIC", -1, "Kommentar", 20, 92, 41, 8, kLinks},
    {"EDIT", 118, "", 20, 104, 137, 12, kEditAnfang | ES_AUTOHSCROLL},
    {"STATIC", 106, "Warnung \"Erhebliche Tauwassermenge\" ab Tauwassermenge von", 12, 146, 216, 8,
     kLinks},
    {"BUTTON", 123, "0.5 kg/m²", 18, 156, 54, 12, kRadioAnfang},
    {"BUTTON", 122, "1.0 kg/m²", 76, 156, 56, 12, kRadio},
};
// A page has no title or caption; WS_CHILD makes it a child of the frame, and the frame shows the
// tab text instead.
const TDialogVorlage kNachweis = {
    IDD_KLIMA_NACHWEIS,        "", 0, 0, 241, 183, "MS Sans Serif", 8, WS_CHILD, kNachweisSteuer,
    std::size(kNachweisSteuer)};

// ---- Page "Klimabedingungen" ----
const TSteuerVorlage kDatenSteuer[] = {
    {"BUTTON", -1, "Tauperiode", 10, 10, 146, 137, kGruppe},
    {"BUTTON", 101, "Berechnung der Ecktemperaturen nach", 14, 81, 138, 37, kGruppe},
    {"BUTTON", -1, "Verdunstungsperiode", 161, 10, 132, 137, kGruppe},
    {"BUTTON", -1, "Temperatur der Außen-Oberfläche", 165, 81, 124, 37, kGruppe},
    {"BUTTON", -1, "Kommentar", 115, 154, 170, 32, kGruppe},
    {"EDIT", 105, "", 70, 31, 20, 12, kEditAnfang},
    {"EDIT", 106, "", 102, 31, 20, 12, kEdit},
    {"EDIT", 107, "", 70, 46, 20, 12, kEdit},
    {"EDIT", 108, "", 102, 46, 20, 12, kEdit},
    {"EDIT", 113, "", 82, 63, 26, 12, kEdit},
    {"BUTTON", 102, "Formel nach Weber", 19, 94, 95, 10, kRadioAnfang},
    {"BUTTON", 103, "Formel nach Schild et al.", 19, 106, 109, 10, kRadio},
    {"EDIT", 114, "", 221, 31, 20, 12, kEditAnfang},
    {"EDIT", 115, "", 253, 31, 20, 12, kEdit},
    {"EDIT", 116, "", 221, 46, 20, 12, kEdit},
    {"EDIT", 109, "", 253, 46, 20, 12, kEdit},
    {"EDIT", 110, "", 234, 63, 26, 12, kEdit},
    {"BUTTON", 118, "Eingeben", 170, 94, 49, 10, kRadioAnfang},
    {"BUTTON", 117, "Berechnen", 170, 106, 51, 10, kRadio},
    {"EDIT", 123, "", 253, 94, 20, 12, kEditAnfang},
    {"BUTTON", 112, "Tauwasserausfall in Verdunstungs-", 165, 123, 125, 10, kCheck},
    {"BUTTON", 111, "DIN - Standardwerte", 10, 168, 77, 18, kKnopf | WS_GROUP},
    {"EDIT", 130, "", 118, 168, 163, 12, kEditAnfang | ES_AUTOHSCROLL},
    // Labels of the condensation period
    {"STATIC", -1, "Temperatur", 16, 33, 50, 8, kRechts},
    {"STATIC", -1, "rel. Luftfeuchte", 14, 46, 55, 8, kLinks},
    {"STATIC", -1, "innen", 68, 21, 24, 8, kMitte},
    {"STATIC", -1, "außen", 101, 21, 24, 8, kMitte},
    {"STATIC", -1, "Dauer", 49, 65, 30, 8, kRechts},
    {"STATIC", -1, "°C", 126, 33, 12, 8, kLinks},
    {"STATIC", -1, "%", 128, 48, 10, 8, kLinks},
    {"STATIC", -1, "h", 110, 65, 10, 8, kLinks},
    // Labels of the evaporation period
    {"STATIC", -1, "Temperatur", 174, 33, 45, 8, kRechts},
    {"STATIC", -1, "rel. Luftfeuchte", 166, 46, 54, 8, kLinks},
    {"STATIC", -1, "innen", 219, 21, 24, 8, kMitte},
    {"STATIC", -1, "außen", 251, 21, 24, 8, kMitte},
    {"STATIC", -1, "Dauer", 201, 65, 30, 8, kRechts},
    {"STATIC", -1, "°C", 276, 33, 12, 8, kLinks},
    {"STATIC", -1, "%", 277, 48, 10, 8, kLinks},
    {"STATIC", -1, "h", 263, 65, 10, 8, kLinks},
    {"STATIC", -1, "°C", 276, 95, 12, 8, kLinks},
    {"STATIC", -1, "periode berücksichtigen", 177, 135, 100, 8, kLinks},
};
// The ids on this page match the comments of the transfer record; ids 101 and 111 to 118 appear
// again, with other meanings, on the other pages, since each page has its own set of ids. Check
// box 112 carries the first half of its label, and the static text "periode berücksichtigen" below
// it carries the rest.
const TDialogVorlage kDaten = {
    IDD_KLIMA_DATEN,        "", 0, 0, 313, 194, "MS Sans Serif", 8, WS_CHILD, kDatenSteuer,
    std::size(kDatenSteuer)};

// ---- Page "Temperaturverlauf" ----
const TSteuerVorlage kTemperaturSteuer[] = {
    {"BUTTON", -1, "Winter", 10, 10, 146, 82, kGruppe},
    {"BUTTON", -1, "Sommer", 161, 10, 132, 82, kGruppe},
    {"EDIT", 105, "", 70, 31, 20, 12, kEditAnfang},
    {"EDIT", 106, "", 102, 31, 20, 12, kEdit},
    {"EDIT", 114, "", 221, 31, 20, 12, kEditAnfang},
    {"EDIT", 115, "", 253, 31, 20, 12, kEdit},
    {"EDIT", 109, "", 253, 59, 20, 12, kEdit},
    {"EDIT", 110, "", 253, 74, 20, 12, kEdit},
    {"BUTTON", 111, "Standardwerte", 10, 96, 77, 16, kKnopf | WS_GROUP},
    {"BUTTON", 101, "Für alle Bauteile übernehmen", 161, 96, 132, 16, kKnopf},
    {"STATIC", -1, "Temperatur", 16, 33, 50, 8, kLinks},
    {"STATIC", -1, "Temperatur", 174, 33, 45, 8, kLinks},
    {"STATIC", -1, "innen", 68, 21, 24, 8, kLinks},
    {"STATIC", -1, "innen", 219, 21, 24, 8, kLinks},
    {"STATIC", -1, "außen", 101, 21, 24, 8, kLinks},
    {"STATIC", -1, "außen", 251, 21, 24, 8, kLinks},
    {"STATIC", -1, "Oberflächentemperatur", 166, 49, 90, 8, kLinks},
    {"STATIC", -1, "- helle Oberfläche", 180, 61, 70, 8, kLinks},
    {"STATIC", -1, "- dunkle Oberfläche", 180, 75, 72, 8, kLinks},
    {"STATIC", -1, "°C", 126, 33, 12, 8, kLinks},
    {"STATIC", -1, "°C", 276, 33, 12, 8, kLinks},
    {"STATIC", -1, "°C", 277, 61, 12, 8, kLinks},
    {"STATIC", -1, "°C", 277, 76, 12, 8, kLinks},
};
// Same size as "Klimabedingungen", 313 by 194 units, and the edits sit in the same places, so the
// two pages line up in the frame.
const TDialogVorlage kTemperatur = {IDD_KLIMA_TEMPERATUR,
                                    "",
                                    0,
                                    0,
                                    313,
                                    194,
                                    "MS Sans Serif",
                                    8,
                                    WS_CHILD,
                                    kTemperaturSteuer,
                                    std::size(kTemperaturSteuer)};

// ---- Condensate assessment ----
const TSteuerVorlage kTauwasserSteuer[] = {
    {"BUTTON", -1, "", 6, 2, 269, 94, kGruppe},
    {"BUTTON", -1, "", 11, 45, 71, 45, kGruppe},
    {"STATIC", -1, "Erhebliche Tauwassermenge: ", 11, 12, 100, 8, kLinks},
    {"EDIT", 105, "", 111, 11, 32, 12, WS_BORDER | ES_READONLY | kSichtbar},
    {"STATIC", -1, "kg/m²", 147, 13, 27, 8, kLinks},
    {"STATIC", -1, "Prüfen Sie nach DIN 4108 Teil 3, 3.2.1 c) - e),", 10, 27, 259, 8, kLinks},
    {"STATIC", -1, "ob Tauwassermenge unbedenklich ist", 10, 36, 259, 8, kLinks},
    {"BUTTON", 101, "Nicht geprüft", 17, 52, 61, 10, kRadioAnfang},
    {"BUTTON", 102, "Unbedenklich", 17, 65, 61, 10, kRadio},
    {"BUTTON", 103, "Bedenklich", 17, 78, 62, 10, kRadio},
    {"STATIC", -1, "Kommentar", 95, 65, 46, 8, kLinks},
    {"EDIT", 104, "", 95, 76, 175, 12, kEditAnfang | ES_AUTOHSCROLL},
    // The shaded separator above the buttons.
    {"STATIC", -1, "", 11, 105, 256, 3, SS_ETCHEDHORZ | kSichtbar},
    {"BUTTON", IDOK, "OK", 55, 116, 52, 16, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | kSichtbar},
    {"BUTTON", IDCANCEL, "Abbruch", 107, 116, 52, 16, kKnopf},
    {"BUTTON", IDHELP, "Hilfe", 159, 116, 52, 16, kKnopf},
};
// This dialog stands alone, with its own caption and its own OK, Cancel and Help buttons; its edit
// 105 is read-only and has no tab stop, so it only shows the threshold.
const TDialogVorlage kTauwasser = {
    IDD_TAUWASSER,    "Erhebliche Tauwassermenge", 0, 0, 281, 146, "MS Sans Serif", 8, kRahmenStil,
    kTauwasserSteuer, std::size(kTauwasserSteuer)};

// Guard of RarevoroRessourcenRegistrieren; it stays true for the life of the process once set.
bool registriert = false;

} // namespace

// The handle is the address of modulKennung, so every call returns the same value.
HINSTANCE RarevoroModul() {
    return &modulKennung;
}

// Each dialog constructor calls this, so calling it several times has to be harmless; only the
// first call registers anything.
void RarevoroRessourcenRegistrieren() {
    if (registriert) {
        return;
    }
    // Set before the loop, so a call made while registration is still running also returns at
    // once.
    registriert = true;
    // Five templates in all: the frame, the three pages and the condensate assessment, each passed
    // as a pointer so that the table is not copied.
    for (const TDialogVorlage* v : {&kRahmen, &kNachweis, &kDaten, &kTemperatur, &kTauwasser}) {
        DialogVorlageRegistrieren(RarevoroModul(), *v);
    }
    // The same pictures as viruzo's standard buttons.
    BitmapRegistrieren(RarevoroModul(), BMP_GLYPH_OK, StandardGlyph(TStandardGlyph::Ok));
    // The bitmap ids must match those that KlimaRahmenErzeugen passes to its glyph buttons, or
    // those buttons would show no picture.
    BitmapRegistrieren(RarevoroModul(), BMP_GLYPH_ABBRUCH, StandardGlyph(TStandardGlyph::Abbruch));
    BitmapRegistrieren(RarevoroModul(), BMP_GLYPH_HILFE, StandardGlyph(TStandardGlyph::Hilfe));
}
