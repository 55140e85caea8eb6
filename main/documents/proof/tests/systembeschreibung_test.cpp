// The system description of the proof by plant method: a Beiblatt 1 plant with its number and
// the description of the selection pages, an example plant as a table, the table method's
// text, the user's text, the adapted e_P; a plant whose e_P has no value says so.
#include "ergebnisse_umgebung.h"

#include "main/report/formeltext.h"
#include "main/report/formelzeichen.h"
#include "plant_tables/beispielanlagen.h"
#include "wizards/anlagen_auswahl.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

std::string Anfang() {
    return NText(7892) + "\n";
}

// A fixed text with its signs e_P and Q_h set with their indexes, as the pages print them.
std::string Gesetzt(const std::string& text) {
    return FormelzeichenSetzen(text);
}

TEST(Systembeschreibung, Beiblatt1AnlageMitNummerKurztextUndBeschreibung) {
    SetSPRINTFCharacters('.', ',');
    TProjekt v;
    BeispielErgebnisse(v);
    v.AnlagenVerfahren = 0;
    v.Beiblatt1AnlageNr = 0;
    TAuswahlHA auswahl;
    auswahl.KurzBeschreibung(0);
    auswahl.Beschreibung(0);
    const std::string erwartet =
        Anfang() + "\r\nAnlage 1 nach Beiblatt 1 zu DIN V 4701-10: " + auswahl.KurzText +
        "\r\n\r\nSystembeschreibung:\r\n\r\n" + A("Trinkwassererwärmung") + ":\r\n" +
        auswahl.TWWText + "\r\n\r\n" + A("Lüftung") + ":\r\n" + auswahl.LueftungText +
        "\r\n\r\nHeizung:\r\n" + auswahl.HeizungText;
    EXPECT_EQ(AnlagenbeschreibungText(v), erwartet);
    EXPECT_NE(std::string(auswahl.KurzText), "");
}

TEST(Systembeschreibung, NummernUndWarnungDerSonderanlagen) {
    const std::string warnung = "ACHTUNG: Ausnahmeregelung: Strom mit fP=2,0 gerechnet!";
    struct TFall {
        int index;
        const char* nummer;
        bool warnung;
    };
    const TFall faelle[] = {{0, "1", false},   {59, "60", false}, {60, "60a", true},
                            {61, "61", false}, {62, "61a", true}, {63, "62", false},
                            {72, "71", false}};
    for (const TFall& f : faelle) {
        TProjekt v;
        BeispielErgebnisse(v);
        v.Beiblatt1AnlageNr = f.index;
        const std::string t = AnlagenbeschreibungText(v);
        const std::string zeile =
            std::string("Anlage ") + f.nummer + " nach Beiblatt 1 zu DIN V 4701-10: ";
        // The warning is followed directly by the number line.
        const std::string erwartet =
            Anfang() + "\r\n" + (f.warnung ? "\r\n" + warnung : std::string()) + zeile;
        EXPECT_EQ(t.substr(0, erwartet.size()), erwartet) << f.index;
        EXPECT_EQ(Beiblatt1Nummer(f.index), f.nummer);
    }
}

TEST(Systembeschreibung, TabellenverfahrenEingabeUndAnpassung) {
    SetSPRINTFCharacters('.', ',');
    TProjekt v;
    BeispielErgebnisse(v);
    // Table method with the modified factor.
    v.AnlagenVerfahren = 2;
    v.Lueftungsanlage = 2;
    v.WRG_Kennwert = 0.8;
    v.e_P_Anzeige = 1.111;
    std::string t = AnlagenbeschreibungText(v);
    // Each factor with the digits of its formula line (1,23 · (Qh + Qw) misses the printed QP;
    // e_P* reproduces it with no few digits and goes with three).
    const std::string ep = "Gesamt-Anlagenaufwandszahl: eP = 1,234 \n" +
                           A("Nach DIN V 4108-6 Kap. 5.4 modifizierte Gesamt-Anlagenaufwandszahl: "
                             "eP* = 1,111") +
                           "\n\nSystembeschreibung:\n\n";
    EXPECT_EQ(t.find(Anfang() + "\nDie " + A("primärenergiebezogene")), 0u);
    ASSERT_NE(t.find(ep), std::string::npos) << t;
    EXPECT_GT(t.size(), t.find(ep) + ep.size()); // the table method's own text follows
    // Entered value without text.
    v.AnlagenVerfahren = 3;
    v.Lueftungsanlage = 0;
    std::memset(v.AnlagenBeschreibung, 0, sizeof v.AnlagenBeschreibung);
    EXPECT_EQ(AnlagenbeschreibungText(v),
              Anfang() + "\nAnlagenbeschreibung: \n\n" +
                  A("Primärenergiebezogene Gesamt-Anlagenaufwandszahl: eP = 1,234"));
    std::strcpy(v.AnlagenBeschreibung, "Gas-Brennwertkessel");
    EXPECT_NE(AnlagenbeschreibungText(v).find("\nAnlagenbeschreibung: \nGas-Brennwertkessel\n"),
              std::string::npos);
    // Adapted e_P: the per-cent sign after the deviation.
    v.AnlagenVerfahren = 4;
    v.Q_P_Zuschlag = -10;
    t = AnlagenbeschreibungText(v);
    EXPECT_NE(t.find(A("dass der Primärenergiebedarf um -10,00% vom zulässigen")),
              std::string::npos)
        << t;
    EXPECT_EQ(t.substr(t.size() - 10), "eP = 1,234");
    // Example plant and any other value: the first sentence only.
    for (int16_t verfahren : {1, 5, -1}) {
        v.AnlagenVerfahren = verfahren;
        EXPECT_EQ(AnlagenbeschreibungText(v), Anfang()) << verfahren;
    }
}

TEST(Systembeschreibung, BeispielanlagenAlsTabelle) {
    SetSPRINTFCharacters('.', ',');
    const char* const titel[6] = {"Anlage 1 - Niedertemperaturkessel",
                                  "Anlage 2 - Brennwertkessel",
                                  "Anlage 3 - Brennwertkessel und solar",
                                  "Anlage 4 - Brennwertkessel und L",
                                  "Anlage 5 - W",
                                  "Anlage 6 - Dezentrale elektrische"};
    const std::size_t zeilen[6] = {18, 18, 18, 19, 18, 20};
    for (int16_t n = 0; n < 6; ++n) {
        TProjekt v;
        BeispielErgebnisse(v);
        v.AnlagenVerfahren = 1;
        v.BeispielanlageNr = n;
        const auto z = BeispielanlageZeilen(v);
        ASSERT_EQ(z.size(), zeilen[n]) << n;
        EXPECT_EQ(z[0], std::vector<std::string>{" Anlagenbeschreibung: "});
        EXPECT_EQ(z[1][0].find(A(titel[n])), 1u) << n;
        EXPECT_EQ(z[3], (std::vector<std::string>{" ", " Heizung ", A(" Trinkwassererwärmung "),
                                                  A(" Lüftung ")}));
        EXPECT_EQ(z[5][0], A(" Übergabe "));
        EXPECT_EQ(z[z.size() - 3],
                  std::vector<std::string>{
                      A(" Primärenergiebezogene Gesamt-Anlagenaufwandszahl: eP = 1,234")});
        EXPECT_EQ(z[z.size() - 2], std::vector<std::string>{" "});
    }
    // Plant 4 fills the ventilation column in rows 5, 6 and 9 to 13.
    TProjekt v;
    BeispielErgebnisse(v);
    v.AnlagenVerfahren = 1;
    v.BeispielanlageNr = 3;
    const auto z = BeispielanlageZeilen(v);
    for (std::size_t r : {5u, 6u, 9u, 10u, 11u, 13u}) {
        EXPECT_NE(z[r][3], " ") << r;
    }
    EXPECT_EQ(z[13][3], A(" Wärmerückgewinnung 80% "));
    // Other methods have no table.
    v.AnlagenVerfahren = 0;
    EXPECT_TRUE(BeispielanlageZeilen(v).empty());
}

TEST(Systembeschreibung, OhneAnlagenaufwandszahlStehtNichtVerfuegbar) {
    SetSPRINTFCharacters('.', ',');
    for (int16_t verfahren : {1, 2, 3, 4}) {
        TProjekt v;
        BeispielErgebnisse(v);
        v.AnlagenVerfahren = verfahren;
        v.e_P[0] = 0;
        v.Anlagenfehlwerte.eP_Fehlt[0] = 1;
        v.Anlagenfehlwerte.eP_Grund = EPTabellenverfahrenWertFehlt;
        std::string t = AnlagenbeschreibungText(v);
        for (const auto& zeile : BeispielanlageZeilen(v)) {
            for (const auto& zelle : zeile) {
                t += zelle;
            }
        }
        EXPECT_NE(t.find(A("eP = nicht verfügbar")), std::string::npos) << verfahren;
        // The reason with the sign e_P and its index.
        EXPECT_NE(t.find(Gesetzt(EPFehlgrundText(v.Anlagenfehlwerte))), std::string::npos)
            << verfahren;
        EXPECT_EQ(t.find("e_P"), std::string::npos) << verfahren;
        EXPECT_EQ(t.find("eP = 0,00"), std::string::npos) << verfahren;
    }
}

TEST(Systembeschreibung, SeiteMitBeispielanlageUndBlockhoehe) {
    for (int16_t verfahren : {1, 0}) {
        TNachweisUmgebung u;
        SetSPRINTFCharacters('.', ',');
        BeispielErgebnisse(*u.v);
        u.v->AnlagenVerfahren = verfahren;
        u.v->BeispielanlageNr = 5;
        u.v->Beiblatt1AnlageNr = 60;
        TDatenWindow* w = u.Fenster(1);
        const auto seiten = SeitenAufzeichnen(*w);
        const int block = AnlagenBlock(*w);
        ASSERT_GT(block, 0);
        const auto texte = BlockTexte(*w, seiten, block);
        auto mit = [&](const std::string& t) {
            for (const TDCPrimitiv* p : texte) {
                if (p->text.find(t) != std::string::npos) {
                    return p;
                }
            }
            return static_cast<const TDCPrimitiv*>(nullptr);
        };
        EXPECT_NE(mit(A("Der primärenergetisch bewertete")), nullptr);
        const TBlock& b = w->Bloecke[block];
        if (verfahren == 1) {
            const TDCPrimitiv* letzte = mit(A("Hülle, Wärmerückgewinnung 60%"));
            const TDCPrimitiv* ep = mit("eP = 1,23");
            ASSERT_TRUE(letzte && ep && mit(A("Anlage 6 - Dezentrale")));
            EXPECT_LT(letzte->rechteck.top, ep->rechteck.top);
            // Twenty rows below the text, the block ends under the last.
            EXPECT_GT(b.Hoehe, 20 * 19);
            ASSERT_TRUE(
                SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/systembeschreibung_anlage6", 1));
        } else {
            const TDCPrimitiv* warnung = mit("ACHTUNG");
            ASSERT_NE(warnung, nullptr);
            EXPECT_NE(warnung->text.find("gerechnet!Anlage 60a nach Beiblatt 1"),
                      std::string::npos);
            EXPECT_LT(b.Hoehe, 20 * 19 + 200);
        }
    }
}

} // namespace

namespace {

// Where the example plant's fixed description and the project's ventilation differ, the text
// says which values the tabulated e_P stands for and which the heat demand was computed with.
TEST(Systembeschreibung, BeispielanlageSagtWelcheLueftungWoGilt) {
    SetSPRINTFCharacters('.', ',');
    struct TFall {
        const char* was;
        int16_t anlage;
        int16_t lueftung;
        double n, eta;
        std::vector<std::string> teile; // empty: no note
    };
    const TFall faelle[] = {
        {"Anlage 4 gegen 0,36 1/h und 0,75",
         3,
         2,
         0.36,
         0.75,
         {"gilt für die Lüftung ihrer Beschreibung (Luftwechsel 0,40 1/h, Wärmerückgewinnung "
          "80 %)",
          "Heizwärmebedarf Q_h wurde mit der Lüftung des Projekts berechnet (Luftwechsel n = "
          "0,36 1/h, Wärmerückgewinnungsgrad 0,75)"}},
        {"Anlage 4 wie beschrieben", 3, 2, 0.4, 0.8, {}},
        {"Anlage 6 ohne Lüftungsanlage im Projekt",
         5,
         0,
         0.7,
         0,
         {"Wärmerückgewinnung 60 %", "(ohne Lüftungsanlage, Luftwechsel n = 0,70 1/h)"}},
        {"Anlage 2 ohne, Projekt mit Lüftungsanlage",
         1,
         2,
         0.36,
         0.75,
         {"gilt für eine Anlage ohne Lüftungsanlage", "Wärmerückgewinnungsgrad 0,75"}},
        {"Anlage 1 ohne, Projekt ohne", 0, 0, 0.7, 0, {}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TProjekt v;
        BeispielErgebnisse(v);
        v.AnlagenVerfahren = 1;
        v.BeispielanlageNr = f.anlage;
        v.Lueftungsanlage = f.lueftung;
        v.MitWaermerueckgewinnung = f.lueftung == 2 ? 1 : 0;
        v.n = f.n;
        v.eta_WRG = f.eta;
        const std::string hinweis = BeispielanlageAbweichung(v);
        EXPECT_EQ(hinweis.empty(), f.teile.empty()) << hinweis;
        for (const std::string& teil : f.teile) {
            EXPECT_NE(hinweis.find(Gesetzt(A(teil.c_str()))), std::string::npos) << hinweis;
        }
        EXPECT_EQ(hinweis.find("_"), std::string::npos) << hinweis;
        // The note stands in the text above the plant's table.
        EXPECT_NE(AnlagenbeschreibungText(v).find(hinweis), std::string::npos);
        // An entered e_P has no description to compare.
        v.AnlagenVerfahren = 3;
        EXPECT_EQ(BeispielanlageAbweichung(v), "");
    }
    // A Beiblatt 1 plant without ventilation: a project with a ventilation system is told,
    // one without is not.
    TAuswahlHA auswahl;
    int nr = 0;
    while (nr < TBoolMenge::AnzahlAnlagen - 1 && !auswahl.LueftungMengen[0].Element[nr]) {
        ++nr;
    }
    TProjekt v;
    BeispielErgebnisse(v);
    v.AnlagenVerfahren = 0;
    v.Beiblatt1AnlageNr = nr;
    v.Lueftungsanlage = 2;
    v.MitWaermerueckgewinnung = 1;
    v.n = 0.36;
    v.eta_WRG = 0.75;
    EXPECT_NE(BeispielanlageAbweichung(v).find(Gesetzt(A("Die Anlagenaufwandszahl e_P der Anlage "
                                                         "nach Beiblatt 1 gilt für eine Anlage "
                                                         "ohne Lüftungsanlage"))),
              std::string::npos);
    v.Lueftungsanlage = 0;
    EXPECT_EQ(BeispielanlageAbweichung(v), "");
}

} // namespace

namespace {

// A ready-made plant whose A_N or q_h lies outside its table: the text above the plant says
// which, gives the span of the table that was read and the edge whose value e_P is; inside the
// span it says nothing. Plant 4 is read from a table that ends at 500 m².
TEST(Systembeschreibung, RandwertDerTabelleWirdGenannt) {
    SetSPRINTFCharacters('.', ',');
    struct TFall {
        const char* was;
        int16_t verfahren; // 1 example plant, 0 Beiblatt 1
        int16_t anlage;
        double a_n;
        double q_h;                     // kWh/(m²a)
        std::vector<std::string> teile; // empty: no sentence
    };
    const TFall faelle[] = {
        {"Anlage 4, 800 m²",
         1,
         3,
         800,
         60,
         {"Die Gebäudenutzfläche A_N = 800,00 m² liegt außerhalb der Tabelle der Beispielanlage "
          "4 (100 bis 500 m²): e_P ist der Tabellenwert am Rand bei 500 m²."}},
        {"Anlage 4, 80 m²", 1, 3, 80, 60, {"(100 bis 500 m²)", "am Rand bei 100 m²"}},
        {"Anlage 4, 300 m²", 1, 3, 300, 60, {}},
        {"Anlage 1, 800 m²", 1, 0, 800, 60, {}},
        {"Anlage 1, 12.000 m²", 1, 0, 12000, 60, {"(100 bis 10.000 m²)", "bei 10.000 m²"}},
        {"Anlage 4, q_h 120",
         1,
         3,
         300,
         120,
         {"Der spezifische Heizwärmebedarf q_h = 120,00 kWh/(m²a) liegt außerhalb der Tabelle "
          "der Beispielanlage 4 (40 bis 90 kWh/(m²a)): e_P ist der Tabellenwert am Rand bei 90 "
          "kWh/(m²a)."}},
        // A_N twice the end of the plant's table.
        {"Beiblatt 1, über der Tabelle", 0, -1, 0, 60, {"nach Beiblatt 1 (100 bis "}},
    };
    // A Beiblatt 1 plant whose table holds a value at its edge (the shipped tables are not
    // complete).
    int16_t beiblatt = -1;
    {
        auto t = std::make_unique<TAnlagenBeiblatt1>();
        for (int k = 0; k < TAnlagenBeiblatt1::AnzahlAnlagen && beiblatt < 0; ++k) {
            if (WertVorhanden(t->ePBerechnen(k, 60, 2 * TAnlagenBeiblatt1::A_NBereich(k).bis))) {
                beiblatt = int16_t(k);
            }
        }
    }
    ASSERT_GE(beiblatt, 0);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        TProjekt v;
        BeispielErgebnisse(v);
        v.AnlagenVerfahren = f.verfahren;
        v.BeispielanlageNr = f.anlage;
        v.Beiblatt1AnlageNr = f.anlage < 0 ? beiblatt : f.anlage;
        v.q_hQuelle = 0;
        v.q_hAlternativ = 0;
        v.A_N = f.anlage < 0 ? 2 * TAnlagenBeiblatt1::A_NBereich(beiblatt).bis : f.a_n;
        v.Q_h2[12] = v.Q_h2[13] = f.q_h * v.A_N;
        v.eP_Bestimmen();
        ASSERT_TRUE(v.eP_Verfuegbar(0));
        const std::string satz = EPRandlageText(v);
        EXPECT_EQ(satz.empty(), f.teile.empty()) << AnsiNachUtf8(satz);
        // The flag of the lookup and the sentence agree.
        EXPECT_EQ(v.eP_BereichVerlassen[0] != 0, !f.teile.empty());
        for (const std::string& teil : f.teile) {
            EXPECT_NE(satz.find(FormelzeichenSetzen(A(teil.c_str()))), std::string::npos)
                << AnsiNachUtf8(satz);
        }
        EXPECT_EQ(satz.find("_"), std::string::npos);
        EXPECT_NE(AnlagenbeschreibungText(v).find(satz), std::string::npos);
    }
    // On the proof's page the sentence stands in the plant's block above the table, with the
    // area the model looked e_P up with.
    TNachweisUmgebung u;
    BeispielErgebnisse(*u.v);
    u.v->AnlagenVerfahren = 1;
    u.v->BeispielanlageNr = 3;
    u.v->q_hQuelle = 0;
    u.v->q_hAlternativ = 0;
    u.v->A_N = 800;
    u.v->Q_h2[12] = u.v->Q_h2[13] = 60 * u.v->A_N;
    u.v->eP_Bestimmen();
    TDatenWindow* w = u.Fenster(1);
    const auto seiten = SeitenAufzeichnen(*w);
    const int block = AnlagenBlock(*w);
    ASSERT_GT(block, 0);
    std::string text;
    for (const TDCPrimitiv* p : BlockTexte(*w, seiten, block)) {
        text += p->text + " ";
    }
    EXPECT_NE(text.find(A("außerhalb der Tabelle der Beispielanlage 4")), std::string::npos)
        << AnsiNachUtf8(text);
    EXPECT_NE(text.find("800,00"), std::string::npos);
    EXPECT_NE(text.find("500"), std::string::npos);
    EXPECT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/systembeschreibung_randwert", 1));
}

} // namespace
