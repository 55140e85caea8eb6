// The generator of the constant tables accepts a well-formed CSV file and stops the build on
// any cell, row or count that does not fit the table's shape.
#include "testing/test_hilfen.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

int Erzeugen(const TTestVerzeichnis& verzeichnis, const std::string& csv, int zeilen, int spalten,
             int kennspalten) {
    TextAlsDatei(verzeichnis.Datei("t.csv"), csv);
    const std::string befehl = std::string("'") + KV_TABELLEN_GENERATOR + "' '" +
                               verzeichnis.Datei("t.csv") + "' '" + verzeichnis.Datei("t.cpp") +
                               "' Tab " + std::to_string(zeilen) + " " + std::to_string(spalten) +
                               " " + std::to_string(kennspalten) + " 2>/dev/null";
    return std::system(befehl.c_str());
}

TEST(TabellenGenerator, GueltigeDatei) {
    TTestVerzeichnis v;
    ASSERT_EQ(Erzeugen(v,
                       "# Tabelle\n# Quelle: Test\nA_N,x,y\r\n100,2.5,?\n\n150\\ , -1 ,3\n"
                       "# Ende\n",
                       2, 2, 1),
              0);
    const std::string text = DateiAlsText(v.Datei("t.cpp"));
    EXPECT_NE(text.find("const double Tab[4] = {"), std::string::npos) << text;
    EXPECT_NE(text.find("2.5, WertUnbekannt, // 100"), std::string::npos) << text;
    // A label ending in a backslash must not continue the comment onto the next row.
    EXPECT_NE(text.find("-1.0, 3.0, // 150/"), std::string::npos) << text;
}

TEST(TabellenGenerator, FehlerHaltenDenBauAn) {
    const char* kopf = "# Tabelle\nA_N,x,y\n";
    const std::string faelle[] = {
        "100,1,2\n",                   // a row missing
        "100,1,2\n150,3,4\n200,5,6\n", // a row too many
        "100,1,2,3\n150,3,4\n",        // a cell too many
        "100,1\n150,3,4\n",            // a cell too few
        "100,1,2\n150,3,\n",           // an empty cell
        "100,1,2\n150,3,4,\n",         // a trailing comma
        "100,1,2\n150,3,4,5\n",        // decimal comma
        "100,1,abc\n150,3,4\n",        // text
        "100,1,nan\n150,3,4\n",        // not a number
        "100,1,inf\n150,3,4\n",        // infinite
        "100,1,1.5x\n150,3,4\n",       // trailing characters
        "100,1,0x10\n150,3,4\n",       // hexadecimal
        "100,1,??\n150,3,4\n",         // not the marker
    };
    for (const auto& f : faelle) {
        TTestVerzeichnis v;
        EXPECT_NE(Erzeugen(v, kopf + f, 2, 2, 1), 0) << f;
    }
    TTestVerzeichnis v;
    EXPECT_NE(Erzeugen(v, "# nur Kommentar\n", 1, 1, 0), 0);
    EXPECT_NE(Erzeugen(v, "a\n1\n", 0, 1, 0), 0);
}

} // namespace
