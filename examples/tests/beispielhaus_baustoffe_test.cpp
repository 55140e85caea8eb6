// The sample project in the repository: every layer is a material of the DIN catalogue with
// that material's design values, heat capacity included, so that its periodic values (and
// everything a user sees) come from real values, never from c = 0.
#include "examples/beispielhaus.h"
#include "main/resources/baustoffe/baustoffe_din.h"
#include "model/bauteil.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const TBaustoff* MitSchluessel(const std::vector<std::unique_ptr<TBaustoff>>& katalog,
                               const TBaustoffSchluessel& s) {
    for (const auto& b : katalog)
        if (b->Schluessel.Datenbank == s.Datenbank && b->Schluessel.Gruppe == s.Gruppe &&
            b->Schluessel.Untergruppe == s.Untergruppe && b->Schluessel.Nummer == s.Nummer &&
            b->Schluessel.LaufendeNummer == s.LaufendeNummer)
            return b.get();
    return nullptr;
}

TEST(Beispielhaus, SchichtenSindBaustoffeDesDinKatalogs) {
    std::string fehler;
    const auto katalog = DinBaustoffeLesen(KV_DIN_CSV, fehler);
    ASSERT_FALSE(katalog.empty()) << fehler;
    TGesamtProjekt g("/tmp/");
    ASSERT_EQ(g.Oeffnen(KV_BEISPIEL), 0);
    const TProjekt& v = *g.AktuellesProjekt;
    int schichten = 0;
    for (const TRBauteil* t : *v.Bauteile) {
        for (const TEinfachBauteil* e : t->Flaechenanteile) {
            for (const TSchicht* s : *e->Schichten) {
                SCOPED_TRACE(std::string(t->Name) + ": " + s->Name);
                ++schichten;
                const TBaustoff* k = MitSchluessel(katalog, s->Schluessel);
                ASSERT_NE(k, nullptr);
                EXPECT_STREQ(s->Name, k->Name);
                EXPECT_DOUBLE_EQ(s->Lambda, k->Lambda);
                EXPECT_DOUBLE_EQ(s->Rohdichte, k->Rohdichte);
                EXPECT_DOUBLE_EQ(s->muMin, k->muMin);
                EXPECT_DOUBLE_EQ(s->muMax, k->muMax);
                EXPECT_DOUBLE_EQ(s->c, k->c);
                EXPECT_GT(s->c, 0.0);
                EXPECT_GT(s->Rohdichte, 0.0);
            }
        }
    }
    EXPECT_EQ(schichten, 4 + 3 + 3 + 3);
}

// The stored periodic values are those of the layers' real heat capacities; with c = 0 the
// section would have none.
TEST(Beispielhaus, PeriodischeWerteAusDenWaermekapazitaeten) {
    TGesamtProjekt g("/tmp/");
    ASSERT_EQ(g.Oeffnen(KV_BEISPIEL), 0);
    for (const TRBauteil* t : *g.AktuellesProjekt->Bauteile) {
        for (const TEinfachBauteil* e : t->Flaechenanteile) {
            SCOPED_TRACE(t->Name);
            EXPECT_EQ(e->HeindlBerechnet, 1);
            TEinfachBauteil neu(*e);
            neu.WaermespeicherBerechnen(24.0, t->R_si, t->R_se);
            ASSERT_EQ(neu.HeindlBerechnet, 1);
            EXPECT_DOUBLE_EQ(e->U_dyn, neu.U_dyn);
            EXPECT_DOUBLE_EQ(e->DaempfungI, neu.DaempfungI);
            EXPECT_DOUBLE_EQ(e->PhasenverschiebungI, neu.PhasenverschiebungI);
            EXPECT_GT(e->PhasenverschiebungI, 0.0);

            TEinfachBauteil ohne(*e);
            for (TSchicht* s : *ohne.Schichten)
                s->c = 0;
            ohne.WaermespeicherBerechnen(24.0, t->R_si, t->R_se);
            EXPECT_EQ(ohne.HeindlBerechnet, 0);
        }
    }
}

} // namespace
