// Every cell of the rows of the envelope table and of the component table for one computed
// variant, under both separator settings: fixed-point numbers take the user's separators,
// numbers at or above the threshold keep the point of "%5.4G", and cells a row does not fill
// keep what the caller left in them.
#include "model/drawings/tests/tabellentext_beispiel.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace tabellenbeispiel;

namespace {

// Threshold of the row calls. The facade's H_T[0] of 12345.6 lies above it and is expected as
// 1.235E+04 with a literal point, which MitTrennzeichen leaves alone under both settings.
constexpr double Schwelle = 1000;

// '#' stands for the decimal separator, '~' for the thousands separator.
std::string MitTrennzeichen(std::string text, char tausender, char dezimal) {
    // Example: "1~234#6 " becomes "1.234,6 " under ('.', ',') and "1,234.6 " under (',', '.').
    for (char& c : text) {
        if (c == '#') {
            c = dezimal;
        } else if (c == '~') {
            c = tausender;
        }
    }
    return text;
}

// A row name, the call that fills the cells, and the expected cell texts with # and ~ standing for
// the separators.
struct TGoldeneZeile {
    const char* name;
    std::function<bool(TBeispiel&, char**)> zeile;
    // The component-table rows list 13 entries, so cells 13 to 15 are the ones checked against
    // alt.
    std::vector<std::string> erwartet; // cells 0 ... ; cells behind stay "alt"
};

std::vector<TGoldeneZeile> Zeilen() {
    // Some rows expect this placeholder with two trailing spaces, others " -- " with one; the
    // lists keep both forms as they are.
    const std::string strich = " --  ";
    return {
        {"Fassadenzeile der Huelltabelle",
         [](TBeispiel& b, char** z) {
             return FormatFassadenDaten(b.projekt.get(), *b.fassade, z, Schwelle);
         },
         {" Fassade", " " + Sued + "fassade", " " + Sued, "999#99 ", "33#3 ", "0#457 ", strich,
          "1.235E+04 ", "61#7 ", "1~234#6 ", " ", " -- ", "0#36 ", " -- ", "876 ", "17#5 "}},
        {"Bauteilzeile der Huelltabelle",
         [](TBeispiel& b, char** z) {
             return FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, TTypNummer(0, 4),
                                               Schwelle, Bauteilarten, z);
         },
         {"  Wand gegen " + Aussen + "luft", " " + Aussen + "wand Nord", " " + Sued, "456#78 ",
          "15#2 ", "0#346 ", "1#00 ", "157#86 ", "0#8 ", "45#7 ", " ", "0#60 ", "0#36 ", "12#3 ",
          "250#0 ", "5#0 "}},
        {"Fensterzeile der Huelltabelle",
         [](TBeispiel& b, char** z) {
             return FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade,
                                               TTypNummer(TTypNummer::Fenster, 2), Schwelle,
                                               Bauteilarten, z);
         },
         {" Fenster", " Fenster " + Sued, " " + Sued, "2~345#60 ", "78#2 ", "1#400 ", "1#00 ",
          " 3284 ", "16#4 ", " -- ", " ", " 0#60 ", " 0#72 ", " 1~234#5 ", "876 ", "17#5 "}},
        {"Bauteilzeile der Bauteiltabelle",
         [](TBeispiel& b, char** z) {
             return FormatBauteilDaten(b.projekt.get(), TTypNummer(0, 4), Bauteilarten, z,
                                       Schwelle);
         },
         {"  AW ", "  Wand gegen " + Aussen + "luft", " " + Aussen + "wand Nord",
          " " + Aussen + "luft", "1#20 ", "2#72 ", "0#35 ", "0#346 ", "1#00 ", "456#78 ", "15#2 ",
          "157#86 ", "0#8 "}},
        {"Fensterzeile der Bauteiltabelle",
         [](TBeispiel& b, char** z) {
             return FormatBauteilDaten(b.projekt.get(), TTypNummer(TTypNummer::Fenster, 2),
                                       Bauteilarten, z, Schwelle);
         },
         {"  F ", " Fenster", " Fenster " + Sued, "  -- ", strich, strich, "1#70 ", "1#400 ",
          "1#00 ", "2~345#60 ", "78#2 ", " 3284 ", "16#4 "}},
        {"Fassadenzeile der Bauteiltabelle",
         [](TBeispiel& b, char** z) {
             return FormatBauteilTabFassadenDaten(b.projekt.get(), *b.fassade, z, Schwelle);
         },
         {" ", " Fassade", " " + Sued + "fassade", "  -- ", strich, strich, strich, strich, strich,
          "999#99 ", "33#3 ", "1.235E+04 ", "61#7 "}},
        {"Summenzeile eines Bauteiltyps",
         [](TBeispiel& b, char** z) {
             return FormatBauteilTabReferenzDaten(b.projekt.get(), *b.wandtyp, z, Schwelle);
         },
         {" ", " Bauteilaufbau", " " + Aussen + "wand Typ A", "  -- ", strich, strich, strich,
          strich, strich, " 999#99 ", " 33#3 ", " 200 ", " 1#0 "}},
        {"Summenzeile eines Fenstertyps",
         [](TBeispiel& b, char** z) {
             return FormatFensterTabReferenzDaten(b.projekt.get(), *b.fenstertyp, z, Schwelle);
         },
         {" ", " Bauteilaufbau", " Holzfenster", "  -- ", strich, strich, strich, strich, strich,
          " 2~345#60 ", " 78#2 ", "  3284 ", " 16#4 "}},
    };
}

} // namespace

// Runs every golden row under both separator settings.
TEST(TabellentextGoldeneZeilen, JedeZelleUnterBeidenTrennzeichen) {
    const struct {
        char tausender;
        char dezimal;
    } einstellungen[] = {{'.', ','}, {',', '.'}};
    for (const auto& e : einstellungen) {
        // The separator object lives for one setting; its end restores '.' and ','.
        TTrennzeichen trenner(e.tausender, e.dezimal);
        for (const TGoldeneZeile& zeile : Zeilen()) {
            SCOPED_TRACE(std::string(zeile.name) + " mit Dezimalzeichen " + e.dezimal);
            // A fresh example and fresh cells per row, so one row's output never fills the cells
            // checked for another.
            TBeispiel b;
            TZellen zellen;
            // A row that returns false would leave every cell at alt, so the test stops there.
            ASSERT_TRUE(zeile.zeile(b, zellen.Zellen()));
            for (int i = 0; i < TZellen::Anzahl; ++i) {
                // Cells past the expected list must still read alt; the others get the setting's
                // separators put in.
                const std::string erwartet =
                    i < int(zeile.erwartet.size())
                        ? MitTrennzeichen(zeile.erwartet[std::size_t(i)], e.tausender, e.dezimal)
                        : "alt";
                EXPECT_EQ(zellen[i], erwartet) << "Zelle " << i;
            }
        }
    }
}
