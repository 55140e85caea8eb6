// The checks of the former heat-protection regulation: the limits and factors of a 3.00
// component, the window values of a placed window, the facade's window-share cap, the
// variant's ventilation credit, the glazing table, the numbering of window types and placed
// windows, the factor of a floor by its area.

#include "upgrade/records/v3.h"
#include "upgrade/steps/convert_v4.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace altformat;

namespace {

TBauteilVersion3 Bauteil(int art, int unterart, double u, double a = 10, int gruppe = 4) {
    TBinaerLeser r(Bauteil3(1, art, unterart, 0, a, {Wandabschnitt34(3, u, gruppe)}, u));
    TBauteilVersion3 b;
    EXPECT_EQ(b.Oeffnen(r), 0);
    return b;
}

} // namespace

TEST(WSVOBauteil, GrenzenUndFaktorNachTyp) {
    struct TFall {
        int art, unterart, baufall, normal;
        double u;
        double faktor, neu, alt, min_m300, teil;
        int regelOk;
    };
    // The area mass of the wall section is 0 here, so a minimum limit at normal temperatures
    // comes from the DIN table; min_m300 is checked only where min protection does not apply.
    const TFall faelle[] = {
        {0, 0, 0, 1, 0.3, 1.0, 0.5, -1.0, -9, 1.39, 1},
        {0, 1, 2, 1, 0.6, 1.0, 0.5, 0.5, -9, 1.32, 0},
        {0, 1, 2, 0, 0.6, 1.0, 0.5, 0.75, 1.32, 1.32, 1},
        {1, 0, 2, 1, 0.45, 1.0, 0.5, 0.4, -9, 1.39, 0},
        {2, 0, 0, 1, 0.3, 0.8, 0.5, -1.0, -9, 1.39, 1},
        {3, 0, 2, 0, 0.35, 0.8, 0.22, 0.4, 0.79, 1.03, 1},
        {4, 4, 2, 1, 0.3, 0.5, 0.35, 0.5, 0.93, 0.93, 1},
        {4, 5, 2, 0, 0.3, 0.5, 0.35, -1.0, 0.81, 0.81, 1},
        {4, 7, 0, 1, 0.3, 0.5, 0.35, -1.0, 0.81, 1.27, 1},
        {4, 2, 0, 1, 0.3, 0.5, 0.35, -1.0, -1.0, -1.0, 1},
        {5, 0, 2, 1, 0.25, 1.0, 0.22, 0.3, -9, 0.66, 1},
        {6, 0, 0, 1, 0.3, 0.5, 0.5, -1.0, 1.96, 1.96, 1},
        {7, 0, 0, 1, 0.3, 0.7, 0.5, -1.0, -9, 1.39, 1},
        {8, 0, 0, 1, 0.3, 0.6, 0.5, -1.0, -9, 1.39, 1},
        {9, 0, 2, 0, 0.8, 0.5, 0.5, 0.75, 1.39, 1.39, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Typ " << f.art << "/" << f.unterart << " Fall "
                                        << f.baufall << " normal " << f.normal);
        TBauteilVersion3 b = Bauteil(f.art, f.unterart, f.u);
        b.WSVO(f.baufall, f.normal, 1);
        EXPECT_DOUBLE_EQ(b.U, f.u);
        EXPECT_DOUBLE_EQ(b.Faktor, f.faktor);
        EXPECT_DOUBLE_EQ(b.GrenzeNeu, f.neu);
        EXPECT_DOUBLE_EQ(b.GrenzeAlt, f.alt);
        EXPECT_DOUBLE_EQ(b.GrenzeTeil, f.teil);
        if (f.min_m300 != -9) {
            EXPECT_DOUBLE_EQ(b.GrenzeMin, f.min_m300);
        }
        EXPECT_EQ(b.RegelOk, f.regelOk);
        EXPECT_DOUBLE_EQ(b.Q_T, f.faktor * 10 * f.u * (f.normal ? 84 : 30));
    }
}

TEST(WSVOBauteil, MindestschutzUndSonderfaelle) {
    // Type 4, sub-kind 2: no part limit, every ordinary section fails it.
    TBauteilVersion3 b = Bauteil(4, 2, 0.3);
    b.WSVO(0, 1, 0);
    EXPECT_EQ(b.Flaechenanteile[0]->Teilergebnis, 0);
    EXPECT_EQ(b.MindestOk, 0);
    // Type 6: no minimum protection, no kind-1 state.
    TBauteilVersion3 c = Bauteil(6, 0, 0.3);
    c.WSVO(0, 1, 0);
    EXPECT_EQ(c.MindestschutzGilt, 0);
    EXPECT_EQ(c.Art1Status, 0);
    // Area mass 299.9 takes the DIN table, 300 keeps the table's limit.
    for (double m : {299.9, 300.0}) {
        TBauteilVersion3 d = Bauteil(0, 0, 0.3);
        d.Flaechenanteile[0]->Flaechenmasse = m;
        d.WSVO(0, 1, 0);
        EXPECT_DOUBLE_EQ(d.m, m);
        EXPECT_DOUBLE_EQ(d.GrenzeMin,
                         m < 300 ? InterpolationDINTabelle2(m, 0.13, 0.04, false) : 1.39);
    }
    // Without sections: U 0, kind-1 state 1 before the check, every limit met.
    TBauteilVersion3 leer;
    leer.Bauteilart = 0;
    leer.WSVO(0, 0, 1);
    EXPECT_EQ(leer.U, 0);
    EXPECT_EQ(leer.Art1Status, 1);
    EXPECT_EQ(leer.RegelOk, 1);
    EXPECT_EQ(leer.MindestOk, 1);
}

TEST(WSVOBauteil, BodenfaktorNachFlaeche) {
    // 3.00 check and the placed component of the step to 4.00 (A = 64, 1000, 8000).
    struct TFall {
        double a, faktor;
    };
    for (TFall f : {TFall{64, 0.5}, TFall{1000, 0.233}, TFall{8000, 0.12}, TFall{9000, 0.12}}) {
        SCOPED_TRACE(f.a);
        TBauteilVersion3 b = Bauteil(4, 5, 0.4, f.a);
        b.WSVO(0, 0, 1);
        EXPECT_NEAR(b.Faktor, f.faktor, 1e-12);

        TConvert_InV4 schritt("", "");
        TProjektVersion4 p;
        p.NormaleTemperaturen = 0;
        TRBauteilVersion4 typ;
        TPBauteilVersion4 platziert;
        schritt.ConvertBauteil(&typ, &b, &platziert, &p);
        EXPECT_NEAR(platziert.Faktor, f.faktor, 1e-12);
        EXPECT_NEAR(platziert.Transmission, f.faktor * f.a * 0.4 * 30, 1e-9);
        // Normal inside temperatures keep the type's factor (the 3.00 component's).
        EXPECT_DOUBLE_EQ(typ.Faktor, b.Faktor);
        platziert.Faktor = 0;
        WSVO(&platziert, 1);
        EXPECT_DOUBLE_EQ(platziert.Faktor, typ.Faktor);
        EXPECT_NEAR(platziert.Transmission, typ.Faktor * f.a * 0.4 * 84, 1e-9);
    }
    // One layer of material group 5 keeps the factor.
    TBauteilVersion3 b = Bauteil(4, 5, 0.4, 1000, 5);
    b.WSVO(0, 0, 1);
    EXPECT_DOUBLE_EQ(b.Faktor, 0.5);
}

namespace {

// A window type with its placed window, as the step to 4.00 leaves them.
struct TFensterPaar {
    TRFensterVersion6 typ;
    TPFensterVersion6 w;
    TFensterPaar(double u, double g, double anteil, double a, int klasse, double neigung,
                 double verschattung, int minderung) {
        typ.U_w = u;
        typ.g = g;
        typ.Rahmenanteil = anteil;
        w.Typ = &typ;
        w.A = a;
        w.Orientierung = std::int16_t(klasse);
        w.Neigung = neigung;
        w.Verschattung = verschattung;
        w.Minderungsklasse = std::int16_t(minderung);
    }
};

} // namespace

TEST(WSVOFenster, BeispielDesPlatziertenFensters) {
    TFensterPaar p(3.0, 0.6, 30, 2, 1, 90, 0, 0);
    WSVO(&p.w, 0, 1, 0, 0, 2.0);
    EXPECT_NEAR(p.w.Werte141[0], 1.092, 1e-12); // equivalent U
    EXPECT_NEAR(p.w.Werte141[1], 154.56, 1e-9); // solar gain
    EXPECT_NEAR(p.w.Werte141[3], 352.8, 1e-9);  // transmission share
    EXPECT_NEAR(p.w.Werte141[2], 154.56, 1e-9); // uncapped gain
    EXPECT_DOUBLE_EQ(p.w.A_Bilanz, 2);
    EXPECT_DOUBLE_EQ(p.w.Minderung, 0.7);

    TFensterPaar q(3.0, 0.6, 45, 2, 1, 90, 0, 0);
    WSVO(&q.w, 0, 1, 0, 0, 2.0);
    EXPECT_NEAR(q.w.Werte141[0], 2.1, 1e-12);
    EXPECT_EQ(q.w.Werte141[1], 0);

    // Radiation pairs: class 1; inclination 10; shading 0.6; the override; a class that a
    // damaged file holds takes the pair of class 2.
    struct TFall {
        int klasse, override_;
        double neigung, verschattung, i;
    };
    for (TFall f : {TFall{1, 0, 90, 0, 400}, TFall{1, 0, 10, 0, 275}, TFall{1, 0, 90, 0.6, 160},
                    TFall{0, 0, 10, 0.6, 160}, TFall{1, 1, 90, 0, 275}, TFall{0, 0, 90, 0, 160},
                    TFall{7, 0, 90, 0, 275}, TFall{-3, 0, 90, 0, 275}}) {
        TFensterPaar r(3.0, 0.5, 30, 1, f.klasse, f.neigung, f.verschattung, -1);
        WSVO(&r.w, 0, 1, f.override_, 0, 2.0);
        EXPECT_NEAR(r.w.Werte141[1], 0.46 * f.i * 0.5, 1e-12) << f.klasse << " " << f.neigung;
        if (f.override_) {
            EXPECT_EQ(r.w.Orientierung, 2);
        }
    }

    // Low inside temperatures with the first condition flag raise the type's U to 5.2.
    TFensterPaar n(3.0, 0.6, 30, 2, 1, 90, 0, -1);
    n.typ.Bedingung1 = 1;
    WSVO(&n.w, 0, 0, 0, 0, 2.0);
    EXPECT_DOUBLE_EQ(n.typ.U_w, 5.2);
    EXPECT_DOUBLE_EQ(n.w.Werte141[3], 30 * 5.2 * 2);
}

TEST(WSVOFassade, FensteranteilUeberZweiDrittelnWirdGekappt) {
    TProjektVersion3 p;
    TVariante3 v(0);
    v.bauteile = {Bauteil3(1, 0, 0, 0, 2, {Wandabschnitt34(3)})};
    v.fenster = {Fenster3(2, 8, 1.4, 0.6, 1, 0)};
    v.fassaden = {Fassade3(0, 1, {TTypNummer(0, 1), TTypNummer(10, 2)})};
    TBinaerLeser r(v.Block());
    ASSERT_EQ(p.Oeffnen(r), 0);
    p.Berechnen();
    const TFassadeVersion3& f = *p.Fassaden[0];
    const TFensterVersion3& w = *p.Fenster[0];
    EXPECT_DOUBLE_EQ(f.FensterAnteil, 0.8);
    const double k = 2.0 * (1.0 / 3.0) / 0.8;
    EXPECT_NEAR(w.A_Bilanz, 8 * k, 1e-12);
    EXPECT_NEAR(w.Q_S, w.Q_S_roh * k, 1e-12);
    EXPECT_NEAR(w.Q_S_roh, 0.46 * 400 * 0.6 * 8, 1e-9);
    EXPECT_NEAR(f.FensterBilanz, 8 * k, 1e-12);
    EXPECT_NEAR(f.Q_S, w.Q_S, 1e-12);
}

TEST(WSVOProjekt, LueftungsanlageUndGrenzwert) {
    TProjektVersion3 p;
    TBinaerLeser r(Haus3(0).Block());
    ASSERT_EQ(p.Oeffnen(r), 0);
    p.Lueftungsanlage = 3;
    p.LueftungWert = 130;
    p.Berechnen();
    const double v = 500;
    EXPECT_NEAR(p.Q_L, 18.28 * v * 0.8 * 0.5, 1e-9);
    EXPECT_EQ(p.LueftungAngerechnet, 2);
    EXPECT_EQ(p.Fugengrenze, 1.0);
    EXPECT_NEAR(p.Q_I, 8 * v, 1e-12);
    const double a = p.Bauteilflaeche + p.Fensterflaeche;
    EXPECT_DOUBLE_EQ(a, 42.5 + 96 + 2.4);
    EXPECT_NEAR(p.Grenze_V, std::min(std::max(17.32 * a / v + 13.82, 17.3), 32.0), 1e-12);
    EXPECT_NEAR(p.Q_H, (p.Q_T + p.Q_L) * 0.9 - (p.Q_I + p.Q_S), 1e-9);
    EXPECT_GT(p.Q_T, 0);

    // Special setting 2 suppresses the credit.
    p.Sonderfall = 2;
    p.Berechnen();
    EXPECT_NEAR(p.Q_L, 18.28 * v, 1e-9);
    EXPECT_EQ(p.LueftungAngerechnet, 0);
}

TEST(V4Fenster, VerglasungstabelleUndNummern) {
    struct TFall {
        int art;
        double u;
    };
    for (TFall f : {TFall{0, 5.8}, TFall{13, 2.0}, TFall{23, 1.0}, TFall{24, 2.75}}) {
        TFensterVersion3 q;
        q.AusTabelle = 1;
        q.Verglasungsart = std::int16_t(f.art);
        q.Wert124 = 2.75;
        TConvert_InV4 schritt("", "");
        TRFensterVersion6 typ;
        schritt.ConvertFenster(&typ, &q, nullptr, nullptr); // a catalogue window
        EXPECT_DOUBLE_EQ(typ.U_g, f.u) << f.art;
        EXPECT_EQ(typ.TypNummer, -1);
    }
    // Types and placed windows one after the other from the window counter.
    TConvert_InV4 schritt("", "");
    TProjektVersion4 p;
    for (int k = 0; k < 2; ++k) {
        TFensterVersion3 q;
        q.Nummer = std::int16_t(40 + k);
        TRFensterVersion6 typ;
        TPFensterVersion6 w;
        schritt.ConvertFenster(&typ, &q, &w, &p);
        EXPECT_EQ(typ.TypNummer, 2 * k);
        EXPECT_EQ(w.Nummer, 2 * k + 1);
        EXPECT_EQ(w.TypNummer, 2 * k);
        EXPECT_EQ(w.Typ, &typ);
        ASSERT_EQ(typ.Verwendungen.GetItemsInContainer(), 1);
        EXPECT_EQ(typ.Verwendungen[0], TTypNummer(10, std::int16_t(2 * k + 1)));
    }
    EXPECT_EQ(p.NaechstesFenster, 4);
}

TEST(V4Fenster, FassadennummerAusDemDouble) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TFall {
        double d;
        int n;
    };
    for (TFall f : {TFall{2.0, 2}, TFall{2.9, 2}, TFall{-1.0, -1}, TFall{-0.5, 0}, TFall{nan, -1},
                    TFall{1e9, -1}, TFall{-1e9, -1}, TFall{32767.5, 32767},
                    TFall{std::numeric_limits<double>::infinity(), -1}}) {
        EXPECT_EQ(FassadenNummerAusDouble(f.d), f.n) << f.d;
    }
}
