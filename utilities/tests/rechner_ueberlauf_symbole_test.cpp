// Results that leave the range of double are input errors with their position, never a value
// handed on with error 0; many variables stay quick to look up and keep their values.
#include "utilities/rechner.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::string Gross = "1" + std::string(300, '0'); // 1e300, still a double

struct TUeberlauf {
    std::string text;
    int position; // where the overflow was found; -1 not compared
    int zeile;
};

TEST(RechnerUeberlauf, UnendlichOderKeineZahlIstFehlerZwei) {
    const TUeberlauf faelle[] = {
        {Gross + "*" + Gross, int(2 * Gross.size() + 1), 0},
        {Gross + "*" + Gross + "+1", int(2 * Gross.size() + 2), 0},
        {"a=" + Gross + "\nb=a*a*a\nb-1", int(Gross.size() + 9), 1},
        {"1/(0.5-0.5+" + Gross + "*0.000000000000000000001)*" + Gross + "*" + Gross, -1, 0},
        {"-" + Gross + "*" + Gross + "-" + Gross + "*" + Gross, int(2 * Gross.size() + 3), 0},
        {"x=" + Gross + "*1000;y=x/0.000001", -1, 0},
    };
    for (const TUeberlauf& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 40));
        TCalculator rechner;
        const double wert = rechner.Calculate(f.text.c_str(), 0);
        int position = -1;
        int zeile = -1;
        EXPECT_EQ(rechner.GetError(&position, &zeile), 2);
        EXPECT_EQ(zeile, f.zeile);
        if (f.position >= 0) {
            EXPECT_EQ(position, f.position);
        }
        EXPECT_GT(position, 0);
        EXPECT_LE(position, int(f.text.size()));
        EXPECT_TRUE(std::isfinite(wert)) << wert;
    }
}

// Large but finite results stay results.
TEST(RechnerUeberlauf, GrosseEndlicheWerteBleiben) {
    TCalculator rechner;
    const std::string text = Gross + "*1000";
    EXPECT_DOUBLE_EQ(rechner.Calculate(text.c_str(), 0), 1e303);
    EXPECT_EQ(rechner.GetError(nullptr, nullptr), 0);
}

TEST(RechnerSymbole, VieleVariablenBehaltenIhrenWert) {
    std::string text;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        text +=
            "v" + std::to_string(i) + "=" + (i ? "v" + std::to_string(i - 1) + "+1" : "1") + "\n";
    text += "v0+v" + std::to_string(n - 1);
    TCalculator rechner;
    EXPECT_DOUBLE_EQ(rechner.Calculate(text.c_str(), 0), 1 + n);
    EXPECT_EQ(rechner.GetError(nullptr, nullptr), 0);
    // The names stay compared with case, and functions stay functions.
    rechner.Reset();
    EXPECT_DOUBLE_EQ(rechner.Calculate("V0=5;v0+V0+sqrt(4)", 0), 8);
    rechner.Reset();
    rechner.Calculate("sqrt=1", 0);
    EXPECT_EQ(rechner.GetError(nullptr, nullptr), 31);
}

} // namespace
