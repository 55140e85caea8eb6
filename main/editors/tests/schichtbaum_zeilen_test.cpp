// The cells of the layer tree for ordinary, s_d and system materials, the sum row, the
// headings, the buttons per row and the rules of the in-place edit.
#include "editor_umgebung.h"
#include "main/editors/flaechenanteile.h"
#include "main/editors/schichtbaum.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct TGerechneteWand {
    std::unique_ptr<TRBauteil> typ{Testwand()};
    TEinfachBauteil* eb = typ->Flaechenanteile[0];
    TGerechneteWand() {
        eb->Berechnungen(typ->Klima, typ->Temperaturen, typ->R_si, typ->R_se, 0, 0, false, 1, 0, 1);
        typ->FeuchteBerechnen(0);
        typ->EnEV(0, 0, true);
    }
    std::string Zelle(int zeile, int spalte) const {
        return SchichtbaumZeilen(*typ, *eb)[std::size_t(zeile)].zellen[std::size_t(spalte)].text;
    }
};

} // namespace

TEST(SchichtbaumZeilen, ZeilenUndZellenNachBaustoffart) {
    TGerechneteWand w;
    const auto z = SchichtbaumZeilen(*w.typ, *w.eb);
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[0].kopf, "Innen");
    EXPECT_EQ(z[0].zellen[0].text, Ansi("Wärmeübergangswiderstand"));
    EXPECT_EQ(z[0].zellen[5].text, "0.130");
    EXPECT_EQ(z[5].kopf, Ansi("Außen"));
    EXPECT_EQ(z[5].zellen[5].text, "0.040");
    EXPECT_EQ(z[6].kopf, "Summe");

    // Plaster: an ordinary material with µ.
    const auto& putz = z[1].zellen;
    EXPECT_EQ(putz[0].text, "Kalkgipsputz");
    EXPECT_EQ(putz[1].text, "15.0");
    EXPECT_EQ(putz[2].text, "1400");
    EXPECT_EQ(putz[4].text, "0.700");
    EXPECT_EQ(putz[5].text, "0.021");
    EXPECT_EQ(putz[6].text, "10");
    EXPECT_EQ(putz[7].text, "10");
    EXPECT_EQ(putz[8].text, "0.15");
    EXPECT_EQ(putz[9].text, "1000");
    EXPECT_NE(putz[10].text, "-");
    // The layer uses µ_min: µ_min black, µ_max grey.
    EXPECT_EQ(putz[6].textfarbe, kSchwarz);
    EXPECT_EQ(putz[7].textfarbe, kGrau);

    // Vapour retarder given by s_d: no µ, its s_d.
    const auto& bremse = z[2].zellen;
    EXPECT_EQ(bremse[1].text, "0.20");
    EXPECT_EQ(bremse[6].text, "-");
    EXPECT_EQ(bremse[7].text, "-");
    EXPECT_EQ(bremse[8].text, "100");

    // Air layer, a system material: nothing of the moisture columns.
    const auto& luft = z[3].zellen;
    EXPECT_EQ(luft[1].text, "40.0");
    for (int s = 6; s <= 11; ++s) {
        EXPECT_EQ(luft[std::size_t(s)].text, "-") << s;
    }
    // Masonry with thickness from 100 mm on: no decimals; R = 0.175 / 0.99.
    EXPECT_EQ(z[4].zellen[1].text, "175");
    EXPECT_EQ(z[4].zellen[5].text, "0.177");
    EXPECT_EQ(z[4].zellen[6].text, "5");
    EXPECT_EQ(z[4].zellen[7].text, "25");
}

TEST(SchichtbaumZeilen, SummenzeileMitUndOhneGlaserErgebnis) {
    TGerechneteWand w;
    auto summe = SchichtbaumZeilen(*w.typ, *w.eb)[6].zellen;
    EXPECT_EQ(summe[0].text, "");
    char erwartet[32];
    std::snprintf(erwartet, sizeof erwartet, "%4.3lf", 1.0 / w.eb->U);
    EXPECT_EQ(summe[5].text, erwartet);
    std::snprintf(erwartet, sizeof erwartet, "%1.0lf", w.eb->Gesamtdicke);
    EXPECT_EQ(summe[1].text, erwartet);
    EXPECT_EQ(summe[9].text, "-");
    EXPECT_NE(summe[8].text, "-");
    std::snprintf(erwartet, sizeof erwartet, "%1.1lf", w.eb->s_dSumme);
    EXPECT_EQ(summe[8].text, erwartet); // between 100 and 1000: one decimal
    for (const auto& c : summe) {
        EXPECT_EQ(c.hintergrund, kSummenfarbe);
    }

    // No Glaser result: the masses and the total s_d are "-".
    w.eb->Diffusion.m_W_T = -2000;
    const auto z = SchichtbaumZeilen(*w.typ, *w.eb);
    for (int s : {8, 10, 11}) {
        EXPECT_EQ(z[6].zellen[std::size_t(s)].text, "-") << s;
    }
    EXPECT_EQ(z[1].zellen[10].text, "-");
    EXPECT_EQ(z[1].zellen[11].text, "-");

    // Direct U-value: both µ columns grey.
    w.eb->OhneSchichten = 1;
    const auto d = SchichtbaumZeilen(*w.typ, *w.eb);
    EXPECT_EQ(d[1].zellen[6].textfarbe, kGrau);
    EXPECT_EQ(d[1].zellen[7].textfarbe, kGrau);
    // A U-value of 0 gives the resistance 1000000.
    w.eb->U = 0;
    EXPECT_EQ(SchichtbaumZeilen(*w.typ, *w.eb)[6].zellen[5].text, "1000000.000");
}

TEST(SchichtbaumZeilen, UeberschriftenNamenUndEinheiten) {
    EXPECT_EQ(SchichtSpaltenTitel(0, true), "Baustoff");
    EXPECT_EQ(SchichtSpaltenTitel(1, false), "Dicke");
    EXPECT_EQ(SchichtSpaltenTitel(1, true), "[mm]");
    EXPECT_EQ(SchichtSpaltenTitel(2, true), Ansi("[kg/m³]"));
    EXPECT_EQ(SchichtSpaltenTitel(6, false), Ansi("µ_min"));
    EXPECT_EQ(SchichtSpaltenTitel(11, false), "m_W,V");
    EXPECT_EQ(SchichtSpaltenTitel(11, true), Ansi("[kg/m²]"));
}

TEST(SchichtbaumZeilen, KnoepfeJeZeile) {
    struct {
        int r;
        TSchichtKnoepfe k;
    } const faelle[] = {
        {0, {false, true, false}}, // inside resistance
        {1, {true, true, true}},    {4, {true, true, true}},
        {5, {true, true, false}},   // outside resistance
        {6, {false, false, false}}, // sum row
    };
    for (const auto& f : faelle) {
        const TSchichtKnoepfe k = SchichtKnoepfe(f.r, 4);
        EXPECT_EQ(k.neu, f.k.neu) << f.r;
        EXPECT_EQ(k.aendern, f.k.aendern) << f.r;
        EXPECT_EQ(k.loeschen, f.k.loeschen) << f.r;
    }
}

TEST(SchichtbaumZeilen, EditierbareZellen) {
    TGerechneteWand w;
    struct {
        int zeile, spalte;
        bool ja;
    } const faelle[] = {
        {0, 5, true},  {0, 1, false},  {5, 5, true},  {5, 0, false}, {6, 1, false}, // sum row
        {1, 0, true},  {1, 1, true},   {1, 3, false}, {1, 5, false}, {1, 6, true},
        {1, 8, false}, {1, 10, false}, {2, 6, false}, {2, 7, false}, {2, 8, true},  // s_d
        {3, 1, true},  {3, 4, false},  {3, 5, false}, {3, 6, false}, {3, 9, false}, // air layer
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZelleEditierbar(*w.eb, f.zeile, f.spalte), f.ja) << f.zeile << "," << f.spalte;
    }
    // A system material that is no air layer: its resistance can be typed.
    TBaustoff decke = Baustoff("Rippendecke", 0, 10, 2, 200, 0.8, 1200, 0, 0);
    w.eb->SchichtAendern(2, &decke);
    EXPECT_TRUE(ZelleEditierbar(*w.eb, 3, 5));
}

TEST(SchichtbaumZeilen, BereicheDerZelleingabe) {
    struct {
        int spalte;
        const char* text;
        bool ok;
    } const faelle[] = {
        {1, "99999", true},
        {1, "100000", false},
        {4, "99999", true},
        {9, "100000", true},
        {9, "100001", false},
        {2, "100000", true},
        {2, "100001", false},
        {5, "10000", false},
        {7, "99999999", true},
        {7, "10^9", true},
        {7, "10^9+1", false},
        {8, "10^9", true},
        {8, "1000000001", false},
        {1, "", false},
        {1, "-1", false},
        {0, "Putz", true},
        // The ranges the readers check, formulas counting with their value, subnormal ones too.
        {4, "1000000", true},
        {4, "1000001", false},
        {4, "1/10^3", true},
        {4, "1/10^5", false},
        {4, "0,00001", false},
        {2, "2^-1074", false},
        {6, "2^-1074", false},
        {1, "2^-1074", false},
        {1, "2^-1022", true},
    };
    for (const auto& f : faelle) {
        double wert = 0;
        std::string meldung;
        EXPECT_EQ(ZellEingabePruefen(f.spalte, f.text, wert, meldung), f.ok)
            << f.spalte << " " << f.text;
    }
    double wert = 0;
    std::string meldung;
    EXPECT_FALSE(ZellEingabePruefen(0, "", wert, meldung));
    EXPECT_EQ(meldung, "Geben Sie einen Namen ein!");
    EXPECT_FALSE(ZellEingabePruefen(1, "100000", wert, meldung));
    EXPECT_EQ(meldung, "Wert ist nicht im Bereich zwischen\n\n0 und 99999!");
}

// The thermal conductivity of a layer must be above 0: a λ of 0 would count a thin foil as
// a thick insulation. Bad texts of every kind keep the cell's old value and say why.
TEST(SchichtbaumZeilen, LambdaNullWirdAbgelehnt) {
    struct {
        const char* text;
        bool ok;
        const char* meldung;
    } const faelle[] = {
        {"0", false,
         "Der lambda-Wert muss größer als 0 sein!\nSetzen Sie den korrekten "
         "lambda-Wert ein!"},
        {"0.000", false,
         "Der lambda-Wert muss größer als 0 sein!\nSetzen Sie den korrekten "
         "lambda-Wert ein!"},
        {"-0.04", false, "Wert ist nicht im Bereich zwischen\n\n0,001 und 1000000!"},
        {"abc", false,
         "\"abc\" ist keine Zahl.\n\nErlaubt sind Ziffern, ein Dezimalkomma oder -punkt und "
         "die Rechenzeichen + - * / ^ ( ), ohne Einheit."},
        {"", false, "Bitte geben Sie einen Wert ein."},
        {"1e308", false,
         "\"1e308\" ist keine Zahl.\n\nErlaubt sind Ziffern, ein Dezimalkomma oder -punkt und "
         "die Rechenzeichen + - * / ^ ( ), ohne Einheit."},
        {"0,04", true, ""},
        {"0.04", true, ""},
        {"0.001", true, ""},
        {"0.00001", false, "Wert ist nicht im Bereich zwischen\n\n0,001 und 1000000!"},
    };
    for (const auto& f : faelle) {
        double wert = -1;
        std::string meldung;
        EXPECT_EQ(ZellEingabePruefen(4, f.text, wert, meldung), f.ok) << f.text;
        EXPECT_EQ(meldung, f.meldung) << f.text; // UTF-8, as the caller shows it
    }
    // Thickness and density of 0 stay allowed: a layer of no thickness adds nothing.
    double wert = -1;
    std::string meldung;
    EXPECT_TRUE(ZellEingabePruefen(1, "0", wert, meldung));
    EXPECT_TRUE(ZellEingabePruefen(2, "0", wert, meldung));
}

TEST(SchichtbaumZeilen, DickeEinesSystembaustoffsBehaeltR) {
    TBaustoff decke = Baustoff("Rippendecke", 0, 10, 2, 200, 0.8, 1200, 0, 0);
    ZellwertAnwenden(decke, 1, 100, "");
    EXPECT_DOUBLE_EQ(decke.Dicke, 100);
    EXPECT_NEAR(0.001 * decke.Dicke / decke.Lambda, 0.25, 1e-12);
    // A resistance below 0.0001 is raised to it.
    ZellwertAnwenden(decke, 5, 0.00001, "");
    EXPECT_NEAR(0.001 * decke.Dicke / decke.Lambda, 0.0001, 1e-12);
    // Names keep their first 34 characters.
    ZellwertAnwenden(decke, 0, 0, std::string(40, 'x'));
    EXPECT_EQ(std::string(decke.Name), std::string(34, 'x'));
    // An ordinary material's thickness is simply set.
    TBaustoff putz = Baustoff("Putz", 0, 1, 2, 15, 0.7, 1400, 10, 10);
    ZellwertAnwenden(putz, 1, 20, "");
    EXPECT_DOUBLE_EQ(putz.Dicke, 20);
    EXPECT_DOUBLE_EQ(putz.Lambda, 0.7);
}

// Every number cell of the layer table and of the area-section table reads a formula with the
// formula calculator or refuses the text with its reason; none reads part of a text.
TEST(SchichtbaumZeilen, ZahlzellenRechnenOderLehnenAb) {
    TEditorUmgebung u;
    struct TFall {
        const char* text;
        bool gueltig;
        double wert;
    } const faelle[] = {
        {"10*8*5,5", true, 440.0}, {"1.000,5", false, 0}, {"1,000.5", false, 0},
        {"12 m", false, 0},        {"", false, 0},        {"-0", true, 0.0},
        {"1e400", false, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The layer table: thickness (column 1) up to 99999.
        double wert = -1;
        std::string meldung;
        EXPECT_EQ(ZellEingabePruefen(1, f.text, wert, meldung), f.gueltig);
        if (f.gueltig) {
            EXPECT_DOUBLE_EQ(wert, f.wert);
            EXPECT_FALSE(std::signbit(wert));
        } else {
            EXPECT_FALSE(meldung.empty());
        }
        // The area sections: distance (column 1) and share (column 3).
        const bool anteilGueltig = f.gueltig && f.wert <= 100;
        EXPECT_EQ(BereichZelleFehler(1, f.text).empty(), f.gueltig && f.wert <= 999);
        EXPECT_EQ(BereichZelleFehler(3, f.text).empty(), anteilGueltig);
    }
}

// The component editor's list of the type's placed components: two of one name on one facade
// read apart by their numbers; a name of its own needs none.
TEST(SchichtbaumZeilen, ProjektbauteileEinesNamensMitNummer) {
    TEditorUmgebung u;
    TProjektMitWand p(u.verzeichnis.Pfad());
    std::strcpy(p.pb[1]->Name, p.pb[0]->Name);
    int anzahl = 0;
    auto z = ProjektbauteilZeilen(*p.wand, *p.v, &anzahl);
    ASSERT_EQ(anzahl, 2);
    EXPECT_EQ(z[0].zellen[0].text, std::string(p.pb[0]->Name) + " (Nr. 1)");
    EXPECT_EQ(z[1].zellen[0].text, std::string(p.pb[0]->Name) + " (Nr. 2)");
    EXPECT_EQ(z[1].zellen[2].text, "Nordfassade");
    std::strcpy(p.pb[1]->Name, "Wand Nord");
    z = ProjektbauteilZeilen(*p.wand, *p.v, &anzahl);
    EXPECT_EQ(z[0].zellen[0].text, p.pb[0]->Name);
    EXPECT_EQ(z[1].zellen[0].text, "Wand Nord");
}
