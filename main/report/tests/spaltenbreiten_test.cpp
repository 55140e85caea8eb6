// Column widths: the stored sets of a block kind make a table 36/37 of the usable width wide,
// a dragged border changes one column's share, and the defaults come back per block kind.
#include "testing/seiten/probedokument.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// A document whose only block is a table of the given kind built from working set W2.
class TSpaltenDokument : public TProbeDokument {
public:
    int spalten = 4;
    int raster = 2;
    void SeitenAusgeben(TDC& dc, TRect&, int zeichnen) override {
        PassAnfang(dc, zeichnen);
        DokumentteilBeginnen(DokumentBlockart);
        BlockAusgeben(dc, raster, zeichnen, [&](TDC& d, int) {
            SpaltenbreitenLaden();
            SpaltenbreitenAusProzent(Prozentbreiten[raster - 1], spalten);
            AktuellerBlock.InnenOben = AktuellerBlock.Oben;
            SpaltenAnzahl = spalten;
            TabellenRaster(d, 3, spalten, 1);
        });
        PassEnde();
    }
};

TEST(Spaltenbreiten, GespeicherteSaetzeSpannen36Von37DerDruckbreite) {
    struct TFall {
        int blockart, spalten;
        bool quer;
    };
    for (TFall f : {TFall{3, 4, false}, TFall{6, 16, true}, TFall{7, 13, true}, TFall{10, 4, false},
                    TFall{11, 6, false}, TFall{9, 6, false}}) {
        SCOPED_TRACE(f.blockart);
        TSpaltenDokument d;
        d.DokumentBlockart = f.blockart;
        d.spalten = f.spalten;
        d.SeitenformatSetzen(f.quer);
        SeitenLayout(d);
        std::vector<double> v = SpaltenbreitenVorgabe(f.blockart, 1, true);
        EXPECT_DOUBLE_EQ(std::accumulate(v.begin(), v.end(), 0.0), 100.0);
        const double soll = d.TextBreite * 36.0 / 37.0;
        const int links = d.Bloecke[1].InnenLinks;
        // Each border is truncated on its own: the end lies at most one unit per column short.
        EXPECT_LE(d.Spalten[f.spalten] - links, soll + 1e-9);
        EXPECT_GE(d.Spalten[f.spalten] - links, soll - f.spalten);
        // Drag zones of the borders: 3 units either side, as high as the table.
        EXPECT_EQ(d.Ziehzonen[1][f.spalten].left, d.Spalten[f.spalten] - 3);
        EXPECT_EQ(d.Ziehzonen[1][f.spalten].bottom - d.Ziehzonen[1][f.spalten].top, 3 * 19);
    }
}

TEST(Spaltenbreiten, GezogeneGrenzeAendertNurIhreSpalte) {
    TSpaltenDokument d;
    SeitenLayout(d);
    const double s = d.TextBreite * 0.1945945945945946;
    // Border 2 (right of column 2) dragged to 450 units right of the table's start.
    const int start = d.SeitenRechteck.left + 10;
    d.SpaltenbreiteUebernehmen(1, 2, start + 450 - 3);
    const double belegt = 5 * 0.01 * 40 * s;
    EXPECT_NEAR(d.Prozentbreiten[1][2], (450 - belegt) / 5 * 100 / s, 1e-9);
    EXPECT_DOUBLE_EQ(d.Prozentbreiten[1][1], 40);
    EXPECT_DOUBLE_EQ(d.Prozentbreiten[1][3], 20);
    // Stored for the block kind, so the next layout draws it.
    SeitenLayout(d);
    EXPECT_NEAR(d.Spalten[2] - start, 450, 2.0);
    // Left of the column's own left border: one grid unit, 5 page units.
    d.SpaltenbreiteUebernehmen(1, 2, start + 10);
    EXPECT_NEAR(d.Prozentbreiten[1][2], 100 / s, 1e-9);
    SeitenLayout(d);
    EXPECT_EQ(d.Spalten[2] - d.Spalten[1], 5);
    // The defaults come back.
    d.BlockLaden(1);
    d.SpaltenbreitenStandard();
    SeitenLayout(d);
    EXPECT_DOUBLE_EQ(d.Prozentbreiten[1][2], 20);
}

TEST(Spaltenbreiten, StandardFuerBlockart4OhneFeuchteLaesstDieAndereFormStehen) {
    TSpaltenDokument d;
    d.DokumentBlockart = 4;
    d.Gestaltung.FeuchteDaten = 0;
    SeitenLayout(d);
    d.BlockLaden(1);
    double* mit = d.Spaltenvorrat.Satz[4][1];
    double* ohne = d.Spaltenvorrat.Satz[4][1] + kFeuchteLayoutAnfang;
    mit[0] = 77;
    ohne[1] = 55;
    d.SpaltenbreitenStandard();
    const double erwartet[11] = {3, 37, 12, 12, 12, 12, 0, 0, 12, 0, 0};
    for (int i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(ohne[i], erwartet[i]) << i;
        EXPECT_DOUBLE_EQ(d.Prozentbreiten[1][i + 1], erwartet[i]) << i;
    }
    EXPECT_DOUBLE_EQ(mit[0], 77);
    EXPECT_DOUBLE_EQ(mit[1], 23);
}

TEST(Spaltenbreiten, VorgabenJeBlockart) {
    EXPECT_EQ(SpaltenbreitenVorgabe(1, 0, true), (std::vector<double>{2, 30, 68}));
    EXPECT_EQ(SpaltenbreitenVorgabe(1, 1, true),
              (std::vector<double>{8, 36, 16, 8, 12, 12, 8, 10, 40, 20, 10, 20}));
    EXPECT_EQ(SpaltenbreitenVorgabe(2, 3, true), (std::vector<double>{10, 42, 17, 7, 14, 10}));
    EXPECT_TRUE(SpaltenbreitenVorgabe(2, 1, true).empty());
    EXPECT_EQ(SpaltenbreitenVorgabe(5, 0, true),
              (std::vector<double>{32, 13, 6, 10, 5, 13, 6, 10, 5}));
    EXPECT_EQ(SpaltenbreitenVorgabe(13, 1, true), (std::vector<double>{40, 20, 20, 20}));
    EXPECT_TRUE(SpaltenbreitenVorgabe(15, 0, true).empty());
    EXPECT_TRUE(SpaltenbreitenVorgabe(0, 0, true).empty());
    // A kind without sets keeps its working sets.
    TSpaltenDokument d;
    d.DokumentBlockart = 15;
    SeitenLayout(d);
    d.BlockLaden(1);
    d.Prozentbreiten[0][1] = 12;
    d.SpaltenbreitenStandard();
    EXPECT_DOUBLE_EQ(d.Prozentbreiten[0][1], 12);
}

TEST(Spaltenbreiten, ZweiteFormDerBedarfstabelleZiehtAbEintrag8) {
    struct TZweite : TSpaltenDokument {
        bool ZweiteBedarfsform() override { return true; }
    } d;
    d.DokumentBlockart = 1;
    SeitenLayout(d);
    const double s = d.TextBreite * 0.1945945945945946;
    const int start = d.SeitenRechteck.left + 10;
    d.SpaltenbreiteUebernehmen(1, 1, start + 200 - 3);
    EXPECT_NEAR(d.Prozentbreiten[1][8], 200.0 / 5 * 100 / s, 1e-9);
    EXPECT_DOUBLE_EQ(d.Prozentbreiten[1][1], 8);
    EXPECT_NEAR(d.Spaltenvorrat.Satz[1][1][7], 200.0 / 5 * 100 / s, 1e-9);
}

} // namespace
