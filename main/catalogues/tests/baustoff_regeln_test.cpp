// The rules of the material browsers without a window: the filter with its inclusive ranges
// and upper-case substring search, the cells of a row, the insert key, and the hatch patterns
// and number formats of the record dialogs.
#include "katalog_umgebung.h"
#include "main/catalogues/baustoff_liste.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TBaustoff Material(const char* name, double lambda, double muMin, double muMax, double rho) {
    std::unique_ptr<TBaustoff> m(NeuerBaustoff(name, 2, 4, 3, 175, lambda, rho, muMin, muMax));
    return *m;
}

} // namespace

TEST(BaustoffFilter, BereicheSchliessenIhreGrenzenEin) {
    struct {
        double lambda;
        bool gezeigt;
    } const faelle[] = {{0.0, true}, {9.99, true}, {5.0, true}, {9.991, false}, {-0.001, false}};
    TBaustoffKriterien k;
    k.lambdaAn = true;
    k.lambdaMin = "0.00";
    k.lambdaMax = "9.99";
    for (const auto& f : faelle) {
        EXPECT_EQ(BaustoffKriterienErfuellt(Material("M", f.lambda, 5, 10, 1000), k), f.gezeigt)
            << f.lambda;
    }
    // A limit that is no number counts as 0.
    k.lambdaMax = "abc";
    EXPECT_TRUE(BaustoffKriterienErfuellt(Material("M", 0, 5, 10, 1000), k));
    EXPECT_FALSE(BaustoffKriterienErfuellt(Material("M", 0.01, 5, 10, 1000), k));

    // Density the same way; µ: µ_min at least the minimum and µ_max at most the maximum.
    TBaustoffKriterien d;
    d.dichteAn = true;
    d.dichteMin = "1000";
    d.dichteMax = "1800";
    EXPECT_TRUE(BaustoffKriterienErfuellt(Material("M", 1, 5, 10, 1800), d));
    EXPECT_FALSE(BaustoffKriterienErfuellt(Material("M", 1, 5, 10, 1800.5), d));
    TBaustoffKriterien mu;
    mu.muAn = true;
    mu.muMin = "5";
    mu.muMax = "20";
    EXPECT_TRUE(BaustoffKriterienErfuellt(Material("M", 1, 5, 20, 1), mu));
    EXPECT_FALSE(BaustoffKriterienErfuellt(Material("M", 1, 10, 25, 1), mu));
    EXPECT_FALSE(BaustoffKriterienErfuellt(Material("M", 1, 4, 10, 1), mu));
}

TEST(BaustoffFilter, TexteInGrossbuchstabenAlsTeiltext) {
    TBaustoffKriterien k;
    k.nameAn = true;
    k.name = "wand";
    EXPECT_TRUE(BaustoffKriterienErfuellt(Material("Außenwand 36,5", 1, 1, 1, 1), k));
    EXPECT_TRUE(BaustoffKriterienErfuellt(Material("WANDBAUTEIL", 1, 1, 1, 1), k));
    EXPECT_FALSE(BaustoffKriterienErfuellt(Material("Decke", 1, 1, 1, 1), k));
    k.name = Ansi("dämm");
    EXPECT_TRUE(BaustoffKriterienErfuellt(Material("HOLZFASERDÄMMSTOFF", 1, 1, 1, 1), k));
    k.name = "";
    EXPECT_TRUE(BaustoffKriterienErfuellt(Material("Decke", 1, 1, 1, 1), k));
    EXPECT_EQ(Grossbuchstaben(Ansi("äöüß xÿ")), Ansi("ÄÖÜß XŸ"));

    // The maker is looked for in all five maker lines.
    TBaustoff m = Material("M", 1, 1, 1, 1);
    TextKopieren(m.Hersteller[4], sizeof m.Hersteller[4], "Ziegelwerk Sued");
    TBaustoffKriterien h;
    h.herstellerAn = true;
    h.hersteller = "sued";
    EXPECT_TRUE(BaustoffKriterienErfuellt(m, h));
    h.hersteller = "nord";
    EXPECT_FALSE(BaustoffKriterienErfuellt(m, h));

    // Group 0 lets every group pass; the catalogue test is apart from the others.
    TBaustoffKriterien g;
    g.gruppe = 4;
    EXPECT_TRUE(BaustoffKriterienErfuellt(m, g));
    g.gruppe = 5;
    EXPECT_FALSE(BaustoffKriterienErfuellt(m, g));
    g.datenbank = 2;
    EXPECT_TRUE(DatenbankErfuellt(m, g));
    g.datenbank = 0;
    EXPECT_FALSE(DatenbankErfuellt(m, g));
    g.datenbank = -1;
    EXPECT_TRUE(DatenbankErfuellt(m, g));
}

TEST(BaustoffZeile, ZellenGewoehnlicherUndSystemBaustoffe) {
    TKatalogUmgebung u;
    TBaustoff ks = Material("Kalksandstein", 0.99, 15, 25, 1800);
    ks.c = 1000;
    auto z = BaustoffZellen(ks);
    EXPECT_EQ(z[2], "175");
    EXPECT_EQ(z[3], "1800");
    EXPECT_EQ(z[4], "0.990");
    EXPECT_EQ(z[5], "0.177");
    EXPECT_EQ(z[6], "15");
    EXPECT_EQ(z[7], "25");
    EXPECT_EQ(z[8], "1000");
    EXPECT_EQ(z[9], "-");
    ks.Jahr = 2004;
    ks.Monat = 3;
    EXPECT_EQ(BaustoffZellen(ks)[9], "03/2004");
    ks.Monat = 11;
    EXPECT_EQ(BaustoffZellen(ks)[9], "11/2004");
    // s_d entered: no µ.
    ks.s_dDirekt = 1;
    z = BaustoffZellen(ks);
    EXPECT_EQ(z[6], "-");
    EXPECT_EQ(z[7], "-");
    EXPECT_EQ(z[4], "0.990");

    // A system material: no lambda, µ, c; R without lambda counts lambda as 1/10000.
    TBaustoff decke = Material("Rippendecke", 0, 1, 1, 1200);
    decke.Schluessel.Gruppe = 10;
    decke.Dicke = 200;
    z = BaustoffZellen(decke);
    EXPECT_EQ(z[4], "-");
    EXPECT_EQ(z[5], "2000.000");
    EXPECT_EQ(z[6], "-");
    EXPECT_EQ(z[7], "-");
    EXPECT_EQ(z[8], "-");
    EXPECT_EQ(z[2], "200");
}

TEST(BaustoffZeile, EinfuegeschluesselFolgtDemLetztenGezeigten) {
    const TBaustoffSchluessel leer = EinfuegeSchluessel(5, {});
    EXPECT_EQ(leer.Datenbank, -1);
    EXPECT_EQ(leer.Gruppe, 5);
    EXPECT_EQ(leer.Untergruppe, 0);
    EXPECT_EQ(leer.Nummer, 0);
    TBaustoffSchluessel a, b;
    a.Nummer = 7;
    b.Nummer = 2;
    EXPECT_EQ(EinfuegeSchluessel(3, {a, b}).Nummer, 3);
    EXPECT_EQ(EinfuegeSchluessel(0, {b, a}).Gruppe, 0);
    EXPECT_EQ(EinfuegeSchluessel(0, {b, a}).Nummer, 8);
}

TEST(BaustoffSchraffur, ListenindexUndGrafiknummer) {
    TKatalogUmgebung u;
    const int index[20] = {12, 6, 12, 12, 3, 0, 8, 9, 12, 11, 5, 12, 12, 7, 1, 2, 5, 4, 10, 12};
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(SchraffurIndex(n), index[n]) << n;
    }
    EXPECT_EQ(SchraffurIndex(-1), 12);
    EXPECT_EQ(SchraffurIndex(20), 12);
    const int16_t nummer[13] = {5, 14, 15, 4, 17, 16, 1, 13, 6, 7, 18, 9, 19};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(SchraffurNummer(i), nummer[i]) << i;
        // Each entry comes back as itself.
        EXPECT_EQ(SchraffurIndex(SchraffurNummer(i)), i);
    }
    // Showing and storing turns 0, 2, 3, 8, 11, 12 into 19 and 10 into 16.
    for (int n : {0, 2, 3, 8, 11, 12}) {
        EXPECT_EQ(SchraffurNummer(SchraffurIndex(n)), 19) << n;
    }
    EXPECT_EQ(SchraffurNummer(SchraffurIndex(10)), 16);
    EXPECT_EQ(SchraffurName(0), Ansi("Dämmstoffe 1"));
    EXPECT_EQ(SchraffurName(11), "keine Grafik");
    EXPECT_FALSE(SchraffurName(12).empty());
}

TEST(BaustoffSchraffur, ZahlformateUndSystemLambda) {
    EXPECT_EQ(ZahlText(250), "250");
    EXPECT_EQ(ZahlText(100), "100");
    EXPECT_EQ(ZahlText(25.4), "25.4");
    EXPECT_EQ(ZahlText(10), "10.0");
    EXPECT_EQ(ZahlText(2.5), "2.50");
    EXPECT_EQ(ZahlText(0), "0.00");
    // R = 0: lambda = d x 10, so that the list shows R = 0.0001.
    EXPECT_DOUBLE_EQ(SystemLambda(100, 0), 1000);
    TBaustoff m = Material("M", SystemLambda(100, 0), 1, 1, 1);
    m.Dicke = 100;
    EXPECT_NEAR(BaustoffR(m), 0.0001, 1e-12);
    EXPECT_DOUBLE_EQ(SystemLambda(100, 0.5), 0.2);
}
