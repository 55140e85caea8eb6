// Requirement checks of the elements: minimum heat protection and permitted U of component
// types by kind, position, proof case and measure; U_w and U_g of window types; curtain
// walls and joint classes gathered into the variant; the alteration items of the elements.

#include "aufbau.h"
#include "bilanz_testgebaeude.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A component type of one section of one layer with the thermal resistance r and area mass
// m (a 100 mm layer).
void EineSchicht(TRBauteil& t, double r, double m) {
    // A section is created only when the type has none, so a second call rewrites section 0
    // instead of adding one; the frame test calls FlaechenanteilNeu itself to get a second
    // section.
    if (t.Flaechenanteile.IsEmpty()) {
        t.FlaechenanteilNeu();
    }
    // The layer is 100 mm thick, so its second value is 0.1 m / r and its third is m / 0.1 m. For
    // example, r 3.0 and m 200 give 0.0333 and 2000, which return R 3.0 and 200 kg/m².
    AufbauSetzen(*t.Flaechenanteile[0], {{100.0, 0.1 / r, m / 0.1}});
}

// Thermal resistance of the layer that gives the U-value u between R_si 0.13 and R_se 0.04.
double RFuerU(double u) {
    // The 0.17 is R_si plus R_se. For example, u 0.40 gives 2.5 − 0.17 = 2.33, and u 3.0 gives
    // about 0.163.
    return 1.0 / u - 0.17;
}

// Each case starts from a fresh type and sets only kind, position, ground kind and measures. A
// limit of -1 is what the type holds where it sets none; leicht and pruefen are the expected
// LeichtbauRegel and MindestwaermeschutzPruefen.
TEST(AnforderungBauteil, MinimumHeatProtectionAndLimitsByKindAndPosition) {
    struct Fall {
        const char* was;
        int16_t art, lage, erdreichart;
        bool normal;
        std::initializer_list<int> massnahmen;
        int zeile;
        double fx, rMin, uMax;
        int leicht, pruefen;
    };
    // Values follow the field order of Fall: name, kind, position, ground kind, normal
    // temperatures, measures, row, F_x, R_min, U_max, light rule, check flag.
    const Fall faelle[] = {
        {"outer wall", 0, 0, 0, true, {}, 0, 1.0, 1.2, -1, 1, 1},
        {"outer wall, low temperatures", 0, 0, 0, false, {}, 0, 1.0, 0.55, -1, 1, 1},
        {"knee wall", 1, 0, 0, true, {}, 0, 0.8, 1.2, -1, 1, 0},
        {"pitched roof", 2, 0, 0, true, {}, 2, 0.8, 1.2, -1, 1, 0},
        {"flat roof", 3, 0, 0, true, {}, 2, 0.8, 1.2, -1, 1, 0},
        {"ceiling, position 0", 4, 0, 0, true, {}, 2, 0.8, 1.2, -1, 0, 0},
        {"ceiling, position 1", 4, 1, 0, true, {}, 5, 1.0, 1.75, -1, 0, 0},
        {"ceiling, position 2", 4, 2, 0, true, {}, 2, 0.8, 0.9, -1, 1, 0},
        {"ceiling, position 3", 4, 3, 0, true, {}, 4, 0.8, 0.9, -1, 1, 0},
        {"ceiling to low-heated room", 4, 4, 0, true, {}, 4, 0.5, 0.9, 0.5, 0, 0},
        {"the same with measure 22", 4, 4, 0, true, {22}, 4, 0.5, 0.9, 0.4, 0, 0},
        {"the same, low temperatures", 4, 4, 0, false, {19}, 4, 0.5, 0.9, -1, 0, 0},
        {"ceiling, other position", 4, 9, 0, true, {}, 2, 0.8, -1, -1, 1, 0},
        {"slab on ground", 5, 0, 0, true, {}, 3, 0.5, 0.9, 0.5, 0, 0},
        {"slab, raised floor", 5, 0, 1, true, {19}, 3, 0.5, 0.9, 0.4, 0, 0},
        {"basement wall", 5, 0, 2, true, {}, 3, 0.5, 1.2, 0.5, 1, 1},
        {"basement wall, low temperatures", 5, 0, 2, false, {}, 3, 0.5, 0.55, -1, 1, 1},
        {"ground, other kind", 5, 0, 9, true, {}, 3, 0.5, -1, 0.5, 1, 0},
        {"partition wall", 6, 0, 0, true, {}, 4, 0.5, 0.25, -1, 0, 1},
        {"party wall", 7, 0, 0, true, {}, 0, 0.0, -1, -1, 0, 0},
        {"outer door with measure 26", 8, 0, 0, true, {26}, 0, 1.0, -1, 2.9, 0, 0},
        {"special component", 9, 0, 0, true, {}, 0, 0.0, -1, -1, 0, 0},
    };
    // SCOPED_TRACE prints the case name with any failure inside the loop body.
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        TRBauteil t;
        t.Bauteilart = c.art;
        t.Lage = c.lage;
        t.Erdreichart = c.erdreichart;
        // Massnahmen is indexed by measure number, so each listed number is switched on as its own
        // entry.
        for (int m : c.massnahmen) {
            t.Massnahmen[m] = 1;
        }
        // R 3.0 is above every R_min in the table (at most 1.75), so every case expects the
        // minimum to be met.
        EineSchicht(t, 3.0, 200.0);
        // Proof case 0 with method 0 is the balance method; the third argument selects normal or
        // low inside temperatures, as the case names show.
        t.EnEV(0, 0, c.normal);
        EXPECT_EQ(t.Anforderungszeile, c.zeile);
        EXPECT_DOUBLE_EQ(t.F_x, c.fx);
        EXPECT_DOUBLE_EQ(t.R_min, c.rMin);
        EXPECT_DOUBLE_EQ(t.U_max, c.uMax);
        EXPECT_EQ(t.LeichtbauRegel, c.leicht);
        EXPECT_EQ(t.MindestwaermeschutzPruefen, c.pruefen);
        EXPECT_EQ(t.MindestwaermeschutzErfuellt, 1);
        EXPECT_EQ(t.StatusU, 0); // the balance method sets no U verdict
    }
}

TEST(AnforderungBauteil, SpecialMinimumResistances) {
    struct Fall {
        const char* was;
        int16_t art, lage, erdreichart;
        bool randdaemmung, ungesichert, innen10, rollladen;
        double m, rMin;
    };
    const Fall faelle[] = {
        {"slab with edge insulation", 5, 0, 0, true, false, false, false, 200, -1},
        {"partition to rooms above 10 °C", 6, 0, 0, false, false, true, false, 200, 0.07},
        {"party wall, neighbour not secured", 7, 0, 0, false, true, false, false, 200, 1.2},
        {"roller-shutter box", 0, 0, 0, false, false, false, true, 200, 1.0},
        {"light outer wall", 0, 0, 0, false, false, false, false, 80, 1.75},
        {"light roller-shutter box", 0, 0, 0, false, false, false, true, 80, 1.0},
        {"light ceiling, position 0", 4, 0, 0, false, false, false, false, 80, 1.2},
        {"light flat roof", 3, 0, 0, false, false, false, false, 99.9, 1.75},
        {"flat roof of 100 kg/m²", 3, 0, 0, false, false, false, false, 100, 1.2},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        TRBauteil t;
        t.Bauteilart = c.art;
        t.Lage = c.lage;
        t.Erdreichart = c.erdreichart;
        t.Randdaemmung = c.randdaemmung;
        t.NachbarbebauungUngesichert = c.ungesichert;
        t.Innentemperatur10 = c.innen10;
        t.Rollladenkasten = c.rollladen;
        EineSchicht(t, 3.0, c.m);
        t.EnEV(0, 0, true);
        // The area mass is recomputed from the layer as density times 0.1 m, so it is compared
        // with a tolerance instead of exactly.
        EXPECT_NEAR(t.m, c.m, 1e-9);
        EXPECT_DOUBLE_EQ(t.R_min, c.rMin);
    }
}

// For the type, 1.1996 rounds to 1.200 and meets 1.2, while 1.1994 rounds to 1.199 and fails. A
// checked section compares unrounded, so the outer wall at 1.1996 fails with reason 2 and section
// flag 0.
TEST(AnforderungBauteil, ResistanceAgainstTheMinimum) {
    struct Fall {
        const char* was;
        int16_t art;
        double r;
        int erfuellt, grund, abschnitt;
    };
    const Fall faelle[] = {
        // The type compares rounded to 3 places, a checked section unrounded.
        {"roof just below, rounds up to the minimum", 2, 1.1996, 1, 0, 1},
        {"roof below", 2, 1.1994, 0, 0, 1},
        {"outer wall section just below", 0, 1.1996, 0, 2, 0},
        {"outer wall at the minimum", 0, 1.2001, 1, 0, 1},
    };
    // Kind 2 expects section flag 1 even below the minimum, matching its check flag 0 in the first
    // test; kind 0 had check flag 1.
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        TRBauteil t;
        t.Bauteilart = c.art;
        EineSchicht(t, c.r, 200.0);
        t.EnEV(0, 0, true);
        EXPECT_EQ(t.MindestwaermeschutzErfuellt, c.erfuellt);
        EXPECT_EQ(t.StatusMindestwaermeschutz, c.grund);
        EXPECT_EQ(t.Flaechenanteile[0]->MindestschutzErfuellt, c.abschnitt);
    }
}

// The infill section (80 %, R 1.70, marked Gefach) and a frame section (20 %, R 4.0) form one
// frame-construction wall. The type is expected to fail with reason 1 and R_min 1.0, and only the
// infill section is flagged as checked.
TEST(AnforderungBauteil, FrameConstructionChecksInfillAndFrameSections) {
    TRBauteil t;
    t.Bauteilart = 0;
    t.Rahmenbauart = 1;
    EineSchicht(t, 1.70, 200.0);
    t.FlaechenanteilNeu();
    // 2000 × 0.1 m gives the frame section the same 200 kg/m² as the infill, and 0.1 / 4.0 gives R
    // 4.0.
    AufbauSetzen(*t.Flaechenanteile[1], {{100.0, 0.1 / 4.0, 2000.0}});
    t.Flaechenanteile[0]->Gefach = 1;
    t.Flaechenanteile[0]->Flaechenanteil = 80;
    t.Flaechenanteile[1]->Flaechenanteil = 20;
    t.EnEV(0, 0, true);
    EXPECT_EQ(t.StatusMindestwaermeschutz, 1);
    EXPECT_EQ(t.MindestwaermeschutzErfuellt, 0);
    EXPECT_DOUBLE_EQ(t.R_min, 1.0);
    EXPECT_EQ(t.Flaechenanteile[0]->GefachGeprueft, 1);
    EXPECT_EQ(t.Flaechenanteile[1]->GefachGeprueft, 0);

    // A frame section of U above 2.8 fails by itself.
    TRBauteil r;
    r.Bauteilart = 0;
    r.Rahmenbauart = 1;
    // R 0.1 gives U = 1 / (0.1 + 0.17) ≈ 3.70, above 2.8, which is expected to give reason 3
    // without any infill flag.
    EineSchicht(r, 0.1, 200.0);
    r.EnEV(0, 0, true);
    EXPECT_EQ(r.StatusMindestwaermeschutz, 3);
    EXPECT_EQ(r.MindestwaermeschutzErfuellt, 0);
}

// Status 0 means no requirement, 1 met and 2 exceeded. With proof case 12, a measure can be
// covered by a second measure (uMax -1, status 1). The pair 0.3504 and 0.3506 shows that U is
// rounded to three places before it is compared with 0.35.
TEST(AnforderungBauteil, PermittedUByProofCaseAndMeasure) {
    struct Fall {
        const char* was;
        int fall;
        int16_t art, lage;
        bool normal;
        std::initializer_list<int> massnahmen;
        double u, uMax;
        int status;
    };
    const Fall faelle[] = {
        {"new small building, wall", 8, 0, 0, true, {}, 0.40, 0.45, 1},
        {"the same, low temperatures", 9, 0, 0, false, {}, 0.80, 0.75, 2},
        {"new small building, roof", 8, 2, 0, true, {}, 0.31, 0.3, 2},
        {"new small building, flat roof", 10, 3, 0, true, {}, 0.25, 0.25, 1},
        {"flat roof, low temperatures", 11, 3, 0, false, {}, 0.39, 0.4, 1},
        {"slab", 8, 5, 0, true, {}, 0.45, 0.5, 1},
        {"slab, low temperatures", 9, 5, 0, false, {}, 0.9, -1, 0},
        {"alteration without measure", 12, 0, 0, true, {}, 0.9, -1, 0},
        {"wall measure 3 met by measure 6", 12, 0, 0, true, {3, 6}, 0.9, -1, 1},
        {"wall measures 0 and 1", 12, 0, 0, true, {0, 1}, 0.40, 0.35, 2},
        {"wall measure 0", 12, 0, 0, true, {0}, 0.40, 0.45, 1},
        {"wall measure 3", 12, 0, 0, true, {3}, 0.34, 0.35, 1},
        {"wall measure 0, low temperatures", 12, 0, 0, false, {0}, 0.74, 0.75, 1},
        {"wall just above, rounds to the limit", 12, 0, 0, true, {1}, 0.3504, 0.35, 1},
        {"wall above the limit", 12, 0, 0, true, {1}, 0.3506, 0.35, 2},
        {"knee wall measure 10", 12, 1, 0, true, {10}, 0.29, 0.3, 1},
        {"knee wall ignores measure 7", 12, 1, 0, true, {7}, 0.9, -1, 0},
        {"roof measure 7 met by 13", 12, 2, 0, true, {7, 13}, 0.9, -1, 1},
        {"roof measure 9 met by 14", 12, 2, 0, true, {9, 14}, 0.9, -1, 1},
        {"roof measure 8", 12, 2, 0, true, {8}, 0.32, 0.3, 2},
        {"roof measure 8, low temperatures", 12, 2, 0, false, {8}, 0.32, 0.4, 1},
        {"flat roof measure 16", 12, 3, 0, true, {16}, 0.24, 0.25, 1},
        {"ceiling measure 22 decides in the alteration", 12, 4, 4, true, {22}, 0.45, 0.4, 2},
        {"ceiling measure 21 met by 25", 12, 4, 4, true, {21, 25}, 0.9, -1, 1},
        {"ceiling measure 20", 12, 4, 4, true, {20}, 0.45, 0.5, 1},
        {"ceiling without measure", 12, 4, 4, true, {}, 0.9, -1, 0},
        {"outer door measure 26", 12, 8, 0, true, {26}, 3.0, 2.9, 2},
    };
    // Each case builds one layer whose R gives exactly the case's U, then runs method 1 with the
    // case's proof case.
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        TRBauteil t;
        t.Bauteilart = c.art;
        t.Lage = c.lage;
        for (int m : c.massnahmen) {
            t.Massnahmen[m] = 1;
        }
        // RFuerU inverts the surface-resistance sum, so the computed U should return c.u.
        EineSchicht(t, RFuerU(c.u), 200.0);
        t.EnEV(c.fall, 1, c.normal);
        // Checking U first separates a wrong U from a wrong limit when a case fails.
        EXPECT_NEAR(t.U, c.u, 1e-9);
        EXPECT_DOUBLE_EQ(t.U_max, c.uMax);
        EXPECT_EQ(t.StatusU, c.status);
    }
}

// U 0.6 exceeds the 0.35 that measure 1 sets, yet the exemption flag gives status 1 while U_max is
// still reported.
TEST(AnforderungBauteil, ExemptionCountsAsMet) {
    TRBauteil t;
    t.Bauteilart = 0;
    t.Massnahmen[1] = 1;
    t.Ausnahme = 1;
    EineSchicht(t, RFuerU(0.6), 200.0);
    // Proof case 12 with method 1 is the same alteration path as in the permitted-U cases.
    t.EnEV(12, 1, true);
    EXPECT_DOUBLE_EQ(t.U_max, 0.35);
    EXPECT_EQ(t.StatusU, 1);
}

// Frame share 30 % gives a glass share of 0.7 in every case. The balance method gives no verdicts.
// 1.7004 fails for a new small building but rounds to 1.7 for a replaced window. Special glazing
// raises the window limit to 2.0 and the glazing limit to 1.6. Low temperatures give 2.8 for
// windows and no glazing limit.
TEST(AnforderungBauteil, WindowLimitsByCaseGlazingAndMeasure) {
    struct Fall {
        const char* was;
        int fall, verfahren;
        bool normal, sonder;
        std::initializer_list<int> massnahmen;
        double u_w, u_g;
        int statusW;
        double wMax;
        int statusG;
        double gMax;
    };
    const Fall faelle[] = {
        {"balance method", 0, 0, true, false, {0, 2}, 3.0, 3.0, 0, -1, 0, -1},
        {"new small building, rounding does not help",
         8,
         1,
         true,
         false,
         {},
         1.7004,
         0,
         2,
         1.7,
         0,
         -1},
        {"new small building, special glazing", 8, 1, true, true, {}, 2.0, 0, 1, 2.0, 0, -1},
        {"low temperatures", 9, 1, false, false, {}, 2.8, 0, 1, 2.8, 0, -1},
        {"replaced window, rounded to the limit",
         12,
         1,
         true,
         false,
         {0},
         1.7004,
         0,
         1,
         1.7,
         0,
         -1},
        {"replaced window above", 12, 1, true, false, {1}, 1.7006, 0, 2, 1.7, 0, -1},
        {"no window measure", 12, 1, true, false, {}, 3.0, 0, 0, -1, 0, -1},
        {"replaced glazing", 12, 1, true, false, {2}, 3.0, 1.5004, 0, -1, 1, 1.5},
        {"replaced special glazing above", 12, 1, true, true, {2}, 3.0, 1.62, 0, -1, 2, 1.6},
        {"glazing, low temperatures", 12, 1, false, false, {2}, 3.0, 3.0, 0, -1, 0, -1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        TRFenster f;
        f.Rahmenanteil = 30;
        f.Sonderverglasung = c.sonder;
        f.U_w = c.u_w;
        // U_gMassnahme is 0 where no glazing measure is set; it is judged only in the glazing
        // cases.
        f.U_gMassnahme = c.u_g;
        for (int m : c.massnahmen) {
            f.Massnahmen[m] = 1;
        }
        // Berechnen takes the proof case, the method and the temperature flag, in the same order
        // as EnEV.
        f.Berechnen(c.fall, c.verfahren, c.normal);
        EXPECT_DOUBLE_EQ(f.Glasanteil, 0.7);
        EXPECT_EQ(f.StatusU_w, c.statusW);
        EXPECT_DOUBLE_EQ(f.U_wMax, c.wMax);
        EXPECT_EQ(f.StatusU_g, c.statusG);
        EXPECT_DOUBLE_EQ(f.U_gMax, c.gMax);
    }
}

// An alteration of components of an existing building: proof case 12, component method.
std::unique_ptr<TProjekt> Altbau() {
    // Baumassnahme 1 together with these existing-building settings is expected to make
    // WelchesVerfahren return 1, which the curtain-wall test asserts before relying on it.
    auto p = TestVariante(500);
    p->Baumassnahme = 1;
    p->ArtBestandsmassnahme = 0;
    p->BestandNachAV = 0;
    // Both verdicts start at 1, so a 0 afterwards can only come from the checks under test.
    p->NachweisErfuellt = p->AnforderungenErfuellt = 1;
    return p;
}

TEST(AnforderungBauteil, VariantGathersWindowAndCurtainWallVerdicts) {
    struct Fall {
        const char* was;
        bool massnahme, sonder;
        double u, deltaU;
        int16_t statusFassade, statusVerfahren;
        int erfuellt;
    };
    const Fall faelle[] = {
        {"curtain wall with special glazing only", false, true, 2.0, 0.0, 1, 0, 1},
        {"curtain wall with a measure", true, false, 2.0, 0.0, 2, 2, 0},
        {"curtain wall without requirement", false, false, 5.0, 0.0, 0, 0, 1},
        {"window above by its edge correction", false, false, 1.0, 0.05, 0, 2, 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        auto p = Altbau();
        ASSERT_EQ(p->WelchesVerfahren(), 1);
        TFassade* f = TestFassade(*p, 1, 0, 0, 90);
        f->Vorhangfassade = 1;
        f->MassnahmeVorhangfassade[0] = c.massnahme;
        f->SonderverglasungVorhangfassade = c.sonder;
        f->U_Vorhangfassade = c.u;
        TRFenster* typ = TestFensterTyp(*p, 1, 1.7, 0.6, 30);
        typ->Massnahmen[0] = 1;
        TPFenster* w = TestPFenster(*p, 1, typ, 2.0, f);
        // The type is evaluated before DeltaU is set and before the variant checks run, so those
        // checks read its current limits.
        typ->Berechnen(12, 1, true);
        w->DeltaU = c.deltaU;
        // The window check runs before the facade check, and both must run before the variant's
        // verdicts are read.
        p->AnforderungFensterPruefen();
        p->AnforderungFassadePruefen();
        EXPECT_EQ(f->StatusVorhangfassade, c.statusFassade);
        EXPECT_EQ(p->StatusFassadenU, c.statusFassade);
        EXPECT_EQ(p->StatusBauteilverfahren, c.statusVerfahren);
        EXPECT_EQ(p->NachweisErfuellt, c.erfuellt);
        EXPECT_EQ(p->AnforderungenErfuellt, c.erfuellt);
    }
}

// With no windows there is no joint requirement. Adding a class-2 window where class 3 is
// required, and marking the type as not meeting the minimum, must set both variant verdicts to 0.
TEST(AnforderungBauteil, JointClassAndMinimumProtectionInTheBalanceMethod) {
    auto p = TestVariante(500);
    ASSERT_EQ(p->WelchesVerfahren(), 0);
    p->NachweisErfuellt = p->AnforderungenErfuellt = 1;
    TFassade* f = TestFassade(*p, 1, 0, 0, 90);
    TRBauteil* t = TestTyp(*p, 1, 0, 0.3);
    TestPBauteil(*p, 1, t, 10.0, f);

    // No windows: no joint requirement; a met type gives status 1.
    p->AnforderungBauteilePruefen();
    p->AnforderungFassadePruefen();
    EXPECT_EQ(p->StatusFugendurchlaessigkeit, 0);
    EXPECT_EQ(p->StatusMindestwaermeschutz, 1);
    EXPECT_EQ(p->NachweisErfuellt, 1);

    // A window of joint class 2 where 3 is required fails the facade and the variant.
    p->MinFugenklasse = 3;
    // The last argument of TestFensterTyp is the joint class of the new type, here 2.
    TestPFenster(*p, 1, TestFensterTyp(*p, 1, 1.3, 0.6, 30, 2), 2.0, f);
    // The facade quantities are recomputed so that FugenklasseErfuellt reflects the window added
    // after the first check.
    f->GroessenBerechnenEnEV(p->PBauteile, p->PFenster, p->MeteorologischeDaten, 0, 0, 1, 0,
                             p->MinFugenklasse, false, false);
    EXPECT_EQ(f->FugenklasseErfuellt, 0);
    // These fields are set by hand after the facade pass, so the second check reads them as they
    // are here.
    t->MindestwaermeschutzErfuellt = 0;
    t->StatusRollladenkasten = 1;
    p->AnforderungBauteilePruefen();
    p->AnforderungFassadePruefen();
    EXPECT_EQ(p->StatusFugendurchlaessigkeit, 2);
    EXPECT_EQ(p->AnfFugendurchlaessigkeit, 2);
    EXPECT_EQ(p->StatusMindestwaermeschutz, 2);
    EXPECT_EQ(p->StatusRollladenkasten, 1);
    EXPECT_EQ(p->NachweisErfuellt, 0);
    EXPECT_EQ(p->AnforderungenErfuellt, 0);
}

// The filter writes one flag per alteration item (27 items) for each element kind and measure.
// Knee walls and flat roofs map different measures to different items, and party walls, special
// components and a roof with a wall measure give no item.
TEST(AnforderungBauteil, AlterationItemsOfTheElements) {
    struct Fall {
        const char* was;
        int16_t art, lage;
        int massnahme, item; // item -1: none
    };
    const Fall faelle[] = {
        {"outer wall", 0, 0, 4, 4},
        {"outer door", 8, 0, 26, 9},
        {"pitched roof", 2, 0, 11, 10},
        {"ceiling position 2", 4, 2, 8, 12},
        {"knee wall measure 12", 1, 0, 12, 10},
        {"knee wall measure 10", 1, 0, 10, 14},
        {"flat roof measure 18", 3, 0, 18, 15},
        {"flat roof measure 17", 3, 0, 17, 18},
        {"ceiling position 4", 4, 4, 24, 19},
        {"slab", 5, 0, 21, 22},
        {"partition wall", 6, 0, 23, 24},
        {"party wall", 7, 0, 0, -1},
        {"special component", 9, 0, 26, -1},
        {"roof ignores wall measures", 2, 0, 3, -1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        TRBauteil t;
        t.Bauteilart = c.art;
        t.Lage = c.lage;
        t.Massnahmen[c.massnahme] = 1;
        bool f[27];
        // Entry 0 starts true and no case expects item 0, so the check below proves the filter
        // writes every entry rather than only setting matches.
        f[0] = true;
        t.FilterAenderungBauteile(f);
        for (int i = 0; i < 27; ++i) {
            EXPECT_EQ(f[i], i == c.item) << i;
        }
    }

    // At variant level, the flags of a curtain wall measure, a wall measure and a window measure
    // are gathered into one array.
    auto p = Altbau();
    TFassade* fa = TestFassade(*p, 1, 0, 0, 90);
    fa->Vorhangfassade = 1;
    fa->MassnahmeVorhangfassade[1] = 1;
    TRBauteil* wand = TestTyp(*p, 1, 0, 0.3);
    wand->Massnahmen[2] = 1;
    TestPBauteil(*p, 1, wand, 10.0, fa);
    TRFenster* fenster = TestFensterTyp(*p, 1, 1.3, 0.6, 30);
    fenster->Massnahmen[2] = 1;
    TestPFenster(*p, 1, fenster, 2.0, fa);
    // The array is left uninitialised, so each of the 27 entries must be written by the variant
    // filter for the check below to hold.
    bool f[27];
    p->FilterAenderungBauteile(f);
    for (int i = 0; i < 27; ++i) {
        EXPECT_EQ(f[i], i == 2 || i == 8 || i == 26) << i;
    }
}

} // namespace
