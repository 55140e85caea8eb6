// What the sample project holds for a new user: a description that fills every line the
// documents print, within the lengths of the project manager's form; two variants, the second
// with the plant by the table method whose hot water the shipped tables give in full and
// whose heating lacks exactly the two tables not shipped; summer rooms after DIN 4108-2 and
// after the draft A1 in both variants, each with its solar input value; the top-floor ceiling
// against the unheated roof space, with no solar gains on its surface; and, the house being
// new, no comparison of the KfW CO2 refurbishment programme.
#include "model/bauteil.h"
#include "model/fassade.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/projekt.h"
#include "model/sommer.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct BeispielInhalt : ::testing::Test {
    void SetUp() override { ASSERT_EQ(g.Oeffnen(KV_BEISPIEL), 0); }
    TGesamtProjekt g{"/tmp/"};
};

TEST_F(BeispielInhalt, BeschreibungFuelltJedeGedruckteZeileInDerLaengeDesFormulars) {
    // Lines with the longest text the project manager's form takes (10 for postcodes).
    const struct {
        int zeile;
        std::size_t laenge;
    } zeilen[] = {{0, 15},  {1, 10},  {2, 29},  {3, 29},  {4, 10},  {5, 29},  {6, 29},
                  {7, 29},  {8, 29},  {9, 29},  {10, 10}, {11, 29}, {12, 20}, {14, 29},
                  {15, 29}, {16, 29}, {17, 10}, {18, 29}, {19, 20}, {20, 20}, {21, 15}};
    for (const auto& z : zeilen) {
        const std::size_t n = std::strlen(g.Beschreibung.Zeile[z.zeile]);
        EXPECT_GT(n, 0u) << "Zeile " << z.zeile;
        EXPECT_LE(n, z.laenge) << "Zeile " << z.zeile;
    }
    // The variants' texts fit their fields whole.
    for (const TProjekt* v : *g.Projekte)
        EXPECT_LT(std::strlen(v->Projekttext), sizeof v->Projekttext - 1) << v->Projekttext;
    // The issuer's e-mail is part of the issuer's lines.
    EXPECT_NE(std::string(g.Beschreibung.Zeile[15]).find('@'), std::string::npos);
}

TEST_F(BeispielInhalt, ZweiteVarianteRechnetDieAnlageNachDemTabellenverfahren) {
    ASSERT_EQ(g.Projekte->GetItemsInContainer(), 2);
    TProjekt& erste = *(*g.Projekte)[0];
    TProjekt& zweite = *(*g.Projekte)[1];
    EXPECT_EQ(erste.AnlagenVerfahren, 1);
    EXPECT_TRUE(erste.eP_Verfuegbar(erste.Verfahrensindex));
    ASSERT_EQ(zweite.AnlagenVerfahren, 2);
    EXPECT_TRUE(zweite.HeizungTabV && zweite.TrinkwasserTabV);
    // The first variant's boiler: condensing boiler 70/55 with natural gas.
    EXPECT_EQ(zweite.H_Erzeuger1Art, 2);
    zweite.AnlagenfehlwerteErmitteln();
    const TAnlagenFehlwerte& f = zweite.Anlagenfehlwerte;
    EXPECT_EQ(f.TeilFehlt[TabVTrinkwasser], 0);
    EXPECT_EQ(f.TeilFehlt[TabVHeizung], 1);
    EXPECT_STREQ(f.FehlendeTabelle[TabVHeizung], "C.3-2b");
    // The values the tables give are there.
    EXPECT_GT(zweite.q_TW_E, 0.0);
    EXPECT_GT(zweite.e_H_g[0], 1.0);
}

TEST_F(BeispielInhalt, SommerraeumeNachBeidenNormenMitSonneneintragskennwert) {
    for (const TProjekt* v : *g.Projekte) {
        for (const auto* raeume : {v->SWRaeume, v->SWRaeumeA1}) {
            ASSERT_EQ(raeume->GetItemsInContainer(), 2);
            for (const TSWRaum* r : *raeume) {
                EXPECT_GT(r->S_vorh, 0.0) << r->Name;
                EXPECT_GT(r->S_max, 0.0) << r->Name;
            }
        }
    }
}

TEST_F(BeispielInhalt, DeckeUnterDemDachraumOhneSolareGewinne) {
    for (const TProjekt* v : *g.Projekte) {
        SCOPED_TRACE(v->Name);
        int decken = 0;
        double waende = 0;
        for (const TPBauteil* b : *v->PBauteile) {
            ASSERT_NE(b->Typ, nullptr);
            const TFassade* f = nullptr;
            for (const TFassade* k : *v->Fassaden)
                if (k->Nummer == b->FassadenNummer)
                    f = k;
            ASSERT_NE(f, nullptr) << b->Typ->Name;
            if (b->Typ->Bauteilart == 4 && b->Typ->Lage == 2) {
                ++decken;
                // Against the unheated roof space, not outside air; the factor of its position.
                EXPECT_EQ(f->Art, 2);
                EXPECT_EQ(b->Q_S_Opak, 0.0);
                EXPECT_DOUBLE_EQ(b->F_x[0], 0.8);
                EXPECT_DOUBLE_EQ(b->F_x[1], 0.8);
            } else if (b->Typ->Bauteilart == 0) {
                waende += b->Q_S_Opak;
            }
        }
        EXPECT_EQ(decken, 1);
        // The outer walls keep theirs: the gains were computed, not switched off.
        EXPECT_GT(waende, 0.0);
    }
}

TEST_F(BeispielInhalt, NeubauOhneKfWSanierungsvergleich) {
    for (const TProjekt* v : *g.Projekte)
        EXPECT_EQ(v->Baumassnahme, 0) << v->Name;
    EXPECT_EQ(g.KfWCO2Einsparung, 0.0);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(g.KfWCO2[s][3], 0.0);
        EXPECT_EQ(g.KfWBeschreibung[s][0], '\0');
    }
}

} // namespace
