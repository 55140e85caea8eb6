// The window data sheet through a small data-sheet driver that hands the window's type and
// placed window to it: the project-window sums, the construction table by U-value method, one
// joint block for the failing windows, the solar-gain tables and the radiator text.
#include "main/documents/data_sheets/tests/datenblatt_umgebung.h"
#include "model/platziert_name.h"

#include <gtest/gtest.h>

namespace {

class Fensterblatt : public ::testing::Test {
protected:
    void SetUp() override {
        SeitentreiberSetzen(TSeitentreiber::Datenblaetter, [](TDatenWindow& w, TDC& dc, int z) {
            FensterDatenblattAusgeben(w, dc, z, w.RFenster, w.PFenster);
        });
        typ = (*u.v->Fenster)[0];
        std::snprintf(typ->Bezeichnung, sizeof typ->Bezeichnung, "Holzfenster");
        typ->g = 0.6;
        typ->Fugenklasse = 2;
        typ->Rahmenanteil = 30;
        typ->Glasanteil = 0.7;
        typ->U_w = 1.3;
        typ->U_f = 1.4;
        typ->U_g = 1.1;
        typ->U_gTabelleEN10077 = 1.2;
        typ->U_gTabelleDIN4108 = 1.5;
        typ->Psi = 0.06;
        typ->TabelleEN10077_Uf = 3;
        typ->TabelleDIN4108_Rahmen = 1;
        fassade = new TFassade;
        fassade->Nummer = 0;
        std::snprintf(fassade->Name, sizeof fassade->Name, "Westfassade");
        u.v->Fassaden->Add(fassade);
        u.v->MinFugenklasse = 3;
        u.v->NormaleInnentemperatur = 1;
        u.v->A_Fenster = 20;
        u.v->A_Bauteile = 180;
        // A volume: the balance of these figures can run, so the sheet shows its results.
        u.v->V_e = 500;
        // The windows' values carry no thermal-bridge surcharge and their gains are the
        // utilised ones: the building's shares are of the values alike.
        u.v->H_T_ohneWB[0] = 100;
        u.v->H_T_ohneWB[1] = 110;
        u.v->H_T[0] = 125;
        u.v->H_T[1] = 130;
        u.v->Q_S_genutzt[12] = 2000;
        u.v->Q_S_genutzt[13] = 1800;
        u.v->Q_S[12] = 3900;
        u.v->Q_S[13] = 3500;
        u.v->Jahresspalte = 12;
        for (int i = 0; i < 2; ++i) {
            TPFenster* p = u.v->PFensterNeu(typ, fassade, 0);
            std::snprintf(p->Kurzname, sizeof p->Kurzname, "Pos %d", i + 1);
            p->A = 2.5;
            p->H_T[0] = 3.25;
            p->H_T[1] = 4.0;
            p->Q_S = 150;
            p->Q_SHP = 140;
            p->I_SHP = 270;
            p->Orientierung = 4;
            p->Neigung = 90;
            p->F_C = 1;
            p->F_S = 0.9;
            p->F_W = 0.9;
            p->g_eff = 0.54;
            p->A_S = 0.77;
            p->l_g = 5.2;
            p->DeltaU = 0.12;
            p->FugenklasseErfuellt = 0;      // class 2 against the required 3
            p->Heizkoerper = i == 0 ? 2 : 0; // a radiator with its covering
        }
    }

    std::vector<TAnzeigeliste> Blatt(TPFenster* platziert = nullptr, const char* name = "fenster") {
        auto* f = u.Oeffnen(new TFensterDatenWindow(*u.client, "Fenster", typ, platziert));
        std::vector<TAnzeigeliste> seiten;
        EXPECT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("datenblaetter") + "/" + name, 1, &seiten));
        for (const TAnzeigeliste& l : seiten) {
            EXPECT_LE(UntersterPunkt(l), f->SeitenRechteck.bottom);
        }
        u.Schliessen(f);
        return seiten;
    }

    TBerichtUmgebung u{"[Seitenlayout]\r\n"};
    TRFenster* typ = nullptr;
    TFassade* fassade = nullptr;
};

TEST_F(Fensterblatt, ProjektfensterAufbauUndSolareGewinne) {
    typ->U_wVerfahren = 1;
    const std::vector<TAnzeigeliste> s = Blatt(nullptr, "fenster_verfahren1");
    ASSERT_FALSE(s.empty());
    // Sums of the two placed windows against the envelope.
    EXPECT_TRUE(Enthaelt(s, "Geb\xE4udeh\xFClle"));
    EXPECT_TRUE(Enthaelt(s, "Summe der zugeordneten Projektfenster"));
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 200.0, " "))); // A
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 5.0, " ")));   // S_A
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf%s", 2.5, " ")));          // 5 / 200
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf%s", 25.0, " ")));         // 5 / 20
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 6.5, " ")));   // S_HT
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf%s", 6.5, " ")));          // 6.5 / 100
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf%s", 15.0, " ")));         // 300 / 2000
    // The building's own values on the same bases, labelled so.
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 100.0, " ")));
    // The annual gains in whole kWh, as the balance prints them.
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%1.0lf%s", " ", 2000.0, " ")));
    EXPECT_FALSE(Enthaelt(s, Formatiert("%3.2lf", 2000.0)));
    EXPECT_FALSE(Enthaelt(s, Formatiert("%3.2lf", 125.0)));
    EXPECT_FALSE(Enthaelt(s, Formatiert("%1.0lf", 3900.0)));
    EXPECT_TRUE(Enthaelt(s, " Transmission HT ohne W\xE4rmebr. "));
    // Construction table of method 1.
    EXPECT_TRUE(Enthaelt(s, "Fensteraufbau  Fenster West"));
    EXPECT_GT(ZeilenAnzahl(s, " + ΔU "), 0);
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 1.1, " "))); // U_g of method 1
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%d%s", " ", 2, " ")));       // joint class
    // One joint block for the two failing windows, in the warning colour.
    EXPECT_EQ(Anzahl(s, "Anforderung an Fugendurchl\xE4ssigkeit"), 1);
    EXPECT_TRUE(Enthaelt(s, "Nicht erf\xFCllt!"));
    // Two solar-gain tables with U_W = U_w + ΔU; the radiator text for the first.
    EXPECT_EQ(Anzahl(s, "Projektfenster  Fenster West"), 2);
    EXPECT_EQ(Anzahl(s, "Westfassade"), 2);
    EXPECT_EQ(ZeilenAnzahl(s, " UW "), 2 + 1);
    EXPECT_GT(ZeilenAnzahl(s, " ΔU = lg · Ψg / AW "), 0);
    EXPECT_GT(ZeilenAnzahl(s, " AS = AW · FS · FC · FF · g "), 0);
    EXPECT_GT(ZeilenAnzahl(s, "Gesamtenergiedurchlassgrad g = FW · g⊥"), 0);
    EXPECT_EQ(ZeilenAnzahl(s, "_"), 0);
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf", 1.42)));
    EXPECT_TRUE(Enthaelt(s, "Sonnenschutzvorrichtungen"));
    EXPECT_EQ(Anzahl(s, "An Heizk\xF6rpern"), 1);
    EXPECT_TRUE(Enthaelt(s, "die Anforderung ist insgesamt erf\xFCllt."));
}

// Windows renamed to one name on one facade differ only by their area: each sheet heads its
// window by the name the envelope tree and the proofs dialog give it, with its number.
TEST_F(Fensterblatt, GleichnamigeFensterMitIhrerNummer) {
    TPFenster* dritte = u.v->PFensterNeu(typ, fassade, 0);
    ASSERT_NE(dritte, nullptr);
    const double flaechen[3] = {1.5, 2.5, 3.5};
    std::vector<TPFenster*> fenster;
    for (int i = 0; i < 3; ++i) {
        TPFenster* p = (*u.v->PFenster)[i];
        std::snprintf(p->Name, sizeof p->Name, "Wohnzimmer");
        p->A = flaechen[i];
        fenster.push_back(p);
    }
    const std::vector<TAnzeigeliste> s = Blatt(nullptr, "fenster_gleichnamig");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Wohnzimmer (Nr. " + std::to_string(i + 1) + ")";
        SCOPED_TRACE(name);
        // The lists' own naming, not a second spelling of it.
        EXPECT_EQ(PlatziertName(*u.v, *fenster[std::size_t(i)]), name);
        EXPECT_EQ(Anzahl(s, "Projektfenster  " + name), 1);
    }
    EXPECT_EQ(Anzahl(s, "Projektfenster  Wohnzimmer"), 3);
}

TEST_F(Fensterblatt, AufbautabelleJeUWertVerfahren) {
    struct Fall {
        int verfahren;
        std::vector<std::string> da, nicht;
    };
    const Fall faelle[] = {
        {0, {"Uf - Wert", " -- "}, {" + ΔU ", "Rahmenmaterialgruppe"}},
        {1,
         {"Uf - Wert", " + ΔU ", Formatiert("%s%3.2lf%s", " ", 0.06, " ")},
         {"Rahmenmaterialgruppe"}},
        {2,
         {"Uf - Wert", " 2.20 ", Formatiert("%s%3.2lf%s", " ", 1.2, " ")},
         {" + ΔU ", "Rahmenmaterialgruppe"}},
        {3,
         {"Rahmenmaterialgruppe", " 2.1 ", Formatiert("%s%3.2lf%s", " ", 1.5, " ")},
         {"Uf - Wert", " + ΔU "}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verfahren);
        typ->U_wVerfahren = int16_t(f.verfahren);
        const std::vector<TAnzeigeliste> s =
            Blatt(nullptr, ("fenster_verfahren" + std::to_string(f.verfahren)).c_str());
        for (const std::string& t : f.da) {
            EXPECT_GT(ZeilenAnzahl(s, t), 0) << t;
        }
        for (const std::string& t : f.nicht) {
            EXPECT_EQ(ZeilenAnzahl(s, t), 0) << t;
        }
        // The U_W row of the solar tables only with method 1.
        EXPECT_EQ(ZeilenAnzahl(s, " UW "), f.verfahren == 1 ? 3 : 1);
    }
}

TEST_F(Fensterblatt, VereinfachtesVerfahrenEndetNachDerStrahlung) {
    u.v->VereinfachtesVerfahren = 1;
    u.v->Verfahrensindex = 1;
    u.v->Jahresspalte = 13;
    TPFenster* erstes = (*u.v->PFenster)[0];
    const std::vector<TAnzeigeliste> s = Blatt(erstes, "fenster_vereinfacht");
    EXPECT_EQ(Anzahl(s, "Projektfenster  Fenster West"), 1);
    EXPECT_TRUE(Enthaelt(s, "Solar-Strahlungswert"));
    EXPECT_TRUE(Enthaelt(s, "270"));
    EXPECT_FALSE(Enthaelt(s, "Sonnenschutzvorrichtungen"));
    EXPECT_FALSE(Enthaelt(s, "Teilbestrahlungsfaktoren"));
    // The second name stays inside the shortened table.
    ASSERT_FALSE(s.empty());
    const TDCPrimitiv* name = s[0].TextMit("Pos 1");
    const TDCPrimitiv* strahlung = s[0].TextMit("Solar-Strahlungswert");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(strahlung, nullptr);
    EXPECT_LE(name->y + name->ausdehnung.cy, strahlung->y + 19);
    // The sums and shares are of the simplified balance: H_T 8 of 110 (without thermal
    // bridges), gains 280 of 1800.
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 8.0, " ")));
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf%s", 8.0 / 110 * 100, " ")));
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf%s", 280.0 / 1800 * 100, " ")));
    // H_T with its index lowered: the line reads " HT:" followed by the value.
    EXPECT_GT(ZeilenAnzahl(s, Formatiert("%s%s%12.2lf%s", " ", " HT: ", 4.0, " W/K ")), 0);
}

// The irradiation row carries a value only where the simplified method computes one; under the
// monthly balance and without a heat balance its value and unit stay blank, no "--".
TEST_F(Fensterblatt, StrahlungswertNurImVereinfachtenVerfahren) {
    struct Fall {
        const char* name;
        int vereinfacht;
        int bilanz;
        const char* wert; // the value the row shows, null for none
    };
    for (const Fall& f : {Fall{"fenster_strahlung_monat", 0, 1, nullptr},
                          Fall{"fenster_strahlung_ohne_bilanz", 0, 0, nullptr},
                          Fall{"fenster_strahlung_vereinfacht", 1, 1, "270"}}) {
        SCOPED_TRACE(f.name);
        u.v->VereinfachtesVerfahren = f.vereinfacht;
        u.v->Verfahrensindex = f.vereinfacht;
        u.v->Jahresspalte = f.vereinfacht ? 13 : 12;
        u.v->NormaleInnentemperatur = f.bilanz;
        const std::vector<TAnzeigeliste> s = Blatt((*u.v->PFenster)[0], f.name);
        std::vector<std::string> zeilen;
        for (const TAnzeigeliste& l : s) {
            for (const std::string& z : SeitenZeilen(l)) {
                if (z.find("Solar-Strahlungswert") != std::string::npos) {
                    zeilen.push_back(z);
                }
            }
        }
        ASSERT_EQ(zeilen.size(), 1u);
        EXPECT_EQ(zeilen[0].find("--"), std::string::npos) << zeilen[0];
        EXPECT_EQ(zeilen[0].find("kWh") != std::string::npos, f.wert != nullptr) << zeilen[0];
        if (f.wert) {
            EXPECT_NE(zeilen[0].find(f.wert), std::string::npos) << zeilen[0];
        }
    }
}

TEST_F(Fensterblatt, HeizkoerpertextFolgtDemUWert) {
    typ->U_w = 1.6;
    const std::vector<TAnzeigeliste> s = Blatt(nullptr, "fenster_heizkoerper");
    EXPECT_TRUE(Enthaelt(s, "1.5 W/(m\xB2K), die Heizk\xF6rperabdeckung erf\xFCllt"));
    EXPECT_FALSE(Enthaelt(s, "die Anforderung ist insgesamt erf\xFCllt."));
}

TEST_F(Fensterblatt, KatalogfensterNurAufbau) {
    TRFenster katalog(*typ);
    katalog.TypNummer = -1;
    katalog.Verwendungen.Flush();
    auto* f = u.Oeffnen(new TFensterDatenWindow(*u.client, "Katalog", &katalog, nullptr));
    // The window keeps its catalogue record only while the catalogue holds it; the sheet is
    // drawn for the record itself here.
    SeitentreiberSetzen(TSeitentreiber::Datenblaetter, [&katalog](TDatenWindow& w, TDC& dc, int z) {
        FensterDatenblattAusgeben(w, dc, z, &katalog, nullptr);
    });
    f->ProjektGeaendert(2);
    std::vector<TAnzeigeliste> s;
    ASSERT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("datenblaetter") + "/fenster_katalog", 1, &s));
    EXPECT_TRUE(Enthaelt(s, "Fensteraufbau"));
    EXPECT_FALSE(Enthaelt(s, "Geb\xE4udeh\xFClle"));
    EXPECT_FALSE(Enthaelt(s, "Projektfenster"));
    EXPECT_FALSE(Enthaelt(s, "Anforderung an Fugendurchl\xE4ssigkeit"));
    u.Schliessen(f);
}

TEST_F(Fensterblatt, GeloeschtesPlatziertesFensterWirdUebersprungen) {
    typ->Verwendungen.Add(TTypNummer(TTypNummer::Fenster, 99));
    const std::vector<TAnzeigeliste> s = Blatt(nullptr, "fenster_fehlend");
    EXPECT_EQ(Anzahl(s, "Projektfenster  Fenster West"), 2);
}

} // namespace
