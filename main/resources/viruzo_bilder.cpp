#include "main/resources/viruzo_bilder.h"

#include "platform/kern/glyphen.h"
#include "platform/kern/ressourcen.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// ---- Colours of the small pictures ('.' and any unknown character: the dialog grey) ----
const TBildFarbe kFarben[] = {
    {'k', TColor(0x00, 0x00, 0x00)}, // outline
    {'d', TColor(0x80, 0x80, 0x80)}, // dark grey: lines of text, boxes of the tree
    {'w', TColor(0xFF, 0xFF, 0xFF)}, //
    {'b', TColor(0x00, 0x00, 0x80)}, // navy: arrow outline, selected rows
    {'B', TColor(0x20, 0x70, 0xE0)}, // blue: arrow
    {'o', TColor(0x80, 0x60, 0x00)}, // folder outline
    {'Y', TColor(0xFF, 0xF0, 0xB0)}, // folder, back and lit edge
    {'y', TColor(0xF0, 0xC8, 0x40)}, // folder, front
};

TBitmap Bild(const char* const* zeilen, int anzahl) {
    return FarbBitmap(zeilen, anzahl, kFarben, int(std::size(kFarben)), GlyphHintergrund);
}

template <std::size_t N> TBitmap Bild(const char* const (&zeilen)[N]) {
    return Bild(zeilen, int(N));
}

// Assign: the type goes down onto the envelope item.
const char* const kZuordnen[] = {
    "................", //
    "......bbbb......", //
    "......bBBb......", //
    "......bBBb......", //
    "......bBBb......", //
    "......bBBb......", //
    "...bbbbBBbbbb...", //
    "....bBBBBBBb....", //
    ".....bBBBBb.....", //
    "......bBBb......", //
    ".......bb.......", //
    "................", //
    ".dddddddddddddd.", //
    ".dwwwwwwwwwwwwd.", //
    ".dddddddddddddd.", //
    "................", //
};

// Assign anew: the new type goes down, the old one comes off.
const char* const kNeuZuordnen[] = {
    "................", //
    "..bbbb.....dd...", //
    "..bBBb....dkkd..", //
    "..bBBb...dkkkkd.", //
    "..bBBb..dkkkkkkd", //
    "..bBBb....dkkd..", //
    "bbbBBbbb..dkkd..", //
    ".bBBBBb...dkkd..", //
    "..bBBb....dkkd..", //
    "...bb.....dddd..", //
    "................", //
    "................", //
    ".dddddddddddddd.", //
    ".dwwwwwwwwwwwwd.", //
    ".dddddddddddddd.", //
    "................", //
};

// Collapse all and expand all: the boxes of the tree's rows with minus and plus.
const char* const kAlleZuklappen[] = {
    "ddddddd.........", //
    "dwwwwwd.........", //
    "dwwwwwd.........", //
    "dwkkkwd..bbbbbb.", //
    "dwwwwwd.........", //
    "dwwwwwd.........", //
    "ddddddd.........", //
    "................", //
    "ddddddd.........", //
    "dwwwwwd.........", //
    "dwwwwwd.........", //
    "dwkkkwd..bbbbbb.", //
    "dwwwwwd.........", //
    "dwwwwwd.........", //
    "ddddddd.........", //
    "................", //
};
const char* const kAlleAufklappen[] = {
    "ddddddd.........", //
    "dwwwwwd.........", //
    "dwwkwwd.........", //
    "dwkkkwd..bbbbbb.", //
    "dwwkwwd.........", //
    "dwwwwwd.........", //
    "ddddddd.........", //
    "................", //
    "ddddddd.........", //
    "dwwwwwd.........", //
    "dwwkwwd.........", //
    "dwkkkwd..bbbbbb.", //
    "dwwkwwd.........", //
    "dwwwwwd.........", //
    "ddddddd.........", //
    "................", //
};

// Mark: rows of a list, those that belong together highlighted.
const char* const kMarkieren[] = {
    "................", //
    "..dddddddddd....", //
    "................", //
    ".bbbbbbbbbbbbbb.", //
    ".bbwwwwwwwwwbbb.", //
    ".bbbbbbbbbbbbbb.", //
    "................", //
    "..dddddddddd....", //
    "................", //
    ".bbbbbbbbbbbbbb.", //
    ".bbwwwwwwwbbbbb.", //
    ".bbbbbbbbbbbbbb.", //
    "................", //
    "..dddddddddd....", //
    "................", //
    "................", //
};

// Tree rows: a closed folder, an open folder, a sheet.
const char* const kBaumZu[] = {
    "................", //
    "................", //
    ".ooooo..........", //
    "oYYYYYo.........", //
    "ooooooooooooooo.", //
    "oYYYYYYYYYYYYYo.", //
    "oYyyyyyyyyyyyyo.", //
    "oYyyyyyyyyyyyyo.", //
    "oYyyyyyyyyyyyyo.", //
    "oYyyyyyyyyyyyyo.", //
    "oYyyyyyyyyyyyyo.", //
    "oYyyyyyyyyyyyyo.", //
    "ooooooooooooooo.", //
    "................", //
};
const char* const kBaumOffen[] = {
    "................", //
    "................", //
    ".ooooo..........", //
    "oYYYYYo.........", //
    "oYYYYYYoooooo...", //
    "oYYYYYYYYYYYo...", //
    "oYYooooooooooooo", //
    "oYoyyyyyyyyyyyo.", //
    "oYoyyyyyyyyyyyo.", //
    "ooyyyyyyyyyyyo..", //
    "ooyyyyyyyyyyyo..", //
    "oyyyyyyyyyyyo...", //
    "ooooooooooooo...", //
    "................", //
};
const char* const kBaumBlatt[] = {
    "................", //
    "..kkkkkkkk......", //
    "..kwwwwwwkk.....", //
    "..kwwwwwwkwk....", //
    "..kwwwwwwkkkk...", //
    "..kwwwwwwwwwk...", //
    "..kwdddddddwk...", //
    "..kwwwwwwwwwk...", //
    "..kwdddddddwk...", //
    "..kwwwwwwwwwk...", //
    "..kwdddddwwwk...", //
    "..kwwwwwwwwwk...", //
    "..kkkkkkkkkkk...", //
    "................", //
};

// "The text goes on": three dots on white, the white left out when drawn in a cell.
const char* const kMehrzeilig[] = {
    ".........", //
    ".........", //
    ".........", //
    ".........", //
    ".........", //
    "##.##.##.", //
    "##.##.##.", //
    ".........", //
};

// Two small pebbles, black outlines on white.
const char* const kKiesel[] = {
    "..###...........", //
    ".#...#..........", //
    "#.....#...###...", //
    ".#...#...#...#..", //
    "..###....#...#..", //
    "..........###...", //
    "................", //
    "................", //
};

// A disabled glyph: its picture in dark grey over a white copy one pixel down and right, on
// the background of the original.
TBitmap Gesperrt(const TBitmap& bild) {
    const TColor grund = bild.GetPixel(0, bild.Height() - 1);
    TBitmap b(bild.Width(), bild.Height(), grund);
    for (int y = 0; y < bild.Height(); ++y) {
        for (int x = 0; x < bild.Width(); ++x) {
            if (bild.GetPixel(x, y) != grund) {
                if (x + 1 < b.Width() && y + 1 < b.Height()) {
                    b.SetPixel(x + 1, y + 1, TColor::White);
                }
            }
        }
    }
    for (int y = 0; y < bild.Height(); ++y) {
        for (int x = 0; x < bild.Width(); ++x) {
            if (bild.GetPixel(x, y) != grund) {
                b.SetPixel(x, y, TColor(0x80, 0x80, 0x80));
            }
        }
    }
    return b;
}

// ---- The splash picture, drawn with a few filled shapes ----

class TMaler {
public:
    explicit TMaler(TBitmap& b) : b_(b) {}

    void Punkt(int x, int y, TColor c) {
        if (x >= 0 && y >= 0 && x < b_.Width() && y < b_.Height()) {
            b_.SetPixel(x, y, c);
        }
    }
    void Rechteck(int l, int o, int r, int u, TColor c) { // right and bottom excluded
        for (int y = o; y < u; ++y) {
            for (int x = l; x < r; ++x) {
                Punkt(x, y, c);
            }
        }
    }
    void Linie(int x0, int y0, int x1, int y1, TColor c) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int fehler = dx + dy;
        for (;;) {
            Punkt(x0, y0, c);
            if (x0 == x1 && y0 == y1) {
                return;
            }
            const int f2 = 2 * fehler;
            if (f2 >= dy) {
                fehler += dy;
                x0 += sx;
            }
            if (f2 <= dx) {
                fehler += dx;
                y0 += sy;
            }
        }
    }
    // The pixels whose centres lie inside the polygon.
    void Vieleck(const std::vector<TPoint>& p, TColor c) {
        const int n = int(p.size());
        for (int y = 0; y < b_.Height(); ++y) {
            const double my = y + 0.5;
            std::vector<double> schnitte;
            for (int i = 0; i < n; ++i) {
                const TPoint& a = p[std::size_t(i)];
                const TPoint& e = p[std::size_t((i + 1) % n)];
                if ((a.y <= my) != (e.y <= my)) {
                    schnitte.push_back(a.x + (my - a.y) * (e.x - a.x) / double(e.y - a.y));
                }
            }
            std::sort(schnitte.begin(), schnitte.end());
            for (std::size_t i = 0; i + 1 < schnitte.size(); i += 2) {
                for (int x = int(std::ceil(schnitte[i] - 0.5)); x + 0.5 < schnitte[i + 1]; ++x) {
                    Punkt(x, y, c);
                }
            }
        }
    }
    void Kreis(int mx, int my, int r, TColor c) {
        for (int y = -r; y <= r; ++y) {
            for (int x = -r; x <= r; ++x) {
                if (x * x + y * y <= r * r) {
                    Punkt(mx + x, my + y, c);
                }
            }
        }
    }

private:
    TBitmap& b_;
};

TBitmap Startbild() {
    const int B = 240, H = 150;
    TBitmap b(B, H, TColor::White);
    TMaler m(b);
    // Sky, lighter towards the horizon.
    for (int y = 0; y < 118; ++y) {
        const int t = y * 255 / 118;
        m.Rechteck(0, y, B, y + 1, TColor(150 + t * 90 / 255, 190 + t * 55 / 255, 235));
    }
    // Ground.
    m.Rechteck(0, 118, B, H, TColor(0x6A, 0x9A, 0x3A));
    m.Rechteck(0, 118, B, 121, TColor(0x4E, 0x7A, 0x28));
    // Sun with its rays.
    const TColor sonne(0xFF, 0xD0, 0x30);
    for (int i = 0; i < 12; ++i) {
        const double w = i * 3.14159265358979 / 6;
        m.Linie(int(std::lround(34 + 18 * std::cos(w))), int(std::lround(30 + 18 * std::sin(w))),
                int(std::lround(34 + 25 * std::cos(w))), int(std::lround(30 + 25 * std::sin(w))),
                sonne);
    }
    m.Kreis(34, 30, 14, sonne);

    const TColor daemmung(0xF6, 0xD3, 0x3C), daemmStrich(0xB0, 0x80, 0x00);
    const TColor mauer(0xB4, 0x4C, 0x2C), innen(0xFF, 0xEE, 0xD8), dach(0x8C, 0x24, 0x1C);
    const TColor schwarz = TColor::Black;
    // Roof: the outer slab, its insulation below and the warm attic under it.
    m.Vieleck({{56, 74}, {140, 16}, {224, 74}, {212, 74}, {140, 26}, {68, 74}}, dach);
    m.Vieleck({{68, 74}, {140, 26}, {212, 74}, {196, 74}, {140, 36}, {84, 74}}, daemmung);
    m.Vieleck({{84, 74}, {140, 36}, {196, 74}}, innen);
    // Walls: masonry inside, insulation outside; the rooms are warm.
    m.Rechteck(70, 74, 82, 118, daemmung);
    m.Rechteck(198, 74, 210, 118, daemmung);
    m.Rechteck(82, 74, 90, 118, mauer);
    m.Rechteck(190, 74, 198, 118, mauer);
    m.Rechteck(90, 74, 190, 118, innen);
    m.Rechteck(70, 74, 210, 78, mauer); // the floor slab under the attic
    // The insulation's zigzag, as the cross-sections draw it.
    for (int y = 80; y + 6 <= 118; y += 6) {
        for (int x : {70, 198}) {
            m.Linie(x + 1, y, x + 10, y + 3, daemmStrich);
            m.Linie(x + 10, y + 3, x + 1, y + 6, daemmStrich);
        }
    }
    // Two windows.
    for (int x : {104, 152}) {
        m.Rechteck(x, 86, x + 24, 106, schwarz);
        m.Rechteck(x + 1, 87, x + 23, 105, TColor(0x9C, 0xC8, 0xF0));
        m.Rechteck(x + 11, 87, x + 13, 105, TColor::White);
        m.Rechteck(x + 1, 95, x + 23, 97, TColor::White);
    }
    // Warmth rising in the room: a red arrow between the windows.
    const TColor rot(0xD0, 0x20, 0x10);
    m.Rechteck(139, 90, 142, 112, rot);
    m.Vieleck({{134, 92}, {141, 83}, {147, 92}}, rot);
    // Outlines of the envelope.
    m.Linie(56, 74, 140, 16, schwarz);
    m.Linie(140, 16, 224, 74, schwarz);
    m.Linie(56, 74, 224, 74, schwarz);
    m.Linie(70, 74, 70, 118, schwarz);
    m.Linie(209, 74, 209, 118, schwarz);
    // A frame in a colour of its own: where a bitmap's lower left pixel is taken out as the
    // background, only the frame goes.
    const TColor rahmen(0x40, 0x40, 0x48);
    m.Rechteck(0, 0, B, 1, rahmen);
    m.Rechteck(0, H - 1, B, H, rahmen);
    m.Rechteck(0, 0, 1, H, rahmen);
    m.Rechteck(B - 1, 0, B, H, rahmen);
    return b;
}

// The icons (32 x 32 on magenta, the transparent colour): the program's a house in its
// insulated envelope; a document window's a sheet with the same house.
TBitmap IconHaus(bool blatt) {
    const int N = 32;
    TBitmap b(N, N, TColor(0xFF, 0x00, 0xFF));
    TMaler m(b);
    const TColor schwarz = TColor::Black, daemmung(0xF6, 0xD3, 0x3C), dach(0x8C, 0x24, 0x1C);
    const TColor mauer(0xB4, 0x4C, 0x2C), innen(0xFF, 0xEE, 0xD8), rot(0xD0, 0x20, 0x10);
    int l = 1, o = 0;
    if (blatt) {
        m.Rechteck(3, 0, 29, 32, schwarz);
        m.Rechteck(4, 1, 28, 31, TColor::White);
        l = 6;
        o = 8;
    }
    const int s = blatt ? 20 : 30; // the width of the house
    auto x = [&](int v) { return l + v * s / 30; };
    auto y = [&](int v) { return o + v * s / 30; };
    m.Vieleck({{x(0), y(14)}, {x(15), y(1)}, {x(30), y(14)}}, dach);
    m.Vieleck({{x(4), y(14)}, {x(15), y(5)}, {x(26), y(14)}}, daemmung);
    m.Rechteck(x(3), y(14), x(27), y(30), daemmung);
    m.Rechteck(x(5), y(14), x(25), y(30), mauer);
    m.Rechteck(x(7), y(15), x(23), y(30), innen);
    m.Rechteck(x(14), y(18), x(16), y(28), rot);
    m.Vieleck({{x(11), y(20)}, {x(15), y(16)}, {x(19), y(20)}}, rot);
    m.Linie(x(0), y(14), x(15), y(1), schwarz);
    m.Linie(x(15), y(1), x(30), y(14), schwarz);
    m.Linie(x(3), y(30), x(27), y(30), schwarz);
    return b;
}

} // namespace

void ViruzoBilderRegistrieren() {
    IconRegistrieren(nullptr, ICON_ANWENDUNG, IconHaus(false));
    IconRegistrieren(nullptr, ICON_DATEI, IconHaus(true));
    const TBitmap zuordnen = Bild(kZuordnen), neuZuordnen = Bild(kNeuZuordnen);
    BitmapRegistrieren(nullptr, BMP_ZUORDNEN, zuordnen);
    BitmapRegistrieren(nullptr, BMP_NEU_ZUORDNEN, neuZuordnen);
    BitmapRegistrieren(nullptr, BMP_ZUORDNEN_GESPERRT, Gesperrt(zuordnen));
    BitmapRegistrieren(nullptr, BMP_NEU_ZUORDNEN_GESPERRT, Gesperrt(neuZuordnen));
    BitmapRegistrieren(nullptr, BMP_ALLE_ZUKLAPPEN, Bild(kAlleZuklappen));
    BitmapRegistrieren(nullptr, BMP_ALLE_AUFKLAPPEN, Bild(kAlleAufklappen));
    BitmapRegistrieren(nullptr, BMP_MARKIEREN, Bild(kMarkieren));
    BitmapRegistrieren(nullptr, BMP_BAUM_ZU, Bild(kBaumZu));
    BitmapRegistrieren(nullptr, BMP_BAUM_OFFEN, Bild(kBaumOffen));
    BitmapRegistrieren(nullptr, BMP_BAUM_BLATT, Bild(kBaumBlatt));
    BitmapRegistrieren(nullptr, BMP_MEHRZEILIG,
                       MonochromBitmap(kMehrzeilig, int(std::size(kMehrzeilig))));
    BitmapRegistrieren(nullptr, BMP_OK, StandardGlyph(TStandardGlyph::Ok));
    BitmapRegistrieren(nullptr, BMP_ABBRUCH, StandardGlyph(TStandardGlyph::Abbruch));
    BitmapRegistrieren(nullptr, BMP_HILFE, StandardGlyph(TStandardGlyph::Hilfe));
    BitmapRegistrieren(nullptr, BMP_STARTBILD, Startbild());
    BitmapRegistrieren(nullptr, BMP_SCHUETTUNG, MonochromBitmap(kKiesel, int(std::size(kKiesel))));
}
