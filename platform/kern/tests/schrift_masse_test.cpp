// Text measured without a painting backend: the face that stands in for a window-system face,
// sizes by character or cell height, widths linear in the size, the bold face from the table's
// threshold, and symbol text as Greek letters.
#include "platform/kern/dc.h"
#include "platform/kern/schrift.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

LOGFONT Schrift(const char* name, int hoehe, int gewicht = FW_NORMAL, int familie = 0,
                int zeichensatz = ANSI_CHARSET) {
    LOGFONT lf{};
    std::strncpy(lf.lfFaceName, name, LF_FACESIZE - 1);
    lf.lfHeight = hoehe;
    lf.lfWeight = gewicht;
    lf.lfPitchAndFamily = BYTE(familie);
    lf.lfCharSet = BYTE(zeichensatz);
    return lf;
}

} // namespace

TEST(SchriftFamilie, FensterschriftenUndUnbekannteNachIhrerArt) {
    struct Fall {
        const char* name;
        int familie;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Arial", 0, "Liberation Sans"},
        {"MS Sans Serif", 0, "Liberation Sans"},
        {"Symbol", 0, "Liberation Sans"},
        {"Arial Narrow", 0, "Liberation Sans Narrow"},
        {"Times New Roman", 0, "Liberation Serif"},
        {"Courier New", 0, "Liberation Mono"},
        {"", FF_ROMAN, "Liberation Serif"},
        {"", FF_MODERN, "Liberation Mono"},
        {"", FIXED_PITCH, "Liberation Mono"},
        {"Gibt Es Nicht", FF_ROMAN, "Liberation Serif"},
        {"Gibt Es Nicht", FF_SWISS, "Liberation Sans"},
        {"Gibt Es Nicht", FF_MODERN, "Liberation Mono"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SchriftFamilie(Schrift(f.name, -12, FW_NORMAL, f.familie)), f.erwartet)
            << f.name << " " << f.familie;
        EXPECT_STREQ(SchriftInfo(Schrift(f.name, -12, FW_NORMAL, f.familie)).masse->familie,
                     f.erwartet);
    }
}

TEST(SchriftInfo, ZeichenhoeheZellenhoeheUndLineareBreiten) {
    TAufzeichnungsDC dc;
    dc.SelectObject(TFont(Schrift("Arial", -100)));
    TSize gross = dc.GetTextExtent("W\xe4rmebr\xfc"
                                   "cke");
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    dc.SelectObject(TFont(Schrift("Arial", -10)));
    TSize klein = dc.GetTextExtent("W\xe4rmebr\xfc"
                                   "cke");
    EXPECT_NEAR(gross.cx, 10 * klein.cx, 10);
    EXPECT_GT(gross.cx, 0);
    // A character height of 100: the cell is higher, the internal leading is the difference.
    EXPECT_GT(tm.tmHeight, 100);
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 100);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    // A cell height of 100.
    dc.SelectObject(TFont(Schrift("Arial", 100)));
    dc.GetTextMetrics(tm);
    EXPECT_EQ(tm.tmHeight, 100);
    // Widths of a mono face are the same for every character.
    dc.SelectObject(TFont(Schrift("Courier New", -64)));
    EXPECT_EQ(dc.GetTextExtent("iiii").cx, dc.GetTextExtent("WWWW").cx);
}

TEST(SchriftInfo, FettAbDerSchwelleDerTabelle) {
    const TSchriftMasse& normal = *SchriftInfo(Schrift("Arial", -12, FW_NORMAL)).masse;
    EXPECT_FALSE(normal.fett);
    EXPECT_FALSE(SchriftInfo(Schrift("Arial", -12, normal.fettAb - 1)).masse->fett);
    EXPECT_TRUE(SchriftInfo(Schrift("Arial", -12, normal.fettAb)).masse->fett);
    EXPECT_TRUE(SchriftInfo(Schrift("Arial", -12, FW_BOLD)).masse->fett);
    // No weight given: regular.
    EXPECT_FALSE(SchriftInfo(Schrift("Arial", -12, 0)).masse->fett);
    TAufzeichnungsDC dc;
    dc.SelectObject(TFont(Schrift("Arial", -100, FW_NORMAL)));
    int n = dc.GetTextExtent("Bauteil").cx;
    dc.SelectObject(TFont(Schrift("Arial", -100, FW_BOLD)));
    EXPECT_GT(dc.GetTextExtent("Bauteil").cx, n);
}

TEST(SchriftInfo, SymbolschriftAlsGriechischeBuchstaben) {
    const TSchriftInfo& si = SchriftInfo(Schrift("Symbol", -12, FW_NORMAL, 0, SYMBOL_CHARSET));
    EXPECT_TRUE(si.symbol);
    EXPECT_TRUE(si.masse->symbol);
    EXPECT_EQ(TextFuerSchrift(si, "lqD"), "\xce\xbb\xce\xb8\xce\x94"); // λθΔ
    const TSchriftInfo& ansi = SchriftInfo(Schrift("Arial", -12));
    EXPECT_EQ(TextFuerSchrift(ansi, "\xe4"), "\xc3\xa4"); // ä
    // Every byte has a width in every face but the control characters.
    for (std::size_t i = 0; i < kSchriftMasseAnzahl; ++i) {
        for (int b = 0x20; b < 0x7F; ++b) {
            EXPECT_GT(kSchriftMasse[i].breite[b], 0) << kSchriftMasse[i].familie << " " << b;
        }
    }
}
