// A plant whose e_P the tables cannot give: the verdict names the missing table values, and a
// user's table file with those cells makes e_P available without rebuilding.
#include "anlage_testvariante.h"
#include "plant_tables/benutzertabellen.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EPUnvollstaendig, FehlendeAngabeNenntDieTabellen) {
    struct TFall {
        const char* was;
        void (*setzen)(TProjekt&);
        const char* angabe;
    };
    const TFall faelle[] = {
        {"Beiblatt 1 plant 2",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 0;
             p.Beiblatt1AnlageNr = 1;
         },
         "Tabellenwert der Anlage 2 nach Beiblatt 1"},
        {"Beiblatt 1 plant 61a",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 0;
             p.Beiblatt1AnlageNr = 62;
         },
         "Tabellenwert der Anlage 61a nach Beiblatt 1"},
        {"table method", BrennwertkesselTabellenverfahren,
         "Tabellenwerte C.1-2a, C.1-4b, C.3-2b, C.3-4b, C.3-2c"},
        {"invalid example plant",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 1;
             p.BeispielanlageNr = 9;
         },
         "ung\xfcltige Beispielanlage"},
        {"entered e_P has a value",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 3;
             p.eP_Eingabe = 1.3;
         },
         ""},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = NeubauMitEingabe(150);
        f.setzen(*p);
        p->eP_Bestimmen();
        EXPECT_EQ(EPFehlendeAngabe(p->Anlagenfehlwerte, p->Beiblatt1AnlageNr), f.angabe);
        if (*f.angabe) {
            EXPECT_EQ(p->StatusQ_P[0], StatusNichtPruefbar);
        }
    }
}

TEST(EPUnvollstaendig, BenutzertabellenMachenEPVerfuegbar) {
    auto p = NeubauMitEingabe(100);
    BrennwertkesselTabellenverfahren(*p);
    p->eP_Bestimmen();
    ASSERT_FALSE(p->eP_Verfuegbar(0));
    EXPECT_EQ(EPFehlendeAngabe(p->Anlagenfehlwerte, 0), "Tabellenwerte C.3-2b, C.3-2c");

    TTestVerzeichnis ordner;
    TextAlsDatei(ordner.Datei("c3_2b.csv"), FlaechentabelleMitZeile100(BenutzerZeileC3_2b));
    TextAlsDatei(ordner.Datei("c3_2c.csv"), FlaechentabelleMitZeile100(BenutzerZeileC3_2c));
    const TBenutzertabellenStand s = BenutzertabellenLaden(ordner.Pfad());
    EXPECT_TRUE(s.Meldungen.empty()) << BenutzertabellenBericht();
    p->eP_Bestimmen();
    EXPECT_TRUE(p->eP_Verfuegbar(0));
    EXPECT_TRUE(p->eP_Verfuegbar(1));
    EXPECT_GT(p->e_P[0], 1.0);
    EXPECT_EQ(EPFehlendeAngabe(p->Anlagenfehlwerte, 0), "");
    // Radiators 55/45 inside the envelope, risers inside: column a1_b2 of C.3-2b.
    const double q_H_d = p->q_H_d, q_H_d_HE = p->q_H_d_HE;
    EXPECT_DOUBLE_EQ(q_H_d, 2.6);
    EXPECT_DOUBLE_EQ(q_H_d_HE, 1.4);

    BenutzertabellenVerwerfen();
    p->eP_Bestimmen();
    EXPECT_FALSE(p->eP_Verfuegbar(0));
}

} // namespace
