// Component texts of the table method: slot by slot for the plant codes, stored as Windows-1252
// and within their 119 bytes.
#include "anlage_testvariante.h"

#include "platform/kern/text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::string Slot(const TProjekt& p, int i) {
    return AnsiNachUtf8(std::string(p.TabVTexte[i], strnlen(p.TabVTexte[i], 120)));
}

TEST(AnlageTexte, SlotsByPlantCodes) {
    struct TFall {
        const char* was;
        void (*setzen)(TProjekt&);
        int slot;
        const char* text; // UTF-8
    };
    const TFall faelle[] = {
        {"free surfaces, P 1K",
         [](TProjekt& p) {
             p.H_UebergabeArt = 0;
             p.H_ReglerFrei = 1;
         },
         1, "Freie Heizflächen, P-Regler 1K"},
        {"integrated surfaces, control 1",
         [](TProjekt& p) {
             p.H_UebergabeArt = 1;
             p.H_ReglerIntegriert = 1;
         },
         1, "Integrierte Heizflächen, Regler 1K"},
        {"integrated surfaces, unknown control",
         [](TProjekt& p) {
             p.H_UebergabeArt = 1;
             p.H_ReglerIntegriert = 7;
         },
         1, "Integrierte Heizflächen"},
        {"electric storage heating", [](TProjekt& p) { p.H_UebergabeArt = 3; }, 1,
         "Elektrospeicherheizung"},
        {"unknown transfer", [](TProjekt& p) { p.H_UebergabeArt = 4; }, 1, "-"},
        {"distribution outside",
         [](TProjekt& p) {
             p.H_VerteilungInnerhalb = 0;
             p.H_StraengeInnen = 0;
             p.H_PumpeUngeregelt = 1;
         },
         4, "Verteilung außerhalb th. Hülle, Stränge außenliegend, Pumpe ungeregelt"},
        {"decentral pipes", [](TProjekt& p) { p.H_VerteilungDezentral = 1; }, 4,
         "Dezentrales Leitungssystem"},
        {"storage 35/28 outside",
         [](TProjekt& p) {
             p.H_Speicher = 1;
             p.H_SpeicherAussen = 1;
             p.H_Speicher35_28 = 1;
         },
         7, "Speicherung außerhalb th. Hülle, 35/28°C"},
        {"heat pump", [](TProjekt& p) { p.H_Erzeuger1Art = 6; }, 11, "Elektro-WP"},
        {"district heat", [](TProjekt& p) { p.H_Erzeuger1Art = 9; }, 11, "Nah-/ Fernwärme"},
        {"electric peak",
         [](TProjekt& p) {
             p.H_Erzeuger2 = 1;
             p.H_Erzeuger2Art = 5;
         },
         12, "elektr. Heizer"},
        {"boiler peak",
         [](TProjekt& p) {
             p.H_Erzeuger2 = 1;
             p.H_Erzeuger2Art = 4;
         },
         12, "BW-Kessel 35/28°C"},
        {"heating solar", [](TProjekt& p) { p.H_Solar = 1; }, 13, "Solar"},
        {"hot-water transfer", [](TProjekt&) {}, 0, "-"},
        {"hot-water distribution",
         [](TProjekt& p) {
             p.TW_VerteilungInnerhalb = 0;
             p.TW_OhneZirkulation = 1;
         },
         3, "Verteilung außerhalb der thermischen Hülle, ohne Zirkulation"},
        {"small electric storage inside",
         [](TProjekt& p) {
             p.TW_Speicher = 1;
             p.TW_SpeicherArt = 3;
             p.TW_SpeicherAussen = 0;
         },
         6, "1 Elektro Kleinspeicher je 80 m², Aufstellung innerhalb der thermischen Hülle"},
        {"storage kind outside the list",
         [](TProjekt& p) {
             p.TW_Speicher = 1;
             p.TW_SpeicherArt = 6;
         },
         6, ", Aufstellung innerhalb der thermischen Hülle"},
        {"combination boiler",
         [](TProjekt& p) {
             p.TW_ErzeugerArt = 0;
             p.TW_KesselArt = 4;
         },
         8, "Kombi-Kessel BW"},
        {"heating heat pump with supplement (generator)", [](TProjekt& p) { p.TW_ErzeugerArt = 4; },
         8, "El. Heizungs-WP"},
        {"heating heat pump with supplement (supplement)",
         [](TProjekt& p) { p.TW_ErzeugerArt = 4; }, 10, "El. Ergänz- ungs-Hzg"},
        {"instantaneous heater", [](TProjekt& p) { p.TW_ErzeugerArt = 8; }, 8,
         "Durchlauf- erhitzer"},
        {"gas storage heater", [](TProjekt& p) { p.TW_ErzeugerArt = 9; }, 8,
         "Gas-Speicherwass- ererwärmer"},
        {"hot-water solar", [](TProjekt& p) { p.TW_Solar = 1; }, 9, "Solare TWW"},
        {"outlets inner wall, central pre-control",
         [](TProjekt& p) {
             p.L_AuslaesseInnenwand = 1;
             p.L_Regelung = 1;
         },
         2, "Luftauslässe im Innenwandbereich, zentrale Vorregelung"},
        {"outlets outer wall, no control", [](TProjekt& p) { p.L_Regelung = 2; }, 2,
         "Luftauslässe im Außenwandbereich"},
        {"ducts mostly inside", [](TProjekt& p) { p.L_KanalAnteil[2] = 50.5; }, 5,
         "Verteilleitung innerhalb th. Hülle"},
        {"ducts half inside", [](TProjekt& p) { p.L_KanalAnteil[2] = 50; }, 5,
         "Verteilleitung außerhalb th. Hülle"},
        {"heat exchanger 0.8", [](TProjekt& p) { p.L_WUET = 2; }, 14, "WÜT 0,8"},
        {"DC heat pump",
         [](TProjekt& p) {
             p.L_Waermepumpe = 1;
             p.L_VentilatorDC = 1;
         },
         15, "DC- Ventilator"},
        {"electric register",
         [](TProjekt& p) {
             p.L_Heizregister = 1;
             p.L_HeizregisterErzeuger = 5;
         },
         16, "Elekto- Heizstab"},
        {"boiler register",
         [](TProjekt& p) {
             p.L_Heizregister = 1;
             p.L_HeizregisterErzeuger = 1;
         },
         16, "NT-Kessel"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        auto p = PlantVariant();
        p->HeizungTabV = p->TrinkwasserTabV = p->LueftungTabV = 1;
        f.setzen(*p);
        p->TabVStringsBerechnen();
        EXPECT_EQ(Slot(*p, f.slot), f.text);
    }
}

TEST(AnlageTexte, UndescribedPlantsKeepDashesAndTextsAreWindows1252) {
    auto p = PlantVariant();
    std::memset(p->TabVTexte, 'x', sizeof p->TabVTexte);
    p->TabVStringsBerechnen();
    for (int i = 0; i < 17; ++i) {
        EXPECT_STREQ(p->TabVTexte[i], "-") << i;
    }

    // The longest combination: a hot-water storage text.
    p->TrinkwasserTabV = 1;
    p->TW_Speicher = 1;
    p->TW_SpeicherArt = 5;
    p->TW_SpeicherAussen = 1;
    p->TabVStringsBerechnen();
    const char* erwartet = "Gasbeheizter Trinkwasserspeicher, Aufstellung au\xdf"
                           "erhalb der thermischen H\xfclle";
    EXPECT_STREQ(p->TabVTexte[6], erwartet);
    EXPECT_EQ(std::strlen(p->TabVTexte[6]), 77u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_LT(strnlen(p->TabVTexte[i], 120), 120u);
    }
}

} // namespace
