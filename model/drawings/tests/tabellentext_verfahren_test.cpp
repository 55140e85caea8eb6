// The rows show the values of the method in force: the heating-period method when the output
// setting asks for it (value 1), else the variant's own method index and annual column. No
// row changes the variant, whatever the output setting holds.
#include "model/drawings/tests/tabellentext_beispiel.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace tabellenbeispiel;

namespace {

constexpr double Schwelle = 1000;

// Every row function of both tables once.
void AlleZeilen(TBeispiel& b, TZellen& z) {
    TGesamtProjekt* p = b.projekt.get();
    FormatFassadenDaten(p, *b.fassade, z.Zellen(), Schwelle);
    FormatFassadenBauteilDaten(p, *b.fassade, TTypNummer(0, 4), Schwelle, Bauteilarten, z.Zellen());
    FormatFassadenBauteilDaten(p, *b.fassade, TTypNummer(TTypNummer::Fenster, 2), Schwelle,
                               Bauteilarten, z.Zellen());
    FormatBauteilDaten(p, TTypNummer(0, 4), Bauteilarten, z.Zellen(), Schwelle);
    FormatBauteilDaten(p, TTypNummer(TTypNummer::Fenster, 2), Bauteilarten, z.Zellen(), Schwelle);
    FormatRBauteilDaten(p, *b.wand, Bauteilarten, z.Zellen(), Schwelle);
    FormatBauteilTabFassadenDaten(p, *b.fassade, z.Zellen(), Schwelle);
    FormatBauteilTabReferenzDaten(p, *b.wandtyp, z.Zellen(), Schwelle);
    FormatFensterTabReferenzDaten(p, *b.fenstertyp, z.Zellen(), Schwelle);
}

} // namespace

TEST(TabellentextVerfahren, ZeilenZeigenDasVerfahrenDerAusgabeOhneDieVarianteZuAendern) {
    TTrennzeichen trenner('.', ',');
    const struct {
        int16_t ausgabe;
        int32_t index;
        int32_t spalte;
        bool heizperiode; // per-method values of the heating-period method
        bool jahr13;      // annual values of the heating-period column
    } faelle[] = {
        {0, 0, 12, false, false}, // monthly method in force
        {0, 1, 13, true, true},   // heating-period method in force
        {1, 0, 12, true, true},   // output asks for the heating-period method
        {1, 1, 13, true, true},   //
        {2, 0, 12, false, false}, // any other output value asks for nothing
        {2, 1, 13, true, true},   //
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Ausgabeverfahren " << f.ausgabe << ", Index " << f.index
                                        << ", Spalte " << f.spalte);
        TBeispiel b;
        b.v->Ausgabeverfahren = f.ausgabe;
        b.v->Verfahrensindex = f.index;
        b.v->Jahresspalte = f.spalte;

        TZellen fassade;
        FormatFassadenDaten(b.projekt.get(), *b.fassade, fassade.Zellen(), Schwelle);
        EXPECT_EQ(fassade[7], f.heizperiode ? "1.3E+04 " : "1.235E+04 ");
        EXPECT_EQ(fassade[8], f.heizperiode ? "52,0 " : "61,7 ");
        EXPECT_EQ(fassade[9], f.jahr13 ? "1.100,0 " : "1.234,6 ");
        EXPECT_EQ(fassade[14], f.heizperiode ? "2.100 " : "876 ");
        EXPECT_EQ(fassade[15], f.heizperiode ? "52,5 " : "17,5 ");

        TZellen wand;
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, TTypNummer(0, 4), Schwelle,
                                   Bauteilarten, wand.Zellen());
        EXPECT_EQ(wand[7], f.heizperiode ? "290,50 " : "157,86 ");
        EXPECT_EQ(wand[9], f.heizperiode ? "54,3 " : "45,7 ");
        // The transparent-insulation gains have no heating-period value.
        EXPECT_EQ(wand[14], f.jahr13 ? " -- " : "250,0 ");
        EXPECT_EQ(wand[15], f.jahr13 ? " -- " : "5,0 ");

        TZellen fenster;
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, TTypNummer(TTypNummer::Fenster, 2),
                                   Schwelle, Bauteilarten, fenster.Zellen());
        EXPECT_EQ(fenster[7], f.heizperiode ? " 3500 " : " 3284 ");
        EXPECT_EQ(fenster[14], f.heizperiode ? "800 " : "876 ");
        EXPECT_EQ(fenster[15], f.heizperiode ? "20,0 " : "17,5 ");

        TZellen summe;
        FormatBauteilTabReferenzDaten(b.projekt.get(), *b.wandtyp, summe.Zellen(), Schwelle);
        EXPECT_EQ(summe[11], f.heizperiode ? " 351 " : " 200 ");
        EXPECT_EQ(summe[12], f.heizperiode ? " 1,4 " : " 1,0 ");

        // Every row function leaves the whole variant record as it was.
        std::vector<unsigned char> vorher(sizeof(TProjektDaten));
        std::memcpy(vorher.data(), &b.v->Abbild(), vorher.size());
        TZellen z;
        AlleZeilen(b, z);
        EXPECT_EQ(std::memcmp(vorher.data(), &b.v->Abbild(), vorher.size()), 0);
        EXPECT_EQ(b.v->Verfahrensindex, f.index);
        EXPECT_EQ(b.v->Jahresspalte, f.spalte);
    }
}
