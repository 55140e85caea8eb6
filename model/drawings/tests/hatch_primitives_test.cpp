// The primitives of every material hatch in both orientations on fixed rectangles.

#include "model/drawings/baustoffgrafik.h"
#include "platform/kern/ressourcen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

struct TZeichnung {
    std::vector<TDCPrimitiv> alle;
    std::vector<TDCPrimitiv> Art(TPrimitivArt a) const {
        std::vector<TDCPrimitiv> r;
        for (const auto& p : alle) {
            if (p.art == a) {
                r.push_back(p);
            }
        }
        return r;
    }
    // Lines of the given pen width.
    std::vector<TDCPrimitiv> Linien(int breite) const {
        std::vector<TDCPrimitiv> r;
        for (const auto& p : Art(TPrimitivArt::Linie)) {
            if (p.pen.Breite() == breite) {
                r.push_back(p);
            }
        }
        return r;
    }
};

// Places g at (x, y) with the size h across (band) or w across (strip) and draws it.
TZeichnung Zeichnen(TBaustoffGrafik& g, bool hochkant, int l, int t, int r, int b,
                    HINSTANCE inst = nullptr) {
    g.SetPosition(l, t, b - t, r - l);
    TAufzeichnungsDC dc;
    if (hochkant) {
        g.DrawHochkant(dc, TRect(), inst, false);
    } else {
        g.Draw(dc, TRect(), inst, false);
    }
    return {dc.Aufzeichnung().Primitive()};
}

using TStrecke = std::tuple<int, int, int, int>;
TStrecke Strecke(const TDCPrimitiv& p) {
    return {p.punkte[0].x, p.punkte[0].y, p.punkte[1].x, p.punkte[1].y};
}

std::vector<TStrecke> Strecken(const std::vector<TDCPrimitiv>& v) {
    std::vector<TStrecke> r;
    for (const auto& p : v) {
        r.push_back(Strecke(p));
    }
    return r;
}

} // namespace

TEST(BaustoffGrafik, BoundaryLinesLieOnTheLongEdgesOfEveryClass) {
    // Every class draws its two boundary lines with width 2 on the layer's long edges, the
    // insulating sheet always on its vertical edges.
    std::vector<std::pair<const char*, std::function<std::unique_ptr<TBaustoffGrafik>()>>> klassen =
        {
            {"Default", [] { return std::make_unique<TDefaultGrafik>(10); }},
            {"Luftschicht", [] { return std::make_unique<TLuftschichtGrafik>(10); }},
            {"Putz", [] { return std::make_unique<TPutzGrafik>(10); }},
            {"Putz2", [] { return std::make_unique<TPutzGrafik2>(10); }},
            {"Beton", [] { return std::make_unique<TBetonGrafik>(10); }},
            {"UnbewehrterBeton", [] { return std::make_unique<TUnbewehrterBetonGrafik>(10); }},
            {"Mauerwerk", [] { return std::make_unique<TMauerwerkGrafik>(10); }},
            {"Betonfertigteil", [] { return std::make_unique<TBetonfertigteilGrafik>(10); }},
            {"Daemmstoff", [] { return std::make_unique<TDaemmstoffGrafik>(10); }},
            {"HDaemmstoff", [] { return std::make_unique<THDaemmstoffGrafik>(10); }},
            {"HolzLaengs", [] { return std::make_unique<THolzLaengsGrafik>(10); }},
            {"Schutzbahn", [] { return std::make_unique<TSchutzbahnGrafik>(10); }},
            {"Sand", [] { return std::make_unique<TSandGrafik>(10); }},
            {"Schuettung", [] { return std::make_unique<TSchuettungGrafik>(10); }},
        };
    for (auto& [name, neu] : klassen) {
        SCOPED_TRACE(name);
        auto g = neu();
        auto band = Zeichnen(*g, false, 100, 200, 370, 230).Linien(2);
        EXPECT_EQ(Strecken(band),
                  (std::vector<TStrecke>{{100, 200, 370, 200}, {100, 230, 370, 230}}));
        auto streifen = Zeichnen(*g, true, 100, 200, 130, 420).Linien(2);
        EXPECT_EQ(Strecken(streifen),
                  (std::vector<TStrecke>{{100, 200, 100, 420}, {130, 200, 130, 420}}));
    }
    TDaemmschichtGrafik bahn(2);
    auto band = Zeichnen(bahn, false, 0, 0, 100, 6);
    EXPECT_EQ(Strecken(band.Linien(2)), (std::vector<TStrecke>{{0, 0, 0, 6}, {100, 0, 100, 6}}));
    ASSERT_EQ(band.Art(TPrimitivArt::Rechteck).size(), 1u);
    EXPECT_EQ(band.Art(TPrimitivArt::Rechteck)[0].rechteck, TRect(0, 0, 100, 6));
    EXPECT_EQ(band.Art(TPrimitivArt::Rechteck)[0].brush, TBrush::Stock(BLACK_BRUSH));
    EXPECT_EQ(Strecken(Zeichnen(bahn, true, 0, 0, 6, 100).Linien(2)),
              (std::vector<TStrecke>{{0, 0, 0, 100}, {6, 0, 6, 100}}));
}

TEST(BaustoffGrafik, PlasterDrawsGroupsOfThreeDiagonals) {
    TPutzGrafik g(15);
    // Band 60 x 20: limit 80, lines at 40, 50, 60 and the last beyond the limit at 100.
    auto band = Zeichnen(g, false, 0, 0, 60, 20);
    EXPECT_EQ(Strecken(band.Linien(1)),
              (std::vector<TStrecke>{
                  {40, 0, 20, 20}, {50, 0, 30, 20}, {60, 0, 40, 20}, {100, 0, 80, 20}}));
    auto streifen = Zeichnen(g, true, 0, 0, 20, 60);
    EXPECT_EQ(Strecken(streifen.Linien(1)),
              (std::vector<TStrecke>{
                  {0, 40, 20, 20}, {0, 50, 20, 30}, {0, 60, 20, 40}, {0, 100, 20, 80}}));
    for (const auto& p : band.Linien(1)) {
        EXPECT_EQ(p.pen, TPen(TColor::Black, 1, PS_SOLID));
    }
}

TEST(BaustoffGrafik, ConcreteAndMasonryDiagonalsEveryTen) {
    // Per diagonal (identified by its start on the layer's first edge): the number of
    // pieces; 1 is a solid line, more a dashed one.
    struct Fall {
        const char* name;
        std::function<std::unique_ptr<TBaustoffGrafik>()> neu;
        std::vector<bool> gestrichelt; // per diagonal from the layer's start
    };
    std::vector<Fall> faelle = {
        {"Beton",
         [] { return std::make_unique<TBetonGrafik>(10); },
         {true, false, true, false, true, false, true, false}},
        {"UnbewehrterBeton", [] { return std::make_unique<TUnbewehrterBetonGrafik>(10); },
         std::vector<bool>(8, true)},
        {"Mauerwerk", [] { return std::make_unique<TMauerwerkGrafik>(10); },
         std::vector<bool>(8, false)},
    };
    for (auto& f : faelle) {
        for (bool hochkant : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (hochkant ? " upright" : " band"));
            auto g = f.neu();
            // Band 60 x 20 or strip 20 x 60: w + h = 80, diagonals at 0, 10, ..., 70; the one
            // at 0 touches the layer in its corner only and is not drawn.
            auto z =
                hochkant ? Zeichnen(*g, true, 0, 0, 20, 60) : Zeichnen(*g, false, 0, 0, 60, 20);
            std::map<int, int> stuecke;
            for (const auto& p : z.Linien(1)) {
                // The diagonal through a point: x + y for a band, y + x for a strip; dash
                // ends are rounded to whole units, so a piece may lie one unit off.
                int a = p.punkte[0].x + p.punkte[0].y, e = p.punkte[1].x + p.punkte[1].y;
                EXPECT_LE(std::abs(a - e), 1) << "a piece off its diagonal";
                ++stuecke[(a + 5) / 10 * 10];
            }
            ASSERT_EQ(stuecke.size(), 7u);
            int k = 1;
            for (auto [start, anzahl] : stuecke) {
                EXPECT_EQ(start, 10 * k);
                EXPECT_EQ(anzahl > 1, bool(f.gestrichelt[size_t(k)])) << "diagonal " << start;
                ++k;
            }
            // Every piece lies inside the layer; a solid diagonal runs from edge to edge.
            const int breite = hochkant ? 20 : 60, hoehe = hochkant ? 60 : 20;
            for (const auto& p : z.Linien(1)) {
                for (const TPoint& q : p.punkte) {
                    EXPECT_GE(q.x, 0);
                    EXPECT_LE(q.x, breite);
                    EXPECT_GE(q.y, 0);
                    EXPECT_LE(q.y, hoehe);
                }
                if (stuecke[(p.punkte[0].x + p.punkte[0].y + 5) / 10 * 10] == 1) {
                    auto amRand = [&](const TPoint& q) {
                        return q.x == 0 || q.x == breite || q.y == 0 || q.y == hoehe;
                    };
                    EXPECT_TRUE(amRand(p.punkte[0]) && amRand(p.punkte[1]));
                }
            }
        }
    }
}

TEST(BaustoffGrafik, PrecastConcreteGridOfSeven) {
    TBetonfertigteilGrafik g(10);
    std::vector<TStrecke> senkrecht = {{0, 0, 0, 15}, {7, 0, 7, 15}, {14, 0, 14, 15}};
    std::vector<TStrecke> waagerecht = {{0, 0, 20, 0}, {0, 7, 20, 7}, {0, 14, 20, 14}};
    auto band = Strecken(Zeichnen(g, false, 0, 0, 20, 15).Linien(1));
    std::vector<TStrecke> erst = senkrecht;
    erst.insert(erst.end(), waagerecht.begin(), waagerecht.end());
    EXPECT_EQ(band, erst);
    auto streifen = Strecken(Zeichnen(g, true, 0, 0, 20, 15).Linien(1));
    erst = waagerecht;
    erst.insert(erst.end(), senkrecht.begin(), senkrecht.end());
    EXPECT_EQ(streifen, erst);
}

TEST(BaustoffGrafik, InsulationLoopsBySizeAndOrientation) {
    struct Fall {
        bool hochkant;
        int w, h;
        size_t boegen, linien;
        TRect ersterBogen;
        TPoint start, ende;
    };
    const Fall faelle[] = {
        // Band thinner than 20: slanted lines only (b = 6, 100 / 6 = 16 steps).
        {false, 100, 15, 0, 2 + 2 * 16, {}, {}, {}},
        // 20..40: pattern twice as wide (b = 24), arcs half as high (e = 12).
        {false, 100, 30, 2 + 2 * 4, 2 + 2 * 4, {0, 0, 24, 12}, {24, 6}, {0, 6}},
        // Above 40: b = 20, e = 20.
        {false, 100, 50, 2 + 2 * 5, 2 + 2 * 5, {0, 0, 20, 20}, {20, 10}, {0, 10}},
        // Strip 30 wide: b = 12, c = 6; arcs always.
        {true, 30, 100, 3 + 2 * 8, 2 + 2 * 8, {0, 0, 12, 12}, {6, 0}, {6, 12}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.w << " x " << f.h);
        TDaemmstoffGrafik g(100);
        auto z = Zeichnen(g, f.hochkant, 0, 0, f.w, f.h);
        auto boegen = z.Art(TPrimitivArt::Bogen);
        EXPECT_EQ(boegen.size(), f.boegen);
        EXPECT_EQ(z.Linien(1).size(), f.linien);
        if (!boegen.empty()) {
            EXPECT_EQ(boegen[0].rechteck, f.ersterBogen);
            EXPECT_EQ(boegen[0].punkte[0], f.start);
            EXPECT_EQ(boegen[0].punkte[1], f.ende);
        }
    }
    // The first slanted line of a 50 band: (b, d) to (b + c, h - d).
    TDaemmstoffGrafik g(100);
    auto linien = Zeichnen(g, false, 0, 0, 100, 50).Linien(1);
    EXPECT_EQ(Strecke(linien[0]), TStrecke(20, 10, 30, 40));
}

TEST(BaustoffGrafik, RigidInsulationHoneycombClippedToTheLayer) {
    for (bool hochkant : {false, true}) {
        THDaemmstoffGrafik g(10);
        g.SetPosition(0, 0, 12, 40);
        TAufzeichnungsDC dc;
        if (hochkant) {
            g.DrawHochkant(dc, TRect(), nullptr, false);
        } else {
            g.Draw(dc, TRect(), nullptr, false);
        }
        std::vector<TDCPrimitiv> polygone;
        for (const auto& p : dc.Aufzeichnung().Primitive()) {
            if (p.art == TPrimitivArt::Polygon) {
                polygone.push_back(p);
            }
        }
        // Rows at 0, 5, 10 (below 12), columns at 0, 18, 36 (below 40).
        ASSERT_EQ(polygone.size(), 9u);
        EXPECT_EQ(
            polygone[0].punkte,
            (std::vector<TPoint>{{4, 0}, {10, 0}, {13, 5}, {10, 10}, {4, 10}, {1, 5}, {4, 0}}));
        EXPECT_EQ(polygone[3].punkte[0], TPoint(16 - 3, 10 - 5)); // odd row shifted by 9
        // The clip region is back to the whole device afterwards.
        EXPECT_EQ(dc.Zustand().clip.Umriss(), TRect(0, 0, 891, 1260));
    }
}

TEST(BaustoffGrafik, WoodGrainLineCountAndRepeatability) {
    struct Fall {
        int quer;
        size_t linien;
    };
    for (Fall f : {Fall{16, 3}, Fall{17, 3}, Fall{30, 6}, Fall{52, 10}}) {
        for (bool hochkant : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.quer << (hochkant ? " upright" : " band"));
            THolzLaengsGrafik g(40);
            // Length 20 along the grain: pieces at 2, 4, ..., 18, nine per line.
            auto z = hochkant ? Zeichnen(g, true, 0, 0, f.quer, 20)
                              : Zeichnen(g, false, 0, 0, 20, f.quer);
            EXPECT_EQ(z.Linien(1).size(), f.linien * 9);
            auto nochmal = hochkant ? Zeichnen(g, true, 0, 0, f.quer, 20)
                                    : Zeichnen(g, false, 0, 0, 20, f.quer);
            EXPECT_EQ(Strecken(nochmal.Linien(1)), Strecken(z.Linien(1)));
            THolzLaengsGrafik kopie(g);
            auto kopiert = hochkant ? Zeichnen(kopie, true, 0, 0, f.quer, 20)
                                    : Zeichnen(kopie, false, 0, 0, 20, f.quer);
            EXPECT_EQ(Strecken(kopiert.Linien(1)), Strecken(z.Linien(1)));
        }
    }
    // Lines stay within half a spacing of their centre in a band (spacing 5 at 30).
    THolzLaengsGrafik g(40);
    auto z = Zeichnen(g, false, 0, 100, 200, 130);
    for (const auto& p : z.Linien(1)) {
        EXPECT_GE(p.punkte[1].y, 100 + 5 - 3);
        EXPECT_LE(p.punkte[1].y, 130 + 3);
    }
}

TEST(BaustoffGrafik, MembraneSegmentsAndTheirStagger) {
    struct Fall {
        bool hochkant, versetzt;
        std::vector<TRect> rechtecke;
    };
    const Fall faelle[] = {
        {false, false, {{0, 0, 24, 6}, {48, 0, 72, 6}, {96, 0, 120, 6}, {144, 0, 168, 6}}},
        {false, true, {{24, 0, 48, 6}, {72, 0, 96, 6}, {120, 0, 144, 6}, {168, 0, 192, 6}}},
        {true, false, {{0, 0, 6, 24}, {0, 48, 6, 72}}},
        {true, true, {{0, 24, 6, 48}, {0, 72, 6, 96}}},
    };
    for (const Fall& f : faelle) {
        TBaustoffGrafik::bSchutzbahnVersetzen = f.versetzt;
        TSchutzbahnGrafik g(3);
        EXPECT_EQ(g.CalcGrafikSize(), 6);
        EXPECT_EQ(g.iBahn, 1);
        TAufzeichnungsDC dc;
        if (f.hochkant) {
            g.SetPosition(0, 0, 50, 6);
            g.DrawHochkant(dc, TRect(), nullptr, false);
        } else {
            g.SetPosition(0, 0, 6, 100);
            g.Draw(dc, TRect(), nullptr, false);
        }
        std::vector<TRect> r;
        for (const auto& p : dc.Aufzeichnung().Primitive()) {
            if (p.art == TPrimitivArt::Rechteck) {
                EXPECT_EQ(p.brush, TBrush::Stock(BLACK_BRUSH));
                r.push_back(p.rechteck);
            }
        }
        EXPECT_EQ(r, f.rechtecke);
        EXPECT_EQ(dc.GetBrush(), TBrush::Stock(WHITE_BRUSH));
    }
    TBaustoffGrafik::bSchutzbahnVersetzen = false;
}

TEST(BaustoffGrafik, ScatteredMarksAreFixedPerLayerAndInsideIt) {
    // Plaster dots: one per 30 square units, inside the layer, the same at every drawing.
    TPutzGrafik2 putz(15);
    putz.uZufallsKeim = 7;
    auto a = Zeichnen(putz, false, 10, 20, 70, 40).Art(TPrimitivArt::Pixel);
    auto b = Zeichnen(putz, true, 10, 20, 70, 40).Art(TPrimitivArt::Pixel);
    ASSERT_EQ(a.size(), 40u);
    ASSERT_EQ(b.size(), a.size());
    std::set<std::pair<int, int>> orte;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].punkte, b[i].punkte);
        EXPECT_TRUE(TRect(10, 20, 70, 40).Contains(a[i].punkte[0]));
        orte.insert({a[i].punkte[0].x, a[i].punkte[0].y});
    }
    EXPECT_GT(orte.size(), 20u) << "the dots should scatter";

    // Sand: one grain per 80 square units, filled or hollow, the same in both orientations and
    // in a copy.
    TSandGrafik sand(40);
    sand.uZufallsKeim = 3;
    auto s1 = Zeichnen(sand, false, 0, 0, 80, 40).Art(TPrimitivArt::Ellipse);
    ASSERT_EQ(s1.size(), 40u);
    TSandGrafik kopie(sand);
    auto s2 = Zeichnen(kopie, true, 0, 0, 80, 40).Art(TPrimitivArt::Ellipse);
    ASSERT_EQ(s2.size(), s1.size());
    std::set<int> pinsel;
    for (size_t i = 0; i < s1.size(); ++i) {
        EXPECT_EQ(s1[i].rechteck, s2[i].rechteck);
        EXPECT_GE(s1[i].rechteck.left, 0);
        EXPECT_LT(s1[i].rechteck.left, 80);
        EXPECT_LE(s1[i].rechteck.Width(), 4); // below h / 8
        pinsel.insert(s1[i].brush.Stil());
    }
    EXPECT_EQ(pinsel, (std::set<int>{BS_SOLID, BS_HOLLOW}));
}

TEST(BaustoffGrafik, BulkFillTilesRowsAndColumns) {
    TBitmap kachel = LoadBitmap(nullptr, 2189);
    ASSERT_FALSE(kachel.IsNull());
    EXPECT_EQ(kachel.Width(), 16);
    EXPECT_EQ(kachel.Height(), 8);
    struct Fall {
        bool hochkant;
        size_t kacheln;
    };
    // 40 x 8: nx = 3, ny = 2; rows: 2 x (1 + 3), columns: 3 x (1 + 2).
    for (Fall f : {Fall{false, 8}, Fall{true, 9}}) {
        TSchuettungGrafik g(30);
        auto z = Zeichnen(g, f.hochkant, 0, 0, 40, 8);
        auto bilder = z.Art(TPrimitivArt::Bild);
        ASSERT_EQ(bilder.size(), f.kacheln);
        EXPECT_EQ(bilder[0].rechteck, TRect(0, 0, 16, 8));
        EXPECT_EQ(bilder[0].bild.Pixel(), kachel.Pixel());
        // The first tile of the second row or column, then the shifted ones.
        EXPECT_EQ(f.hochkant ? bilder[3].rechteck.TopLeft() : bilder[4].rechteck.TopLeft(),
                  f.hochkant ? TPoint(16, 0) : TPoint(0, 8));
        for (const auto& b : bilder) {
            EXPECT_EQ(b.rechteck.Size(), TSize(16, 8));
        }
    }
    // A row's shift is below one tile width.
    TSchuettungGrafik g(30);
    Zeichnen(g, false, 0, 0, 40, 8);
    for (int o : g.RandomOffset) {
        EXPECT_GE(o, 0);
        EXPECT_LT(o, 16);
    }
    // Without the tile in the given module only the boundary lines remain.
    int fremd = 0;
    TSchuettungGrafik ohne(30);
    auto z = Zeichnen(ohne, false, 0, 0, 40, 8, &fremd);
    EXPECT_TRUE(z.Art(TPrimitivArt::Bild).empty());
    EXPECT_EQ(z.Linien(2).size(), 2u);
}

TEST(BaustoffGrafik, DrawnSizeAndPosition) {
    struct Fall {
        std::function<std::unique_ptr<TBaustoffGrafik>()> neu;
        int groesse, erwartet;
    };
    const Fall faelle[] = {
        {[] { return std::make_unique<TMauerwerkGrafik>(1); }, 2, 3},
        {[] { return std::make_unique<TMauerwerkGrafik>(1); }, 0, 3},
        {[] { return std::make_unique<TMauerwerkGrafik>(1); }, 45, 45},
        {[] { return std::make_unique<TSchutzbahnGrafik>(1); }, 45, 6},
        {[] { return std::make_unique<TDaemmschichtGrafik>(1); }, 1, 6},
        {[] { return std::make_unique<TSchuettungGrafik>(1); }, 20, 20},
    };
    for (const Fall& f : faelle) {
        auto g = f.neu();
        g->iGrafikSize = f.groesse;
        EXPECT_EQ(g->CalcGrafikSize(), f.erwartet);
    }
    TPutzGrafik g(15);
    g.SetPosition(5, 7, 30, 200);
    EXPECT_EQ(TRect(g.iLeft, g.iTop, g.iRight, g.iBottom), TRect(5, 7, 205, 37));
    EXPECT_TRUE(g == TPutzGrafik(15));
    EXPECT_FALSE(g == TPutzGrafik(16));
}
