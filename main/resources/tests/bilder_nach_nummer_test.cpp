// The bitmaps that viruzo's dialogs, trees and drawings load by number are there, with the
// size their place needs and the picture their button names; the glyph buttons show them.
#include "main/resources/viruzo_bilder.h"
#include "platform/kern/glyphen.h"
#include "platform/kern/ressourcen.h"
#include "platform/qt/anwendung.h"
#include "platform/qt/dialog.h"
#include "platform/qt/steuer_eigen.h"
#include "platform/qt/tastatur_haken.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

struct TErwartet {
    UINT nummer;
    int breite, hoehe;
    const char* wofuer;
};

// Every number a caller loads from the running program, and the size its place takes.
const TErwartet kBilder[] = {
    {1, 16, 16, "project dialog: assign the type (108)"},
    {2, 16, 16, "project dialog: assign anew (117)"},
    {4, 16, 16, "108 disabled"},
    {5, 16, 16, "117 disabled"},
    {51, 16, 14, "tree row with rows below, collapsed"},
    {52, 16, 14, "tree row with rows below, expanded"},
    {53, 16, 14, "tree row without rows below"},
    {60, 9, 8, "cell text that goes on"},
    {1101, 240, 150, "splash"},
    {1515, 16, 16, "collapse all"},
    {3512, 16, 16, "mark"},
    {3517, 16, 16, "expand all"},
    {3123, 20, 20, "OK / proof fulfilled"},
    {3124, 20, 20, "Abbruch / proof not fulfilled"},
    {3125, 20, 20, "Hilfe / proof not decided"},
    {2189, 16, 8, "bulk-fill hatch tile"},
};

// How many pixels of the picture are of a colour near the given one.
int Anzahl(const TBitmap& b, TColor c) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            TColor p = b.GetPixel(x, y);
            if (std::abs(p.Red() - c.Red()) + std::abs(p.Green() - c.Green()) +
                    std::abs(p.Blue() - c.Blue()) <
                60) {
                ++n;
            }
        }
    }
    return n;
}

int Vordergrund(const TBitmap& b) {
    const TColor grund = b.GetPixel(0, b.Height() - 1);
    int n = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            n += b.GetPixel(x, y) != grund;
        }
    }
    return n;
}

QImage AlsBild(const TBitmap& b) {
    QImage q(b.Width(), b.Height(), QImage::Format_RGB32);
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            TColor c = b.GetPixel(x, y);
            q.setPixel(x, y, qRgb(c.Red(), c.Green(), c.Blue()));
        }
    }
    return q;
}

} // namespace

TEST(BilderNachNummer, JedeGeladeneNummerIstDa) {
    for (const TErwartet& e : kBilder) {
        SCOPED_TRACE(std::to_string(e.nummer) + " " + e.wofuer);
        TBitmap b = LoadBitmap(nullptr, e.nummer);
        ASSERT_FALSE(b.IsNull());
        EXPECT_EQ(b.Width(), e.breite);
        EXPECT_EQ(b.Height(), e.hoehe);
        // Something is drawn on the background that the buttons and trees leave out.
        EXPECT_GT(Vordergrund(b), 8);
    }
    // Pictures of another module are not viruzo's.
    static char anderesModul;
    EXPECT_TRUE(LoadBitmap(&anderesModul, 3123).IsNull());
}

TEST(BilderNachNummer, HintergrundDerKnoepfeUndBaeume) {
    // The glyph buttons and the tree take the lower left pixel's colour out: on these pictures
    // it is the dialog grey, and no pixel of the picture itself has that colour by chance at
    // the edge where it would cut the drawing.
    for (UINT n : {1u, 2u, 4u, 5u, 51u, 52u, 53u, 1515u, 3512u, 3517u, 3123u, 3124u, 3125u}) {
        SCOPED_TRACE(n);
        TBitmap b = LoadBitmap(nullptr, n);
        EXPECT_EQ(b.GetPixel(0, b.Height() - 1), GlyphHintergrund);
    }
    // The splash's lower left pixel is its frame: taking it out loses only the frame.
    TBitmap s = LoadBitmap(nullptr, BMP_STARTBILD);
    const TColor rahmen = s.GetPixel(0, s.Height() - 1);
    int imInnern = 0;
    for (int y = 1; y + 1 < s.Height(); ++y) {
        for (int x = 1; x + 1 < s.Width(); ++x) {
            imInnern += s.GetPixel(x, y) == rahmen;
        }
    }
    EXPECT_EQ(imInnern, 0);
}

TEST(BilderNachNummer, GlyphenZeigenWasIhrKnopfBedeutet) {
    const TColor gruen(0, 0x80, 0), rot(0xFF, 0, 0), blau(0, 0, 0x80);
    struct {
        UINT nummer;
        TColor farbe;
    } const faelle[] = {{BMP_OK, gruen}, {BMP_ABBRUCH, rot}, {BMP_HILFE, blau}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nummer);
        TBitmap b = LoadBitmap(nullptr, f.nummer);
        EXPECT_GT(Anzahl(b, f.farbe), 30);
        for (const auto& andere : faelle) {
            if (andere.nummer != f.nummer) {
                EXPECT_EQ(Anzahl(b, andere.farbe), 0);
            }
        }
    }
    // rarevoro's buttons show the same pictures under its own numbers.
    for (auto [art, nummer] : {std::pair{TStandardGlyph::Ok, BMP_OK},
                               {TStandardGlyph::Abbruch, BMP_ABBRUCH},
                               {TStandardGlyph::Hilfe, BMP_HILFE}}) {
        EXPECT_EQ(StandardGlyph(art).Pixel(), LoadBitmap(nullptr, nummer).Pixel());
    }
}

TEST(BilderNachNummer, GesperrteGlyphenSindGrauUndGleichGeformt) {
    for (auto [an, aus] : {std::pair{BMP_ZUORDNEN, BMP_ZUORDNEN_GESPERRT},
                           {BMP_NEU_ZUORDNEN, BMP_NEU_ZUORDNEN_GESPERRT}}) {
        SCOPED_TRACE(an);
        TBitmap a = LoadBitmap(nullptr, an), g = LoadBitmap(nullptr, aus);
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const bool gezeichnet = a.GetPixel(x, y) != GlyphHintergrund;
                const TColor p = g.GetPixel(x, y);
                if (gezeichnet) {
                    EXPECT_EQ(p, TColor(0x80, 0x80, 0x80)) << x << "," << y;
                } else {
                    EXPECT_TRUE(p == GlyphHintergrund || p == TColor::White) << x << "," << y;
                }
            }
        }
        EXPECT_NE(
            a.Pixel(),
            LoadBitmap(nullptr, an == BMP_ZUORDNEN ? BMP_NEU_ZUORDNEN : BMP_ZUORDNEN).Pixel());
    }
}

TEST(BilderNachNummer, BaumbilderUnterscheidenSich) {
    TBitmap zu = LoadBitmap(nullptr, BMP_BAUM_ZU), offen = LoadBitmap(nullptr, BMP_BAUM_OFFEN),
            blatt = LoadBitmap(nullptr, BMP_BAUM_BLATT);
    EXPECT_NE(zu.Pixel(), offen.Pixel());
    EXPECT_NE(zu.Pixel(), blatt.Pixel());
    EXPECT_NE(offen.Pixel(), blatt.Pixel());
    EXPECT_NE(LoadBitmap(nullptr, BMP_ALLE_ZUKLAPPEN).Pixel(),
              LoadBitmap(nullptr, BMP_ALLE_AUFKLAPPEN).Pixel());
}

TEST(FarbBitmap, ZeilenUndFarben) {
    const char* const zeilen[] = {"ab.", "?ba"};
    const TBildFarbe farben[] = {{'a', TColor(1, 2, 3)}, {'b', TColor(4, 5, 6)}};
    TBitmap b = FarbBitmap(zeilen, 2, farben, 2, TColor(9, 9, 9));
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.GetPixel(0, 0), TColor(1, 2, 3));
    EXPECT_EQ(b.GetPixel(1, 0), TColor(4, 5, 6));
    EXPECT_EQ(b.GetPixel(2, 0), TColor(9, 9, 9));
    EXPECT_EQ(b.GetPixel(0, 1), TColor(9, 9, 9));
    EXPECT_EQ(b.GetPixel(2, 1), TColor(1, 2, 3));
    // A short row leaves the rest to the background; no rows give no bitmap.
    const char* const kurz[] = {"aaa", "a"};
    TBitmap k = FarbBitmap(kurz, 2, farben, 2, TColor(9, 9, 9));
    EXPECT_EQ(k.GetPixel(2, 1), TColor(9, 9, 9));
    EXPECT_TRUE(FarbBitmap(nullptr, 0, farben, 2, TColor(9, 9, 9)).IsNull());
    const char* const leer[] = {""};
    EXPECT_TRUE(FarbBitmap(leer, 1, farben, 2, TColor(9, 9, 9)).IsNull());
}

// A small dialog with the three standard buttons: each shows its picture beside its text.
TEST(GlyphKnoepfe, ZeigenIhrBild) {
    const TSteuerVorlage steuer[] = {
        {"STATIC", -1, "Projekt speichern?", 8, 8, 150, 10, SS_LEFT | WS_VISIBLE},
        {"BUTTON", IDOK, "OK", 8, 26, 52, 16,
         BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE},
        {"BUTTON", IDCANCEL, "Abbruch", 64, 26, 52, 16, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
        {"BUTTON", IDHELP, "Hilfe", 120, 26, 52, 16, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE},
        {"BUTTON", 124, "", 180, 20, 44, 24, BS_PUSHBUTTON | WS_DISABLED | WS_VISIBLE},
    };
    const TDialogVorlage vorlage = {31999,
                                    "Glyphen",
                                    0,
                                    0,
                                    232,
                                    50,
                                    "MS Sans Serif",
                                    8,
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                    steuer,
                                    std::size(steuer)};
    DialogVorlageRegistrieren(nullptr, vorlage);
    TDialog d(nullptr, 31999);
    auto* ok = new TGlyphButton(&d, IDOK, BMP_OK);
    auto* abbruch = new TGlyphButton(&d, IDCANCEL, BMP_ABBRUCH);
    auto* hilfe = new TGlyphButton(&d, IDHELP, BMP_HILFE);
    auto* urteil = new TGlyphButton(&d, 124, BMP_HILFE);
    ASSERT_TRUE(d.Create());
    d.ShowWindow(SW_SHOW);
    urteil->SetBitmapNummer(BMP_ABBRUCH);
    TApplication::PumpWaitingMessages();
    for (TGlyphButton* k : {ok, abbruch, hilfe, urteil}) {
        auto* q = qobject_cast<QPushButton*>(static_cast<QWidget*>(k->GetHandle()));
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(q->icon().isNull()) << k->GetId();
        EXPECT_EQ(q->iconSize(), QSize(20, 20));
    }
    EXPECT_TRUE(FensterAlsPNG(d, std::string(KV_TEST_AUSGABE) + "/glyphknoepfe.png"));
}

// All pictures side by side, eight times enlarged, to look at.
TEST(BilderNachNummer, UebersichtAlsPNG) {
    const int zoom = 8, feld = 22 * zoom;
    QImage blatt(feld * 8, feld * 2 + 150 * 2, QImage::Format_RGB32);
    blatt.fill(Qt::white);
    QPainter p(&blatt);
    int i = 0;
    for (const TErwartet& e : kBilder) {
        if (e.nummer == BMP_STARTBILD) {
            continue;
        }
        TBitmap b = LoadBitmap(nullptr, e.nummer);
        QImage q = AlsBild(b).scaled(b.Width() * zoom, b.Height() * zoom);
        p.drawImage((i % 8) * feld + 4, (i / 8) * feld + 4, q);
        ++i;
    }
    p.drawImage(0, feld * 2, AlsBild(LoadBitmap(nullptr, BMP_STARTBILD)).scaled(480, 300));
    p.end();
    EXPECT_TRUE(
        blatt.save(QString::fromStdString(std::string(KV_TEST_AUSGABE) + "/viruzo_bilder.png")));
}
