// The whole section calculation in one call: the same stored results as the single steps in
// the order of their dependencies, the U-value alone without moisture, and a section whose
// U-value is entered directly.
#include "aufbau.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The stored image of the section followed by the images of its layers.
std::vector<unsigned char> Abbild(const TEinfachBauteil& e) {
    std::vector<unsigned char> b(EBBildGroesse +
                                 std::size_t(e.AnzahlSchichten()) * TSchicht::BildGroesse);
    e.BildSchreiben(b.data());
    for (int i = 0; i < e.AnzahlSchichten(); ++i) {
        e.Schicht(i)->BildSchreiben(b.data() + EBBildGroesse +
                                    std::size_t(i) * TSchicht::BildGroesse);
    }
    return b;
}

struct TAbschnittFall {
    const char* name;
    std::vector<TSchichtAngabe> schichten;
    double R_si, R_se;
    bool umkehrdach;
    int verdunstung;
};

const std::vector<TAbschnittFall>& Faelle() {
    static const std::vector<TAbschnittFall> faelle = {
        {"inside insulation without vapour retarder: condensate",
         {{12.5, 0.25, 900, 8}, {60, 0.04, 30, 1}, {175, 0.99, 1800, 5}, {15, 0.87, 1800, 15}},
         0.13,
         0.04,
         false,
         0},
        {"same wall, condensate of the evaporation period counted",
         {{12.5, 0.25, 900, 8}, {60, 0.04, 30, 1}, {175, 0.99, 1800, 5}, {15, 0.87, 1800, 15}},
         0.25,
         0.04,
         false,
         1},
        {"outer insulation, open render: dry",
         {{15, 0.7, 1400, 10},
          {175, 0.99, 1800, 10},
          {100, 0.04, 30, 1},
          {10, 0.7, 1800, 5, 4, 1, 8}},
         0.13,
         0.04,
         false,
         0},
        {"inverted roof",
         {{200, 2.1, 2400, 70, 4, 1, 100}, {5, 0.17, 1100, 50000}, {120, 0.035, 30, 80}},
         0.10,
         0.04,
         true,
         0},
        {"cavity wall with a weakly ventilated air layer",
         {{15, 0.7, 1400, 10},
          {175, 0.99, 1800, 10},
          {40, 0.04 / 0.09, 1, 1, 9, 8},
          {115, 0.96, 1800, 50}},
         0.13,
         0.04,
         false,
         0},
    };
    return faelle;
}

// A section that carries stale results of an earlier run with another build-up and climate.
void AltenStandHerstellen(TEinfachBauteil& e, const TAbschnittFall& f) {
    AufbauSetzen(e, {{20, 0.5, 1000, 3}, {80, 0.05, 50, 2}});
    TKlima alt;
    alt.Theta_i_T = 22;
    alt.Phi_i_T = 0.6;
    e.Berechnungen(alt, TTemperatur(), 0.17, 0.0, 0, 0, false, 0, 0, 1);
    AufbauSetzen(e, f.schichten);
}

} // namespace

TEST(AbschnittBerechnung, OneCallEqualsTheSingleStepsInOrder) {
    TKlima k;
    TTemperatur t;
    t.Theta_e_Winter = -12;
    for (const TAbschnittFall& f : Faelle()) {
        SCOPED_TRACE(f.name);
        TEinfachBauteil einzeln;
        AltenStandHerstellen(einzeln, f);
        TEinfachBauteil gesamt(einzeln);
        const std::vector<unsigned char> vorher = Abbild(einzeln);

        gesamt.Berechnungen(k, t, f.R_si, f.R_se, 0, 0, f.umkehrdach, 0, f.verdunstung, 1);

        einzeln.k_wertBerechnen(f.R_si, f.R_se, 0, 0, 0, f.umkehrdach);
        einzeln.TemperaturSchichten(k, f.R_si, f.R_se, f.umkehrdach ? 1 : 0);
        einzeln.TemperaturVerlauf(t, f.R_si, f.R_se, f.umkehrdach ? 1 : 0);
        einzeln.FeuchteBerechnen(k, f.R_si, f.verdunstung);
        einzeln.OberflaechentauwassermengeBerechnen(k);

        EXPECT_EQ(Abbild(gesamt), Abbild(einzeln));
        EXPECT_NE(Abbild(gesamt), vorher);
        EXPECT_GE(gesamt.m_W_Ecke, 0);
        EXPECT_EQ(gesamt.AnzahlSchichtenGlaser(), gesamt.AnzahlSchichten());
    }
}

// Without moisture only the U-value is computed: temperatures, the moisture proof and the
// surface condensate keep the values of the last full run.
TEST(AbschnittBerechnung, WithoutMoistureOnlyTheUValue) {
    const TAbschnittFall& f = Faelle()[0];
    TEinfachBauteil e;
    AufbauSetzen(e, f.schichten);
    TKlima k;
    e.Berechnungen(k, TTemperatur(), f.R_si, f.R_se, 0, 0, false, 0, 0, 1);
    ASSERT_GT(e.Diffusion.m_W_T, 0);
    const double theta_si = e.Theta_si, m_W_T = e.Diffusion.m_W_T, ecke = e.m_W_Ecke;
    const double verlauf = e.Schicht(1)->Theta_Verlauf[0];

    e.Schicht(1)->Dicke = 120;
    TEinfachBauteil nurU(e);
    TKlima anders;
    anders.Theta_i_T = 24;
    e.Berechnungen(anders, TTemperatur(), f.R_si, f.R_se, 0, 0, false, 0, 0, 0);
    nurU.k_wertBerechnen(f.R_si, f.R_se, 0, 0, 0, false);

    EXPECT_EQ(Abbild(e), Abbild(nurU));
    EXPECT_EQ(e.Theta_si, theta_si);
    EXPECT_EQ(e.Diffusion.m_W_T, m_W_T);
    EXPECT_EQ(e.m_W_Ecke, ecke);
    EXPECT_EQ(e.Schicht(1)->Theta_Verlauf[0], verlauf);
}

TEST(AbschnittBerechnung, EnteredUValue) {
    TEinfachBauteil e;
    e.OhneSchichten = 1;
    e.U = 0.5;
    TKlima k; // 20 °C / -10 °C, corner after Schild et al.
    e.Berechnungen(k, TTemperatur(), 0.13, 0.04, 0, 0, false, 0, 0, 1);
    EXPECT_EQ(e.U, 0.5);
    EXPECT_NEAR(e.Theta_si, 20 - 0.13 * 30 * 0.5, 1e-12);
    EXPECT_NEAR(e.Theta_Ecke, 20 - 30 / 2.22 * 0.39, 1e-12);
    EXPECT_EQ(e.Taupunkt.Fall, 0);
    EXPECT_EQ(e.Diffusion.m_W_T, -2000.0);
    EXPECT_EQ(e.FeuchteschutzErfuellt, 1);
    EXPECT_EQ(e.m_W_Ecke, 0); // 14.7 °C in the corner, dew point 9.3 °C
}
