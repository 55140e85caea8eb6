// Sections read from damaged files: whatever numbers the images hold, reading and every
// calculation end without a crash, an endless loop or undefined behaviour.
#include "bytebau.h"
#include "model/physics/einfachbauteil.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Each byte takes the low 8 bits of one generator draw.
std::string Zufallsbytes(std::mt19937& z, std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) {
        c = char(z() & 0xff);
    }
    return s;
}

// Doubles from a mix of ordinary, extreme and non-finite values.
double Zufallswert(std::mt19937& z) {
    static const double werte[] = {0,    -1,    1e-9,   0.04, 0.7,      2.5,       20, 175, 1e6,
                                   -1e6, 1e300, -1e300, NAN,  INFINITY, -INFINITY, 12, 0.5};
    // The index is the draw modulo the table size, so every entry, NaN and the infinities
    // included, can come up.
    return werte[z() % (sizeof werte / sizeof werte[0])];
}

} // namespace

TEST(BeschaedigteDatensaetze, CalculationsOnArbitraryImagesEndCleanly) {
    // A fixed seed makes every run build the same 300 images, so a failing pass number reproduces.
    std::mt19937 z(4711);
    for (int durchlauf = 0; durchlauf < 300; ++durchlauf) {
        const int n = int(z() % 5);
        // Image layout: an int16 layer count n from 0 to 4, 1317 random bytes, then per layer an
        // int16 0 and 629 bytes.
        std::string satz = Int16Bytes(int16_t(n)) + Zufallsbytes(z, 1317);
        for (int i = 0; i < n; ++i) {
            TByteBau schicht(629);
            std::string roh = Zufallsbytes(z, 629);
            schicht.Text(0, "");
            for (std::size_t o = 0; o < 629; ++o) {
                schicht.Setze<char>(o, roh[o]);
            }
            // Key numbers that reach the air-layer and system-material rules now and then.
            schicht.Setze<int16_t>(0, int16_t(z() % 3)).Setze<int16_t>(2, int16_t(z() % 15));
            schicht.Setze<int16_t>(6, int16_t(z() % 11));
            // These offsets get doubles from the mixed table so extreme and non-finite values
            // reach them.
            for (std::size_t o : {47, 55, 63, 71, 79, 95, 461, 469, 477}) {
                schicht.Setze(o, Zufallswert(z));
            }
            satz += Int16Bytes(0) + schicht.Daten();
        }
        TBinaerLeser l(satz);
        TEinfachBauteil e;
        // Opening must succeed whatever the bytes, and the layer count read back must equal n.
        ASSERT_TRUE(e.Oeffnen(l)) << durchlauf;
        e.OhneSchichten = int16_t(z() % 4 == 0);
        e.Diffusion.AnzahlTauebenen[0] = int16_t(z() % 4);
        // ErsteTauebene ranges from -3 to 8, negative values included.
        e.Diffusion.ErsteTauebene[0] = int16_t(int(z() % 12) - 3);
        TKlima k;
        if (z() % 3 == 0) {
            k.Theta_i_T = Zufallswert(z);
            k.Theta_se_V = Zufallswert(z);
            k.Phi_i_T = Zufallswert(z);
            k.t_V = Zufallswert(z);
        }
        const double R_si = Zufallswert(z), R_se = Zufallswert(z);
        e.k_wertBerechnen(R_si, R_se, 0, 0, 0, z() % 2 == 0);
        e.TemperaturSchichten(k, R_si, R_se, short(z() % 2));
        e.TemperaturVerlauf(TTemperatur(), R_si, R_se, short(z() % 2));
        e.FeuchteBerechnen(k, R_si, int(z() % 2));
        EXPECT_EQ(e.AnzahlSchichten(), n);
        TBinaerSchreiber s;
        // Saving still succeeds after every calculation on the damaged image.
        EXPECT_TRUE(e.Speichern(s));
    }
}
