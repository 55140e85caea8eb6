// The Glaser diagram: pressure scale, vapour and saturation curves over the faces, temperature
// scale and legend.

#include "beispielwand.h"
#include "model/drawings/layout_grafik.h"
#include "model/drawings/glasergrafik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A section of two layers: five nodes from the outside air to the inside air.
TGlaserGrafik Diagramm(const std::vector<double>& T, const std::vector<double>& D,
                       const std::vector<double>& S) {
    TGlaserGrafik g;
    for (size_t i = 0; i < T.size(); ++i) {
        g.SetTemperatur(T[i]);
        g.SetDampfdruck(D[i]);
        g.SetSattDampfdruck(S.empty() ? TGlaserGrafik::F(T[i]) : S[i]);
    }
    return g;
}

const std::vector<double> kT = {-10, -9.8, 5, 19, 20};
const std::vector<double> kD = {208, 210, 600, 1160, 1169};

struct TBild {
    std::vector<TDCPrimitiv> alle;
    std::vector<std::string> Texte() const {
        std::vector<std::string> r;
        for (const auto& p : alle) {
            if (p.art == TPrimitivArt::Text) {
                r.push_back(p.text);
            }
        }
        return r;
    }
    const TDCPrimitiv* Text(const std::string& t) const {
        for (const auto& p : alle) {
            if (p.art == TPrimitivArt::Text && p.text == t) {
                return &p;
            }
        }
        return nullptr;
    }
    // The chain of lines drawn in a colour above y = grenze (the legend lies below).
    std::vector<TPoint> Kette(TColor farbe, int grenze) const {
        std::vector<TPoint> r;
        for (const auto& p : alle) {
            if (p.art != TPrimitivArt::Linie || p.pen.Farbe() != farbe) {
                continue;
            }
            if (p.punkte[0].y > grenze) {
                continue;
            }
            if (r.empty()) {
                r.push_back(p.punkte[0]);
            }
            EXPECT_EQ(r.back(), p.punkte[0]) << "the curve is not one chain";
            r.push_back(p.punkte[1]);
        }
        return r;
    }
};

constexpr TColor kRot{255, 0, 0}, kBlau{0, 0, 255};

// Solid pens so that every curve segment is one line.
TBtGrafikGroessen DurchgehendeStifte() {
    TBtGrafikGroessen gg;
    gg.DampfLinieSetzen(1, PS_SOLID);
    gg.SattdampfLinieSetzen(1, PS_SOLID);
    gg.DampfdruckFarbeSetzen(kBlau);
    gg.SattdampfFarbeSetzen(kRot);
    return gg;
}

TBild Zeichnen(TGlaserGrafik& g, TRect F, std::vector<int> b, bool hochkant, bool umgekehrt,
               bool dampf, bool temperatur, TBtGrafikGroessen* gg) {
    TGlaserGrafik::spBtGG = gg;
    TIntArray B;
    for (int v : b) {
        B.Add(v);
    }
    TAufzeichnungsDC dc;
    g.Draw(dc, F, B, hochkant, umgekehrt, dampf, temperatur);
    TGlaserGrafik::spBtGG = nullptr;
    return {dc.Aufzeichnung().Primitive()};
}

int Druck(const TRect& F, double v, double scale, bool hochkant) {
    return int(hochkant ? F.bottom - v * scale : F.right - v * scale);
}

} // namespace

TEST(GlaserGrafik, PressureScaleTopTicksAndStep) {
    struct Fall {
        double v;
        int top, ticks, step;
    };
    const Fall faelle[] = {
        {20, 150, 3, 50},      {100, 150, 3, 50},       {760, 1000, 10, 100}, {2337, 2500, 5, 500},
        {4500, 5000, 5, 1000}, {8000, 10000, 10, 1000}, {999, 1000, 10, 100}, {1000, 1500, 3, 500},
    };
    TGlaserGrafik g;
    for (const Fall& f : faelle) {
        int ticks = 0, step = 0;
        EXPECT_EQ(g.CalculateMaxY(f.v, &ticks, &step), f.top) << f.v;
        EXPECT_EQ(ticks, f.ticks) << f.v;
        EXPECT_EQ(step, f.step) << f.v;
    }
    struct Druckfall {
        double t, p;
    };
    for (Druckfall f : {Druckfall{-10, 259.88}, Druckfall{0, 611.01}, Druckfall{20, 2338.19}}) {
        EXPECT_NEAR(TGlaserGrafik::F(f.t), f.p, 0.01) << f.t;
    }
}

TEST(GlaserGrafik, HorizontalDiagramOfTwoLayers) {
    TGlaserGrafik g = Diagramm(kT, kD, {});
    TBtGrafikGroessen gg = DurchgehendeStifte();
    const TRect F(60, 100, 330, 200);
    TBild bild = Zeichnen(g, F, {100, 150, 200}, false, false, true, true, &gg);

    // Pressure scale 40 below the last face: 2500 Pa in five steps over the width.
    for (auto [text, x] : std::vector<std::pair<std::string, int>>{
             {"2500", 60}, {"2000", 114}, {"1500", 168}, {"1000", 222}, {"500", 276}, {"0", 330}}) {
        const TDCPrimitiv* p = bild.Text(text);
        ASSERT_TRUE(p) << text;
        EXPECT_EQ(p->winkel, 900);
        EXPECT_NEAR(p->x, x - p->ausdehnung.cy / 2, 1) << text;
        EXPECT_NEAR(p->y, 240 - 8, 0.5) << text;
    }
    ASSERT_TRUE(bild.Text("[Pa]"));
    ASSERT_TRUE(bild.Text("p"));
    EXPECT_NEAR(bild.Text("p")->y, 250, 0.5);

    // The curves from the inside air (top stub) over the faces to the outside air.
    const double scale = 270.0 / 2500;
    auto kette = [&](const std::vector<double>& v) {
        return std::vector<TPoint>{{Druck(F, v[4], scale, false), 90},
                                   {Druck(F, v[3], scale, false), 100},
                                   {Druck(F, v[2], scale, false), 150},
                                   {Druck(F, v[1], scale, false), 200},
                                   {Druck(F, v[0], scale, false), 210}};
    };
    std::vector<double> S;
    for (double t : kT) {
        S.push_back(TGlaserGrafik::F(t));
    }
    EXPECT_EQ(bild.Kette(kBlau, 210), kette(kD));
    EXPECT_EQ(bild.Kette(kRot, 210), kette(S));

    // The air pressures marked by black lines from the axis.
    int schwarzeLuft = 0;
    for (const auto& p : bild.alle) {
        if (p.art == TPrimitivArt::Linie && p.pen.Farbe() == TColor::Black &&
            p.punkte[0].x == p.punkte[1].x && p.punkte[0].y == 240 &&
            (p.punkte[0].x == Druck(F, kD[0], scale, false) ||
             p.punkte[0].x == Druck(F, S[0], scale, false))) {
            ++schwarzeLuft;
        }
    }
    EXPECT_EQ(schwarzeLuft, 2);

    // Temperature scale 30 above the first face: every fifth degree labelled.
    std::vector<std::string> grade;
    for (const auto& p : bild.alle) {
        if (p.art == TPrimitivArt::Text && std::abs(p.y - (100 - 30 - 7)) < 0.5) {
            grade.push_back(p.text);
        }
    }
    EXPECT_EQ(grade, (std::vector<std::string>{"-10", "-5", " 0", "+5", "+10", "+15", "+20"}));
    // The marks lie where the saturation curve has the pressure of their degree.
    auto marke = [&](const std::string& t) {
        const TDCPrimitiv* p = bild.Text(t);
        return p ? p->x + p->ausdehnung.cy / 2 : -1000.0;
    };
    EXPECT_NEAR(marke("-10"), Druck(F, S[0], scale, false), 1);
    EXPECT_NEAR(marke(" 0"), Druck(F, TGlaserGrafik::F(0), scale, false), 1);
    EXPECT_NEAR(marke("+20"), Druck(F, S[4], scale, false), 1);

    // Legend below the frame, in the small font.
    const TDCPrimitiv* satt = bild.Text("S\xE4ttigungsdampfdruck / Temperatur");
    const TDCPrimitiv* dampf = bild.Text("Dampfdruck");
    ASSERT_TRUE(satt);
    ASSERT_TRUE(dampf);
    int th = satt->ausdehnung.cy;
    EXPECT_EQ(satt->font.Log().lfHeight, -10);
    EXPECT_NEAR(satt->x, 60 + 75, 0.5);
    EXPECT_NEAR(satt->y, 270 - th / 2, 0.5);
    EXPECT_NEAR(dampf->y, 285 - th / 2, 0.5);
    EXPECT_EQ(bild.Text("Temperatur"), nullptr);
}

TEST(GlaserGrafik, ReversalTurnsTheCurvesNotTheScales) {
    TGlaserGrafik g = Diagramm(kT, kD, {});
    TBtGrafikGroessen gg = DurchgehendeStifte();
    const TRect F(60, 100, 330, 200);
    TBild vor = Zeichnen(g, F, {100, 150, 200}, false, false, true, true, &gg);
    TBild um = Zeichnen(g, F, {100, 150, 200}, false, true, true, true, &gg);
    const double scale = 270.0 / 2500;
    EXPECT_EQ(um.Kette(kBlau, 210), (std::vector<TPoint>{{Druck(F, kD[0], scale, false), 90},
                                                         {Druck(F, kD[1], scale, false), 100},
                                                         {Druck(F, kD[2], scale, false), 150},
                                                         {Druck(F, kD[3], scale, false), 200},
                                                         {Druck(F, kD[4], scale, false), 210}}));
    EXPECT_EQ(vor.Texte(), um.Texte());
    for (std::string t : {"2500", "0", "-10", "+20"}) {
        ASSERT_TRUE(um.Text(t));
        EXPECT_EQ(um.Text(t)->x, vor.Text(t)->x) << t;
    }
    // The arrays are back in their order.
    EXPECT_EQ(g.Dampfdruck[0], kD[0]);
    EXPECT_EQ(g.GetTemperatur(0), -10);
}

TEST(GlaserGrafik, TemperatureGraphicAlone) {
    TGlaserGrafik g = Diagramm(kT, kD, {});
    TBtGrafikGroessen gg = DurchgehendeStifte();
    const TRect F(60, 100, 330, 200);
    TBild bild = Zeichnen(g, F, {100, 150, 200}, false, false, false, true, &gg);
    // No pressure scale, no vapour curve, no air lines; the saturation curve from its stub.
    EXPECT_EQ(bild.Text("[Pa]"), nullptr);
    EXPECT_EQ(bild.Text("2500"), nullptr);
    EXPECT_EQ(bild.Text("Dampfdruck"), nullptr);
    EXPECT_EQ(bild.Text("S\xE4ttigungsdampfdruck / Temperatur"), nullptr);
    EXPECT_TRUE(bild.Kette(kBlau, 210).empty());
    EXPECT_EQ(bild.Kette(kRot, 210).size(), 5u);
    for (const auto& p : bild.alle) {
        if (p.art == TPrimitivArt::Linie && p.pen.Farbe() == TColor::Black) {
            EXPECT_FALSE(p.punkte[0].y == 240 && p.punkte[0].x == p.punkte[1].x)
                << "an air line from a pressure axis";
        }
    }
    // "Temperatur" alone, 20 higher than the first legend row in the horizontal drawing.
    const TDCPrimitiv* t = bild.Text("Temperatur");
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->y, 250 - t->ausdehnung.cy / 2, 0.5);
    EXPECT_TRUE(bild.Text("+20"));
}

TEST(GlaserGrafik, SmallRangesAndTheUprightScale) {
    // Saturation pressures below 100 Pa are scaled as 100: 150, 100, 50, 0.
    TGlaserGrafik klein =
        Diagramm({-30, -29, -28, -27, -26}, {20, 25, 30, 35, 40}, {40, 45, 50, 55, 60});
    TBtGrafikGroessen gg = DurchgehendeStifte();
    const TRect F(100, 60, 200, 280);
    TBild bild = Zeichnen(klein, F, {100, 150, 200}, true, false, true, false, &gg);
    std::vector<std::string> werte;
    for (const auto& p : bild.alle) {
        if (p.art == TPrimitivArt::Text && std::abs(p.x - (F.left - 40 + 8)) < 0.5) {
            werte.push_back(p.text);
        }
    }
    EXPECT_EQ(werte, (std::vector<std::string>{"150", "100", "50", "0"}));
    // Upright: pressure grows upwards from the frame's bottom; the curve starts left of the
    // first face.
    const double scale = 220.0 / 150;
    std::vector<TPoint> kette = bild.Kette(kRot, 280);
    ASSERT_EQ(kette.size(), 5u);
    EXPECT_EQ(kette[0], TPoint(90, Druck(F, 60, scale, true)));
    EXPECT_EQ(kette[4], TPoint(210, Druck(F, 40, scale, true)));

    // Less than 5 K between the air temperatures: still five marks, from the lowest degree.
    TGlaserGrafik eng = Diagramm({18, 18.5, 19, 19.5, 20}, {1000, 1000, 1000, 1000, 1000}, {});
    TBild t = Zeichnen(eng, F, {100, 150, 200}, true, false, false, true, &gg);
    int marken = 0;
    for (const auto& p : t.alle) {
        if (p.art == TPrimitivArt::Linie && p.punkte[0].x == F.right + 30 &&
            p.punkte[0].y == p.punkte[1].y) {
            ++marken;
        }
    }
    EXPECT_EQ(marken, 5);
    EXPECT_TRUE(t.Text("+20"));
    EXPECT_TRUE(t.Text("T"));
    EXPECT_TRUE(t.Text("[\xB0"
                       "C]"));
}

TEST(GlaserGrafik, SampleWallCurveTouchesSaturationAtTheCondensationPlane) {
    TEinfachBauteil e;
    TRBauteil typ;
    WandRechnen(e, typ, Beispielwand());
    ASSERT_EQ(e.Diffusion.AnzahlTauebenen[0], 1);
    TBauteilGrafik& zeichnung = Zeichnung(e);
    ASSERT_TRUE(zeichnung.pGlaser);
    TGlaserGrafik& g = *zeichnung.pGlaser;
    ASSERT_EQ(g.Temperatur.GetItemsInContainer(), 4 + 3);
    // Air values of the standard climate at both ends.
    EXPECT_DOUBLE_EQ(g.GetTemperatur(0), -10);
    EXPECT_DOUBLE_EQ(g.GetTemperatur(6), 20);
    EXPECT_NEAR(g.Dampfdruck[6], 0.5 * g.SattDampfdruck[6], 1e-9);
    // The plane lies on the outer face of the insulation, node 3 (inner face of the masonry,
    // list position 2: 4 + 1 - 2).
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(std::abs(g.Dampfdruck[k] - g.SattDampfdruck[k]) < 1e-6, k == 3) << k;
    }
    // In the drawing the two chains meet in that face.
    TBtGrafikGroessen gg = DurchgehendeStifte();
    TBild bild = Zeichnen(g, TRect(60, 100, 330, 240), {100, 101, 110, 220, 230}, false, false,
                          true, true, &gg);
    auto blau = bild.Kette(kBlau, 240);
    auto rot = bild.Kette(kRot, 240);
    ASSERT_EQ(blau.size(), 7u);
    ASSERT_EQ(rot.size(), 7u);
    for (size_t i = 1; i + 1 < blau.size(); ++i) {
        // Chain point i is node 6 - i: the plane's node 3 is point 3.
        EXPECT_EQ(blau[i] == rot[i], i == 3) << i;
    }
}

namespace {

// Does the segment from a to b pass through the rectangle?
bool LinieDurch(TPoint a, TPoint b, const TRect& r) {
    const int schritte = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int i = 0; i <= schritte; ++i) {
        const double t = schritte == 0 ? 0 : double(i) / schritte;
        const TPoint p(int(std::lround(a.x + t * (b.x - a.x))),
                       int(std::lround(a.y + t * (b.y - a.y))));
        if (p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom) {
            return true;
        }
    }
    return false;
}

const char* PrimitivName(const TDCPrimitiv& p) {
    switch (p.art) {
    case TPrimitivArt::Ellipse:
        return "circle";
    case TPrimitivArt::Text:
        return "text";
    default:
        return "frame";
    }
}

bool Ueberlappen(const TRect& a, const TRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

// The legend under the cross-section keeps clear of everything the drawing writes around its
// layers: on an ordinary wall with thin insulation and on a wall of many thin layers, whose
// numbers take several rows below an upright section, in both orientations and reversed.
TEST(GlaserGrafik, LegendKeepsClearOfNumbersLabelsAndTemperatures) {
    std::vector<TWandlage> duenn = Beispielwand();
    duenn[1].d = 15;
    struct Wand {
        const char* name;
        std::vector<TWandlage> lagen;
    };
    for (const Wand& w :
         {Wand{"4 Schichten, 15 mm D\xC3\xA4mmung", duenn}, Wand{"20 Schichten", VieleLagen(20)}}) {
        for (bool hochkant : {true, false}) {
            for (bool umgekehrt : {false, true}) {
                SCOPED_TRACE(std::string(w.name) + (hochkant ? ", hochkant" : ", waagerecht") +
                             (umgekehrt ? ", umgekehrt" : ""));
                TEinfachBauteil e;
                TRBauteil typ;
                WandRechnen(e, typ, w.lagen);
                TBauteilGrafik& g = Zeichnung(e);
                ASSERT_EQ(g.Baustoffgrafiken.size(), w.lagen.size());
                TBtGrafikGroessen gg;
                TBtSeitenGroessen sg;
                TAufzeichnungsDC dc;
                g.SetPosition(40, 60);
                g.PrepareDraw(dc, TRect(), nullptr, hochkant, umgekehrt, true, &gg, &sg, false);
                const std::vector<TDCPrimitiv> alle = dc.Aufzeichnung().Primitive();

                std::vector<TRect> legende;
                for (const TDCPrimitiv& p : alle) {
                    if (p.art == TPrimitivArt::Text &&
                        (p.text == "S\xE4ttigungsdampfdruck / Temperatur" ||
                         p.text == "Dampfdruck")) {
                        legende.push_back(p.rechteck);
                    }
                }
                ASSERT_EQ(legende.size(), 2u);
                auto istLegende = [&](const TDCPrimitiv& p) {
                    return p.art == TPrimitivArt::Text &&
                           std::find(legende.begin(), legende.end(), p.rechteck) != legende.end();
                };
                int kreise = 0;
                for (const TDCPrimitiv& p : alle) {
                    // Number balloons; the face markers on the axis are 5 units wide.
                    if (p.art == TPrimitivArt::Ellipse && p.rechteck.Width() > 6) {
                        ++kreise;
                    }
                    if (istLegende(p)) {
                        continue;
                    }
                    for (const TRect& l : legende) {
                        const TRect& r = p.rechteck;
                        if (p.art == TPrimitivArt::Ellipse || p.art == TPrimitivArt::Text ||
                            p.art == TPrimitivArt::Rechteck) {
                            EXPECT_FALSE(Ueberlappen(r, l))
                                << PrimitivName(p) << " \"" << p.text << "\" [" << r.left << ","
                                << r.top << "," << r.right << "," << r.bottom << "]";
                        } else if (p.art == TPrimitivArt::Linie && p.punkte.size() == 2) {
                            EXPECT_FALSE(LinieDurch(p.punkte[0], p.punkte[1], l))
                                << "line (" << p.punkte[0].x << "," << p.punkte[0].y << ")-("
                                << p.punkte[1].x << "," << p.punkte[1].y << ")";
                        }
                    }
                }
                // Every layer numbered below the strips and beside the labels (upright), or in
                // the label column (horizontal).
                EXPECT_GE(kreise, int(w.lagen.size()));
            }
        }
    }
}
