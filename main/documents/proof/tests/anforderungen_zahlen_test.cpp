// Every number of the requirement pages is a stored result of the variant, formatted with
// the configured separators: over the sample project and over seeded random variants, with
// the default and with English separators.
#include "ergebnisse_umgebung.h"
#include "main/documents/ergebnissatz.h"

#include "model/gesamtprojekt.h"
#include "model/physics/unvollstaendig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// The formatted forms of every stored value that the pages print.
std::set<std::string> ErwarteteZahlen(TProjekt& v) {
    PJStruct pj;
    v.SetPjGroessen(pj);
    const int i = v.Verfahrensindex == 1 ? 1 : 0;
    const int q = v.Jahresspalte == 13 ? 13 : 12;
    std::vector<double> werte = {v.Q_h[q], v.Q_W, v.e_P[i], v.e_P_Anzeige, v.Q_P[i],
                                 v.A_Bauteile + v.A_Fenster, v.V_e, v.A_N, v.Q_P_Flaeche[i],
                                 v.Q_P_Volumen[i], v.Q_P_Flaeche_max, v.Q_P_Volumen_max,
                                 v.H_T_Strich[i], v.H_T_Strich_max, v.Q_P_Reserve, v.H_T_ohneWB[i],
                                 v.H_T[i], v.H_V[i], v.Q_NA[q], pj.AV_Verhaeltnis, 100.0,
                                 // The bounds of A/Ve in the formulas ("A/Ve ≤ 0,2").
                                 0.2, 1.05};
    for (int g = 0; g < 6; ++g) {
        werte.push_back(v.H_T_Gruppen[i][g]);
        werte.push_back(pj.H_T_GruppenAnteil[i][g]);
        werte.push_back(pj.Zeile(g, i));
        werte.push_back(pj.BilanzAnteil[g][i]);
    }
    std::set<std::string> s;
    // A factor takes the digits that let the printed chain give the printed Q_P; with heat
    // recovery the chain is also printed with the heating demand without it.
    for (double e : {v.e_P[i], v.e_P_Anzeige, Aufwandszahl(v, i)}) {
        for (const char* f : {"%4.3lf", "%5.4lf"}) {
            s.insert(Formatiert(f, e));
        }
    }
    werte.push_back(HeizwaermeOhneWRG(v, i));
    werte.push_back(Aufwandszahl(v, i));
    for (double w : werte) {
        for (double x : {w, -w}) {
            for (const char* f : {"%3.2lf", "%3.1lf", "%2.1lf", "%1.0lf", "%5.4G"}) {
                s.insert(Formatiert(f, x));
            }
        }
    }
    return s;
}

// The number a text run stands for, without its unit; empty when the run is no number.
std::string Zahl(const std::string& text) {
    std::string t = Getrimmt(text);
    for (const char* vorne : {"A/Ve =", "(QW ="}) {
        if (t.rfind(vorne, 0) == 0) {
            t = Getrimmt(t.substr(std::strlen(vorne)));
        }
    }
    for (const std::string& hinten : {A("W/(m²K)"), A("m²"), A("m³"), std::string(")")}) {
        if (t.size() > hinten.size() &&
            t.compare(t.size() - hinten.size(), hinten.size(), hinten) == 0) {
            t = Getrimmt(t.substr(0, t.size() - hinten.size()));
        }
    }
    static const std::regex zahl(R"(^-?[0-9][0-9.,]*(E[+-][0-9]+)?$)");
    return std::regex_match(t, zahl) ? t : std::string();
}

// Checks the pages of the window: the requirements block and the heat-demand table hold only
// numbers of the set, the e_P lines of the system description only e_P; gives the count.
int ZahlenPruefen(TDatenWindow& w, TProjekt& v) {
    const auto seiten = SeitenAufzeichnen(w);
    const std::set<std::string> erwartet = ErwarteteZahlen(v);
    int anzahl = 0;
    for (int block : {AnforderungenBlock(), WaermebedarfBlock(w)}) {
        for (const TDCPrimitiv* p : BlockTexte(w, seiten, block)) {
            const std::string z = Zahl(p->text);
            if (!z.empty()) {
                ++anzahl;
                EXPECT_TRUE(erwartet.count(z)) << "'" << p->text << "' in block " << block;
            }
        }
    }
    const int i = v.Verfahrensindex == 1 ? 1 : 0;
    for (const TDCPrimitiv* p : BlockTexte(w, seiten, AnlagenBlock(w))) {
        for (const char* vor : {"eP = ", "eP* = "}) {
            const auto pos = p->text.find(vor);
            if (pos == std::string::npos) {
                continue;
            }
            const std::string z = Getrimmt(p->text.substr(pos + std::strlen(vor)));
            if (z == NichtVerfuegbarText()) {
                continue;
            }
            ++anzahl;
            // Each factor with the digits of its formula line in the primary-energy table.
            const long grenze = w.Gestaltung.ExponentLimit;
            auto text = [](double wert, int stellen) {
                return Formatiert(("%3." + std::to_string(stellen) + "lf").c_str(), wert);
            };
            EXPECT_TRUE(z == text(v.e_P[i], AufwandszahlStellen(v, true, grenze)) ||
                        z == text(Aufwandszahl(v, i), AufwandszahlStellen(v, false, grenze)))
                << p->text;
        }
    }
    return anzahl;
}

TEST(AnforderungenZahlen, ZufallsvariantenMitBeidenTrennzeichen) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        for (bool englisch : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (englisch ? " englisch" : ""));
            TNachweisUmgebung u;
            ZufallsErgebnisse(*u.v, seed);
            std::mt19937 z(seed * 7);
            const int faelle[] = {0, 0, 1, 4, 2};
            NachweisfallSetzen(*u.v, faelle[z() % 5]);
            u.v->Q_P_Ausweisen = uint8_t(z() % 2);
            if (englisch) {
                SetSPRINTFCharacters(',', '.');
            } else {
                SetSPRINTFCharacters('.', ',');
            }
            TDatenWindow* w = u.Fenster(1);
            // Every number printed is a stored one; a variant without volume has no balance,
            // and its pages print none of its results but say why.
            const int zahlen = ZahlenPruefen(*w, *u.v);
            if (BilanzGelaufen(*u.v)) {
                EXPECT_GT(zahlen, 10);
            } else {
                EXPECT_LE(zahlen, 10);
                EXPECT_NE(Finden(SeitenAufzeichnen(*w), A("Nachweis nicht vollständig")).seite, 0);
            }
            SetSPRINTFCharacters('.', ',');
        }
    }
}

TEST(AnforderungenZahlen, BeispielprojektZeigtSeineGespeichertenErgebnisse) {
    TNachweisUmgebung u;
    SetSPRINTFCharacters('.', ',');
    const std::string ordner = u.verzeichnis.Datei("beispiel");
    std::filesystem::create_directories(ordner);
    const std::filesystem::path quelle = (std::filesystem::path(KV_TEST_QUELLE) / ".." / ".." /
                                          ".." / ".." / "examples" / "einfamilienhaus.pbt")
                                             .lexically_normal();
    std::filesystem::copy_file(quelle, ordner + "/einfamilienhaus.pbt");
    std::filesystem::copy_file(std::filesystem::path(quelle).replace_extension(".pbe"),
                               ordner + "/einfamilienhaus.pbe");
    auto beispiel = std::make_unique<TGesamtProjekt>(ordner);
    ASSERT_EQ(beispiel->Oeffnen(ordner + "/einfamilienhaus.pbt"), 0);
    OffenesProjekt = beispiel.get();
    TIniEinstellungenGroessen::ProjektpfadSetzen(beispiel->ProjektPfad());
    LayoutVorratVerwerfen();
    TProjekt& v = *beispiel->AktuellesProjekt;
    TDatenWindow* w = u.Fenster(1);
    EXPECT_GT(ZahlenPruefen(*w, v), 20);
    // The annual heating demand and HT' stand in both tables.
    const auto seiten = SeitenAufzeichnen(*w);
    const int i = v.Verfahrensindex == 1 ? 1 : 0;
    const int q = v.Jahresspalte == 13 ? 13 : 12;
    bool qh = false, ht = false;
    for (const TDCPrimitiv* p : BlockTexte(*w, seiten, WaermebedarfBlock(*w))) {
        qh = qh || Getrimmt(p->text) == Formatiert("%1.0lf", v.Q_h[q]);
        ht = ht || Getrimmt(p->text) == Formatiert("%3.2lf", v.H_T_Strich[i]);
    }
    EXPECT_TRUE(qh && ht);
    ASSERT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/anforderungen_beispiel", 1));
    u.Schliessen(w);
    OffenesProjekt = u.projekt;
}

} // namespace
