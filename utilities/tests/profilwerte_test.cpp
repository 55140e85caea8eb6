// INI value strings: every writer and reader as one table of cases. Each case renders what the
// function produced as text, so that lists, rectangles, pens and fonts compare alike.
#include "utilities/profilwerte.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

std::string Liste(const int* v, unsigned n) {
    std::string s;
    for (unsigned i = 0; i < n; ++i) {
        s += (i ? "," : "") + std::to_string(v[i]);
    }
    return s;
}

std::string Schrift(const char* wert) {
    char text[300];
    std::snprintf(text, sizeof text, "%s", wert);
    LOGFONT lf;
    std::memset(&lf, 0x55, sizeof lf);
    unsigned long farbe = 99;
    ProfileParseFont(text, &lf, &farbe);
    int v[13] = {int(lf.lfHeight),   int(lf.lfWidth),   int(lf.lfEscapement), int(lf.lfOrientation),
                 int(lf.lfWeight),   lf.lfItalic,       lf.lfUnderline,       lf.lfStrikeOut,
                 lf.lfCharSet,       lf.lfOutPrecision, lf.lfClipPrecision,   lf.lfQuality,
                 lf.lfPitchAndFamily};
    return Liste(v, 13) + "|" + lf.lfFaceName + "|" + std::to_string(farbe);
}

struct TFall {
    const char* name;
    std::function<std::string()> ausfuehren;
    std::string erwartet;
};

} // namespace

TEST(ProfilWerte, SchreibenUndLesenNachTabelle) {
    const TFall faelle[] = {
        {"Integers schreiben",
         [] {
             int v[] = {120, 80, 200};
             char t[64];
             ProfileMakeIntegers(t, v, 3);
             return std::string(t);
         },
         "120,80,200"},
        {"Integers mit Anzahl 0 schreiben einen leeren Text",
         [] {
             char t[64] = "alt";
             ProfileMakeIntegers(t, nullptr, 0);
             return std::string(t);
         },
         ""},
        {"negative Integers als 32-Bit-Zweierkomplement",
         [] {
             int v[] = {-4, 5};
             char t[64];
             ProfileMakeIntegers(t, v, 2);
             return std::string(t);
         },
         "4294967292,5"},
        {"begrenzter Puffer schneidet ab",
         [] {
             int v[] = {123456, 7};
             char t[5];
             ProfileMakeIntegers(t, sizeof t, v, 2);
             return std::string(t);
         },
         "1234"},
        {"zu wenige Teile geben lauter Nullen",
         [] {
             char t[] = "120,80";
             int v[3] = {9, 9, 9};
             ProfileParseIntegers(t, v, 3);
             return Liste(v, 3);
         },
         "0,0,0"},
        {"leere Felder werden übersprungen, überzählige ignoriert",
         [] {
             char t[] = "1,,2,3";
             int v[2];
             ProfileParseIntegers(t, v, 2);
             return Liste(v, 2);
         },
         "1,2"},
        {"vorzeichenlose Form liest als negative Zahl, Nicht-Ziffern enden die Zahl",
         [] {
             char t[] = "4294967292,12abc,x,-7";
             int v[4];
             ProfileParseIntegers(t, v, 4);
             return Liste(v, 4);
         },
         "-4,12,0,-7"},
        {"long-Werte hin und zurück",
         [] {
             long v[] = {-4L, 2147483647L, -2147483647L - 1};
             char t[64];
             ProfileMakeLongIntegers(t, v, 3);
             std::string s = t;
             long w[3];
             ProfileParseLongIntegers(t, w, 3);
             return s + "|" + std::to_string(w[0]) + "," + std::to_string(w[1]) + "," +
                    std::to_string(w[2]);
         },
         "4294967292,2147483647,2147483648|-4,2147483647,-2147483648"},
        {"Rechteck hin und zurück, auch negativ",
         [] {
             char t[kProfilWertLaenge];
             ProfileMakeRectangle(t, TRect(10, -20, 300, 400));
             std::string s = t;
             TRect r;
             ProfileParseRectangle(t, r);
             int v[] = {r.left, r.top, r.right, r.bottom};
             return s + "|" + Liste(v, 4);
         },
         "10,4294967276,300,400|10,-20,300,400"},
        {"Rechteck mit drei Teilen ist leer",
         [] {
             char t[] = "1,2,3";
             TRect r(5, 5, 5, 5);
             ProfileParseRectangle(t, r);
             int v[] = {r.left, r.top, r.right, r.bottom};
             return Liste(v, 4);
         },
         "0,0,0,0"},
        {"Farbe schreiben und lesen",
         [] {
             char t[kProfilWertLaenge];
             ProfileMakeColors(t, TColor(255, 128, 7));
             std::string s = t;
             int v[3];
             ProfileParseColors(t, &v[0], &v[1], &v[2]);
             return s + "|" + Liste(v, 3);
         },
         "255,128,7|255,128,7"},
        {"Farbe mit zwei Teilen ist schwarz",
         [] {
             char t[] = "255,0";
             int v[3] = {1, 1, 1};
             ProfileParseColors(t, &v[0], &v[1], &v[2]);
             return Liste(v, 3);
         },
         "0,0,0"},
        {"Stift: Breite und Stil, Farbe schwarz, y der Breite bleibt",
         [] {
             char t[kProfilWertLaenge];
             ProfileMakeLine(t, TPen(TColor(255, 0, 0), 3, PS_DASHDOT));
             std::string s = t;
             LOGPEN lp{PS_SOLID, {9, 77}, RGB(1, 2, 3)};
             ProfileParseLine(t, &lp);
             int v[] = {int(lp.lopnWidth.x), int(lp.lopnStyle), int(lp.lopnWidth.y),
                        int(lp.lopnColor)};
             return s + "|" + Liste(v, 4);
         },
         "3,3|3,3,77,0"},
        {"Stift mit einem Teil: Breite und Stil 0",
         [] {
             char t[] = "5";
             LOGPEN lp{PS_DASH, {9, 77}, RGB(1, 2, 3)};
             ProfileParseLine(t, &lp);
             int v[] = {int(lp.lopnWidth.x), int(lp.lopnStyle), int(lp.lopnWidth.y),
                        int(lp.lopnColor)};
             return Liste(v, 4);
         },
         "0,0,77,0"},
        {"Schrift schreiben",
         [] {
             char t[kProfilWertLaenge];
             ProfileMakeFont(t, TFont("Arial", -12, 0, 900, 900, FW_BOLD, FF_SWISS, 1),
                             TColor(255, 0, 7));
             return std::string(t);
         },
         "-12,0,900,900,700,1,0,0,1,0,0,0,32,Arial,255,0,7"},
        {"Schrift lesen: Blanks vor dem Namen, Farbe aus Rot, Grün, Blau modulo 256",
         [] { return Schrift("-13,0,0,0,400,0,0,0,0,0,0,0,34,  Times New Roman,1,2,259"); },
         "-13,0,0,0,400,0,0,0,0,0,0,0,34|Times New Roman|197121"},
        {"Schrift mit 16 Teilen: Ersatzschrift, gelesene Felder bleiben",
         [] { return Schrift("-13,5,900,900,700,1,1,1,2,3,4,5,34,Courier,1,2"); },
         "10,5,900,900,0,0,1,1,2,3,4,5,34|Arial|0"},
        {"Schrift mit 3 Teilen", [] { return Schrift("-13,5,900"); },
         "10,5,900,0,0,0,0,0,0,0,0,0,0|Arial|0"},
        {"Byte-Felder nehmen das niedrige Byte, unsigned geschriebene Höhe liest negativ",
         [] { return Schrift("4294967283,0,0,0,400,257,0,0,0,0,0,0,290,Arial,0,0,0"); },
         "-13,0,0,0,400,1,0,0,0,0,0,0,34|Arial|0"},
        {"zu langer Name wird auf sein Feld gekürzt",
         [] {
             return Schrift("-13,0,0,0,400,0,0,0,0,0,0,0,34,"
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop,0,0,0");
         },
         "-13,0,0,0,400,0,0,0,0,0,0,0,34|ABCDEFGHIJKLMNOPQRSTUVWXYZabcde|0"},
    };
    for (const TFall& f : faelle) {
        EXPECT_EQ(f.ausfuehren(), f.erwartet) << f.name;
    }
}

TEST(ProfilWerte, SchriftUeberstehtHinUndZurueck) {
    TFont font("Arial Narrow", -14, 6, 900, 900, FW_BOLD, FF_SWISS | VARIABLE_PITCH, 1, 0, 1,
               DEFAULT_CHARSET);
    char t[kProfilWertLaenge];
    ProfileMakeFont(t, font, TColor(10, 20, 30));
    LOGFONT lf;
    unsigned long farbe = 0;
    ProfileParseFont(t, &lf, &farbe);
    EXPECT_TRUE(TFont(lf) == font);
    EXPECT_EQ(farbe, RGB(10, 20, 30));
}
