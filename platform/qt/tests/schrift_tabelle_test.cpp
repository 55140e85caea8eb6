// The metric table that every device context measures with, against the window system's font
// engine: each face's widths, vertical measures and bold threshold, and whole texts measured
// at once, so that pages drawn by the painting backend break where the table says.
#include "platform/kern/dc.h"
#include "platform/kern/schrift.h"
#include "platform/qt/dc_qt.h"
#include "platform/qt/qt_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <cmath>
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
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(m.familie));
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
            std::strncpy(lf.lfFaceName, m.familie, LF_FACESIZE - 1);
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
