#include "model/platziert_name.h"

#include "model/physics/tests/bilanz_testgebaeude.h"
#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string PnAnsi(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

void PnBenennen(char* feld, std::size_t groesse, const char* name) {
    TextKopieren(feld, groesse, name);
}

// Six windows of one type as a house gets them: four on "Süd", two on "Nord", of two sizes.
struct TSechsFenster {
    std::unique_ptr<TProjekt> v = TestVariante(500.0);
    TFassade* sued = TestFassade(*v, 0, 0, 0, 90.0);
    TFassade* nord = TestFassade(*v, 1, 0, 7, 90.0);
    TRFenster* typ = TestFensterTyp(*v, 0, 1.3, 0.6, 30.0);
    std::vector<TPFenster*> fenster;

    TSechsFenster() {
        PnBenennen(sued->Name, sizeof sued->Name, PnAnsi("Süd").c_str());
        PnBenennen(nord->Name, sizeof nord->Name, "Nord");
        const double flaechen[6] = {2.25, 2.25, 1.5, 2.25, 2.25, 0.8};
        for (int i = 0; i < 6; ++i) {
            TPFenster* f = TestPFenster(*v, int16_t(i), typ, flaechen[i], i < 4 ? sued : nord);
            PnBenennen(f->Name, sizeof f->Name, "Kunststofffenster 3-fach WSG");
            fenster.push_back(f);
        }
    }
};

} // namespace

// The six windows that read identically by name get six different entries, each naming its
// facade, its area and, where another one of that name sits on the same facade, its number.
TEST(PlatziertName, SechsFensterEinesNamensSechsVerschiedeneEintraege) {
    TSechsFenster h;
    const std::string erwartet[6] = {
        PnAnsi("Kunststofffenster 3-fach WSG (Süd, Nr. 1, 2,25 m²)"),
        PnAnsi("Kunststofffenster 3-fach WSG (Süd, Nr. 2, 2,25 m²)"),
        PnAnsi("Kunststofffenster 3-fach WSG (Süd, Nr. 3, 1,50 m²)"),
        PnAnsi("Kunststofffenster 3-fach WSG (Süd, Nr. 4, 2,25 m²)"),
        PnAnsi("Kunststofffenster 3-fach WSG (Nord, Nr. 1, 2,25 m²)"),
        PnAnsi("Kunststofffenster 3-fach WSG (Nord, Nr. 2, 0,80 m²)"),
    };
    std::set<std::string> verschieden;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(PlatziertBezeichnung(*h.v, *h.fenster[i]), erwartet[i]) << i;
        verschieden.insert(PlatziertBezeichnung(*h.v, *h.fenster[i]));
        verschieden.insert(PlatziertName(*h.v, *h.fenster[i]) + "|" +
                           std::to_string(h.fenster[i]->FassadenNummer));
    }
    EXPECT_EQ(verschieden.size(), 12u);
    EXPECT_EQ(PlatziertName(*h.v, *h.fenster[1]), "Kunststofffenster 3-fach WSG (Nr. 2)");
}

// A name of its own needs no number; the short name comes first in the brackets.
TEST(PlatziertName, EinzelnerNameOhneNummerKurznameZuerst) {
    TSechsFenster h;
    PnBenennen(h.fenster[5]->Name, sizeof h.fenster[5]->Name, "Dachfenster");
    PnBenennen(h.fenster[5]->Kurzname, sizeof h.fenster[5]->Kurzname, "F6");
    EXPECT_EQ(PlatziertBezeichnung(*h.v, *h.fenster[5]), PnAnsi("Dachfenster (F6, Nord, 0,80 m²)"));
    EXPECT_EQ(PlatziertName(*h.v, *h.fenster[5]), "Dachfenster");
    // The one left of that name on "Nord" needs no number either.
    EXPECT_EQ(PlatziertNummer(*h.v, *h.fenster[4]), 0);
    // A window without a name of its own goes by its type's, and is counted among those.
    PnBenennen(h.typ->Name, sizeof h.typ->Name, "Kunststofffenster 3-fach WSG");
    PnBenennen(h.fenster[3]->Name, sizeof h.fenster[3]->Name, "");
    EXPECT_EQ(PlatziertBezeichnung(*h.v, *h.fenster[3]),
              PnAnsi("Kunststofffenster 3-fach WSG (Süd, Nr. 4, 2,25 m²)"));
}

// The numbers follow the envelope tree: an object placed into another comes right after its
// host, wherever it stands in the facade's list.
TEST(PlatziertName, NummernInDerFolgeDesHuellbaums) {
    auto v = TestVariante(500.0);
    TFassade* f = TestFassade(*v, 0, 0, 0, 90.0);
    PnBenennen(f->Name, sizeof f->Name, "Wand");
    TRBauteil* wand = TestTyp(*v, 0, 0, 0.3);
    TRBauteil* tuer = TestTyp(*v, 1, 0, 1.8);
    TPBauteil* w1 = TestPBauteil(*v, 0, wand, 40.0, f);
    TPBauteil* w2 = TestPBauteil(*v, 1, wand, 30.0, f);
    TPBauteil* t2 = TestPBauteil(*v, 2, tuer, 2.0, f); // into the second wall
    TPBauteil* t1 = TestPBauteil(*v, 3, tuer, 2.0, f); // into the first wall
    for (TPBauteil* b : {w1, w2}) {
        PnBenennen(b->Name, sizeof b->Name, "Wand");
    }
    for (TPBauteil* b : {t1, t2}) {
        PnBenennen(b->Name, sizeof b->Name, PnAnsi("Haustür").c_str());
    }
    t2->Traeger = TTypNummer(0, 1);
    w2->Einbauten.Add(TTypNummer(0, 2));
    t1->Traeger = TTypNummer(0, 0);
    w1->Einbauten.Add(TTypNummer(0, 3));
    EXPECT_EQ(PlatziertNummer(*v, *t1), 1);
    EXPECT_EQ(PlatziertNummer(*v, *t2), 2);
    EXPECT_EQ(PlatziertNummer(*v, *w1), 1);
    EXPECT_EQ(PlatziertNummer(*v, *w2), 2);
    EXPECT_EQ(PlatziertBezeichnung(*v, *t2), PnAnsi("Haustür (Wand, Nr. 2, 2,00 m²)"));
}

// A window and a component of one name are told apart by their kind, not by a number; an
// object its facade's list lacks still gets a number of its own.
TEST(PlatziertName, ArtenGetrenntUndFehlenderEintragGezaehlt) {
    TSechsFenster h;
    TPBauteil* b = TestPBauteil(*h.v, 0, TestTyp(*h.v, 1, 0, 0.3), 20.0, h.nord);
    PnBenennen(b->Name, sizeof b->Name, "Kunststofffenster 3-fach WSG");
    EXPECT_EQ(PlatziertNummer(*h.v, *b), 0);
    EXPECT_EQ(PlatziertNummer(*h.v, *h.fenster[5]), 2);
    h.nord->Elemente.Detach(TTypNummer(TTypNummer::Fenster, 4));
    EXPECT_EQ(PlatziertNummer(*h.v, *h.fenster[5]), 1);
    EXPECT_EQ(PlatziertNummer(*h.v, *h.fenster[4]), 2);
}

// Facades of one name are numbered in the order of the variant.
TEST(PlatziertName, FassadenEinesNamens) {
    TSechsFenster h;
    PnBenennen(h.nord->Name, sizeof h.nord->Name, PnAnsi("Süd").c_str());
    h.sued->A = 48.1;
    EXPECT_EQ(PlatziertBezeichnung(*h.v, *h.sued), PnAnsi("Süd (Nr. 1, 48,10 m²)"));
    EXPECT_EQ(PlatziertNummer(*h.v, *h.nord), 2);
    PnBenennen(h.nord->Name, sizeof h.nord->Name, "Nord");
    EXPECT_EQ(PlatziertBezeichnung(*h.v, *h.sued), PnAnsi("Süd (48,10 m²)"));
}

// The take-off of a wall names what is deducted from the area entered: the windows placed into
// it; the windows placed directly under its facade are named as not deducted, with what to do.
// Windows of another facade are not named; past four names the rest are counted.
TEST(PlatziertName, AbzugDerWandNenntAbgezogeneUndNichtAbgezogeneFenster) {
    TSechsFenster h;
    TPBauteil* wand = TestPBauteil(*h.v, 0, TestTyp(*h.v, 0, 0, 0.3), 40.0, h.sued);
    PnBenennen(wand->Name, sizeof wand->Name, "Außenwand");
    for (int i : {0, 1}) {
        h.fenster[std::size_t(i)]->Traeger = TTypNummer(0, 0);
        wand->Einbauten.Add(TTypNummer(TTypNummer::Fenster, int16_t(i)));
    }
    const std::string text = AbzugHinweis(*h.v, *wand);
    const std::size_t nicht = text.find(
        PnAnsi("\nNicht abgezogen werden die Fenster direkt unter der Hüllfläche „Süd“: "));
    ASSERT_NE(nicht, std::string::npos) << text;
    EXPECT_EQ(text.rfind(PnAnsi("Abgezogen werden die zugeordneten Unter-Bauteile: "), 0), 0u);
    // Each named as in the lists, without the facade they all lie on.
    const char* flaechen[4] = {"2,25", "2,25", "1,50", "2,25"};
    for (int i = 0; i < 4; ++i) {
        const std::string eintrag =
            "Kunststofffenster 3-fach WSG (Nr. " +
            std::to_string(PlatziertNummer(*h.v, *h.fenster[std::size_t(i)])) + ", " + flaechen[i] +
            PnAnsi(" m²)");
        const std::size_t stelle = text.find(eintrag);
        if (i < 2) {
            EXPECT_LT(stelle, nicht) << i;
        } else {
            EXPECT_TRUE(stelle != std::string::npos && stelle > nicht) << i;
        }
    }
    EXPECT_EQ(text.find("Nord"), std::string::npos);
    EXPECT_NE(text.find(PnAnsi("Geben Sie die Fläche ohne sie ein oder ordnen Sie sie im "
                               "Hüllflächenbaum diesem Bauteil zu.")),
              std::string::npos);

    // Every window of "Süd" in the wall: nothing is left undeducted.
    for (int i : {2, 3}) {
        h.fenster[std::size_t(i)]->Traeger = TTypNummer(0, 0);
        wand->Einbauten.Add(TTypNummer(TTypNummer::Fenster, int16_t(i)));
    }
    EXPECT_EQ(AbzugHinweis(*h.v, *wand).find("Nicht"), std::string::npos);

    // A wall without elements in it says that nothing is deducted.
    TPBauteil* nordwand = TestPBauteil(*h.v, 1, TestTyp(*h.v, 1, 0, 0.3), 30.0, h.nord);
    for (int i : {4, 5}) {
        h.fenster[std::size_t(i)]->Traeger = TTypNummer(0, 0);
        wand->Einbauten.Add(TTypNummer(TTypNummer::Fenster, int16_t(i)));
    }
    EXPECT_EQ(AbzugHinweis(*h.v, *nordwand),
              PnAnsi("Diesem Bauteil sind keine Unter-Bauteile zugeordnet: von der Fläche wird "
                     "nichts abgezogen."));
    // Six in the wall: three named, three counted.
    EXPECT_NE(AbzugHinweis(*h.v, *wand).find(" und 3 weitere."), std::string::npos);
    // A window without elements in it has nothing to say.
    EXPECT_EQ(AbzugHinweis(*h.v, *h.fenster[0]), "");
}
