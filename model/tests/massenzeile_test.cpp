// Mass take-off lines: found by the exact material name.
#include "model/massen.h"

#include "platform/kern/container.h"

#include <gtest/gtest.h>

TEST(Massenzeile, NeueZeileMeldetMinusEinsBisZurErmittlung) {
    TBaustoffSumme z;
    EXPECT_EQ(z.Name, "");
    EXPECT_EQ(z.Flaeche, -1.0);
    EXPECT_EQ(z.Volumen, -1.0);
    EXPECT_EQ(z.Masse, -1.0);
}

TEST(Massenzeile, NamenUnterscheidenGrossUndKleinschreibungNachBytes) {
    // Rows: name a, name b, a == b, a < b.
    struct Fall {
        const char* a;
        const char* b;
        bool gleich, kleiner;
    };
    const Fall faelle[] = {
        {"Beton", "Beton", true, false},
        {"beton", "Beton", false, false},
        {"Beton", "beton", false, true},
        {"Ziegel", "\xc4ltere Schicht", false, true}, // byte 0xC4 sorts after ASCII
        {"", "Kalk", false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " / " + f.b);
        EXPECT_EQ(TBaustoffSumme(f.a) == TBaustoffSumme(f.b), f.gleich);
        EXPECT_EQ(TBaustoffSumme(f.a) < TBaustoffSumme(f.b), f.kleiner);
    }

    // The take-off adds to the line of an equal name: two spellings give two lines.
    TSListImp<TBaustoffSumme> liste;
    for (const char* name : {"Kalkputz", "kalkputz", "Kalkputz"}) {
        TBaustoffSumme z(name);
        if (!liste.HasMember(z)) {
            liste.Add(z);
        }
    }
    EXPECT_EQ(liste.GetItemsInContainer(), 2);
    TBaustoffSumme kopie = liste[0];
    kopie.Masse = 12.5;
    EXPECT_EQ(liste[0].Masse, -1.0);
}
