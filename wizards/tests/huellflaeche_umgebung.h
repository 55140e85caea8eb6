// The envelope-area form as StartWizard builds it, without its modal loop, for the tests of
// its pages, and a record with a value in every field.
#pragma once

#include "platform/formulare/formular.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "wizards/huellflaeche.h"
#include "wizards/wizard_rahmen.h"
#include "wizards/zodudovu_texte.h"

#include <QApplication>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace hftest {

inline THuellflaechenDaten Satz() {
    THuellflaechenDaten d;
    std::strcpy(d.Bezeichnung, "Nordfassade");
    d.HuellflaechenTyp = 0;
    d.Orientierung = 7;
    d.Neigung = 90;
    std::strcpy(d.Verschattung.BeweglichText, "Markise");
    d.Verschattung.FcBeweglich = 0.4;
    std::strcpy(d.Verschattung.SonnenschutzText, "Rollladen");
    d.Verschattung.Fc = 0.3;
    d.Verschattung.FVerbauung = 0.9;
    d.Verschattung.FUeberhang = 0.8;
    d.Verschattung.FSeitenwinkel = 0.5;
    d.Verschattung.Verbauungswinkel = 10;
    d.Verschattung.Ueberhangswinkel = 30;
    d.Verschattung.Seitenwinkel = 45;
    d.Flaechenanteil = 1;
    d.Fassade = 1;
    d.VorhangfassadeMassnahme1 = 1;
    d.VorhangfassadeWert = 1.9;
    d.ErdberuehrtArt = 0;
    d.ErdreichKategorie = 1;
    std::strcpy(d.ErdreichBezeichnung, "Lehm");
    d.LambdaErdreich = 1.5;
    d.WaermekapazitaetErdreich = 3.0;
    d.TiefeZ = 0.5;
    d.PerimeterP = 42.5;
    d.WanddickeW = 0.365;
    d.RanddaemmungBreite = 1.0;
    d.RanddaemmungLambda = 0.04;
    d.RanddaemmungDicke = 0.06;
    d.WindLage = 1;
    d.OeffnungsflaecheEpsilon = 0.003;
    d.Windgeschwindigkeit = 4.0;
    d.HoeheH = 0.3;
    d.Windschutzfaktor = 0.05;
    d.UKriechkellerWand = 1.2;
    d.RKriechkellerBoden = 0.5;
    d.FlaecheA = 123.456;
    d.KellerLuftwechsel = 0.5;
    d.KellerVolumen = 250;
    d.KellerUw = 1.1;
    d.KellerUf = 0.9;
    d.Trittschalldaemmung = 1;
    d.Nachbargebaeude = 1;
    d.UnbeheiztArt = 0;
    d.GlasvorbauVerglasung = 2;
    d.FensterInTrennwand = 1;
    d.GlasvorbauVolumen = 60;
    d.GlasvorbauLuftwechsel = 0.5;
    d.GlasvorbauVerschattung = 0.9;
    d.GlasvorbauSonnenschutz = 0.8;
    d.GlasvorbauFlaeche = 20;
    d.GlasvorbauRahmenanteil = 30;
    d.GlasvorbauU = 1.4;
    std::strcpy(d.VerglasungText, "Doppelverglasung");
    d.gVerglasung = 0.75;
    d.BodenFlaeche = 12;
    d.BodenU = 0.35;
    std::strcpy(d.BodenflaecheText, "Klinkermauerwerk");
    d.AlphaBodenflaeche = 0.8;
    std::strcpy(d.TrennwandText, "Helles Sichtmauerwerk");
    d.AlphaTrennwand = 0.6;
    return d;
}

class HFFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = formulare::SetFormModalHaken([](formulare::TForm&) {});
        zodudovu::TexteRegistrieren();
    }
    void TearDown() override {
        delete form;
        formulare::SetFormModalHaken(alt_);
        zodudovu::HilfePfad = nullptr;
        zodudovu::MassnahmeErlaubt = false;
    }
    // Fills the form from the record as StartWizard does and shows it on page 0.
    TForm1& Oeffnen(const THuellflaechenDaten& d, bool massnahme = true) {
        satz = d;
        zodudovu::HuellDatenLaden = true;
        zodudovu::MassnahmeErlaubt = massnahme;
        form = new TForm1(nullptr);
        form->SetDaten(&satz);
        form->DatenZeigen(satz);
        zodudovu::HuellDatenLaden = false;
        form->Show();
        return *form;
    }
    // Makes the form's window the active one, so that leaving a field runs its check.
    void Aktivieren() {
        auto* w = static_cast<QWidget*>(form->Handle());
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    void Weiter() { form->BitBtnWeiter->Click(); }
    void Zurueck() { form->BitBtnZurueck->Click(); }
    int Seite() const { return form->PageControl1->ActivePageIndex(); }

    THuellflaechenDaten satz;
    TForm1* form = nullptr;

private:
    formulare::TFormModalHaken alt_;
};

} // namespace hftest
