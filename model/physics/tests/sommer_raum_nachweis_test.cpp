// The summer check of one room by each rule set: the solar input value S of the room, its
// permitted value S_max built from the partial values, the verdict, and the intermediate values
// each rule set writes (and those it leaves alone).
#include "model/sommer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Plain input for one window, copied field by field into a TSWFenster by Pruefen; the orientation
// codes show their effect only through the cases below (0 is the south of Sued, 5, 7 and 9 count
// as north in the amendment cases, 8 and 3 do not).
struct TFensterDef {
    int16_t nummer;
    double a, g, f_c, glasanteil, neigung;
    int16_t orientierung;
    uint8_t dachfenster;
};

// 4 m² facing south, upright.
const TFensterDef Sued{1, 4.0, 0.6, 1.0, 0.7, 90.0, 0, 0};

// Takes the window by value, so Sued itself stays unchanged and the copy differs only in
// inclination and orientation, as in Mit(Sued, 60.1, 7).
TFensterDef Mit(TFensterDef f, double neigung, int16_t orientierung) {
    f.neigung = neigung;
    f.orientierung = orientierung;
    return f;
}

// Every slot of Zwischenwerte is set to this before the computation, so an expected U in a case
// asserts that the rule set left that slot untouched rather than writing any value into it.
constexpr double Ungeschrieben = -99.0;
constexpr double U = Ungeschrieben;

// One case of a table: a1 picks the rule set (false set 0, true the amendment) and decides whether
// flaeche becomes A_HF or A_G_A1; referenzen are the window numbers the room points to; s_vorh,
// s_max, erfuellt and zw are the expected results. The tables fill it positionally, so their
// values follow this field order.
struct TRaumFall {
    const char* was;
    bool a1;
    short region;
    int16_t bauart;
    bool nacht, option1, option2;
    double flaeche; // A_HF for set 0, A_G_A1 for set 1
    double wand, dach;
    std::vector<TFensterDef> fenster;
    std::vector<int16_t> referenzen;
    double s_vorh, s_max;
    uint8_t erfuellt;
    double zw[7];
};

// Builds a fresh window list and room from a case, fills every output with a recognizable value,
// then computes twice and compares. The defaults NachweisA1 1 and NachweisArt 0 are those under
// which a computable room is proven and a room without floor area still counts as fulfilled.
void Pruefen(const TRaumFall& f, uint8_t nachweisA1 = 1, int16_t nachweisArt = 0) {
    TISListImp<TSWFenster> liste;
    for (const TFensterDef& d : f.fenster) {
        auto* w = new TSWFenster;
        w->Nummer = d.nummer;
        w->A = d.a;
        w->g = d.g;
        w->F_C = d.f_c;
        w->Glasanteil = d.glasanteil;
        w->Neigung = d.neigung;
        w->Orientierung = d.orientierung;
        w->Dachfenster = d.dachfenster;
        liste.Add(w);
    }
    TSWRaum raum;
    raum.NachweisA1 = nachweisA1;
    raum.NachweisArt = nachweisArt;
    raum.Bauart = f.bauart;
    raum.Nachtlueftung = f.nacht;
    raum.Option1 = f.option1;
    // Only the second entry of Option2 carries the case's option2; the first is held at 0.
    raum.Option2[0] = 0;
    raum.Option2[1] = f.option2;
    if (f.a1) {
        raum.A_G_A1 = f.flaeche;
        // The unused area gets 1000 m², so a rule set that read the other set's area would give a
        // far smaller S (the 0.12 of the south window would become 0.0024) and the case would
        // fail.
        raum.A_HF = 1000.0; // belongs to the other rule set
    } else {
        raum.A_HF = f.flaeche;
        raum.A_G_A1 = 1000.0;
    }
    raum.A_Wand_A1 = f.wand;
    raum.A_Dach_A1 = f.dach;
    for (int16_t r : f.referenzen) {
        raum.Fenster.Add(TTypNummer(TTypNummer::Fenster, r));
    }
    // S_max 7 and the S_x 5 are values no rule gives here; the cases without floor area expect
    // S_max still at 7, which shows the computation leaves it alone there.
    raum.S_max = 7.0;
    for (int i = 0; i < 7; ++i) {
        raum.S_x[i] = 5.0;
        raum.Zwischenwerte[i] = Ungeschrieben;
    }
    // Twice: a second run must give the same, nothing accumulates.
    for (int lauf = 0; lauf < 2; ++lauf) {
        raum.SWBerechnen(f.region, &liste, f.a1);
        EXPECT_NEAR(raum.S_vorh, f.s_vorh, 1e-12) << f.was;
        EXPECT_NEAR(raum.S_max, f.s_max, 1e-12) << f.was;
        EXPECT_EQ(raum.Erfuellt, f.erfuellt) << f.was;
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(raum.Zwischenwerte[i], f.zw[i], 1e-12) << f.was << ", slot " << i;
        }
    }
}

} // namespace

// Worked example for Sued: 4 × 0.6 × 1.0 × 0.7 = 1.68, / 20 = 0.084, / 0.7 = 0.12. Slot 0 holds
// the window area 4, slot 6 the window share 4 / 20 = 0.2, and slot 4 the inclined share, 0.2 only
// when the window counts as inclined.
TEST(SommerRaum, RulesOfSetZero) {
    // A_HF 20 m²; S = sum(A g F_C Glasanteil) / A_HF / 0.7 against
    // S_max = 0.18 + region + construction + night ventilation + options - 0.12 inclined share
    // - 0.04 above a window share of 0.65. Slots 0, 4 and 6 are written.
    const std::vector<TFensterDef> eines{Sued};
    // Values in TRaumFall order: name, a1, region, bauart, nacht, option1, option2, flaeche, wand,
    // dach, windows, references, S, S_max, erfuellt, slots. The names read region 0, 1, 2 as A, B,
    // C and bauart 0, 1, 2 as heavy, light, extremely light. At exactly 60 degrees the window is
    // inclined, S_max 0.15 - 0.12 × 0.2 = 0.126; at 60.1 it is not. A share of exactly 0.65 keeps
    // 0.15 (but S 0.39 fails), 0.66 lowers it to 0.11. Floor area 0.0009 gives S -1, S_max
    // untouched and no slot written.
    const TRaumFall faelle[] = {
        {"region B, light construction",
         false,
         1,
         1,
         false,
         false,
         false,
         20,
         0,
         0,
         eines,
         {1},
         0.12,
         0.15,
         1,
         {4, U, U, U, 0, U, 0.2}},
        {"region C, heavy, night ventilation, option 2",
         false,
         2,
         0,
         true,
         false,
         true,
         20,
         0,
         0,
         eines,
         {1},
         0.12,
         0.23,
         1,
         {4, U, U, U, 0, U, 0.2}},
        {"region A, extremely light, night ventilation, option 1",
         false,
         0,
         2,
         true,
         true,
         false,
         20,
         0,
         0,
         eines,
         {1},
         0.12,
         0.21,
         1,
         {4, U, U, U, 0, U, 0.2}},
        {"region C, extremely light: not fulfilled",
         false,
         2,
         2,
         false,
         false,
         false,
         20,
         0,
         0,
         eines,
         {1},
         0.12,
         0.04,
         0,
         {4, U, U, U, 0, U, 0.2}},
        {"window inclined exactly 60 degrees",
         false,
         1,
         1,
         false,
         false,
         false,
         20,
         0,
         0,
         {Mit(Sued, 60.0, 0)},
         {1},
         0.12,
         0.126,
         1,
         {4, U, U, U, 0.2, U, 0.2}},
        {"window inclined 60.1 degrees",
         false,
         1,
         1,
         false,
         false,
         false,
         20,
         0,
         0,
         {Mit(Sued, 60.1, 0)},
         {1},
         0.12,
         0.15,
         1,
         {4, U, U, U, 0, U, 0.2}},
        {"window share exactly 0.65",
         false,
         1,
         1,
         false,
         false,
         false,
         20,
         0,
         0,
         {{1, 13.0, 0.6, 1.0, 0.7, 90.0, 0, 0}},
         {1},
         0.39,
         0.15,
         0,
         {13, U, U, U, 0, U, 0.65}},
        {"window share 0.66",
         false,
         1,
         1,
         false,
         false,
         false,
         20,
         0,
         0,
         {{1, 13.2, 0.6, 1.0, 0.7, 90.0, 0, 0}},
         {1},
         0.396,
         0.11,
         0,
         {13.2, U, U, U, 0, U, 0.66}},
        {"reference to a window not in the set is skipped",
         false,
         1,
         1,
         false,
         false,
         false,
         20,
         0,
         0,
         eines,
         {1, 99},
         0.12,
         0.15,
         1,
         {4, U, U, U, 0, U, 0.2}},
        {"no windows",
         false,
         1,
         1,
         false,
         false,
         false,
         20,
         0,
         0,
         eines,
         {},
         0,
         0.15,
         1,
         {0, U, U, U, 0, U, 0}},
        {"no floor area: not proven",
         false,
         1,
         1,
         false,
         false,
         false,
         0.0009,
         0,
         0,
         eines,
         {1},
         -1.0,
         7.0,
         1,
         {U, U, U, U, U, U, U}},
    };
    for (const TRaumFall& f : faelle) {
        Pruefen(f);
    }
}

// Here S has neither glass share nor the division by 0.7: Sued gives 4 × 0.6 × 1.0 / 20 = 0.12.
// Slot 0 is the window area, slot 1 the wall less its windows (12 - 4 = 8), slot 2 the roof less
// roof windows, slot 4 the inclined share of the floor area and slot 5 the north share of the
// window area; slot 3 is 0.32 for the single south window, 0.215 for the small one and 0.39 for
// the two windows.
TEST(SommerRaum, RulesOfTheAmendment) {
    // A_G_A1 20 m², wall 12 m²; S = sum(A g F_C) / A_G_A1 against
    // S_max = 0.12 + region + construction(f) + night ventilation + option 2
    // - 0.12 inclined share + 0.1 north share. Slots 0 to 5 are written.
    const std::vector<TFensterDef> eines{Sued};
    // Roof window (flag 1) at 30 degrees: its 2 m² leave the wall at 12 and come off the 10 m²
    // roof (slot 2 is 8), and as an inclined share of 2 / 20 = 0.1 it lowers S_max by 0.012, from
    // 0.052 to 0.04, against S 2 × 0.6 / 20 = 0.06.
    const TFensterDef dach{2, 2.0, 0.6, 1.0, 0.7, 30.0, 0, 1};
    // Small and shaded: S = 1 × 0.3 × 0.5 / 20 = 0.0075, which passes against 0.1121.
    const TFensterDef klein{4, 1.0, 0.3, 0.5, 0.7, 90.0, 3, 0};
    // Orientation 5 counts as north: beside Sued its 2 of the 6 m² give the north share 1/3 and a
    // bonus of 0.1 / 3 in S_max, while S = (2.4 + 1.2) / 20 = 0.18.
    const TFensterDef nordwest{3, 2.0, 0.6, 1.0, 0.7, 90.0, 5, 0};
    // Same field order as in set 0. Orientation 7 at 60.1 degrees and orientation 9 each give
    // north share 1 and S_max 0.052 + 0.1 = 0.152, so S 0.12 passes; at exactly 60 degrees the
    // window counts only as inclined, 0.052 - 0.12 × 0.2 = 0.028, with no north share; orientation
    // 8 gets neither. A reference to an absent window, even one listed before a valid one, changes
    // nothing.
    const TRaumFall faelle[] = {
        {"region B, light construction",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         0,
         eines,
         {1},
         0.12,
         0.052,
         0,
         {4, 8, 0, 0.32, 0, 0, U}},
        {"roof window taken off the roof area",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         10,
         {dach},
         {2},
         0.06,
         0.04,
         0,
         {2, 12, 8, 0.32, 0.1, 0, U}},
        {"north window 60.1 degrees",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         0,
         {Mit(Sued, 60.1, 7)},
         {1},
         0.12,
         0.152,
         1,
         {4, 8, 0, 0.32, 0, 1, U}},
        {"window downwards to outside air",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         0,
         {Mit(Sued, 90.0, 9)},
         {1},
         0.12,
         0.152,
         1,
         {4, 8, 0, 0.32, 0, 1, U}},
        {"north window at 60 degrees counts as inclined",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         0,
         {Mit(Sued, 60.0, 7)},
         {1},
         0.12,
         0.028,
         0,
         {4, 8, 0, 0.32, 0.2, 0, U}},
        {"horizontal orientation is not north",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         0,
         {Mit(Sued, 90.0, 8)},
         {1},
         0.12,
         0.052,
         0,
         {4, 8, 0, 0.32, 0, 0, U}},
        {"south and north-west windows",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         0,
         {Sued, nordwest},
         {1, 3},
         0.18,
         0.12 - 0.01 - 0.04925 + 0.1 / 3.0,
         0,
         {6, 6, 0, 0.39, 0, 1.0 / 3.0, U}},
        {"region C, heavy, night ventilation, option 2",
         true,
         2,
         0,
         true,
         false,
         true,
         20,
         12,
         0,
         eines,
         {1},
         0.12,
         0.1018,
         0,
         {4, 8, 0, 0.32, 0, 0, U}},
        {"region A, extremely light, night ventilation",
         true,
         0,
         2,
         true,
         false,
         false,
         20,
         12,
         0,
         eines,
         {1},
         0.12,
         0.0734,
         0,
         {4, 8, 0, 0.32, 0, 0, U}},
        {"small shaded window, heavy, night ventilation, option 2",
         true,
         0,
         0,
         true,
         false,
         true,
         20,
         12,
         0,
         {klein},
         {4},
         0.0075,
         0.1121,
         1,
         {1, 11, 0, 0.215, 0, 0, U}},
        {"reference to a window not in the set is skipped",
         true,
         1,
         1,
         false,
         false,
         false,
         20,
         12,
         0,
         eines,
         {42, 1},
         0.12,
         0.052,
         0,
         {4, 8, 0, 0.32, 0, 0, U}},
        {"no floor area: not proven",
         true,
         1,
         1,
         false,
         false,
         false,
         0.0009,
         12,
         0,
         eines,
         {1},
         -1.0,
         7.0,
         1,
         {U, U, U, U, U, U, U}},
    };
    for (const TRaumFall& f : faelle) {
        Pruefen(f);
    }
}

TEST(SommerRaum, RoomWithoutTheProofOfTheAmendment) {
    // NachweisA1 0 in either set: not proven; fulfilled unless NachweisArt is 1.
    const std::vector<TFensterDef> eines{Sued};
    for (bool a1 : {false, true}) {
        // The expected outputs are those of a room without floor area, S -1, S_max still 7 and no
        // slot written, although this room has 20 m².
        TRaumFall f{"without proof",
                    a1,
                    1,
                    1,
                    false,
                    false,
                    false,
                    20,
                    12,
                    0,
                    eines,
                    {1},
                    -1.0,
                    7.0,
                    1,
                    {U, U, U, U, U, U, U}};
        Pruefen(f, 0, 0);
        f.was = "without proof, NachweisArt 1";
        f.erfuellt = 0;
        // The same case object is reused, with only the name and the expected verdict changed for
        // NachweisArt 1.
        Pruefen(f, 0, 1);
    }
}
