// The envelope-area wizard on a facade: the facade and the wizard's record mapped byte for
// byte, the texts within their fields, the curtain-wall measure offered by the variant's
// settings, and the orientation and shading taken over by the facade's windows.
#include "baum_umgebung.h"

#include "main/shell/shell_zustand.h"
#include "main/shell/wizard_aufrufe.h"
#include "platform/formulare/formular.h"
#include "testing/test_hilfen.h"
#include "wizards/huellflaeche.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace formulare;

namespace {

// Raw fields of the map: facade offset, record offset, width.
struct TFeld {
    int fassade;
    int satz;
    int breite;
};
const TFeld kFelder[] = {
    {40, 30, 2},     {340, 32, 2},   {342, 34, 8},    {439, 123, 8},   {528, 212, 56},
    {808, 268, 1},   {810, 269, 1},  {811, 270, 1},   {812, 271, 1},   {813, 272, 3},
    {816, 275, 8},   {840, 284, 2},  {843, 286, 2},   {895, 338, 8},   {903, 346, 8},
    {911, 354, 1},   {912, 355, 1},  {913, 356, 48},  {961, 404, 2},   {963, 406, 48},
    {1139, 462, 32}, {1171, 494, 1}, {1172, 495, 1},  {1173, 496, 2},  {1175, 498, 2},
    {1177, 500, 2},  {1179, 502, 1}, {1180, 503, 56}, {1317, 640, 24}, {1422, 745, 8},
    {1511, 834, 8},
};
// Texts: facade offset, record offset, the smaller of the two widths.
const TFeld kTexte[] = {{2, 0, 30},      {358, 42, 81},   {447, 131, 81}, {845, 288, 50},
                        {1236, 559, 81}, {1341, 664, 81}, {1430, 753, 81}};

unsigned char* Bytes(void* p) {
    return static_cast<unsigned char*>(p);
}

// A facade whose mapped bytes all differ: a running pattern, texts of printable letters.
void Muster(TFassade& f, unsigned char start) {
    auto* b = Bytes(static_cast<TFassadeAbbild*>(&f));
    for (const TFeld& x : kFelder) {
        for (int i = 0; i < x.breite; ++i) {
            b[x.fassade + i] = static_cast<unsigned char>(start + x.fassade + i);
        }
    }
    for (const TFeld& x : kTexte) {
        for (int i = 0; i < x.breite - 1; ++i) {
            b[x.fassade + i] = static_cast<unsigned char>('a' + (x.fassade + i + start) % 26);
        }
        b[x.fassade + x.breite - 1] = 0;
    }
}

class WizardAufrufe : public ::testing::Test {
protected:
    void SetUp() override {
        t = BaumVariante();
        alt_ = SetFormModalHaken([](TForm&) {});
        ProjektGeaendert = 0;
    }
    void TearDown() override { SetFormModalHaken(alt_); }
    // Runs the wizard on the facade with a script for its form; "Fertig" at the end unless
    // the script ended the form.
    int Bearbeiten(TFassade& f, std::function<void(TForm1&)> skript) {
        SetFormModalHaken([&](TForm& form) {
            auto* h = dynamic_cast<TForm1*>(&form);
            if (!h) {
                return;
            }
            skript(*h);
            if (h->ModalResult() != mrNone) {
                return;
            }
            for (int i = 0; i < 8 && !h->BitBtnFertig->Visible(); ++i) {
                h->BitBtnWeiter->Click();
            }
            h->BitBtnFertig->Click();
        });
        return HuellflaecheImWizardBearbeiten(t.v.get(), f, nullptr);
    }

    TBaumVariante t;

private:
    TFormModalHaken alt_;
};

} // namespace

TEST_F(WizardAufrufe, FassadeInSatzBytegenau) {
    TFassade f;
    Muster(f, 7);
    f.A_G = 77.25;
    THuellflaechenDaten d;
    d.FensterUebernehmen = 1;
    FassadeInSatz(f, d);
    const auto* fb = Bytes(static_cast<TFassadeAbbild*>(&f));
    const auto* db = Bytes(&d);
    for (const TFeld& x : kFelder) {
        EXPECT_EQ(std::memcmp(fb + x.fassade, db + x.satz, std::size_t(x.breite)), 0) << x.fassade;
    }
    for (const TFeld& x : kTexte) {
        EXPECT_STREQ(reinterpret_cast<const char*>(db + x.satz),
                     reinterpret_cast<const char*>(fb + x.fassade))
            << x.fassade;
    }
    EXPECT_DOUBLE_EQ(d.FlaecheA, 77.25);
    // Not filled: the window take-over.
    EXPECT_EQ(d.FensterUebernehmen, 1);
}

TEST_F(WizardAufrufe, SatzInFassadeBytegenauOhneFlaeche) {
    TFassade quelle;
    Muster(quelle, 31);
    THuellflaechenDaten d;
    FassadeInSatz(quelle, d);
    d.FlaecheA = 999;
    TFassade f;
    f.A_G = 5.5;
    const TFassade vorher = f;
    SatzInFassade(d, f);
    const auto* fb = Bytes(static_cast<TFassadeAbbild*>(&f));
    const auto* qb = Bytes(static_cast<TFassadeAbbild*>(&quelle));
    for (const TFeld& x : kFelder) {
        EXPECT_EQ(std::memcmp(fb + x.fassade, qb + x.fassade, std::size_t(x.breite)), 0)
            << x.fassade;
    }
    for (const TFeld& x : kTexte) {
        EXPECT_STREQ(reinterpret_cast<const char*>(fb + x.fassade),
                     reinterpret_cast<const char*>(qb + x.fassade));
    }
    EXPECT_DOUBLE_EQ(f.A_G, 5.5);
    // Fields outside the map keep their values.
    EXPECT_EQ(f.Nummer, vorher.Nummer);
    EXPECT_DOUBLE_EQ(f.A, vorher.A);
    EXPECT_EQ(f.StatusVorhangfassade, vorher.StatusVorhangfassade);
}

// Texts without an end in their field are cut to the target and ended there.
TEST_F(WizardAufrufe, TexteBleibenInIhrenFeldern) {
    THuellflaechenDaten d;
    std::memset(d.Bezeichnung, 'N', sizeof d.Bezeichnung);
    std::memset(d.ErdreichBezeichnung, 'E', sizeof d.ErdreichBezeichnung);
    std::memset(d.TrennwandText, 'T', sizeof d.TrennwandText);
    std::memset(d.Verschattung.SonnenschutzText, 'S', sizeof d.Verschattung.SonnenschutzText);
    TFassade f;
    std::memset(f.Sonnenschutz1, 'x', sizeof f.Sonnenschutz1);
    SatzInFassade(d, f);
    EXPECT_EQ(strnlen(f.Name, sizeof f.Name), 29u);
    EXPECT_EQ(strnlen(f.ErdreichBezeichnung, sizeof f.ErdreichBezeichnung), 49u);
    EXPECT_EQ(strnlen(f.GlasvorbauTrennwandText, sizeof f.GlasvorbauTrennwandText), 80u);
    EXPECT_EQ(strnlen(f.Sonnenschutz2, sizeof f.Sonnenschutz2), 80u);
    THuellflaechenDaten e;
    std::memset(f.Name, 'n', sizeof f.Name);
    FassadeInSatz(f, e);
    EXPECT_EQ(strnlen(e.Bezeichnung, sizeof e.Bezeichnung), 29u);
}

// The curtain-wall measure only for an existing building without extension and without the
// test of the whole building.
TEST_F(WizardAufrufe, MassnahmeNachBaumassnahme) {
    struct TFall {
        int16_t baumassnahme, erweiterung;
        uint8_t gesamt;
        bool erlaubt;
    };
    const TFall faelle[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}};
    for (const TFall& fall : faelle) {
        t.v->Baumassnahme = fall.baumassnahme;
        t.v->ArtBestandsmassnahme = fall.erweiterung;
        t.v->BestandNachAV = fall.gesamt;
        bool erlaubt = !fall.erlaubt;
        EXPECT_EQ(Bearbeiten(*t.nord,
                             [&](TForm1& h) {
                                 erlaubt = zodudovu::MassnahmeErlaubt;
                                 h.BitBtnAbbruch->Click();
                             }),
                  0);
        EXPECT_EQ(erlaubt, fall.erlaubt);
    }
    EXPECT_EQ(ProjektGeaendert, 0);
}

TEST_F(WizardAufrufe, AbbruchLaesstDieFassade) {
    TFassade vorher = *t.nord;
    EXPECT_EQ(Bearbeiten(*t.nord,
                         [](TForm1& h) {
                             h.Edit10->SetText("anders");
                             h.BitBtnAbbruch->Click();
                         }),
              0);
    EXPECT_EQ(std::memcmp(static_cast<TFassadeAbbild*>(t.nord),
                          static_cast<TFassadeAbbild*>(&vorher), sizeof(TFassadeAbbild)),
              0);
    EXPECT_EQ(ProjektGeaendert, 0);
}

// Confirmed with "Für bestehende Fenster übernehmen": after OK every window of the facade
// takes the orientation, inclination and shading; after Cancel only the facade changed.
TEST_F(WizardAufrufe, FensterUebernehmenNachFrage) {
    for (int antwort : {IDOK, IDCANCEL}) {
        t = BaumVariante();
        ProjektGeaendert = 0;
        t.nord->A_G = 3.5;
        t.nord->F_S[0] = 0.9;
        t.nord->F_S[1] = 0.8;
        t.nord->F_S[2] = 0.7;
        t.nord->Winkel_hof[0] = 10;
        std::strcpy(t.nord->Sonnenschutz2, "Rollladen");
        t.w1->Orientierung = 0;
        t.w2->Orientierung = 0;
        TMessageBoxProtokoll boxen({antwort});
        EXPECT_EQ(Bearbeiten(*t.nord,
                             [](TForm1& h) {
                                 h.Edit10->SetText("Ostseite");
                                 h.RadioGroupHuellflaeche->SetItemIndex(0);
                                 h.BitBtnWeiter->Click();
                                 h.ComboBox1->SetItemIndex(3);
                                 h.Edit14->SetText("60");
                                 h.CheckBox1->SetChecked(true);
                             }),
                  1);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(boxen.Aufrufe()[0].caption, Utf8NachAnsi("Fenster ändern"));
        EXPECT_EQ(boxen.Aufrufe()[0].text,
                  Utf8NachAnsi("Die Einstellungen werden für alle bestehenden Fenster der "
                               "Fassade übernommen!"));
        EXPECT_STREQ(t.nord->Name, "Ostseite");
        EXPECT_EQ(t.nord->Orientierung, 3);
        EXPECT_DOUBLE_EQ(t.nord->Neigung, 60);
        EXPECT_DOUBLE_EQ(t.nord->A_G, 3.5);
        EXPECT_EQ(ProjektGeaendert, 1);
        for (TPFenster* p : {t.w1, t.w2}) {
            if (antwort == IDOK) {
                EXPECT_EQ(p->Orientierung, 3);
                EXPECT_DOUBLE_EQ(p->Neigung, 60);
                EXPECT_DOUBLE_EQ(p->F_h, 0.9);
                EXPECT_DOUBLE_EQ(p->F_o, 0.8);
                EXPECT_DOUBLE_EQ(p->F_f, 0.7);
                EXPECT_DOUBLE_EQ(p->Winkel_hof[0], 10);
                EXPECT_STREQ(p->Sonnenschutz2, "Rollladen");
            } else {
                EXPECT_EQ(p->Orientierung, 0);
            }
        }
    }
}

// A facade without windows: the question comes, nothing more changes.
TEST_F(WizardAufrufe, FensterUebernehmenOhneFenster) {
    TMessageBoxProtokoll boxen({IDOK});
    const TPFenster vorher = *t.w1;
    EXPECT_EQ(Bearbeiten(*t.grund, [](TForm1& h) { h.CheckBox1->SetChecked(true); }), 1);
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(FensterDerFassadeUebernehmen(*t.v, *t.grund), 0);
    EXPECT_EQ(t.w1->Orientierung, vorher.Orientierung);
    EXPECT_EQ(FensterDerFassadeUebernehmen(*t.v, *t.nord), 2);
}
