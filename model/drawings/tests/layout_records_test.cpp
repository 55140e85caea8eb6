// The page and graphics layout records as the drawings read them before any INI file.

#include "model/drawings/layout_grafik.h"

#include <gtest/gtest.h>

#include <cstring>

// A new page record's built-in margins and switches before any INI file is read; the INI tests
// expect the same values for keys a file lacks, such as Unten and Rechts 30.
TEST(GrafikGroessen, PageLayoutDefaults) {
    TBtSeitenGroessen s;
    EXPECT_EQ((std::vector<int>{s.Oben, s.Unten, s.Links, s.Rechts}),
              (std::vector<int>{24, 30, 30, 30}));
    EXPECT_EQ((std::vector<int>{s.Seitenumrandung, s.Kopfzeile, s.Fusszeile, s.Schichtgrafik,
                                s.Glasergrafik, s.Temperaturgrafik, s.Eingabefelder,
                                s.Glaserformeln, s.FeuchteDaten}),
              (std::vector<int>{1, 0, 0, 1, 1, 1, 0, 1, 1}));
}

// Each font and pen object of a new graphics record must match its own description and default
// colour, so drawing code sees the same values either way.
TEST(GrafikGroessen, GraphicsFontsPensAndSetters) {
    TBtGrafikGroessen g;
    struct Schrift {
        const LOGFONT& lf;
        const TFont& font;
        LONG hoehe, winkel;
    };
    // The rotated font differs only by its smaller height and an angle of 900, in tenths of a
    // degree, i.e. upright text.
    for (const Schrift& s : {Schrift{g.lfBeschriftung, g.SchriftBeschriftung, -12, 0},
                             Schrift{g.lfKlein, g.SchriftKlein, -10, 0},
                             Schrift{g.lfGedreht, g.SchriftGedreht, -10, 900}}) {
        EXPECT_EQ(s.lf.lfHeight, s.hoehe);
        EXPECT_EQ(s.lf.lfEscapement, s.winkel);
        EXPECT_EQ(s.lf.lfOrientation, s.winkel);
        EXPECT_EQ(s.lf.lfWeight, 400);
        EXPECT_STREQ(s.lf.lfFaceName, "Arial");
        // Compares the whole LOGFONT bytewise, so every field of the font object, face name
        // included, must equal the description.
        EXPECT_EQ(std::memcmp(&s.font.Log(), &s.lf, sizeof(LOGFONT)), 0);
    }
    struct Stift {
        const TPen& pen;
        int stil;
        TColor farbe;
    };
    for (const Stift& s : {Stift{g.StiftTemperaturW, PS_SOLID, TColor(0, 0, 255)},
                           Stift{g.StiftTemperaturSHO, PS_DASH, TColor(0, 255, 0)},
                           Stift{g.StiftTemperaturSDO, PS_DOT, TColor(255, 0, 0)},
                           Stift{g.StiftDampf, PS_DASH, TColor(0, 0, 255)},
                           Stift{g.StiftSattdampf, PS_SOLID, TColor(255, 0, 0)}}) {
        EXPECT_EQ(s.pen.Stil(), s.stil);
        // Every one of the five pens starts two units wide.
        EXPECT_EQ(s.pen.Breite(), 2);
        EXPECT_EQ(s.pen.Farbe(), s.farbe);
    }
    // The stored curve colours and the label colour start black.
    EXPECT_EQ(g.DampfdruckFarbe, TColor::Black);
    EXPECT_EQ(g.Schriftfarbe, TColor::Black);

    // Colour first, then the line: the pen keeps both; the object follows its description.
    g.DampfdruckFarbeSetzen(TColor(0, 128, 0));
    // Setting the line after the colour must keep that colour in the pen; the width 1 also shows
    // up in lopnWidth.y.
    g.DampfLinieSetzen(1, PS_DASHDOT);
    EXPECT_EQ(g.DampfdruckFarbe, TColor(0, 128, 0));
    EXPECT_EQ(g.StiftDampf.Farbe(), TColor(0, 128, 0));
    EXPECT_EQ(g.StiftDampf.Stil(), PS_DASHDOT);
    EXPECT_EQ(g.StiftDampf.Breite(), 1);
    EXPECT_EQ(g.lpDampf.lopnWidth.y, 1);
    EXPECT_EQ(g.StiftSattdampf.Farbe(), TColor(255, 0, 0)) << "other pens untouched";

    LOGFONT lf = g.lfKlein;
    lf.lfHeight = -14;
    lf.lfWeight = 700;
    // A changed copy of the small font goes through SchriftSetzen and becomes the label font.
    g.SchriftSetzen(&lf);
    EXPECT_EQ(g.SchriftBeschriftung.Log().lfHeight, -14);
    EXPECT_EQ(g.SchriftBeschriftung.Log().lfWeight, 700);
    COLORREF rot = TColor(255, 0, 0);
    // The label colour is passed by pointer.
    g.SchriftfarbeSetzen(&rot);
    EXPECT_EQ(g.Schriftfarbe, TColor(255, 0, 0));
}
