// Values on their way to a drawing: bounded coordinates, lines cut to a rectangle, and the page
// texts of the device context (texts as given, no "nan" or "inf", numbers that fit their
// rectangle).
#include "platform/kern/dc.h"
#include "platform/kern/zeichenwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string Gezeichnet(const TAufzeichnungsDC& dc) {
    std::string t;
    for (const TDCPrimitiv& p : dc.Aufzeichnung().Texte()) {
        t += p.text + "|";
    }
    return t;
}

} // namespace

TEST(Zeichenwerte, KoordinatenBleibenImIntBereich) {
    struct Fall {
        double wert;
        int ganz, rund;
    };
    const Fall faelle[] = {
        {2.7, 2, 3},
        {-2.7, -2, -3},
        {-7.1e41, -1000000000, -1000000000},
        {3.6e306, 1000000000, 1000000000},
        {kInf, 1000000000, 1000000000},
        {-kInf, -1000000000, -1000000000},
        {kNaN, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(GanzBegrenzt(f.wert), f.ganz);
        EXPECT_EQ(RundBegrenzt(f.wert), f.rund);
    }
    // Sums of two bounded coordinates stay within int.
    EXPECT_GT(2LL * GanzBegrenzt(1e300), 0);
    EXPECT_LE(2LL * GanzBegrenzt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(GanzZwischen(3.8e6, 100, 40), 100);
    EXPECT_EQ(GanzZwischen(kNaN, 100, 40), 40);
    EXPECT_EQ(GanzZwischen(70.9, 40, 100), 70);
}

TEST(Zeichenwerte, StreckeImRechteck) {
    struct Fall {
        const char* name;
        double x0, y0, x1, y1;
        bool sichtbar;
        double t0, t1;
    };
    const Fall faelle[] = {
        {"ganz innen", 10, 10, 90, 90, true, 0, 1},
        {"weit hinaus", 0, 50, 1e9, 50, true, 0, 100 / 1e9},
        {"von weit her", -1e9, 50, 50, 50, true, 1e9 / (1e9 + 50), 1},
        {"daneben", -1e9, -5, 1e9, -5, false, 0, 0},
        {"kein Wert", kNaN, 0, 10, 10, false, 0, 0},
        {"unendlich", 0, 0, kInf, 0, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double t0 = -1, t1 = -1;
        ASSERT_EQ(StreckeImRechteck(f.x0, f.y0, f.x1, f.y1, 0, 0, 100, 100, t0, t1), f.sichtbar);
        if (f.sichtbar) {
            EXPECT_NEAR(t0, f.t0, 1e-12);
            EXPECT_NEAR(t1, f.t1, 1e-12);
        }
    }
}

TEST(Zeichenwerte, NichtEndlicheZahlenWerdenZumStrich) {
    struct Fall {
        const char* text;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"nan m", "-- m"},
        {" = -nan h", " = -- h"},
        {"NAN", "--"},
        {"(inf)", "(--)"},
        {"Theta,e/Theta,i = nan \xB0"
         "C",
         "Theta,e/Theta,i = -- \xB0"
         "C"},
        {"-inf W", "-- W"},
        // Words that only contain the letters stay.
        {"Info Nanni Kinfo infam", "Info Nanni Kinfo infam"},
        {"Mayer & Sohn", "Mayer & Sohn"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(NichtEndlicheErsetzen(f.text), f.erwartet) << f.text;
    }
}

TEST(Zeichenwerte, ZahlEinpassen) {
    // Seven units a character.
    auto messen = [](const std::string& t) { return int(t.size()) * 7; };
    EXPECT_TRUE(IstZahltext(" 1.234.567,50 "));
    EXPECT_TRUE(IstZahltext("-2,5E+03"));
    EXPECT_FALSE(IstZahltext("U = 1,2"));
    EXPECT_FALSE(IstZahltext("--"));
    // Fits: unchanged.
    EXPECT_EQ(ZahlEinpassen(" 12,50 ", 70, '.', ',', messen), " 12,50 ");
    // 1e40 with thousands separators: the exponent form with the decimal comma.
    const std::string riesig = " 10.000.000.000.000.000.000.000.000.000.000.000.000.000,00 ";
    EXPECT_EQ(ZahlEinpassen(riesig, 70, '.', ',', messen), "1,000E+40");
    EXPECT_EQ(ZahlEinpassen(riesig, 42, '.', ',', messen), "1E+40");
    // Not even that fits: the out-of-range mark.
    EXPECT_EQ(ZahlEinpassen(riesig, 21, '.', ',', messen), "###");
    EXPECT_EQ(ZahlEinpassen("-7.100.000.000,0", 56, '.', ',', messen), "-7,1E+09");
    // Fewer than ten digits: left to the cell, as a sound value that is a little too wide.
    EXPECT_EQ(ZahlEinpassen("0.00", 21, '.', ',', messen), "0.00");
    EXPECT_EQ(ZahlEinpassen("-7.100.000,0", 56, '.', ',', messen), "-7.100.000,0");
    // With its unit: the number is refitted, the unit stays.
    EXPECT_EQ(ZahlEinpassen(" 48.956.571.281.674.924.634 m\xB2  ", 91, '.', ',', messen),
              "4,896E+19 m\xB2");
    // A text that is no number is left to the caller.
    EXPECT_EQ(ZahlEinpassen("Mauerwerk aus Kalksandstein", 10, '.', ',', messen),
              "Mauerwerk aus Kalksandstein");
}

TEST(Zeichenwerte, SeitentexteDesGeraetekontexts) {
    TAufzeichnungsDC dc;
    const TRect zelle(100, 100, 160, 120);
    const std::string riesig = "10.000.000.000.000.000.000.000.000.000.000.000.000,00";
    // Without page texts: the window system's rules, the text as it comes.
    dc.DrawText("Mayer & Sohn", -1, TRect(0, 0, 300, 20), DT_SINGLELINE);
    dc.DrawText(riesig.c_str(), -1, zelle, DT_SINGLELINE | DT_RIGHT | DT_NOCLIP);
    dc.TextOut(0, 50, " -nan h");
    EXPECT_EQ(Gezeichnet(dc), "Mayer  Sohn|" + riesig + "| -nan h|");

    dc.Aufzeichnung().Leeren();
    dc.SeitentexteSetzen(true, '.', ',');
    dc.DrawText("Mayer & Sohn", -1, TRect(0, 0, 300, 20), DT_SINGLELINE);
    dc.DrawText(riesig.c_str(), -1, zelle, DT_SINGLELINE | DT_RIGHT | DT_NOCLIP);
    dc.TextOut(0, 50, " -nan h");
    const auto texte = dc.Aufzeichnung().Texte();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0].text, "Mayer & Sohn");
    EXPECT_EQ(texte[2].text, " -- h");
    // The number stands in its cell, right-aligned, in a form that fits.
    EXPECT_NE(texte[1].text.find("E+"), std::string::npos) << texte[1].text;
    EXPECT_GE(texte[1].rechteck.left, zelle.left);
    EXPECT_LE(texte[1].rechteck.right, zelle.right + 1);
}

// Labels spread over a range: at their wishes where there is room, pushed apart and back inside
// where not, every s-th (with the first and the last) where not all fit.
TEST(Zeichenwerte, BeschriftungVerteilen) {
    const int A = kAusgelassen;
    struct TFall {
        const char* name;
        std::vector<int> wunsch, breite;
        int von, bis;
        std::vector<int> erwartet;
    };
    const TFall faelle[] = {
        {"Platz", {0, 20, 40}, {10, 10, 10}, 0, 100, {0, 20, 40}},
        {"geschoben", {0, 5, 10}, {10, 10, 10}, 0, 100, {0, 12, 24}},
        {"am Ende zurueck", {80, 90, 95}, {10, 10, 10}, 0, 100, {66, 78, 90}},
        {"jede zweite", {0, 1, 2, 3, 4}, {10, 10, 10, 10, 10}, 0, 40, {0, A, 12, A, 24}},
        {"die letzte ersetzt die vorletzte", {0, 1, 2, 3}, {10, 10, 10, 10}, 0, 30, {0, A, A, 12}},
        {"zu breit", {50}, {200}, 0, 100, {0}},
        {"keine", {}, {}, 0, 100, {}},
        {"Wunsch weit draussen", {-2000000000, 2000000000}, {10, 10}, 0, 100, {0, 90}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<int> x = BeschriftungVerteilen(f.wunsch, f.breite, f.von, f.bis, 2);
        EXPECT_EQ(x, f.erwartet);
        EXPECT_EQ(BeschriftungPasst(x, f.breite, f.von, f.bis), std::string(f.name) != "zu breit");
    }
    EXPECT_FALSE(BeschriftungPasst({0, 5}, {10, 10}, 0, 100));
    EXPECT_FALSE(BeschriftungPasst({95}, {10}, 0, 100));
}
