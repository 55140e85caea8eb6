#include "utilities/rechner.h"

#include "platform/kern/text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr double Egal = NAN; // value not compared (the error code carries the result)

struct TFall {
    const char* text;
    short grad;
    double wert;
    int code;
    int position;
    int zeile;
    const char* laufzeitFehler; // UTF-8 message of the holder, or null for state 0
};

const std::string SqrtText = "Ungültiges Argument in Funktion SQRT";
const std::string PotenzText = "Ungültiges Argument in Potenz-Funktion (^) ";
const std::string Riesig = "1" + std::string(400, '0'); // beyond the range of double

// clang-format off
const TFall Faelle[] = {
    // precedence and associativity
    {"2+3*4", 0, 14, 0, 0, 0, nullptr},
    {"(2+3)*4", 0, 20, 0, 0, 0, nullptr},
    {"10-4-3", 0, 3, 0, 0, 0, nullptr},
    {"8/4/2", 0, 1, 0, 0, 0, nullptr},
    {"2*(3+4)^2", 0, 98, 0, 0, 0, nullptr},
    {"2^3^2", 0, 64, 0, 0, 0, nullptr},
    {"-2^2", 0, 4, 0, 0, 0, nullptr},
    {"2^-1", 0, 0.5, 0, 0, 0, nullptr},
    {"--3", 0, 3, 0, 0, 0, nullptr},
    {"-(2+3)", 0, -5, 0, 0, 0, nullptr},
    {"1.2.3", 0, 1.2, 0, 0, 0, nullptr},
    {".5+5.", 0, 5.5, 0, 0, 0, nullptr},
    {"PI*2-Pi-pi", 0, 0, 0, 0, 0, nullptr},
    // powers and their errors
    {"2^-0.5", 0, 11, 11, 6, 0, nullptr},
    {"(-8)^0.5", 0, Egal, 2, 8, 0, PotenzText.c_str()},
    {"10^400", 0, Egal, 2, 6, 0, PotenzText.c_str()},
    {"2^", 0, 54, 54, 2, 0, nullptr},
    // functions, their argument errors and degree mode
    {"sqrt(16)+SQRT(9)", 0, 7, 0, 0, 0, nullptr},
    {"log(1000)+LN(1)", 0, 3, 0, 0, 0, nullptr},
    {"sqrt(-4)", 0, 1, 0, 0, 0, SqrtText.c_str()},
    {"log(0)", 0, 1, 0, 0, 0, "Ungültiges Argument in Funktion LOG"},
    {"ln(-1)+1", 0, 2, 0, 0, 0, "Ungültiges Argument in Funktion LN"},
    {"sqrt()", 0, 0, 0, 0, 0, nullptr},
    {"sin(180)", 1, 0, 0, 0, 0, nullptr},
    {"sin(90)", 1, 1, 0, 0, 0, nullptr},
    {"COS(60)", 1, 0.5, 0, 0, 0, nullptr},
    {"sin(0.000001)", 0, 0, 0, 0, 0, nullptr},
    {"cos(pi)", 0, -1, 0, 0, 0, nullptr},
    {"Sqrt(4)", 0, 32, 32, 5, 0, nullptr},
    {"sqrt", 0, 31, 31, 4, 0, nullptr},
    {"pi(2)", 0, 30, 30, 3, 0, nullptr},
    {"sqrt=2", 0, 31, 31, 5, 0, nullptr},
    {"sqrt(4", 0, 6, 6, 6, 0, nullptr},
    {"sqrt(", 0, 20, 20, 5, 0, nullptr},
    // comments, several statements and lines
    {"a=3;b=4;sqrt(a*a+b*b)", 0, 5, 0, 0, 0, nullptr},
    {"a=3\nb=4\nsqrt(a*a+b*b)", 0, 5, 0, 0, 0, nullptr},
    {"a=3 # L\xe4nge\r\nb=4\r\nsqrt(a*a+b*b) # Ergebnis", 0, 5, 0, 0, 0, nullptr},
    {"a=2;a=a+1;a", 0, 3, 0, 0, 0, nullptr},
    {"a=b=2;a*b", 0, 4, 0, 0, 0, nullptr},
    {"#nur Kommentar", 0, 0, 0, 0, 0, nullptr},
    {"3;", 0, 3, 0, 0, 0, nullptr},
    {"3;;", 0, 3, 0, 0, 0, nullptr},
    {"3\n", 0, 3, 0, 0, 0, nullptr},
    {"3\n\n;\n", 0, 3, 0, 0, 0, nullptr},
    {"3   ", 0, 3, 0, 0, 0, nullptr},
    {"   ", 0, 0, 0, 0, 0, nullptr},
    {"", 0, 0, 0, 0, 0, nullptr},
    // every error code with its position and line
    {"1/0", 0, 1, 1, 3, 0, nullptr},
    {"*3", 0, Egal, 3, 1, 0, nullptr},
    {"3, 4", 0, 4, 5, 2, 0, nullptr},
    {"2\xe4", 0, 2, 5, 2, 0, nullptr},
    {"(2+3", 0, 7, 7, 4, 0, nullptr},
    {Riesig.c_str(), 0, Egal, 12, 401, 0, nullptr},
    {"2 3", 0, 2, 20, 3, 0, nullptr},
    {"a=", 0, 20, 20, 2, 0, nullptr},
    {"x+1", 0, 33, 32, 2, 0, nullptr},
    {"2+", 0, 40, 40, 2, 0, nullptr},
    {"2-", 0, 41, 41, 2, 0, nullptr},
    {"2*", 0, 42, 42, 2, 0, nullptr},
    {"2/", 0, 43, 43, 2, 0, nullptr},
    {"(", 0, 46, 46, 1, 0, nullptr},
    {"-", 0, 57, 57, 1, 0, nullptr},
    {"a=1\nb=2\nc=1/0\nd=4", 0, 4, 1, 14, 3, nullptr}, // found at the line break
    {"x\n", 0, 32, 32, 2, 1, nullptr},
    {"a=1\nb=2\nc=1/0", 0, 1, 1, 13, 2, nullptr},
    {"x+1/0", 0, Egal, 32, 2, 0, nullptr},
};
// clang-format on

} // namespace

TEST(RechnerAuswertung, JederFallGibtWertFehlerStelleUndLaufzeitFehler) {
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.text);
        TRuntimeError halter;
        TCalculator rechner(&halter);
        double wert = rechner.Calculate(f.text, f.grad);
        int position = -1;
        int zeile = -1;
        EXPECT_EQ(rechner.GetError(&position, &zeile), f.code);
        if (!std::isnan(f.wert)) {
            EXPECT_NEAR(wert, f.wert, 1e-9);
        }
        if (f.code != 0) {
            EXPECT_EQ(position, f.position);
            EXPECT_EQ(zeile, f.zeile);
        }
        if (f.laufzeitFehler) {
            EXPECT_EQ(halter.Zustand, 1);
            EXPECT_EQ(halter.GetErrorString(), Utf8NachAnsi(f.laufzeitFehler));
        } else {
            EXPECT_EQ(halter.Zustand, 0);
            EXPECT_EQ(halter.GetErrorString(), "Ok");
        }
    }
}

// The take-off dialog evaluates the definitions, resets and evaluates the formula on the same
// calculator: variables survive, positions start again, the holder keeps its error.
TEST(RechnerAuswertung, DefinitionenUndFormelAufEinemRechner) {
    TRuntimeError halter;
    TCalculator rechner(&halter);
    rechner.Calculate("l=4.5\nb=2.25\nw=sqrt(-1)", 1);
    int position = -1;
    int zeile = -1;
    EXPECT_EQ(rechner.GetError(&position, &zeile), 0);
    EXPECT_EQ(halter.Zustand, 1);

    rechner.Reset();
    EXPECT_NEAR(rechner.Calculate("l*b*w+sin(30)", 1), 4.5 * 2.25 + 0.5, 1e-9);
    EXPECT_EQ(halter.Zustand, 1);

    rechner.Reset();
    rechner.Calculate("l*b\nq", 0);
    EXPECT_EQ(rechner.GetError(&position, &zeile), 32);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(zeile, 1);

    halter.Reset();
    EXPECT_EQ(halter.Zustand, 0);
    EXPECT_EQ(halter.GetErrorString(), "Ok");
    EXPECT_EQ(halter.Standardtext, Utf8NachAnsi("Kein Fehler"));

    char klein[6];
    halter.SetError("Division");
    halter.GetErrorString(klein, sizeof klein);
    EXPECT_STREQ(klein, "Divis");
}

TEST(RechnerAuswertung, FehlertexteNachCode) {
    TCalculator rechner;
    const std::pair<int, const char*> texte[] = {
        {20, "Eingabefehler"},
        {5, "unbekanntes Zeichen"},
        {6, ") erwartet, Funktion"},
        {7, ") erwartet"},
        {40, "Eingabefehler"},
        {43, "Eingabefehler"},
        {46, "keine Fortsetzung nach ("},
        {1, "Division durch 0"},
        {2, "Überlauf"},
        {11, "negativer, nicht ganzzahliger Exponent"},
        {12, "zu große/kleine Zahl in der Eingabe"},
        {32, "Name nicht definiert"},
        {30, "Eingabefehler Funktionsdefinition"},
        {31, "keine Variable"},
        {3, "unbekannte Ursache"},
        {54, "unbekannte Ursache"},
        {3, "unbekannte Ursache"},
    };
    for (const auto& [code, text] : texte) {
        EXPECT_EQ(rechner.FehlerText(code), Utf8NachAnsi(text)) << code;
    }
}

// Hostile input ends as an input error, never in a crash: deep nesting, a calculator without
// a holder, a second text without Reset.
TEST(RechnerAuswertung, FeindlicheEingabeEndetAlsFehler) {
    TCalculator rechner;
    std::string tief(20000, '(');
    tief += "1";
    rechner.Calculate(tief.c_str(), 0);
    EXPECT_EQ(rechner.GetError(nullptr, nullptr), 20);

    rechner.Reset();
    std::string minus(20000, '-');
    minus += "1";
    rechner.Calculate(minus.c_str(), 0);
    EXPECT_EQ(rechner.GetError(nullptr, nullptr), 20);

    TCalculator ohneHalter;
    EXPECT_EQ(ohneHalter.Calculate("sqrt(-9)", 0), 1.0);
    EXPECT_EQ(ohneHalter.EigenerFehler().Zustand, 1);
    EXPECT_EQ(ohneHalter.Calculate("2", 0), 0.0); // reading goes on after the first text
    EXPECT_EQ(ohneHalter.GetError(nullptr, nullptr), 0);
    EXPECT_EQ(ohneHalter.Calculate(nullptr, 0), 0.0);
}
