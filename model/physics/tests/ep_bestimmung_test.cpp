// e_P of one variant by each of the five ways; invalid plants and missing table values give
// "not available" and a primary-energy requirement that cannot be checked (neither met nor
// failed), never a factor of -1.
#include "anlage_testvariante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double Tol = 1e-12;

// A new building in proof case 0 with an entered heating demand of 60 kWh/(m²a) on 150 m².
std::unique_ptr<TProjekt> Variant() {
    return NeubauMitEingabe(150);
}

TEST(EPBestimmung, EachWayForOneVariant) {
    struct TFall {
        const char* was;
        int16_t verfahren;
        double e_P;
    };
    // Beiblatt 1 plant 4 and example plant 0 at q_h 60, A_N 150 are grid values of their tables.
    const TFall faelle[] = {
        {"Beiblatt 1 plant 4", 0, 1.84},
        {"example plant 1", 1, 1.80},
        {"entered", 3, 1.37},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = Variant();
        p->AnlagenVerfahren = f.verfahren;
        p->Beiblatt1AnlageNr = 3;
        p->BeispielanlageNr = 0;
        p->eP_Eingabe = 1.37;
        p->eP_Bestimmen();
        EXPECT_NEAR(p->Q_h_Anlage[0], 9000, Tol);
        EXPECT_NEAR(p->Q_h_Anlage[1], 9000, Tol);
        EXPECT_NEAR(p->e_P[0], f.e_P, Tol);
        EXPECT_NEAR(p->e_P[1], f.e_P, Tol);
        EXPECT_TRUE(p->eP_Verfuegbar(0));
        EXPECT_TRUE(p->eP_Verfuegbar(1));
        EXPECT_EQ(p->eP_BereichVerlassen[0], 0);
        EXPECT_EQ(p->StatusQ_P[0], 0);
        EXPECT_EQ(EPFehlgrundText(p->Anlagenfehlwerte), "");
    }
}

// The table method with a hot-water plant whose every table value is known (no storage, at
// 100 m²): e_P = Q_P_TabV / (q_tw A_N + Q_h_Anlage).
TEST(EPBestimmung, TableMethodWithKnownValues) {
    auto p = Variant();
    p->A_N_Eingabe = 100;
    p->q_h_Eingabe = 50;
    p->AnlagenVerfahren = 2;
    CentralHotWaterWithoutStorage(*p);
    p->Q_h[12] = 7000;
    p->Q_h[13] = 7100;
    p->Q_W = 1250;
    p->eP_Bestimmen();

    const double q = 12.5 + 12.1;
    const double Q_P = (q * 1.17 * 1.1 + 3.0 * (1.11 + 0.30)) * 100;
    EXPECT_NEAR(p->Q_TW_P, Q_P, 1e-8);
    EXPECT_NEAR(p->Q_P_TabV, Q_P, 1e-8);
    EXPECT_NEAR(p->Q_E_TabV, q * 1.17 * 100, 1e-8);
    EXPECT_NEAR(p->Q_HE_TabV, (1.11 + 0.30) * 100, 1e-9);
    EXPECT_NEAR(p->e_P_TabV[0], Q_P / (1250 + 5000), 1e-12);
    EXPECT_NEAR(p->e_P_TabV[1], Q_P / (1250 + 5000), 1e-12);
    EXPECT_NEAR(p->e_P[0], Q_P / 6250, 1e-12);
    EXPECT_NEAR(p->e_P[1], Q_P / 6250, 1e-12);
    EXPECT_NEAR(p->Q[0], 8250, Tol);
    EXPECT_NEAR(p->Q[1], 8350, Tol);
    EXPECT_TRUE(p->eP_Verfuegbar(0));
    EXPECT_STREQ(p->TabVTexte[8], "BW-Kessel");
}

TEST(EPBestimmung, NotAvailableGivesStatusNotCheckableAndNeverMinusOne) {
    struct TFall {
        const char* was;
        void (*setzen)(TProjekt&);
        TEPFehlgrund grund;
        const char* text;
    };
    const TFall faelle[] = {
        {"Beiblatt 1 index 73",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 0;
             p.Beiblatt1AnlageNr = 73;
         },
         EPBeiblatt1AnlageUngueltig, "e_P nicht verf\xfcgbar: ung\xfcltige Anlage nach Beiblatt 1"},
        {"Beiblatt 1 index -1",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 0;
             p.Beiblatt1AnlageNr = -1;
         },
         EPBeiblatt1AnlageUngueltig, nullptr},
        {"Beiblatt 1 plant without known values",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 0;
             p.Beiblatt1AnlageNr = 1;
         },
         EPBeiblatt1WertFehlt,
         "e_P nicht verf\xfcgbar: Tabellenwert der Anlage nach Beiblatt 1 fehlt"},
        {"example plant 6",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 1;
             p.BeispielanlageNr = 6;
         },
         EPBeispielanlageUngueltig, nullptr},
        {"example plant -3",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 1;
             p.BeispielanlageNr = -3;
         },
         EPBeispielanlageUngueltig, "e_P nicht verf\xfcgbar: ung\xfcltige Beispielanlage"},
        {"table method with ventilation and heating",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 2;
             CentralHotWaterWithoutStorage(p);
             p.TW_Speicher = 1;
             p.LueftungTabV = 1;
             p.L_WUET = 1;
             p.HeizungTabV = 1;
         },
         EPTabellenverfahrenWertFehlt,
         "e_P nicht verf\xfcgbar: Tabellenverfahren, Trinkwarmwasser: Tabellenwerte C.1-2a, "
         "C.1-3a, C.1-4b fehlen; L\xfc"
         "ftung: Tabellenwert C.2-3b fehlt; Heizung: Tabellenwerte C.3-2b, C.3-4b, C.3-2c fehlen"},
        {"entered negative",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 3;
             p.eP_Eingabe = -1;
         },
         EPEingabeUngueltig, nullptr},
        {"entered not a number",
         [](TProjekt& p) {
             p.AnlagenVerfahren = 3;
             p.eP_Eingabe = std::numeric_limits<double>::quiet_NaN();
         },
         EPEingabeUngueltig, nullptr},
        {"unknown way", [](TProjekt& p) { p.AnlagenVerfahren = 5; }, EPVerfahrenUnbekannt,
         "e_P nicht verf\xfcgbar: unbekanntes Verfahren der Anlagenbewertung"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = Variant();
        p->e_P[0] = p->e_P[1] = 1.5; // from an earlier run
        p->StatusQ_P[0] = p->StatusQ_P[1] = 1;
        f.setzen(*p);
        p->eP_Bestimmen();
        for (int k = 0; k < 2; ++k) {
            EXPECT_FALSE(p->eP_Verfuegbar(k));
            EXPECT_EQ(p->e_P[k], 0.0);
            EXPECT_EQ(p->StatusQ_P[k], StatusNichtPruefbar);
        }
        EXPECT_EQ(p->Anlagenfehlwerte.eP_Grund, f.grund);
        EXPECT_EQ(p->e_P_TabV[0], 0.0);
        EXPECT_EQ(p->Q_P_TabV, 0.0);
        if (f.text) {
            EXPECT_EQ(EPFehlgrundText(p->Anlagenfehlwerte), f.text);
        }
        // The plant block, the plant sheets and the verdict name one and the same list of
        // missing tables: each table of the verdict in the reason and in its step's line, and
        // no table in a line that the verdict does not name.
        if (f.grund == EPTabellenverfahrenWertFehlt) {
            const std::string angabe = EPFehlendeAngabe(p->Anlagenfehlwerte, 0);
            const std::string grund = EPFehlgrundText(p->Anlagenfehlwerte);
            std::string zeilen;
            for (int t = 0; t < 3; ++t) {
                zeilen += TabVTeilText(p->Anlagenfehlwerte, t) + "|";
            }
            // Two tables or more are named in the plural.
            ASSERT_EQ(angabe.rfind("Tabellenwerte ", 0), 0u) << angabe;
            std::vector<std::string> namen;
            for (std::size_t i = std::strlen("Tabellenwerte "); i < angabe.size();) {
                const std::size_t e = std::min(angabe.find(", ", i), angabe.size());
                namen.push_back(angabe.substr(i, e - i));
                i = e + 2;
            }
            for (const std::string& n : namen) {
                EXPECT_NE(grund.find(n), std::string::npos) << n << " / " << grund;
                EXPECT_NE(zeilen.find(n), std::string::npos) << n << " / " << zeilen;
            }
            for (std::size_t i = zeilen.find("C."); i != std::string::npos;
                 i = zeilen.find("C.", i + 1)) {
                const std::string n = zeilen.substr(i, zeilen.find_first_of(",| ", i) - i);
                EXPECT_NE(std::find(namen.begin(), namen.end(), n), namen.end()) << n;
            }
        }
    }
}

TEST(EPBestimmung, HeatingDemandSourceAndArea) {
    struct TFall {
        int16_t quelle;
        uint8_t alternativ;
        double q0, q1;
    };
    const TFall faelle[] = {
        {0, 0, 2012, 2013}, {0, 1, 3012, 3013}, {1, 0, 2013, 2013},
        {1, 1, 3013, 3013}, {2, 1, 9000, 9000}, {7, 1, 2012, 2013},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "Quelle " << f.quelle << " alternativ " << int(f.alternativ));
        auto p = Variant();
        p->q_hQuelle = f.quelle;
        p->q_hAlternativ = f.alternativ;
        p->Q_h2[12] = 2012;
        p->Q_h2[13] = 2013;
        p->Q_h3[12] = 3012;
        p->Q_h3[13] = 3013;
        p->AnlagenVerfahren = 3;
        p->eP_Eingabe = 0; // copied even when 0
        p->eP_Bestimmen();
        EXPECT_NEAR(p->Q_h_Anlage[0], f.q0, Tol);
        EXPECT_NEAR(p->Q_h_Anlage[1], f.q1, Tol);
        EXPECT_EQ(p->e_P[0], 0.0);
        EXPECT_TRUE(p->eP_Verfuegbar(0));
    }
}

TEST(EPBestimmung, ReadyPlantAtTinyAreaRunsWithZeroDemandAndReportsTheEdge) {
    auto p = Variant();
    p->A_N_Eingabe = 0.05;
    p->AnlagenVerfahren = 0;
    p->Beiblatt1AnlageNr = 3;
    p->eP_Bestimmen();
    // q_h 0 and A_N 0.05 are held at 40 kWh/(m²a) and 100 m².
    EXPECT_NEAR(p->e_P[0], 2.34, Tol);
    EXPECT_NEAR(p->e_P[1], 2.34, Tol);
    EXPECT_EQ(p->eP_BereichVerlassen[0], 1);
    EXPECT_EQ(p->eP_BereichVerlassen[1], 1);
    EXPECT_TRUE(p->eP_Verfuegbar(0));
}

// The range flag tells that a value was taken from the edge of a table: a plant without value
// had nothing clamped, whatever its area, and a value inside the grid is no edge value either.
TEST(EPBestimmung, RangeFlagOnlyForAValueTakenFromTheEdge) {
    struct TFall {
        const char* was;
        int16_t verfahren;
        int16_t nr;
        double a_n;
        bool wert;
        uint8_t rand;
    };
    const TFall faelle[] = {
        {"Beiblatt 1 plant 4 on the grid", 0, 3, 150, true, 0},
        {"Beiblatt 1 plant 4 below the grid", 0, 3, 50, true, 1},
        {"Beiblatt 1 plant 2 without value on the grid", 0, 1, 150, false, 0},
        {"Beiblatt 1 plant 2 without value below the grid", 0, 1, 50, false, 0},
        {"Beiblatt 1 plant outside the table", 0, 999, 50, false, 0},
        {"example plant 1 above the grid", 1, 0, 50000, true, 1},
        {"example plant outside the table", 1, 9, 50, false, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = NeubauMitEingabe(f.a_n);
        p->AnlagenVerfahren = f.verfahren;
        p->Beiblatt1AnlageNr = f.nr;
        p->BeispielanlageNr = f.nr;
        p->eP_Bestimmen();
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(p->eP_Verfuegbar(k), f.wert) << k;
            EXPECT_EQ(p->eP_BereichVerlassen[k], f.rand) << k;
        }
    }
    // The table method: a missing cell inside the grid is no edge; below 100 m² the values
    // that have one are taken from the 100 m² row.
    for (const double a_n : {150.0, 80.0}) {
        SCOPED_TRACE(a_n);
        auto p = NeubauMitEingabe(a_n);
        BrennwertkesselTabellenverfahren(*p);
        p->eP_Bestimmen();
        ASSERT_FALSE(p->eP_Verfuegbar(0));
        EXPECT_EQ(p->TabV_BereichVerlassen[0], a_n < 100 ? 1 : 0);
    }
}

TEST(EPBestimmung, TargetPrimaryEnergy) {
    struct TFall {
        const char* was;
        int16_t heizungsart;
        uint8_t ausweisen;
        int16_t nutzung;
        int16_t ziel;
        double zuschlag;
        double e0, e1;
    };
    // A_N 200, V_e 600, A' 300 (A/V_e 0.5), Q[0] 6000 as the balance left it,
    // Q_h[13] + Q_W = 12000. The permitted values are those of A/V_e 0.5: 97.2517 kWh/(m²a)
    // for a residential building, 21.95 kWh/(m³a) for another.
    const double wohnen = 50.94 + 75.29 * 0.5 + 2600.0 / 300.0;
    const TFall faelle[] = {
        {"60 per m²", 0, 1, 0, 1, 0, 2.0, 1.0},
        {"60 per m² less 15 %", 0, 1, 0, 1, -15, 1.7, 0.85},
        {"40 per m²", 0, 1, 0, 2, 0, 8000.0 / 6000, 8000.0 / 12000},
        {"permitted value per m²", 0, 1, 0, 0, 10, 1.1 * wohnen * 200 / 6000,
         1.1 * wohnen * 200 / 12000},
        {"per volume, 19.2", 0, 1, 1, 1, 0, 19.2 * 600 / 6000, 19.2 * 600 / 12000},
        {"per volume, permitted", 0, 1, 1, 0, 0, 21.95 * 600 / 6000, 21.95 * 600 / 12000},
        {"case 4 without asking", 1, 0, 0, 1, 0, 1.0, 1.0},
        // The specially heated cases have no primary-energy limit: the volume rule applies.
        {"case 4 asking", 1, 1, 0, 1, 0, 19.2 * 600 / 6000, 19.2 * 600 / 12000},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = Variant();
        p->q_hQuelle = 0;
        p->A_N = 200;
        p->V_e = 600;
        p->A_Bauteile = 250;
        p->A_Fenster = 50;
        p->Nutzung = f.nutzung;
        p->Heizungsart = f.heizungsart;
        p->Q_P_Ausweisen = f.ausweisen;
        p->Q_P_Zielwert = f.ziel;
        p->Q_P_Zuschlag = f.zuschlag;
        // Limits of an earlier run play no part.
        p->Q_P_Flaeche_max = 75;
        p->Q_P_Volumen_max = 30;
        p->Q[0] = 6000;
        p->Q_h[13] = 10000;
        p->Q_W = 2000;
        p->AnlagenVerfahren = 4;
        p->eP_Bestimmen();
        EXPECT_NEAR(p->e_P[0], f.e0, 1e-12);
        EXPECT_NEAR(p->e_P[1], f.e1, 1e-12);
        EXPECT_TRUE(p->eP_Verfuegbar(1));
    }
}

TEST(EPBestimmung, TableMethodWithoutBalanceKeepsZero) {
    auto p = Variant();
    p->q_hQuelle = 0;
    p->A_N = 0;
    p->AnlagenVerfahren = 2;
    p->eP_Bestimmen();
    EXPECT_EQ(p->Q_h_Anlage[0], 0.0);
    EXPECT_EQ(p->e_P_TabV[0], 0.0);
    EXPECT_EQ(p->e_P_TabV[1], 0.0);
    EXPECT_EQ(p->e_P[0], 0.0);
}

} // namespace
