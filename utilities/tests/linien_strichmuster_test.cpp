// Dashed lines drawn piece by piece: the pieces that are drawn (on a recording device
// context), the position at the end, and the pen that the drawing leaves selected.
#include "utilities/linien.h"

#include "platform/kern/profile.h"
#include "testing/test_hilfen.h"

#include <fstream>
#include <vector>

namespace {

using TStrecke = std::pair<TPoint, TPoint>;

std::vector<TStrecke> Strecken(const TAufzeichnungsDC& dc) {
    std::vector<TStrecke> r;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Linien()) {
        r.emplace_back(p.punkte[0], p.punkte[1]);
    }
    return r;
}

enum class TMuster { Strich, StrichPunkt, StrichPunktPunkt };

struct TFall {
    const char* name;
    TMuster muster;
    TPoint von, bis;
    unsigned step;
    std::vector<TStrecke> erwartet;
};

} // namespace

TEST(Strichmuster, GezeichneteStueckeNachTabelle) {
    const TFall faelle[] = {
        {"gestrichelt 40 lang",
         TMuster::Strich,
         {0, 0},
         {40, 0},
         10,
         {{{0, 0}, {10, 0}}, {{20, 0}, {30, 0}}}},
        {"gestrichelt 25 lang: letzter Strich bis zum Ende",
         TMuster::Strich,
         {0, 0},
         {25, 0},
         10,
         {{{0, 0}, {10, 0}}, {{20, 0}, {25, 0}}}},
        {"gestrichelt nach links",
         TMuster::Strich,
         {40, 0},
         {0, 0},
         10,
         {{{40, 0}, {30, 0}}, {{20, 0}, {10, 0}}}},
        {"gestrichelt schräg 3-4-5",
         TMuster::Strich,
         {0, 0},
         {30, 40},
         10,
         {{{0, 0}, {6, 8}}, {{12, 16}, {18, 24}}, {{24, 32}, {30, 40}}}},
        {"gestrichelt schräg nach links oben",
         TMuster::Strich,
         {30, 40},
         {0, 0},
         10,
         {{{30, 40}, {24, 32}}, {{18, 24}, {12, 16}}, {{6, 8}, {0, 0}}}},
        {"Strich-Punkt senkrecht 60",
         TMuster::StrichPunkt,
         {0, 0},
         {0, 60},
         10,
         {{{0, 0}, {0, 10}}, {{0, 20}, {0, 21}}, {{0, 31}, {0, 41}}, {{0, 51}, {0, 60}}}},
        {"Strich-Punkt senkrecht nach oben",
         TMuster::StrichPunkt,
         {0, 60},
         {0, 0},
         10,
         {{{0, 60}, {0, 50}}, {{0, 40}, {0, 39}}, {{0, 29}, {0, 19}}, {{0, 9}, {0, 0}}}},
        {"Strich-Punkt-Punkt waagrecht: Punkte sind Wurzel 2 lang",
         TMuster::StrichPunktPunkt,
         {0, 0},
         {50, 0},
         10,
         {{{0, 0}, {10, 0}}, {{20, 0}, {21, 0}}, {{31, 0}, {32, 0}}, {{42, 0}, {50, 0}}}},
        {"Schritt 5 der Betonschraffur",
         TMuster::Strich,
         {0, 0},
         {0, 17},
         5,
         {{{0, 0}, {0, 5}}, {{0, 10}, {0, 15}}}},
        {"Schritt 0 zeichnet durchgehend",
         TMuster::StrichPunkt,
         {0, 0},
         {0, 60},
         0,
         {{{0, 0}, {0, 60}}}},
        {"Länge 0", TMuster::Strich, {7, 7}, {7, 7}, 10, {{{7, 7}, {7, 7}}}},
    };
    for (const TFall& f : faelle) {
        TAufzeichnungsDC dc;
        dc.MoveTo(f.von);
        bool ok = f.muster == TMuster::Strich        ? DashedLineTo(dc, f.bis, f.step)
                  : f.muster == TMuster::StrichPunkt ? DashDotLineTo(dc, f.bis, f.step)
                                                     : DashDotDotLineTo(dc, f.bis, f.step);
        EXPECT_TRUE(ok) << f.name;
        EXPECT_EQ(Strecken(dc), f.erwartet) << f.name;
        EXPECT_EQ(dc.CurrentPosition(), f.bis) << f.name;
    }
}

TEST(Strichmuster, StiftStilWaehltMusterUndBleibtGewaehlt) {
    struct TStilFall {
        int stil;
        size_t strecken;   // of the line (0,0)-(40,0) with step 10
        bool durchgezogen; // the pieces are drawn with a solid pen of the same width and colour
    };
    const TStilFall faelle[] = {
        {PS_SOLID, 1, true},        {PS_DASH, 2, true}, {PS_DASHDOT, 3, true},
        {PS_DASHDOTDOT, 3, true},   {PS_DOT, 1, false}, {PS_NULL, 1, false},
        {PS_INSIDEFRAME, 1, false},
    };
    for (const TStilFall& f : faelle) {
        TAufzeichnungsDC dc;
        TPen anfang = dc.GetPen();
        TPen stift(TColor(200, 10, 20), 3, f.stil);
        dc.SelectObject(stift);
        dc.MoveTo(0, 0);
        EXPECT_NE(DrawLineToXY(dc, 40, 0, 10), 0) << f.stil;
        auto linien = dc.Aufzeichnung().Linien();
        ASSERT_EQ(linien.size(), f.strecken) << f.stil;
        for (const TDCPrimitiv& l : linien) {
            TPen erwartet = f.durchgezogen ? TPen(TColor(200, 10, 20), 3, PS_SOLID) : stift;
            EXPECT_TRUE(l.pen == erwartet) << f.stil;
        }
        EXPECT_EQ(dc.CurrentPosition(), TPoint(40, 0)) << f.stil;
        EXPECT_TRUE(dc.GetPen() == stift) << f.stil;
        dc.RestorePen();
        EXPECT_TRUE(dc.GetPen() == anfang) << f.stil;
    }
}
