// New records carry their documented defaults and zeros everywhere else.
#include "model/physics/einfachbauteil.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string MaterialBytes(const TBaustoff& b) {
    TBaustoffBild bild = b;
    return std::string(reinterpret_cast<const char*>(&bild), sizeof bild);
}

} // namespace

TEST(DatensatzVorgaben, MaterialHasKeyMinusOneGTiOneAlphaPointNineAndZerosElsewhere) {
    TBaustoff b;
    EXPECT_EQ(b.Schluessel.Datenbank, -1);
    EXPECT_EQ(b.Schluessel.Gruppe, -1);
    EXPECT_EQ(b.Schluessel.Untergruppe, -1);
    EXPECT_EQ(b.Schluessel.Nummer, -1);
    EXPECT_EQ(b.Schluessel.LaufendeNummer, -1);
    EXPECT_EQ(b.g_TI, 1.0);
    EXPECT_EQ(b.Alpha, 0.9);
    ASSERT_NE(b.Texte, nullptr);
    EXPECT_TRUE(b.Texte->IsEmpty());
    EXPECT_EQ(b.Speicherbedarf(), 381);

    std::string d = MaterialBytes(b);
    for (std::size_t i = 12; i < d.size(); ++i) {
        const bool gTi = i >= 105 && i < 113;
        const bool alpha = i >= 114 && i < 122;
        if (!gTi && !alpha) {
            EXPECT_EQ(d[i], 0) << "byte " << i;
        }
    }
}

TEST(DatensatzVorgaben, LayerResultsAreZeroExceptNumberHeindlKindAndAreaMass) {
    TSchicht s;
    EXPECT_EQ(s.SchichtNr, -1);
    EXPECT_EQ(s.HeindlArt, 2);
    EXPECT_EQ(s.Flaechenmasse, -1.0);
    EXPECT_EQ(s.g_TI, 1.0);
    EXPECT_EQ(s.Schluessel.Gruppe, -1);

    TSchichtWerte w = s.Werte();
    w.SchichtNr = 0;
    w.HeindlArt = 0;
    w.Flaechenmasse = 0;
    TSchichtWerte null;
    std::memset(static_cast<void*>(&null), 0, sizeof null);
    EXPECT_EQ(std::memcmp(&w, &null, sizeof w), 0);

    EXPECT_EQ(s.Speicherbedarf(), 694);
    s.Texte->Add(new TTextString);
    s.Texte->Add(new TTextString);
    EXPECT_EQ(s.Speicherbedarf(), 982);
}

TEST(DatensatzVorgaben, ClimateIsTheStandardClimateAndStandardDefinitionRestoresIt) {
    TKlima neu;
    TKlima k;
    std::memset(static_cast<void*>(&k), 0x5a, sizeof k);
    k.StandardDefinition();
    for (const TKlima* x : {&neu, &k}) {
        EXPECT_EQ(x->DiffusionsnachweisArt, 0);
        EXPECT_EQ(x->TauwasserGrenzeReduziert, 0);
        EXPECT_EQ(x->Theta_i_T, 20);
        EXPECT_EQ(x->Theta_i_V, 12);
        EXPECT_EQ(x->Theta_e_T, -10);
        EXPECT_EQ(x->Theta_e_V, 12);
        EXPECT_EQ(x->Theta_x1_T, 5);
        EXPECT_EQ(x->Theta_x2_T, -10);
        EXPECT_EQ(x->Theta_se_V, 12);
        EXPECT_EQ(x->Phi_i_T, 0.5);
        EXPECT_EQ(x->Phi_i_V, 0.7);
        EXPECT_EQ(x->Phi_e_T, 0.8);
        EXPECT_EQ(x->Phi_e_V, 0.7);
        EXPECT_EQ(x->t_T, 1440);
        EXPECT_EQ(x->t_V, 2160);
        EXPECT_EQ(x->Theta_se_V_Berechnen, 0);
        EXPECT_EQ(x->Eckformel, 1);
        EXPECT_STREQ(x->KlimaKommentar, "Randbedingungen nach DIN 4108-3");
        EXPECT_STREQ(x->NachweisKommentar, "");
    }
}

TEST(DatensatzVorgaben, TemperatureSetDiffusionAndDewPointRecords) {
    TTemperatur t;
    const double erwartet[7] = {12, 25, 65, -10, 12, 20, 20};
    double ist[7];
    std::memcpy(ist, &t, sizeof ist);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ist[i], erwartet[i]) << i;
    }

    TDiffusion d;
    d.m_V = 3;
    d.AnzahlTauebenen[1] = 2;
    d.OberflaechenTauwasser = 1;
    d.Neu();
    EXPECT_EQ(d.m_V, 0);
    EXPECT_EQ(d.AnzahlTauebenen[1], 0);
    EXPECT_EQ(d.ErsteTauebene[0], -1);
    EXPECT_EQ(d.ErsteTauebene[1], -1);
    EXPECT_EQ(d.LetzteTauebene[0], -1);
    EXPECT_EQ(d.LetzteTauebene[1], -1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.Urteil(i), 0);
    }
    d.UrteilSetzen(4, 1);
    EXPECT_EQ(d.OberflaechenTauwasser, 1);

    TTaupunkt p;
    p.Fall = 5;
    p.Z_zwischen = 3;
    p.Init();
    EXPECT_EQ(p.Fall, 2);
    EXPECT_EQ(p.ErsteFlaeche[0], -1);
    EXPECT_EQ(p.ErsteFlaeche[1], -1);
    EXPECT_EQ(p.LetzteFlaeche[0], -1);
    EXPECT_EQ(p.LetzteFlaeche[1], -1);
    EXPECT_EQ(p.Z_zwischen, 0);
}

TEST(DatensatzVorgaben, SectionDefaults) {
    TEinfachBauteil e;
    EXPECT_STREQ(e.Name, "Bereich 1");
    EXPECT_EQ(e.BereichNr, -1);
    EXPECT_NE(e.Grafik, nullptr);
    ASSERT_NE(e.Schichten, nullptr);
    EXPECT_EQ(e.AnzahlSchichten(), 0);
    EXPECT_EQ(e.Flaechenanteil, 100);
    EXPECT_EQ(e.FeuchteschutzErfuellt, 0);
    EXPECT_EQ(e.MindestschutzErfuellt, 1);
    EXPECT_EQ(e.IndexSchwachBelueftet, -1);
    EXPECT_EQ(e.Reserve1159, -1);
    EXPECT_EQ(e.Theta_si, -1.0);
    EXPECT_EQ(e.Theta_Ecke, -1.0);
    EXPECT_EQ(e.Phi_maxOberflaeche, -1.0);
    EXPECT_EQ(e.Phi_maxEcke, -1.0);
    EXPECT_EQ(e.m_W_Ecke, -1.0);
    EXPECT_EQ(e.Diffusion.ErsteTauebene[0], -1);
    EXPECT_EQ(e.U, 0);
    EXPECT_EQ(e.AussenKnoten.SchichtNr, -1);
    EXPECT_EQ(e.Speicherbedarf(), 1582);
}
