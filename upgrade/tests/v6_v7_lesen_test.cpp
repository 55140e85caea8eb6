// Reading projects of the formats 6.00 and 7.00: the heating records' price, the temperature
// profile of a 5.00/6.00 section, the usage kinds that a component type takes on reading, the
// houses of both formats with their registries and links, the codes of other versions and
// files cut short.
#include "upgrade/records/v6.h"
#include "upgrade/records/v7.h"
#include "upgrade/tests/altformat_schreiber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Wraps the bytes in a reader and opens them under a fixed path, returning the reader's code; the
// same path is what the project file name must hold after reading.
template <class Sammlung> int Lesen(Sammlung& s, const std::string& daten) {
    TBinaerLeser l(daten);
    return s.Oeffnen(l, "/p/haus.pro");
}

// Each case expects price / chosen energy content / efficiency × 100, with selector 1 taking the
// first content and 0 the second: 0.45 / 9 / 90 × 100 ≈ 0.0556. A content of zero or below, or an
// efficiency of zero, gives 100000 instead.
TEST(Heizsystem, PreisBerechnen) {
    const struct {
        int auswahl;
        double preis, e1, e2, eta, erwartet;
    } faelle[] = {
        {1, 0.0, 9.0, 11.0, 90.0, 0.0},                       // the defaults
        {0, 0.45, 9.0, 11.0, 90.0, 0.45 / 11.0 / 90.0 * 100}, // the second energy content
        {1, 0.45, 9.0, 11.0, 90.0, 0.45 / 9.0 / 90.0 * 100},
        {1, 0.45, 9.0, 11.0, 0.0, 100000.0},  // no efficiency
        {0, 0.45, 9.0, -1.0, 90.0, 100000.0}, // no energy content
        {1, 0.45, 0.0, 11.0, 90.0, 100000.0},
    };
    for (const auto& f : faelle) {
        THeizsystem h;
        h.ErsterEnergieinhalt = std::int16_t(f.auswahl);
        h.Brennstoff.Preis = f.preis;
        h.Brennstoff.Energieinhalt1 = f.e1;
        h.Brennstoff.Energieinhalt2 = f.e2;
        h.Wirkungsgrad = f.eta;
        h.PreisBerechnen();
        EXPECT_DOUBLE_EQ(h.Waermepreis, f.erwartet) << f.preis << " " << f.eta;
    }
    // The fuel name is compared byte for byte, including its escaped byte.
    EXPECT_STREQ(THeizsystem().Brennstoff.Name, "Heiz\xf6l EL");
    EXPECT_EQ(THeizsystem().Waermepreis, 0.0) << "ein neuer Datensatz hält keinen zufälligen Preis";
    // Both names hold 39 identical bytes and a terminator at index 39, so the two records must
    // compare equal.
    TOrt a, b;
    std::memset(a.Name, 'x', 40);
    std::memset(b.Name, 'x', 40);
    a.Name[39] = b.Name[39] = 0;
    EXPECT_TRUE(a == b);
}

// A section of two layers (numbers 0 and 1) with the given U and the first layer's lambda.
TEinfachBauteilVersion6 Abschnitt(double u, double lambda0) {
    TEinfachBauteilVersion6 e;
    e.U = u;
    // Layers are added as number 1, then 0, yet the checks below read index 0 as the 240 mm,
    // lambda0 layer; they rely on the list placing layers by number and not by order of adding.
    for (int nr : {1, 0}) {
        auto s = new TSchichtVersion6;
        s->Werte.SchichtNr = std::int16_t(nr);
        s->Baustoff.Dicke = nr == 0 ? 240 : 100;
        s->Baustoff.Lambda = nr == 0 ? lambda0 : 0.04;
        e.Schichten.Add(s);
    }
    return e;
}

TEST(Temperaturverlauf, WinterUndZweiSommerfaelle) {
    const TTemperatur t; // 12, 25, 65, -10, 12, 20, 20
    TEinfachBauteilVersion6 e = Abschnitt(0.5, 0.68);
    // From the expectations, 0.13 is the inside and 0.04 the outside surface resistance. Winter
    // flux q1 = (20 − (−10)) × 0.5 = 15, so the inner surface is 20 − 1.95 = 18.05 and the outer
    // −9.4.
    e.TemperaturVerlauf(t, 0.13, 0.04, 0);
    const double q1 = 30 * 0.5;
    // Summer cases use a conductance without the outside resistance: 1 / (2 − 0.04) ≈ 0.51, so the
    // inner value for 25 °C is 20 + 0.13 × 5 × 0.51 ≈ 20.33.
    const double g = 1 / (1 / 0.5 - 0.04);
    const TSchichtVersion6& s0 = *e.Schichten[0];
    const TSchichtVersion6& s1 = *e.Schichten[1];
    EXPECT_NEAR(s0.Werte.Theta[0], 20 - 0.13 * q1, 1e-12);
    EXPECT_NEAR(s0.Werte.Theta[1], 20 - 0.13 * (20 - 25) * g, 1e-12);
    EXPECT_NEAR(s0.Werte.Theta[2], 20 - 0.13 * (20 - 65) * g, 1e-12);
    // Each following layer starts lower by thickness in metres / lambda × flux: 0.24 / 0.68 × 15 ≈
    // 5.29.
    EXPECT_NEAR(s1.Werte.Theta[0], s0.Werte.Theta[0] - 0.24 / 0.68 * q1, 1e-12);
    EXPECT_NEAR(e.Arbeitsschicht.Werte.Theta[0], 0.04 * q1 - 10, 1e-12);
    // In both summer cases the surface takes the outside temperature unchanged.
    EXPECT_EQ(e.Arbeitsschicht.Werte.Theta[1], 25);
    EXPECT_EQ(e.Arbeitsschicht.Werte.Theta[2], 65);

    // U = 0: no flux; every layer holds the inside temperatures, the surface the outside ones.
    TEinfachBauteilVersion6 null = Abschnitt(0.0, 0.68);
    null.TemperaturVerlauf(t, 0.13, 0.04, 0);
    for (const TSchichtVersion6* s : null.Schichten) {
        EXPECT_EQ(s->Werte.Theta[0], 20);
        EXPECT_EQ(s->Werte.Theta[1], 20);
        EXPECT_EQ(s->Werte.Theta[2], 20);
    }
    EXPECT_EQ(null.Arbeitsschicht.Werte.Theta[0], -10);

    // Lambda 0: the layer counts as thickness × 1000.
    TEinfachBauteilVersion6 l0 = Abschnitt(0.5, 0.0);
    l0.TemperaturVerlauf(t, 0.13, 0.04, 0);
    // The 240 mm layer counts as resistance 240000, so the drop is 3.6 million; the looser
    // tolerance allows for the size of that number.
    EXPECT_NEAR(l0.Schichten[1]->Werte.Theta[0], l0.Schichten[0]->Werte.Theta[0] - 240000 * q1,
                1e-6);

    // The section's flag keeps what it holds.
    TEinfachBauteilVersion6 fest = Abschnitt(0.5, 0.68);
    // With the flag set, the call leaves a stored layer temperature as it was.
    fest.OhneProfil = 1;
    fest.Schichten[0]->Werte.Theta[0] = 7.5;
    fest.TemperaturVerlauf(t, 0.13, 0.04, 0);
    EXPECT_EQ(fest.Schichten[0]->Werte.Theta[0], 7.5);
}

TEST(V6Lesen, VerwendungenTragenDieArtDesTyps) {
    // Usages are written with kinds 9 and 0, but every one must read back as kind 4; the list then
    // has number 1 at index 0, though it was written second.
    const std::string d =
        altformat::AltBauteiltyp(6, 3, 4, 5, "Decke", {}, {TTypNummer(9, 2), TTypNummer(0, 1)});
    TRBauteilVersion6 b;
    TBinaerLeser l(d);
    ASSERT_EQ(b.Oeffnen(l), 0);
    ASSERT_EQ(b.Verwendungen.GetItemsInContainer(), 2);
    for (const TTypNummer& t : b.Verwendungen) {
        EXPECT_EQ(t.Typ, 4);
    }
    EXPECT_EQ(b.Verwendungen[0].Nummer, 1);
}

TEST(V6Lesen, HausMitRegisterVerknuepfungenUndAbschnitten) {
    TGesamtProjektVersion6 s("/p");
    // Two houses are written as variants 1 and 0; after reading, index 0 holds variant 0 and the
    // current project is the one read first, now at index 1.
    ASSERT_EQ(
        Lesen(s, altformat::AltDatei({altformat::AltHaus(6, 1), altformat::AltHaus(6, 0)}, "6.00")),
        0);
    ASSERT_EQ(s.Projekte->GetItemsInContainer(), 2);
    EXPECT_EQ((*s.Projekte)[0]->Variantennummer, 0);
    EXPECT_EQ(s.AktuellesProjekt, (*s.Projekte)[1]) << "die zuerst gelesene";
    EXPECT_STREQ(s.ProjektDatei, "/p/haus.pro");
    const TProjektVersion6& v = *(*s.Projekte)[0];
    EXPECT_EQ(v.Wert372, 20.0);
    // The index works out to (920 − 696) / 8 = 28.
    EXPECT_EQ(v.Werte696[(920 - 696) / 8], 500.0);
    EXPECT_STREQ(v.Heizsystem.Brennstoff.Name, "Heiz\xf6l EL");
    EXPECT_EQ(v.Heizsystem.Brennstoff.Preis, 0.45);
    TSListImp<TTypNummer> register_;
    register_.Add(TTypNummer(0, 1));
    register_.Add(TTypNummer(6, 2));
    register_.Add(TTypNummer(10, 0));
    EXPECT_TRUE(v.TypNummern == register_);
    // Every placed component must be linked to a type that the variant's own type list holds.
    for (const TPBauteilVersion6* p : v.PBauteile) {
        ASSERT_NE(p->Typ, nullptr);
        EXPECT_EQ(v.Bauteile.IndexOf(p->Typ) >= 0, true);
    }
    EXPECT_EQ(v.PBauteile[0]->Nummer, 3) << "nach Art des Typs, dann nach Nummer";
    EXPECT_EQ(v.PBauteile[2]->Nummer, 7);
    ASSERT_NE(v.PFenster[0]->Typ, nullptr);
    const TRBauteilVersion6& wand = *v.BauteiltypSuchen(1);
    ASSERT_EQ(wand.Flaechenanteile.GetItemsInContainer(), 1);
    const TEinfachBauteilVersion6& e = *wand.Flaechenanteile[0];
    ASSERT_EQ(e.Schichten.GetItemsInContainer(), 2);
    EXPECT_STREQ(e.Schichten[0]->Baustoff.Name, "Mauerziegel");
    EXPECT_EQ(e.Schichten[0]->Texte.GetItemsInContainer(), 1);
    // Whatever pointer value the file held, the read section must hold 0.
    EXPECT_EQ(e.GrafikZeiger, 0u) << "Zeigerplätze aus der Datei gelten nie";
    EXPECT_EQ(v.Fassaden[0]->Elemente.GetItemsInContainer(), 4);
    EXPECT_EQ(v.Kommentar[0]->Nummer, 0);
}

TEST(V7Lesen, HausMitFensterart11UndVerknuepfungen) {
    TGesamtProjektVersion7 s("/p");
    ASSERT_EQ(Lesen(s, altformat::AltDatei({altformat::AltHaus(7, 0)}, "7.00")), 0);
    const TProjektVersion7& v = *(*s.Projekte)[0];
    TSListImp<TTypNummer> register_;
    register_.Add(TTypNummer(0, 1));
    register_.Add(TTypNummer(7, 2));
    register_.Add(TTypNummer(11, 0));
    EXPECT_TRUE(v.TypNummern == register_);
    EXPECT_EQ(v.Wert374, 20.0);
    EXPECT_EQ(v.Werte698[(922 - 698) / 8], 500.0);
    EXPECT_EQ(v.Fugenkoeffizient, 2.0);
    const TRFensterVersion7& f = *v.Fenster[0];
    EXPECT_EQ(f.U_w, 1.4);
    // In 7.00 a window type's usage carries kind 11, matching the register entry (11, 0).
    EXPECT_EQ(f.Verwendungen[0], TTypNummer(11, 1));
    EXPECT_EQ(v.Fassaden[0]->Wert475, 77);
}

TEST(V7Lesen, UnbekannteTypnummerGibtKeinenTyp) {
    altformat::TAltVariante h = altformat::AltHaus(7, 0);
    // A placed component and a placed window naming type 42, which no type has; reading still
    // returns 0 and leaves their links empty, while a known type still links.
    h.pbauteile.push_back(altformat::AltPlatziert(7, 9, 42, 0, 1.0));
    h.pfenster.push_back(altformat::AltPFenster(5, 42, 0, 1.0, 1));
    TGesamtProjektVersion7 s("/p");
    ASSERT_EQ(Lesen(s, altformat::AltDatei({h}, "7.00")), 0);
    const TProjektVersion7& v = *(*s.Projekte)[0];
    EXPECT_EQ(v.PBauteilSuchen(9)->Typ, nullptr);
    EXPECT_EQ(v.PFensterSuchen(5)->Typ, nullptr);
    EXPECT_NE(v.PBauteilSuchen(4)->Typ, nullptr);
}

TEST(V6V7Lesecodes, AndereVersionen) {
    const struct {
        const char* version;
        int v6, v7;
    } faelle[] = {
        {"1.00", 2, 2}, {"4.00", 5, 5},    {"5.00", 6, 6}, {"6.00", 0, 7},
        {"7.00", 1, 0}, {"EN_1.00", 1, 1}, {"9.99", 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.version);
        TGesamtProjektVersion6 s6("/p");
        TGesamtProjektVersion7 s7("/p");
        EXPECT_EQ(Lesen(s6, altformat::AltDatei({altformat::AltHaus(6, 0)}, f.version)), f.v6);
        EXPECT_EQ(Lesen(s7, altformat::AltDatei({altformat::AltHaus(7, 0)}, f.version)), f.v7);
        // A refused file must leave the project list empty.
        if (f.v7 != 0) {
            EXPECT_EQ(s7.Projekte->GetItemsInContainer(), 0);
        }
    }
}

TEST(V6V7Abgeschnitten, JedeKuerzungScheitert) {
    // Every prefix shorter than the whole file must give code 1: byte by byte up to 600, then
    // every 37 bytes.
    for (int v : {6, 7}) {
        const std::string d =
            altformat::AltDatei({altformat::AltHaus(v, 0)}, v == 6 ? "6.00" : "7.00");
        // Every cut inside the file, in steps that hit counts, images, lines and entries.
        for (std::size_t n = 0; n < d.size(); n += (n < 600 ? 1 : 37)) {
            TGesamtProjektVersion6 s6("/p");
            TGesamtProjektVersion7 s7("/p");
            const int r = v == 6 ? Lesen(s6, d.substr(0, n)) : Lesen(s7, d.substr(0, n));
            ASSERT_EQ(r, 1) << v << " bei " << n;
        }
        // Senseless counts.
        for (std::int16_t zahl : {std::int16_t(-1), std::int16_t(32767)}) {
            std::string k = d;
            // Offset 512 + 2 + 270 + 2 = 786; the count is overwritten in the machine's byte order
            // with −1 or 32767, and both must be refused with code 1.
            std::memcpy(&k[512 + 2 + 270 + 2], &zahl, 2); // placed components
            TGesamtProjektVersion6 s6("/p");
            TGesamtProjektVersion7 s7("/p");
            EXPECT_EQ(v == 6 ? Lesen(s6, k) : Lesen(s7, k), 1);
        }
    }
}

} // namespace
