/*
 * Implements the pages of the report layout settings sheet, the sheet itself and the command that
 * runs it. Each page reads its settings record in its constructor, puts the record into its
 * controls only once its window exists, and in SaveData reads the controls back before
 * GroessenSpeichern writes the record. The page setup page converts margins between page units and
 * centimetres with two factors that are shared in this file and switched by CmFaktorenSetzen for
 * landscape. The sheet creates all nine pages, adds tabs for eight of them and handles the "as
 * default" and "defaults" buttons. EinstellungenBearbeiten builds the sheet, runs it and, on OK,
 * applies the number separators and tells the windows to lay out again.
 */
#include "main/report/layout_blatt.h"

#include "main/report/berichtsbefehle_dienste.h"
#include "main/report/datenwindow.h"
#include "main/report/kopfzeilen_seite.h"
#include "main/report/layout_vorrat.h"
#include "main/shell/dialog_knoepfe.h"
#include "main/shell/shell_zustand.h"
#include "model/dateifehler.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"
#include "platform/system/dateien.h"
#include "platform/system/standarddialoge.h"
#include "utilities/controls/valid.h"
#include "utilities/odiruzi.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// ---- Centimetres per page unit ----------------------------------------------------------------

namespace {
// Centimetres per unit down the page: 29.7 cm spread over 1260 units, so 1260 units give 29.7 cm.
// These are the portrait values until CmFaktorenSetzen changes them.
double cmRunter = 29.7 / 1260;
double cmQuer = 21.0 / 891;

// The buffer is zeroed first, and at most groesse - 1 characters are copied, so the result is
// always terminated and longer text is cut off. groesse must be at least 1.
void Kopieren(char* ziel, std::size_t groesse, const std::string& text) {
    std::memset(ziel, 0, groesse);
    std::strncpy(ziel, text.c_str(), groesse - 1);
}
} // namespace

// Landscape swaps the two factors, so the 21.0/891 factor then runs down the page. InCm,
// InEinheiten and the margin limits all read these factors, so they must be set before a page
// setup page is constructed.
void CmFaktorenSetzen(bool quer) {
    cmRunter = quer ? 21.0 / 891 : 29.7 / 1260;
    cmQuer = quer ? 29.7 / 1260 : 21.0 / 891;
}
double CmProEinheitRunter() {
    return cmRunter;
}
double CmProEinheitQuer() {
    return cmQuer;
}

// Turns the record's coded fields into 0/1 flags for the logo page's transfer buffer. A Plazierung
// or Orientierung outside its range sets no flag in that group. Example: Orientierung 2 gives
// Rechts 1, Links 0, Zentriert 0.
TLogoTransfer LogoTransferAus(const TLogoGroessen& g) {
    TLogoTransfer t{};
    Kopieren(t.Datei, sizeof t.Datei, g.LogoFilename);
    t.Einbinden = g.LogoInclude == 1 ? 1 : 0;
    t.ErsteSeite = g.Plazierung == 0 ? 1 : 0;
    t.AlleSeiten = g.Plazierung == 1 ? 1 : 0;
    t.Links = g.Orientierung == 0 ? 1 : 0;
    t.Zentriert = g.Orientierung == 1 ? 1 : 0;
    t.Rechts = g.Orientierung == 2 ? 1 : 0;
    return t;
}

// ---- Base page ----------------------------------------------------------------------------

TEinstellungenProperty::TEinstellungenProperty(int resId, bool katalog)
    : TPropertyPage((LayoutBlattVorlagenRegistrieren(), resId)), Katalog(katalog) {}

// The controls exist only after the base setup, which is why DatenAnzeigen comes second. Before
// that point the pages' DatenAnzeigen returns at once.
void TEinstellungenProperty::SetupWindow() {
    TPropertyPage::SetupWindow();
    DatenAnzeigen();
}

// When AlsStandard is set, the record is first written as the default with (true, true). The
// current settings are always written with (false, !Katalog). If a write fails, datei holds the
// file that failed last; an empty name leads to the text about the missing user folder.
bool TEinstellungenProperty::GroessenSpeichern(TIniEinstellungenGroessen* g) {
    bool ok = true;
    std::string datei;
    if (AlsStandard && !g->Schreiben(true, true)) {
        ok = false;
        datei = TIniEinstellungenGroessen::SchreibDateiErmitteln(true, true);
    }
    if (!g->Schreiben(false, !Katalog)) {
        ok = false;
        datei = TIniEinstellungenGroessen::SchreibDateiErmitteln(false, !Katalog);
    }
    // Both writes are tried before this point, so one message covers either failure or both.
    if (!ok) {
        // The sheet stays open: the user may cancel or try again.
        const std::string text =
            datei.empty()
                ? Utf8NachAnsi("Die Einstellungen konnten nicht gespeichert werden.\n") +
                      DateiFehlerText(TDateiFehler::Aus(TFehlerGrund::KeinBenutzerordner))
                : Utf8NachAnsi("Die Einstellungen konnten nicht gespeichert werden:\n") + datei;
        MessageBox(text.c_str(), LadeText(7021).c_str(), MB_OK | MB_ICONSTOP);
    }
    return ok;
}

// Reads with the same (true, true) pair that GroessenSpeichern uses for the default, then shows
// the result. Pages that keep working copies override this method so those copies are refreshed
// too.
void TEinstellungenProperty::StandardLaden() {
    Groessen().Lesen(true, true);
    DatenAnzeigen();
}

// ---- "Seite einrichten" -------------------------------------------------------------------

namespace {
// Control ids of the top, bottom, left and right margins, in the order of the margin arrays in
// DatenAnzeigen and SaveData.
const int kRandIds[4] = {4101, 4102, 4103, 4104};
// The fields as a refusal names them.
const char* const kRandNamen[4] = {"Seitenrand oben in cm", "Seitenrand unten in cm",
                                   "Seitenrand links in cm", "Seitenrand rechts in cm"};
// Top and bottom run down the page, left and right across it.
const bool kSenkrecht[4] = {true, true, false, false};
} // namespace

// The record is read with (false, !katalog), the same pair that GroessenSpeichern writes.
TSeiteEinrichtenDialog::TSeiteEinrichtenDialog(int resId, bool katalog)
    : TEinstellungenProperty(resId, katalog) {
    Seite.Lesen(false, !katalog);
    for (int i = 0; i < 4; ++i) {
        // No margin beyond the one reading takes, in whole millimetres of either direction.
        const int groesst =
            kSenkrecht[i] ? TBtSeitenGroessen::kRandGroesst : TBtSeitenGroessen::kRandQuerGroesst;
        // The smaller of the two factors is used, so the limit holds whichever way the page lies.
        // Example: a limit of 200 units times 21.0/891 ≈ 4.714 cm, floored to 4.7.
        const double groesstCm =
            std::floor(groesst * std::min(CmProEinheitRunter(), CmProEinheitQuer()) * 10) / 10;
        Raender[i] = new TDoubleSpinEdit(this, kRandIds[i], 10);
        Raender[i]->SetValidator(new TDoubleValidator(0, groesstCm, kRandNamen[i]));
        Raender[i]->Schritt = 0.1;
        Raender[i]->Seitenschritt = 1.0;
        Raender[i]->Minimum = 0.0;
        Raender[i]->Maximum = groesstCm;
    }
    Umrandung = new TCheckBox(this, 4106);
    Kopfzeile = new TCheckBox(this, 4112);
    Fusszeile = new TCheckBox(this, 4113);
    Schichtgrafik = new TCheckBox(this, 121);
    Temperaturgrafik = new TCheckBox(this, 4110);
    Feuchte = new TCheckBox(this, 101);
    Glasergrafik = new TCheckBox(this, 4109);
    Glaserformeln = new TCheckBox(this, 4107);
    Eingabefelder = new TCheckBox(this, 4105);
}

// Example: 100 units down a portrait page give 100 × 29.7/1260 ≈ 2.357 cm.
double TSeiteEinrichtenDialog::InCm(int einheiten, bool senkrecht) {
    return einheiten * (senkrecht ? CmProEinheitRunter() : CmProEinheitQuer());
}

// Example: 1.0 cm across a portrait page gives 1.0 / (21.0/891) ≈ 42.43, truncated to 42 units.
int TSeiteEinrichtenDialog::InEinheiten(double cm, bool senkrecht) {
    const double f = senkrecht ? CmProEinheitRunter() : CmProEinheitQuer();
    // Truncated toward zero; the small allowance keeps a value that came from whole units
    // (and lost a last bit on the way) at those units.
    return int(cm / f + 1e-9);
}

// The table is built on the first call and shared by every instance. An id with no entry falls
// through to the base class.
bool TSeiteEinrichtenDialog::Find(TEreignis& e) {
    using T = TSeiteEinrichtenDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(4106, &T::CmUmrandung)
                                             .Befehl(4112, &T::CmKopfzeile)
                                             .Befehl(4113, &T::CmFusszeile)
                                             .Befehl(4110, &T::CmTemperaturgrafik)
                                             .Befehl(4105, &T::CmEingabefelder)
                                             .Befehl(4107, &T::CmGlaserformeln)
                                             .Befehl(121, &T::CmSchichtgrafik)
                                             .Befehl(101, &T::CmFeuchte)
                                             .Befehl(4109, &T::CmGlasergrafik);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

// The three dependent boxes follow Schichtgrafik first, then the moisture setting decides the two
// glazing boxes. Example: Schichtgrafik 0 with FeuchteDaten 1 leaves Temperaturgrafik disabled but
// both glazing boxes enabled.
void TSeiteEinrichtenDialog::DatenAnzeigen() {
    if (!IsWindow()) {
        return;
    }
    const int raender[4] = {Seite.Oben, Seite.Unten, Seite.Links, Seite.Rechts};
    for (int i = 0; i < 4; ++i) {
        Raender[i]->WertSetzen(InCm(raender[i], kSenkrecht[i]));
    }
    auto zeigen = [](TCheckBox* b, int feld) {
        b->SetCheck(feld == 1 ? BF_CHECKED : BF_UNCHECKED);
    };
    zeigen(Umrandung, Seite.Seitenumrandung);
    zeigen(Kopfzeile, Seite.Kopfzeile);
    zeigen(Fusszeile, Seite.Fusszeile);
    zeigen(Schichtgrafik, Seite.Schichtgrafik);
    zeigen(Temperaturgrafik, Seite.Temperaturgrafik);
    zeigen(Glasergrafik, Seite.Glasergrafik);
    zeigen(Eingabefelder, Seite.Eingabefelder);
    zeigen(Glaserformeln, Seite.Glaserformeln);
    zeigen(Feuchte, Seite.FeuchteDaten);
    const bool schicht = Seite.Schichtgrafik == 1;
    Temperaturgrafik->EnableWindow(schicht);
    Glasergrafik->EnableWindow(schicht);
    Glaserformeln->EnableWindow(schicht);
    // This must come after the Schichtgrafik block so that the moisture setting wins for the
    // glazing boxes.
    if (Seite.FeuchteDaten == 1) {
        Glasergrafik->EnableWindow(true);
        Glaserformeln->EnableWindow(true);
    } else {
        // Only the boxes are cleared here; Seite.Glasergrafik and Seite.Glaserformeln keep their
        // values.
        Glasergrafik->Uncheck();
        Glaserformeln->Uncheck();
        Glasergrafik->EnableWindow(false);
        Glaserformeln->EnableWindow(false);
    }
}

// Stores 1 for a checked box and 0 for any other state.
void TSeiteEinrichtenDialog::Schalter(TCheckBox* box, int& feld) {
    feld = box->GetCheck() == BF_CHECKED ? 1 : 0;
}

namespace {
// A dependent box is checked and enabled by the same flag, so switching its parent off clears and
// locks it, and switching the parent on checks all of them.
void Folgen(TCheckBox* b, bool an) {
    b->SetCheck(an ? BF_CHECKED : BF_UNCHECKED);
    b->EnableWindow(an);
}
} // namespace

// Sets the record fields together with the boxes. FeuchteDaten is not consulted, so the glazing
// boxes follow Schichtgrafik here.
void TSeiteEinrichtenDialog::CmSchichtgrafik() {
    const int an = Schichtgrafik->GetCheck() == BF_CHECKED ? 1 : 0;
    Seite.Schichtgrafik = Seite.Temperaturgrafik = Seite.Glasergrafik = Seite.Glaserformeln = an;
    Folgen(Temperaturgrafik, an);
    Folgen(Glasergrafik, an);
    Folgen(Glaserformeln, an);
}

// Temperaturgrafik is left as it is; only the two glazing settings follow the moisture box.
void TSeiteEinrichtenDialog::CmFeuchte() {
    const int an = Feuchte->GetCheck() == BF_CHECKED ? 1 : 0;
    Seite.FeuchteDaten = Seite.Glasergrafik = Seite.Glaserformeln = an;
    Folgen(Glasergrafik, an);
    Folgen(Glaserformeln, an);
}

// Only the glazing formulas follow the glazing graphic.
void TSeiteEinrichtenDialog::CmGlasergrafik() {
    const int an = Glasergrafik->GetCheck() == BF_CHECKED ? 1 : 0;
    Seite.Glasergrafik = Seite.Glaserformeln = an;
    Folgen(Glaserformeln, an);
}

// Only the margins are read from controls here. A page whose window was never created saves the
// margins as they were read.
int TSeiteEinrichtenDialog::SaveData() {
    if (IsWindow()) {
        int* raender[4] = {&Seite.Oben, &Seite.Unten, &Seite.Links, &Seite.Rechts};
        for (int i = 0; i < 4; ++i) {
            // What the edit shows, typed or stepped.
            *raender[i] = InEinheiten(Raender[i]->Wert(), kSenkrecht[i]);
        }
    }
    // Returns 1 to let the sheet close and 0 when a write failed.
    return GroessenSpeichern(&Seite) ? 1 : 0;
}

// ---- "Logo" -------------------------------------------------------------------------------

TLogoEinstellungenDialog::TLogoEinstellungenDialog(int resId, bool katalog, TLogoTransfer* transfer)
    : TEinstellungenProperty(resId, katalog) {
    // Include, Plazierung and Orientierung are working copies that DatenAnzeigen shows. SaveData
    // reads the buttons instead of these copies.
    Logo.Lesen(false, !katalog);
    // In the order of the transfer record's fields.
    Datei = new TEdit(this, 107, 260);
    Einbinden = new TCheckBox(this, 109);
    ErsteSeite = new TRadioButton(this, 105);
    AlleSeiten = new TRadioButton(this, 1111);
    Links = new TRadioButton(this, 102);
    Zentriert = new TRadioButton(this, 103);
    Rechts = new TRadioButton(this, 104);
    Durchsuchen = new TButton(this, 108);
    Include = Logo.LogoInclude;
    Plazierung = Logo.Plazierung;
    Orientierung = Logo.Orientierung;
    // With a buffer, TransferData in SaveData copies the controls into the caller's record in the
    // order they were created; EinstellungenBearbeiten reads that record afterwards. Without a
    // buffer nothing is copied.
    if (transfer) {
        SetTransferBuffer(transfer, sizeof(TLogoTransfer));
    }
}

bool TLogoEinstellungenDialog::Find(TEreignis& e) {
    using T = TLogoEinstellungenDialog;
    static const TAntworten<T> tabelle =
        TAntworten<T>().Befehl(109, &T::CmEinbinden).Befehl(108, &T::CmDurchsuchen);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

// Every radio button is cleared, then enabled or disabled with the include box. When the logo is
// off, no radio button stays checked.
void TLogoEinstellungenDialog::DatenAnzeigen() {
    if (!IsWindow()) {
        return;
    }
    TRadioButton* radios[5] = {ErsteSeite, AlleSeiten, Links, Zentriert, Rechts};
    const bool an = Include == 1;
    Einbinden->SetCheck(an ? BF_CHECKED : BF_UNCHECKED);
    Datei->EnableWindow(an);
    Durchsuchen->EnableWindow(an);
    for (TRadioButton* r : radios) {
        r->EnableWindow(an);
        r->SetCheck(BF_UNCHECKED);
    }
    if (!an) {
        return; // the edit keeps its text
    }
    (Plazierung == 0 ? ErsteSeite : AlleSeiten)->Check();
    if (Orientierung >= 0 && Orientierung <= 2) {
        radios[2 + Orientierung]->Check();
    }
    // zeigeDatei_ is false only while CmEinbinden redraws the page.
    if (zeigeDatei_) {
        Datei->SetText(Logo.LogoFilename);
    }
}

// The working copies are refreshed before DatenAnzeigen runs, because DatenAnzeigen shows them
// rather than the record.
void TLogoEinstellungenDialog::StandardLaden() {
    Logo.Lesen(true, true);
    Include = Logo.LogoInclude;
    Plazierung = Logo.Plazierung;
    Orientierung = Logo.Orientierung;
    DatenAnzeigen();
}

void TLogoEinstellungenDialog::CmEinbinden() {
    Include = Einbinden->GetCheck() == BF_CHECKED ? 1 : 0;
    // A name typed or chosen since stays in the edit.
    zeigeDatei_ = false;
    DatenAnzeigen();
    zeigeDatei_ = true;
}

// The static data keeps the filter and flags between calls. Only a confirmed choice changes the
// edit.
void TLogoEinstellungenDialog::CmDurchsuchen() {
    static TOpenSaveData daten = [] {
        TOpenSaveData d;
        d.Filter = "Bitmap Files (*.BMP)|*.bmp|";
        d.DefExt = "BMP";
        d.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
        return d;
    }();
    // Cleared on each call, so the dialog opens without the previously chosen name.
    daten.FileName[0] = '\0';
    if (DateiOeffnenDialog(this, daten)) {
        Datei->SetText(daten.FileName);
    }
}

// The page may close when it was never shown, when the logo is off, when the name is empty or when
// the file exists. Otherwise a message appears and 0 keeps the page open. An empty name passes
// here because SaveData then turns the logo off.
int TLogoEinstellungenDialog::CanClosePage() {
    if (!IsWindow() || Einbinden->GetCheck() != BF_CHECKED) {
        return 1;
    }
    const std::string name = Datei->GetTextString();
    if (name.empty() || DateiVorhanden(name.c_str())) {
        return 1;
    }
    ::MessageBox(nullptr, LadeText(7655).c_str(), LadeText(7021).c_str(), MB_OK);
    return 0;
}

// When no radio button of a group is checked, its record field keeps its earlier value. An empty
// file name sets LogoInclude to 0 in the record, but not in the transfer buffer.
int TLogoEinstellungenDialog::SaveData() {
    if (IsWindow()) {
        TransferData(TTransferDirection::tdGetData);
        Logo.LogoInclude = Einbinden->GetCheck() == BF_CHECKED ? 1 : 0;
        if (ErsteSeite->GetCheck() == BF_CHECKED) {
            Logo.Plazierung = 0;
        } else if (AlleSeiten->GetCheck() == BF_CHECKED) {
            Logo.Plazierung = 1;
        }
        if (Links->GetCheck() == BF_CHECKED) {
            Logo.Orientierung = 0;
        } else if (Zentriert->GetCheck() == BF_CHECKED) {
            Logo.Orientierung = 1;
        } else if (Rechts->GetCheck() == BF_CHECKED) {
            Logo.Orientierung = 2;
        }
        Kopieren(Logo.LogoFilename, sizeof Logo.LogoFilename, Datei->GetTextString());
        if (Logo.LogoFilename[0] == '\0') {
            Logo.LogoInclude = 0;
        }
    }
    return GroessenSpeichern(&Logo) ? 1 : 0;
}

// ---- "Zahlenformat" -----------------------------------------------------------------------

TZahlenFormatDialog::TZahlenFormatDialog(int resId, bool katalog)
    : TEinstellungenProperty(resId, katalog) {
    Zahlen.Lesen(false, !katalog);
    Dezimal = new TEdit(this, 4108, 2);
    Tausender = new TEdit(this, 4119, 2);
    Exponent = new TSpinEdit(this, 4102, 2);
    Exponent->SetValidator(new TQKSIntValidator(4, 8, "Exponent"));
    Exponent->Schritt = 1;
    Exponent->Seitenschritt = 2;
    Exponent->Minimum = 4;
    Exponent->Maximum = 8;
    Vorschau = new TEdit(this, 4107, 20);
    // strnlen with a limit of 1 gives 0 or 1, so each separator holds at most one character and is
    // empty when the record's field is empty.
    Dezimalzeichen = std::string(Zahlen.sDecimal, strnlen(Zahlen.sDecimal, 1));
    Tausenderzeichen = std::string(Zahlen.sThousand, strnlen(Zahlen.sThousand, 1));
}

bool TZahlenFormatDialog::Find(TEreignis& e) {
    using T = TZahlenFormatDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Meldung(4108, EN_CHANGE, &T::EnDezimal)
                                             .Meldung(4119, EN_CHANGE, &T::EnTausender);
    return tabelle.Suchen(this, e) || TEinstellungenProperty::Find(e);
}

// Example: Tausenderzeichen "." and Dezimalzeichen "," give "123.456,78". Empty separators give
// "12345678".
std::string TZahlenFormatDialog::VorschauText() const {
    return "123" + Tausenderzeichen + "456" + Dezimalzeichen + "78";
}

void TZahlenFormatDialog::DatenAnzeigen() {
    if (!IsWindow()) {
        return;
    }
    int exponent = 0;
    // Counts the decimal digits after the first. Example: 100000 gives 5, and any limit below 10
    // gives 0.
    for (long v = Zahlen.ExponentLimit; v >= 10; v /= 10) {
        ++exponent;
    }
    Exponent->WertSetzen(exponent);
    Dezimal->SetText(Dezimalzeichen.c_str());
    Tausender->SetText(Tausenderzeichen.c_str());
    Vorschau->SetText(VorschauText().c_str());
}

void TZahlenFormatDialog::StandardLaden() {
    Zahlen.Lesen(true, true);
    Dezimalzeichen = std::string(Zahlen.sDecimal, strnlen(Zahlen.sDecimal, 1));
    Tausenderzeichen = std::string(Zahlen.sThousand, strnlen(Zahlen.sThousand, 1));
    DatenAnzeigen();
}

// Only the first character counts; an empty edit leaves no decimal sign.
void TZahlenFormatDialog::EnDezimal() {
    Dezimalzeichen = Dezimal->GetTextString().substr(0, 1);
    Vorschau->SetText(VorschauText().c_str());
}

void TZahlenFormatDialog::EnTausender() {
    Tausenderzeichen = Tausender->GetTextString().substr(0, 1);
    Vorschau->SetText(VorschauText().c_str());
}

// grenze becomes 10 to the power of the spin value, so 6 gives 1000000. The spin range 4..8 keeps
// the result at most 10^8, within a 32-bit long.
int TZahlenFormatDialog::SaveData() {
    if (IsWindow()) {
        long grenze = 1;
        for (int i = Exponent->Wert(); i > 0; --i) {
            grenze *= 10;
        }
        Zahlen.ExponentLimit = grenze;
    }
    // The separators are saved even when the page was never opened, because the members hold the
    // values read in the constructor.
    Kopieren(Zahlen.sThousand, sizeof Zahlen.sThousand, Tausenderzeichen);
    Kopieren(Zahlen.sDecimal, sizeof Zahlen.sDecimal, Dezimalzeichen);
    return GroessenSpeichern(&Zahlen) ? 1 : 0;
}

// ---- Address page -------------------------------------------------------------------------

TAdresseDialog::TAdresseDialog(int resId, bool katalog) : TEinstellungenProperty(resId, katalog) {
    // Five edits with ids 101 to 105, each with a limit of 80.
    Adresse.Lesen(false, !katalog);
    for (int i = 0; i < 5; ++i) {
        Zeilen[i] = new TEdit(this, 101 + i, 80);
    }
}

void TAdresseDialog::DatenAnzeigen() {
    if (!IsWindow()) {
        return;
    }
    for (int i = 0; i < 5; ++i) {
        Zeilen[i]->SetText(Adresse.Zeile[i]);
    }
}

int TAdresseDialog::SaveData() {
    if (IsWindow()) {
        for (int i = 0; i < 5; ++i) {
            // Kopieren cuts each line to the size of the record's field.
            Kopieren(Adresse.Zeile[i], sizeof Adresse.Zeile[i], Zeilen[i]->GetTextString());
        }
    }
    return GroessenSpeichern(&Adresse) ? 1 : 0;
}

void TAdresseDialog::CallHelp() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_ADRESSE);
}

// ---- The sheet ----------------------------------------------------------------------------

TEinstellungenPropertyDialog::TEinstellungenPropertyDialog(TWindow* parent, int resId,
                                                           void* logoTransfer,
                                                           TKopfzeileData* kopfzeile, bool katalog,
                                                           Tab::Style style, HINSTANCE module)
    : TPropertyDialog(parent, (LayoutBlattVorlagenRegistrieren(), resId), style, module),
      Katalog(katalog) {
    // Buttons 101 and 102 are the "as default" and "defaults" commands in Find below. Creating a
    // page does not add its tab; ReiterHinzufuegen does that.
    new TButton(this, 101);
    new TButton(this, 102);
    StandardKnoepfe(this);
    Grafik = new TGrafikEinstellungenDialog(IDD_GRAFIK_EINSTELLUNGEN, katalog);
    Unterlegung = new TUnterlegungDialog(IDD_UNTERLEGUNG, katalog);
    Rahmen = new TRahmenDialog(IDD_RAHMEN, katalog);
    Text = new TTextEinstellungenDialog(IDD_TEXT_EINSTELLUNGEN, katalog);
    Seite = new TSeiteEinrichtenDialog(IDD_SEITE_EINRICHTEN, katalog);
    Kopfzeile = new TKopfzeileDialog(IDD_KOPFZEILE, kopfzeile, katalog);
    Zahlen = new TZahlenFormatDialog(IDD_ZAHLENFORMAT, katalog);
    Logo = new TLogoEinstellungenDialog(IDD_LOGO_EINSTELLUNGEN, katalog,
                                        static_cast<TLogoTransfer*>(logoTransfer));
    Adresse = new TAdresseDialog(IDD_ADRESSE, katalog);
}

TEinstellungenPropertyDialog::~TEinstellungenPropertyDialog() {
    // The address page has no tab, so the strip does not delete it.
    delete Adresse;
}

// Callers loop from 0 to kSeiten - 1 and use the result directly. The address page is included
// although it has no tab.
TEinstellungenProperty* TEinstellungenPropertyDialog::Seiten(int i) const {
    TEinstellungenProperty* seiten[kSeiten] = {Grafik,    Unterlegung, Rahmen, Text,   Seite,
                                               Kopfzeile, Zahlen,      Logo,   Adresse};
    return (i >= 0 && i < kSeiten) ? seiten[i] : nullptr;
}

// Must be called before Execute. The order of the calls sets the tab order; the address page gets
// no tab.
void TEinstellungenPropertyDialog::ReiterHinzufuegen() {
    Add(Utf8NachAnsi("Seite einrichten").c_str(), Seite);
    Add(Utf8NachAnsi("Rahmen").c_str(), Rahmen);
    Add(Utf8NachAnsi("Kopf-/Fußzeile").c_str(), Kopfzeile);
    Add(Utf8NachAnsi("Logo").c_str(), Logo);
    Add(Utf8NachAnsi("Text").c_str(), Text);
    Add(Utf8NachAnsi("Unterlegung").c_str(), Unterlegung);
    Add(Utf8NachAnsi("Grafik").c_str(), Grafik);
    Add(Utf8NachAnsi("Zahlenformat").c_str(), Zahlen);
}

bool TEinstellungenPropertyDialog::Find(TEreignis& e) {
    using T = TEinstellungenPropertyDialog;
    static const TAntworten<T> tabelle =
        TAntworten<T>().Befehl(101, &T::CmAlsStandard).Befehl(102, &T::CmStandardeinstellungen);
    return tabelle.Suchen(this, e) || TPropertyDialog::Find(e);
}

// Marks every page, the address page included, so on OK each page also writes its record as the
// default. The mark stays set for the life of the sheet.
void TEinstellungenPropertyDialog::CmAlsStandard() {
    for (int i = 0; i < kSeiten; ++i) {
        Seiten(i)->AlsStandard = true;
    }
}

// Pages without a window only reload their records. The three list pages that are open show their
// current entry again.
void TEinstellungenPropertyDialog::CmStandardeinstellungen() {
    for (int i = 0; i < kSeiten; ++i) {
        Seiten(i)->StandardLaden();
    }
    if (Text->IsWindow()) {
        Text->EintragZeigen(Text->Aktuell);
    }
    if (Grafik->IsWindow()) {
        Grafik->EintragWaehlen(Grafik->Aktuell);
    }
    if (Unterlegung->IsWindow()) {
        Unterlegung->EintragWaehlen(Unterlegung->Aktuell);
    }
}

void TEinstellungenPropertyDialog::CmHelp() {
    WinHelp(GetHandle(), HilfeDatei, HELP_CONTEXT, HILFE_EINSTELLUNGEN);
}

// Stops the tab area short of button 101: 8 pixels to its left when the buttons are on the right,
// otherwise 10 pixels above it. Example: a button top at client y 300 gives r.bottom 290.
void TEinstellungenPropertyDialog::AdjustMargin(TRect& r) {
    TWindow* knopf = ChildWithId(101);
    if (!knopf || !knopf->IsWindow()) {
        return;
    }
    TRect w = knopf->GetWindowRect();
    TPoint lo(w.left, w.top);
    ScreenToClient(lo);
    if (Style & Tab::ButtonsOnRight) {
        r.right = lo.x - 8;
    } else {
        r.bottom = lo.y - 10;
    }
}

// ---- The command --------------------------------------------------------------------------

bool EinstellungenBearbeiten(TDatenWindow& w) {
    // The logo page writes the sheet's result into this local copy through its transfer buffer.
    TLogoTransfer logo = LogoTransferAus(w.Layout.LogoGroessen);
    auto* blatt = new TEinstellungenPropertyDialog(&w, IDD_EINSTELLUNGEN, &logo, &w.KopfzeilenDaten,
                                                   w.Katalogfenster());
    blatt->ReiterHinzufuegen();
    const bool ok = blatt->Execute() == IDOK;
    if (ok) {
        const std::string& t = blatt->Zahlen->Tausenderzeichen;
        const std::string& d = blatt->Zahlen->Dezimalzeichen;
        // An empty separator is passed as '\0'.
        SetSPRINTFCharacters(t.empty() ? '\0' : t[0], d.empty() ? '\0' : d[0]);
        // Checked again here, because CanClosePage checks the file only when the logo page was
        // opened.
        if (logo.Einbinden == 1 && logo.Datei[0] != '\0' && !DateiVorhanden(logo.Datei)) {
            ::MessageBox(w.GetHandle(), LadeText(7660).c_str(), LadeText(7004).c_str(),
                         MB_OK | MB_ICONWARNING);
        }
        // Every program drops its copies of the layout records; the windows read the files
        // again (logo, header texts and all) when they lay out on the notice below.
        LayoutEinstellungenMelden();
        w.KopfFusszeilenAufbereiten(w.Katalogfenster());
        BerichtAenderungMelden(w, 1);
    }
    // The sheet is deleted whatever the result. Its destructor deletes the address page, which has
    // no tab.
    delete blatt;
    return ok;
}
