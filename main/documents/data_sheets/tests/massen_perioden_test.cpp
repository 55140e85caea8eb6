// The mass take-off in its pieces and the periodic heat-transfer page with its values.
#include "main/documents/data_sheets/tests/datenblatt_umgebung.h"
#include "model/massen.h"
#include "testing/bmp_schreiben.h"
#include "testing/test_hilfen.h"
#include "model/tests/variante_beispiel.h"

#include "utilities/odiruzi.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Fixture for the mass take-off pages. Each test first fills the project's mass sums, then calls
// Seiten, which opens the mass window over them. So Liste must run before Seiten for its rows to
// reach the pages. Seiten also checks the print area and records the row budget in n.
class Massen : public ::testing::Test {
protected:
    void SetUp() override { MassenTreiberRegistrieren(); }
    // Adds n entries "Stoff 000", "Stoff 001", … with area 10 + i, volume 1.5 and mass 2500. For
    // example, the third entry (i = 2) has area 12, the value KurzeListeEinStueck looks for.
    void Liste(int n) {
        for (int i = 0; i < n; ++i) {
            TBaustoffSumme s;
            char name[32];
            // Three digits keep the names the same width, so entry 101 prints as "Stoff 101",
            // which the two-piece test expects on the second page.
            std::snprintf(name, sizeof name, "Stoff %03d", i);
            s.Name = name;
            s.Flaeche = 10 + i;
            s.Volumen = 1.5;
            s.Masse = 2500;
            u.v->Massensummen->Add(s);
        }
    }
    // Each call opens a new mass window over the sums as they stand now. It renders every page to
    // PNG and collects the recorded pages. The window is handed out through `fenster` only when
    // the caller asks for it.
    std::vector<TAnzeigeliste> Seiten(const char* name, TDatenWindow** fenster = nullptr) {
        auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
        std::vector<TAnzeigeliste> s;
        EXPECT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("massen") + "/" + name, 1, &s));
        for (const TAnzeigeliste& l : s) {
            // The lowest drawn point of each page stays at or above the bottom of the print area.
            EXPECT_LE(UntersterPunkt(l), f->SeitenRechteck.bottom);
        }
        // The rows per piece that the layout allows, kept for the tests' ASSERT_EQ(n, …).
        n = MassenZeilenProSeite(*f);
        if (fenster) {
            *fenster = f;
        }
        return s;
    }
    // The report environment is built from a settings text that holds only the "[Seitenlayout]"
    // section header.
    TBerichtUmgebung u{"[Seitenlayout]\r\n"};
    // Zero until Seiten runs.
    int n = 0;
};

TEST_F(Massen, GenauesVielfachesGibtVolleStuecke) {
    Liste(102); // 2 x 51 on the default portrait page
    std::vector<TAnzeigeliste> s = Seiten("massen_vielfach");
    // 102 is exactly two budgets of 51, so the pieces come out full and no third page follows.
    ASSERT_EQ(n, 51);
    ASSERT_EQ(s.size(), 2u);
    for (const TAnzeigeliste& l : s) {
        // The head rows at the top of every piece, then 51 materials.
        EXPECT_EQ(Anzahl(l, "Baustoffbezeichnung"), 1);
        EXPECT_EQ(Anzahl(l, "Stoff "), 51);
    }
    EXPECT_TRUE(s[0].Enthaelt("Massenermittlung f\xFCr die einzelnen Baustoffklassen"));
    EXPECT_TRUE(s[1].Enthaelt("Stoff 101"));
}

TEST_F(Massen, KurzeListeEinStueck) {
    Liste(3);
    std::vector<TAnzeigeliste> s = Seiten("massen_kurz");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(Anzahl(s[0], "Stoff "), 3);
    // The third entry's area and the common mass, each framed by one space before and two after,
    // as the table cells set them.
    EXPECT_TRUE(s[0].Enthaelt(Formatiert("%s%3.2lf%s", " ", 12.0, "  ")));
    EXPECT_TRUE(s[0].Enthaelt(Formatiert("%s%3.2lf%s", " ", 2500.0, "  ")));
}

TEST(MassenLogo, LogoNurAufDerErstenSeiteSchiebtDasErsteStueckWeiter) {
    // The row budget does not count a logo shown on the first page only: a full first piece
    // would run past the page's bottom there, so it begins the next page.
    TTestVerzeichnis ordner;
    const std::string bild = ordner.Datei("massen_logo.bmp");
    BmpSchreiben(bild, 200, 120, [](int, int) { return TColor(0, 0, 200); });
    // The logo settings point at the 200 x 120 bitmap written just above.
    TBerichtUmgebung u("[Seitenlayout]\r\n[Logo]\r\nLogoInclude=1\r\nPlazierung=0\r\n"
                       "LogoFilename=" +
                       bild + "\r\n");
    MassenTreiberRegistrieren();
    for (int i = 0; i < 51; ++i) {
        TBaustoffSumme z;
        z.Name = "Stoff " + std::to_string(100 + i);
        z.Flaeche = z.Volumen = z.Masse = 1;
        u.v->Massensummen->Add(z);
    }
    auto* f = u.Oeffnen(new TMassenDatenWindow(*u.client, "Massenermittlung", 3));
    // A positive logo height shows that the bitmap was loaded; the row budget below still stays at
    // 51.
    ASSERT_GT(f->Logohoehe, 0);
    ASSERT_EQ(MassenZeilenProSeite(*f), 51);
    std::vector<TAnzeigeliste> s;
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("massen") + "/massen_logo", 1, &s));
    ASSERT_EQ(s.size(), 2u);
    // The first page carries the logo but no material row; all 51 rows move to the second page.
    EXPECT_EQ(Anzahl(s[0], "Stoff "), 0);
    EXPECT_EQ(Anzahl(s[1], "Stoff "), 51);
    for (const TAnzeigeliste& l : s) {
        EXPECT_LE(UntersterPunkt(l), f->SeitenRechteck.bottom);
    }
    u.Schliessen(f);
}

// With an empty list, the single page keeps its title but draws no table head.
TEST_F(Massen, LeereListeOhneTabelle) {
    std::vector<TAnzeigeliste> s = Seiten("massen_leer");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(s[0].Enthaelt("Massenermittlung"));
    EXPECT_FALSE(s[0].Enthaelt("Baustoffbezeichnung"));
}

TEST_F(Massen, SummenGleichDerErmittlungDesModells) {
    using namespace beispiel;
    TProjekt& v = *u.v;
    TRBauteil* b = Bauteiltyp(7, 0, "Wand");
    b->Flaechenanteile.Add(Abschnitt(0, 100, {{"Putz", 20, 0.7, 1400}, {"Beton", 200, 2.1, 2400}}));
    v.Bauteile->Add(b);
    Platzieren(v, 50, 7, 5);
    Platzieren(v, 51, 7, 15);
    // Derives the sums from the placed components; the wall's two materials give two entries.
    v.Massenermittlung();
    ASSERT_EQ(v.Massensummen->GetItemsInContainer(), 2);
    std::vector<TAnzeigeliste> s = Seiten("massen_modell");
    ASSERT_EQ(s.size(), 1u);
    // Every sum the model derived must appear on the page with its name and all three values, in
    // the page's number format.
    for (int i = 0; i < v.Massensummen->GetItemsInContainer(); ++i) {
        const TBaustoffSumme& z = (*v.Massensummen)[i];
        SCOPED_TRACE(z.Name);
        EXPECT_TRUE(s[0].Enthaelt(" " + z.Name));
        for (double wert : {z.Flaeche, z.Volumen, z.Masse}) {
            EXPECT_TRUE(s[0].Enthaelt(Formatiert("%s%3.2lf%s", " ", wert, "  ")));
        }
    }
    // Beton: 20 m² x 0.2 m = 4 m³, 9600 kg.
    EXPECT_TRUE(s[0].Enthaelt(Formatiert("%s%3.2lf%s", " ", 9600.0, "  ")));
}

// Areas, volumes and masses up to the largest a building reaches print in the German format
// (a mass of 321 700 kg no longer as "3.217E+05"); beyond, the exponent form stays.
TEST_F(Massen, GrosseWerteImDeutschenFormatBisZurGebaeudegrenze) {
    // One case: the three stored values and the texts the page must show for them.
    struct TFall {
        double flaeche, volumen, masse;
        std::vector<std::string> texte;
    };
    // The first two cases print with a dot for thousands and a comma for decimals. The third lies
    // beyond the limit and keeps the exponent form.
    const TFall faelle[] = {
        {1234.5, 98765.4, 321700.0, {"1.234,50", "98.765,40", "321.700,00"}},
        {100000.0, 1000000.0, 1.0e7, {"100.000,00", "1.000.000,00", "10.000.000,00"}},
        {2.0e6, 3.0e7, 4.0e8, {"2E+06", "3E+07", "4E+08"}},
    };
    Liste(1);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.masse);
        // The container's [] yields a const reference here, so the cast lets the single entry be
        // overwritten in place before each new window reads it.
        TBaustoffSumme& z = const_cast<TBaustoffSumme&>((*u.v->Massensummen)[0]);
        z.Flaeche = f.flaeche;
        z.Volumen = f.volumen;
        z.Masse = f.masse;
        // Every case opens its own window and writes to the same file name, so each image replaces
        // the one before it.
        std::vector<TAnzeigeliste> s = Seiten("massen_gross");
        for (const std::string& t : f.texte) {
            EXPECT_TRUE(s[0].Enthaelt(t)) << t;
        }
    }
}

// A section of concrete with its heat capacity: the periodic values can be computed.
TEinfachBauteil* Betonabschnitt(int nummer) {
    auto* e = new TEinfachBauteil;
    e->BereichNr = int16_t(nummer);
    std::snprintf(e->Name, sizeof e->Name, "Beton");
    // Empties whatever layers the new section starts with, so the section holds exactly the one
    // concrete layer added below.
    while (e->AnzahlSchichten() > 0) {
        e->SchichtLoeschen(0);
    }
    TBaustoff m;
    m.Schluessel.Datenbank = 0;
    m.Schluessel.Gruppe = 4;
    m.Schluessel.Untergruppe = 0;
    m.Schluessel.Nummer = 5;
    m.Dicke = 200;
    m.Lambda = 2.1;
    m.Rohdichte = 2400;
    // Density and heat capacity that are not zero let the periodic values be computed for this
    // section, unlike the plaster section of the test below.
    m.c = 1000;
    // Inserting after index count − 1 appends the layer at the end.
    e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
    return e;
}

TEST_F(Massen, PeriodenseiteMitWertenUndOhneBerechnung) {
    using namespace beispiel;
    TRBauteil* b = Bauteiltyp(8, 0, "Wand");
    b->R_si = 0.13;
    b->R_se = 0.04;
    b->Flaechenanteile.Add(Betonabschnitt(0));
    // A section whose layer has no heat capacity cannot be computed.
    b->Flaechenanteile.Add(Abschnitt(1, 50, {{"Putz", 20, 0.7, 1400}}));
    u.v->Bauteile->Add(b);
    auto* f = u.Oeffnen(new TPeriodenDatenWindow(*u.client, "Perioden", b, 11));
    std::vector<TAnzeigeliste> s;
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("perioden") + "/heindl", 1, &s));
    ASSERT_FALSE(s.empty());
    for (const TAnzeigeliste& l : s) {
        EXPECT_LE(UntersterPunkt(l), f->SeitenRechteck.bottom);
    }
    TEinfachBauteil& beton = *b->Flaechenanteile[0];
    // 1 marks a section whose periodic values were computed.
    ASSERT_EQ(beton.HeindlBerechnet, 1);
    char kT[32], nuE[32], etaH[32];
    // Formats the values with the same patterns the page uses for them; the check below confirms
    // the decimal comma.
    DOR_odiruzi(kT, sizeof kT, " %4.3lf ", beton.U_dyn);
    DOR_odiruzi(nuE, sizeof nuE, " %3.1lf ", beton.DaempfungI);
    DOR_odiruzi(etaH, sizeof etaH, " %3.1lf ", beton.PhasenverschiebungII);
    EXPECT_NE(std::string(kT).find(','), std::string::npos); // the pages' decimal comma
    EXPECT_TRUE(Enthaelt(s, "Heindl-Kennwerte f\xFCr den periodischen W\xE4rmedurchgang"));
    EXPECT_EQ(Anzahl(s, kT), 1); // case I only
    EXPECT_TRUE(Enthaelt(s, nuE));
    EXPECT_TRUE(Enthaelt(s, etaH));
    // Two sections: each named; the second without values in both cases.
    EXPECT_EQ(Anzahl(s, " Bereich "), 4); // in both cases
    EXPECT_EQ(Anzahl(s, "Keine Berechnung m\xF6glich, da entweder:"), 2);
    EXPECT_EQ(Anzahl(s, "direkte U-Wert Eingabe"), 2);
    // The conductivity with its sign of the symbol face, not spelled out.
    EXPECT_EQ(ZeilenAnzahl(s, " - Dichte-, \xCE\xBB- oder C-Wert einer Schicht = 0"), 2);
    // The spelled-out word must not appear anywhere.
    EXPECT_EQ(Anzahl(s, "lambda"), 0);
    EXPECT_TRUE(Enthaelt(s, "Fall I: Temperatur im Innern konst."));
    EXPECT_TRUE(Enthaelt(s, "Fall II: W\xE4rmestrom im Innern konstant oder 0."));
    EXPECT_TRUE(Enthaelt(s, "Dynamischer U-Wert"));
    // The values of the sections stand below the legend: no text over another.
    for (const TSeitenbefund& befund : SeitenPruefen(s, GueteRahmen(*f))) {
        EXPECT_NE(befund.art, "ueberlappt") << befund.seite << ": " << befund.text;
    }
    u.Schliessen(f);
}

// The heading names the kind of component the page is of, not outer walls for every kind.
TEST_F(Massen, PeriodenseiteNenntDieBauteilart) {
    using namespace beispiel;
    struct TFall {
        int art, erdreich;
        const char* name;
    };
    // The literals are split right after the \xDF and \xE4 escapes. A following letter that is a
    // hex digit, such as the "e" of "enw", would otherwise be read as part of the escape.
    const TFall faelle[] = {{0, 0,
                             "Au\xDF"
                             "enw\xE4nde"},
                            {2, 0,
                             "Steild\xE4"
                             "cher"},
                            {3, 0,
                             "Flachd\xE4"
                             "cher"},
                            {4, 0, "Decken"},
                            {5, 0, "Bodenplatten"},
                            {5, 3, "Kellerdecken"},
                            {8, 0,
                             "Au\xDF"
                             "ent\xFCren"}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The type number 20 + art·4 + erdreich differs for every case: 20, 28, 32, 36, 40, 43 and
        // 52.
        TRBauteil* b = Bauteiltyp(20 + fall.art * 4 + fall.erdreich, fall.art, "Bauteil");
        b->Erdreichart = int16_t(fall.erdreich);
        b->Flaechenanteile.Add(Betonabschnitt(0));
        u.v->Bauteile->Add(b);
        auto* f = u.Oeffnen(new TPeriodenDatenWindow(*u.client, "Perioden", b, 11));
        std::vector<TAnzeigeliste> s;
        // Only the floor-slab case writes an image. The others just lay out and record their
        // pages, which is enough for the heading check.
        if (fall.art == 5) {
            ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("perioden") + "/heindl_bodenplatte", 1, &s));
        } else {
            SeitenLayout(*f);
            s = SeitenAufzeichnen(*f);
        }
        const std::string titel =
            std::string("Heindl-Kennwerte f\xFCr den periodischen W\xE4rmedurchgang durch ") +
            fall.name;
        EXPECT_TRUE(Enthaelt(s, titel));
        // Every kind other than outer walls must not fall back to the outer-wall heading.
        if (fall.art != 0) {
            EXPECT_FALSE(Enthaelt(s, "durch Au\xDF"
                                     "enw\xE4nde"));
        }
        u.Schliessen(f);
    }
}

} // namespace
