// What the catalogue browsers show of a material's date and fire classes.
#include "model/physics/baustoff.h"

#include <gtest/gtest.h>
#include <string>

TEST(BaustoffKatalogTexte, DateAndFireClasses) {
    struct Datum {
        int16_t jahr, monat;
        const char* text;
    };
    // Year 0 shows "-" whatever the month; otherwise the month is padded to two digits before the
    // year.
    const Datum daten[] = {{0, 5, "-"}, {2003, 7, "07/2003"}, {2004, 12, "12/2004"}};
    for (const Datum& d : daten) {
        TBaustoff b;
        b.Jahr = d.jahr;
        b.Monat = d.monat;
        EXPECT_EQ(b.DatumText(), d.text);
    }
    // Indices 1 to 6 name a class; 0 and the out-of-range 7 both give "k.A.".
    const char* klassen[] = {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB", "k.A."};
    for (int16_t i = 0; i < 8; ++i) {
        TBaustoff b;
        b.Baustoffklasse = i;
        EXPECT_STREQ(b.BaustoffklasseText(), klassen[i]) << i;
    }
    const char* widerstand[] = {"k.A.", "F30", "F60", "F90",  "F120", "F180",
                                "W30",  "W60", "W90", "W120", "W180", "k.A."};
    // Indices 1 to 10 name a resistance class; 0 and 11 give "k.A.".
    for (int16_t i = 0; i < 12; ++i) {
        TBaustoff b;
        b.Feuerwiderstandsklasse = i;
        EXPECT_STREQ(b.FeuerwiderstandsklasseText(), widerstand[i]) << i;
    }
    TBaustoff b;
    // A negative index falls back to "k.A." as well.
    b.Baustoffklasse = -1;
    EXPECT_STREQ(b.BaustoffklasseText(), "k.A.");
}
