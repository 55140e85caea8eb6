// The plant assessment of view mode 15, laid out over variants whose table-method results the
// fixture sets as the calculation would have stored them, and once over the real calculation.
#include "main/documents/dokumente.h"
#include "main/documents/plant_assessment/anlagenblatt.h"
#include "main/report/ansichten.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/tests/anlage_testvariante.h"
#include "plant_tables/benutzertabellen.h"
#include "platform/kern/text.h"
#include "testing/seiten/seitenguete.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

std::string Zahl(const char* format, double wert) {
    char t[128];
    DOR_odiruzi(t, format, wert);
    return t;
}

// Page (from 1) and position of the first text run equal to `text`; page 0 when none.
struct TFund {
    int seite = 0;
    const TDCPrimitiv* p = nullptr;
};

TFund Finden(const std::vector<TAnzeigeliste>& seiten, const std::string& text) {
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv* p : seiten[s].Texte()) {
            if (p->text == text) {
                return {int(s) + 1, p};
            }
        }
    }
    return {};
}

int Anzahl(const TAnzeigeliste& seite, const std::string& text) {
    int n = 0;
    for (const TDCPrimitiv* p : seite.Texte()) {
        n += p->text == text;
    }
    return n;
}

void Setzen(TProjekt& v, std::size_t offset, double wert) {
    std::memcpy(reinterpret_cast<char*>(static_cast<TProjektDaten*>(&v)) + offset, &wert,
                sizeof wert);
}

#define SETZEN(v, feld, wert) Setzen(v, offsetof(TProjektDaten, feld), wert)

class Anlagenbewertung : public ::testing::Test {
protected:
    void SetUp() override {
        AnlagenTreiberRegistrieren();
        TBeschreibung& b = u.projekt->Beschreibung;
        std::strcpy(b.Zeile[2], "Neubau Hansen");
        std::strcpy(b.Zeile[3], "Lindenweg 4");
        std::strcpy(b.Zeile[4], "24103");
        std::strcpy(b.Zeile[5], "Kiel");
        std::strcpy(b.Zeile[6], "Gaarden");
        std::strcpy(b.Zeile[7], "17/3");
        TProjekt& v = *u.v;
        // The stored results of a balance that can run on these inputs.
        ErgebnisseGehoerenZuPlatziertem(v, 100.0, true);
        v.A_N = 150.0;
        v.Q_W = 1875.0;
        v.Verfahrensindex = 0;
        v.HeizungTabV = v.TrinkwasserTabV = v.LueftungTabV = 0;
        v.AnlagenVerfahren = 2;
        for (int k = 0; k < 17; ++k) {
            std::strcpy(v.TabVTexte[k], "-");
        }
    }

    // Stored results of a plant with all three parts, as the table method leaves them.
    void DreiTeile() {
        TProjekt& v = *u.v;
        v.HeizungTabV = v.TrinkwasserTabV = v.LueftungTabV = 1;
        std::strcpy(v.TabVTexte[0], A("Zentrale Trinkwassererwärmung").c_str());
        std::strcpy(v.TabVTexte[1], A("Freie Heizflächen, P-Regler 1K").c_str());
        std::strcpy(v.TabVTexte[8], "Brennwertkessel");
        std::strcpy(v.TabVTexte[14], A("WÜT").c_str());
        SETZEN(v, Q_h_Anlage[0], 9876.4);
        SETZEN(v, Q_h_Anlage[1], 1111.0);
        SETZEN(v, q_tw, 12.5);
        SETZEN(v, q_h_TabV, 65.84);
        SETZEN(v, Q_TW_E, 3210.4);
        SETZEN(v, Q_H_E, 8765.6);
        SETZEN(v, Q_L_E, 432.2);
        SETZEN(v, Q_TW_HE, 123.0);
        SETZEN(v, Q_H_HE, 456.0);
        SETZEN(v, Q_L_HE, 789.0);
        SETZEN(v, Q_TW_P, 3531.0);
        SETZEN(v, Q_H_P, 10542.3);
        SETZEN(v, Q_L_P, 2844.0);
        SETZEN(v, Q_E_TabV, 12408.2);
        SETZEN(v, Q_HE_TabV, 1368.0);
        SETZEN(v, Q_P_TabV, 16917.3);
        SETZEN(v, e_P_TabV[0], 1.43);
        SETZEN(v, e_P_TabV[1], 1.55);
        SETZEN(v, a_TW_g[0], 0.6);
        SETZEN(v, a_TW_g[1], 0.4);
        SETZEN(v, q_TW_E_i[0], 19.3);
        SETZEN(v, q_L_g_WUE, 14.25);
        SETZEN(v, q_H_E_i[0], 58.47);
        SETZEN(v, e_L_g_WP, 0.0);
        SETZEN(v, F_GT, 69.6);
    }

    std::vector<TAnzeigeliste> Seiten() {
        f = u.Oeffnen(new TAnlagenbewertungWindow(*u.client, "Anlagenbewertung", 15));
        std::vector<TAnzeigeliste> s = SeitenAufzeichnen(*f);
        EXPECT_TRUE(f->FehlendeTreiber.empty());
        return s;
    }

    // The pages as PNG files into the folder KV_SEITEN_PNG names, when it is set.
    void BilderFuerDasAuge(const std::string& name) {
        if (const char* ordner = std::getenv("KV_SEITEN_PNG")) {
            EXPECT_TRUE(SeitenAlsPNG(*f, std::string(ordner) + "/" + name, 1));
        }
    }

    TBerichtUmgebung u;
    TDatenWindow* f = nullptr;
};

TEST_F(Anlagenbewertung, OhneAnlagenteileTitelBeschreibungUndUebersichtAufNeuerSeite) {
    std::vector<TAnzeigeliste> seiten = Seiten();
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_TRUE(seiten[0].Enthaelt("Anlagenbewertung nach DIN V 4701-10"));
    EXPECT_TRUE(seiten[0].Enthaelt("Systembeschreibung:"));
    EXPECT_FALSE(seiten[0].Enthaelt(A("Bezeichnung des Gebäudes")));
    const TFund kopf = Finden(seiten, A(" Bezeichnung des Gebäudes oder des Gebäudeteils:"));
    EXPECT_EQ(kopf.seite, 2);
    EXPECT_EQ(Finden(seiten, " Neubau Hansen").seite + Finden(seiten, "Neubau Hansen").seite, 2);
    EXPECT_EQ(Finden(seiten, "24103 Kiel").seite, 2);
    EXPECT_EQ(Finden(seiten, "185").seite, 2);
    // No calculation sheet; the absent parts show "-" and the stored zeros.
    EXPECT_EQ(Finden(seiten, A(" TRINKWASSERERWÄRMUNG")).seite, 0);
    EXPECT_EQ(Finden(seiten, A(" LÜFTUNG")).seite, 0);
    EXPECT_EQ(Finden(seiten, " HEIZUNG").seite, 0);
    EXPECT_EQ(Anzahl(seiten[1], "-"), 17); // every plant text of the absent parts
    EXPECT_TRUE(seiten[1].Enthaelt(A("TRINKWASSER - ERWÄRMUNG")));
    EXPECT_GE(Anzahl(seiten[1], Zahl("%1.0lf", 0.0)), 9);
    EXPECT_EQ(Finden(seiten, Zahl("%1.0lf", 1875.0)).seite, 2); // Q_tw = Q_W
    EXPECT_EQ(Finden(seiten, Zahl("%3.2lf", 150.0)).seite, 2);  // A_N
}

TEST_F(Anlagenbewertung, DreiAnlagenteileInDerReihenfolgeTrinkwasserLueftungHeizung) {
    DreiTeile();
    std::vector<TAnzeigeliste> seiten = Seiten();
    const TFund tw = Finden(seiten, A(" TRINKWASSERERWÄRMUNG"));
    const TFund l = Finden(seiten, A(" LÜFTUNG"));
    const TFund h = Finden(seiten, " HEIZUNG");
    ASSERT_TRUE(tw.p && l.p && h.p);
    EXPECT_EQ(Finden(seiten, A(" Bezeichnung des Gebäudes oder des Gebäudeteils:")).seite, 2);
    // Each sheet of 50 rows takes a page of its own at the default margins.
    EXPECT_EQ(tw.seite, 3);
    EXPECT_EQ(l.seite, 4);
    EXPECT_EQ(h.seite, 5);
    EXPECT_EQ(seiten.size(), 5u);
    // Every block lies wholly inside the printable height of its page.
    for (int i = 0; i < f->BlockAnzahl; ++i) {
        const TBlock& b = f->Bloecke[i];
        EXPECT_LE(b.Unten, f->SeitenRechteck.bottom) << "block " << i;
    }
    // The last rows of each sheet are on the sheet's page.
    for (int s = 3; s <= 5; ++s) {
        EXPECT_TRUE(seiten[std::size_t(s - 1)].Enthaelt(A(" PRIMÄRENERGIE"))) << s;
        EXPECT_TRUE(seiten[std::size_t(s - 1)].Enthaelt(" kWh/a ")) << s;
    }
}

TEST_F(Anlagenbewertung, IndexzellenSchreibenSymbolUndTiefergestelltenIndex) {
    DreiTeile();
    std::vector<TAnzeigeliste> seiten = Seiten();
    const TAnzeigeliste& ueb = seiten[1];
    const std::vector<const TDCPrimitiv*> t = ueb.Texte();
    int gefunden = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i]->text != "TW,E" || t[i - 1]->text != " Q") {
            continue;
        }
        const TDCPrimitiv& sym = *t[i - 1];
        const TDCPrimitiv& idx = *t[i];
        EXPECT_EQ(std::string(sym.font.Log().lfFaceName), "Arial Narrow");
        EXPECT_EQ(std::string(idx.font.Log().lfFaceName), "Arial Narrow");
        EXPECT_EQ(std::abs(sym.font.Log().lfHeight), 14);
        EXPECT_EQ(std::abs(idx.font.Log().lfHeight), 12);
        EXPECT_NEAR(idx.x, sym.x + sym.ausdehnung.cx, 1.0);
        EXPECT_NEAR(idx.y, sym.y + int(0.4 * sym.ausdehnung.cy), 1.0);
        EXPECT_GT(idx.y, sym.y);
        ++gefunden;
    }
    EXPECT_EQ(gefunden, 1);
    // A formula runs on behind each index: the sum sign is the symbol face's Σ, the letter
    // after it follows right behind it, and the text after an index right behind the index.
    const std::vector<const TDCPrimitiv*> h = seiten[4].Texte();
    int summe = 0;
    for (std::size_t i = 1; i + 3 < h.size(); ++i) {
        if (h[i]->text == " q \xB7 (e" && h[i - 1]->utf8 == "Σ" && h[i + 1]->text == "g,i" &&
            h[i + 2]->text == " \xB7 " && h[i + 3]->utf8 == "α") {
            EXPECT_NEAR(h[i]->x, h[i - 1]->x + h[i - 1]->ausdehnung.cx, 1.0);
            EXPECT_NEAR(h[i + 2]->x, h[i + 1]->x + h[i + 1]->ausdehnung.cx, 1.0);
            EXPECT_EQ(h[i + 2]->y, h[i]->y);
            EXPECT_GT(h[i + 1]->y, h[i]->y);
            ++summe;
        }
    }
    EXPECT_EQ(summe, 1);
}

// The formulas of the three sheets read as written, a blank on each side of every operator and
// none inside a bracket: "Σ q · (eg,i · αg,i)", not "Σ q· (eg,i · αg,i )".
TEST_F(Anlagenbewertung, FormelnLesenMitIhrenAbstaenden) {
    DreiTeile();
    const std::vector<TAnzeigeliste> seiten = Seiten();
    ASSERT_EQ(seiten.size(), 5u);
    const struct {
        std::size_t seite; // from 1
        const char* formel;
    } faelle[] = {
        {5, "Σ q · (eg,i · αg,i)"},
        {5, "α · qg,HE"},
        {5, "qce,HE + qd,HE + qs,HE + Σ(αg · qg,HE)"},
        {5, "(qh - qh,TW - qh,L + qce + qd + qS)"},
        {5, "(Σ qP + Σ qHE,P) · AN"},
        {3, "Σ qTW · (eTW,g,i · αTW,g,i)"},
        {3, "qTW,ce,HE + qTW,d,HE + qTW,s,HE + Σ(α · qTW,g,HE)"},
        {3, "(Σ qTW,P + Σ qTW,HE,P) · AN"},
        {4, "Σ(qL,g,HE,i + qL,ce,HE + qL,d,HE)"},
        {4, "(Σ qL,P + Σ qL,HE,P) · AN"},
    };
    for (const auto& f : faelle) {
        EXPECT_TRUE(ZeileEnthaelt({seiten[f.seite - 1]}, f.formel)) << f.seite << ": " << f.formel;
    }
    // Every sign is one of the sign table, none written with an underscore.
    EXPECT_EQ(BefundeText(SchreibweisenPruefen(seiten)), "");
    // Each formula stays in its cell: it runs over no other text and no rule.
    for (const TSeitenbefund& b : SeitenPruefen(seiten, GueteRahmen(*f))) {
        EXPECT_TRUE(b.art != "ueberlappt" && b.art != "linie") << b.seite << ": " << b.text;
    }
    for (std::size_t s = 2; s < 5; ++s) {
        for (const std::string& z : SeitenZeilen(seiten[s])) {
            for (std::size_t k = z.find("·"); k != std::string::npos; k = z.find("·", k + 1)) {
                EXPECT_TRUE(k > 0 && z[k - 1] == ' ' && k + 2 < z.size() && z[k + 2] == ' ')
                    << s + 1 << ": " << z;
            }
            EXPECT_EQ(z.find(" )"), std::string::npos) << s + 1 << ": " << z;
            EXPECT_EQ(z.find("( "), std::string::npos) << s + 1 << ": " << z;
        }
    }
}

// The product sign of the formulas on the three sheets is the middle dot of the text face
// (the symbol face would draw a bullet at its code), and no formula multiplies with "x".
TEST_F(Anlagenbewertung, FormelnMultiplizierenMitDemMalpunkt) {
    DreiTeile();
    const std::vector<TAnzeigeliste> seiten = Seiten();
    ASSERT_EQ(seiten.size(), 5u);
    for (std::size_t s = 2; s < 5; ++s) {
        SCOPED_TRACE(s + 1);
        int punkte = 0;
        for (const TDCPrimitiv* p : seiten[s].Texte()) {
            const std::string& t = p->utf8;
            EXPECT_TRUE(t.rfind("x ", 0) != 0 && t.find(" x ") == std::string::npos &&
                        t.find("•") == std::string::npos)
                << t;
            if (t.find("·") != std::string::npos) {
                ++punkte;
                EXPECT_EQ(std::string(p->font.Log().lfFaceName), "Arial Narrow") << t;
            }
        }
        // Each sheet's sums over the useful floor area, and the hot-water and heating sheets'
        // weighted sums of the losses.
        EXPECT_GE(punkte, 5);
    }
}

TEST_F(Anlagenbewertung, UebersichtZeigtDieGespeichertenWerte) {
    DreiTeile();
    std::vector<TAnzeigeliste> seiten = Seiten();
    const TAnzeigeliste& ueb = seiten[1];
    for (double wert : {3210.4, 8765.6, 432.2, 123.0, 456.0, 789.0, 3531.0, 10542.3, 2844.0,
                        12408.2, 1368.0, 16917.3, 9876.4}) {
        EXPECT_TRUE(ueb.Enthaelt(Zahl("%1.0lf", wert))) << wert;
    }
    // The formatter's separators: no decimals, thousands grouped as configured.
    EXPECT_TRUE(ueb.Enthaelt("432"));
    EXPECT_EQ(Anzahl(ueb, Zahl("%1.0lf", 3210.4)), 1);
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%3.2lf", 1.43))); // e_P of the monthly balance
    EXPECT_FALSE(ueb.Enthaelt(Zahl("%3.2lf", 1.55)));
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%2.1lf", 12.5)));  // q_tw
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%3.2lf", 65.84))); // q_h
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%3.2lf", 0.6)));   // share of hot-water generator 1
    // q_h,H = q_h - q_h,TW - q_h,L.
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%2.1lf", 65.84)));
    EXPECT_TRUE(ueb.Enthaelt(A("Zentrale Trinkwassererwärmung")) || ueb.Enthaelt(A("Zentrale")));
    // The sheets: the annual values of each part with "%1.0lf".
    EXPECT_TRUE(seiten[2].Enthaelt(Zahl("%1.0lf", 3210.4)));
    EXPECT_TRUE(seiten[2].Enthaelt(Zahl("%1.0lf", 3531.0)));
    EXPECT_TRUE(seiten[2].Enthaelt(Zahl("%2.1lf", 19.3)));
    EXPECT_TRUE(seiten[3].Enthaelt(Zahl("%1.0lf", 432.2)));
    EXPECT_TRUE(seiten[3].Enthaelt(Zahl("%3.2lf", 14.25)));
    EXPECT_TRUE(seiten[3].Enthaelt(Zahl("%3.2lf", 69.6)));
    EXPECT_TRUE(seiten[4].Enthaelt(Zahl("%1.0lf", 8765.6)));
    EXPECT_TRUE(seiten[4].Enthaelt(Zahl("%1.0lf", 10542.3)));
    EXPECT_TRUE(seiten[4].Enthaelt(Zahl("%2.1lf", 58.47)));
    EXPECT_TRUE(seiten[4].Enthaelt(Zahl("%1.0lf", 9876.4))); // Q_h of the monthly balance
}

TEST_F(Anlagenbewertung, HeizperiodenbilanzUndDirektEingegebenerBedarf) {
    DreiTeile();
    TProjekt& v = *u.v;
    v.Verfahrensindex = 1;
    v.q_hQuelle = 2;
    v.A_N_Eingabe = 200.0;
    std::vector<TAnzeigeliste> seiten = Seiten();
    const TAnzeigeliste& ueb = seiten[1];
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%3.2lf", 1.55)));
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%1.0lf", 1111.0)));
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%3.2lf", 200.0)));
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%1.0lf", 12.5 * 200.0))); // q_tw x entered area
    EXPECT_FALSE(ueb.Enthaelt(Zahl("%1.0lf", 1875.0)));
    EXPECT_TRUE(seiten[2].Enthaelt(Zahl("%1.0lf", 2500.0)));
    EXPECT_TRUE(seiten[4].Enthaelt(Zahl("%3.2lf", 200.0)));
}

TEST_F(Anlagenbewertung, FehlenderTabellenwertErscheintAlsNichtVerfuegbarNieAlsNull) {
    DreiTeile();
    TProjekt& v = *u.v;
    // The storage loss had no table value: it, the sums built on it and the totals hold 0.
    const std::size_t basis = offsetof(TProjektDaten, q_tw);
    for (std::size_t o : {offsetof(TProjektDaten, q_TW_s), offsetof(TProjektDaten, Q_TW_E),
                          offsetof(TProjektDaten, Q_TW_P)}) {
        Setzen(v, o, 0.0);
        v.Anlagenfehlwerte.OhneWert[TabVTrinkwasser][(o - basis) / sizeof(double)] = 1;
    }
    v.Anlagenfehlwerte.TeilFehlt[TabVTrinkwasser] = 1;
    std::strcpy(v.Anlagenfehlwerte.FehlendeTabelle[TabVTrinkwasser], "C.1-3a");
    SETZEN(v, Q_E_TabV, 0.0);
    SETZEN(v, Q_P_TabV, 0.0);
    SETZEN(v, e_P_TabV[0], 0.0);
    std::vector<TAnzeigeliste> seiten = Seiten();
    const TAnzeigeliste& ueb = seiten[1];
    EXPECT_FALSE(ueb.Enthaelt(Zahl("%1.0lf", 3210.4)));
    // Q_TW,E, Q_TW,P, Q_E, Q_HE, Q_P and e_P.
    EXPECT_EQ(Anzahl(ueb, "n. v."), 6);
    EXPECT_TRUE(ueb.Enthaelt(A("nicht verfügbar: Tabellenwert C.1-3a fehlt")));
    // The other parts keep their values.
    EXPECT_TRUE(ueb.Enthaelt(Zahl("%1.0lf", 8765.6)));
    const TAnzeigeliste& tw = seiten[2];
    BilderFuerDasAuge("nicht-verfuegbar");
    EXPECT_EQ(Anzahl(tw, "n. v."), 3); // q_TW,s, Q_TW,E, Q_TW,P
    EXPECT_TRUE(tw.Enthaelt(A("nicht verfügbar: Tabellenwert C.1-3a fehlt")));
    EXPECT_FALSE(seiten[3].Enthaelt("n. v."));
}

// The real table method over a plant with all three parts: the sheets print what it stored,
// and "n. v." exactly where its tables had no value.
TEST_F(Anlagenbewertung, SeitenZeigenDieWerteDesTabellenverfahrens) {
    TProjekt& v = *u.v;
    v.HeizungTabV = v.TrinkwasserTabV = v.LueftungTabV = 1;
    v.NormaleInnentemperatur = 1;
    v.Nutzung = 0;
    v.Q_h_Anlage[0] = 9000.0;
    v.TabVBerechnen(150.0);
    std::vector<TAnzeigeliste> seiten = Seiten();
    BilderFuerDasAuge("tabellenverfahren");
    ASSERT_EQ(seiten.size(), 5u);
    struct TFall {
        std::size_t o;
        int teil;
        std::size_t basis;
        int seite;
    };
    const std::size_t tw = offsetof(TProjektDaten, q_tw), l = offsetof(TProjektDaten, F_GT),
                      h = offsetof(TProjektDaten, q_h_TabV);
    const TFall faelle[] = {
        {offsetof(TProjektDaten, Q_TW_E), TabVTrinkwasser, tw, 3},
        {offsetof(TProjektDaten, Q_TW_P), TabVTrinkwasser, tw, 3},
        {offsetof(TProjektDaten, Q_L_E), TabVLueftung, l, 4},
        {offsetof(TProjektDaten, Q_L_P), TabVLueftung, l, 4},
        {offsetof(TProjektDaten, Q_H_E), TabVHeizung, h, 5},
        {offsetof(TProjektDaten, Q_H_P), TabVHeizung, h, 5},
    };
    for (const TFall& fall : faelle) {
        double wert;
        std::memcpy(&wert, reinterpret_cast<const char*>(static_cast<TProjektDaten*>(&v)) + fall.o,
                    sizeof wert);
        const bool fehlt =
            v.Anlagenfehlwerte.OhneWert[fall.teil][(fall.o - fall.basis) / sizeof(double)] != 0;
        const std::string text = fehlt ? "n. v." : Zahl("%1.0lf", wert);
        EXPECT_TRUE(seiten[1].Enthaelt(text)) << fall.o << " " << text;
        EXPECT_TRUE(seiten[std::size_t(fall.seite - 1)].Enthaelt(text)) << fall.o << " " << text;
        if (fehlt) {
            EXPECT_EQ(wert, 0.0);
        }
    }
}

// A plain condensing boiler with central hot water on 100 m²: the shipped tables lack C.3-2b
// and C.3-2c, so the heating sheet has no values; a user's table files with those cells
// complete it, and the sheets print numbers.
TEST_F(Anlagenbewertung, BenutzertabellenGebenDenBlaetternZahlen) {
    TProjekt& v = *u.v;
    v.NormaleInnentemperatur = 1;
    v.Nutzung = 0;
    BrennwertkesselTabellenverfahren(v);
    v.Q_h_Anlage[0] = 6000.0;
    v.TabVBerechnen(100.0);
    ASSERT_TRUE(v.Anlagenfehlwerte.TeilFehlt[TabVHeizung]);
    {
        std::vector<TAnzeigeliste> seiten = Seiten();
        EXPECT_TRUE(seiten[1].Enthaelt("n. v."));
        u.Schliessen(f);
        f = nullptr;
    }

    TTestVerzeichnis ordner;
    TextAlsDatei(ordner.Datei("c3_2b.csv"), FlaechentabelleMitZeile100(BenutzerZeileC3_2b));
    TextAlsDatei(ordner.Datei("c3_2c.csv"), FlaechentabelleMitZeile100(BenutzerZeileC3_2c));
    BenutzertabellenLaden(ordner.Pfad());
    v.TabVBerechnen(100.0);
    BenutzertabellenVerwerfen();
    EXPECT_FALSE(v.Anlagenfehlwerte.TeilFehlt[TabVHeizung]);
    std::vector<TAnzeigeliste> seiten = Seiten();
    BilderFuerDasAuge("benutzertabellen");
    for (const TAnzeigeliste& seite : seiten) {
        EXPECT_FALSE(seite.Enthaelt("n. v."));
    }
    const double e_P = v.e_P_TabV[0], Q_H_P = v.Q_H_P;
    EXPECT_GT(e_P, 1.0);
    EXPECT_TRUE(seiten[1].Enthaelt(Zahl("%3.2lf", e_P)));
    EXPECT_TRUE(seiten[1].Enthaelt(Zahl("%1.0lf", Q_H_P)));
    EXPECT_TRUE(seiten.back().Enthaelt(Zahl("%3.2lf", 2.6))); // q_H,d of the user's C.3-2b
}

// The sheets of a computed plant: the hot-water sum row of the auxiliary energy is labelled with
// the quantity it sums (as the rows after it use it), and the two-line label "HILFS-" /
// "ENERGIE" of the annual values stands line under line, not over itself.
TEST_F(Anlagenbewertung, SummenzeilenUndZweizeiligeBeschriftung) {
    TProjekt& v = *u.v;
    v.HeizungTabV = v.TrinkwasserTabV = v.LueftungTabV = 1;
    v.NormaleInnentemperatur = 1;
    v.Nutzung = 0;
    v.Q_h_Anlage[0] = 9000.0;
    v.TabVBerechnen(150.0);
    std::vector<TAnzeigeliste> seiten = Seiten();
    BilderFuerDasAuge("summenzeilen");
    ASSERT_EQ(seiten.size(), 5u);
    // Hot water: q_TW,g,HE in its own row and in the weighted sum of the sum row; q_TW,HE,E as
    // the sum, its primary energy and its annual value.
    EXPECT_EQ(Anzahl(seiten[2], "TW,g,HE"), 2);
    EXPECT_EQ(Anzahl(seiten[2], "TW,HE,E"), 3);
    for (const TSeitenbefund& b : SeitenPruefen(seiten, GueteRahmen(*f))) {
        if (b.art == "ueberlappt") {
            EXPECT_EQ(b.text.find("HILFS"), std::string::npos) << b.seite << ": " << b.text;
            EXPECT_EQ(b.text.find("ENERGIE"), std::string::npos) << b.seite << ": " << b.text;
        }
    }
    const TFund hilfs = Finden(seiten, " HILFS-");
    const TFund energie = Finden(seiten, " ENERGIE");
    ASSERT_GT(hilfs.seite, 0);
    ASSERT_GT(energie.seite, 0);
    EXPECT_GE(energie.p->y, hilfs.p->y + hilfs.p->ausdehnung.cy * 3 / 4);
}

// Every page as a PNG for the eye (KV_SEITEN_PNG names the folder; without it a temporary one).
TEST_F(Anlagenbewertung, SeitenAlsBild) {
    DreiTeile();
    f = u.Oeffnen(new TAnlagenbewertungWindow(*u.client, "Anlagenbewertung", 15));
    const char* ordner = std::getenv("KV_SEITEN_PNG");
    const std::string praefix =
        (ordner ? std::string(ordner) : u.verzeichnis.Pfad()) + "/anlagenbewertung";
    std::vector<TAnzeigeliste> listen;
    EXPECT_TRUE(SeitenAlsPNG(*f, praefix, 1, &listen));
    EXPECT_EQ(listen.size(), 5u);
}

// A plant given only by its e_P (example plant, Beiblatt 1, entered) has no table-method
// results: whatever path lays the sheets out, they say so instead of printing zeros and a
// default plant.
TEST_F(Anlagenbewertung, OhneTabellenverfahrenSagenDieBlaetterWasFehlt) {
    struct TFall {
        int verfahren;
        int innentemperatur;
        UINT text;
    };
    const TFall faelle[] = {{0, 0, 7040}, {1, 0, 7040}, {3, 0, 7040}, {2, 1, 7039}};
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.verfahren);
        TProjekt& v = *u.v;
        DreiTeile();
        v.AnlagenVerfahren = int16_t(fall.verfahren);
        v.Innentemperatur = int16_t(fall.innentemperatur);
        EXPECT_EQ(AnlagenblaetterFehlen(v), fall.text);
        std::vector<TAnzeigeliste> seiten = Seiten();
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_TRUE(seiten[0].Enthaelt("Anlagenbewertung nach DIN V 4701-10"));
        EXPECT_TRUE(seiten[0].Enthaelt(A("Die Datenblätter stehen nur bei")));
        EXPECT_FALSE(seiten[0].Enthaelt("Systembeschreibung:"));
        EXPECT_EQ(Finden(seiten, Zahl("%1.0lf", 8765.6)).seite, 0);
        EXPECT_EQ(Finden(seiten, A(" TRINKWASSERERWÄRMUNG")).seite, 0);
        u.Schliessen(f);
        f = nullptr;
    }
    u.v->AnlagenVerfahren = 2;
    u.v->Innentemperatur = 0;
    EXPECT_EQ(AnlagenblaetterFehlen(*u.v), 0u);
}

} // namespace
