// The texts chosen by kind: facade kinds, boundaries of component kinds, orientations, the
// permitted U-values of components and windows by the kind of building work, and the
// placeholders of values that do not apply. Cells are cut to the caller's buffer size.
#include "model/drawings/tests/tabellentext_beispiel.h"

#include "platform/kern/text.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace tabellenbeispiel;

namespace {

// Threshold passed to every row call. The facade's H_T of 12345.6 lies above it, so cell 7 comes
// out in exponent form; in the truncation test below it is cut to five characters and reads 1.235.
constexpr double Schwelle = 1000;

// Turns the UTF-8 texts of the case tables into the single-byte encoding the rows write, so the
// expectations can stay readable in the source.
std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

// Settings of the building work that decide which permitted values a row shows.
enum class Bau { Neubau, NeubauKlein, Aenderung, AenderungNachAV, ErweiterungKlein };

// Maps each kind of building work onto the variant fields the rows read. Neubau and NeubauKlein
// set Baumassnahme 0 and the other three set 1. Only ErweiterungKlein sets ArtBestandsmassnahme 1,
// only AenderungNachAV sets BestandNachAV, and ErweiterungMin30 is 1 in every case.
void Setzen(TProjekt& v, Bau bau) {
    v.Baumassnahme = bau == Bau::Neubau || bau == Bau::NeubauKlein ? 0 : 1;
    v.ArtBestandsmassnahme = bau == Bau::ErweiterungKlein ? 1 : 0;
    v.BestandNachAV = bau == Bau::AenderungNachAV;
    v.ErweiterungMin30 = 1;
    // The two small kinds get V_e 80 with KleinesGebaeude set, the others V_e 800 with it clear,
    // so volume and flag always agree.
    const bool klein = bau == Bau::NeubauKlein || bau == Bau::ErweiterungKlein;
    v.V_e = klein ? 80 : 800;
    v.KleinesGebaeude = klein;
}

} // namespace

// Checks the text that names the facade kind, in cell 0 of the envelope row and cell 1 of the
// component-table facade row. Art 0 picks one of two texts by IstFassade, Art 1 by Erdreich and
// Art 2 by UnbeheizterRaum; Erdreich 0 and 2 give the same text. A sub-kind past the table
// (Erdreich 7, UnbeheizterRaum 3) gives the placeholder, and so does Art 4 even with IstFassade
// set.
TEST(TabellentextArtenGrenzen, ArtDerFassade) {
    // Fixes ',' as decimal and '.' as thousands separator while the test runs; the expected 0,36
    // depends on it.
    TTrennzeichen trenner('.', ',');
    const struct {
        int16_t art;
        uint8_t istFassade;
        int16_t erdreich;
        int16_t unbeheizt;
        const char* text; // UTF-8
    } faelle[] = {
        {0, 1, 0, 0, "Fassade"},
        {0, 0, 0, 0, "Hüllfläche"},
        {1, 0, 0, 0, "Bodenplatte auf Erdreich"},
        {1, 0, 2, 0, "Bodenplatte auf Erdreich"},
        {1, 0, 3, 0, "Aufgeständerte Bodenplatte"},
        {1, 0, 4, 0, "Beheizter Keller"},
        {1, 0, 5, 0, "Unbeheizter Keller"},
        {1, 0, 6, 0, "Teiweise beheizter Keller"},
        {1, 0, 7, 0, " -- "},
        {2, 0, 0, 0, "Hüllfläche zu unbeheiztem Raum"},
        {2, 0, 0, 1, "Hüllfläche zu niedrig beheiztem Raum"},
        {2, 0, 0, 2, "Hüllfläche zu unbeheiztem Glasvorbau"},
        {2, 0, 0, 3, " -- "},
        {3, 0, 0, 0, "Gebäudetrennwand"},
        {4, 1, 0, 0, " -- "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Art " << f.art << ", Erdreich " << f.erdreich
                                        << ", unbeheizter Raum " << f.unbeheizt);
        // A fresh example per case, so the fields set for one case never reach the next.
        TBeispiel b;
        b.fassade->Art = f.art;
        b.fassade->IstFassade = f.istFassade;
        b.fassade->Erdreich = f.erdreich;
        b.fassade->UnbeheizterRaum = f.unbeheizt;
        TZellen huelle, bauteile, element;
        FormatFassadenDaten(b.projekt.get(), *b.fassade, huelle.Zellen(), Schwelle);
        FormatBauteilTabFassadenDaten(b.projekt.get(), *b.fassade, bauteile.Zellen(), Schwelle);
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, TTypNummer(0, 4), Schwelle,
                                   Bauteilarten, element.Zellen());
        EXPECT_EQ(huelle[0], " " + A(f.text));
        EXPECT_EQ(bauteile[1], " " + A(f.text));
        // Orientation and shading belong to facades to outside air only.
        const bool aussen = f.art == 0;
        // Only Art 0 borders outside air, so only it shows the facade's orientation 0, written as
        // Süd; every other kind gets the placeholder in cell 2 of both rows.
        EXPECT_EQ(huelle[2], aussen ? A(" Süd") : " -- ");
        EXPECT_EQ(element[2], aussen ? A(" Süd") : " -- ");
        // Cells 11 and 13 of the facade row stay placeholders for every kind. Cell 12 shows 0,36
        // only for outside air; 0.36 is the product 0.9 × 0.8 × 0.5 of the example's three F_S
        // values.
        EXPECT_EQ(huelle[11], " -- ");
        EXPECT_EQ(huelle[12], aussen ? "0,36 " : " -- ");
        EXPECT_EQ(huelle[13], " -- ");
    }
}

// Checks the abbreviation in cell 0 and the boundary text in cell 3, on which the type row and the
// placed-component row must agree. Hinterlueftet adds the ventilated note only to kind 0, while
// kind 1 always carries it. For kind 4, Lage 0 to 4 choose both boundary and abbreviation, and
// Lage 5 gives placeholders in both cells.
TEST(TabellentextArtenGrenzen, GrenzeNachBauteilart) {
    TTrennzeichen trenner('.', ',');
    const struct {
        int16_t art;
        int16_t lage;
        uint8_t hinterlueftet;
        const char* kuerzel;
        const char* text; // UTF-8
    } faelle[] = {
        {0, 0, 0, "  AW ", " Außenluft"},
        {0, 0, 1, "  AW ", " Außenluft (Hinterlüftet)"},
        {1, 0, 0, "  AW ", " Außenluft (Hinterlüftet)"},
        {2, 0, 0, "  D ", " Außenluft"},
        {3, 0, 0, "  D ", " Außenluft nach oben"},
        {4, 0, 0, "  D ", " Außenluft nach oben"},
        {4, 1, 0, "  DL ", " Außenluft nach unten"},
        {4, 2, 0, "  D ", " nicht ausgebauter Dachraum"},
        {4, 3, 0, "  D ", " niedrig/unbeheizter Raum"},
        {4, 4, 0, "  G ", " niedrig/unbeheizter Raum"},
        {4, 5, 0, "  -- ", "  -- "},
        {5, 0, 0, "  G ", " Erdreich"},
        {6, 0, 0, "  AB ", " unbeheizter Raum"},
        {7, 0, 0, "  AB ", " Nachbargebäude"},
        {8, 0, 0, "  AT ", " Außenluft"}, // an outer door is not classed as a wall
        {9, 0, 0, "  AW ", " Außenluft"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Bauteilart " << f.art << ", Lage " << f.lage);
        TBeispiel b;
        b.wandtyp->Bauteilart = f.art;
        b.wandtyp->Lage = f.lage;
        b.wandtyp->Hinterlueftet = f.hinterlueftet;
        TZellen zeile, rzeile, element;
        // The type number pairs the changed kind with number 4, the placed wall b.wand. ASSERT
        // ends the whole test at the first case whose row is not written, since the later checks
        // would only see alt.
        ASSERT_TRUE(FormatBauteilDaten(b.projekt.get(), TTypNummer(f.art, 4), Bauteilarten,
                                       zeile.Zellen(), Schwelle));
        ASSERT_TRUE(
            FormatRBauteilDaten(b.projekt.get(), *b.wand, Bauteilarten, rzeile.Zellen(), Schwelle));
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, TTypNummer(f.art, 4), Schwelle,
                                   Bauteilarten, element.Zellen());
        for (const TZellen* z : {&zeile, &rzeile}) {
            EXPECT_EQ((*z)[0], f.kuerzel);
            // Cell 1 is the caller's own kind name, indexed by the kind and set off by two spaces,
            // so the name comes from the array passed in.
            EXPECT_EQ((*z)[1], "  " + std::string(Bauteilarten[f.art]));
            EXPECT_EQ((*z)[3], A(f.text));
        }
        // The element row of the envelope table shows the same kind name, but in cell 0.
        EXPECT_EQ(element[0], "  " + std::string(Bauteilarten[f.art]));
    }
}

// Cell 6 holds the permitted U-value. Under Aenderung both rows show U_max 0,35. Ausnahme 1 turns
// the type row into the hardship note while the placed row keeps 0,35, and a U_max of 0 gives
// placeholders even with Ausnahme set. Neubau and AenderungNachAV show no permitted value, and the
// small kinds show it only in the type row, never in the placed row.
TEST(TabellentextArtenGrenzen, ZulaessigerWertEinesBauteils) {
    TTrennzeichen trenner('.', ',');
    const std::string haertefall = A(" Härtefall: §§16,17 ");
    const struct {
        Bau bau;
        double u_max;
        int16_t ausnahme;
        std::string zeile;  // cell 6 of the component row
        std::string rzeile; // cell 6 of the row of a given placed component
    } faelle[] = {
        {Bau::Aenderung, 0.35, 0, "0,35 ", "0,35 "},
        {Bau::Aenderung, 0.35, 1, haertefall, "0,35 "},
        {Bau::Aenderung, 0, 1, " --  ", " --  "},
        {Bau::AenderungNachAV, 0.35, 0, " --  ", " --  "},
        {Bau::NeubauKlein, 0.35, 0, "0,35 ", " --  "},
        {Bau::ErweiterungKlein, 0.35, 1, haertefall, " --  "},
        {Bau::Neubau, 0.35, 0, " --  ", " --  "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Bau " << int(f.bau) << ", U_max " << f.u_max
                                        << ", Ausnahme " << f.ausnahme);
        TBeispiel b;
        // Setzen runs before the row calls, so each case overrides the example's alteration
        // settings with its own.
        Setzen(*b.v, f.bau);
        b.wandtyp->U_max = f.u_max;
        b.wandtyp->Ausnahme = f.ausnahme;
        TZellen zeile, rzeile;
        FormatBauteilDaten(b.projekt.get(), TTypNummer(0, 4), Bauteilarten, zeile.Zellen(),
                           Schwelle);
        FormatRBauteilDaten(b.projekt.get(), *b.wand, Bauteilarten, rzeile.Zellen(), Schwelle);
        EXPECT_EQ(zeile[6], f.zeile);
        EXPECT_EQ(rzeile[6], f.rzeile);
        // The row of a given placed component leaves the share cells to the caller.
        EXPECT_EQ(rzeile[10], "alt");
        EXPECT_EQ(rzeile[12], "alt");
        // Cell 11 shows the wall's H_T[0] of 157.86, the value of the monthly method the example
        // is set to.
        EXPECT_EQ(rzeile[11], "157,86 ");
    }
}

// Cell 6 of the window row holds the permitted value and cell 7 the window's own value.
// Massnahmen[0] or [1] gives U_wMax 1,70 with 1,400, which matches U_w 1.3 plus DeltaU 0.1.
// Massnahmen[2] gives U_gMax 1,10 with U_gMassnahme 1,200, both starred, and both flags together
// join the pairs with a slash and two decimals. NeubauKlein shows 1,70 without any measure;
// Aenderung without one, AenderungNachAV and Neubau show the placeholder but keep 1,400.
TEST(TabellentextArtenGrenzen, ZulaessigerWertEinesFensters) {
    TTrennzeichen trenner('.', ',');
    const struct {
        Bau bau;
        uint8_t massnahmen[3];
        const char* zulaessig; // cell 6
        const char* wert;      // cell 7
    } faelle[] = {
        {Bau::NeubauKlein, {0, 0, 0}, "1,70 ", "1,400 "},
        {Bau::Aenderung, {1, 0, 0}, "1,70 ", "1,400 "},
        {Bau::Aenderung, {0, 1, 0}, "1,70 ", "1,400 "},
        {Bau::Aenderung, {0, 0, 1}, "1,10*", "1,200*"},
        {Bau::Aenderung, {1, 0, 1}, "1,70/1,10*", "1,40/1,20*"},
        {Bau::Aenderung, {0, 0, 0}, " --  ", "1,400 "},
        {Bau::AenderungNachAV, {0, 0, 1}, " --  ", "1,400 "},
        {Bau::Neubau, {1, 0, 1}, " --  ", "1,400 "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "Bau " << int(f.bau) << ", Massnahmen " << int(f.massnahmen[0])
                     << int(f.massnahmen[1]) << int(f.massnahmen[2]));
        TBeispiel b;
        Setzen(*b.v, f.bau);
        // Copies all three flags, so the Massnahmen[1] the example sets is cleared in every case
        // that gives it 0.
        std::memcpy(b.fenstertyp->Massnahmen, f.massnahmen, 3);
        TZellen z;
        FormatBauteilDaten(b.projekt.get(), TTypNummer(TTypNummer::Fenster, 2), Bauteilarten,
                           z.Zellen(), Schwelle);
        EXPECT_EQ(z[6], f.zulaessig);
        EXPECT_EQ(z[7], f.wert);
    }
}

// Checks which cells turn into placeholders when their input is missing or not positive, and how
// orientations are written.
TEST(TabellentextArtenGrenzen, PlatzhalterUndOrientierungen) {
    TTrennzeichen trenner('.', ',');
    const TTypNummer fenster(TTypNummer::Fenster, 2), wand(0, 4);
    {
        SCOPED_TRACE("ohne normale Innentemperatur keine solaren Gewinne");
        TBeispiel b;
        // Without a normal inner temperature, the solar-gain cells 14 and 15 of the facade row and
        // of the window row hold placeholders.
        b.v->NormaleInnentemperatur = 0;
        TZellen f, w;
        FormatFassadenDaten(b.projekt.get(), *b.fassade, f.Zellen(), Schwelle);
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, fenster, Schwelle, Bauteilarten,
                                   w.Zellen());
        for (int i : {14, 15}) {
            EXPECT_EQ(f[i], " -- ");
            EXPECT_EQ(w[i], " -- ");
        }
    }
    {
        SCOPED_TRACE("ohne transparente Waermedaemmung");
        TBeispiel b;
        // An AbschnittWert of -1 leaves cell 10 blank and cells 11 to 15 as placeholders in the
        // wall's element row; with the example's 0.6, cell 11 shows 0,60.
        b.wandtyp->AbschnittWert = -1;
        TZellen z;
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, wand, Schwelle, Bauteilarten,
                                   z.Zellen());
        // The radiation column holds no value of a row: blank, not "--".
        EXPECT_EQ(z[10], " ");
        for (int i = 11; i <= 15; ++i) {
            EXPECT_EQ(z[i], " -- ") << "Zelle " << i;
        }
    }
    {
        SCOPED_TRACE("Werte, die nicht positiv sind");
        TBeispiel b;
        // Zero or negative inputs of the facade, the wall and the window turn the cells listed
        // below into placeholders.
        b.fassade->Q_S_opak[12] = 0;
        b.fassade->F_S[1] = 0;
        b.wand->Q_S_Opak = -3;
        b.wand->A_TWD = 0;
        b.wand->Q_S_TWD[12] = 0;
        b.fenster->F_o = 0;
        b.fenster->A_S = 0;
        b.fenster->Q_S = 0;
        TZellen f, w, fe;
        FormatFassadenDaten(b.projekt.get(), *b.fassade, f.Zellen(), Schwelle);
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, wand, Schwelle, Bauteilarten,
                                   w.Zellen());
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, fenster, Schwelle, Bauteilarten,
                                   fe.Zellen());
        for (int i : {9, 12}) {
            EXPECT_EQ(f[i], " -- ") << "Fassade, Zelle " << i;
        }
        for (int i : {9, 12, 13, 14, 15}) {
            EXPECT_EQ(w[i], " -- ") << "Bauteil, Zelle " << i;
        }
        // Cell 11 of the wall row still shows 0,60, so a placeholder replaces single cells, not
        // the whole row.
        EXPECT_EQ(w[11], "0,60 ");
        for (int i : {12, 13, 14, 15}) {
            EXPECT_EQ(fe[i], " -- ") << "Fenster, Zelle " << i;
        }
    }
    // Orientations 0, 3 and 9 have texts, while 10 and -1 fall outside and give the placeholder.
    // With Fertighaus set, every orientation shows as West.
    const struct {
        int16_t orientierung;
        uint8_t fertighaus;
        const char* text; // UTF-8
    } orientierungen[] = {
        {0, 0, " Süd"},
        {3, 0, " Ost"},
        {9, 0, " Unten Außenluft"},
        {10, 0, " -- "},
        {-1, 0, " -- "},
        // A prefabricated house counts as facing west in the balance, and so in its tables.
        {0, 1, " West"},
        {7, 1, " West"},
    };
    for (const auto& o : orientierungen) {
        SCOPED_TRACE(testing::Message()
                     << "Orientierung " << o.orientierung << ", Fertighaus " << int(o.fertighaus));
        TBeispiel b;
        b.v->Fertighaus = o.fertighaus;
        b.fassade->Orientierung = o.orientierung;
        b.fenster->Orientierung = o.orientierung;
        TZellen f, w, fe;
        FormatFassadenDaten(b.projekt.get(), *b.fassade, f.Zellen(), Schwelle);
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, wand, Schwelle, Bauteilarten,
                                   w.Zellen());
        FormatFassadenBauteilDaten(b.projekt.get(), *b.fassade, fenster, Schwelle, Bauteilarten,
                                   fe.Zellen());
        EXPECT_EQ(f[2], A(o.text));
        EXPECT_EQ(w[2], A(o.text));
        EXPECT_EQ(fe[2], A(o.text));
        // The facade keeps its stored orientation; the West of a prefabricated house goes into the
        // cells only.
        EXPECT_EQ(b.fassade->Orientierung, o.orientierung);
    }
}

// Cells are cut to the size passed as the last argument: for size 6, at most five characters and a
// terminator.
TEST(TabellentextArtenGrenzen, ZellenWerdenAufDiePuffergroesseGekuerzt) {
    TTrennzeichen trenner('.', ',');
    TBeispiel b;
    constexpr std::size_t groesse = 6;
    // Four bytes past the given size, filled with x, reveal any write beyond it.
    char puffer[16][groesse + 4];
    char* zellen[16];
    for (int i = 0; i < 16; ++i) {
        std::memset(puffer[i], 'x', sizeof puffer[i]);
        zellen[i] = puffer[i];
    }
    ASSERT_TRUE(FormatFassadenDaten(b.projekt.get(), *b.fassade, zellen, Schwelle, groesse));
    // With size 6 each cell keeps its first five characters: " Südfassade" becomes " Südf", 999,99
    // becomes 999,9, 1.235E+04 becomes 1.235 and 1.234,6 becomes 1.234.
    EXPECT_STREQ(puffer[1], A(" Südf").c_str());
    EXPECT_STREQ(puffer[3], "999,9");
    EXPECT_STREQ(puffer[7], "1.235");
    EXPECT_STREQ(puffer[9], "1.234");
    for (int i = 0; i < 16; ++i) {
        EXPECT_LE(std::strlen(puffer[i]), groesse - 1);
        // Bytes from the size onward must still be x, so no cell wrote past its size.
        for (std::size_t k = groesse; k < sizeof puffer[i]; ++k) {
            EXPECT_EQ(puffer[i][k], 'x') << "Zelle " << i << ", Byte " << k;
        }
    }
}
