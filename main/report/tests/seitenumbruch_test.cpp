// Blocks are placed below each other, move whole to the next page when they do not fit, and
// the page table and page count follow; in both page formats.
#include "testing/seiten/probedokument.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

namespace {

struct TFormat {
    bool quer;
    int unten; // bottom y of the page rectangle
};

class Seitenumbruch : public ::testing::TestWithParam<TFormat> {
protected:
    void SetUp() override { d.SeitenformatSetzen(GetParam().quer); }
    TProbeDokument d;
};

TEST_P(Seitenumbruch, ErsterBlockOben50UnterDemRandUndBloecke10Auseinander) {
    d.Elemente = {TProbeDokument::HoehenBlock(100), TProbeDokument::HoehenBlock(40)};
    SeitenLayout(d);
    EXPECT_EQ(d.Bloecke[1].Oben, 24 + 50);
    EXPECT_EQ(d.Bloecke[1].Unten, 24 + 50 + 100);
    EXPECT_EQ(d.Bloecke[2].Oben, 24 + 50 + 100 + 10);
    EXPECT_EQ(d.Bloecke[1].Links, 30 + 10);
    EXPECT_EQ(d.Bloecke[1].Rechts, d.Seitenbreite - 30 - 10);
    EXPECT_EQ(d.Seitenanzahl, 1);
    EXPECT_EQ(d.Seitentabelle[1].Erster, 1);
    EXPECT_EQ(d.Seitentabelle[1].Letzter, 2);
}

TEST_P(Seitenumbruch, GleicheHoeheBleibtEineEinheitMehrBricht) {
    const int grenze = GetParam().unten - (24 + 50 + 100) - 60;
    for (int zugabe : {0, 1}) {
        SCOPED_TRACE(zugabe);
        d.Elemente = {TProbeDokument::HoehenBlock(100),
                      TProbeDokument::HoehenBlock(grenze + zugabe),
                      TProbeDokument::HoehenBlock(30)};
        SeitenLayout(d);
        if (zugabe == 0) {
            EXPECT_EQ(d.Bloecke[2].Seite, 1);
            EXPECT_EQ(d.Bloecke[2].Oben, 24 + 50 + 100 + 10);
            EXPECT_EQ(d.Bloecke[3].Seite, 2);
            EXPECT_EQ(d.Seitentabelle[2].Erster, 3);
        } else {
            EXPECT_EQ(d.Bloecke[2].Seite, 2);
            EXPECT_EQ(d.Bloecke[2].Oben, 24 + 50);
            EXPECT_EQ(d.Bloecke[3].Seite, 2);
            EXPECT_EQ(d.Seitentabelle[2].Erster, 2);
        }
        EXPECT_EQ(d.Seitenanzahl, 2);
        // Entry 1 runs from block 1 to the last block of the basic emitter: it may reach
        // beyond its page, and readers test each block's page.
        EXPECT_EQ(d.Seitentabelle[1].Erster, 1);
        EXPECT_EQ(d.Seitentabelle[1].Letzter, 3);
        // The last page keeps the provisional end: the index after the last block.
        EXPECT_EQ(d.Seitentabelle[2].Letzter, 4);
    }
}

TEST_P(Seitenumbruch, TextUndTabellenstueckeUeberMehrereSeiten) {
    ProbeInhalt(d, 6);
    SeitenLayout(d);
    ASSERT_GT(d.Seitenanzahl, 1);
    EXPECT_EQ(d.Seitenanzahl, d.Bloecke[d.LetzterBlock - 1].Seite);
    // Every block lies inside the page rectangle minus the 60 units the fit test keeps free,
    // and every page's first block starts 50 below the top margin.
    for (int i = 1; i < d.LetzterBlock; ++i) {
        const TBlock& b = d.Bloecke[i];
        SCOPED_TRACE(i);
        EXPECT_LE(b.Unten, GetParam().unten - 60 + 10);
        if (b.Seite != d.Bloecke[i - 1].Seite) {
            EXPECT_EQ(b.Oben, 24 + 50);
            EXPECT_EQ(d.Seitentabelle[b.Seite].Erster, i);
            if (d.Bloecke[i - 1].Seite > 1) {
                EXPECT_EQ(d.Seitentabelle[d.Bloecke[i - 1].Seite].Letzter, i - 1);
            }
        } else if (i > 1) {
            EXPECT_EQ(b.Oben, d.Bloecke[i - 1].Unten + 10);
        }
        EXPECT_EQ(b.Blockart, 3);
    }
    // A table block is its rows times 19 high.
    EXPECT_EQ(d.Bloecke[4].Hoehe, (12 + 2) * 19);
}

INSTANTIATE_TEST_SUITE_P(Formate, Seitenumbruch,
                         ::testing::Values(TFormat{false, 1230}, TFormat{true, 861}),
                         [](const auto& i) { return i.param.quer ? "quer" : "hoch"; });

TEST(Seitenumbruch, LogobandSchiebtDenErstenBlockJeNachPlatzierung) {
    struct TFall {
        int include, plazierung, obenSeite1, obenSeite2;
    };
    for (TFall f : {TFall{0, 1, 74, 74}, TFall{1, 1, 74 + 80, 74 + 80}, TFall{1, 0, 74 + 80, 74}}) {
        SCOPED_TRACE(f.include * 10 + f.plazierung);
        TProbeDokument d;
        d.Gestaltung.LogoInclude = f.include;
        d.Gestaltung.Plazierung = f.plazierung;
        d.Logohoehe = 80;
        d.Elemente = {TProbeDokument::HoehenBlock(900), TProbeDokument::HoehenBlock(900)};
        SeitenLayout(d);
        EXPECT_EQ(d.Bloecke[1].Oben, f.obenSeite1);
        EXPECT_EQ(d.Bloecke[2].Seite, 2);
        EXPECT_EQ(d.Bloecke[2].Oben, f.obenSeite2);
    }
}

TEST(Seitenumbruch, TabellenstueckFolgtNurDemNeueSeiteWert) {
    TProbeDokument d;
    // The piece of 60 rows does not fit below the first block but stays with new page 0.
    d.Elemente = {TProbeDokument::HoehenBlock(300), TProbeDokument::TabellenStueck(60, 0),
                  TProbeDokument::TabellenStueck(2, 1), TProbeDokument::TabellenStueck(2, 0)};
    SeitenLayout(d);
    EXPECT_EQ(d.Bloecke[2].Seite, 1);
    EXPECT_EQ(d.Bloecke[2].Oben, 74 + 300 + 10);
    EXPECT_EQ(d.Bloecke[3].Seite, 2);
    EXPECT_EQ(d.Bloecke[3].Oben, 74);
    EXPECT_EQ(d.Bloecke[4].Seite, 2);
    EXPECT_EQ(d.Seitenanzahl, 2);
}

TEST(Seitenumbruch, UebergrosserBlockStehtOebenAufNeuerSeiteUndLaeuftUeber) {
    TProbeDokument d;
    d.Elemente = {TProbeDokument::HoehenBlock(100), TProbeDokument::HoehenBlock(2000),
                  TProbeDokument::HoehenBlock(10)};
    SeitenLayout(d);
    EXPECT_EQ(d.Bloecke[2].Seite, 2);
    EXPECT_EQ(d.Bloecke[2].Oben, 74);
    EXPECT_EQ(d.Bloecke[2].Unten, 74 + 2000);
    EXPECT_EQ(d.Bloecke[3].Seite, 3);
    EXPECT_EQ(d.Seitenanzahl, 3);
}

// A document part that breaks the page itself between its blocks.
class TTeileDokument : public TProbeDokument {
public:
    TRFenster* fenster = nullptr;
    void SeitenAusgeben(TDC& dc, TRect&, int zeichnen) override {
        PassAnfang(dc, zeichnen);
        DokumentteilBeginnen(1);
        BlockAusgeben(dc, 0, zeichnen, [&](TDC&, int) { AktuellerBlock.InnenHoehe = 50; });
        BlockAusgeben(dc, 0, zeichnen, [&](TDC&, int) { AktuellerBlock.InnenHoehe = 50; });
        BlockAusgeben(dc, fenster, nullptr, 0, zeichnen,
                      [&](TDC&, TRFenster*, TPFenster*, int) { AktuellerBlock.InnenHoehe = 50; });
        NeueSeite();
        NeueSeite();
        DokumentteilBeginnen(10);
        BlockAusgeben(dc, 0, zeichnen, [&](TDC&, int) { AktuellerBlock.InnenHoehe = 50; });
        PassEnde();
    }
};

TEST(Seitenumbruch, SeitenwechselZwischenDokumentteilenSchliesstDieSeiteNachIhremLetztenBlock) {
    TTeileDokument d;
    SeitenLayout(d);
    EXPECT_EQ(d.Seitenanzahl, 2);
    EXPECT_EQ(d.Bloecke[4].Seite, 2);
    EXPECT_EQ(d.Bloecke[4].Oben, 74);
    EXPECT_EQ(d.Bloecke[4].Blockart, 10);
    EXPECT_EQ(d.Seitentabelle[2].Erster, 4);
    EXPECT_EQ(d.Seitentabelle[2].Letzter, 5);
}

TEST(Seitenumbruch, FensterblattEinesKatalogfenstersBrauchtKeinenBlock) {
    TTeileDokument d;
    d.FnstAusDatei = true;
    SeitenLayout(d);
    EXPECT_EQ(d.LetzterBlock, 4);
    EXPECT_EQ(d.Bloecke[3].Seite, 2);
    EXPECT_EQ(d.Bloecke[3].Blockart, 10);
}

TEST(Seitenumbruch, ZeichenlaufRuftNurDieRoutinenDerGezeigtenSeite) {
    TProbeDokument d;
    d.Elemente = {TProbeDokument::HoehenBlock(600), TProbeDokument::HoehenBlock(600),
                  TProbeDokument::HoehenBlock(600)};
    SeitenLayout(d);
    ASSERT_EQ(d.Seitenanzahl, 3);
    TAufzeichnungsDC dc;
    d.SeiteZeichnen(dc, 2);
    EXPECT_EQ(d.Gezeichnet, (std::vector<int>{0, 0, 1, 0, 0}));
    // The draw pass changes no placement.
    EXPECT_EQ(d.Bloecke[2].Oben, 74);
    EXPECT_EQ(d.Seitenanzahl, 3);
}

} // namespace
