// The moisture proof of whole build-ups under the standard climate agrees with a Glaser
// computation done here from the standard's formulas.
#include "aufbau.h"
#include "glaser_nachrechnung.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One build-up to compare: name labels the trace, lagen lists the layers from the inside out, and
// fall is the case code both calculations must reach. In GlaserNachrechnen no plane gives 2, one
// plane 3, one zone 5, two planes 4 (7 if either is a zone) and more than two 6.
struct TGlaserFall {
    const char* name;
    std::vector<TLage> lagen;
    int fall; // expected case code (also computed here)
};

// Builds the section, runs U-value, temperatures and the moisture proof as the section
// calculation does.
void Rechnen(TEinfachBauteil& e, const std::vector<TLage>& lagen, const TKlima& k, double R_si,
             double R_se, int verdunstung = 0) {
    // Each TLage becomes a TSchichtAngabe with the lower µ in the fourth field, group 4 (plain
    // material, as in the driver tests) in the fifth and the upper µ in the seventh; the third and
    // sixth fields stay fixed.
    std::vector<TSchichtAngabe> a;
    for (const TLage& l : lagen) {
        a.push_back({l.d, l.lambda, 1000, l.muMin, 4, 1, l.muMax});
    }
    AufbauSetzen(e, a);
    e.k_wertBerechnen(R_si, R_se, 0, 0, 0, false);
    e.TemperaturSchichten(k, R_si, R_se, 0);
    e.FeuchteBerechnen(k, R_si, verdunstung);
}

// Built once as a function-local static. Other tests pick entries by index (Faelle()[2],
// Faelle()[3]), so reordering or inserting cases changes what they check.
const std::vector<TGlaserFall>& Faelle() {
    static const std::vector<TGlaserFall> faelle = {
        {"outer insulation, open render: no condensate",
         {{15, 0.7, 10, 10}, {175, 0.99, 10, 10}, {100, 0.04, 1, 1}, {10, 0.7, 5, 8}},
         2},
        {"outer render beyond the insulation counts with its upper mu: one plane",
         {{15, 0.7, 10, 10}, {175, 0.99, 10, 10}, {100, 0.04, 1, 1}, {10, 0.7, 5, 15}},
         3},
        {"inside insulation without vapour retarder: one plane",
         {{12.5, 0.25, 80, 80}, {40, 0.04, 1, 1}, {175, 0.99, 10, 10}, {15, 0.87, 15, 15}},
         3},
        {"inside insulation, large condensate",
         {{15, 0.7, 10, 10}, {60, 0.04, 1, 1}, {175, 0.99, 5, 5}, {15, 0.87, 15, 15}},
         3},
        {"insulation growing tighter outwards: a condensation zone",
         {{10, 0.7, 10, 10},
          {50, 0.04, 1, 1},
          {50, 0.04, 1, 1},
          {50, 0.04, 3, 3},
          {50, 0.04, 6, 6},
          {20, 0.13, 100, 100}},
         5},
        {"two insulation layers behind tight layers: two planes",
         {{15, 0.7, 100, 100},
          {60, 0.04, 1, 1},
          {200, 2.1, 80, 80},
          {60, 0.04, 1, 1},
          {2, 0.2, 20000, 20000}},
         4},
        {"two planes, the outer drying first",
         {{15, 0.7, 150, 150},
          {80, 0.04, 1, 1},
          {5, 0.2, 1000, 1000},
          {80, 0.04, 1, 1},
          {5, 0.2, 5000, 5000}},
         4},
    };
    return faelle;
}

} // namespace

// The product runs with a default TKlima and the hand computation with a default TGlaserKlima, so
// both defaults must describe the same climate: 20 °C/50 % inside and −10 °C/80 % outside for 1440
// h, then 12 °C/70 % for 2160 h.
TEST(GlaserAufbauten, ProductAndHandCalculationAgree) {
    const double R_si = 0.13, R_se = 0.04;
    for (const TGlaserFall& f : Faelle()) {
        TEinfachBauteil e;
        TKlima k;
        Rechnen(e, f.lagen, k, R_si, R_se);
        const TGlaserErgebnis h = GlaserNachrechnen(f.lagen, TGlaserKlima(), R_si, R_se);
        SCOPED_TRACE(f.name);
        // Checking the table against the hand computation first tells a wrong expected code apart
        // from a disagreement of the product.
        EXPECT_EQ(h.fall, f.fall);
        EXPECT_EQ(e.Taupunkt.Fall, h.fall);
        // Index 0 is the condensation period. ErsteTauebene and LetzteTauebene are the first faces
        // of the first and of the last plane or zone, which is how erste and letzte are filled.
        EXPECT_EQ(e.Diffusion.AnzahlTauebenen[0], h.anzahl);
        EXPECT_EQ(e.Diffusion.ErsteTauebene[0], h.erste);
        EXPECT_EQ(e.Diffusion.LetzteTauebene[0], h.letzte);
        // The tolerance is 1e-9 plus 1e-7 relative, about 6.2e-8 for 0.62 kg/m². m_V takes its
        // absolute value because a plane that does not dry gives a negative mass.
        EXPECT_NEAR(e.Diffusion.m_W_T, h.m_W_T, 1e-9 + 1e-7 * h.m_W_T);
        EXPECT_NEAR(e.Diffusion.m_V, h.m_V, 1e-9 + 1e-7 * std::abs(h.m_V));
        EXPECT_EQ(e.Diffusion.VerdunstungZuKlein != 0, h.verdunstungZuKlein);
        EXPECT_EQ(e.Diffusion.TauwasserZuGross != 0, h.tauwasserZuGross);
        EXPECT_EQ(e.Diffusion.OberflaechenTauwasser != 0, h.oberflaeche);
        EXPECT_EQ(e.FeuchteschutzErfuellt != 0, h.erfuellt);
        EXPECT_EQ(e.TauwasserInVerdunstung, 0);
        // Every face where the curve touches saturation is marked, and only those.
        for (int i = 0; i < e.AnzahlSchichten(); ++i) {
            // kontakte holds the hull's inner corners. TauStatus[0] is 1 on a plane and -1 on the
            // further faces of a zone, so only whether a face is marked is checked.
            const bool kontakt =
                std::find(h.kontakte.begin(), h.kontakte.end(), i) != h.kontakte.end();
            EXPECT_EQ(e.Schicht(i)->TauStatus[0] != 0, kontakt) << "face " << i;
            EXPECT_LE(e.Schicht(i)->p[0], e.Schicht(i)->p_s[0] + 1e-9) << "face " << i;
        }
        // The layers come back in their order and number, with the results on them.
        ASSERT_EQ(e.AnzahlSchichten(), int(f.lagen.size()));
        EXPECT_EQ(e.AnzahlSchichtenGlaser(), int(f.lagen.size()));
        for (int i = 0; i < e.AnzahlSchichten(); ++i) {
            EXPECT_EQ(e.Schicht(i)->SchichtNr, i);
            EXPECT_EQ(e.Schicht(i)->Dicke, f.lagen[std::size_t(i)].d);
        }
    }
}

// The single plane holds about 0.62 kg/m², all of which evaporates, so only the limit and
// TauwasserBewertung decide. The reduced limit makes the mass too great, and only assessment 1
// still lets the proof pass.
TEST(GlaserAufbauten, LimitsAndTheUsersAssessment) {
    // One plane with 0.62 kg/m² that dries out: only the limit decides.
    const std::vector<TLage> lagen = {
        {12.5, 0.25, 80, 80}, {40, 0.04, 1, 1}, {175, 0.99, 10, 10}, {15, 0.87, 15, 15}};
    struct Fall {
        int16_t reduziert, bewertung;
        bool zuGross, erfuellt;
    };
    const Fall faelle[] = {
        {0, 0, false, true}, {1, 0, true, false}, {1, 1, true, true}, {1, 2, true, false}};
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        e.TauwasserBewertung = f.bewertung;
        TKlima k;
        k.TauwasserGrenzeReduziert = f.reduziert;
        Rechnen(e, lagen, k, 0.13, 0.04);
        // The mass must lie above 0.5, so the reduced limit is exceeded, and below the normal 1.0,
        // so each row tests the limit alone.
        ASSERT_GT(e.Diffusion.m_W_T, 0.5);
        ASSERT_LT(e.Diffusion.m_W_T, 1.0);
        EXPECT_EQ(e.Diffusion.VerdunstungZuKlein, 0);
        EXPECT_EQ(e.Diffusion.TauwasserZuGross != 0, f.zuGross);
        EXPECT_EQ(e.FeuchteschutzErfuellt != 0, f.erfuellt);
    }

    // The assessment does not excuse an evaporable mass below the condensate.
    TEinfachBauteil e;
    e.TauwasserBewertung = 1;
    TKlima k;
    // Faelle()[3] gives condensate that is both too great and not fully evaporated. Assessment 1
    // excuses only the first, so the proof still fails.
    Rechnen(e, Faelle()[3].lagen, k, 0.13, 0.04);
    EXPECT_EQ(e.Diffusion.TauwasserZuGross, 1);
    EXPECT_EQ(e.Diffusion.VerdunstungZuKlein, 1);
    EXPECT_EQ(e.FeuchteschutzErfuellt, 0);
}

TEST(GlaserAufbauten, FormulaValuesOfTheDiagram) {
    TKlima k;
    TEinfachBauteil e;
    Rechnen(e, Faelle()[2].lagen, k, 0.13, 0.04);
    const TTaupunkt& T = e.Taupunkt;
    ASSERT_EQ(T.Fall, 3);
    const TSchicht& b = *e.Schicht(2);
    EXPECT_EQ(T.ErsteFlaeche[0], 2);
    EXPECT_EQ(T.LetzteFlaeche[0], 2);
    EXPECT_EQ(T.Art[0], 1);
    // The s_d inward of face 2 is 12.5 mm·80 + 40 mm·1 = 1.0 + 0.04 m, and outward it is 175 mm·10
    // + 15 mm·15 = 1.75 + 0.225 m. The factor 1.5 matches the constant 1.5e6 of the hand
    // computation.
    EXPECT_NEAR(T.Z_i[0], 1.5 * (1.0 + 0.04), 1e-12);
    EXPECT_NEAR(T.Z_e[0], 1.5 * (1.75 + 0.225), 1e-12);
    EXPECT_EQ(T.Z_iMitte[0], T.Z_i[0]);
    EXPECT_EQ(T.m_W_T[0], b.m_W[0]);
    EXPECT_NEAR(T.m_W_T[0], e.Diffusion.m_W_T, 1e-15);
    // In the evaporation period both surfaces are at 12 °C, so every face is at 12 °C and the
    // plane's saturation pressure is that of 12 °C.
    EXPECT_NEAR(T.p_s_V[0], Saettigungsdruck(12), 1e-9);
    // The plane dries before the end of the period: it evaporated inwards and outwards for
    // the whole period.
    EXPECT_EQ(T.t_V_innen[0], 2160);
    EXPECT_EQ(T.t_V_aussen[0], 2160);
    // The inward flow is negative and the outward flow positive, so their difference times 2160 h
    // adds both to the evaporated mass.
    EXPECT_LT(T.g_ein_V[0], 0);
    EXPECT_GT(T.g_aus_V[0], 0);
    EXPECT_NEAR((T.g_aus_V[0] - T.g_ein_V[0]) * 2160, e.Diffusion.m_V, 1e-12);
}
