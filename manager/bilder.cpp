/*
 * Produces the manager's images as XPM text. Small character rasters, one letter per colour from
 * Farben, are scaled up by Xpm, and the intro is a computed sky gradient. BildDaten picks the text
 * for an image. BildDatei stores it under a fixed name in the temp directory, rewriting only when
 * the stored content differs, and returns that path or an empty string when no file is available.
 */
#include "manager/bilder.h"

#include "platform/kern/binio.h"
#include "platform/system/dateien.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {

using TRaster = std::vector<std::string>;

// Colours of the pixel art; '.' is transparent.
const std::map<char, const char*>& Farben() {
    static const std::map<char, const char*> f = {
        {'.', "None"},    {'#', "#000000"}, {'w', "#FFFFFF"}, {'g', "#808080"},
        {'l', "#C0C0C0"}, {'y', "#F0C020"}, {'b', "#204090"}, {'r', "#B02020"},
        {'h', "#7090D0"}, {'d', "#905020"}, {'e', "#20A040"},
    };
    return f;
}

std::string Xpm(const TRaster& raster, int mass) {
    int h = int(raster.size());
    // The width comes from the first row, so every row is expected to have that length.
    int w = h ? int(raster[0].size()) : 0;
    std::string benutzt;
    // Collects each distinct character in the order it first appears; their count becomes the
    // header's colour number, and each gets one colour line.
    for (const auto& z : raster) {
        for (char c : z) {
            if (benutzt.find(c) == std::string::npos) {
                benutzt += c;
            }
        }
    }
    std::string x = "/* XPM */\nstatic char *bild[] = {\n";
    char kopf[64];
    // Header "width height colours 1": a 16 by 16 raster scaled by 3 gives "48 48 n 1", with one
    // character per pixel.
    std::snprintf(kopf, sizeof(kopf), "\"%d %d %d 1\",\n", w * mass, h * mass, int(benutzt.size()));
    x += kopf;
    for (char c : benutzt) {
        auto it = Farben().find(c);
        // A character missing from Farben is written as transparent.
        x += std::string("\"") + c + " c " + (it == Farben().end() ? "None" : it->second) + "\",\n";
    }
    for (const auto& z : raster) {
        std::string zeile;
        for (char c : z) {
            // Each pixel is repeated mass times across and each row mass times down, so the
            // picture grows blockwise without smoothing.
            zeile.append(std::size_t(mass), c);
        }
        for (int i = 0; i < mass; ++i) {
            x += "\"" + zeile + "\",\n";
        }
    }
    x += "};\n";
    return x;
}

const TRaster kNeu = {
    "................", "..#########.....", "..#wwwwwww##....", "..#wwwwwww#w#...",
    "..#wwwwwww####..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..#wwwwwwwwww#..",
    "..#wwwwwwwwww#..", "..#wwwwwwwwww#..", "..############..", "................",
};

const TRaster kOeffnen = {
    "................", "................", "................", "..####..........",
    ".#yyyy#.........", "#yyyyyy#######..", "#yyyyyyyyyyyy#..", "#yyy##########..",
    "#yy#ddddddddddd#", "#yy#dddddddddd#.", "#y#dddddddddd#..", "#y#ddddddddd#...",
    "##ddddddddd#....", "#############...", "................", "................",
};

const TRaster kSpeichern = {
    "................", ".##############.", ".#bbwwwwwwwwbb#.", ".#bbwwwwwwwwbb#.",
    ".#bbwwwwwwwwbb#.", ".#bbwwwwwwwwbb#.", ".#bbbbbbbbbbbb#.", ".#bbbbbbbbbbbb#.",
    ".#bbllllllllbb#.", ".#bbll##llllbb#.", ".#bbll##llllbb#.", ".#bbll##llllbb#.",
    ".#bbllllllllbb#.", "..#############.", "................", "................",
};

const TRaster kHilfe = {
    "................", ".....######.....", "....##bbbb##....", "...##bb..bb##...",
    "...#bb....bb#...", "..........bb#...", ".........bb##...", "........bb##....",
    ".......bb##.....", ".......bb#......", ".......bb#......", "................",
    ".......bb#......", ".......bb#......", "................", "................",
};

// A house with a thermometer: the proof of the heat protection.
const TRaster kKolviren = {
    "........r.......", ".......rrr......", "......rrrrr..##.", ".....rrrrrrr.#e#",
    "....rrrrrrrrr#e#", "...rrrrrrrrrrre#", "..rrrrrrrrrrrrr#", ".rrrrrrrrrrrrrrr",
    "..#wwwwwwwwwww#.", "..#whhwwwwhhw#e#", "..#whhwwwwhhw#e#", "..#wwwwwwwwww#e#",
    "..#wwwwddwwww#r#", "..#wwwwddwwww#r#", "..#wwwwddwwww.#.", "..############..",
};

// A loudspeaker with sound waves: the proof of the sound insulation.
const TRaster kDornvelt = {
    "................", "..........#.....", ".....##....#....", "....#g#..#..#...",
    "...#gg#...#..#..", "####gg#....#.#..", "#ll#gg#..#.#.#..", "#ll#gg#..#.#.#..",
    "#ll#gg#..#.#.#..", "#ll#gg#..#.#.#..", "####gg#....#.#..", "...#gg#...#..#..",
    "....#g#..#..#...", ".....##....#....", "..........#.....", "................",
};

const TRaster kProgramm = {
    "........rr......", ".......rrrr.....", "......rrrrrr....", ".....rrrrrrrr...",
    "....rrrrrrrrrr..", "...rrrrrrrrrrrr.", "..rrrrrrrrrrrrrr", "...#wwwwwwwwww#.",
    "...#whhwwwwhhw#.", "...#whhwwwwhhw#.", "...#wwwwwwwwww#.", "...#wwwddwwwww#.",
    "...#wwwddwwwww#.", "...#wwwddwwwww#.", "...############.", "................",
};

// The intro: a sky that darkens to the top over a strip of ground.
std::string IntroXpm() {
    const int w = 480, h = 360, stufen = 24;
    const char* zeichen = "abcdefghijklmnopqrstuvwx";
    std::string x = "/* XPM */\nstatic char *intro[] = {\n";
    // 26 colours: the 24 sky steps plus the ground G and the white W.
    x += "\"480 360 26 1\",\n";
    for (int i = 0; i < stufen; ++i) {
        // Step i adds 5, 6 and 5 to a dark blue base: i = 0 gives #1E3C78 and i = 23 gives
        // #91C6EB.
        int r = 30 + i * 5, g = 60 + i * 6, b = 120 + i * 5;
        char zeile[48];
        std::snprintf(zeile, sizeof(zeile), "\"%c c #%02X%02X%02X\",\n", zeichen[i], r, g, b);
        x += zeile;
    }
    x += "\"G c #2E6B2E\",\n\"W c #FFFFFF\",\n";
    for (int y = 0; y < h; ++y) {
        std::string z;
        // Rows 310 to 359 are ground, row 309 is a white line, and the rows above are sky.
        if (y >= 310) {
            z.assign(std::size_t(w), 'G');
        } else if (y == 309) {
            z.assign(std::size_t(w), 'W');
        } else {
            // y * 24 / 309 maps rows 0 to 308 onto steps 0 to 23: row 0 takes 'a', the darkest,
            // and row 308 takes 'x', since 308 * 24 / 309 = 23.
            z.assign(std::size_t(w), zeichen[y * stufen / 309]);
        }
        x += "\"" + z + "\",\n";
    }
    x += "};\n";
    return x;
}

// The file-name part for each image; BildDatei builds the temp path from it, so two images sharing
// a name would share a file.
const char* Name(TBild b) {
    switch (b) {
    case TBild::Neu:
        return "neu";
    case TBild::Oeffnen:
        return "oeffnen";
    case TBild::Speichern:
        return "speichern";
    case TBild::Hilfe:
        return "hilfe";
    case TBild::Kolviren:
        return "kolviren";
    case TBild::Dornvelt:
        return "dornvelt";
    case TBild::Programm:
        return "programm";
    case TBild::Intro:
        return "intro";
    }
    return "bild";
}

} // namespace

std::string BildDaten(TBild bild) {
    switch (bild) {
    case TBild::Neu:
        // The first four images keep their raster size; the two proof images are scaled threefold
        // and the program image twofold.
        return Xpm(kNeu, 1);
    case TBild::Oeffnen:
        return Xpm(kOeffnen, 1);
    case TBild::Speichern:
        return Xpm(kSpeichern, 1);
    case TBild::Hilfe:
        return Xpm(kHilfe, 1);
    case TBild::Kolviren:
        return Xpm(kKolviren, 3);
    case TBild::Dornvelt:
        return Xpm(kDornvelt, 3);
    case TBild::Programm:
        return Xpm(kProgramm, 2);
    case TBild::Intro:
        return IntroXpm();
    }
    return {};
}

std::string BildDatei(TBild bild) {
    char tmp[MAX_PATH] = {};
    // No temp path, or one that does not fit the buffer, gives an empty result.
    if (GetTempPath(sizeof(tmp), tmp) == 0 || GetTempPath(sizeof(tmp), tmp) >= sizeof(tmp)) {
        return {};
    }
    // The temp path plus "kvverwalt_<name>.xpm", for example kvverwalt_hilfe.xpm.
    std::string pfad = std::string(tmp) + "kvverwalt_" + Name(bild) + ".xpm";
    std::string daten = BildDaten(bild);
    std::string vorhanden;
    // An existing file with identical bytes is reused without rewriting.
    if (DateiInhaltLesen(pfad, vorhanden) && vorhanden == daten) {
        return pfad;
    }
    // Otherwise the file is written through AtomarSpeichern, and a failed write gives an empty
    // string.
    return AtomarSpeichern(pfad, daten.data(), daten.size()) ? pfad : std::string();
}
