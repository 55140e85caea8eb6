// Solar irradiation of windows and facades from the reference climate, the window results
// of the envelope, the facade's counted areas and solar gains of opaque components,
// transparent insulation and sunspaces, and the envelope areas of the variant.

#include "bilanz_testgebaeude.h"
#include "model/physics/huelle.h"

#include <gtest/gtest.h>

namespace {

const double Tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

TEST(HuelleEinstrahlung, WindowIrradianceByOrientationAndInclination) {
    struct Fall {
        int16_t orientierung;
        double neigung;
        int monat;
        double i;
    };
    // Values of the reference climate (W/m²).
    const Fall faelle[] = {
        {0, 15.0, 0, 33},  // up to 15° counts as horizontal
        {0, 15.1, 0, 51},  // south 30°
        {0, 37.5, 5, 250}, // still 30°
        {0, 37.6, 0, 57},  // south 45°
        {1, 52.5, 8, 148}, // south-east 45°
        {3, 75.0, 2, 68},  // east 60°
        {3, 90.0, 6, 156}, // east 90°
        {5, 45.0, 3, 132}, // north-west 45°
        {7, 90.0, 11, 10}, // north 90°
        {8, 90.0, 1, 52},  // horizontal whatever the inclination
        {9, 90.0, 6, 0},   // downwards to outside air
        {4, 60.0, 12, 0},  // no month
    };
    TProjekt p;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.orientierung << " " << c.neigung << " " << c.monat);
        TPFenster w;
        w.Orientierung = c.orientierung;
        w.Neigung = c.neigung;
        EXPECT_DOUBLE_EQ(PFensterI_S(w, p.MeteorologischeDaten, c.monat), c.i);
        TFassade f;
        f.Orientierung = c.orientierung;
        f.Neigung = c.neigung;
        EXPECT_DOUBLE_EQ(f.I_S(p.MeteorologischeDaten, c.monat), c.i);
    }
    // A prefabricated house faces west in the calculation only.
    TPFenster sued;
    sued.Orientierung = 0;
    sued.Neigung = 90.0;
    EXPECT_DOUBLE_EQ(PFensterI_S(sued, p.MeteorologischeDaten, 0, true), 25.0);
    EXPECT_EQ(sued.Orientierung, 0);
}

TEST(HuelleEinstrahlung, HeatingPeriodIrradiationOfTheSimplifiedMethod) {
    struct Fall {
        int16_t orientierung;
        double neigung, i;
    };
    const Fall faelle[] = {
        {7, 20.0, 225}, {7, 30.0, 100}, {0, 90.0, 270}, {1, 45.0, 270}, {2, 60.0, 270},
        {3, 90.0, 155}, {4, 90.0, 155}, {5, 90.0, 100}, {6, 90.0, 100}, {8, 90.0, 225},
        {9, 90.0, 0},   {11, 90.0, 42}, // an unknown code leaves the value as it was
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.orientierung << " " << c.neigung);
        TPFenster w;
        w.Orientierung = c.orientierung;
        w.Neigung = c.neigung;
        w.I_SHP = 42;
        PFensterI_SVereinfachtesVerfahrenBerechnen(w);
        EXPECT_DOUBLE_EQ(w.I_SHP, c.i);
    }
}

TEST(HuelleEinstrahlung, WindowShadingCollectingAreaAndEdgeCorrection) {
    TProjekt p;
    TRFenster* typ = TestFensterTyp(p, 1, 1.3, 0.6, 30, 2);
    typ->U_wVerfahren = 1;
    typ->Psi = 0.04;
    TPFenster w;
    w.Typ = typ;
    w.A = 2.0;
    w.Orientierung = 0;
    w.Neigung = 90;
    w.F_h = 0.95;
    w.F_o = 1.0;
    w.F_f = 1.0;
    w.F_C = 0.8;
    w.F_W = 0.9;
    w.l_g = 6.0;
    PFensterEnEV(w, p.MeteorologischeDaten, 0, 0, true, false, 3);
    EXPECT_DOUBLE_EQ(w.F_S, 0.9);
    EXPECT_DOUBLE_EQ(w.g_eff, 0.54);
    EXPECT_NEAR(w.A_S, 2.0 * 0.9 * 0.8 * 0.7 * 0.54, 1e-15);
    EXPECT_NEAR(w.DeltaU, 6.0 * 0.04 / 2.0, 1e-15);
    EXPECT_NEAR(w.Q_SHP, 270 * 0.567 * 0.6 * 2.0 * 0.95, 1e-12);
    EXPECT_EQ(w.FugenklasseErfuellt, 0);
    EXPECT_EQ(w.FugenStatus, 0);

    // Without normal temperatures no heating-period gain; a prefabricated house faces west.
    PFensterEnEV(w, p.MeteorologischeDaten, 0, 0, false, true, 2);
    EXPECT_EQ(w.Q_SHP, 0.0);
    EXPECT_DOUBLE_EQ(w.I_SHP, 155.0);
    EXPECT_EQ(w.Orientierung, 0);
    EXPECT_EQ(w.FugenklasseErfuellt, 1);
}

TEST(HuelleEinstrahlung, FacadeAreasWindowShareAndEnvelope) {
    auto p = TestVariante(500);
    TRBauteil* wand = TestTyp(*p, 1, 0, 0.4);
    TRBauteil* boden = TestTyp(*p, 2, 5, 0.5);
    TRBauteil* trennwand = TestTyp(*p, 3, 7, 1.0);
    TRFenster* fenster = TestFensterTyp(*p, 1, 1.5, 0.6, 30);

    TFassade* sued = TestFassade(*p, 1, 0, 0, 90);
    TestPBauteil(*p, 1, wand, 30.0, sued);
    TestPFenster(*p, 1, fenster, 10.0, sued)->Heizkoerper = 1;
    TFassade* grund = TestFassade(*p, 2, 1, 7, 90);
    TestPBauteil(*p, 2, boden, 80.0, grund);
    TestPFenster(*p, 2, fenster, 2.0, grund); // a basement window
    grund->FensteranteilZaehlt = 1;
    TFassade* nachbar = TestFassade(*p, 3, 3, 4, 90);
    nachbar->Nachbargebaeude = 0;
    TestPBauteil(*p, 3, trennwand, 25.0, nachbar);
    TPFenster* inTrennwand = TestPFenster(*p, 3, fenster, 1.0, nachbar);
    inTrennwand->Traeger = TTypNummer(7, 3);
    TFassade* glas = TestFassade(*p, 4, 0, 3, 90);
    glas->IstFassade = glas->VerglasteFassade = 1;
    TestPBauteil(*p, 4, wand, 5.0, glas);
    TestPFenster(*p, 4, fenster, 15.0, glas);

    for (TFassade* f : *p->Fassaden) {
        f->GroessenBerechnenEnEV(p->PBauteile, p->PFenster, p->MeteorologischeDaten, 0, 0, 1, 0, 2,
                                 false, false);
    }
    EXPECT_DOUBLE_EQ(sued->A, 40.0);
    EXPECT_DOUBLE_EQ(sued->A_Fenster, 10.0);
    EXPECT_DOUBLE_EQ(sued->U_Mittel, (30 * 0.4 + 10 * 1.5) / 40.0);
    EXPECT_EQ(sued->MitHeizkoerper, 1);
    EXPECT_DOUBLE_EQ(sued->F_f, 0.5);
    EXPECT_EQ(grund->FensteranteilAktiv, 0); // ground facades never count for the share
    EXPECT_EQ(nachbar->FensteranteilAktiv, 0);
    EXPECT_DOUBLE_EQ(nachbar->A, 0.0); // same-kind neighbour: outside the envelope
    EXPECT_EQ(inTrennwand->InHuellflaeche, 0);
    // Every element counts in the mean U, also those outside the envelope.
    nachbar->Nachbargebaeude = 1;
    nachbar->GroessenBerechnenEnEV(p->PBauteile, p->PFenster, p->MeteorologischeDaten, 0, 0, 1, 0,
                                   2, false, false);
    EXPECT_DOUBLE_EQ(nachbar->A, 26.0);
    EXPECT_DOUBLE_EQ(nachbar->U_Mittel, (25 * 1.0 + 1.0 * 1.5) / 26.0);

    p->UmfassungsflaecheBerechnen();
    EXPECT_DOUBLE_EQ(p->A_Bauteile, 30 + 80 + 25 + 5);
    EXPECT_DOUBLE_EQ(p->A_Fenster, 10 + 2 + 1 + 15);
    EXPECT_DOUBLE_EQ(p->A_BauteileFensteranteil, 30 + 5);
    EXPECT_DOUBLE_EQ(p->A_FensterFensteranteil, 10 + 15);
    EXPECT_DOUBLE_EQ(p->f_Fenster, 25.0 / 60.0);
    // The glazed facade's area leaves the envelope area A.
    EXPECT_DOUBLE_EQ(p->A, 140 + 28 - 20);
}

TEST(HuelleEinstrahlung, OpaqueAndTransparentInsulationGains) {
    auto p = TestVariante(500);
    TFassade* f = TestFassade(*p, 1, 0, 0, 90);
    f->F_S[0] = 0.9;
    TRBauteil* t = TestTyp(*p, 1, 0, 0.5);
    t->R_se = 0.04;
    t->AussenflaecheDunkel = 1;
    TEinfachBauteil* opak = t->Flaechenanteile[0];
    opak->Flaechenanteil = 60;
    opak->U = 0.3;
    auto* ti = new TEinfachBauteil;
    ti->BereichNr = 1;
    ti->Flaechenanteil = 40;
    ti->U = 0.6;
    ti->TWD = 1;
    ti->U_e = 1.2;
    ti->g_TI = 0.5;
    ti->Alpha = 0.9;
    t->Flaechenanteile.Add(ti);
    TPBauteil* b = TestPBauteil(*p, 1, t, 20.0, f);

    const double s90[12] = {56, 61, 80, 137, 119, 130, 135, 112, 115, 81, 54, 33};
    auto rechnen = [&](bool opakAn, bool twdAn) {
        f->GroessenBerechnenEnEV(p->PBauteile, p->PFenster, p->MeteorologischeDaten, 0, 0, 1, 0, 2,
                                 opakAn, twdAn);
    };
    rechnen(true, true);
    const double a_ti = 20 * 0.4 * 0.9 * 0.9 * 0.5 * 0.6 / 1.2;
    EXPECT_NEAR(b->A_TWD, a_ti, 1e-12);
    double jahrOpak = 0, jahrTWD = 0;
    for (int m = 0; m < 12; ++m) {
        const double q = 0.3 * 20 * 0.6 * 0.04 * (s90[m] * 0.8 - 0.5 * 40) * 0.024 * Tage[m];
        const double g = s90[m] * a_ti * 0.024 * Tage[m];
        const double l = 0.5 * 0.6 * 20 * 0.4 * 0.04 * 40 * 0.024 * Tage[m];
        EXPECT_NEAR(f->Q_S_opak[m], q, 1e-9) << m;
        EXPECT_NEAR(f->Q_S_TWD[m], g - l, 1e-9) << m;
        EXPECT_NEAR(b->Q_S_TWD[m], g - l, 1e-9) << m;
        jahrOpak += q;
        jahrTWD += g - l;
    }
    EXPECT_NEAR(f->Q_S_opak[12], jahrOpak, 1e-9);
    EXPECT_NEAR(f->Q_S_TWD[12], jahrTWD, 1e-9);
    EXPECT_NEAR(b->Q_S_Opak, jahrOpak, 1e-9);

    // Only the opaque switch: the whole component counts with the type's U.
    rechnen(true, false);
    EXPECT_EQ(b->A_TWD, 0.0);
    EXPECT_EQ(f->Q_S_TWD[12], 0.0);
    const double q0 = 0.5 * 20 * 0.04 * (56 * 0.8 - 0.5 * 40) * 0.024 * 31;
    EXPECT_NEAR(f->Q_S_opak[0], q0, 1e-9);

    // Radiation loss ignored where the material says so; no gains off the outside air.
    ti->LangwelligeAbstrahlung = 1;
    rechnen(false, true);
    EXPECT_NEAR(f->Q_S_TWD[0], 56 * a_ti * 0.024 * 31, 1e-9);
    EXPECT_EQ(f->Q_S_opak[0], 0.0);
    f->Art = 2;
    rechnen(true, true);
    EXPECT_EQ(f->Q_S_TWD[12], 0.0);
    EXPECT_EQ(f->Q_S_opak[12], 0.0);
}

TEST(HuelleEinstrahlung, SunspaceGainsOnlyWithWindowsInThePartitionWall) {
    auto p = TestVariante(500);
    TFassade* f = TestFassade(*p, 1, 2, 0, 90);
    f->UnbeheizterRaum = 2;
    f->Glasvorbau = 1;
    f->Rahmenanteil_Glasvorbau = 20;
    f->F_S_Glasvorbau = 0.9;
    f->F_C_Glasvorbau = 1.0;
    f->g_Glasvorbau = 0.75;
    f->A_Boden_Glasvorbau = 12;
    f->alpha_Boden = 0.6;
    f->alpha_Trennwand = 0.5;
    TRBauteil* t = TestTyp(*p, 1, 0, 0.4);
    t->R_se = 0.13;
    TestPBauteil(*p, 1, t, 15.0, f);
    TPFenster* w = TestPFenster(*p, 1, TestFensterTyp(*p, 1, 1.3, 0.6, 30), 4.0, f);
    w->F_C2 = 0.9;
    w->F_W = 0.9;

    f->SolareGewinneGlasvorbau(p->PFenster, p->PBauteile, p->MeteorologischeDaten);
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(f->Phi_S[m], 0.0);
    }
    f->FensterInTrennwand = 1;
    f->SolareGewinneGlasvorbau(p->PFenster, p->PBauteile, p->MeteorologischeDaten);
    const double s90 = 56, horizontal = 33; // January
    const double uar = 15 * 0.4 * 0.13;
    const double direkt = 0.7 * 4.0 * 0.9 * 0.9 * 0.6 * s90;
    const double v = 0.8 * 0.9 * 1.0 * 0.9 * 0.75;
    const double a = (s90 * uar * 0.5 + direkt) * v;
    const double c = (0.6 * 12 * horizontal - s90 * uar * 0.5) * (1 - 0.6) * v;
    EXPECT_NEAR(f->Phi_S[0], a + c, 1e-12);

    // In the balance the sunspace feeds the months of Phi_S, its windows do not count twice.
    p->H_T_Phi_S_Berechnen();
    EXPECT_NEAR(p->Phi_S[0], a + c, 1e-12);
    EXPECT_EQ(p->Phi_S[12], 0.0);
    EXPECT_DOUBLE_EQ(w->F_x[0], 0.6);
}

TEST(HuelleEinstrahlung, PrefabricatedHouseCountsAsWestAndKeepsTheOrientationsEntered) {
    auto haus = [](bool fertighaus, int16_t richtung) {
        auto p = TestVariante(500);
        p->Fertighaus = fertighaus;
        TRFenster* typ = TestFensterTyp(*p, 1, 1.3, 0.6, 30);
        TFassade* f = TestFassade(*p, 1, 0, richtung, 90);
        TestPBauteil(*p, 1, TestTyp(*p, 1, 0, 0.3), 30, f);
        TestPFenster(*p, 1, typ, 6, f);
        TestBilanz(*p);
        return p;
    };
    auto fertig = haus(true, 0);
    auto west = haus(false, 4);
    auto sued = haus(false, 0);
    for (int m = 0; m < 13; ++m) {
        EXPECT_DOUBLE_EQ(fertig->Phi_S[m], west->Phi_S[m]) << m;
    }
    EXPECT_DOUBLE_EQ(fertig->Q_S[13], west->Q_S[13]);
    EXPECT_DOUBLE_EQ(fertig->Q_h[12], west->Q_h[12]);
    EXPECT_DOUBLE_EQ((*fertig->PFenster)[0]->Q_S, (*west->PFenster)[0]->Q_S);
    EXPECT_EQ((*fertig->PFenster)[0]->Orientierung, 0);
    EXPECT_EQ((*fertig->Fassaden)[0]->Orientierung, 0);
    // Clearing the flag brings back the south facade's gains.
    fertig->Fertighaus = 0;
    TestBilanz(*fertig);
    EXPECT_DOUBLE_EQ(fertig->Q_h[12], sued->Q_h[12]);
    EXPECT_GT(sued->Phi_S[12], west->Phi_S[12]);
}

} // namespace
