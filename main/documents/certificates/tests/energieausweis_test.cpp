// The certificate after § 13: the energy demand certificate of a new residential building and
// the heat demand certificate of a building with low inside temperatures, over results the
// fixture stores as the EnEV calculation would have.
#include "main/documents/certificates/energieausweis.h"
#include "main/documents/dokumente.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/physics/tests/bilanz_testgebaeude.h"
#include "platform/kern/text.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "testing/seiten/seitenguete.h"
#include "utilities/odiruzi.h"
#include "wizards/anlagen_auswahl.h"

#include "main/report/formeltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string A(const char* utf8) {
    return Utf8NachAnsi(utf8);
}

struct TText {
    std::string text;
    int seite;
    double x, y;
};

std::vector<TText> Alle(const std::vector<TAnzeigeliste>& seiten) {
    std::vector<TText> t;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv* p : seiten[s].Texte()) {
            t.push_back({p->text, int(s) + 1, p->x, p->y});
        }
    }
    return t;
}

const TText* Finde(const std::vector<TText>& t, const std::string& s) {
    for (const TText& x : t) {
        if (x.text == s) {
            return &x;
        }
    }
    return nullptr;
}

bool Enthaelt(const std::vector<TText>& t, const std::string& stueck) {
    return std::any_of(t.begin(), t.end(),
                       [&](const TText& x) { return x.text.find(stueck) != std::string::npos; });
}

// True when a cross is drawn over the box in front of the label: the box lies in the label's
// cell, whose left edge is where the left-aligned label begins.
bool Angekreuzt(const std::vector<TAnzeigeliste>& seiten, const TText& label) {
    for (const TDCPrimitiv& p : seiten[std::size_t(label.seite - 1)].primitive) {
        if (p.art != TPrimitivArt::Linie || p.punkte.size() != 2) {
            continue;
        }
        const TPoint a = p.punkte[0], b = p.punkte[1];
        if (a.x == int(label.x) + 3 && b.x == int(label.x) + 17 && b.y - a.y == 14 &&
            std::abs(a.y - label.y) < 19) {
            return true;
        }
    }
    return false;
}

class Energieausweis : public ::testing::Test {
protected:
    void SetUp() override {
        AusweisTreiberRegistrieren();
        TBeschreibung& b = u.projekt->Beschreibung;
        std::strcpy(b.Zeile[2], "Neubau Hansen");
        std::strcpy(b.Zeile[3], "Lindenweg 4");
        std::strcpy(b.Zeile[4], "24103");
        std::strcpy(b.Zeile[5], "Kiel");
        std::strcpy(b.Zeile[14], "Ing. Petersen");
        std::strcpy(b.Zeile[19], "0431 123");
        std::strcpy(b.Zeile[21], "2002");
        TProjekt& v = *u.v;
        v.A_Fenster = 40;
        v.A_Bauteile = 360;
        v.V_e = 500;
        v.A_N = 160;
        v.Q_P[0] = 16000;
        v.Q_P_Flaeche[0] = 100;
        v.Q_P_Volumen[0] = 32;
        v.Q_P_Flaeche_max = 120.5;
        v.Q_P_Volumen_max = 0;
        v.H_T_Strich[0] = 0.45;
        v.H_T_Strich_max = 0.62;
        v.e_P[0] = 1.23;
        std::strcpy(v.AusweisEnergietraeger, "Gas-Brennwertkessel");
        // One placed wall, so that the stored results can be those of a balance of these inputs
        // (a variant without components has none), and that balance's verdicts: all met.
        TestPBauteil(v, 90, TestTyp(v, 90, 0, 0.35), 360.0, TestFassade(v, 90, 1, 0, 90.0));
        v.StatusQ_P[0] = v.StatusH_T[0] = 1;
        v.NachweisErfuellt = v.AnforderungenErfuellt = 1;
    }

    std::vector<TAnzeigeliste> Layout() {
        f = u.Oeffnen(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16));
        EXPECT_TRUE(f->FehlendeTreiber.empty());
        return SeitenAufzeichnen(*f);
    }
    void TearDown() override {
        if (f) {
            u.Schliessen(f);
        }
    }

    TBerichtUmgebung u;
    TDatenWindow* f = nullptr;
};

TEST_F(Energieausweis, EnergiebedarfsausweisZellenInIhrenZeilen) {
    ASSERT_EQ(u.v->WelcherEnergiebedarfsausweis(), 3);
    const std::vector<TAnzeigeliste> seiten = Layout();
    ASSERT_GE(seiten.size(), 2u);
    const std::vector<TText> t = Alle(seiten);
    EXPECT_TRUE(Enthaelt(t, A("Energiebedarfsausweis nach § 13 Energieeinsparverordnung")));
    const TText* kopf = Finde(t, " I. Objektbeschreibung");
    const TText* energie = Finde(t, "II. Energiebedarf");
    ASSERT_TRUE(kopf && energie);
    // Rows 1 and 21 of the grid: twenty table rows apart.
    EXPECT_NEAR(energie->y - kopf->y, 20 * 19, 1);
    EXPECT_TRUE(Finde(t, "Neubau Hansen"));
    EXPECT_TRUE(Finde(t, A(" Wohngebäude")));
    EXPECT_TRUE(Finde(t, " 24103 Kiel"));
    EXPECT_TRUE(Finde(t, " Lindenweg 4"));
    EXPECT_TRUE(Finde(t, " 2002"));
    EXPECT_TRUE(Finde(t, A(" 400,00 m²")));
    EXPECT_TRUE(Finde(t, A(" 500,00 m³ ")));
    EXPECT_TRUE(Finde(t, A(" 160,00 m²")));
    EXPECT_TRUE(Finde(t, " 0,80 1/m "));
    EXPECT_TRUE(Finde(t, " Gas-Brennwertkessel"));
    EXPECT_TRUE(Finde(t, A("120,50 kWh/m²a")));
    EXPECT_TRUE(Finde(t, A("100,00 kWh/m²a")));
    // No plant calculation gives final energy here: the note, and never the primary energy
    // (Q_P 16.000, Q_P'' 100,00) under the final-energy heading.
    EXPECT_FALSE(Finde(t, "16.000"));
    EXPECT_FALSE(Finde(t, "100,00"));
    EXPECT_TRUE(Enthaelt(t, "Der Endenergiebedarf wurde nicht ermittelt"));
    // Both carrier columns say "--" where they have no value, in each row of final energy.
    for (const char* zeile : {" Energiebedarf (absolut)", " das beheizte Gebäudevolumen",
                              " die Gebäudenutzfläche AN "}) {
        const TText* label = Finde(t, A(zeile));
        ASSERT_TRUE(label) << zeile;
        const auto striche = std::count_if(t.begin(), t.end(), [&](const TText& x) {
            return x.text == "--" && x.seite == label->seite && std::abs(x.y - label->y) < 10;
        });
        EXPECT_EQ(striche, 2) << zeile;
    }
    // Page 2: transmission loss, plant factor, the issuer.
    const TText* ht = Finde(t, "0,45");
    ASSERT_TRUE(ht);
    EXPECT_TRUE(Finde(t, "0,62"));
    EXPECT_TRUE(Finde(t, "1,23"));
    EXPECT_TRUE(Finde(t, " Ing. Petersen"));
    EXPECT_TRUE(Finde(t, " Tel. 0431 123  Fax "));
    // The standard note always; no KfW block without a request.
    // The note is a sentence of its own, without the dash of a list item.
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const TText& x) {
        return x.text.rfind(A("Die angegebenen Werte des Jahres-Primärenergiebedarfs"), 0) == 0;
    }));
    EXPECT_FALSE(Enthaelt(t, A("-Die angegebenen Werte")));
    EXPECT_FALSE(Enthaelt(t, "KfW-Energiesparhauses"));
    EXPECT_FALSE(Enthaelt(t, "Speicherheizsystem"));
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/energieausweis", 1);
    EXPECT_TRUE(SeitenAlsPDF(*f, std::string(KV_TEST_AUSGABE) + "/energieausweis.pdf"));
    const std::string pdf = PdfSeitenText(std::string(KV_TEST_AUSGABE) + "/energieausweis.pdf", 1);
    if (!pdf.empty()) {
        for (const char* feld : {"Neubau Hansen", "Lindenweg 4", "24103 Kiel",
                                 "Gas-Brennwertkessel", "400,00", "500,00", "160,00", "120,50"}) {
            EXPECT_NE(pdf.find(feld), std::string::npos) << feld;
        }
    }
}

// Entered texts longer than their cells: each reads whole on two lines of its cell, in no size
// below the smallest the form sets elsewhere; one too long even for two lines is cut with an
// ellipsis in that size.
TEST_F(Energieausweis, LangeEintraegeGanzUndNichtKleinerAlsDasFormular) {
    const int kleinste = KleinsteTexthoehe(Layout());
    ASSERT_GT(kleinste, 0);
    u.Schliessen(f);
    f = nullptr;

    const std::string ort = "Kiel-Holtenau, Ortsteil Friedrichsort, Kanalufer";
    const std::string plz = "24103 (S-H)";
    const std::string heizung = "Gas-Brennwertkessel mit solarer Heizungsunterstuetzung 2004";
    ASSERT_EQ((plz + " " + ort).size(), 60u);
    ASSERT_EQ((" " + heizung).size(), 60u);
    TBeschreibung& b = u.projekt->Beschreibung;
    std::snprintf(b.Zeile[4], sizeof b.Zeile[4], "%s", plz.c_str());
    std::snprintf(b.Zeile[5], sizeof b.Zeile[5], "%s", ort.c_str());
    std::snprintf(u.v->AusweisEnergietraeger, sizeof u.v->AusweisEnergietraeger, "%s",
                  heizung.c_str());
    const std::vector<TAnzeigeliste> seiten = Layout();
    ASSERT_GE(seiten.size(), 2u);
    const std::string text = SeitenFliesstext(seiten);
    EXPECT_NE(text.find(plz + " " + ort), std::string::npos) << text;
    EXPECT_NE(text.find(heizung), std::string::npos) << text;
    EXPECT_EQ(text.find('\x85'), std::string::npos);
    EXPECT_GE(KleinsteTexthoehe(seiten), kleinste);
    // Both on two lines inside their cells: "PLZ, Ort" from column 3 to 9, "Art der
    // Beheizung" from column 5 over the empty column 9 up to the next label at column 10.
    struct Zelle {
        std::string text;
        int c1, c2;
    };
    for (const Zelle& z : {Zelle{plz + " " + ort, 3, 9}, Zelle{heizung, 5, 10}}) {
        SCOPED_TRACE(z.text);
        std::vector<const TDCPrimitiv*> zeilen;
        for (const TDCPrimitiv* p : seiten[0].Texte()) {
            if (p->text.size() > 5 && z.text.find(LeerraumFalten(p->text)) != std::string::npos) {
                zeilen.push_back(p);
            }
        }
        ASSERT_EQ(zeilen.size(), 2u);
        EXPECT_GT(zeilen[1]->y, zeilen[0]->y);
        EXPECT_EQ(LeerraumFalten(zeilen[0]->text + " " + zeilen[1]->text), z.text);
        for (const TDCPrimitiv* p : zeilen) {
            EXPECT_GT(p->x, f->Spalten[z.c1]) << p->text;
            EXPECT_LT(p->x + p->breite, f->Spalten[z.c2]) << p->text;
        }
    }
    const std::string pdfPfad = std::string(KV_TEST_AUSGABE) + "/energieausweis_lang.pdf";
    ASSERT_TRUE(SeitenAlsPDF(*f, pdfPfad));
    const std::string pdf = PdfFliesstext(pdfPfad, 1);
    if (!pdf.empty()) {
        EXPECT_NE(pdf.find(plz + " " + ort), std::string::npos) << pdf;
        EXPECT_NE(pdf.find(heizung), std::string::npos) << pdf;
    }
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/energieausweis_lang", 1);
    u.Schliessen(f);
    f = nullptr;

    // Postcode and town of 49 characters each do not fit two lines: the beginning, cut with an
    // ellipsis, still not below the form's smallest size.
    const std::string z4 = "12345 Musterstadt Musterstadt Musterstadt Musterd";
    const std::string z5 = "Musterstadt Musterstadt Musterstadt Ende 87654321";
    ASSERT_EQ(z4.size(), 49u);
    ASSERT_EQ(z5.size(), 49u);
    std::snprintf(b.Zeile[4], sizeof b.Zeile[4], "%s", z4.c_str());
    std::snprintf(b.Zeile[5], sizeof b.Zeile[5], "%s", z5.c_str());
    const std::vector<TAnzeigeliste> gekuerzt = Layout();
    const std::string g = SeitenFliesstext(gekuerzt);
    EXPECT_NE(g.find(" " + z4 + " Musterstadt"), std::string::npos) << g;
    EXPECT_NE(g.find('\x85'), std::string::npos) << g;
    EXPECT_EQ(g.find("Ende 87654321"), std::string::npos) << g;
    EXPECT_GE(KleinsteTexthoehe(gekuerzt), kleinste);
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/energieausweis_gekuerzt", 1);
}

// A table-method plant: the final energy of each carrier under its name, absolute and per m²
// A_N, never a primary-energy value. A plant described only by its e_P gets the note.
TEST_F(Energieausweis, EndenergieJeEnergietraegerDesTabellenverfahrens) {
    TProjekt& v = *u.v;
    v.NormaleInnentemperatur = 1;
    v.AnlagenVerfahren = 2;
    v.HeizungTabV = v.TrinkwasserTabV = 1;
    v.LueftungTabV = 0;
    v.H_Erzeuger1Energietraeger = 1; // Erdgas H
    v.q_H_E_i[0] = 70.5;
    v.TW_Energietraeger = 1;
    v.q_TW_E_i[0] = 20;
    v.q_TW_E_i[2] = 5; // the electric supplement
    v.Q_E_TabV = 95.5 * 160;
    const std::vector<TEndenergie> e = EndenergieNachTraegern(v);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Traeger, "Erdgas H");
    EXPECT_DOUBLE_EQ(e[0].q_E, 90.5);
    EXPECT_DOUBLE_EQ(e[0].Q_E, 90.5 * 160);
    EXPECT_EQ(e[1].Traeger, "Strom");
    EXPECT_DOUBLE_EQ(e[1].Q_E, 800);
    EXPECT_EQ(EndenergieHinweis(v), "");
    std::vector<TText> t = Alle(Layout());
    EXPECT_TRUE(Finde(t, " Erdgas H "));
    EXPECT_TRUE(Finde(t, " Strom "));
    EXPECT_TRUE(Finde(t, "14.480"));
    EXPECT_TRUE(Finde(t, "800"));
    EXPECT_TRUE(Finde(t, "90,50"));
    EXPECT_TRUE(Finde(t, "5,00"));
    EXPECT_FALSE(Finde(t, "16.000"));
    EXPECT_FALSE(Enthaelt(t, "nicht ermittelt"));
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/energieausweis_endenergie", 1);
    u.Schliessen(f);
    f = nullptr;

    // A third carrier has no column of its own: the note below the rows gives it.
    v.LueftungTabV = 1;
    v.L_WPEnergietraeger = 0; // Heizöl EL
    v.q_L_E_WP = 1.0;
    ASSERT_EQ(EndenergieNachTraegern(v).size(), 3u);
    EXPECT_EQ(EndenergieHinweis(v),
              A("Weitere Energieträger: Heizöl EL 160 kWh/a, 1,00 kWh/(m²a)"));
    v.LueftungTabV = 0;

    // The same plant as an example plant: no number, the note.
    v.AnlagenVerfahren = 1;
    EXPECT_TRUE(EndenergieNachTraegern(v).empty());
    t = Alle(Layout());
    EXPECT_FALSE(Finde(t, "14.480"));
    EXPECT_FALSE(Finde(t, "90,50"));
    EXPECT_TRUE(Enthaelt(t, A("Der Endenergiebedarf wurde nicht ermittelt: die Anlage ist nur "
                              "durch ihre Anlagenaufwandszahl beschrieben.")));
}

// The plant calculation itself: a table-method hot-water plant whose every table value is
// known (building-central, circulation inside, no storage, gas condensing boiler, 100 m²).
// The certificate's row equals its final energy, which is not its primary energy.
TEST_F(Energieausweis, EndenergieGleichDerAnlagenberechnung) {
    TProjekt& v = *u.v;
    v.NormaleInnentemperatur = 1;
    v.Nutzung = 0;
    v.A_N = 100;
    v.q_hQuelle = 0;
    v.AnlagenVerfahren = 2;
    v.HeizungTabV = v.LueftungTabV = 0;
    v.TrinkwasserTabV = 1;
    v.TW_VerteilungStraenge = 0;
    v.TW_OhneZirkulation = 0;
    v.TW_VerteilungInnerhalb = 1;
    v.TW_VerteilungHalb = 0;
    v.TW_VerteilungAbzug = 0;
    v.TW_Speicher = 0;
    v.TW_ErzeugerArt = 0;
    v.TW_KesselArt = 2;
    v.TW_Energietraeger = 1;
    v.TW_Solar = 0;
    v.TabVBerechnen(v.A_N);
    ASSERT_GT(v.Q_E_TabV, 0);
    const std::vector<TEndenergie> e = EndenergieNachTraegern(v);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Traeger, "Erdgas H");
    EXPECT_NEAR(e[0].q_E, v.q_TW_E, 1e-9);
    EXPECT_NEAR(e[0].Q_E, v.Q_E_TabV, 1e-9);
    ASSERT_GT(std::abs(v.Q_TW_P - v.Q_E_TabV), 1.0);
    char absolut[32], bezogen[32], primaer[32];
    DOR_odiruzi(absolut, "%1.0lf", v.Q_E_TabV);
    DOR_odiruzi(bezogen, "%3.2lf", v.q_TW_E);
    DOR_odiruzi(primaer, "%1.0lf", v.Q_TW_P);
    const std::vector<TText> t = Alle(Layout());
    EXPECT_TRUE(Finde(t, absolut)) << absolut;
    EXPECT_TRUE(Finde(t, bezogen)) << bezogen;
    EXPECT_FALSE(Finde(t, primaer)) << primaer;
}

TEST_F(Energieausweis, KaestchenNachIhrenRegeln) {
    TProjekt& v = *u.v;
    v.Waermebrueckenart = 1;
    v.Dichtheitspruefung = 1;
    v.AusweisMindestluftwechsel = 2;
    std::strcpy(v.AusweisLueftungsart, "Abluftanlage");
    v.SommerschutzPflicht = 1;
    v.SommerschutzNachweis = 5;
    // The pipe insulation stated and met (the group state of its requirements).
    v.AnfRohrleitungen[0] = 0;
    v.AnfRohrleitungen[1] = 0;
    v.AnfRohrleitungen[2] = 1;
    v.StatusRohrleitungen = 1;
    v.AusweisAusnahmeBeigefuegt = 0;
    v.AusweisBefreiungBeigefuegt = 1;
    const std::vector<TAnzeigeliste> seiten = Layout();
    const std::vector<TText> t = Alle(seiten);
    struct Fall {
        const char* label;
        bool haken;
    };
    const Fall faelle[] = {
        {"          pauschal mit 0,10 W/(m²K)", false},
        {"          pauschal mit 0,05 W/(m²K) bei Verwendung von", true},
        {"          mit differenziertem Nachweis", false},
        {"          ohne Nachweis", false},
        {"          mit Nachweis nach Anhang 4 Nr. 2 EnEV", true},
        {"          Fensterlüftung", false},
        {"          andere Lüftungsart:", true},
        {"          Nachweis nicht erforderlich, weil ", false},
        {"          Nachweis der Begrenzung des ", false},
        {"          das Nichtwohngebäude ist mit ", false},
        {"          Die Wärmeabgabe der Wärme- und Warmwasserverteilungsleitungen wurde nach "
         "Anhang 5 EnEV begrenzt.",
         true},
        {"           Bescheide sind beigefügt", true},
        {"          Nachweise sind beigefügt", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.label);
        const TText* label = Finde(t, A(fall.label));
        ASSERT_TRUE(label);
        EXPECT_EQ(Angekreuzt(seiten, *label), fall.haken);
    }
    EXPECT_TRUE(Finde(t, "Abluftanlage"));
}

TEST_F(Energieausweis, HinweiseNachBedingung) {
    TProjekt& v = *u.v;
    v.Heizungsart = 5;
    v.AnlagenVerfahren = 2;
    v.StromFaktorErmaessigt = 1;
    v.TW_VerteilungStraenge = 1;
    EXPECT_TRUE(SpeicherheizungHinweis(v));
    v.TW_VerteilungStraenge = 0;
    EXPECT_FALSE(SpeicherheizungHinweis(v));
    v.AnlagenVerfahren = 0;
    EXPECT_TRUE(SpeicherheizungHinweis(v));
    v.Heizungsart = 0;
    EXPECT_FALSE(SpeicherheizungHinweis(v));

    v.Q_P_Flaeche_max = 0.001;
    EXPECT_FALSE(KeineBegrenzungHinweis(v));
    v.Q_P_Flaeche_max = 0.0009;
    EXPECT_TRUE(KeineBegrenzungHinweis(v));

    v.Heizungsart = 5;
    v.AnlagenVerfahren = 2;
    v.TW_VerteilungStraenge = 1;
    v.EinZweifamilienhausNT = 1;
    const std::vector<TText> t = Alle(Layout());
    EXPECT_NE(SpeicherheizungText(v).find(A("Der mit dem Primärenergiefaktor 2,0 berechnete Wert "
                                            "beträgt 100,00 kWh/(m²a).")),
              std::string::npos);
    EXPECT_TRUE(Enthaelt(t, "Speicherheizsystem"));
    EXPECT_TRUE(Enthaelt(t, "monolithische"));
    EXPECT_TRUE(Enthaelt(t, A("§3 Absatz 3 EnEV nicht begrenzt.")));
}

TEST_F(Energieausweis, KfWGrenzeUndGrosserUmbauterRaum) {
    TProjekt& v = *u.v;
    v.AusweisKfW = 1;
    v.Q_P_Flaeche[0] = 60.0;
    std::string text = KfWBestaetigungText(v);
    EXPECT_EQ(text.find(A("\n Es wird bestätigt")), 0u);
    EXPECT_NE(text.find(A("KfW-Energiesparhauses 60 erfüllt und den Jahres-Primärenergiebedarf QP "
                          "von 60 kWh")),
              std::string::npos);
    EXPECT_NE(text.find("konkret 60,00 kWh"), std::string::npos);
    v.AusweisKfW = 2;
    v.Q_P_Flaeche[0] = 40.01;
    text = KfWBestaetigungText(v);
    EXPECT_EQ(text.find(A("\n Es kann nicht bestätigt werden")), 0u);
    EXPECT_NE(text.find("Energiesparhauses 40 "), std::string::npos);
    EXPECT_NE(text.find(" Datum und Unterschrift:      ."), std::string::npos);

    v.V_e = 12345.4;
    const std::vector<TText> t = Alle(Layout());
    EXPECT_TRUE(Finde(t, A(" 12.345 m³ ")));
    EXPECT_TRUE(Enthaelt(t, "Es kann nicht best"));
}

// With heat recovery the proof relates Q_P to Q_h with the recovery by the modified e_P*;
// the certificate rates the plant and prints its own e_P.
TEST_F(Energieausweis, MitWaermerueckgewinnungDieAnlagenaufwandszahlDerAnlage) {
    TProjekt& v = *u.v;
    v.NormaleInnentemperatur = 1;
    v.Lueftungsanlage = 2;
    v.WRG_Kennwert = 0.8;
    v.e_P[0] = 1.21;
    v.e_P_Anzeige = 1.67;
    const std::vector<TText> t = Alle(Layout());
    EXPECT_NE(Finde(t, "1,21"), nullptr);
    EXPECT_EQ(Finde(t, "1,67"), nullptr);
}

// Provisional figures (here a slab without its perimeter P) confirm no KfW class, however
// low Q_P'' is; the text says why. With P the confirmation stands.
TEST_F(Energieausweis, VorlaeufigesErgebnisBestaetigtKeinKfWHaus) {
    TProjekt& v = *u.v;
    v.AusweisKfW = 1;
    v.Q_P_Flaeche[0] = 50.0;
    TFassade* f = TestFassade(v, 77, 1, 7, 90.0);
    f->Erdreich = 0;
    TestPBauteil(v, 77, TestTyp(v, 77, 5, 0.35), 80.0, f);
    std::string text = KfWBestaetigungText(v);
    EXPECT_EQ(text.find(A("\n Es kann nicht bestätigt werden")), 0u);
    EXPECT_NE(text.find(A("Dieser Wert ist vorläufig")), std::string::npos);
    // l_g with its index, as on the proof.
    EXPECT_NE(text.find(A("Umfangslänge ") + "l" KV_TIEF("g") + " der"), std::string::npos);
    EXPECT_EQ(text.find("l_g"), std::string::npos);
    // On the page the sentence is set piece by piece, the signature line still on the page.
    const std::vector<TAnzeigeliste> seiten = Layout();
    ASSERT_TRUE(SeitenAlsPNG(*this->f, std::string(KV_TEST_AUSGABE) + "/kfw_vorlaeufig", 1));
    const std::vector<TText> t = Alle(seiten);
    EXPECT_TRUE(Enthaelt(t, A("Umfangslänge ")));
    EXPECT_FALSE(Enthaelt(t, "l_g"));
    EXPECT_TRUE(Enthaelt(t, "Datum und Unterschrift"));
    for (const TAnzeigeliste& l : seiten) {
        for (const TDCPrimitiv* p : l.Texte()) {
            EXPECT_LE(p->rechteck.right, this->f->SeitenRechteck.right) << p->text;
        }
    }
    u.Schliessen(this->f);
    this->f = nullptr;
    f->Umfang = 36.0;
    text = KfWBestaetigungText(v);
    EXPECT_EQ(text.find(A("\n Es wird bestätigt")), 0u);
    EXPECT_EQ(text.find(A("vorläufig")), std::string::npos);
}

TEST_F(Energieausweis, WaermebedarfsausweisFuerNiedrigeInnentemperaturen) {
    TProjekt& v = *u.v;
    v.Innentemperatur = 1;
    v.Nutzung = 2;
    std::strcpy(v.Projekttext, "Lagerhalle");
    v.AusweisBefreiung = 1;
    std::strcpy(v.AusweisBefreiungText[0], "Denkmalschutz");
    ASSERT_EQ(v.WelcherEnergiebedarfsausweis(), 4);
    const std::vector<TAnzeigeliste> seiten = Layout();
    const std::vector<TText> t = Alle(seiten);
    EXPECT_TRUE(Enthaelt(t, A("Wärmebedarfsausweis nach § 13 Energieeinsparverordnung")));
    EXPECT_TRUE(Finde(t, " Lagerhalle"));
    EXPECT_TRUE(Finde(t, A(" 400,00 m²  ")));
    EXPECT_TRUE(Finde(t, A(" 500,00 m³  ")));
    EXPECT_TRUE(Finde(t, A(" II. Transmissionswärmeverlust")));
    EXPECT_TRUE(Finde(t, " III. Weitere energiebezogene Merkmale"));
    EXPECT_TRUE(Finde(t, " Denkmalschutz"));
    EXPECT_TRUE(Enthaelt(t, "Die Angaben des Transmissionsw"));
    EXPECT_FALSE(Enthaelt(t, A("Jahres-Primärenergiebedarf")));
    EXPECT_FALSE(Enthaelt(t, "Anlagenaufwandszahl"));
    const TText* befreiung = Finde(t, A("          eine Befreiung nach § 17 EnEV "));
    ASSERT_TRUE(befreiung);
    EXPECT_TRUE(Angekreuzt(seiten, *befreiung));
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/waermebedarfsausweis", 1);
}

// The heat demand certificate names the kind of use as the energy certificate does; the free
// text only stands for another kind of building.
TEST_F(Energieausweis, WaermebedarfsausweisNenntDieNutzungsart) {
    TProjekt& v = *u.v;
    v.Innentemperatur = 1;
    v.Nutzung = 0;
    std::strcpy(v.Projekttext, "Einfamilienhaus mit Gas-Brennwertkessel");
    ASSERT_EQ(v.WelcherEnergiebedarfsausweis(), 4);
    const std::vector<TText> t = Alle(Layout());
    EXPECT_TRUE(Finde(t, A(" Wohngebäude")));
    EXPECT_FALSE(Enthaelt(t, "Einfamilienhaus mit Gas-Brennwertkessel"));
}

} // namespace

namespace {

// Where the plant determines a statement of the certificate, the certificate says what the
// plant says, whatever the wizard stored: the six example plants, a Beiblatt 1 plant with
// decentral hot water and a table-method plant with electric instantaneous heaters, each over
// the wizard's defaults (central hot water, natural gas, no renewables, window ventilation).
TEST_F(Energieausweis, AngabenDerAnlageStattGespeicherterVorgaben) {
    struct TFall {
        const char* was;
        void (*anlage)(TProjekt&);
        std::string warmwasser;
        std::string traeger; // empty: the plant does not tell
        std::string erneuerbar;
        bool mechanisch;
    };
    const TFall faelle[] = {
        {"Beispielanlage 1", [](TProjekt& v) { v.BeispielanlageNr = 0; }, " zentral", " Erdgas",
         " keine", false},
        {"Beispielanlage 2", [](TProjekt& v) { v.BeispielanlageNr = 1; }, " zentral", " Erdgas",
         " keine", false},
        {"Beispielanlage 3", [](TProjekt& v) { v.BeispielanlageNr = 2; }, " zentral", " Erdgas",
         " Solarenergie", false},
        {"Beispielanlage 4", [](TProjekt& v) { v.BeispielanlageNr = 3; }, " zentral", " Erdgas",
         " keine", true},
        {"Beispielanlage 5", [](TProjekt& v) { v.BeispielanlageNr = 4; }, " zentral", " Strom-Mix",
         " keine", false},
        {"Beispielanlage 6", [](TProjekt& v) { v.BeispielanlageNr = 5; }, " dezentral",
         " Strom-Mix", " keine", true},
        {"Beiblatt-1-Anlage mit dezentraler Trinkwassererwärmung",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 0;
             const auto auswahl = std::make_unique<TAuswahlHA>();
             v.Beiblatt1AnlageNr = 0;
             while (v.Beiblatt1AnlageNr < TBoolMenge::AnzahlAnlagen - 1 &&
                    !auswahl->TWWMengen[1].Element[v.Beiblatt1AnlageNr]) {
                 ++v.Beiblatt1AnlageNr;
             }
         },
         " dezentral", "", "", false},
        {"Tabellenverfahren mit elektrischen Durchlauferhitzern",
         [](TProjekt& v) {
             v.AnlagenVerfahren = 2;
             v.TrinkwasserTabV = 1;
             v.TW_VerteilungStraenge = 1;
             v.TW_ErzeugerArt = 7;
             v.HeizungTabV = 1;
             v.H_Erzeuger1Art = 3;
             v.H_Erzeuger1Energietraeger = 2;
             v.LueftungTabV = 0;
         },
         " dezentral", A(" Flüssiggas"), " keine", false},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TProjekt& v = *u.v;
        v.AnlagenVerfahren = 1;
        fall.anlage(v);
        v.AusweisEnergietraegerWahl = 1;
        std::strcpy(v.AusweisEnergietraeger, "Erdgas");
        v.AusweisWarmwasserWahl = 0;
        std::strcpy(v.AusweisWarmwasser, "zentral");
        v.AusweisErneuerbar = 0;
        std::strcpy(v.AusweisErneuerbarText, "keine");
        v.AusweisMindestluftwechsel = 0;
        const std::vector<TAnzeigeliste> seiten = Layout();
        const std::vector<TText> t = Alle(seiten);
        const TText* kopf = Finde(t, A(" Art der Warmwasserbereitung"));
        ASSERT_TRUE(kopf);
        // The value cells of row 18 (hot water, heating) and row 19 (renewables).
        auto zeile = [&](double y) {
            std::vector<std::string> z;
            for (const TText& x : t) {
                if (x.seite == kopf->seite && std::abs(x.y - y) < 2) {
                    z.push_back(x.text);
                }
            }
            return z;
        };
        const std::vector<std::string> z18 = zeile(kopf->y), z19 = zeile(kopf->y + 19);
        auto hat = [](const std::vector<std::string>& z, const std::string& s) {
            return std::find(z.begin(), z.end(), s) != z.end();
        };
        EXPECT_TRUE(hat(z18, fall.warmwasser));
        if (!fall.traeger.empty()) {
            EXPECT_TRUE(hat(z18, fall.traeger));
        }
        if (!fall.erneuerbar.empty()) {
            EXPECT_TRUE(hat(z19, fall.erneuerbar));
        }
        const TText* mech = Finde(t, A("          mechanische Lüftung"));
        ASSERT_TRUE(mech);
        EXPECT_EQ(Angekreuzt(seiten, *mech), fall.mechanisch);
        u.Schliessen(f);
        f = nullptr;
    }
}

} // namespace
