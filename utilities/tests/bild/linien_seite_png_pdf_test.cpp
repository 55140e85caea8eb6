// One report page drawn alike on an image and into a PDF: lines, dashed lines, hatches,
// rotated and Greek text and bitmaps. Both outputs are recorded; the texts stand at the same
// logical places with the same extents, the PDF holds the texts with their umlauts and Greek
// letters where the page put them, and the image has the text's ink inside its cell.
#include "utilities/linien.h"

#include "platform/kern/text.h"
#include "platform/qt/dc.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

const std::string kAusgabe = KV_TEST_AUSGABE;

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

constexpr TPoint kTitel(60, 60);

void SeiteZeichnen(TDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.SelectObject(TPen(TColor::Black, 2));
    dc.Rectangle(30, 24, 861, 1230);

    dc.SelectObject(TFont("Arial", -24, 0, 0, 0, FW_BOLD));
    dc.TextOut(kTitel.x, kTitel.y, A("Wärmeschutznachweis Außenwand").c_str());
    dc.SelectObject(TFont("Arial", -12));
    dc.TextOut(60, 100, A("Ölheizung, Fußbodenfläche 12,5 m², ±0,5 °C").c_str());
    dc.SelectObject(TFont("Symbol", -16));
    dc.TextOut(60, 130, "l D q");
    dc.SelectObject(TFont("Times New Roman", -14, 0, 0, 0, FW_NORMAL, FF_ROMAN, 1));
    dc.TextOut(200, 130, "Times kursiv");

    // Dashed curves in every style, with the step of the diagrams.
    const struct {
        int stil, breite;
        TColor farbe;
    } stifte[] = {{PS_SOLID, 1, TColor::Black},
                  {PS_DASH, 2, TColor::Black},
                  {PS_DASHDOT, 1, TColor(0, 0, 255)},
                  {PS_DASHDOTDOT, 3, TColor(255, 0, 0)},
                  {PS_DOT, 0, TColor::Black}};
    int y = 180;
    for (const auto& s : stifte) {
        dc.SelectObject(TPen(s.farbe, s.breite, s.stil));
        dc.MoveTo(60, y);
        DrawLineToXY(dc, 400, y, 10);
        dc.MoveTo(450, y);
        DrawLineToXY(dc, 820, y + 60, 10);
        y += 25;
    }
    dc.RestorePen();

    // Hatched areas, outlined.
    const int schraffuren[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL,
                               HS_BDIAGONAL,  HS_CROSS,    HS_DIAGCROSS};
    int x = 60;
    for (int s : schraffuren) {
        dc.SelectObject(TBrush(TColor::Black, s));
        dc.Rectangle(x, 330, x + 110, 430);
        x += 130;
    }
    dc.SelectObject(TBrush(TColor(0, 128, 0), HS_DIAGCROSS));
    dc.Ellipse(60, 450, 260, 560);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Chord(TRect(300, 450, 400, 550), TPoint(350, 451), TPoint(350, 549));
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.Arc(TRect(420, 450, 520, 550), TPoint(520, 500), TPoint(420, 500));
    dc.SelectStockObject(LTGRAY_BRUSH);
    const TPoint wabe[] = {{557, 455}, {563, 455}, {566, 460}, {563, 465},
                           {557, 465}, {554, 460}, {557, 455}};
    for (int i = 0; i < 5; ++i) {
        TPoint verschoben[7];
        for (int k = 0; k < 7; ++k) {
            verschoben[k] = TPoint(wabe[k].x + 18 * i, wabe[k].y);
        }
        dc.Polygon(verschoben, 7);
    }
    for (int i = 0; i < 40; ++i) {
        dc.SetPixel(560 + (i * 7) % 80, 500 + (i * 13) % 50, TColor::Black);
    }

    // Rotated text reading upwards, an axis beside it.
    dc.SelectObject(TFont("Arial", -14, 0, 900, 900));
    dc.TextOut(60, 900,
               "Temperatur [\xB0"
               "C]");
    dc.SelectObject(TPen(TColor::Black, 1));
    dc.MoveTo(90, 600);
    dc.LineTo(90, 900);

    // Text blocks: word wrap in a frame, and opaque text over a line.
    dc.SelectObject(TFont("Arial", -12));
    dc.SelectObject(TBrush(TColor(235, 235, 235)));
    TRect block(150, 620, 560, 760);
    dc.Rectangle(block);
    dc.DrawText(A("Der Wärmedurchgangskoeffizient der Außenwand erfüllt die Anforderung "
                  "der Energieeinsparverordnung; die Tauwassermenge bleibt unter 1,0 kg/m².")
                    .c_str(),
                -1, block, DT_WORDBREAK);
    dc.MoveTo(150, 800);
    dc.LineTo(560, 800);
    dc.SetBkMode(OPAQUE);
    dc.TextOut(300, 794, " 175 mm ");
    dc.SetBkMode(TRANSPARENT);

    // Bitmaps: a tile drawn scaled, and a drawing made in a memory context and copied.
    TBitmap kachel(16, 8, TColor::White);
    for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 16; ++i) {
            if ((i / 4 + j / 4) % 2 == 0) {
                kachel.SetPixel(i, j, TColor(200, 0, 0));
            }
        }
    }
    dc.DrawBitmap(TRect(620, 620, 780, 700), kachel);
    TMemoryDC speicher(dc);
    speicher.SelectObject(TBitmap(100, 60, TColor::White));
    speicher.SelectObject(TPen(TColor(0, 0, 200), 3));
    speicher.SelectStockObject(HOLLOW_BRUSH);
    speicher.Ellipse(5, 5, 95, 55);
    speicher.MoveTo(5, 30);
    speicher.LineTo(95, 30);
    dc.BitBlt(620, 720, 100, 60, speicher, 0, 0, SRCCOPY);
}

struct TWort {
    std::string text;
    double x0, y0, x1, y1;
};

// The words of the PDF with their boxes in points.
std::vector<TWort> PdfWoerter(const std::string& pdf) {
    std::string befehl = "pdftotext -q -enc UTF-8 -bbox '" + pdf + "' -";
    std::vector<TWort> r;
    FILE* f = popen(befehl.c_str(), "r");
    if (!f) {
        return r;
    }
    std::string ausgabe;
    char puffer[4096];
    size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, f)) > 0) {
        ausgabe.append(puffer, n);
    }
    pclose(f);
    std::regex wort(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(ausgabe.begin(), ausgabe.end(), wort);
         it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        r.push_back({m[5].str(), std::stod(m[1].str()), std::stod(m[2].str()),
                     std::stod(m[3].str()), std::stod(m[4].str())});
    }
    return r;
}

const TWort* Finden(const std::vector<TWort>& woerter, const std::string& text) {
    for (const TWort& w : woerter) {
        if (w.text == text) {
            return &w;
        }
    }
    return nullptr;
}

} // namespace

TEST(SeitePngPdf, GleicheSeiteAufBildUndPdf) {
    // The image at two pixels per unit, the PDF at 600 dpi on A4.
    TBildDC bild(1782, 2520, 192);
    bild.SetMapMode(MM_ANISOTROPIC);
    bild.SetWindowExt({891, 1260});
    bild.SetViewportExt({1782, 2520});
    TDCAufzeichnung aufBild;
    bild.Aufzeichnen(&aufBild);
    SeiteZeichnen(bild);
    const std::string png = kAusgabe + "/seite_png_pdf.png";
    ASSERT_TRUE(bild.SpeichernPNG(png));

    const std::string pdf = kAusgabe + "/seite_png_pdf.pdf";
    TDCAufzeichnung aufPdf;
    {
        TPdfDC seite(pdf);
        ASSERT_TRUE(seite.Ok());
        seite.Aufzeichnen(&aufPdf);
        SeiteZeichnen(seite);
        EXPECT_TRUE(seite.Beenden());
    }

    // A file that cannot be written is reported, not drawn into silently.
    {
        TPdfDC unmoeglich(kAusgabe + "/fehlt/seite.pdf");
        EXPECT_FALSE(unmoeglich.Ok());
        EXPECT_FALSE(unmoeglich.Beenden());
    }

    // The same primitives, the texts at the same places with the same extents.
    ASSERT_EQ(aufBild.Primitive().size(), aufPdf.Primitive().size());
    auto tb = aufBild.Texte(), tp = aufPdf.Texte();
    ASSERT_EQ(tb.size(), tp.size());
    ASSERT_GE(tb.size(), 8u);
    for (size_t i = 0; i < tb.size(); ++i) {
        EXPECT_EQ(tb[i].text, tp[i].text);
        EXPECT_NEAR(tb[i].x, tp[i].x, 0.1) << tb[i].text;
        EXPECT_NEAR(tb[i].y, tp[i].y, 0.1) << tb[i].text;
        EXPECT_NEAR(tb[i].breite, tp[i].breite, 0.1) << tb[i].text;
        EXPECT_EQ(tb[i].ausdehnung, tp[i].ausdehnung) << tb[i].text;
    }

    // The title's ink lies inside its cell on the image: dark pixels within, none in the
    // ten units after its measured end.
    const TDCPrimitiv& titel = tb[0];
    ASSERT_EQ(titel.text, A("Wärmeschutznachweis Außenwand"));
    auto dunkel = [&](int x0, int x1) {
        int n = 0;
        for (int y = 2 * titel.rechteck.top; y < 2 * titel.rechteck.bottom; ++y) {
            for (int x = x0; x < x1; ++x) {
                TColor c = bild.Ausgabe().Pixel(x, y);
                n += c.Red() + c.Green() + c.Blue() < 300;
            }
        }
        return n;
    };
    int ende = int(2 * (titel.x + titel.breite));
    EXPECT_GT(dunkel(int(2 * titel.x), ende), 500);
    EXPECT_GT(dunkel(ende - 20, ende), 0);
    EXPECT_EQ(dunkel(ende + 2, ende + 20), 0);

    if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    auto woerter = PdfWoerter(pdf);
    const char* gesucht[] = {"Wärmeschutznachweis",
                             "Außenwand",
                             "Ölheizung,",
                             "m²,",
                             "±0,5",
                             "°C",
                             "λ",
                             "Δ",
                             "θ",
                             "[°C]",
                             "Wärmedurchgangskoeffizient",
                             "kursiv"};
    for (const char* g : gesucht) {
        EXPECT_NE(Finden(woerter, g), nullptr) << g;
    }
    // The PDF draws the title where the page measured it: from x to x + width, in points.
    const double pt = 595.276 / 891.0;
    const TWort* erstes = Finden(woerter, "Wärmeschutznachweis");
    const TWort* letztes = Finden(woerter, "Außenwand");
    ASSERT_TRUE(erstes && letztes);
    EXPECT_NEAR(erstes->x0 / pt, titel.x, 0.5);
    EXPECT_NEAR(letztes->x1 / pt, titel.x + titel.breite, 0.5);
}
