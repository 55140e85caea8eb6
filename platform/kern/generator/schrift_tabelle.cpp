// Writes platform/kern/schrift_tabelle.cpp: the advance widths and vertical measures of the
// suite's faces at the reference pixel size, unhinted and without kerning, as the window
// system's font engine gives them from the fixed font files (platform/qt/schriften.h). Run by
// hand after a change of those files:
//   schrift_tabelle_erzeugen platform/kern/schrift_tabelle.cpp
#include "platform/kern/gdi.h"
#include "platform/kern/schrift.h"
#include "platform/kern/text.h"
#include "platform/qt/schriften.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Builds the font at the reference pixel size with hinting and kerning off. NoFontMerging keeps
// characters the face lacks from being measured in another family, which would mix in widths that
// are not this face's. The weight goes straight into QFont::Weight, so the caller's 100 to 900
// scale is used unchanged.
QFont Schrift(const char* familie, int gewicht, bool kursiv, bool symbol) {
    // As QtSchrift builds it: the face alone, symbol-font text in its own family.
    QFont f(QString::fromLatin1(symbol ? kSymbolFamilie : familie));
    f.setPixelSize(kReferenzPixel);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    f.setWeight(QFont::Weight(gewicht));
    f.setItalic(kursiv);
    return f;
}

// Turns a pixel measure into whole 1/64 pixels. If the value is not such a multiple within 1e-6,
// the program exits with status 1, so a table is never written from rounded measures. For example,
// 7.328125 becomes 469, while 7.33 (469.12 sixty-fourths) stops the run.
int Vierundsechzigstel(double v) {
    double x = v * 64.0;
    if (std::fabs(x - std::round(x)) > 1e-6) {
        std::fprintf(stderr, "measure %.9f is not a multiple of 1/64\n", v);
        std::exit(1);
    }
    return int(std::lround(x));
}

// Makes one byte into a one-character string, which also holds a NUL character for byte 0. For
// symbol fonts it is converted through SymbolTextNachUtf8, for all others through AnsiNachUtf8.
QString Zeichen(int b, bool symbol) {
    std::string ansi(1, char(b));
    return QString::fromStdString(symbol ? SymbolTextNachUtf8(ansi) : AnsiNachUtf8(ansi));
}

// Returns 256 advances indexed by byte value, each in 1/64 pixel.
std::vector<int> Breiten(const QFont& f, bool symbol) {
    QFontMetricsF fm(f);
    std::vector<int> r;
    for (int b = 0; b < 256; ++b) {
        r.push_back(Vierundsechzigstel(fm.horizontalAdvance(Zeichen(b, symbol))));
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.cpp\n", argv[0]);
        return 2;
    }
    // The last argument 0 keeps a QT_QPA_PLATFORM the caller has already set. This must happen
    // before QGuiApplication is constructed, which is when the platform plugin is chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    SchriftenAbschirmen();
    QGuiApplication app(argc, argv);
    // Missing font files stop the run before the output file is opened, so an existing table is
    // left as it was.
    std::vector<std::string> fehlend = SchriftenLaden(SchriftDateien());
    if (!fehlend.empty()) {
        std::fprintf(stderr, "%s\n", FehlendeSchriftenMeldung(fehlend).c_str());
        return 1;
    }
    // The order of this array is the order of the table's rows, and fettAb is filled in the same
    // order and read by the index fi.
    const char* familien[] = {"Liberation Sans", "Liberation Sans Narrow", "Liberation Serif",
                              "Liberation Mono"};
    // Per family the weight from which the engine picks the bold face.
    std::vector<int> fettAb;
    for (const char* fam : familien) {
        auto normal = Breiten(Schrift(fam, 400, false, false), false);
        auto fett = Breiten(Schrift(fam, 700, false, false), false);
        // The face the engine matches, told by its weight; its widths must be that face's.
        int ab = 0;
        // Walks every weight from 100 to 900 in steps of 1. ab records the first weight whose
        // matched face is DemiBold or heavier. A later weight that falls back to the regular face
        // is an error, so the bold face covers ab to 900 in one range. If no weight matches bold,
        // ab stays 0. For example, if 600 is the first bold weight, ab is 600 and 599 must measure
        // exactly like 400.
        for (int g = 100; g <= 900; ++g) {
            QFont f = Schrift(fam, g, false, false);
            bool istFett = QFontInfo(f).weight() >= QFont::DemiBold;
            if (istFett && !ab) {
                ab = g;
            } else if (!istFett && ab) {
                std::fprintf(stderr, "%s: weight %d goes back to the regular face\n", fam, g);
                return 1;
            }
            // Each weight's widths must equal those of the regular or the bold face exactly; a
            // weight that matches a third face aborts the run.
            if (Breiten(f, false) != (istFett ? fett : normal)) {
                std::fprintf(stderr, "%s: weight %d measures like neither face\n", fam, g);
                return 1;
            }
        }
        fettAb.push_back(ab);
    }

    // The file is opened only after every check has passed.
    FILE* aus = std::fopen(argv[1], "w");
    if (!aus) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(aus,
                 "// Written by platform/kern/generator/schrift_tabelle.cpp from the installed "
                 "fonts; do\n// not edit. Measures in 1/64 pixel at %d pixels.\n",
                 kReferenzPixel);
    std::fprintf(aus, "// clang-format off\n#include \"platform/kern/schrift.h\"\n\n");
    std::fprintf(aus, "const TSchriftMasse kSchriftMasse[] = {\n");
    int anzahl = 0;
    for (std::size_t fi = 0; fi < std::size(familien); ++fi) {
        const char* fam = familien[fi];
        // Writes 8 rows per family, 32 in all. The symbol flag is the outer loop, then bold, then
        // italic, so a row's index is fi*8 + symbol*4 + fett*2 + kursiv. Each row prints the flags
        // in the order bold, italic, symbol, then fettAb, then ascent, descent, leading and
        // maximum width in 1/64 pixel.
        for (int symbol = 0; symbol < 2; ++symbol) {
            for (int fett = 0; fett < 2; ++fett) {
                for (int kursiv = 0; kursiv < 2; ++kursiv) {
                    QFont f = Schrift(fam, fett ? 700 : 400, kursiv, symbol);
                    QFontMetricsF fm(f);
                    std::fprintf(aus, "    {\"%s\", %s, %s, %s, %d, %d, %d, %d, %d,\n     {", fam,
                                 fett ? "true" : "false", kursiv ? "true" : "false",
                                 symbol ? "true" : "false", fettAb[fi],
                                 Vierundsechzigstel(fm.ascent()), Vierundsechzigstel(fm.descent()),
                                 Vierundsechzigstel(fm.leading()),
                                 Vierundsechzigstel(fm.maxWidth()));
                    auto b = Breiten(f, symbol);
                    for (int i = 0; i < 256; ++i) {
                        // Puts nothing before the first value, a line break and indent before
                        // every twelfth value after it, and a space otherwise. Every value is
                        // followed by a comma, so the 256 widths fill 22 lines, the last holding
                        // 4.
                        std::fprintf(aus, "%s%d,",
                                     i % 12 == 0 && i ? "\n      "
                                     : i              ? " "
                                                      : "",
                                     b[size_t(i)]);
                    }
                    std::fprintf(aus, "}},\n");
                    ++anzahl;
                }
            }
        }
    }
    // The count comes from the loop (32 rows), so readers of the table do not need to compute the
    // array's size.
    std::fprintf(aus, "};\n\nconst std::size_t kSchriftMasseAnzahl = %d;\n", anzahl);
    std::fclose(aus);
    return 0;
}
