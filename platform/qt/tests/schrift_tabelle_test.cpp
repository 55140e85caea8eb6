// The metric table that every device context measures with, against the window system's font
// engine: each face's widths, vertical measures and bold threshold, and whole texts measured
// at once, so that pages drawn by the painting backend break where the table says.
#include "platform/kern/dc.h"
#include "platform/kern/feld.h"
#include "platform/kern/schrift.h"
#include "platform/qt/dc.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/schriften.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TSchriftInfo Info(const TSchriftMasse& m) {
    TSchriftInfo si;
    si.masse = &m;
    si.symbol = m.symbol;
    return si;
}

std::string Name(const TSchriftMasse& m) {
    return std::string(m.familie) + (m.fett ? " fett" : "") + (m.kursiv ? " kursiv" : "") +
           (m.symbol ? " Symbol" : "");
}

double Vierundsechzigstel(double v) {
    return std::round(v * 64.0);
}

} // namespace

TEST(SchriftTabelle, JedesZeichenUndJedesMassWieDieSchriftmaschine) {
    ASSERT_EQ(kSchriftMasseAnzahl, 32u);
    for (std::size_t i = 0; i < kSchriftMasseAnzahl; ++i) {
        const TSchriftMasse& m = kSchriftMasse[i];
        SCOPED_TRACE(Name(m));
        QFont f = QtSchrift(Info(m), LOGFONT{});
        EXPECT_EQ(QFontInfo(f).family(),
                  QString::fromLatin1(m.symbol ? kSymbolFamilie : m.familie));
        EXPECT_EQ(QFontInfo(f).italic(), m.kursiv);
        QFontMetricsF fm(f);
        EXPECT_EQ(Vierundsechzigstel(fm.ascent()), m.ascent);
        EXPECT_EQ(Vierundsechzigstel(fm.descent()), m.descent);
        EXPECT_EQ(Vierundsechzigstel(fm.leading()), m.leading);
        EXPECT_EQ(Vierundsechzigstel(fm.maxWidth()), m.maxBreite);
        for (int b = 0; b < 256; ++b) {
            std::string ansi(1, char(b));
            QString z =
                QString::fromStdString(m.symbol ? SymbolTextNachUtf8(ansi) : AnsiNachUtf8(ansi));
            EXPECT_EQ(Vierundsechzigstel(fm.horizontalAdvance(z)), m.breite[b]) << "Byte " << b;
        }
    }
}

TEST(SchriftTabelle, GanzeTexteSoBreitWieDieSummeIhrerZeichen) {
    const char* texte[] = {
        "W\xe4rmedurchgangskoeffizient U = 0,35 W/(m\xb2K)",
        "Au\xdf"
        "enwand gegen Au\xdf"
        "enluft, Fl\xe4"
        "che 123,45 m\xb2",
        "Transmissionsw\xe4rmeverlust H'T [W/(m\xb2K)]",
        "fi fl ffi ff \x84Zitat\x93 \x96 Gedankenstrich \x80 0123456789",
        "Tauwassermasse m_W,T = 0,123 kg/m\xb2 \xb7 \xb1 \xbd \xd7",
    };
    for (std::size_t i = 0; i < kSchriftMasseAnzahl; ++i) {
        const TSchriftMasse& m = kSchriftMasse[i];
        if (m.symbol) {
            continue;
        }
        SCOPED_TRACE(Name(m));
        TSchriftInfo si = Info(m);
        QFontMetricsF fm(QtSchrift(si, LOGFONT{}));
        for (const char* t : texte) {
            EXPECT_DOUBLE_EQ(TextBreite(si, t), fm.horizontalAdvance(ZuQString(t))) << t;
        }
    }
    // Greek letters of the symbol font: the sign of a variable in a formula.
    TSchriftInfo si = Info(kSchriftMasse[4]);
    ASSERT_TRUE(si.symbol);
    QFontMetricsF fm(QtSchrift(si, LOGFONT{}));
    EXPECT_DOUBLE_EQ(TextBreite(si, "lqDrmF"),
                     fm.horizontalAdvance(QString::fromStdString(SymbolTextNachUtf8("lqDrmF"))));
}

TEST(SchriftTabelle, FetteSchriftAbDerselbenStrichstaerke) {
    for (std::size_t i = 0; i < kSchriftMasseAnzahl; i += 8) {
        const TSchriftMasse& m = kSchriftMasse[i];
        SCOPED_TRACE(Name(m));
        for (int gewicht = 100; gewicht <= 900; gewicht += 50) {
            LOGFONT lf{};
            FeldSetzen(lf.lfFaceName, m.familie);
            lf.lfHeight = -12;
            lf.lfWeight = gewicht;
            const TSchriftInfo& si = SchriftInfo(lf);
            EXPECT_EQ(si.masse->fett, gewicht >= m.fettAb) << gewicht;
            QFont f(QString::fromLatin1(m.familie));
            f.setPixelSize(kReferenzPixel);
            f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
            f.setWeight(QFont::Weight(gewicht));
            EXPECT_EQ(QFontInfo(f).weight() >= QFont::DemiBold, si.masse->fett) << gewicht;
        }
    }
}

// Every face is drawn from its one fixed file, not from another file of the same family that
// fontconfig also knows (fonts-liberation and fonts-liberation2 both hold Liberation Sans, and
// fonts-urw-base35 or fonts-noto bring further stand-ins for missing signs).
TEST(SchriftTabelle, JedeSchriftAusIhrerFestenDatei) {
    for (std::size_t i = 0; i < kSchriftMasseAnzahl; ++i) {
        const TSchriftMasse& m = kSchriftMasse[i];
        SCOPED_TRACE(Name(m));
        QFont f = QtSchrift(Info(m), LOGFONT{});
        const TSchriftDatei* d = SchriftDateiFuer(QFontInfo(f).family(), m.fett, m.kursiv);
        ASSERT_NE(d, nullptr);
        QRawFont gezeichnet = QRawFont::fromFont(f);
        QRawFont datei(QString::fromStdString(d->pfad), kReferenzPixel, QFont::PreferNoHinting);
        ASSERT_TRUE(gezeichnet.isValid());
        ASSERT_TRUE(datei.isValid()) << d->pfad;
        for (const char* tabelle : {"head", "hmtx", "cmap"}) {
            QByteArray a = gezeichnet.fontTable(tabelle), b = datei.fontTable(tabelle);
            EXPECT_FALSE(a.isEmpty()) << tabelle;
            EXPECT_TRUE(a == b) << d->pfad << ": " << tabelle;
        }
    }
}

// Formula signs of the symbol font measure with the committed widths, also on a machine
// with further symbol fonts, and the drawn text ends where its measure says.
TEST(SchriftTabelle, SymbolTextMisstUndZeichnetMitDenFestenBreiten) {
    const std::string text = "l Q D \xa3 \xb3 \xb1 \xd7"; // λ Θ Δ ≤ ≥ ± ⋅
    EXPECT_EQ(SymbolTextNachUtf8(text), "\xce\xbb \xce\x98 \xce\x94 \xe2\x89\xa4 \xe2\x89\xa5 "
                                        "\xc2\xb1 \xe2\x8b\x85");
    LOGFONT lf{};
    FeldSetzen(lf.lfFaceName, "Symbol");
    lf.lfCharSet = SYMBOL_CHARSET;
    lf.lfHeight = -40;
    const TSchriftInfo& si = SchriftInfo(lf);
    ASSERT_TRUE(si.symbol);
    long summe = 0;
    for (char c : text) {
        summe += si.masse->breite[static_cast<unsigned char>(c)];
    }
    double breite = summe / 64.0 * 40.0 / kReferenzPixel;
    EXPECT_DOUBLE_EQ(TextBreite(si, text), breite);
    QFontMetricsF fm(QtSchrift(si, lf));
    EXPECT_DOUBLE_EQ(
        fm.horizontalAdvance(QString::fromStdString(SymbolTextNachUtf8(text))) * si.faktor, breite);

    // Drawn: the ink of the last sign ends within the measured width.
    TBildDC dc(400, 120);
    dc.SelectObject(TFont(lf));
    dc.TextOut(10, 10, text.c_str());
    TSize ausdehnung = dc.GetTextExtent(text.c_str(), int(text.size()));
    EXPECT_EQ(ausdehnung.cx, int(std::lround(breite)));
    int rechts = -1;
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 120; ++y) {
            if (dc.GetPixel(x, y) != TColor::White) {
                rechts = x;
                break;
            }
        }
    }
    EXPECT_GT(rechts, 10 + ausdehnung.cx - 12);
    EXPECT_LE(rechts, 10 + ausdehnung.cx + 1);
    if (const char* bild = std::getenv("KV_SCHRIFT_PNG")) {
        dc.SelectObject(TFont("Arial", -20));
        dc.TextOut(10, 70, "Formelzeichen in der Schrift Symbol");
        dc.SpeichernPNG(bild);
    }
}

TEST(SchriftTabelle, FehlendeSchriftdateiWirdGemeldet) {
    std::vector<TSchriftDatei> dateien = {
        SchriftDateien().front(),
        {"Liberation Sans", false, false, "/nicht/da/LiberationSans-Regular.ttf"},
        // A file that holds another family than the one it is listed for.
        {"Liberation Serif", false, false, SchriftDateien().front().pfad},
    };
    std::vector<std::string> fehlend = SchriftenLaden(dateien);
    ASSERT_EQ(fehlend.size(), 2u);
    EXPECT_EQ(fehlend[0], "/nicht/da/LiberationSans-Regular.ttf");
    EXPECT_EQ(fehlend[1], SchriftDateien().front().pfad);
    std::string meldung = FehlendeSchriftenMeldung(fehlend);
    EXPECT_NE(meldung.find("/nicht/da/LiberationSans-Regular.ttf\n"), std::string::npos);
    EXPECT_TRUE(SchriftenLaden(SchriftDateien()).empty());
}
