// Transmission heat loss: temperature-correction factors by component kind and by facade,
// the ground factors by B', the thermal-bridge surcharges and the notice for a wrong
// component on a ground facade; ventilation heat loss by system and conditions.

#include "bilanz_testgebaeude.h"
#include "model/physics/huelle.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each case places 1 m² of a type with kind art and position lage and lets PBauteilF_xSetzen write
// both slots; kind 5 is the only kind whose slots differ (1.0 and 0.6), and kind 4 position 5 and
// kind 12 leave both untouched.
TEST(BilanzWaermeverlust, FactorOfThePlacedComponentByKindAndPosition) {
    struct Fall {
        int16_t art, lage;
        double fx0, fx1;
    };
    // 0.77 marks a slot that the kind leaves as it was.
    const Fall faelle[] = {
        {0, 0, 1.0, 1.0}, {1, 0, 0.8, 0.8},   {2, 0, 1.0, 1.0}, {3, 0, 1.0, 1.0},
        {4, 0, 1.0, 1.0}, {4, 1, 1.0, 1.0},   {4, 2, 0.8, 0.8}, {4, 3, 0.5, 0.5},
        {4, 4, 0.5, 0.5}, {4, 5, 0.77, 0.77}, {5, 0, 1.0, 0.6}, {6, 0, 0.5, 0.5},
        {7, 0, 0.0, 0.0}, {8, 0, 1.0, 1.0},   {9, 0, 1.0, 1.0}, {12, 0, 0.77, 0.77},
    };
    TProjekt p;
    // Facade kind 0 is the outside-air kind of the facade test below.
    TFassade* f = TestFassade(p, 1, 0, 0, 90);
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "kind " << c.art << " position " << c.lage);
        // The number 100 + art·10 + lage keeps each case distinct, e.g. kind 4 position 3 gives
        // 143 and kind 12 gives 220.
        TRBauteil* t = TestTyp(p, int16_t(100 + c.art * 10 + c.lage), c.art, 0.3, 300, c.lage);
        TPBauteil* b = TestPBauteil(p, int16_t(100 + c.art * 10 + c.lage), t, 1.0, f);
        b->F_x[0] = b->F_x[1] = 0.77;
        PBauteilF_xSetzen(*b);
        EXPECT_DOUBLE_EQ(b->F_x[0], c.fx0);
        EXPECT_DOUBLE_EQ(b->F_x[1], c.fx1);
    }
}

// Each case builds a fresh project with one ground facade (kind 1) of perimeter 20 and one kind-5
// component, then checks the returned factor and the B' left on the facade.
TEST(BilanzWaermeverlust, GroundFactorByBandSituationAndUValue) {
    struct Fall {
        bool normal;
        int16_t erdreich;
        bool breit, grundwasser, kellerdecke;
        int16_t erdreichart;
        double u, bStrich, fx;
    };
    // Rows one and two show a band edge: B' 4.9 gives 0.55 and B' 5.0 already 0.5, so the edge
    // belongs to the upper band; groundwater multiplies the dry factor by 1.15.
    const Fall faelle[] = {
        // Without normal temperatures the first row rules for slabs (Erdreich up to 2).
        {false, 0, false, false, false, 0, 0.5, 4.9, 0.55},
        {false, 0, false, false, false, 0, 0.5, 5.0, 0.5},
        {false, 2, true, false, false, 0, 1.0, 10.0, 0.15},
        {false, 0, false, false, false, 0, 0.5, 10.1, 0.35},
        {false, 4, false, false, false, 0, 0.5, 3.0, 0.45}, // a heated basement is not a slab
        // Slab without edge insulation; U exactly 1.0 takes the second value.
        {true, 0, false, false, false, 0, 0.5, 4.9, 0.6},
        {true, 0, false, true, false, 0, 0.5, 4.9, 0.6 * 1.15},
        {true, 0, false, false, false, 0, 1.0, 5.0, 0.4},
        {true, 0, false, false, false, 0, 0.999, 10.0, 0.5},
        // Horizontal edge insulation counts only when at least 2 m wide.
        {true, 1, false, false, false, 0, 0.5, 12.0, 0.35},
        {true, 1, true, false, false, 0, 0.5, 12.0, 0.2},
        {true, 2, true, true, false, 0, 0.5, 7.0, 0.2 * 1.15},
        {true, 2, true, false, false, 0, 0.5, 4.0, 0.25},
        {true, 3, false, false, false, 1, 0.5, 20.0, 0.9},
        {true, 4, false, false, false, 0, 1.2, 3.0, 0.3},
        {true, 4, false, false, false, 0, 0.5, 10.0, 0.4},
        {true, 4, false, false, false, 2, 0.5, 0.0, 0.6},
        {true, 4, false, false, false, 2, 1.5, 0.0, 0.4},
        {true, 5, false, false, true, 3, 0.5, 11.0, 0.45},
        {true, 5, false, false, false, 3, 0.5, 5.0, 0.65},
        {true, 5, false, false, false, 3, 0.5, 4.0, 0.7},
        {true, 6, false, false, false, 0, 0.5, 4.0, 1.0},
        {true, 4, false, false, false, 1, 0.5, 4.0, 1.0}, // no row for this combination
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "Erdreich " << c.erdreich << " art " << c.erdreichart
                                        << " U " << c.u << " B' " << c.bStrich);
        TProjekt p;
        TFassade* f = TestFassade(p, 1, 1, 7, 90);
        f->Erdreich = c.erdreich;
        f->RanddaemmungBreit = c.breit;
        f->Grundwasser = c.grundwasser;
        f->KellerdeckePerimeter = c.kellerdecke;
        f->Umfang = 20.0;
        TRBauteil* t = TestTyp(p, 1, 5, c.u);
        t->Erdreichart = c.erdreichart;
        // B' = A / (0.5 · perimeter), so with perimeter 20 the area is B'·10, e.g. B' 4.9 needs 49
        // m².
        TPBauteil* b = TestPBauteil(p, 1, t, c.bStrich * 10.0, f);
        const double fx = f->F_xErdberuehrteBTSetzen(b, c.normal, p.PBauteile);
        EXPECT_NEAR(fx, c.fx, 1e-12);
        // An Erdreichart 2 component counts as ground wall, not floor (see the next test), so its
        // area gives no B' and those rows carry B' 0.
        if (c.erdreichart != 2) {
            EXPECT_NEAR(f->B_Strich, c.bStrich, 1e-12);
        }
        // The factor is returned while the component's U_Typ stays the type's U.
        EXPECT_DOUBLE_EQ(b->U_Typ, c.u);
    }
}

// A zero perimeter still puts the floor into A_G and the Erdreichart 2 wall into A_Erdreichwand,
// and B' comes out finite at 2000 × A_G (50 → 100000).
TEST(BilanzWaermeverlust, PerimeterOfZeroTakesTheAreaTimesAThousand) {
    TProjekt p;
    TFassade* f = TestFassade(p, 1, 1, 7, 90);
    f->Umfang = 0.0;
    TRBauteil* boden = TestTyp(p, 1, 5, 0.4);
    TRBauteil* wand = TestTyp(p, 2, 5, 0.4);
    wand->Erdreichart = 2;
    TestPBauteil(p, 1, boden, 50.0, f);
    TestPBauteil(p, 2, wand, 30.0, f);
    f->PerimeterBerechnen(p.PBauteile);
    EXPECT_DOUBLE_EQ(f->A_G, 50.0);
    EXPECT_DOUBLE_EQ(f->A_Erdreichwand, 30.0);
    EXPECT_DOUBLE_EQ(f->B_Strich, 100000.0);
}

TEST(BilanzWaermeverlust, WrongComponentOnAGroundFacadeIsReportedOncePerRun) {
    // Collects the message boxes raised below so they can be counted and read.
    TMessageBoxProtokoll protokoll;
    auto p = TestVariante(500);
    TFassade* f = TestFassade(*p, 1, 1, 7, 90);
    f->Umfang = 30;
    TRBauteil* wand = TestTyp(*p, 1, 0, 0.5);
    // An outer wall (kind 0) is the wrong component on the ground facade; the kind-5 floor beside
    // it raises nothing.
    TPBauteil* b = TestPBauteil(*p, 1, wand, 40.0, f);
    std::strcpy(b->Name, "Kellerwand Nord");
    TRBauteil* boden = TestTyp(*p, 2, 5, 0.5);
    TestPBauteil(*p, 2, boden, 60.0, f);
    // Envelope areas are formed before the transmission loss, the order every test here keeps.
    p->UmfassungsflaecheBerechnen();
    p->H_T_Phi_S_Berechnen();
    ASSERT_EQ(protokoll.Aufrufe().size(), 1u);
    const TMessageBoxAufruf& box = protokoll.Aufrufe()[0];
    EXPECT_EQ(box.caption, Utf8NachAnsi("Erdberührtes Bauteil"));
    EXPECT_EQ(box.text, Utf8NachAnsi("Das Projektbauteil \"Kellerwand Nord\" muss vom Typ "
                                     "\"Erdberührtes Bauteil\" sein! Ändern Sie den Typ des "
                                     "Bauteils."));
    EXPECT_EQ(box.type, UINT(MB_OK));
    // The outer wall keeps the factor of its kind in the monthly slot.
    EXPECT_DOUBLE_EQ(b->F_x[0], 1.0);
    // Slot 1 gets 0.6 here, while kind 0 on the outside-air facade of the first test gets 1.0 in
    // both.
    EXPECT_DOUBLE_EQ(b->F_x[1], 0.6);
    // A second run warns again: once per call of H_T_Phi_S_Berechnen, not once per project.
    p->H_T_Phi_S_Berechnen();
    EXPECT_EQ(protokoll.Aufrufe().size(), 2u);
}

// The wall gives 20·0.5 = 10 and the window 5·1.5 = 7.5; the surcharge is 0.1·25 = 2.5, or 0.05·25
// = 1.25 with Waermebrueckenart 1, and slot 1 always uses 1.25 unless it is zero (glazed facade,
// party wall of the same use).
TEST(BilanzWaermeverlust, FacadeFactorsAndThermalBridgeSurcharges) {
    struct Fall {
        const char* was;
        int16_t art, unbeheizt, nachbar, wbArt;
        bool glasfassade;
        double fxBauteil0, fxBauteil1, fxFenster0, zuschlag0, zuschlag1;
    };
    // A wall of 20 m² (U 0.5, outer wall) and a window of 5 m² (U_w 1.5) on one facade.
    const Fall faelle[] = {
        {"outside air", 0, 0, 0, 0, false, 1.0, 1.0, 1.0, 2.5, 1.25},
        {"surcharge 0.05", 0, 0, 0, 1, false, 1.0, 1.0, 1.0, 1.25, 1.25},
        {"glazed facade", 0, 0, 0, 0, true, 1.0, 1.0, 1.0, 0.0, 0.0},
        {"unheated", 2, 0, 0, 0, false, 0.5, 1.0, 0.5, 2.5, 1.25},
        {"low-heated", 2, 1, 0, 0, false, 0.35, 1.0, 0.35, 2.5, 1.25},
        {"party wall", 3, 0, 0, 0, false, 0.0, 0.0, 0.0, 0.0, 0.0},
        {"party wall, other use", 3, 0, 1, 0, false, 0.35, 0.35, 0.35, 2.5, 1.25},
        {"party wall, unheated", 3, 0, 2, 1, false, 0.5, 0.5, 0.5, 1.25, 1.25},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        auto p = TestVariante(500);
        p->Waermebrueckenart = c.wbArt;
        TFassade* f = TestFassade(*p, 1, c.art, 0, 90);
        f->UnbeheizterRaum = c.unbeheizt;
        f->Nachbargebaeude = c.nachbar;
        // All three flags go together; with them both surcharges drop to 0 while the factors stay
        // 1.
        f->IstFassade = f->Vorhangfassade = f->VerglasteFassade = c.glasfassade;
        TPBauteil* b = TestPBauteil(*p, 1, TestTyp(*p, 1, 0, 0.5), 20.0, f);
        TPFenster* w = TestPFenster(*p, 1, TestFensterTyp(*p, 1, 1.5, 0.6, 30), 5.0, f);
        p->UmfassungsflaecheBerechnen();
        p->H_T_Phi_S_Berechnen();
        EXPECT_DOUBLE_EQ(b->F_x[0], c.fxBauteil0);
        EXPECT_DOUBLE_EQ(b->F_x[1], c.fxBauteil1);
        EXPECT_DOUBLE_EQ(w->F_x[0], c.fxFenster0);
        EXPECT_DOUBLE_EQ(w->F_x[1], 1.0);
        // The loss without bridges is Σ F_x·A·U with the window at factor 1 in slot 1; e.g.
        // unheated gives 0.5·10 + 0.5·7.5 = 8.75 and 10 + 7.5 = 17.5.
        const double ohne0 = c.fxBauteil0 * 20 * 0.5 + c.fxFenster0 * 5 * 1.5;
        const double ohne1 = c.fxBauteil1 * 20 * 0.5 + 5 * 1.5;
        EXPECT_NEAR(p->H_T_ohneWB[0], ohne0, 1e-12);
        EXPECT_NEAR(p->H_T_ohneWB[1], ohne1, 1e-12);
        EXPECT_NEAR(p->H_WB_Zuschlag[0], c.zuschlag0, 1e-12);
        EXPECT_NEAR(p->H_T[0], ohne0 + c.zuschlag0, 1e-12);
        EXPECT_NEAR(p->H_T[1], ohne1 + c.zuschlag1, 1e-12);
        // The two group entries of slot 0 split its loss without bridges, and the facade's own H_T
        // below carries no surcharge either.
        EXPECT_NEAR(p->H_T_Gruppen[0][0] + p->H_T_Gruppen[0][1], ohne0, 1e-12);
        EXPECT_NEAR(f->H_T[0], ohne0, 1e-12);
        // H_T' is slot 1's H_T over components plus windows, checked only when some area counts.
        if (p->A_Bauteile + p->A_Fenster > 0) {
            EXPECT_NEAR(p->H_T_Strich[1], p->H_T[1] / (p->A_Bauteile + p->A_Fenster), 1e-12);
        }
    }
}

// On a facade to an unheated room the monthly slot takes the facade's factor 0.5, except a
// ceiling under an unheated roof space, whose position has its own factor 0.8; a ceiling to an
// unheated room and an outer wall take the facade's.
TEST(BilanzWaermeverlust, CeilingUnderTheRoofSpaceKeepsItsFactorOnAnUnheatedFacade) {
    struct Fall {
        const char* was;
        int16_t art, lage, unbeheizt;
        double fx0, fx1;
    };
    const Fall faelle[] = {
        {"ceiling under the roof space", 4, 2, 0, 0.8, 0.8},
        {"the same beside a low-heated room", 4, 2, 1, 0.35, 0.8},
        {"ceiling to an unheated room", 4, 3, 0, 0.5, 0.5},
        {"outer wall", 0, 0, 0, 0.5, 1.0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        auto p = TestVariante(500);
        TFassade* f = TestFassade(*p, 1, 2, 8, 0);
        f->UnbeheizterRaum = c.unbeheizt;
        TPBauteil* b = TestPBauteil(*p, 1, TestTyp(*p, 1, c.art, 0.2, 300.0, c.lage), 80.0, f);
        p->UmfassungsflaecheBerechnen();
        p->H_T_Phi_S_Berechnen();
        EXPECT_DOUBLE_EQ(b->F_x[0], c.fx0);
        EXPECT_DOUBLE_EQ(b->F_x[1], c.fx1);
        // The component's own loss uses slot 0, e.g. 0.8 · 80 · 0.2 = 12.8 for the ceiling under
        // the roof space.
        EXPECT_NEAR(b->H_T[0], c.fx0 * 80.0 * 0.2, 1e-12);
    }
}

// With Waermebrueckenart 2 slot 0 adds the entered 3.25 to the wall's 40·0.5 = 20, while slot 1
// ignores it and adds 0.05·40 = 2.0.
TEST(BilanzWaermeverlust, DetailedThermalBridgesOnlyInTheMonthlySlot) {
    auto p = TestVariante(500);
    p->Waermebrueckenart = 2;
    p->H_WB_Eingabe = 3.25;
    TFassade* f = TestFassade(*p, 1, 0, 0, 90);
    TestPBauteil(*p, 1, TestTyp(*p, 1, 0, 0.5), 40.0, f);
    p->UmfassungsflaecheBerechnen();
    p->H_T_Phi_S_Berechnen();
    EXPECT_DOUBLE_EQ(p->H_T[0], 20.0 + 3.25);
    EXPECT_DOUBLE_EQ(p->H_WB[0], 3.25);
    EXPECT_DOUBLE_EQ(p->H_T[1], 20.0 + 40.0 * 0.05);
    EXPECT_DOUBLE_EQ(p->H_WB[1], 2.0);
}

// A kind-7 component on a party wall of the same kind counts no area, and H_T' is then 0 in both
// slots.
TEST(BilanzWaermeverlust, NothingInTheEnvelopeGivesNoSpecificLoss) {
    auto p = TestVariante(500);
    TFassade* f = TestFassade(*p, 1, 3, 0, 90); // party wall to a building of the same kind
    TRBauteil* t = TestTyp(*p, 1, 7, 0.5);
    TestPBauteil(*p, 1, t, 40.0, f);
    for (TFassade* x : *p->Fassaden) {
        x->GroessenBerechnenEnEV(p->PBauteile, p->PFenster, p->MeteorologischeDaten, 0, 0, 1, 0, 2,
                                 false, false);
    }
    p->UmfassungsflaecheBerechnen();
    p->H_T_Phi_S_Berechnen();
    EXPECT_EQ(p->A_Bauteile, 0.0);
    EXPECT_EQ(p->H_T_Strich[0], 0.0);
    EXPECT_EQ(p->H_T_Strich[1], 0.0);
}

// The call with true yields n1 and the one with false n2; the cases show heat recovery counted
// only in the second (0.6 becoming 0.28) and a missing second condition changing only n1.
TEST(BilanzWaermeverlust, AirChangeBySystemConditionsAndPass) {
    struct Fall {
        const char* was;
        int16_t anlage;
        uint8_t bed[3];
        bool dicht;
        double beta, wrg, eta, n1, n2;
    };
    const Fall faelle[] = {
        {"window ventilation", 0, {1, 1, 1}, false, 100, 0, 0, 0.7, 0.7},
        {"window ventilation, tested", 0, {1, 1, 1}, true, 100, 0, 0, 0.6, 0.6},
        {"exhaust air", 1, {1, 1, 1}, false, 100, 0, 0, 0.55, 0.55},
        {"exhaust air, first condition missing", 1, {0, 1, 1}, false, 100, 0, 0, 0.7, 0.7},
        {"exhaust air, second condition missing", 1, {1, 0, 1}, false, 100, 0, 0, 0.7, 0.6},
        {"supply and exhaust", 2, {1, 1, 1}, true, 100, 0, 0.8, 0.6, 0.6},
        {"with heat recovery", 2, {1, 1, 1}, true, 100, 0.8, 0.8, 0.6, 0.28},
        {"half the volume", 2, {1, 1, 1}, false, 50, 0.8, 0.8, 0.65, 0.49},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        auto p = TestVariante(500);
        p->Lueftungsanlage = c.anlage;
        for (int i = 0; i < 3; ++i) {
            p->LueftungBedingungen[i] = c.bed[i];
        }
        p->Dichtheitspruefung = c.dicht;
        p->AnteilLueftungsanlage = c.beta;
        p->WRG_Kennwert = c.wrg;
        p->eta_WRG = c.eta;
        p->BisDreiVollgeschosse = 1;
        p->H_V_Berechnen(true);
        // V = 0.76·500 = 380, so window ventilation gives H_V[0] = 0.34·0.7·380 = 90.44.
        const double v = 0.76 * 500;
        EXPECT_DOUBLE_EQ(p->V, v);
        EXPECT_NEAR(p->H_V[0], 0.34 * c.n1 * v, 1e-12);
        // H_V[1] depends only on the tightness test, 0.163 or 0.19 times 500, whatever the system.
        EXPECT_NEAR(p->H_V[1], (c.dicht ? 0.163 : 0.19) * 500, 1e-12);
        p->H_V_Berechnen(false);
        EXPECT_NEAR(p->n, c.n2, 1e-12);
        EXPECT_NEAR(p->H_V[0], 0.34 * c.n2 * v, 1e-12);
        // Q_WRG is positive exactly when a WRG_Kennwert is set.
        EXPECT_EQ(p->Q_WRG > 0, c.wrg > 0);
    }
}

} // namespace
