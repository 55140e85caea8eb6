// The pages "Text", "Unterlegung", "Grafik" and "Rahmen" of the layout settings sheet and
// their owner-drawn previews.
#include "main/report/layout_blatt.h"

#include "platform/kern/text.h"
#include "platform/system/standarddialoge.h"
#include "utilities/controls/valid.h"
#include "utilities/linien.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Clears the list before adding, so a page that fills its list again each time its data are shown
// keeps exactly `anzahl` entries. The Unterlegung page does this on every DatenAnzeigen. Each text
// is converted from UTF-8 to ANSI before it goes to the list.
void Eintragen(TListBox* liste, const char* const* texte, int anzahl) {
    liste->ClearList();
    for (int i = 0; i < anzahl; ++i) {
        liste->AddString(Utf8NachAnsi(texte[i]).c_str());
    }
}

// Zeroes the whole face-name buffer and then copies at most its size minus one. The name therefore
// always ends in a terminator, even when it is too long, and no characters from an earlier, longer
// face are left behind.
void GesichtSetzen(LOGFONT& lf, const char* name) {
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    std::strncpy(lf.lfFaceName, name, sizeof lf.lfFaceName - 1);
}

} // namespace

// ---- Previews -----------------------------------------------------------------------------

TTextODButton::TTextODButton(TWindow* parent, int resourceId)
    : TOwnerDrawButton(parent, resourceId) {
    Schrift.lfHeight = 14;
    Schrift.lfPitchAndFamily = 32;
    GesichtSetzen(Schrift, "Arial");
}

// Records the drawn rectangle in Zuletzt, fills it with Hintergrund and draws the sample text
// transparently in Textfarbe. An escapement of 900 (tenths of a degree, so upright text) draws "
// VTEXT " at the bottom of the rectangle; any other angle draws " MUSTERTEXT " centred in one
// line.
void TTextODButton::ODADrawEntire(DRAWITEMSTRUCT& dis) {
    TDC& dc = *dis.hDC;
    const TRect& r = dis.rcItem;
    Zuletzt = r;
    TFont font(Schrift);
    dc.SelectObject(font);
    dc.FillRect(r, TBrush(Hintergrund));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(Textfarbe);
    if (Schrift.lfEscapement == 900) {
        dc.DrawText(" VTEXT ", -1, r, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    } else {
        dc.DrawText(" MUSTERTEXT ", -1, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Puts the button's original font back before the local TFont goes out of scope at the end of
    // the method.
    dc.RestoreFont();
}

// Redraws only once the button has a window. Pages set the preview fields in their constructors
// and in DatenAnzeigen, before any window exists.
void TTextODButton::Neuzeichnen() {
    if (IsWindow()) {
        Invalidate(true);
    }
}

TGrafikODButton::TGrafikODButton(TWindow* parent, int resourceId)
    : TOwnerDrawButton(parent, resourceId) {}

// Mode 0 draws one diagonal sample line. It runs from 20 units in from the top-left corner to 20
// in from the bottom-right, using the pen Stift with its colour replaced by Stiftfarbe.
void TGrafikODButton::ODADrawEntire(DRAWITEMSTRUCT& dis) {
    TDC& dc = *dis.hDC;
    const TRect& r = dis.rcItem;
    Zuletzt = r;
    dc.FillRect(r, TBrush(Hintergrund));
    dc.SetBkMode(TRANSPARENT);
    if (Modus == 0) {
        LOGPEN lp = Stift;
        lp.lopnColor = Stiftfarbe;
        TPen stift(lp);
        dc.SelectObject(stift);
        dc.MoveTo(r.left + 20, r.top + 20);
        DrawLineTo(dc, TPoint(r.right - 20, r.bottom - 20), 10);
        dc.RestorePen();
        return;
    }
    // Any mode other than 0 or 1, or a frame kind outside 0..3, leaves only the filled background.
    // This covers the -1 an empty combo selection passes in.
    if (Modus != 1 || Rahmenart < 0 || Rahmenart > 3) {
        return;
    }
    // The frame pen takes only the width's x and the style from Stift; the colour comes from
    // Stiftfarbe.
    TPen stift(Stiftfarbe, int(Stift.lopnWidth.x), int(Stift.lopnStyle));
    dc.SelectObject(stift);
    // The null brush makes the boxes outlines only, so the background filled above stays visible
    // inside them.
    dc.SelectStockObject(NULL_BRUSH);
    // Kinds 2 and 3 use rounded corners. Kinds 0 and 2 draw one box. Kinds 1 and 3 split the area
    // into a 20-unit logo strip and a body below it. With a 100-unit-high rectangle, the strip
    // spans 10..30 and the body 30..90.
    const bool rund = Rahmenart >= 2;
    auto kasten = [&](const TRect& k, const char* text) {
        if (rund) {
            dc.RoundRect(k, TPoint(10, 10));
        } else {
            dc.Rectangle(k);
        }
        dc.DrawText(text, -1, k, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    if (Rahmenart == 0 || Rahmenart == 2) {
        kasten(TRect(r.left + 20, r.top + 10, r.right - 20, r.bottom - 10), " Text + Grafik ");
    } else {
        kasten(TRect(r.left + 20, r.top + 10, r.right - 20, r.top + 30), " Logo ");
        kasten(TRect(r.left + 20, r.top + 30, r.right - 20, r.bottom - 10), " Text + Grafik ");
    }
    // Brush and pen are restored before the local pen is destroyed on return.
    dc.RestoreBrush();
    dc.RestorePen();
}

void TGrafikODButton::Neuzeichnen() {
    if (IsWindow()) {
        Invalidate(true);
    }
}

// ---- "Text" -------------------------------------------------------------------------------

namespace {
// List entry i shows kTextEintraege[i] and edits the record font kTextSchriften[i]. Both arrays
// must keep the same order and length. kVertikal is the index of " Tabellen: Köpfe Vertikal ".
const char* const kTextEintraege[12] = {" Nachweise: Titel ",
                                        " Datenblätter: Kommentar ",
                                        " Datenblätter: Warnungen ",
                                        " Datenblätter: Fußnote ",
                                        " Tabellen: Köpfe ",
                                        " Tabellen: Köpfe Vertikal ",
                                        " Tabellen: Einheiten ",
                                        " Tabellen: Felder ",
                                        " Kopfzeile ",
                                        " Fußzeile ",
                                        " Grafik: Beschriftung ",
                                        " Glaser-Formel "};
const int kTextSchriften[12] = {SchriftTitel,     SchriftKommentar,    SchriftWarnung,
                                SchriftFussnote,  SchriftTabellenKopf, SchriftTabellenKopfVertikal,
                                SchriftEinheiten, SchriftTabelle,      SchriftKopfzeile,
                                SchriftFusszeile, SchriftBeschriftung, SchriftFormel};
constexpr int kVertikal = 5;
} // namespace

// Gives -1 for any entry outside 0..11, for example the -1 a list reports when nothing is
// selected.
int TTextEinstellungenDialog::SchriftVonEintrag(int eintrag) {
    return (eintrag >= 0 && eintrag < 12) ? kTextSchriften[eintrag] : -1;
}

// Copies all twelve fonts and colours out of the record here, before the page has a window.
// SaveData therefore writes the read values back even if the "Text" tab is never opened.
TTextEinstellungenDialog::TTextEinstellungenDialog(int resId, bool katalog)
    : TEinstellungenProperty(resId, katalog) {
    Texte.Lesen(false, !katalog);
    Liste = new TListBox(this, 104);
    Vorschau = new TTextODButton(this, 108);
    for (int i = 0; i < 12; ++i) {
        Schriften[i] = Texte.lf[kTextSchriften[i]];
        Farben[i] = Texte.Farbe[kTextSchriften[i]];
    }
}

// The event table is built once, on the first call. Events it does not handle go to the base page.
bool TTextEinstellungenDialog::Find(TEreignis& e) {
    using T = TTextEinstellungenDialog;
    static const TAntworten<T> tabelle =
        TAntworten<T>().Befehl(103, &T::CmSchriftart).Meldung(104, LBN_SELCHANGE, &T::LbnSelchange);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

// Fills the list first, then takes the record's fonts, then selects entry 0 and shows it. The list
// selection and Aktuell therefore agree from the start.
void TTextEinstellungenDialog::SetupWindow() {
    TPropertyPage::SetupWindow();
    Eintragen(Liste, kTextEintraege, 12);
    DatenAnzeigen();
    Liste->SetSelIndex(0);
    EintragZeigen(0);
}

// Only refreshes the working arrays from the record and resets the preview background. The
// preview's font and colour follow on the next EintragZeigen.
void TTextEinstellungenDialog::DatenAnzeigen() {
    for (int i = 0; i < 12; ++i) {
        Schriften[i] = Texte.lf[kTextSchriften[i]];
        Farben[i] = Texte.Farbe[kTextSchriften[i]];
    }
    Vorschau->Hintergrund = TColor(255, 255, 255);
}

// Ignores an out-of-range entry, so a missing list selection leaves Aktuell and the preview as
// they are.
void TTextEinstellungenDialog::EintragZeigen(int eintrag) {
    if (eintrag < 0 || eintrag >= 12) {
        return;
    }
    Aktuell = eintrag;
    Vorschau->Schrift = Schriften[eintrag];
    Vorschau->Textfarbe = Farben[eintrag];
    Vorschau->Neuzeichnen();
}

void TTextEinstellungenDialog::LbnSelchange() {
    EintragZeigen(Liste->GetSelIndex());
}

// Uses the list selection while the page has a window, and Aktuell otherwise. For an entry outside
// 0..11 it starts from a 14-high Arial; that result only reaches the preview and is never stored.
void TTextEinstellungenDialog::CmSchriftart() {
    const int sel = IsWindow() ? Liste->GetSelIndex() : Aktuell;
    LOGFONT lf{};
    TColor farbe(0, 0, 0);
    if (sel >= 0 && sel < 12) {
        lf = Schriften[sel];
        farbe = Farben[sel];
        // The vertical table-head entry is given 90-degree escapement and orientation here.
        if (sel == kVertikal) {
            lf.lfEscapement = lf.lfOrientation = 900;
        }
    } else {
        lf.lfHeight = 14;
        lf.lfPitchAndFamily = 32;
        GesichtSetzen(lf, "Arial");
    }
    TSchriftWahl wahl;
    wahl.familie = lf.lfFaceName;
    // The dialog gets the height without its sign, and weight 400 when the font leaves its weight
    // at 0.
    wahl.hoehe = std::abs(int(lf.lfHeight));
    wahl.gewicht = lf.lfWeight ? int(lf.lfWeight) : 400;
    wahl.kursiv = lf.lfItalic != 0;
    wahl.farbe = farbe;
    // A cancelled font dialog leaves arrays and preview untouched.
    if (!SchriftDialog(this, wahl)) {
        return;
    }
    GesichtSetzen(lf, wahl.familie.c_str());
    // The sign says whether the height is the cell's or the character's: it stays. The height
    // keeps to what reading the layout file accepts.
    const int hoehe = std::clamp(wahl.hoehe, 1, int(TBtTextGroessen::kSchrifthoeheGroesst));
    // Example: a font with lfHeight -12 for which 500 is chosen becomes minus the clamped height.
    // The sign stays negative and the size never exceeds kSchrifthoeheGroesst.
    lf.lfHeight = lf.lfHeight < 0 ? -hoehe : hoehe;
    lf.lfWeight = wahl.gewicht;
    lf.lfItalic = wahl.kursiv ? 1 : 0;
    if (sel >= 0 && sel < 12) {
        // The entry's font as the pages take it: its own angle, the face's width.
        TBtTextGroessen::SchriftVorgeben(kTextSchriften[sel], lf);
    }
    Vorschau->Schrift = lf;
    Vorschau->Textfarbe = wahl.farbe;
    // Only a valid entry keeps the new font and colour in the working arrays that SaveData writes.
    if (sel >= 0 && sel < 12) {
        Schriften[sel] = lf;
        Farben[sel] = wahl.farbe;
    }
    Vorschau->Neuzeichnen();
}

// Passes all twelve fonts and colours to the record first. The derived fonts below are then read
// from the record, after that loop.
int TTextEinstellungenDialog::SaveData() {
    for (int i = 0; i < 12; ++i) {
        Texte.SchriftSetzen(kTextSchriften[i], &Schriften[i]);
        Texte.Farbe[kTextSchriften[i]] = Farben[i];
    }
    // The symbol font is the table-head font with the face "Symbol" and the table-head colour.
    LOGFONT symbol = Texte.lf[SchriftTabellenKopf];
    GesichtSetzen(symbol, "Symbol");
    Texte.SymbolSetzen(&symbol);
    Texte.Farbe[SchriftSymbol] = Texte.Farbe[SchriftTabellenKopf];
    // The formula index font is the formula font with 4 added to lfHeight. For a character height
    // of -16 this gives -12, a smaller index.
    LOGFONT index = Texte.lf[SchriftFormel];
    index.lfHeight += 4;
    Texte.FormelIndexSetzen(&index);
    LOGFONT formelSymbol = Texte.lf[SchriftFormel];
    GesichtSetzen(formelSymbol, "Symbol");
    Texte.FormelSymbolSetzen(&formelSymbol);
    // The page reports 1 to the sheet only when GroessenSpeichern could write every file it had
    // to.
    return GroessenSpeichern(&Texte) ? 1 : 0;
}

// ---- "Unterlegung" ------------------------------------------------------------------------

namespace {
// The four entries map by index to Farben[0..3] and to the record's Farben[0..3].
const char* const kUnterlegungEintraege[4] = {" Titelseite ", " Projekt-/Bauteil: Köpfe ",
                                              " Tabellen-/Grafik: Köpfe",
                                              " Text, Anforderungen etc. "};
} // namespace

// Copies the four colours out of the record now, so SaveData has values even if this tab is never
// shown.
TUnterlegungDialog::TUnterlegungDialog(int resId, bool katalog)
    : TEinstellungenProperty(resId, katalog) {
    Unterlegung.Lesen(false, !katalog);
    Liste = new TListBox(this, 104);
    Farbe = new TColorComboBox(this, 103, 16, 16);
    Vorschau = new TTextODButton(this, 108);
    for (int i = 0; i < 4; ++i) {
        Farben[i] = Unterlegung.Farben[i];
    }
}

bool TUnterlegungDialog::Find(TEreignis& e) {
    using T = TUnterlegungDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Meldung(103, CBN_SELCHANGE, &T::FarbeGewaehlt)
                                             .Meldung(104, LBN_SELCHANGE, &T::LbnSelchange);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

// Always restarts at entry 0. Without a window it only updates data and preview fields. With one,
// it fills the list again, shows the first colour and selects entry 0.
void TUnterlegungDialog::DatenAnzeigen() {
    for (int i = 0; i < 4; ++i) {
        Farben[i] = Unterlegung.Farben[i];
    }
    Vorschau->Hintergrund = Farben[0];
    Aktuell = 0;
    if (!IsWindow()) {
        return;
    }
    Eintragen(Liste, kUnterlegungEintraege, 4);
    Farbe->FarbeZeigen(Farben[0]);
    Liste->SetSelIndex(0);
    Vorschau->Neuzeichnen();
}

void TUnterlegungDialog::EintragWaehlen(int eintrag) {
    if (eintrag < 0 || eintrag >= 4) {
        return;
    }
    Aktuell = eintrag;
    Farbe->FarbeZeigen(Farben[eintrag]);
    Vorschau->Hintergrund = Farben[eintrag];
    Vorschau->Neuzeichnen();
}

void TUnterlegungDialog::LbnSelchange() {
    EintragWaehlen(Liste->GetSelIndex());
}

// Stores the chosen colour under Aktuell. Aktuell stays within 0..3 because only DatenAnzeigen and
// the range-checked EintragWaehlen set it.
void TUnterlegungDialog::FarbeGewaehlt() {
    const TColor c(Farbe->GewaehlteFarbe());
    Vorschau->Hintergrund = c;
    Farben[Aktuell] = c;
    Vorschau->Neuzeichnen();
}

int TUnterlegungDialog::SaveData() {
    for (int i = 0; i < 4; ++i) {
        Unterlegung.Farben[i] = Farben[i];
    }
    return GroessenSpeichern(&Unterlegung) ? 1 : 0;
}

// ---- "Grafik" -----------------------------------------------------------------------------

namespace {
// List entries are ordered differently from the curve indices used by Farben and Stifte. kKurven
// maps entry to curve: entry 0 Dampfdruck is curve 3, entry 1 is curve 4, entry 2 is winter curve
// 0, and entries 3 and 4 are summer curves 1 and 2.
const char* const kGrafikEintraege[5] = {
    " Dampfdruck ", " Sättigungsdruck/Temperatur ", " Temperatur Winter ",
    " Temperatur Sommer, helle Oberfläche ", " Temperatur Sommer, dunkle Oberfläche "};
const int kKurven[5] = {3, 4, 0, 1, 2};
} // namespace

int TGrafikEinstellungenDialog::KurveVonEintrag(int eintrag) {
    return (eintrag >= 0 && eintrag < 5) ? kKurven[eintrag] : -1;
}

// Farben and Stifte are not filled here; DatenAnzeigen fills them, and it is first called from
// SetupWindow.
TGrafikEinstellungenDialog::TGrafikEinstellungenDialog(int resId, bool katalog)
    : TEinstellungenProperty(resId, katalog) {
    Grafik.Lesen(false, !katalog);
    Liste = new TListBox(this, 104);
    Farbe = new TColorComboBox(this, 103, 16, 16);
    Linie = new TLinesComboBox(this, 105, 16, 12);
    Vorschau = new TGrafikODButton(this, 108);
    Vorschau->Modus = 0;
}

bool TGrafikEinstellungenDialog::Find(TEreignis& e) {
    using T = TGrafikEinstellungenDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Meldung(103, CBN_SELCHANGE, &T::FarbeGewaehlt)
                                             .Meldung(105, CBN_SELCHANGE, &T::LinieGewaehlt)
                                             .Meldung(104, LBN_SELCHANGE, &T::LbnSelchange);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

// Aktuell is -1 while DatenAnzeigen fills the combos. Any colour or pen notification raised then
// maps to no curve and writes nothing. Aktuell becomes 0 afterwards, matching list entry 0, whose
// curve 3 DatenAnzeigen already shows.
void TGrafikEinstellungenDialog::SetupWindow() {
    TPropertyPage::SetupWindow();
    Aktuell = -1;
    Vorschau->Hintergrund = TColor(255, 255, 255);
    Eintragen(Liste, kGrafikEintraege, 5);
    DatenAnzeigen();
    Aktuell = 0;
    Liste->SetSelIndex(0);
    Vorschau->Modus = 0;
}

// Builds the arrays in curve order: 0 winter, 1 summer light, 2 summer dark, 3 vapour, 4
// saturation. It shows curve 3 because list entry 0 maps to it.
void TGrafikEinstellungenDialog::DatenAnzeigen() {
    const TBtGrafikGroessen& g = Grafik;
    const TColor farben[5] = {g.TemperaturWFarbe, g.TemperaturSHOFarbe, g.TemperaturSDOFarbe,
                              g.DampfdruckFarbe, g.SattdampfFarbe};
    const LOGPEN stifte[5] = {g.lpTemperaturW, g.lpTemperaturSHO, g.lpTemperaturSDO, g.lpDampf,
                              g.lpSattdampf};
    for (int i = 0; i < 5; ++i) {
        Farben[i] = farben[i];
        Stifte[i] = stifte[i];
    }
    Vorschau->Hintergrund = TColor(255, 255, 255);
    Vorschau->Stiftfarbe = Farben[3];
    Vorschau->Stift = Stifte[3];
    if (IsWindow()) {
        Farbe->FarbeZeigen(Farben[3]);
        Linie->LinieZeigen(Stifte[3]);
        Vorschau->Neuzeichnen();
    }
}

// Translates the list entry to its curve before reading colour and pen. For example, entry 2 shows
// Farben[0], the winter curve.
void TGrafikEinstellungenDialog::EintragWaehlen(int eintrag) {
    const int k = KurveVonEintrag(eintrag);
    if (k < 0) {
        return;
    }
    Aktuell = eintrag;
    Farbe->FarbeZeigen(Farben[k]);
    Vorschau->Stiftfarbe = Farben[k];
    Linie->LinieZeigen(Stifte[k]);
    Vorschau->Stift = Stifte[k];
    Vorschau->Neuzeichnen();
}

void TGrafikEinstellungenDialog::LbnSelchange() {
    EintragWaehlen(Liste->GetSelIndex());
}

// Writes into the curve of the current list entry, not into Farben[Aktuell].
void TGrafikEinstellungenDialog::FarbeGewaehlt() {
    const int k = KurveVonEintrag(Aktuell);
    if (k < 0) {
        return;
    }
    const TColor c(Farbe->GewaehlteFarbe());
    Vorschau->Stiftfarbe = c;
    Farben[k] = c;
    Vorschau->Neuzeichnen();
}

void TGrafikEinstellungenDialog::LinieGewaehlt() {
    const int k = KurveVonEintrag(Aktuell);
    if (k < 0) {
        return;
    }
    const LOGPEN lp = Linie->GewaehlteLinie();
    Vorschau->Stift = lp;
    Stifte[k] = lp;
    Vorschau->Neuzeichnen();
}

// Writes back by curve index. Each line setter gets only the pen width's x and the style; the
// colour goes through its own setter.
int TGrafikEinstellungenDialog::SaveData() {
    TBtGrafikGroessen& g = Grafik;
    auto breite = [this](int k) { return int(Stifte[k].lopnWidth.x); };
    auto stil = [this](int k) { return int(Stifte[k].lopnStyle); };
    g.TemperaturWFarbeSetzen(Farben[0]);
    g.TemperaturWLinieSetzen(breite(0), stil(0));
    g.TemperaturSHOFarbeSetzen(Farben[1]);
    g.TemperaturSHOLinieSetzen(breite(1), stil(1));
    g.TemperaturSDOFarbeSetzen(Farben[2]);
    g.TemperaturSDOLinieSetzen(breite(2), stil(2));
    g.DampfdruckFarbeSetzen(Farben[3]);
    g.DampfLinieSetzen(breite(3), stil(3));
    g.SattdampfFarbeSetzen(Farben[4]);
    g.SattdampfLinieSetzen(breite(4), stil(4));
    return GroessenSpeichern(&g) ? 1 : 0;
}

// ---- "Rahmen" -----------------------------------------------------------------------------

TRahmenDialog::TRahmenDialog(int resId, bool katalog) : TEinstellungenProperty(resId, katalog) {
    // Frame colour and kind are copied now. Pen thickness stays in the record until SaveData reads
    // it from the spin edit.
    Rahmen.Lesen(false, !katalog);
    Art = new TComboBox(this, 103);
    Farbe = new TColorComboBox(this, 105, 16, 16);
    Dicke = new TSpinEdit(this, 4102, 10);
    // Validator and spin limits both keep the thickness within 1..8.
    Dicke->SetValidator(new TQKSIntValidator(1, 8, "Stiftdicke"));
    Dicke->Schritt = 1;
    Dicke->Seitenschritt = 2;
    Dicke->Minimum = 1;
    Dicke->Maximum = 8;
    Vorschau = new TGrafikODButton(this, 108);
    Vorschau->Modus = 1;
    Rahmenfarbe = Rahmen.Farbe;
    Rahmenart = Rahmen.Rahmenart;
}

bool TRahmenDialog::Find(TEreignis& e) {
    using T = TRahmenDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Meldung(103, CBN_SELCHANGE, &T::ArtGewaehlt)
                                             .Meldung(105, CBN_SELCHANGE, &T::FarbeGewaehlt)
                                             .Meldung(4102, EN_CHANGE, &T::DickeGeaendert);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

// Combo entry i stands for frame kind i, for kinds 0..3.
void TRahmenDialog::SetupWindow() {
    TPropertyPage::SetupWindow();
    Vorschau->Hintergrund = TColor(255, 255, 255);
    Art->ClearList();
    for (const char* t : {" Rahmen 1 ", " Rahmen 2 ", " Rahmen 3 ", " Rahmen 4 "}) {
        Art->AddString(t);
    }
    DatenAnzeigen();
}

// The preview always draws the frame dashed. Its pen width in both directions is the stored
// thickness.
void TRahmenDialog::DatenAnzeigen() {
    Rahmenfarbe = Rahmen.Farbe;
    Rahmenart = Rahmen.Rahmenart;
    Vorschau->Hintergrund = TColor(255, 255, 255);
    Vorschau->Stiftfarbe = Rahmenfarbe;
    Vorschau->Modus = 1;
    Vorschau->Rahmenart = Rahmenart;
    Vorschau->Stift.lopnStyle = PS_DASH;
    Vorschau->Stift.lopnWidth.x = Vorschau->Stift.lopnWidth.y = Rahmen.Stiftdicke;
    if (!IsWindow()) {
        return;
    }
    Dicke->WertSetzen(Rahmen.Stiftdicke);
    Farbe->FarbeZeigen(Rahmenfarbe);
    Art->SetSelIndex(Rahmenart);
    Vorschau->Neuzeichnen();
}

// With no combo selection the kind becomes -1. The preview then shows only its background, and
// SaveData keeps the record's kind.
void TRahmenDialog::ArtGewaehlt() {
    Rahmenart = Art->GetSelIndex();
    Vorschau->Rahmenart = Rahmenart;
    Vorschau->Neuzeichnen();
}

void TRahmenDialog::FarbeGewaehlt() {
    Rahmenfarbe = TColor(Farbe->GewaehlteFarbe());
    Vorschau->Stiftfarbe = Rahmenfarbe;
    Vorschau->Neuzeichnen();
}

// Only changes the preview. The thickness goes into the record in SaveData, read from the spin
// edit.
void TRahmenDialog::DickeGeaendert() {
    Vorschau->Stift.lopnWidth.x = Vorschau->Stift.lopnWidth.y = Dicke->Wert();
    Vorschau->Neuzeichnen();
}

// Without a window the record's thickness stays as read. A kind outside 0..3 is not stored.
int TRahmenDialog::SaveData() {
    if (IsWindow()) {
        Rahmen.Stiftdicke = Dicke->Wert();
    }
    Rahmen.Farbe = Rahmenfarbe;
    if (Rahmenart >= 0 && Rahmenart <= 3) {
        Rahmen.Rahmenart = Rahmenart;
    }
    return GroessenSpeichern(&Rahmen) ? 1 : 0;
}
