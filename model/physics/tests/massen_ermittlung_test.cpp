// Mass take-off of a variant: one line per material name over every layer of every section of
// every placed component; and the storage estimate of a variant and of a project.
#include "model/tests/variante_beispiel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using beispiel::Abschnitt;
using beispiel::Bauteiltyp;
using beispiel::Platzieren;

// One expected line of the take-off, traced in the first case: area 10, volume 10 × 175 mm / 1000
// = 1.75, mass 1.75 × 1800 = 3150.
struct TZeile {
    std::string name;
    double a, v, m;
};

// A component type of number 1 with the given sections.
TRBauteil* Typ(TProjekt& v, std::vector<TEinfachBauteil*> abschnitte, int nummer = 1) {
    // The cases below give Platzieren the type number as its third argument, so two types in one
    // variant need distinct numbers.
    TRBauteil* b = Bauteiltyp(nummer, 0, "Wand");
    for (TEinfachBauteil* e : abschnitte) {
        b->Flaechenanteile.Add(e);
    }
    v.Bauteile->Add(b);
    return b;
}

TEST(Massenermittlung, ZeilenJeBaustoff) {
    struct Fall {
        const char* name;
        std::function<void(TProjekt&)> aufbau;
        std::vector<TZeile> zeilen;
    };
    const Fall faelle[] = {
        {"eine Schicht",
         [](TProjekt& v) {
             Typ(v, {Abschnitt(0, 100, {{"Kalksandstein", 175, 0.99, 1800}})});
             Platzieren(v, 1, 1, 10);
         },
         {{"Kalksandstein", 10, 1.75, 3150}}},
        {"Anteil 40 %",
         [](TProjekt& v) {
             // The share scales the area per section: Holz gets 10 × 40 % = 4 at 100 mm (volume
             // 0.4) plus 10 × 60 % = 6 at 200 mm (volume 1.2), merged into one line of 10, 1.6 and
             // 800.
             Typ(v, {Abschnitt(0, 40, {{"Holz", 100, 0.13, 500}, {"Stroh", 100, 0.05, 100}}),
                     Abschnitt(1, 60, {{"Holz", 200, 0.13, 500}})});
             Platzieren(v, 1, 1, 10);
         },
         {{"Holz", 4 + 6, 0.4 + 1.2, 200 + 600}, {"Stroh", 4, 0.4, 40}}},
        {"zwei Bauteile eines Typs, Namen aufsteigend",
         [](TProjekt& v) {
             // Lines come out sorted by name: Beton comes before Putz even though Putz is the
             // first layer. The two placements add up to an area of 20.
             Typ(v, {Abschnitt(0, 100, {{"Putz", 20, 0.7, 1400}, {"Beton", 200, 2.1, 2400}})});
             Platzieren(v, 2, 1, 5);
             Platzieren(v, 1, 1, 15);
         },
         {{"Beton", 20, 4, 9600}, {"Putz", 20, 0.4, 560}}},
        {"Gross- und Kleinschreibung",
         [](TProjekt& v) {
             // Names that differ only in case stay apart, and the uppercase one sorts first.
             Typ(v, {Abschnitt(0, 100, {{"beton", 100, 2.1, 2000}, {"Beton", 100, 2.1, 2000}})});
             Platzieren(v, 1, 1, 1);
         },
         {{"Beton", 1, 0.1, 200}, {"beton", 1, 0.1, 200}}},
        {"zwei Schichten eines Stoffs",
         [](TProjekt& v) {
             // Two layers of one material fold into one line whose area counts each layer, 2 + 2 =
             // 4, with volume 0.2 + 0.1.
             Typ(v, {Abschnitt(0, 100, {{"Ziegel", 100, 0.5, 1000}, {"Ziegel", 50, 0.5, 1000}})});
             Platzieren(v, 1, 1, 2);
         },
         {{"Ziegel", 4, 0.3, 300}}},
        {"Dicke 0",
         [](TProjekt& v) {
             Typ(v, {Abschnitt(0, 100, {{"Folie", 0, 0.2, 900}})});
             Platzieren(v, 1, 1, 3);
         },
         {{"Folie", 3, 0, 0}}},
        {"zwei Typen",
         [](TProjekt& v) {
             // Lines merge across types as well: the volumes 0.1 and 0.3 add to 0.4.
             Typ(v, {Abschnitt(0, 100, {{"Beton", 100, 2.1, 2000}})}, 1);
             Typ(v, {Abschnitt(0, 100, {{"Beton", 300, 2.1, 2000}})}, 2);
             Platzieren(v, 1, 1, 1);
             Platzieren(v, 2, 2, 1);
         },
         {{"Beton", 2, 0.4, 800}}},
        {"nichts platziert",
         [](TProjekt& v) {
             // A type that is never placed contributes nothing, so the take-off is empty.
             Typ(v, {Abschnitt(0, 100, {{"Beton", 100, 2.1, 2000}})});
         },
         {}},
    };
    for (const Fall& f : faelle) {
        TProjekt v;
        f.aufbau(v);
        // Lines of an earlier take-off are discarded.
        v.Massensummen->Add(TBaustoffSumme("alt"));
        v.Massenermittlung();
        // ASSERT ends the whole test at the first case with a wrong count, so the index loop below
        // never reads past the container.
        ASSERT_EQ(v.Massensummen->GetItemsInContainer(), int(f.zeilen.size())) << f.name;
        for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
            const TBaustoffSumme& z = (*v.Massensummen)[int(i)];
            EXPECT_EQ(z.Name, f.zeilen[i].name) << f.name;
            EXPECT_NEAR(z.Flaeche, f.zeilen[i].a, 1e-9) << f.name;
            EXPECT_NEAR(z.Volumen, f.zeilen[i].v, 1e-9) << f.name;
            // Masses run into the thousands, hence the looser tolerance.
            EXPECT_NEAR(z.Masse, f.zeilen[i].m, 1e-6) << f.name;
        }
    }
}

TEST(Massenermittlung, FensterZaehlenNicht) {
    // The full variant: placed components of 42.5, 17.25 and 96 m² of two types of the same
    // build-up, and placed windows.
    auto v = beispiel::VolleVariante(0);
    v->Massenermittlung();
    // 155.75 in all: each of the three materials spans the full placed area, and the windows add
    // no line.
    const double a = 42.5 + 17.25 + 96;
    ASSERT_EQ(v->Massensummen->GetItemsInContainer(), 3);
    EXPECT_EQ((*v->Massensummen)[0].Name, "Kalkputz");
    EXPECT_NEAR((*v->Massensummen)[0].Flaeche, a, 1e-9);
    EXPECT_EQ((*v->Massensummen)[1].Name, "Kalksandstein");
    // 155.75 × 0.175 × 1800 = 49061.25.
    EXPECT_NEAR((*v->Massensummen)[1].Masse, a * 0.175 * 1800, 1e-6);
    EXPECT_EQ((*v->Massensummen)[2].Name, "Mineralwolle");
    EXPECT_NEAR((*v->Massensummen)[2].Volumen, a * 0.12, 1e-9);
}

TEST(Speicherbedarf, VarianteUndProjekt) {
    TProjekt leer;
    EXPECT_EQ(leer.Speicherbedarf(), 9564);

    auto v = beispiel::VolleVariante(0);
    // The empty variant's 9564 plus fixed amounts, then the own size of every element in the five
    // lists summed below.
    int erwartet = 9564 + 3 * 131 + 2 * 56;
    for (const TRBauteil* b : *v->Bauteile) {
        erwartet += b->Speicherbedarf();
    }
    for (const TPBauteil* p : *v->PBauteile) {
        erwartet += p->Speicherbedarf();
    }
    for (const TRFenster* f : *v->Fenster) {
        erwartet += f->Speicherbedarf();
    }
    for (const TPFenster* p : *v->PFenster) {
        erwartet += p->Speicherbedarf();
    }
    for (const TFassade* f : *v->Fassaden) {
        erwartet += f->Speicherbedarf();
    }
    EXPECT_EQ(v->Speicherbedarf(), erwartet);
    // The summer rooms and windows take no part.
    v->SWRaeume->Add(new TSWRaum);
    EXPECT_EQ(v->Speicherbedarf(), erwartet);

    TGesamtProjekt g("/tmp");
    g.Projekte->Add(new TProjekt);
    // release hands the variant to the project's list, so the test no longer owns it.
    g.Projekte->Add(v.release());
    // The project size is the sum of its variants (the empty one 9564, the full one erwartet) plus
    // 8964, raised by 10 % and truncated by the int conversion.
    EXPECT_EQ(g.Speicherbedarf(), int((9564 + erwartet + 8964) * 1.1));
}

} // namespace
