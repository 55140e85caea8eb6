// A row that names a placed element or a type that is not in the variant writes no cell and
// says so; a summary row adds only the uses whose elements are there.
#include "model/drawings/tests/tabellentext_beispiel.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tabellenbeispiel;

// Each case prepares a fresh example, then calls one row function that must return false and leave
// all sixteen cells at alt.
TEST(TabellentextFehlendeElemente, ZeileOhneElementOderTypBleibtUngeschrieben) {
    constexpr double t = 1000;
    // Number 99 belongs to no element of the example, whose walls are 4 and 5 and whose window is
    // 2.
    const TTypNummer fehlendesBauteil(0, 99), fehlendesFenster(TTypNummer::Fenster, 99);
    const TTypNummer wand(0, 4), fenster(TTypNummer::Fenster, 2);
    const struct {
        const char* name;
        std::function<void(TBeispiel&)> vorbereiten;
        std::function<bool(TBeispiel&, char**)> zeile;
    } faelle[] = {
        {"Huelltabelle, Bauteil fehlt", [](TBeispiel&) {},
         [&](TBeispiel& b, char** z) {
             return FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, fehlendesBauteil, t,
                                               Bauteilarten, z);
         }},
        {"Huelltabelle, Fenster fehlt", [](TBeispiel&) {},
         [&](TBeispiel& b, char** z) {
             return FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, fehlendesFenster, t,
                                               Bauteilarten, z);
         }},
        {"Huelltabelle, Bauteiltyp fehlt", [](TBeispiel& b) { b.wand->Typ = nullptr; },
         [&](TBeispiel& b, char** z) {
             // Here the element exists but its Typ pointer was cleared in preparation, and the row
             // must still refuse.
             return FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, wand, t, Bauteilarten,
                                               z);
         }},
        {"Huelltabelle, Fenstertyp fehlt", [](TBeispiel& b) { b.fenster->Typ = nullptr; },
         [&](TBeispiel& b, char** z) {
             return FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, fenster, t,
                                               Bauteilarten, z);
         }},
        {"Bauteiltabelle, Bauteil fehlt", [](TBeispiel&) {},
         [&](TBeispiel& b, char** z) {
             return FormatBauteilDaten(b.projekt.get(), fehlendesBauteil, Bauteilarten, z, t);
         }},
        {"Bauteiltabelle, Fenster fehlt", [](TBeispiel&) {},
         [&](TBeispiel& b, char** z) {
             return FormatBauteilDaten(b.projekt.get(), fehlendesFenster, Bauteilarten, z, t);
         }},
        {"Bauteiltabelle, Bauteiltyp fehlt", [](TBeispiel& b) { b.wand->Typ = nullptr; },
         [&](TBeispiel& b, char** z) {
             return FormatBauteilDaten(b.projekt.get(), wand, Bauteilarten, z, t);
         }},
        {"Bauteiltabelle, Fenstertyp fehlt", [](TBeispiel& b) { b.fenster->Typ = nullptr; },
         [&](TBeispiel& b, char** z) {
             return FormatBauteilDaten(b.projekt.get(), fenster, Bauteilarten, z, t);
         }},
        {"Bauteil nicht in der Variante", [](TBeispiel&) {},
         [&](TBeispiel& b, char** z) {
             // A placed wall that points at the example's type but is not in the variant's list;
             // the row fails even though its type is known.
             TPBauteil fremd;
             fremd.Nummer = 99;
             fremd.Typ = b.wandtyp;
             return FormatRBauteilDaten(b.projekt.get(), fremd, Bauteilarten, z, t);
         }},
        {"Bauteil ohne Typ", [](TBeispiel& b) { b.wand->Typ = nullptr; },
         [&](TBeispiel& b, char** z) {
             return FormatRBauteilDaten(b.projekt.get(), *b.wand, Bauteilarten, z, t);
         }},
        {"Projekt ohne aktuelle Variante",
         [](TBeispiel& b) { b.projekt->AktuellesProjekt = nullptr; },
         [&](TBeispiel& b, char** z) {
             // With AktuellesProjekt cleared, the row has no variant to read.
             return FormatFassadenDaten(b.projekt.get(), *b.fassade, z, t);
         }},
        {"kein Projekt", [](TBeispiel&) {},
         [&](TBeispiel& b, char** z) {
             return FormatBauteilTabReferenzDaten(nullptr, *b.wandtyp, z, t);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TBeispiel b;
        // Preparation runs on the new example before the row is formatted, so each case changes
        // only its own copy.
        f.vorbereiten(b);
        TZellen z;
        EXPECT_FALSE(f.zeile(b, z.Zellen()));
        for (int i = 0; i < TZellen::Anzahl; ++i) {
            EXPECT_EQ(z[i], "alt") << "Zelle " << i;
        }
    }
}

TEST(TabellentextFehlendeElemente, SummenzeileUebergehtVerwendungOhneElement) {
    TTrennzeichen trenner('.', ',');
    TBeispiel b;
    // Uses whose elements do not exist. The sums below still cover only walls 4 and 5: areas
    // 456.78 + 543.21 = 999.99 and H_T 157.86 + 42.14 = 200.
    b.wandtyp->Verwendungen.Add(TTypNummer(0, 99));
    b.fenstertyp->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, 98));

    TZellen bauteil;
    ASSERT_TRUE(FormatBauteilTabReferenzDaten(b.projekt.get(), *b.wandtyp, bauteil.Zellen(), 1000));
    EXPECT_EQ(bauteil[9], " 999,99 ");
    EXPECT_EQ(bauteil[11], " 200 ");

    TZellen fenster;
    ASSERT_TRUE(
        FormatFensterTabReferenzDaten(b.projekt.get(), *b.fenstertyp, fenster.Zellen(), 1000));
    // Areas keep the fixed format below the largest of a building, whatever the threshold.
    EXPECT_EQ(fenster[9], " 2.345,60 ");
    // The window's H_T[0] of 3283.84, rounded to a whole number.
    EXPECT_EQ(fenster[11], "  3284 ");

    // A type without placed elements: zero sums and zero shares.
    TRBauteil leer;
    std::strcpy(leer.Name, "Leer");
    TZellen z;
    // A type without any placed element is still written, unlike the missing-element cases.
    ASSERT_TRUE(FormatBauteilTabReferenzDaten(b.projekt.get(), leer, z.Zellen(), 1000));
    EXPECT_EQ(z[9], " 0,00 ");
    EXPECT_EQ(z[10], " 0,0 ");
    EXPECT_EQ(z[11], "   0 ");
    EXPECT_EQ(z[12], " 0,0 ");
}
