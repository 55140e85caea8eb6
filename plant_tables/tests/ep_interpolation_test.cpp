/*
 * Checks the e_P lookup of the example plants and of the Beiblatt 1 plants against their stored
 * tables. Each lookup, ePBerechnen(plant, q_h, A_N), interpolates bilinearly between table rows
 * (q_h 40 to 90 in steps of 10) and the plant's A_N grid columns. Outside the span it holds the
 * edge value and sets A_NBegrenzt or q_hBegrenzt together with BereichVerlassen. For an invalid
 * plant, a NaN input or an unknown cell it returns no value and sets only BereichVerlassen. The
 * flags describe only the most recent call, and SpanneWieDieSuche checks that the stated A_N span
 * of each plant matches where the lookup starts to clamp.
 */
#include "plant_tables/beispielanlagen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// e_P of the example plants 0..5, rows q_h 40..90 (plant 2 has 8 columns, then -1).
const double erwarteteBeispielanlagen[36][11] = {
    {2.29, 2.01, 1.87, 1.73, 1.61, 1.55, 1.51, 1.48, 1.45, 1.43, 1.41},
    {2.13, 1.89, 1.77, 1.65, 1.55, 1.49, 1.47, 1.44, 1.41, 1.39, 1.37},
    {2.01, 1.80, 1.70, 1.59, 1.50, 1.46, 1.43, 1.41, 1.38, 1.36, 1.35},
    {1.92, 1.74, 1.65, 1.55, 1.47, 1.43, 1.40, 1.38, 1.36, 1.34, 1.33},
    {1.85, 1.69, 1.60, 1.52, 1.44, 1.40, 1.38, 1.36, 1.34, 1.33, 1.31},
    {1.79, 1.64, 1.57, 1.49, 1.42, 1.39, 1.37, 1.35, 1.33, 1.31, 1.30},
    {2.11, 1.86, 1.74, 1.61, 1.50, 1.45, 1.42, 1.39, 1.36, 1.34, 1.33},
    {1.96, 1.75, 1.64, 1.53, 1.44, 1.40, 1.37, 1.35, 1.33, 1.31, 1.29},
    {1.85, 1.67, 1.57, 1.48, 1.40, 1.36, 1.34, 1.32, 1.30, 1.28, 1.27},
    {1.76, 1.60, 1.52, 1.44, 1.37, 1.33, 1.31, 1.29, 1.28, 1.26, 1.25},
    {1.70, 1.55, 1.48, 1.41, 1.34, 1.31, 1.29, 1.27, 1.26, 1.24, 1.23},
    {1.64, 1.51, 1.45, 1.38, 1.32, 1.29, 1.27, 1.26, 1.25, 1.23, 1.22},
    {1.21, 1.16, 1.14, 1.12, 1.08, 1.08, 1.08, 1.08, -1, -1, -1},
    {1.19, 1.15, 1.14, 1.12, 1.09, 1.09, 1.09, 1.09, -1, -1, -1},
    {1.18, 1.15, 1.13, 1.12, 1.09, 1.09, 1.09, 1.09, -1, -1, -1},
    {1.17, 1.14, 1.13, 1.12, 1.09, 1.09, 1.09, 1.09, -1, -1, -1},
    {1.17, 1.14, 1.13, 1.12, 1.09, 1.09, 1.09, 1.09, -1, -1, -1},
    {1.16, 1.14, 1.13, 1.12, 1.10, 1.10, 1.10, 1.10, -1, -1, -1},
    {1.48, 1.41, 1.34, 1.31, 1.28, 1.23, 1.20, 1.18, 1.17, 1.16, 1.15},
    {1.42, 1.37, 1.31, 1.28, 1.25, 1.21, 1.19, 1.17, 1.16, 1.15, 1.14},
    {1.38, 1.33, 1.28, 1.26, 1.23, 1.20, 1.18, 1.16, 1.15, 1.14, 1.14},
    {1.35, 1.30, 1.26, 1.24, 1.22, 1.19, 1.17, 1.16, 1.15, 1.14, 1.13},
    {1.32, 1.28, 1.24, 1.23, 1.21, 1.18, 1.16, 1.15, 1.14, 1.14, 1.13},
    {1.30, 1.27, 1.23, 1.22, 1.20, 1.17, 1.16, 1.15, 1.14, 1.13, 1.13},
    {1.32, 1.26, 1.20, 1.17, 1.13, 1.10, 1.07, 1.05, 1.04, 1.03, 1.02},
    {1.22, 1.17, 1.12, 1.09, 1.06, 1.03, 1.01, 1.00, 0.98, 0.97, 0.97},
    {1.15, 1.10, 1.06, 1.04, 1.01, 0.98, 0.97, 0.95, 0.94, 0.94, 0.93},
    {1.09, 1.05, 1.01, 0.99, 0.97, 0.95, 0.93, 0.92, 0.91, 0.91, 0.90},
    {1.05, 1.01, 0.98, 0.96, 0.94, 0.92, 0.91, 0.90, 0.89, 0.88, 0.88},
    {1.01, 0.98, 0.95, 0.93, 0.92, 0.90, 0.89, 0.88, 0.87, 0.86, 0.86},
    {1.95, 1.94, 1.93, 1.93, 1.92, 1.92, 1.92, 1.92, 1.92, 1.92, 1.92},
    {1.90, 1.90, 1.89, 1.89, 1.89, 1.89, 1.88, 1.88, 1.88, 1.88, 1.88},
    {1.92, 1.91, 1.91, 1.91, 1.90, 1.90, 1.90, 1.90, 1.90, 1.90, 1.90},
    {1.95, 1.95, 1.95, 1.94, 1.94, 1.94, 1.94, 1.94, 1.94, 1.94, 1.94},
    {2.00, 2.00, 1.99, 1.99, 1.99, 1.99, 1.99, 1.98, 1.98, 1.98, 1.98},
    {2.05, 2.05, 2.05, 2.05, 2.04, 2.04, 2.04, 2.04, 2.04, 2.04, 2.04},
};

// A_N of each column for plants 0 and 1, so column s of a table row is looked up at raster[s].
const double RasterGross[11] = {100, 150, 200, 300, 500, 750, 1000, 1500, 2500, 5000, 10000};
// Plant 2 ends after eight columns at 3000 m²; its columns 8 to 10 hold -1 in the table and are
// never looked up.
const double RasterAnlage2[8] = {100, 150, 200, 300, 500, 750, 1000, 3000};
// Grid of plants 3 to 5, ending at 500 m².
const double RasterKlein[11] = {100, 120, 150, 170, 200, 250, 300, 350, 400, 450, 500};

// The table compares cell for cell, and every grid point gives its cell without a flag.
TEST(EPBeispielanlagen, TabelleZelleFuerZelle) {
    TBeispielanlagen anlagen;
    for (int a = 0; a < 6; ++a) {
        // Plants 0 and 1 use the large grid, plant 2 its own grid, and plants 3 to 5 the small
        // one.
        const double* raster = a <= 1 ? RasterGross : a == 2 ? RasterAnlage2 : RasterKlein;
        const int spalten = a == 2 ? 8 : 11;
        for (int r = 0; r < 6; ++r) {
            for (int s = 0; s < 11; ++s) {
                const double erwartet = erwarteteBeispielanlagen[a * 6 + r][s];
                // Exact comparison, including the -1 cells past plant 2's grid, so the stored
                // table must match digit for digit.
                EXPECT_EQ(anlagen.ePTabelle[a][r][s], erwartet) << a << "/" << r << "/" << s;
                // Columns past the plant's grid have no A_N to look them up at.
                if (s >= spalten) {
                    continue;
                }
                // Row r is q_h = 40 + 10·r. At a grid point both interpolation weights are 0 or 1,
                // so the cell must come back unchanged.
                EXPECT_DOUBLE_EQ(anlagen.ePBerechnen(a, 40 + 10 * r, raster[s]), erwartet)
                    << a << "/" << r << "/" << s;
                // A grid point lies inside both spans, so no clamping may be reported.
                EXPECT_EQ(anlagen.BereichVerlassen, 0);
            }
        }
    }
}

// One lookup with its expected result and the clamp flags it must leave behind.
struct EPFall {
    int anlage;
    double q_h, A_N;
    double erwartet; // NAN: no value
    // Expected values of q_hBegrenzt and A_NBegrenzt after the call; both are false in every
    // no-value case.
    bool q_hBegrenzt, A_NBegrenzt;
};

// Templated so that both plant classes, which share ePBerechnen and the three flags, run through
// the same checks.
template <class T> void FaelleBerechnen(T& anlagen, const std::vector<EPFall>& faelle) {
    for (const auto& f : faelle) {
        const double e = anlagen.ePBerechnen(f.anlage, f.q_h, f.A_N);
        SCOPED_TRACE(testing::Message()
                     << "plant " << f.anlage << " q_h " << f.q_h << " A_N " << f.A_N);
        // A missing value must be reported through BereichVerlassen even though neither clamp flag
        // is set.
        if (std::isnan(f.erwartet)) {
            EXPECT_FALSE(WertVorhanden(e));
            EXPECT_EQ(anlagen.BereichVerlassen, 1);
        } else {
            EXPECT_NEAR(e, f.erwartet, 1e-12);
            // A value that is held at an edge must also raise BereichVerlassen, and a value from
            // inside both spans must not.
            EXPECT_EQ(anlagen.BereichVerlassen, f.q_hBegrenzt || f.A_NBegrenzt ? 1 : 0);
        }
        EXPECT_EQ(anlagen.q_hBegrenzt, f.q_hBegrenzt ? 1 : 0);
        EXPECT_EQ(anlagen.A_NBegrenzt, f.A_NBegrenzt ? 1 : 0);
    }
}

TEST(EPBeispielanlagen, BilinearUndAmRandGehalten) {
    TBeispielanlagen anlagen;
    // Example for plant 0 with q_h 45 and A_N 125: rows 40 and 50 give 2.21 in the 100 column and
    // 1.95 in the 150 column, and halfway between these gives 2.08. Example with both inputs
    // clamped: plant 1 with q_h 1000 and A_N 1e9 reads row 90, column 10000, which is 1.22.
    FaelleBerechnen(
        anlagen,
        {
            {0, 90, 100, 1.79, false, false},   {0, 95, 100, 1.79, true, false},
            {0, 35, 100, 2.29, true, false},    {0, 45, 125, (2.21 + 1.95) / 2, false, false},
            {0, 40, 7500, 1.42, false, false},  {0, 85, 99, (1.85 + 1.79) / 2, false, true},
            {1, 55, 10000, 1.28, false, false}, {1, 55, 20000, 1.28, false, true},
            {1, 1000, 1e9, 1.22, true, true},   {2, 90, 2000, 1.10, false, false},
            {2, 40, 400, 1.10, false, false},   {2, 60, 4000, 1.09, false, true},
            {3, 60, 160, 1.27, false, false},   {4, 75, 500, 0.89, false, false},
            {5, 70, 99, 1.95, false, true},     {6, 60, 200, NAN, false, false},
            {-1, 60, 200, NAN, false, false},   {0, NAN, 200, NAN, false, false},
            {0, 60, NAN, NAN, false, false},
        });
}

// Each call describes only itself: a clamped call does not leave its flags to the next one.
TEST(EPBeispielanlagen, FlagsGeltenNurFuerDenLetztenAufruf) {
    TBeispielanlagen anlagen;
    // Both inputs lie outside the span, so this call sets the flags.
    anlagen.ePBerechnen(0, 20, 50000);
    ASSERT_EQ(anlagen.BereichVerlassen, 1);
    // Row 60, column 300 of plant 0 is 1.59. The flags of the previous call must be cleared here.
    EXPECT_NEAR(anlagen.ePBerechnen(0, 60, 300), 1.59, 1e-12);
    EXPECT_EQ(anlagen.BereichVerlassen + anlagen.q_hBegrenzt + anlagen.A_NBegrenzt, 0);
    // An unknown plant sets BereichVerlassen only; the clamp flags stay at 0.
    anlagen.ePBerechnen(9, 60, 300);
    EXPECT_EQ(anlagen.BereichVerlassen, 1);
    EXPECT_EQ(anlagen.q_hBegrenzt + anlagen.A_NBegrenzt, 0);
}

TEST(EPBeiblatt1, IndexUndAnzahlWerte) {
    struct Fall {
        int index;
        const char* nummer;
        int werte;
    };
    // Index and printed number part ways after index 59. Indices 60 and 62 carry the suffixed
    // numbers 60a and 61a, so index 63 is number 62 and index 72 is number 71. Indices 73 and -1
    // give no number and 0 values.
    const Fall faelle[] = {
        {0, "1", 5},   {3, "4", 10},   {5, "6", 10},     {9, "10", 8},     {40, "41", 8},
        {41, "42", 8}, {42, "43", 10}, {58, "59", 10},   {59, "60", 5},    {60, "60a", 5},
        {61, "61", 5}, {62, "61a", 5}, {63, "62", 5},    {65, "64", 10},   {68, "67", 10},
        {69, "68", 5}, {72, "71", 5},  {73, nullptr, 0}, {-1, nullptr, 0},
    };
    for (const auto& f : faelle) {
        const char* nummer = TAnlagenBeiblatt1::Anlagennummer(f.index);
        if (f.nummer) {
            ASSERT_NE(nummer, nullptr) << f.index;
            EXPECT_STREQ(nummer, f.nummer) << f.index;
        } else {
            EXPECT_EQ(nummer, nullptr) << f.index;
        }
        EXPECT_EQ(TAnlagenBeiblatt1::AnzahlWerte(f.index), f.werte) << f.index;
    }
    // Counts the plants whose grid has 10 or 8 columns across the whole list, beyond the sampled
    // indices.
    int zehn = 0, acht = 0;
    for (int i = 0; i < TAnlagenBeiblatt1::AnzahlAnlagen; ++i) {
        zehn += TAnlagenBeiblatt1::AnzahlWerte(i) == 10;
        acht += TAnlagenBeiblatt1::AnzahlWerte(i) == 8;
    }
    EXPECT_EQ(zehn, 17);
    EXPECT_EQ(acht, 3);
}

// The rows q_h 40 and 90 known of plants 1, 4, 10, 60 and 71, and the whole of plant 4.
TEST(EPBeiblatt1, BekannteZeilen) {
    struct Zeile {
        int index, qZeile;
        std::vector<double> werte;
    };
    // qZeile 0 is the q_h 40 row and qZeile 5 is the q_h 90 row.
    const Zeile zeilen[] = {
        {0, 0, {1.87, 1.73, 1.66, 1.58, 1.52}},
        {0, 5, {1.54, 1.46, 1.43, 1.39, 1.36}},
        {3, 0, {2.34, 2.07, 1.93, 1.79, 1.66, 1.57, 1.54, 1.51, 1.49, 1.46}},
        {3, 1, {2.17, 1.94, 1.82, 1.70, 1.59, 1.51, 1.49, 1.46, 1.44, 1.42}},
        {3, 2, {2.05, 1.84, 1.74, 1.63, 1.54, 1.47, 1.45, 1.42, 1.41, 1.38}},
        {3, 3, {1.95, 1.77, 1.68, 1.58, 1.50, 1.44, 1.42, 1.39, 1.38, 1.36}},
        {3, 4, {1.88, 1.72, 1.63, 1.55, 1.47, 1.41, 1.40, 1.37, 1.36, 1.34}},
        {3, 5, {1.82, 1.67, 1.59, 1.52, 1.45, 1.39, 1.38, 1.36, 1.35, 1.33}},
        {9, 0, {1.91, 1.70, 1.60, 1.50, 1.38, 1.33, 1.32, 1.30}},
        {9, 5, {1.60, 1.48, 1.43, 1.37, 1.30, 1.27, 1.27, 1.25}},
        {59, 0, {2.65, 2.65, 2.65, 2.65, 2.65}},
        {59, 5, {2.82, 2.82, 2.82, 2.82, 2.82}},
        {72, 0, {1.32, 1.16, 1.08, 1.00, 0.93}},
        {72, 5, {1.02, 0.94, 0.90, 0.86, 0.82}},
    };
    const TAnlagenBeiblatt1 anlagen;
    for (const auto& z : zeilen) {
        for (std::size_t s = 0; s < z.werte.size(); ++s) {
            EXPECT_EQ(anlagen.ePTabelle[z.index][z.qZeile][s], z.werte[s])
                << z.index << "/" << z.qZeile << "/" << s;
        }
    }
}

// Columns beyond a plant's grid hold -1, columns inside hold a value or the unknown marker:
// a completed data file that shifts a row fails here.
TEST(EPBeiblatt1, RasterDerDatenPasstZurAnlage) {
    const TAnlagenBeiblatt1 anlagen;
    for (int i = 0; i < TAnlagenBeiblatt1::AnzahlAnlagen; ++i) {
        const int n = TAnlagenBeiblatt1::AnzahlWerte(i);
        for (int r = 0; r < 6; ++r) {
            for (int s = 0; s < 10; ++s) {
                const double v = anlagen.ePTabelle[i][r][s];
                // Past the plant's AnzahlWerte the data must hold the -1 filler. Inside it, a cell
                // holds either a positive value or NaN for unknown.
                if (s >= n) {
                    EXPECT_EQ(v, -1.0) << i << "/" << r << "/" << s;
                } else {
                    EXPECT_TRUE(std::isnan(v) || v > 0) << i << "/" << r << "/" << s;
                }
            }
        }
    }
}

TEST(EPBeiblatt1, BilinearUndAmRandGehalten) {
    TAnlagenBeiblatt1 anlagen;
    // Cells marked unknown, whatever the data file holds.
    anlagen.ePTabelle[0][1][0] = WertUnbekannt;
    anlagen.ePTabelle[0][2][0] = WertUnbekannt;
    anlagen.ePTabelle[1][0][0] = WertUnbekannt;
    // Example for plant 3 with q_h 65 and A_N 750: rows 60 and 70 with columns 4 and 5 average to
    // ((1.54 + 1.50)/2 + (1.47 + 1.44)/2)/2. The last column of plant 3 (1.46 at q_h 40) answers
    // for A_N 10000, and 12000 is held there. An unknown cell blocks every lookup that needs it,
    // at a grid point (q_h 60, row 2) as well as between rows (q_h 45 needs row 1).
    FaelleBerechnen(anlagen,
                    {
                        {3, 90, 100, 1.82, false, false},
                        {3, 65, 750, ((1.54 + 1.50) / 2 + (1.47 + 1.44) / 2) / 2, false, false},
                        {3, 40, 10000, 1.46, false, false},
                        {3, 40, 12000, 1.46, false, true},
                        {3, 100, 175, (1.67 + 1.59) / 2, true, false},
                        {9, 40, 2500, 1.30, false, false},
                        {9, 40, 3000, 1.30, false, true},
                        {9, 90, 1250, 1.27, false, false},
                        {0, 40, 800, 1.52, false, true},
                        {0, 90, 400, (1.39 + 1.36) / 2, false, false},
                        {59, 30, 300, 2.65, true, false},
                        {72, 90, 500, 0.82, false, false},
                        // Needs an unknown cell.
                        {0, 45, 100, NAN, false, false},
                        {0, 60, 100, NAN, false, false},
                        {1, 40, 100, NAN, false, false},
                        {73, 60, 200, NAN, false, false},
                        {-5, 60, 200, NAN, false, false},
                    });
}

} // namespace

// The span a plant's table states is the span its lookup holds to: inside it nothing is held,
// just outside the value at the edge is taken and reported, for every plant of both kinds.
template <class TAnlagen> void SpanneWieDieSuche(int anlagen) {
    // Held by pointer and created on the heap, so the plant tables stay off the stack.
    auto t = std::make_unique<TAnlagen>();
    // Both plant kinds state the same q_h span, 40 to 90.
    const TTabellenbereich q = TAnlagen::q_hBereich();
    EXPECT_EQ(q.von, 40.0);
    EXPECT_EQ(q.bis, 90.0);
    for (int k = 0; k < anlagen; ++k) {
        SCOPED_TRACE(k);
        const TTabellenbereich a = TAnlagen::A_NBereich(k);
        // Every valid plant has a non-empty A_N span.
        ASSERT_GT(a.bis, a.von);
        for (const double flaeche : {a.von, a.bis}) {
            // q_h 60 is a table row, so only A_N can cause clamping here.
            const double e = t->ePBerechnen(k, 60.0, flaeche);
            if (!WertVorhanden(e)) {
                continue; // a plant without values at this point has nothing to hold
            }
            EXPECT_EQ(t->A_NBegrenzt, 0) << flaeche;
            // Half the lower end and 1.5 times the upper end lie clearly outside the span, for
            // example 50 and 15000 for a span of 100 to 10000.
            const double aussen = flaeche == a.von ? a.von * 0.5 : a.bis * 1.5;
            EXPECT_EQ(t->ePBerechnen(k, 60.0, aussen), e) << aussen;
            EXPECT_EQ(t->A_NBegrenzt, 1) << aussen;
        }
    }
    // For an index outside the plants, the span has the upper end 0.
    EXPECT_EQ(TAnlagen::A_NBereich(-1).bis, 0.0);
    EXPECT_EQ(TAnlagen::A_NBereich(anlagen).bis, 0.0);
}

TEST(EPBeispielanlagen, SpanneDerTabelleIstDieDerSuche) {
    // Index 2's span ends at 3000, the last column of its own grid.
    SpanneWieDieSuche<TBeispielanlagen>(TBeispielanlagen::AnzahlAnlagen);
    // Plant 4 (index 3) is read from the table of the small buildings: up to 500 m².
    EXPECT_EQ(TBeispielanlagen::A_NBereich(3).bis, 500.0);
    EXPECT_EQ(TBeispielanlagen::A_NBereich(0).bis, 10000.0);
    EXPECT_EQ(TBeispielanlagen::A_NBereich(2).bis, 3000.0);
}

TEST(EPBeiblatt1, SpanneDerTabelleIstDieDerSuche) {
    // Some Beiblatt 1 cells hold unknown markers, and the loop skips ends where the lookup gives
    // no value.
    SpanneWieDieSuche<TAnlagenBeiblatt1>(TAnlagenBeiblatt1::AnzahlAnlagen);
}
