// The cross-section drawing: building the layer graphics from a section, laying them out,
// drawing directly or through the off-screen bitmap, reversal, clipping and the sheets.

#include "beispielwand.h"
#include "model/drawings/layout_grafik.h"
#include "testing/test_hilfen.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <typeinfo>

namespace {

// Records what is drawn into the off-screen bitmap and lets chosen clip regions fail.
class TPruefGrafik : public TBauteilGrafik {
public:
    TDCAufzeichnung bitmapAufzeichnung;
    std::set<int> fehlerOben; // tops (device units) of the layer regions that fail
    mutable int clipAufrufe = 0;
    mutable std::vector<int> ergebnisse;

protected:
    int ClipRegionWaehlen(TDC& dc, const TRegion& r) const override {
        ++clipAufrufe;
        int e = fehlerOben.count(r.Umriss().top) ? int(ERROR)
                                                 : TBauteilGrafik::ClipRegionWaehlen(dc, r);
        ergebnisse.push_back(e);
        return e;
    }
    void BitmapKontextBereit(TDC& mem) override { mem.Aufzeichnen(&bitmapAufzeichnung); }
};

// A wall of many hatches without the wood grain (whose truncated waves are not shift-exact).
const std::vector<TWandlage>& Vielschichtig() {
    static const std::vector<TWandlage> lagen = {
        {"Innenputz", 15, 0.7, 10, 1},     {"Dampfbremse", 0.2, 0.2, 20000, 18},
        {"Hartschaum", 60, 0.035, 50, 14}, {"Stahlbeton", 180, 2.1, 80, 4},
        {"Fertigteil", 50, 2.0, 80, 17},   {"Dachbahn", 2, 0.2, 20000, 7},
        {"Glaswolle", 80, 0.04, 1, 5},     {"Beton", 60, 1.35, 70, 15},
        {"Putz", 10, 0.87, 15, 13},
    };
    return lagen;
}

TDCPrimitiv Verschoben(TDCPrimitiv p, int dx, int dy) {
    for (TPoint& q : p.punkte) {
        q.Offset(dx, dy);
    }
    p.rechteck.Offset(dx, dy);
    return p;
}

void GleicheGeometrie(const TDCPrimitiv& a, const TDCPrimitiv& b) {
    EXPECT_EQ(int(a.art), int(b.art));
    if (a.art == TPrimitivArt::Linie && a.punkte.size() == 2 && b.punkte.size() == 2) {
        // Dash pieces are rounded to whole units from where the dash pattern lies, which
        // differs by a shift across zero: one unit either way.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_LE(std::abs(a.punkte[i].x - b.punkte[i].x), 1);
            EXPECT_LE(std::abs(a.punkte[i].y - b.punkte[i].y), 1);
        }
    } else {
        EXPECT_EQ(a.punkte, b.punkte);
    }
    if (a.art == TPrimitivArt::Rechteck || a.art == TPrimitivArt::Ellipse ||
        a.art == TPrimitivArt::Bogen || a.art == TPrimitivArt::Sehne) {
        EXPECT_EQ(a.rechteck, b.rechteck);
    }
    EXPECT_EQ(a.pen, b.pen);
    EXPECT_EQ(a.brush, b.brush);
    EXPECT_EQ(a.text, b.text);
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

std::vector<TDCPrimitiv> Texte(const std::vector<TDCPrimitiv>& v) {
    std::vector<TDCPrimitiv> r;
    for (const auto& p : v) {
        if (p.art == TPrimitivArt::Text) {
            r.push_back(p);
        }
    }
    return r;
}

} // namespace

TEST(BauteilGrafik, DirectAndThroughTheBitmapGiveTheSameGeometry) {
    for (bool hochkant : {false, true}) {
        SCOPED_TRACE(hochkant ? "upright" : "horizontal");
        TEinfachBauteil e;
        TRBauteil typ;
        WandRechnen(e, typ, Vielschichtig());
        TBtGrafikGroessen gg;
        TBtSeitenGroessen sg;

        TPruefGrafik direkt, bitmap;
        for (TPruefGrafik* g : {&direkt, &bitmap}) {
            g->SetBauteilKlimaDaten(typ.Klima);
            g->Init(&e);
            g->SetPosition(40, 100);
        }
        TAufzeichnungsDC dcDirekt, dcBitmap;
        direkt.PrepareDraw(dcDirekt, TRect(), nullptr, hochkant, false, true, &gg, &sg, false);
        bitmap.PrepareDraw(dcBitmap, TRect(), nullptr, hochkant, false, false, &gg, &sg, false);

        // The layers: what the bitmap received, shifted by the layers' start, is what was drawn
        // directly, primitive by primitive.
        const auto& ins = bitmap.bitmapAufzeichnung.Primitive();
        const auto& dir = dcDirekt.Aufzeichnung().Primitive();
        ASSERT_GT(ins.size(), 100u);
        ASSERT_GT(dir.size(), ins.size());
        for (size_t i = 0; i < ins.size(); ++i) {
            SCOPED_TRACE(i);
            GleicheGeometrie(Verschoben(ins[i], direkt.iX0, direkt.iY0), dir[i]);
        }
        // Then the bitmap is copied to the layers' start, and everything after it is the same.
        const auto& bit = dcBitmap.Aufzeichnung().Primitive();
        ASSERT_EQ(bit.size(), dir.size() - ins.size() + 1);
        ASSERT_EQ(int(bit[0].art), int(TPrimitivArt::Bild));
        EXPECT_EQ(bit[0].rechteck.TopLeft(), TPoint(direkt.iX0, direkt.iY0));
        int dicke = 0;
        for (const auto& g : direkt.Baustoffgrafiken) {
            dicke += g->CalcGrafikSize();
        }
        EXPECT_EQ(bit[0].rechteck.Size(), hochkant ? TSize(dicke, 220) : TSize(270, dicke));
        for (size_t i = 1; i < bit.size(); ++i) {
            SCOPED_TRACE(i);
            GleicheGeometrie(bit[i], dir[ins.size() + i - 1]);
        }
        // One clip region per layer when drawing directly, none through the bitmap.
        EXPECT_EQ(direkt.clipAufrufe, 9);
        EXPECT_EQ(bitmap.clipAufrufe, 0);
    }
}

TEST(BauteilGrafik, LayoutOfTheLayers) {
    TEinfachBauteil e;
    TRBauteil typ;
    WandRechnen(e, typ, Beispielwand());
    TBauteilGrafik& g = Zeichnung(e);
    // Innermost first, names and thicknesses from the layers.
    ASSERT_EQ(g.Baustoffgrafiken.size(), 4u);
    EXPECT_EQ(g.Baustoffgrafiken[0]->Bezeichnung, "Gipskartonplatte");
    EXPECT_EQ(g.Baustoffgrafiken[0]->iDicke, 12);
    EXPECT_EQ(g.Baustoffgrafiken[2]->iDicke, 175);
    EXPECT_EQ(g.GetTotalActSize(), 12 + 40 + 175 + 15);
    EXPECT_DOUBLE_EQ(g.ScaleSize(242), 140.0 / 242);
    EXPECT_DOUBLE_EQ(g.ScaleSize(0), 1.0);

    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    TAufzeichnungsDC dc;
    g.SetPosition(0, 0);
    g.PrepareDraw(dc, TRect(), nullptr, false, false, true, &gg, &sg, false);
    // Bands from (60, 50), 270 long, each as thick as its share of 140.
    std::vector<TRect> baender;
    for (const auto& b : g.Baustoffgrafiken) {
        baender.push_back(TRect(b->iLeft, b->iTop, b->iRight, b->iBottom));
    }
    const double s = 140.0 / 242;
    int y1 = 50 + int(12 * s), y2 = y1 + int(40 * s), y3 = y2 + int(175 * s);
    EXPECT_EQ(baender, (std::vector<TRect>{{60, 50, 330, y1},
                                           {60, y1, 330, y2},
                                           {60, y2, 330, y3},
                                           {60, y3, 330, y3 + int(15 * s)}}));

    // Upright and reversed: the outermost strip first at (60, 20).
    g.SetPosition(0, 0);
    g.PrepareDraw(dc, TRect(), nullptr, true, true, true, &gg, &sg, false);
    const auto& aussen = *g.Baustoffgrafiken[3];
    EXPECT_EQ(TRect(aussen.iLeft, aussen.iTop, aussen.iRight, aussen.iBottom),
              TRect(60, 20, 60 + int(15 * s), 240));

    // Layers of thickness 0 are 10 units thick, the total scaling by 1.0.
    TEinfachBauteil null;
    WandRechnen(null, typ, {{"a", 0, 1, 1, 4}, {"b", 0, 1, 1, 10}});
    TBauteilGrafik& n = Zeichnung(null);
    n.SetPosition(0, 0);
    n.PrepareDraw(dc, TRect(), nullptr, false, false, true, &gg, &sg, false);
    EXPECT_EQ(n.Baustoffgrafiken[0]->iBottom - n.Baustoffgrafiken[0]->iTop, 10);
    EXPECT_EQ(n.Baustoffgrafiken[1]->iTop, 60);
}

TEST(BauteilGrafik, GraphicsNumbersSelectTheHatch) {
    struct Fall {
        int nummer, klasse;
        const std::type_info& typ;
    };
    const Fall faelle[] = {
        {1, 1, typeid(TPutzGrafik)},
        {2, 2, typeid(TDefaultGrafik)},
        {3, 3, typeid(TDefaultGrafik)},
        {4, 4, typeid(TBetonGrafik)},
        {5, 5, typeid(TDaemmstoffGrafik)},
        {6, 6, typeid(THolzLaengsGrafik)},
        {7, 18, typeid(TSchutzbahnGrafik)},
        {8, 8, typeid(TDefaultGrafik)},
        {9, 9, typeid(TLuftschichtGrafik)},
        {10, 13, typeid(TMauerwerkGrafik)},
        {11, 19, typeid(TDefaultGrafik)},
        {12, 19, typeid(TDefaultGrafik)},
        {13, 16, typeid(TPutzGrafik2)},
        {14, 17, typeid(THDaemmstoffGrafik)},
        {15, 14, typeid(TUnbewehrterBetonGrafik)},
        {16, 13, typeid(TMauerwerkGrafik)},
        {17, 15, typeid(TBetonfertigteilGrafik)},
        {18, 7, typeid(TDaemmschichtGrafik)},
        {0, 19, typeid(TDefaultGrafik)},
        {-3, 19, typeid(TDefaultGrafik)},
        {19, 19, typeid(TDefaultGrafik)},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(TBauteilGrafik::SetBaustoffGrafikKlasse(f.nummer), f.klasse) << f.nummer;
        auto g = TBauteilGrafik::NeueBaustoffGrafik(f.klasse, 10);
        EXPECT_EQ(typeid(*g), f.typ) << f.nummer;
    }
}

TEST(BauteilGrafik, AdjacentSheetsStaggerAndTheStaggerSurvivesAGap) {
    TEinfachBauteil e;
    TRBauteil typ;
    WandRechnen(e, typ,
                {{"Bahn 1", 2, 0.2, 1000, 7},
                 {"Bahn 2", 2, 0.2, 1000, 7},
                 {"Putz", 20, 0.7, 10, 1},
                 {"Bahn 3", 2, 0.2, 1000, 7},
                 {"Bahn 4", 2, 0.2, 1000, 7}});
    TBauteilGrafik& g = Zeichnung(e);
    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    TAufzeichnungsDC dc;
    g.SetPosition(0, 0);
    g.PrepareDraw(dc, TRect(), nullptr, false, false, true, &gg, &sg, false);
    // The first black segment of each sheet: at the band's start, or one segment later.
    std::vector<int> erste;
    for (const auto& b : g.Baustoffgrafiken) {
        if (b->iBahn != 1) {
            continue;
        }
        EXPECT_EQ(b->iBottom - b->iTop, 6);
        for (const auto& p : dc.Aufzeichnung().Primitive()) {
            if (p.art == TPrimitivArt::Rechteck && p.rechteck.top == b->iTop &&
                p.brush == TBrush::Stock(BLACK_BRUSH)) {
                erste.push_back(p.rechteck.left - b->iLeft);
                break;
            }
        }
    }
    EXPECT_EQ(erste, (std::vector<int>{0, 24, 24, 0}));
}

TEST(BauteilGrafik, ReversalSwapsTextsTemperaturesAndCurves) {
    SetSPRINTFCharacters('.', ',');
    TEinfachBauteil e;
    TRBauteil typ;
    WandRechnen(e, typ, Beispielwand());
    TBauteilGrafik& g = Zeichnung(e);
    TBtGrafikGroessen gg;
    gg.DampfLinieSetzen(1, PS_SOLID);
    TBtSeitenGroessen sg;

    auto zeichnen = [&](bool hochkant, bool umgekehrt) {
        TAufzeichnungsDC dc;
        g.SetPosition(0, 0);
        g.PrepareDraw(dc, TRect(), nullptr, hochkant, umgekehrt, true, &gg, &sg, false);
        return dc.Aufzeichnung().Primitive();
    };
    auto textfolge = [](const std::vector<TDCPrimitiv>& v, const std::set<std::string>& welche) {
        std::vector<std::string> r;
        for (const auto& p : Texte(v)) {
            if (welche.count(p.text)) {
                r.push_back(p.text);
            }
        }
        return r;
    };
    const std::set<std::string> seiten = {"au\xDF"
                                          "en",
                                          "innen"};
    const std::set<std::string> namen = {"Gipskartonplatte", "Mineralwolle", "Kalksandstein",
                                         "Kalkzementputz"};
    const std::set<std::string> luft = {" 20,0\xB0"
                                        "C",
                                        "-10,0\xB0"
                                        "C"};
    for (bool hochkant : {false, true}) {
        SCOPED_TRACE(hochkant ? "upright" : "horizontal");
        auto vor = zeichnen(hochkant, false);
        auto um = zeichnen(hochkant, true);
        EXPECT_EQ(textfolge(vor, seiten), (std::vector<std::string>{"innen", "au\xDF"
                                                                             "en"}));
        EXPECT_EQ(textfolge(um, seiten), (std::vector<std::string>{"au\xDF"
                                                                   "en",
                                                                   "innen"}));
        EXPECT_EQ(textfolge(vor, namen),
                  (std::vector<std::string>{"Gipskartonplatte", "Mineralwolle", "Kalksandstein",
                                            "Kalkzementputz"}));
        EXPECT_EQ(textfolge(um, namen),
                  (std::vector<std::string>{"Kalkzementputz", "Kalksandstein", "Mineralwolle",
                                            "Gipskartonplatte"}));
        // The air temperatures: inside first, or outside first when reversed.
        EXPECT_EQ(textfolge(vor, luft), (std::vector<std::string>{" 20,0\xB0"
                                                                  "C",
                                                                  "-10,0\xB0"
                                                                  "C"}));
        EXPECT_EQ(textfolge(um, luft), (std::vector<std::string>{"-10,0\xB0"
                                                                 "C",
                                                                 " 20,0\xB0"
                                                                 "C"}));
        // The vapour curve starts in the air drawn first: its first point at that air's pressure.
        auto erstePunkte = [&](const std::vector<TDCPrimitiv>& v) {
            for (const auto& p : v) {
                if (p.art == TPrimitivArt::Linie && p.pen.Farbe() == TColor(0, 0, 255) &&
                    p.pen.Breite() == 1) {
                    return hochkant ? p.punkte[0].y : p.punkte[0].x;
                }
            }
            return -1;
        };
        int a = erstePunkte(vor), b = erstePunkte(um);
        TGlaserGrafik& d = *g.pGlaser;
        // Inside vapour pressure above the outside one: nearer the scale's top.
        EXPECT_GT(d.Dampfdruck[6], d.Dampfdruck[0]);
        EXPECT_LT(a, b);
    }
}

namespace {

struct TSignaturen {
    int polygone = 0, boegen = 0, schwarzeRechtecke = 0;
};

// Primitives that only one hatch of the many-layer wall draws: the honeycomb of layer 2, the
// arcs of layer 6, the black segments of the sheets (layers 1 and 5).
TSignaturen Signaturen(const std::vector<TDCPrimitiv>& v, int obenLage5) {
    TSignaturen s;
    for (const auto& p : v) {
        s.polygone += p.art == TPrimitivArt::Polygon;
        s.boegen += p.art == TPrimitivArt::Bogen;
        s.schwarzeRechtecke += p.art == TPrimitivArt::Rechteck &&
                               p.brush == TBrush::Stock(BLACK_BRUSH) && p.rechteck.top == obenLage5;
    }
    return s;
}

} // namespace

TEST(BauteilGrafik, LayersOutsideTheDeviceAreSkippedAndFailuresShownOncePerLayer) {
    TEinfachBauteil e;
    TRBauteil typ;
    WandRechnen(e, typ, Vielschichtig());
    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    auto neu = [&](TPruefGrafik& g) {
        g.SetBauteilKlimaDaten(typ.Klima);
        g.Init(&e);
        g.SetPosition(0, 0);
    };

    // Where the layers lie on a large device.
    TPruefGrafik gross;
    neu(gross);
    TAufzeichnungsDC dcGross;
    gross.PrepareDraw(dcGross, TRect(), nullptr, false, false, true, &gg, &sg, false);
    const int oben5 = gross.Baustoffgrafiken[5]->iTop;
    TSignaturen alle = Signaturen(dcGross.Aufzeichnung().Primitive(), oben5);
    EXPECT_GT(alle.polygone, 0);
    EXPECT_GT(alle.boegen, 0);
    EXPECT_GT(alle.schwarzeRechtecke, 0);

    // A device that ends where layer 5 begins: layers 5 to 8 get an empty region.
    TPruefGrafik g;
    neu(g);
    TAufzeichnungsDC klein(TSize(891, oben5));
    g.PrepareDraw(klein, TRect(), nullptr, false, false, true, &gg, &sg, false);
    EXPECT_EQ(g.ergebnisse,
              (std::vector<int>{SIMPLEREGION, SIMPLEREGION, SIMPLEREGION, SIMPLEREGION,
                                SIMPLEREGION, NULLREGION, NULLREGION, NULLREGION, NULLREGION}));
    TSignaturen s = Signaturen(klein.Aufzeichnung().Primitive(), oben5);
    EXPECT_EQ(s.polygone, alle.polygone);
    EXPECT_EQ(s.boegen, 0);
    EXPECT_EQ(s.schwarzeRechtecke, 0);

    // Layers 2 and 6 whose region cannot be made: one message each, the others drawn.
    TPruefGrafik f;
    neu(f);
    f.fehlerOben = {gross.Baustoffgrafiken[2]->iTop, gross.Baustoffgrafiken[6]->iTop};
    TMessageBoxProtokoll boxen;
    TAufzeichnungsDC dc;
    f.PrepareDraw(dc, TRect(), nullptr, false, false, true, &gg, &sg, false);
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    for (const auto& a : boxen.Aufrufe()) {
        EXPECT_EQ(a.text, Utf8NachAnsi("Probleme mit Windows-Resourcen\nBitte schlie\xC3\x9F"
                                       "en Sie andere Anwendungen und\nversuchen Sie es danach "
                                       "erneut"));
        EXPECT_EQ(a.caption, "Dampfdruck");
        EXPECT_EQ(a.type, UINT(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(a.owner, nullptr);
    }
    EXPECT_EQ(f.clipAufrufe, 9);
    s = Signaturen(dc.Aufzeichnung().Primitive(), oben5);
    EXPECT_EQ(s.polygone, 0);
    EXPECT_EQ(s.boegen, 0);
    EXPECT_EQ(s.schwarzeRechtecke, alle.schwarzeRechtecke);
    // The annotations and the diagram are drawn all the same.
    bool dampfdruck = false;
    for (const auto& p : Texte(dc.Aufzeichnung().Primitive())) {
        dampfdruck = dampfdruck || p.text == "Dampfdruck";
    }
    EXPECT_TRUE(dampfdruck);
}

TEST(BauteilGrafik, CopiesAndEmptyDrawingsDrawNothing) {
    TEinfachBauteil e;
    TRBauteil typ;
    WandRechnen(e, typ, Beispielwand());
    TBauteilGrafik& g = Zeichnung(e);
    TBauteilGrafik kopie(g);
    EXPECT_TRUE(kopie.Baustoffgrafiken.empty());
    ASSERT_TRUE(kopie.pGlaser);
    EXPECT_TRUE(kopie.bHatGlaser);
    EXPECT_EQ(kopie.pGlaser->Temperatur.GetItemsInContainer(), 7);
    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    TAufzeichnungsDC dc;
    kopie.PrepareDraw(dc, TRect(), nullptr, false, false, true, &gg, &sg, false);
    EXPECT_TRUE(dc.Aufzeichnung().Primitive().empty());

    // A copied section gets its own drawing, rebuilt to the full picture.
    TEinfachBauteil zweite(e);
    ASSERT_NE(zweite.Grafik, e.Grafik);
    zweite.SetBauteilGrafikNeu(&typ);
    EXPECT_EQ(Zeichnung(zweite).Baustoffgrafiken.size(), 4u);

    // A section without layers: no diagram.
    TEinfachBauteil leer;
    leer.SetBauteilGrafikNeu(&typ);
    EXPECT_FALSE(Zeichnung(leer).bHatGlaser);
    EXPECT_EQ(Zeichnung(leer).pGlaser, nullptr);

    // The page's switches: without the Glaser graphic no vapour curve and no pressure scale.
    sg.Glasergrafik = 0;
    TAufzeichnungsDC ohne;
    g.SetPosition(0, 0);
    g.PrepareDraw(ohne, TRect(), nullptr, false, false, true, &gg, &sg, false);
    EXPECT_FALSE(g.bGlaserGrafik);
    for (const auto& p : Texte(ohne.Aufzeichnung().Primitive())) {
        EXPECT_NE(p.text, "[Pa]");
    }
    sg.Glasergrafik = 1;
    g.SetPosition(0, 0);
    g.PrepareDraw(ohne, TRect(), nullptr, false, false, true, &gg, &sg, true);
    EXPECT_FALSE(g.bGlaserGrafik);
    EXPECT_TRUE(g.bTemperaturGrafik);
}

TEST(BauteilGrafik, DamagedThicknessesStayWithinTheDrawing) {
    // Thicknesses of a damaged file: a negative one would make the scale explode against a
    // huge one; it is drawn as no thickness.
    TEinfachBauteil e;
    for (double d : {-999999.0, 1000000.0, 1e300}) {
        TBaustoff m;
        m.Dicke = d;
        m.Lambda = 1;
        m.Grafiknummer = 13;
        e.SchichtHinzufuegen(short(e.AnzahlSchichten() - 1), &m);
    }
    TBauteilGrafik g;
    g.SetBauteilKlimaDaten(TKlima());
    g.Init(&e);
    ASSERT_EQ(g.Baustoffgrafiken.size(), 3u);
    EXPECT_EQ(g.Baustoffgrafiken[0]->iDicke, 0);
    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
    TAufzeichnungsDC dc;
    g.PrepareDraw(dc, TRect(), nullptr, false, false, false, &gg, &sg, false);
    int summe = 0;
    for (const auto& b : g.Baustoffgrafiken) {
        EXPECT_GE(b->iBottom - b->iTop, 3);
        summe += b->iBottom - b->iTop;
    }
    EXPECT_LE(summe, 160);
}
