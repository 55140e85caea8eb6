/*
 * Runs the three pages of the climate frame and converts between a component type's climate and
 * the pages' transfer records. Each page creates its control objects in the order of its record's
 * fields and hands the record to SetTransferBuffer, so the base class moves the texts and check
 * states between the record and the controls. KlimaDatenFuellen must fill the records before the
 * frame opens, and KlimaDatenUebernehmen reads them back after OK; numbers pass as texts with no
 * decimals, and humidities pass in per cent. The records must outlive the frame, because its pages
 * keep only a pointer to them.
 */
#include "moisture/klima_seiten.h"

#include "model/bauteil.h"
#include "platform/kern/hilfe.h"
#include "platform/kern/messagebox.h"
#include "platform/kern/text.h"
#include "platform/qt/steuer_eigen.h"
#include "utilities/controls/valid.h"
#include "utilities/zahleingabe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An edit of the pages with its text limit (the record field's size) and, where a range is
// given, a decimal validator.
TEdit* Feld(TWindow* seite, int id, UINT limit, double min, double max) {
    // The limit is the full field size, 32 for the records here, including the terminating zero.
    auto* e = new TEdit(seite, id, limit);
    // Every edit built here gets a range validator; the temperature check in CanClose comes on top
    // of it.
    e->SetValidator(new TDoubleValidator(min, max));
    return e;
}

// The first `n` characters of an edit's text as a number (a decimal comma as typed, or a
// formula, with its value); text that is no number gives 0.
double Zahl(TWindow* seite, int id, std::size_t n) {
    // Yields 0 when the id has no child or when the child is no edit.
    auto* e = dynamic_cast<TEdit*>(seite->ChildWithId(id));
    if (!e) {
        return 0;
    }
    // Taking only the first `n` characters keeps the read within the part of the text that fits
    // the record's field.
    return ZahlAusEingabe(e->GetTextString().substr(0, n));
}

void TextSetzen(TWindow* seite, int id, const char* text) {
    if (auto* e = dynamic_cast<TEdit*>(seite->ChildWithId(id))) {
        e->SetText(text);
    }
}

void Schreiben(char* ziel, std::size_t groesse, double wert) {
    // No decimals: 19.6 gives "20", and a humidity of 0.5 already multiplied by 100 gives "50";
    // snprintf cuts any longer text to `groesse`.
    std::snprintf(ziel, groesse, "%1.0lf", wert);
}

void Kopieren(char* ziel, std::size_t groesse, const char* quelle) {
    // Reads at most `groesse - 1` characters, so the source needs no zero within that length, and
    // the copy always ends in a zero; for a 50-byte field and a 60-character source, 49 characters
    // are copied. `groesse` must not be 0.
    std::size_t n = strnlen(quelle, groesse - 1);
    std::memcpy(ziel, quelle, n);
    ziel[n] = '\0';
}

// A record's text as a number (as an edit holds it); the field may lack its closing zero.
double Lesen(const char* feld, std::size_t groesse) {
    // strnlen stops at the field's size, so a full 32-character field without a zero is still read
    // entirely and never past its end.
    return ZahlAusEingabe(std::string(feld, strnlen(feld, groesse)));
}

// sizeof gives the size of the array only when `feld` is an array member; a pointer would give the
// size of the pointer.
#define LESEN(feld) Lesen(feld, sizeof feld)
#define SCHREIBEN(feld, wert) Schreiben(feld, sizeof feld, wert)

} // namespace

// ---------------------------------------------------------------------------------------
// "Diffusionsnachweis führen"

TKlimaNachweisDialog::TKlimaNachweisDialog(int resId, HINSTANCE module, const char* helpFile,
                                           TKlimaNachweisStruct& data)
    : TPropertyPage(resId, module), HelpFile(helpFile) {
    // The template of this page has to be registered before the property dialog creates it from
    // the module handle.
    RarevoroRessourcenRegistrieren();
    // The order 117, 119, 120, 118, 123, 122 follows the record's fields, from NachweisFuehren to
    // Grenze10.
    new TRadioButton(this, 117);
    new TRadioButton(this, 119);
    new TRadioButton(this, 120);
    new TEdit(this, 118, sizeof data.Kommentar);
    new TRadioButton(this, 123);
    new TRadioButton(this, 122);
    // Only a pointer to `data` is kept, so the record must live as long as the page.
    SetTransferBuffer(&data, sizeof data);
}

TKlimaNachweisDialog::~TKlimaNachweisDialog() = default;

void TKlimaNachweisDialog::CallHelp() {
    WinHelp(GetHandle(), HelpFile, HELP_CONTEXT, HILFE_KLIMA);
}

// ---------------------------------------------------------------------------------------
// "Klimabedingungen"

TBauteilKlimaDatenDialog::TBauteilKlimaDatenDialog(int resId, HINSTANCE module,
                                                   const char* helpFile,
                                                   TBauteilKlimaDatenStruct& data, int kind,
                                                   int subKind)
    : TPropertyPage(resId, module), HelpFile(helpFile), Bauteilart(kind), Unterart(subKind) {
    RarevoroRessourcenRegistrieren();
    // All number fields of this record share one size, so the size of the first field serves for
    // every edit.
    const UINT n = sizeof data.InnenTempTau;
    Feld(this, 105, n, -40, 100);
    Feld(this, 106, n, -40, 100);
    Feld(this, 107, n, 0, 100);
    Feld(this, 108, n, 0, 100);
    // 8760 hours are one year; the same bound applies to the evaporation period's duration, edit
    // 110.
    Feld(this, 113, n, 0, 8760);
    Feld(this, 114, n, -40, 100);
    Feld(this, 115, n, -40, 100);
    Feld(this, 116, n, 0, 100);
    Feld(this, 109, n, 0, 100);
    Feld(this, 110, n, 0, 8760);
    // Radios, edit 123, check 112 and edit 130 follow in the record's field order; button 111 and
    // group box 101 come last because they take no place in the record.
    new TRadioButton(this, 102);
    new TRadioButton(this, 103);
    new TRadioButton(this, 118);
    new TRadioButton(this, 117);
    Feld(this, 123, n, -40, 100);
    new TCheckBox(this, 112);
    new TEdit(this, 130, sizeof data.Kommentar);
    // The group box 101 gets an object only so that it can be reached by its id; it carries no
    // data.
    new TButton(this, 111);
    new TGroupBox(this, 101);
    SetTransferBuffer(&data, sizeof data);
}

TBauteilKlimaDatenDialog::~TBauteilKlimaDatenDialog() = default;

void TBauteilKlimaDatenDialog::SetupWindow() {
    // The base class fills the controls from the record first; only after that does the radio
    // state used by HandleRadioButton hold the stored choice.
    TPropertyPage::SetupWindow();
    HandleRadioButton();
}

void TBauteilKlimaDatenDialog::CallHelp() {
    WinHelp(GetHandle(), HelpFile, HELP_CONTEXT, HILFE_KLIMA);
}

void TBauteilKlimaDatenDialog::HandleRadioButton() {
    auto* eingeben = dynamic_cast<TRadioButton*>(ChildWithId(118));
    // When either control is missing, nothing changes.
    if (TWindow* e = ChildWithId(123); e && eingeben) {
        e->EnableWindow(eingeben->GetCheck() == BF_CHECKED);
    }
}

void TBauteilKlimaDatenDialog::HandleBauteilKlimaStandardButton() {
    // The first ten ids match the ten default values one by one; id 123 has its own value, chosen
    // by the component's kind.
    static const int kFelder[] = {105, 106, 107, 108, 113, 114, 115, 116, 109, 110, 123};
    static const char* const kWerte[] = {"20", "-10", "50", "80", "1440",
                                         "12", "12",  "70", "70", "2160"};
    // All eleven edits are emptied first, and then every one of them gets its default value.
    for (int id : kFelder) {
        TextSetzen(this, id, "");
    }
    for (int i = 0; i < 10; ++i) {
        TextSetzen(this, kFelder[i], kWerte[i]);
    }
    // Roofs and ceilings upwards against outside air see the sky: a warmer outer surface.
    bool nachOben = Bauteilart == 2 || Bauteilart == 3 || (Bauteilart == 4 && Unterart == 0);
    TextSetzen(this, 123, nachOben ? "20" : "12");
    // The check box is cleared, and radio 118 "Eingeben" is selected in place of 117.
    if (auto* c = dynamic_cast<TCheckBox*>(ChildWithId(112))) {
        c->Uncheck();
    }
    if (auto* r = dynamic_cast<TCheckBox*>(ChildWithId(118))) {
        r->Check();
    }
    if (auto* r = dynamic_cast<TCheckBox*>(ChildWithId(117))) {
        r->Uncheck();
    }
    HandleRadioButton();
    // HandleRadioButton runs before this so that edit 123 is enabled again for the new "Eingeben"
    // choice.
    TextSetzen(this, 130, LadeText(7612).substr(0, 119).c_str());
}

bool TBauteilKlimaDatenDialog::CanClose() {
    for (int id : {105, 106, 114, 115, 123}) {
        // Checks the four temperatures of both periods and the surface temperature; 31 characters
        // fit a 32-byte field with its zero.
        double t = Zahl(this, id, 31);
        // The validators accept -40 to 100, so a value of 35 passes them but still brings up the
        // question here.
        if (t < -20 || t > 30) {
            int antwort = ::MessageBox(GetHandle(), LadeText(7648).c_str(), LadeText(7647).c_str(),
                                       MB_OKCANCEL | MB_ICONQUESTION);
            if (antwort == IDCANCEL) {
                return false;
            }
            // One question is enough: after OK, the remaining fields are not checked again, and
            // the page validators decide.
            break;
        }
    }
    return TPropertyPage::CanClose();
}

bool TBauteilKlimaDatenDialog::Find(TEreignis& e) {
    using T = TBauteilKlimaDatenDialog;
    // The table is built once, on the first call; clicks on either surface radio both update the
    // enabled state of edit 123.
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(111, &T::HandleBauteilKlimaStandardButton)
                                             .Befehl(118, &T::HandleRadioButton)
                                             .Befehl(117, &T::HandleRadioButton);
    return tabelle.Suchen(this, e) || TPropertyPage::Find(e);
}

// ---------------------------------------------------------------------------------------
// "Temperaturverlauf"

TTemperaturDialog::TTemperaturDialog(int resId, HINSTANCE module, const char* helpFile,
                                     TTemperaturStruct& data, bool allowTakeOver,
                                     TISListImp<TRBauteil>* components)
    : TPropertyPage(resId, module), HelpFile(helpFile), AlleUebernehmen(allowTakeOver),
      BauteilListe(components) {
    RarevoroRessourcenRegistrieren();
    const UINT n = sizeof data.WinterInnen;
    // All six temperatures accept -50 to 100.
    for (int id : {105, 106, 114, 115, 109, 110}) {
        Feld(this, id, n, -50, 100);
    }
    new TButton(this, 111);
    new TButton(this, 101);
    SetTransferBuffer(&data, sizeof data);
}

TTemperaturDialog::~TTemperaturDialog() = default;

void TTemperaturDialog::SetupWindow() {
    TPropertyPage::SetupWindow();
    // KlimaRahmenErzeugen passes false here, so in the frame that function builds the take-over
    // button is always hidden.
    if (!AlleUebernehmen) {
        if (TWindow* b = ChildWithId(101)) {
            b->ShowWindow(SW_HIDE);
        }
    }
}

void TTemperaturDialog::CallHelp() {
    WinHelp(GetHandle(), HelpFile, HELP_CONTEXT, HILFE_TEMPERATURVERLAUF);
}

void TTemperaturDialog::HandleStandardButton() {
    TextSetzen(this, 105, "20");
    TextSetzen(this, 106, "-10");
    TextSetzen(this, 114, "20");
    TextSetzen(this, 115, "12");
    TextSetzen(this, 109, "25");
    TextSetzen(this, 110, "65");
}

void TTemperaturDialog::HandleUebernehmenButton() {
    if (::MessageBox(GetHandle(), LadeText(7650).c_str(), LadeText(7649).c_str(),
                     MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    // The edits are read before the list is checked; with no list or an empty list, nothing is
    // written and BauteileGeaendert is not called.
    TTemperatur t;
    t.Theta_i_Winter = Zahl(this, 105, 19);
    t.Theta_e_Winter = Zahl(this, 106, 19);
    t.Theta_i_Sommer = Zahl(this, 114, 19);
    t.Theta_e_Sommer = Zahl(this, 115, 19);
    t.Theta_se_hell = Zahl(this, 109, 19);
    t.Theta_se_dunkel = Zahl(this, 110, 19);
    if (!BauteilListe || BauteilListe->IsEmpty()) {
        return;
    }
    // Each component type gets its own copy of the temperatures, and every section's profile is
    // computed again with that component's surface resistances and option.
    for (TRBauteil* b : *BauteilListe) {
        b->Temperaturen = t;
        for (TEinfachBauteil* s : b->Flaechenanteile) {
            s->TemperaturVerlauf(b->Temperaturen, b->R_si, b->R_se, b->UBerechnungOption);
        }
    }
    // The component types changed at once, outside the frame's OK: the project must learn
    // of it, or the change could be lost without a save question.
    if (BauteileGeaendert) {
        BauteileGeaendert();
    }
}

bool TTemperaturDialog::Find(TEreignis& e) {
    using T = TTemperaturDialog;
    static const TAntworten<T> tabelle = TAntworten<T>()
                                             .Befehl(111, &T::HandleStandardButton)
                                             .Befehl(101, &T::HandleUebernehmenButton);
    return tabelle.Suchen(this, e) || TPropertyPage::Find(e);
}

// ---------------------------------------------------------------------------------------
// The host's side

void KlimaDatenFuellen(const TRBauteil& b, TKlimaNachweisStruct& n, TBauteilKlimaDatenStruct& d,
                       TTemperaturStruct& t) {
    // Zeroing the records leaves every check state clear and every text terminated, including
    // those the following lines do not set.
    std::memset(&n, 0, sizeof n);
    std::memset(&d, 0, sizeof d);
    std::memset(&t, 0, sizeof t);
    const TKlima& k = b.Klima;
    // A DiffusionsnachweisArt outside 0 to 2 leaves all three radios clear, and
    // KlimaDatenUebernehmen then keeps the stored value unchanged.
    n.NachweisFuehren = k.DiffusionsnachweisArt == 0;
    n.NachweisErfuellt = k.DiffusionsnachweisArt == 1;
    n.NachweisNichtFuehren = k.DiffusionsnachweisArt == 2;
    Kopieren(n.Kommentar, sizeof n.Kommentar, k.NachweisKommentar);
    // Any nonzero value selects "0.5 kg/m²", so exactly one of the two radios is always set.
    n.Grenze05 = k.TauwasserGrenzeReduziert != 0;
    n.Grenze10 = k.TauwasserGrenzeReduziert == 0;

    SCHREIBEN(d.InnenTempTau, k.Theta_i_T);
    SCHREIBEN(d.AussenTempTau, k.Theta_e_T);
    // The humidity is stored as a fraction: 0.8 becomes "80". Because decimals are dropped, 0.555
    // comes back from the page as 0.56.
    SCHREIBEN(d.InnenFeuchteTau, k.Phi_i_T * 100);
    SCHREIBEN(d.AussenFeuchteTau, k.Phi_e_T * 100);
    SCHREIBEN(d.DauerTau, k.t_T);
    SCHREIBEN(d.InnenTempVerd, k.Theta_i_V);
    SCHREIBEN(d.AussenTempVerd, k.Theta_e_V);
    SCHREIBEN(d.InnenFeuchteVerd, k.Phi_i_V * 100);
    SCHREIBEN(d.AussenFeuchteVerd, k.Phi_e_V * 100);
    SCHREIBEN(d.DauerVerd, k.t_V);
    d.Weber = k.Eckformel == 0;
    d.Schild = k.Eckformel != 0;
    d.OberflaecheEingeben = k.Theta_se_V_Berechnen == 0;
    d.OberflaecheBerechnen = k.Theta_se_V_Berechnen != 0;
    SCHREIBEN(d.OberflaechenTemp, k.Theta_se_V);
    d.TauwasserVerdunstung = b.TauwasserVerdunstungBeruecksichtigen != 0;
    Kopieren(d.Kommentar, sizeof d.Kommentar, k.KlimaKommentar);

    const TTemperatur& w = b.Temperaturen;
    SCHREIBEN(t.WinterInnen, w.Theta_i_Winter);
    SCHREIBEN(t.WinterAussen, w.Theta_e_Winter);
    SCHREIBEN(t.SommerInnen, w.Theta_i_Sommer);
    SCHREIBEN(t.SommerAussen, w.Theta_e_Sommer);
    SCHREIBEN(t.OberflaecheHell, w.Theta_se_hell);
    SCHREIBEN(t.OberflaecheDunkel, w.Theta_se_dunkel);
}

void KlimaDatenUebernehmen(const TKlimaNachweisStruct& n, const TBauteilKlimaDatenStruct& d,
                           const TTemperaturStruct& t, TRBauteil& b) {
    TKlima& k = b.Klima;
    // Only a selected radio changes the switch; it is checked in the order 0, 1, 2.
    if (n.NachweisFuehren) {
        k.DiffusionsnachweisArt = 0;
    } else if (n.NachweisErfuellt) {
        k.DiffusionsnachweisArt = 1;
    } else if (n.NachweisNichtFuehren) {
        k.DiffusionsnachweisArt = 2;
    }
    Kopieren(k.NachweisKommentar, sizeof k.NachweisKommentar, n.Kommentar);
    if (n.Grenze05) {
        k.TauwasserGrenzeReduziert = 1;
    } else if (n.Grenze10) {
        k.TauwasserGrenzeReduziert = 0;
    }

    k.Theta_i_T = LESEN(d.InnenTempTau);
    k.Theta_e_T = LESEN(d.AussenTempTau);
    // Per cent back to a fraction: "50" gives 0.5.
    k.Phi_i_T = LESEN(d.InnenFeuchteTau) / 100;
    k.Phi_e_T = LESEN(d.AussenFeuchteTau) / 100;
    k.t_T = LESEN(d.DauerTau);
    k.Theta_i_V = LESEN(d.InnenTempVerd);
    k.Theta_e_V = LESEN(d.AussenTempVerd);
    k.Phi_i_V = LESEN(d.InnenFeuchteVerd) / 100;
    k.Phi_e_V = LESEN(d.AussenFeuchteVerd) / 100;
    k.t_V = LESEN(d.DauerVerd);
    if (d.Weber) {
        k.Eckformel = 0;
    } else if (d.Schild) {
        k.Eckformel = 1;
    }
    if (d.OberflaecheEingeben) {
        k.Theta_se_V_Berechnen = 0;
    } else if (d.OberflaecheBerechnen) {
        k.Theta_se_V_Berechnen = 1;
    }
    // The surface temperature is stored whichever mode is selected, including when it is to be
    // computed.
    k.Theta_se_V = LESEN(d.OberflaechenTemp);
    b.TauwasserVerdunstungBeruecksichtigen = d.TauwasserVerdunstung ? 1 : 0;
    Kopieren(k.KlimaKommentar, sizeof k.KlimaKommentar, d.Kommentar);

    TTemperatur& w = b.Temperaturen;
    w.Theta_i_Winter = LESEN(t.WinterInnen);
    w.Theta_e_Winter = LESEN(t.WinterAussen);
    w.Theta_i_Sommer = LESEN(t.SommerInnen);
    w.Theta_e_Sommer = LESEN(t.SommerAussen);
    w.Theta_se_hell = LESEN(t.OberflaecheHell);
    w.Theta_se_dunkel = LESEN(t.OberflaecheDunkel);
}

TPropertyDialog* KlimaRahmenErzeugen(TWindow* parent, const char* helpFile,
                                     TKlimaNachweisStruct& nachweis,
                                     TBauteilKlimaDatenStruct& daten,
                                     TTemperaturStruct& temperaturen, int kind, int subKind) {
    RarevoroRessourcenRegistrieren();
    HINSTANCE m = RarevoroModul();
    // The frame's template and the bitmaps come from the library's module handle, so registration
    // has to run first, as the line before does.
    auto* rahmen = new TPropertyDialog(parent, IDD_KLIMA_RAHMEN, Tab::SingleHeight, m);
    // The button ids IDOK, IDCANCEL and IDHELP attach these glyph buttons to the buttons of the
    // frame's template.
    new TGlyphButton(rahmen, IDOK, BMP_GLYPH_OK, m);
    new TGlyphButton(rahmen, IDCANCEL, BMP_GLYPH_ABBRUCH, m);
    new TGlyphButton(rahmen, IDHELP, BMP_GLYPH_HILFE, m);
    // The tab texts are resource strings 7421 to 7423, and the pages are added in the order
    // "Diffusionsnachweis", "Klimabedingungen", "Temperaturverlauf".
    rahmen->Add(LadeText(7421).c_str(),
                new TKlimaNachweisDialog(IDD_KLIMA_NACHWEIS, m, helpFile, nachweis), 1);
    rahmen->Add(LadeText(7422).c_str(),
                new TBauteilKlimaDatenDialog(IDD_KLIMA_DATEN, m, helpFile, daten, kind, subKind),
                1);
    rahmen->Add(
        LadeText(7423).c_str(),
        new TTemperaturDialog(IDD_KLIMA_TEMPERATUR, m, helpFile, temperaturen, false, nullptr), 1);
    return rahmen;
}
