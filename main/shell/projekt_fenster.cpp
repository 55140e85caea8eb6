/*
 * Builds and runs the project window: a fixed table of controls becomes both the in-memory dialog
 * template and the resize layout, and the dialog fills its two trees and results, saves an
 * automatic backup on a timer, and asks about saving before the project closes. Each control's
 * template rectangle is mapped to pixels once in SetupWindow and then shifted on every resize by
 * its TMitgang rule, relative to one of two design sizes picked by the system font height. Column
 * widths and the window size go to and from the program's settings file. TProjektWindow is the MDI
 * child that hosts the dialog, refreshes it when it is activated or told of a change, and ends the
 * process when it is destroyed.
 */
#include "main/shell/projekt_fenster.h"

#include "main/shell/aenderung_melden.h"
#include "main/shell/projekt_dateien.h"
#include "main/shell/projekteinstellungen.h"
#include "main/shell/shell_zustand.h"
#include "main/shell/viruzo_anwendung.h"
#include "main/shell/viruzo_client.h"
#include "model/dateifehler.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/profile.h"
#include "platform/kern/ressourcen.h"
#include "platform/kern/text.h"
#include "platform/qt/anwendung.h"
#include "platform/system/dateien.h"
#include "utilities/profilwerte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Style sets shared by the rows of kSteuer; every one includes WS_VISIBLE, so each control starts
// out shown.
constexpr DWORD kText = SS_LEFT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kWert = SS_RIGHT | SS_NOPREFIX | WS_VISIBLE;
constexpr DWORD kKnopf = BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE;
constexpr DWORD kGruppe = BS_GROUPBOX | WS_VISIBLE;
constexpr DWORD kWaagrecht = SS_ETCHEDHORZ | WS_VISIBLE;
constexpr DWORD kSenkrecht = SS_ETCHEDVERT | WS_VISIBLE;
constexpr DWORD kBaum = WS_BORDER | WS_TABSTOP | WS_VISIBLE;

using M = TMitgang;

// Every control of dialog 1002 with its class, text, template rectangle (left, top, right,
// bottom in dialog units), style and how it follows the window's size.
struct TProjektSteuer {
    // Control id; the layout code and the results display look controls up by this value.
    int id;
    const char* klasse;
    const char* text;
    // Template rectangle given as edges; VorlagenSteuer turns it into position and size, and
    // kProjektLayout keeps it as edges for the resize code.
    TRect r;
    DWORD stil;
    // Picks the branch of LayoutRechteck that moves or stretches this control.
    TMitgang mitgang;
};

// The row order must match kProjektLayout index for index, and each rectangle lies inside the 522
// by 284 dialog set in ProjektVorlage (no right edge beyond 515, no bottom beyond 272).
const TProjektSteuer kSteuer[] = {
    {IDC_AUFBAUBAUM, "SftTree/DLL", "", {4, 4, 313, 134}, kBaum, M::ObererBaum},
    {IDC_HUELLBAUM, "SftTree/DLL", "", {4, 156, 313, 254}, kBaum, M::UntererBaum},
    {515, "BUTTON", "", {4, 136, 22, 152}, kKnopf, M::ObereKnoepfe},
    {511, "BUTTON", "", {22, 136, 40, 152}, kKnopf, M::ObereKnoepfe},
    {512, "BUTTON", "", {40, 136, 58, 152}, kKnopf, M::ObereKnoepfe},
    {107, "BUTTON", "Neu", {58, 136, 92, 152}, kKnopf, M::ObereKnoepfe},
    {158, "BUTTON", "Ändern", {92, 136, 126, 152}, kKnopf, M::ObereKnoepfe},
    {104, "BUTTON", "Kopieren", {126, 136, 160, 152}, kKnopf, M::ObereKnoepfe},
    {109, "BUTTON", "Löschen", {160, 136, 194, 152}, kKnopf, M::ObereKnoepfe},
    {103, "BUTTON", "Aus Datenbank einfügen", {194, 136, 282, 152}, kKnopf, M::ObereKnoepfe},
    {108, "BUTTON", "", {282, 136, 298, 152}, kKnopf, M::ObereKnoepfe},
    {117, "BUTTON", "", {298, 136, 314, 152}, kKnopf, M::ObereKnoepfe},
    {115, "BUTTON", "", {4, 256, 22, 272}, kKnopf, M::UntereKnoepfe},
    {116, "BUTTON", "", {22, 256, 40, 272}, kKnopf, M::UntereKnoepfe},
    {119, "BUTTON", "", {40, 256, 58, 272}, kKnopf, M::UntereKnoepfe},
    {105, "BUTTON", "Neu", {58, 256, 92, 272}, kKnopf, M::UntereKnoepfe},
    {172, "BUTTON", "Ändern", {92, 256, 126, 272}, kKnopf, M::UntereKnoepfe},
    {118, "BUTTON", "Kopieren", {126, 256, 160, 272}, kKnopf, M::UntereKnoepfe},
    {106, "BUTTON", "Löschen", {160, 256, 194, 272}, kKnopf, M::UntereKnoepfe},
    {114, "BUTTON", "Bewegen", {194, 256, 282, 272}, kKnopf, M::UntereKnoepfe},
    {102, "BUTTON", "Projekteinstellungen", {318, 2, 514, 70}, kGruppe, M::RechteSeite},
    {112, "STATIC", "Projektnummer", {322, 13, 370, 21}, kText, M::RechteSeite},
    {125, "STATIC", "", {375, 13, 440, 21}, kText, M::RechteSeite},
    {141, "STATIC", "Bauvorhaben", {322, 24, 370, 32}, kText, M::RechteSeite},
    {122, "STATIC", "", {375, 24, 509, 32}, kText, M::RechteSeite},
    {142, "STATIC", "Baumaßnahme", {322, 35, 370, 43}, kText, M::RechteSeite},
    {123, "STATIC", "", {375, 34, 508, 50}, kText, M::RechteSeite},
    {161, "STATIC", "", {322, 51, 509, 67}, kText, M::RechteSeite},
    {160, "BUTTON", "Einstellen", {469, 6, 513, 22}, kKnopf, M::RechteSeite},
    {113, "BUTTON", "Nachweis", {317, 70, 514, 196}, kGruppe, M::RechteSeite},
    {129, "STATIC", "", {318, 93, 513, 94}, kWaagrecht, M::RechteSeite},
    {139, "STATIC", "", {318, 146, 513, 147}, kWaagrecht, M::RechteSeite},
    {133, "STATIC", "", {398, 94, 399, 195}, kSenkrecht, M::RechteSeite},
    {134, "STATIC", "", {444, 94, 445, 195}, kSenkrecht, M::RechteSeite},
    {138, "STATIC", "", {478, 132, 479, 182}, kSenkrecht, M::RechteSeite},
    {135, "STATIC", "", {318, 131, 513, 132}, kWaagrecht, M::RechteSeite},
    {128, "STATIC", "Verfahren", {322, 83, 465, 91}, kText, M::RechteSeite},
    {136, "STATIC", "Ve  Gebäudevolumen", {322, 108, 397, 116}, kText, M::RechteSeite},
    {101, "BUTTON", "Bearbeiten", {469, 78, 513, 94}, kKnopf, M::RechteSeite},
    {130, "STATIC", "A  Hüllflächen", {322, 97, 388, 105}, kText, M::RechteSeite},
    {137, "STATIC", "AN Gebäudenutzfl.", {322, 118, 394, 126}, kText, M::RechteSeite},
    {156, "STATIC", "", {399, 98, 442, 106}, kWert, M::RechteSeite},
    {157, "STATIC", "", {399, 108, 442, 116}, kWert, M::RechteSeite},
    {152, "STATIC", "", {399, 118, 442, 126}, kWert, M::RechteSeite},
    {153, "STATIC", "A/Ve =", {448, 108, 472, 117}, kText, M::RechteSeite},
    {155, "STATIC", "", {477, 108, 508, 117}, kText, M::RechteSeite},
    {150, "STATIC", "Vorhanden", {403, 134, 439, 144}, kText, M::RechteSeite},
    {151, "STATIC", "Zulässig", {448, 134, 476, 144}, kText, M::RechteSeite},
    {147, "STATIC", "Primärenergiebed. QP''", {322, 152, 394, 160}, kText, M::RechteSeite},
    {148,
     "STATIC",
     "spezifischer Transmiss- ionswärmebedarf HT'",
     {322, 162, 395, 178},
     kText,
     M::RechteSeite},
    {162, "STATIC", "", {405, 152, 441, 160}, kWert, M::RechteSeite},
    {170, "STATIC", "", {405, 164, 441, 172}, kWert, M::RechteSeite},
    {163, "STATIC", "", {447, 152, 475, 160}, kWert, M::RechteSeite},
    {171, "STATIC", "", {447, 164, 475, 172}, kWert, M::RechteSeite},
    {149, "STATIC", "kWh/m²a", {480, 152, 510, 160}, kText, M::RechteSeite},
    {168, "STATIC", "W/m²K", {480, 164, 503, 174}, kText, M::RechteSeite},
    {205, "STATIC", "Zusatz-Anforderung", {318, 205, 513, 213}, kText, M::RechteSeite},
    {IDC_ZUSATZANFORDERUNG,
     "COMBOBOX",
     "",
     {318, 213, 515, 268},
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_VISIBLE,
     M::RechteSeite},
    {126, "STATIC", "", {318, 183, 513, 184}, kWaagrecht, M::RechteSeite},
    {127, "STATIC", "Anlagenaufwandsz. eP", {322, 185, 395, 193}, kText, M::RechteSeite},
    {159, "STATIC", "Nachweis", {322, 240, 382, 248}, kText, M::RechteSeite},
    {111, "BUTTON", "Anzeigen", {469, 232, 513, 248}, kKnopf, M::RechteSeite},
    {169, "STATIC", "", {317, 248, 470, 272}, kText, M::RechteSeite},
    {124, "BUTTON", "", {469, 248, 513, 272}, kKnopf | WS_DISABLED, M::RechteSeite},
    {131, "STATIC", "", {411, 185, 441, 193}, kWert, M::RechteSeite},
};
// kProjektLayout is a 65-entry array filled by index from this table, so the count here must equal
// that size.
static_assert(std::size(kSteuer) == 65);

// Glyph buttons and their bitmaps (0: a glyph button without a picture).
struct TGlyph {
    // Control id of a button that the dialog constructor wraps in a TGlyphButton.
    int id;
    // Bitmap number passed to the TGlyphButton constructor.
    UINT bitmap;
};
// One TGlyphButton is created per entry; the results display later finds button 124 in that list
// to change its picture.
const TGlyph kGlyphen[] = {{515, 1515}, {511, 3517}, {512, 3512}, {108, 1}, {117, 2}, {115, 1515},
                           {116, 3517}, {119, 3512}, {160, 0},    {101, 0}, {111, 0}, {124, 3123}};

// Converts edges to position plus size, e.g. {4, 4, 313, 134} becomes x 4, y 4, width 309, height
// 130, all narrowed to short as the template entry needs.
std::vector<TSteuerVorlage> VorlagenSteuer() {
    std::vector<TSteuerVorlage> v;
    for (const TProjektSteuer& s : kSteuer) {
        v.push_back({s.klasse, s.id, s.text, short(s.r.left), short(s.r.top),
                     short(s.r.right - s.r.left), short(s.r.bottom - s.r.top), s.stil});
    }
    return v;
}

const std::vector<TSteuerVorlage>& ProjektSteuer() {
    // Built once and kept for the program's lifetime, because ProjektVorlage stores a pointer to
    // its data.
    static const std::vector<TSteuerVorlage> v = VorlagenSteuer();
    return v;
}

const TDialogVorlage& ProjektVorlage() {
    // Child dialog at 4,4 sized 522 by 284 dialog units in 8-point MS Sans Serif, so MapDialogRect
    // later scales every control rectangle by that font.
    static const TDialogVorlage v = {IDD_PROJEKT,
                                     "",
                                     4,
                                     4,
                                     522,
                                     284,
                                     "MS Sans Serif",
                                     8,
                                     WS_CHILD | WS_VISIBLE,
                                     ProjektSteuer().data(),
                                     ProjektSteuer().size()};
    return v;
}

bool GrosseSchrift() {
    // Decides between the two design sizes used by EntwurfsGroesse, LayoutRechteck and the default
    // window size.
    return SystemSchriftHoehe() > 18;
}

void Info(HWND owner, const char* textUtf8) {
    // The text is written in UTF-8 in the source and converted to the ANSI code page before
    // MessageBox shows it.
    MessageBox(owner, Utf8NachAnsi(textUtf8).c_str(), LadeText(7004).c_str(), MB_OK);
}

// A window size from the settings, cut to 0 .. 16384 pixels.
int ProfilZahl(const char* key, int standard) {
    // The value is read as unsigned and cast to int, so a negative setting can arrive here as a
    // negative int; the clamp then brings any value into 0 .. 16384.
    const int wert = int(GetPrivateProfileInt("Einstellungen", key, standard, kGebplanIni));
    return std::clamp(wert, 0, 16384);
}

void ProfilZahlSchreiben(const char* key, int wert) {
    char text[16];
    // Sixteen characters hold any int in decimal with its sign and terminator.
    std::snprintf(text, sizeof text, "%d", wert);
    WritePrivateProfileString("Einstellungen", key, text, kGebplanIni);
}

} // namespace

// Built once at start-up from kSteuer, entry i for row i, so a layout index and a table row always
// name the same control.
const std::array<TLayoutEintrag, 65> kProjektLayout = [] {
    std::array<TLayoutEintrag, 65> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = {kSteuer[i].id, kSteuer[i].r, kSteuer[i].mitgang};
    }
    return a;
}();

void ProjektDialogVorlageRegistrieren() {
    // No module handle is passed; the template is registered from the static description built in
    // this file.
    DialogVorlageRegistrieren(nullptr, ProjektVorlage());
}

namespace {

// Linear search over the 65 entries; an unknown id yields 0, the structure tree's entry, so
// callers pass only ids present in kSteuer.
std::size_t LayoutIndex(int id) {
    for (std::size_t i = 0; i < kProjektLayout.size(); ++i) {
        if (kProjektLayout[i].id == id) {
            return i;
        }
    }
    return 0;
}

} // namespace

TSize EntwurfsGroesse() {
    // Design client sizes in pixels; LayoutRechteck measures growth against the same two sizes,
    // and TProjektWindow falls back to them when no window size is stored.
    return GrosseSchrift() ? TSize(1050, 600) : TSize(780, 480);
}

TRect LayoutRechteck(const TRect& r, TMitgang mitgang, int w, int h, bool gross) {
    // W and H are how far the window exceeds the design size; e.g. small font with w 980 and h 580
    // gives W = 980 + 8 - 780 = 208 and H = 580 + 27 - 480 = 127.
    const int W = gross ? w + 8 - 1050 : w + 8 - 780;
    const int H = gross ? h + 32 - 600 : h + 27 - 480;
    // Half the extra height goes to each tree; with H 127, H2 is 63, integer division dropping the
    // odd pixel, and a window smaller than design gives negative values that shrink.
    const int H2 = H / 2;
    switch (mitgang) {
    case TMitgang::ObererBaum:
        // The upper tree keeps its top-left corner, widens by W and grows by half the extra
        // height.
        return TRect(r.left, r.top, r.right + W, r.bottom + H2);
    case TMitgang::UntererBaum:
        // The lower tree moves down by H2 and grows by H2, so its bottom moves by 2 * H2, which is
        // H or one pixel less.
        return TRect(r.left, r.top + H2, r.right + W, r.bottom + H2 + H2);
    case TMitgang::ObereKnoepfe:
        // The upper buttons follow the bottom of the upper tree and keep their size.
        return TRect(r.left, r.top + H2, r.right, r.bottom + H2);
    case TMitgang::UntereKnoepfe:
        // The lower buttons follow the bottom of the window and keep their size.
        return TRect(r.left, r.top + H, r.right, r.bottom + H);
    case TMitgang::RechteSeite:
        // The right-hand panel only slides sideways by W; its vertical positions never change,
        // which LayoutAnpassen relies on when it reads tops from layout_ unmoved.
        return TRect(r.left + W, r.top, r.right + W, r.bottom);
    }
    // Reached only for a TMitgang value outside the five cases; the rectangle then stays as given.
    return r;
}

void StatusProjektZeigen() {
    // Without a status bar or an open project there is nothing to show; StatusKeinProjekt handles
    // the no-project case.
    if (!StatusZeile || !OffenesProjekt) {
        return;
    }
    // Three status fields: the project file, the current variant's name (empty when the project
    // has none), and the changed marker.
    StatusZeile->SetFeldText(StatusZeile->ProjektFeld,
                             (LadeText(7062) + ": " + OffenesProjekt->GetFileName(1)).c_str());
    StatusZeile->SetFeldText(StatusZeile->VarianteFeld, OffenesProjekt->AktuellesProjekt
                                                            ? OffenesProjekt->AktuellesProjekt->Name
                                                            : "");
    StatusZeile->SetFeldText(StatusZeile->GeaendertFeld,
                             LadeText(ProjektGeaendert ? 7061 : 7073).c_str());
}

void StatusKeinProjekt(bool auchGeaendert) {
    if (!StatusZeile) {
        return;
    }
    StatusZeile->SetFeldText(StatusZeile->ProjektFeld, LadeText(7074).c_str());
    StatusZeile->SetFeldText(StatusZeile->VarianteFeld, "");
    // Only the "No" path of CanClose passes true, since the other paths leave the changed field to
    // what it already shows.
    if (auchGeaendert) {
        StatusZeile->SetFeldText(StatusZeile->GeaendertFeld, LadeText(7073).c_str());
    }
}

// ---- TProjektDialog ---------------------------------------------------------------------

TProjektDialog::TProjektDialog(TWindow* parent, int resId) : TDialog(parent, resId) {
    // The template is registered before any window is made from dialog id resId.
    ProjektDialogVorlageRegistrieren();
    // The two trees and the list of defects are wrapped by the ids that kSteuer gives them.
    aufbauBaum_ = new TSftTree(this, IDC_AUFBAUBAUM);
    huellBaum_ = new TSftTree(this, IDC_HUELLBAUM);
    zusatzanforderung_ = new TComboBox(this, IDC_ZUSATZANFORDERUNG);
    for (const TGlyph& g : kGlyphen) {
        glyphen_.push_back(new TGlyphButton(this, g.id, g.bitmap));
    }
    // Column widths are read now so that BaeumeEinrichten can apply them when the window is set
    // up.
    SpaltenLesen();
}

TProjektDialog::~TProjektDialog() = default;

void TProjektDialog::SpaltenLesen() {
    // The default "0,0,0" leaves the first width at 0, which BaeumeUndZeitgeberEinrichten takes as
    // the sign to fit the columns to their contents.
    char text[29] = {};
    GetPrivateProfileString("Einstellungen", "ProjektWindowSp", "0,0,0", text, sizeof text,
                            kGebplanIni);
    // Zero-initialized, so a value the parse leaves unset stays 0.
    int werte[3] = {};
    ProfileParseIntegers(text, werte, 3);
    for (int i = 0; i < 3; ++i) {
        huellSpalten_[std::size_t(i)] = werte[i];
    }
    char rbt[29] = {};
    // The structure tree stores only its first column; 290 is used when the setting is absent.
    GetPrivateProfileString("Einstellungen", "ProjektWindowSpRBt", "290", rbt, sizeof rbt,
                            kGebplanIni);
    int wert = 0;
    ProfileParseIntegers(rbt, &wert, 1);
    aufbauSpalte_ = wert;
}

void TProjektDialog::SpaltenSchreiben() {
    // Live widths are taken only while the tree window exists; otherwise the widths read at
    // construction are written back unchanged.
    std::vector<int> h = huellBaum_->IsWindow() ? huellBaum_->Spaltenbreiten() : std::vector<int>{};
    // Only the first three columns are kept; the fourth, the area column, is always created with
    // width -1 in BaeumeEinrichten.
    for (std::size_t i = 0; i < 3 && i < h.size(); ++i) {
        huellSpalten_[i] = h[i];
    }
    std::vector<int> a =
        aufbauBaum_->IsWindow() ? aufbauBaum_->Spaltenbreiten() : std::vector<int>{};
    if (!a.empty()) {
        aufbauSpalte_ = a[0];
    }
    char text[64] = {};
    // The same buffer serves both writes, each call writing its own text into it before that
    // write.
    ProfileMakeIntegers(text, sizeof text, huellSpalten_.data(), 3);
    WritePrivateProfileString("Einstellungen", "ProjektWindowSp", text, kGebplanIni);
    ProfileMakeIntegers(text, sizeof text, &aufbauSpalte_, 1);
    WritePrivateProfileString("Einstellungen", "ProjektWindowSpRBt", text, kGebplanIni);
}

void TProjektDialog::BaeumeEinrichten() {
    // 8 points at the screen's vertical resolution (96 dpi).
    const TFont schrift("MS Sans Serif", -(8 * 96 / 72), 0, 0, 0, FW_NORMAL);
    TBitmap bilder[3] = {LoadBitmap(nullptr, 51), LoadBitmap(nullptr, 52), LoadBitmap(nullptr, 53)};
    TBaumFarben farben;
    farben.hintergrund = RGB(255, 255, 255);

    // The titles stay in this array until the function ends, because each TBaumSpalte holds only a
    // c_str pointer into them while SpaltenSetzen runs.
    const std::string huellTitel[4] = {LadeText(7177), LadeText(7178), LadeText(7132),
                                       LadeText(7109) + " [m" + Utf8NachAnsi("²") + "]"};
    TBaumSpalte huell[4];
    for (int i = 0; i < 4; ++i) {
        huell[i].titel = huellTitel[i].c_str();
        // The three stored widths go to the first three columns; the fourth gets -1.
        huell[i].breite = i < 3 ? huellSpalten_[std::size_t(i)] : -1;
    }
    // The area column is right-aligned so that its numbers line up.
    huell[3].ausrichtung = BL_RECHTS;
    huellBaum_->BilderSetzen(bilder);
    huellBaum_->SpaltenSetzen(huell, 4);
    huellBaum_->SchriftSetzen(schrift);
    huellBaum_->FarbenSetzen(farben);

    const std::string aufbauTitel[2] = {LadeText(7179),
                                        LadeText(7180) + " [W/m" + Utf8NachAnsi("²") + "K]"};
    TBaumSpalte aufbau[2];
    aufbau[0].titel = aufbauTitel[0].c_str();
    // The name column takes the stored width; the value column gets -1 and is right-aligned like
    // the area column.
    aufbau[0].breite = aufbauSpalte_;
    aufbau[1].titel = aufbauTitel[1].c_str();
    aufbau[1].breite = -1;
    aufbau[1].ausrichtung = BL_RECHTS;
    aufbauBaum_->BilderSetzen(bilder);
    aufbauBaum_->SpaltenSetzen(aufbau, 2);
    aufbauBaum_->SchriftSetzen(schrift);
    aufbauBaum_->FarbenSetzen(farben);
}

void TProjektDialog::SetupWindow() {
    // The base setup comes first so that the controls exist and MapDialogRect has a window to
    // measure with.
    TDialog::SetupWindow();
    // Must precede BaeumeUndZeitgeberEinrichten: ErgebnisseAnzeigen calls LayoutAnpassen, which
    // does nothing until layoutBereit_ is set.
    LayoutVorbereiten();
    // The envelope tree allows dragging items out and within the tree; the structure tree only out
    // of it.
    huellBaum_->ZiehartenSetzen(BL_ZIEHEN_HERAUS | BL_ZIEHEN_INNEN);
    aufbauBaum_->ZiehartenSetzen(BL_ZIEHEN_HERAUS);
    BaeumeUndZeitgeberEinrichten();
    // A final pass with the real client size places every control, including the results fields
    // filled just before.
    LayoutAnpassen(GetClientRect().Size());
}

void TProjektDialog::BaeumeUndZeitgeberEinrichten() {
    BaeumeEinrichten();
    // The results come before the trees so that the list of defects is filled and sized before the
    // envelope rows it points at are built.
    ErgebnisseAnzeigen();
    HuellflaechenBaumFuellen();
    // A stored first width of 0 lets the columns of the envelope tree fit their contents.
    if (huellSpalten_[0] == 0) {
        huellBaum_->SpaltenAnpassen(-1);
        // Runs only after HuellflaechenBaumFuellen, so the fit measures rows that are really in
        // the tree.
        huellBaum_->SpalteEinpassen(2);
    }
    BauteilaufbautenBaumFuellen();
    if (AutoSpeichern) {
        // The tick counter starts from zero with each setup, so the first backup comes one full
        // interval later.
        Minuten = 0;
        // SetTimer returns 0 when no timer could be made; the user is told and no backup is
        // written.
        if (SetTimer(ID_AUTOSAVE_TIMER, kAutosaveTakt) == 0) {
            MessageBox(GetHandle(), LadeText(7003).c_str(), LadeText(7004).c_str(), MB_OK);
        }
    }
}

void TProjektDialog::LayoutVorbereiten() {
    const TSize entwurf = EntwurfsGroesse();
    // Slot 0 keeps the design size; control i is stored at i + 1, so every lookup into layout_
    // adds one.
    layout_[0] = TRect(0, 0, entwurf.cx, entwurf.cy);
    for (std::size_t i = 0; i < kProjektLayout.size(); ++i) {
        TRect r = kProjektLayout[i].vorlage;
        // Dialog units become pixels here, once; resizes only shift these pixel rectangles and
        // never map again.
        MapDialogRect(r);
        layout_[i + 1] = r;
    }
    layoutBereit_ = true;
}

void TProjektDialog::LayoutAnpassen(const TSize& groesse) {
    // Resize messages that arrive before LayoutVorbereiten has run are ignored.
    if (!layoutBereit_) {
        return;
    }
    const bool gross = GrosseSchrift();
    // Set only by the verdict's branch below and applied to caption 159 after the loop, once every
    // control has been placed.
    bool beschriftungVerdeckt = false;
    for (std::size_t i = 0; i < kProjektLayout.size(); ++i) {
        TWindow* st = GetDlgItem(kProjektLayout[i].id);
        // A row without a control in this dialog is skipped and keeps no position.
        if (!st) {
            continue;
        }
        TRect r = LayoutRechteck(layout_[i + 1], kProjektLayout[i].mitgang, groesse.cx, groesse.cy,
                                 gross);
        // Without the list of defects the line above it takes the list's room down to the
        // button beside the verdict: a long reason why the balance does not run wraps there
        // instead of being cut off.
        if (kProjektLayout[i].id == 205 && !ergebnisse_.listeSichtbar) {
            // The button's top is read from layout_ without moving it: both belong to the
            // right-hand panel, which never moves vertically.
            r.bottom = std::max(r.bottom, layout_[LayoutIndex(111) + 1].top - 1);
            // A reason longer than that takes the room above it, up to the frame of the
            // proof's figures, so that it is read whole.
            if (auto* feld = dynamic_cast<TStatic*>(st)) {
                const int bedarf = feld->TextHoehe(r.Width());
                const int oben = layout_[LayoutIndex(113) + 1].bottom + 1;
                if (bedarf > r.Height()) {
                    // The top rises to make room for the text but stops at the frame's bottom;
                    // e.g. top 400, bottom 500, need 150, frame 380 gives max(380, 350) = 380, and
                    // a top already above the frame keeps its place.
                    r.top = std::max(std::min(r.top, oben), r.bottom - bedarf);
                }
            }
        }
        // A verdict longer than its field (it names what keeps the proof from being complete)
        // takes the room of its caption above it, beside the button, so that it is read whole;
        // the caption gives way, the verdict names the proof itself.
        if (kProjektLayout[i].id == 169) {
            auto* feld = dynamic_cast<TStatic*>(st);
            if (feld && feld->TextHoehe(r.Width()) > r.Height()) {
                // The button is moved first with LayoutRechteck, since its left edge shifts with
                // the width of the window.
                const std::size_t k = LayoutIndex(111);
                const TRect knopf = LayoutRechteck(layout_[k + 1], kProjektLayout[k].mitgang,
                                                   groesse.cx, groesse.cy, gross);
                r.right = std::min(r.right, knopf.left - 1);
                // The height is measured again at the narrowed width, and the top never goes above
                // the button's top.
                r.top = std::max(knopf.top, r.bottom - feld->TextHoehe(r.Width()));
                // The caption is hidden only when the raised verdict reaches up past its bottom.
                beschriftungVerdeckt = r.top < layout_[LayoutIndex(159) + 1].bottom;
            }
        }
        // Every control the loop reaches is placed, changed or not, and keeps its place in the tab
        // order.
        st->SetWindowPos(nullptr, r, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (TWindow* beschriftung = GetDlgItem(159)) {
        // Shown again on any pass where the verdict fits, so a wider window brings the caption
        // back.
        beschriftung->ShowWindow(beschriftungVerdeckt ? SW_HIDE : SW_SHOW);
    }
}

void TProjektDialog::EvSize(UINT sizeType, const TSize& size) {
    TDialog::EvSize(sizeType, size);
    // A minimized window reports a zero client size, which would crush every control; the last
    // layout stays until it is restored.
    if (sizeType != SIZE_MINIMIZED) {
        LayoutAnpassen(size);
    }
}

void TProjektDialog::EvTimer(UINT) {
    // Each tick of the autosave timer counts toward the next backup.
    AutosaveTick();
}

void TProjektDialog::AutosaveTick() {
    ++Minuten;
    // Counts ticks until SpeicherIntervall is reached; AutosaveLaeuft blocks a second save while
    // the message box of a first one runs its own message loop and lets timer messages through.
    if (Minuten < SpeicherIntervall || !OffenesProjekt || AutosaveLaeuft) {
        return;
    }
    // The file name is made only once per session of backups; later ticks overwrite the same file.
    if (!AutosaveVorhanden) {
        char ordner[260] = {};
        AutosaveDatei[0] = 0;
        if (GetTempPath(sizeof ordner, ordner) > 0) {
            // With 0 as the unique number GetTempFileName also creates the empty file, which
            // DateiVorhanden then confirms.
            GetTempFileName(ordner, "BT0", 0, AutosaveDatei);
        }
    }
    if (AutosaveDatei[0] == 0 || !DateiVorhanden(AutosaveDatei)) {
        Info(GetHandle(), "Temporäre Datei konnte nicht angelegt werden");
        AutosaveVorhanden = false;
        // After a failure the count starts again, so the next try comes a full interval later.
        Minuten = 0;
        return;
    }
    AutosaveLaeuft = true;
    std::string hinweis;
    if (StatusZeile) {
        // The current hint is kept and restored after saving, so the status bar shows what it did
        // before.
        hinweis = StatusZeile->GetHintText();
        StatusZeile->SetHintText(Utf8NachAnsi("Automatisches Speichern").c_str());
    }
    TWindow* haupt = TApplication::Aktuelle() ? TApplication::Aktuelle()->GetMainWindow() : nullptr;
    if (haupt) {
        haupt->SetCursor(IDC_WAIT);
    }
    // The project is written to a temporary file beside the copy and renamed over it, so a
    // copy is always a whole project file.
    const bool gespeichert = OffenesProjekt->Speichern(AutosaveDatei);
    if (haupt) {
        haupt->SetCursor(IDC_ARROW);
    }
    if (StatusZeile) {
        StatusZeile->SetHintText(hinweis.c_str());
    }
    // Set even when the save failed, so the file is reused next time and AutosaveDateiLoeschen
    // removes it at close.
    AutosaveVorhanden = true;
    Minuten = 0;
    if (gespeichert) {
        AutosaveFehlerGemeldet = false;
    } else if (!AutosaveFehlerGemeldet) {
        // Told once until a copy is written again; the next interval tries anew.
        AutosaveFehlerGemeldet = true;
        std::string text = Utf8NachAnsi("Die automatische Sicherungskopie konnte nicht "
                                        "gespeichert werden.");
        // The reason is added only when DateiFehlerText gives one for the project's last error.
        const std::string grund = DateiFehlerText(OffenesProjekt->LetzterFehler);
        if (!grund.empty()) {
            text += "\n" + grund;
        }
        text += "\n" + Utf8NachAnsi("Das automatische Speichern wird im nächsten Intervall "
                                    "erneut versucht.");
        MessageBox(GetHandle(), text.c_str(), LadeText(7004).c_str(), MB_OK | MB_ICONWARNING);
    }
    // Cleared on every path past the guard, including after the warning box, so the next interval
    // can save again.
    AutosaveLaeuft = false;
}

void TProjektDialog::AutosaveDateiLoeschen() {
    // Nothing to remove before the first backup has been attempted.
    if (!AutosaveVorhanden) {
        return;
    }
    DeleteFile(AutosaveDatei);
    // Side files that share the backup's base name are removed with it.
    ZusatzdateienLoeschen(DateiBasis(AutosaveDatei));
    AutosaveVorhanden = false;
}

void TProjektDialog::ProjekteinstellungenAendern() {
    ProjekteinstellungenBearbeiten(*this);
}

void TProjektDialog::Aktualisieren() {
    // The results come first; the two trees and the status bar follow from the same current
    // variant.
    ErgebnisseAnzeigen();
    HuellflaechenBaumFuellen();
    BauteilaufbautenBaumFuellen();
    StatusProjektZeigen();
}

bool TProjektDialog::BearbeitungsfensterSchliessen(bool ausgabefenster) {
    // MDI children close through their own Schliessen and are not deleted here; any other window
    // is destroyed and deleted once it agrees to close.
    auto schliessen = [](TWindow* f) {
        auto* kind = dynamic_cast<TMDIChild*>(f);
        if (kind) {
            // A window that refuses is brought to the front so the user sees which one stopped the
            // close.
            if (!kind->Schliessen()) {
                kind->BringWindowToTop();
                return false;
            }
            return true;
        }
        if (!f->CanClose()) {
            f->BringWindowToTop();
            return false;
        }
        f->Destroy();
        delete f;
        return true;
    };
    for (TFensterListe* liste : {&BauteilWindows, &FensterWindows}) {
        // The loop walks a copy because each closed window is erased from the live list.
        TFensterListe kopie = *liste;
        for (TWindow* f : kopie) {
            if (!schliessen(f)) {
                // The first refusal ends the whole call; windows not yet reached stay open and in
                // their lists.
                return false;
            }
            auto& l = *liste;
            l.erase(std::remove(l.begin(), l.end(), f), l.end());
        }
    }
    // The two room windows are single pointers, cleared once their window has closed.
    for (TWindow** f : {&SWRaumWindow, &SWA1RaumWindow}) {
        if (*f) {
            if (!schliessen(*f)) {
                return false;
            }
            *f = nullptr;
        }
    }
    // CanClose passes false and closes the report windows itself at the point that suits each
    // answer.
    if (ausgabefenster) {
        AusgabefensterSchliessen();
    }
    return true;
}

void TProjektDialog::AusgabefensterSchliessen() {
    // Every report and diagram window of the project, found in the shell's registry.
    AusgabefensterAlleSchliessen();
}

bool TProjektDialog::AusgabefensterOffen() const {
    // True while the shell's registry of report windows lists any window.
    return !Ausgabefenster().empty();
}

bool TProjektDialog::CanClose() {
    // The editors first: their answers decide whether the project changed. The report windows
    // lose nothing by staying open, so they close only once the project really closes (a
    // cancelled save question leaves them as they were).
    if (!BearbeitungsfensterSchliessen(false) || !TDialog::CanClose()) {
        return false;
    }
    // Column widths are saved once the editors have closed, whether or not a project is open.
    SpaltenSchreiben();
    if (!ProjektGeoeffnet || !OffenesProjekt) {
        AusgabefensterSchliessen();
        return true;
    }
    // Taken before the lambda runs, since the lambda deletes OffenesProjekt and its path with it.
    const std::string basis = DateiBasis(OffenesProjekt->ProjektPfad());
    // The shared end of every path that closes the project: backup removed, project freed, open
    // flag cleared, and the layout's project path brought into line.
    auto schliessen = [this] {
        AutosaveDateiLoeschen();
        delete OffenesProjekt;
        OffenesProjekt = nullptr;
        ProjektGeoeffnet = 0;
        LayoutProjektpfadAbgleichen();
    };
    if (!ProjektGeaendert) {
        AusgabefensterSchliessen();
        // An unchanged project needs no restore; its working copies of the side files are only
        // removed.
        if (!ArbeitskopienLoeschen(basis)) {
            Info(GetHandle(),
                 "Sicherungskopien der Datenblatt-Dateien konnten nicht gelöscht werden");
        }
        schliessen();
        StatusKeinProjekt(false);
        return true;
    }
    char text[250];
    std::snprintf(text, sizeof text,
                  Utf8NachAnsi("Projekt \"%s\" wurde verändert.\nProjekt speichern?").c_str(),
                  OffenesProjekt->GetFileName(1).c_str());
    int antwort =
        MessageBox(GetHandle(), text, LadeText(7001).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
    // Cancel leaves the project, its editors' answers and its report windows exactly as they were.
    if (antwort == IDCANCEL) {
        return false;
    }
    // The report windows write their page files as they close: before the save takes them and
    // before "No" puts them back.
    AusgabefensterSchliessen();
    if (antwort == IDYES) {
        // A failed save keeps the project open, and it can still be saved or closed again.
        if (!ProjektSpeichern()) {
            return false;
        }
        if (!ArbeitskopienLoeschen(basis)) {
            Info(GetHandle(),
                 "Sicherungskopien der Datenblatt-Dateien konnten nicht gelöscht werden");
        }
        schliessen();
        StatusKeinProjekt(false);
        return true;
    }
    // No: the side files go back to their state at opening (or at the last save).
    ProjektGeoeffnet = 0;
    // Passes true so that the changed field is reset as well, since ProjektGeaendert is cleared
    // only further down.
    StatusKeinProjekt(true);
    if (ProjektUnbenannt) {
        // An unnamed project's side files live under the program folder and are deleted outright
        // rather than restored.
        if (!ZusatzdateienLoeschen(std::string(ProgrammPfad) + LadeText(7182))) {
            Info(GetHandle(), "Dateien unbenannt.* konnten nicht entfernt werden");
        }
    } else {
        // Only side files that have a working copy are put back; one without a copy is left as
        // it is, so that a failed copy at opening never costs the user a file.
        if (!ZusatzdateienWiederherstellen(basis)) {
            Info(GetHandle(),
                 "Sicherungskopien der Datenblatt-Dateien konnten nicht wieder hergestellt werden");
        } else if (!ArbeitskopienLoeschen(basis)) {
            Info(GetHandle(),
                 "Sicherungskopien der Datenblatt-Dateien konnten nicht gelöscht werden");
        }
    }
    ProjektGeaendert = 0;
    schliessen();
    return true;
}

void TProjektDialog::CmEnter() {
    // Enter only ends an edit of a tree label; the dialog never closes on it.
    if (EditFeld) {
        // The tree is chosen before EditierenBeenden, which may change EditHuell.
        TSftTree* baum = EditHuell ? huellBaum_ : aufbauBaum_;
        if (EditierenBeenden()) {
            baum->SetFocus();
        }
    }
}

void TProjektDialog::CmProjektSchliessen() {
    if (client_) {
        // Escape (IDCANCEL) closes the project through the MDI client, so the window's own close
        // path runs.
        client_->CmProjektSchliessen();
    }
}

void TProjektDialog::CmEinstellen() {
    ProjekteinstellungenAendern();
}

bool TProjektDialog::Find(TEreignis& e) {
    using D = TProjektDialog;
    // Built once on first use and shared by all dialogs; several ids lead to one handler so that a
    // button and menu items act alike.
    static const TAntworten<D> tabelle = [] {
        TAntworten<D> t;
        t.Befehl(IDOK, &D::CmEnter)
            .Befehl(IDCANCEL, &D::CmProjektSchliessen)
            .Befehl(160, &D::CmEinstellen)
            .Befehl(5001, &D::CmEinstellen)
            .Befehl(6101, &D::CmEinstellen)
            .Befehl(101, &D::ProjektbauteileErstellen)
            .Befehl(1010, &D::CmSpeichern)
            .Befehl(1020, &D::CmSpeichernUnter)
            .Befehl(6100, &D::VariantenVerwalten)
            .Befehl(3030, &D::InDatenbankSpeichern)
            .Befehl(12207, &D::InDatenbankSpeichern)
            .Befehl(511, &D::AufbauAlleAufklappen)
            .Befehl(515, &D::AufbauAlleZuklappen)
            .Befehl(116, &D::HuellAlleAufklappen)
            .Befehl(115, &D::HuellAlleZuklappen)
            .Befehl(512, &D::Markieren)
            .Befehl(12005, &D::Markieren)
            .Befehl(12105, &D::Markieren)
            .Befehl(12209, &D::Markieren)
            .Befehl(119, &D::AufbauMarkieren)
            .Meldung(IDC_ZUSATZANFORDERUNG, CBN_SELCHANGE, &D::ZusatzanforderungAnzeigen);
        // Enable handlers are kept apart from command handlers, so 12207 has both a command and an
        // enable check.
        for (UINT id : {12202u, 12203u, 11845u, 12207u, 12208u}) {
            t.Freigabe(id, &D::CeKeineGruppe);
        }
        t.Freigabe(11844, &D::CePBauteil)
            .Freigabe(11842, &D::CePBauteil)
            .Freigabe(11846, &D::CeRBauteil)
            .Freigabe(11843, &D::CeRBauteil)
            .Freigabe(12205, &D::CeHuellZuordnen)
            .Freigabe(12206, &D::CeNeuZuordnen);
        // Both trees get the same set of notifications; h picks the envelope or structure handler,
        // while edit end, edit cancel and drag cancel share one handler.
        for (UINT baum : {UINT(IDC_HUELLBAUM), UINT(IDC_AUFBAUBAUM)}) {
            const bool h = baum == UINT(IDC_HUELLBAUM);
            t.Meldung(baum, BLN_AUSWAHL, h ? &D::EvHuellAuswahl : &D::EvAufbauAuswahl)
                .Meldung(baum, BLN_FOKUS, h ? &D::EvHuellFokus : &D::EvAufbauFokus)
                .Meldung(baum, BLN_AUFKLAPPEN_MAUS,
                         h ? &D::HuellZeileAufklappen : &D::AufbauZeileAufklappen)
                .Meldung(baum, BLN_AUFKLAPPEN_TASTE,
                         h ? &D::HuellZeileAufklappen : &D::AufbauZeileAufklappen)
                .Meldung(baum, BLN_ZELLE_DOPPELKLICK,
                         h ? &D::EvHuellEditieren : &D::EvAufbauEditieren)
                .Meldung(baum, BLN_EDIT_ENDE, &D::EvEditEnde)
                .Meldung(baum, BLN_EDIT_ABBRUCH, &D::EvEditAbbruch)
                .Meldung(baum, BLN_KONTEXT_TASTE, h ? &D::EvHuellKontext : &D::EvAufbauKontext)
                .Meldung(baum, BLN_KONTEXT_MAUS, h ? &D::EvHuellKontext : &D::EvAufbauKontext)
                .Meldung(baum, BLN_ZIEHEN_BEGINN, h ? &D::HuellZiehen : &D::AufbauZiehen)
                .Meldung(baum, BLN_ZIEHEN, h ? &D::HuellZiehen : &D::AufbauZiehen)
                .Meldung(baum, BLN_ABLEGEN, h ? &D::HuellAblegen : &D::AufbauAblegen)
                .Meldung(baum, BLN_ZIEHEN_ABBRUCH, &D::ZiehenAbbrechen);
        }
        return t;
    }();
    // The first handler that takes the event stops the search; this table is asked before the
    // tree, proof and measurement tables and then the base class.
    return tabelle.Suchen(this, e) || BaumBefehleFind(e) || NachweisBefehleFind(e) ||
           AufmassBefehleFind(e) || TDialog::Find(e);
}

// ---- TProjektWindow ---------------------------------------------------------------------

TProjektWindow::TProjektWindow(TMDIClient& client, const char* title, TProjektDialog* dialog)
    : TMDIChild(client, title, dialog), client_(dynamic_cast<rarezevORARuzori*>(&client)),
      dialog_(dialog) {
    // On screens narrower than the design width for the current font the window starts maximized.
    const bool gross = GrosseSchrift();
    const int bildschirm = GetSystemMetrics(SM_CXSCREEN);
    if ((gross && bildschirm < 1100) || (!gross && bildschirm < 1000)) {
        Attr.Style |= WS_MAXIMIZE;
    }
    breite_ = ProfilZahl("ProjektWindowX", 0);
    hoehe_ = ProfilZahl("ProjektWindowY", 0);
    // When either stored size is 0, as on a first start, both take the design size.
    if (breite_ == 0 || hoehe_ == 0) {
        breite_ = gross ? 1050 : 780;
        hoehe_ = gross ? 600 : 480;
    }
    Attr.W = breite_;
    Attr.H = hoehe_;
    // Used as the size to store if the window is never created.
    normal_ = TRect(0, 0, breite_, hoehe_);
}

TProjektWindow::~TProjektWindow() {
    if (IsWindow()) {
        // While the window still exists its restored size is taken; otherwise the one saved in
        // CleanupWindow is kept.
        normal_ = GetNormalRect();
    }
    ProfilZahlSchreiben("ProjektWindowX", normal_.Width());
    ProfilZahlSchreiben("ProjektWindowY", normal_.Height());
    // The global pointer is cleared only when it still points at this window.
    if (ProjektWindow == this) {
        ProjektWindow = nullptr;
    }
    // While the program ends the client may be going already: then it is no client of ours.
    if (auto* c = dynamic_cast<rarezevORARuzori*>(GetParent()); c && c->ProjektDialog == dialog_) {
        c->ProjektDialog = nullptr;
    }
    // The program lives as long as its project window.
    ProzessBeenden(0);
}

// The base setup runs first so that the window exists before its minimum size is set and it is
// shown maximized.
void TProjektWindow::SetupWindow() {
    TMDIChild::SetupWindow();
    // The window cannot be made smaller than the design size for the current font.
    SetMindestgroesse(EntwurfsGroesse());
    if (Attr.Style & WS_MAXIMIZE) {
        ShowWindow(SW_SHOWMAXIMIZED);
    }
}

void TProjektWindow::CleanupWindow() {
    // Saved while the handle still exists, for the destructor to write to the settings.
    normal_ = GetNormalRect();
    TMDIChild::CleanupWindow();
}

void TProjektWindow::EvMDIActivate(HWND aktiviert, HWND deaktiviert) {
    TMDIChild::EvMDIActivate(aktiviert, deaktiviert);
    // Only activating this window with a project open refreshes the dialog; deactivation and other
    // children are ignored.
    if (ProjektGeoeffnet && aktiviert == GetHandle() && dialog_) {
        dialog_->Aktualisieren();
    }
}

LRESULT TProjektWindow::EvProjektGeaendert(WPARAM, LPARAM) {
    if (dialog_) {
        // Refreshes the dialog whenever WM_PROJEKT_GEAENDERT reaches the window; the message's
        // arguments are not used.
        dialog_->Aktualisieren();
    }
    return 0;
}

bool TProjektWindow::Find(TEreignis& e) {
    // Built once; any message not in it goes to the MDI child's own handling.
    static const TAntworten<TProjektWindow> tabelle = TAntworten<TProjektWindow>().Nachricht(
        WM_PROJEKT_GEAENDERT, &TProjektWindow::EvProjektGeaendert);
    return tabelle.Suchen(this, e) || TMDIChild::Find(e);
}
