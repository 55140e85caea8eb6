// The component data sheet on a wall computed by the model: the block sequence of a section in
// the view modes, the structure table's rows, the layer table's cells and its interface values
// on the half rows, reversed order, the sheet without moisture data, the Glaser block heights,
// the evaluation text, the catalogue list, the contents entries after the proof and a PDF.
#include "main/documents/data_sheets/bauteildatenblatt.h"
#include "main/documents/data_sheets/datenblatt_hilfen.h"
#include "main/documents/data_sheets/tests/datenblatt_umgebung.h"
#include "main/documents/proof/nachweis_zustand.h"
#include "model/drawings/tests/beispielwand.h"
#include "model/katalog.h"
#include "model/pbauteil.h"
#include "model/physics/unvollstaendig.h"
#include "model/platziert_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// A text primitive whose text is exactly `t` (null when none).
const TDCPrimitiv* Text(const TAnzeigeliste& l, const std::string& t) {
    for (const TDCPrimitiv* p : l.Texte()) {
        if (p->text == t) {
            return p;
        }
    }
    return nullptr;
}
double Mitte(const TDCPrimitiv& p) {
    return p.y + p.ausdehnung.cy / 2.0;
}

class Bauteilblatt : public ::testing::Test {
protected:
    explicit Bauteilblatt(const std::string& ini = "[Seitenlayout]\r\n") : u(ini) {}

    void SetUp() override {
        DatenblattTreiberRegistrieren();
        wand = (*u.v->Bauteile)[0];
        wand->Waermestromrichtung = 0; // drawn flat, inside first
        e = wand->Flaechenanteile[0];
        for (const TWandlage& l : Beispielwand()) {
            TBaustoff m;
            m.Schluessel.Datenbank = 0;
            m.Schluessel.Gruppe = 4;
            m.Schluessel.Untergruppe = 0;
            m.Schluessel.Nummer = 1;
            TextKopieren(m.Name, sizeof m.Name, Utf8NachAnsi(l.name));
            m.Dicke = l.d;
            m.Lambda = l.lambda;
            m.Rohdichte = 1000;
            m.muMin = l.mu;
            m.muMax = l.mu;
            m.Grafiknummer = l.grafik;
            e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
        }
        Rechnen();
        fassade = new TFassade;
        fassade->Nummer = 0;
        u.v->Fassaden->Add(fassade);
        u.v->A_Bauteile = 180;
        u.v->A_Fenster = 20;
        u.v->H_T_ohneWB[0] = 100;
        for (int i = 0; i < 2; ++i) {
            TPBauteil* p = u.v->PBauteilNeu(wand, fassade, 0);
            std::snprintf(p->Name, sizeof p->Name, "Wand %d", i + 1);
            p->A = 20;
            p->F_x[0] = 1;
            p->H_T[0] = 8;
        }
    }
    void Rechnen() {
        e->Berechnungen(wand->Klima, wand->Temperaturen, wand->R_si, wand->R_se, 0, 0, false, 0, 0,
                        1);
        wand->Mittlerer_k_wertBerechnen();
        wand->SetEBGrafikDatenNeu();
    }

    // The sheet of the wall in view mode 5, laid out, every page recorded.
    TDatenWindow* Oeffnen() {
        return u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", wand, nullptr));
    }
    std::vector<TAnzeigeliste> Seiten(TDatenWindow* f, const char* name) {
        std::vector<TAnzeigeliste> s;
        EXPECT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("bauteilblatt") + "/" + name, 1, &s));
        return s;
    }
    // Blocks 1 .. last of the laid-out document.
    static std::vector<TBlock> Bloecke(TDatenWindow& f) {
        std::vector<TBlock> r;
        for (int i = 1; i < f.LetzterBlock; ++i) {
            r.push_back(f.Bloecke[i]);
        }
        return r;
    }

    TBerichtUmgebung u;
    TRBauteil* wand = nullptr;
    TEinfachBauteil* e = nullptr;
    TFassade* fassade = nullptr;
};

TEST_F(Bauteilblatt, BlockfolgeDesBereichsInAnsicht5) {
    e->Diffusion.VerdunstungZuKlein = 1; // an evaluation block
    e->RollladenkastenStatus = 1;        // and the roller-shutter block
    TDatenWindow* f = Oeffnen();
    const std::vector<TBlock> b = Bloecke(*f);
    // Structure table, cross-section, layer table, Glaser diagram, limits, evaluation,
    // roller-shutter box (no input fields with Eingabefelder off).
    ASSERT_EQ(b.size(), 7u);
    const int h = f->Tabellenzeilenhoehe;
    EXPECT_EQ(b[0].Rasterart, 1);
    EXPECT_EQ(b[0].Hoehe, 9 * h); // 7 + 2 + 2 placed - 2 for one section
    EXPECT_EQ(b[1].Hoehe, 320);
    EXPECT_EQ(b[2].Rasterart, 2);
    EXPECT_EQ(b[3].Hoehe, GlaserBlockhoehe(*e, true));
    EXPECT_GT(b[3].Seite, b[2].Seite); // the diagram begins a page
    for (const TBlock& x : b) {
        EXPECT_EQ(x.Blockart, 4);
        EXPECT_EQ(x.Bauteil, wand);
        EXPECT_EQ(x.Bereich, e);
    }
    const std::vector<TAnzeigeliste> s = Seiten(f, "wand");
    EXPECT_TRUE(Enthaelt(s, "Grenzwerte f\xFCr Tauwasserausfall"));
    EXPECT_TRUE(Enthaelt(s, "Anforderung Mindestw\xE4rmeschutz Rollladenkasten"));
    // The evaluation text in the warning colour.
    const TDCPrimitiv* bewertung = nullptr;
    for (const TAnzeigeliste& l : s) {
        for (const TDCPrimitiv* p : l.Texte()) {
            if (p->text.find("Verdunstungsmenge ist kleiner als Tauwassermenge!") !=
                std::string::npos) {
                bewertung = p;
            }
        }
    }
    ASSERT_NE(bewertung, nullptr);
    EXPECT_EQ(bewertung->farbe, f->Gestaltung.Schrift(SchriftWarnung).Farbe);
    EXPECT_NE(bewertung->farbe, TColor::Black);
    // Structure table: the two placed components and the envelope row.
    EXPECT_TRUE(Enthaelt(s, " Wand 1"));
    EXPECT_TRUE(Enthaelt(s, " Wand 2"));
    EXPECT_TRUE(Enthaelt(s, " Gesamte Geb\xE4udeh\xFCllfl\xE4"
                            "che"));
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%4.3lf%s", " ", wand->U, "  ")));
    EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 20.0, "  "))); // 40 / 200
    u.Schliessen(f);
}

TEST_F(Bauteilblatt, SchichttabelleZeigtWerteDesBereichsAufHalbzeilen) {
    TDatenWindow* f = Oeffnen();
    const std::vector<TAnzeigeliste> s = Seiten(f, "schichten");
    ASSERT_FALSE(s.empty());
    const TAnzeigeliste& l = s[0];
    // Layer rows with their cells.
    const TDCPrimitiv* zeile[4];
    for (int i = 0; i < 4; ++i) {
        const TSchicht* sch = e->Schicht(i);
        zeile[i] = Text(l, " " + datenblatt::Feld(sch->Name));
        ASSERT_NE(zeile[i], nullptr) << i;
        const double R = 0.001 * sch->Dicke / sch->Lambda;
        EXPECT_TRUE(Text(l, Formatiert("%3.2lf", R))) << i;
        EXPECT_TRUE(Text(l, Formatiert("%4.3lf", sch->Lambda))) << i;
        EXPECT_TRUE(Text(l, Formatiert("%3.2lf", sch->s_d))) << i;
        EXPECT_TRUE(Text(l, Formatiert("%5.1lf", sch->Dicke))) << i;
    }
    EXPECT_TRUE(Text(l, Formatiert("%5.1lf", e->Gesamtdicke)));
    EXPECT_TRUE(Text(l, Formatiert("%3.2lf", e->s_dSumme)));
    EXPECT_TRUE(Text(l, Formatiert("%s%4.3lf%s", " U  = ", e->U, " W/(m\xB2K) ")));
    // Interface values: layer k's inner face sits on the border above its row.
    for (int k = 1; k < 4; ++k) {
        const TSchicht* sch = e->Schicht(k);
        const TDCPrimitiv* t = Text(l, Formatiert("%2.1lf", sch->Theta[0]));
        ASSERT_NE(t, nullptr) << k;
        EXPECT_NEAR(Mitte(*t), (Mitte(*zeile[k - 1]) + Mitte(*zeile[k])) / 2, 2.0) << k;
        EXPECT_TRUE(Text(l, Formatiert("%1.0lf", sch->p_s[0]))) << k;
        EXPECT_TRUE(Text(l, Formatiert("%1.0lf", sch->p[0]))) << k;
    }
    // The outer surface below the last layer, the inside air above the first.
    const TDCPrimitiv* aussen = Text(l, Formatiert("%2.1lf", e->AussenKnoten.Theta[0]));
    ASSERT_NE(aussen, nullptr);
    EXPECT_GT(Mitte(*aussen), Mitte(*zeile[3]));
    const TDCPrimitiv* innen = Text(l, Formatiert("%2.1lf", wand->Klima.Theta_i_T));
    ASSERT_NE(innen, nullptr);
    EXPECT_LT(Mitte(*innen), Mitte(*zeile[0]));
    EXPECT_TRUE(Text(l, Formatiert("%1.0lf", Saettigungsdruck(wand->Klima.Theta_e_T))));
    // Surface rows, amounts and the verdict.
    EXPECT_TRUE(Enthaelt(s, "W\xE4rme\xFC"
                            "bergang innen"));
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf", wand->R_si)));
    EXPECT_TRUE(Enthaelt(s, "   Tauwassermenge:  "));
    EXPECT_TRUE(Enthaelt(s, "Tauwasserschutz"));
    // The climate of the condensation period with Θ in the symbol face.
    EXPECT_TRUE(Enthaelt(s, "i = -10 \xB0"
                            "C / 20 \xB0"
                            "C "));
    bool theta = false;
    for (const TAnzeigeliste& seite : s) {
        const std::vector<const TDCPrimitiv*> texte = seite.Texte();
        for (std::size_t i = 1; i < texte.size(); ++i) {
            theta = theta || (texte[i]->text == "e / " && texte[i - 1]->utf8 == "\u0398");
        }
    }
    EXPECT_TRUE(theta);
    u.Schliessen(f);
}

TEST_F(Bauteilblatt, UmgekehrteReihenfolge) {
    wand->Waermestromrichtung = 1; // reversed layer order
    TDatenWindow* f = Oeffnen();
    EXPECT_EQ(f->Bloecke[3].Umgekehrt, 1);
    const std::vector<TAnzeigeliste> s = Seiten(f, "umgekehrt");
    const TAnzeigeliste& l = s[0];
    const TDCPrimitiv* aussen = Text(l, "W\xE4rme\xFC"
                                        "bergang au\xDF"
                                        "en");
    const TDCPrimitiv* innen = Text(l, "W\xE4rme\xFC"
                                       "bergang innen");
    const TDCPrimitiv* putz = Text(l, " Kalkzementputz");
    const TDCPrimitiv* gips = Text(l, " Gipskartonplatte");
    ASSERT_TRUE(aussen && innen && putz && gips);
    EXPECT_LT(Mitte(*aussen), Mitte(*putz));
    EXPECT_LT(Mitte(*putz), Mitte(*gips));
    EXPECT_LT(Mitte(*gips), Mitte(*innen));
    // K1 the outer surface, the last half row the inside air.
    const TDCPrimitiv* k1 = Text(l, Formatiert("%2.1lf", e->AussenKnoten.Theta[0]));
    ASSERT_NE(k1, nullptr);
    EXPECT_LT(Mitte(*k1), Mitte(*putz));
    const TDCPrimitiv* luft = Text(l, Formatiert("%2.1lf", wand->Klima.Theta_i_T));
    ASSERT_NE(luft, nullptr);
    EXPECT_GT(Mitte(*luft), Mitte(*gips));
    u.Schliessen(f);
}

TEST_F(Bauteilblatt, AufbautabelleErdreichOhneHuellflaecheUndOhneMindestwert) {
    wand->Bauteilart = 5;
    wand->Erdreichart = 1;
    wand->R_min = -1;
    u.v->A_Bauteile = 0;
    u.v->A_Fenster = 0;
    TDatenWindow* f = Oeffnen();
    const std::vector<TAnzeigeliste> s = Seiten(f, "erdreich");
    EXPECT_TRUE(Text(s[0], " Aufgest. Bodenplatte "));
    EXPECT_TRUE(Text(s[0], " Abgrenzung zu: Erdreich "));
    // Every area share of the value row, the envelope row (its own 100 % of nothing) and the
    // placed rows reads " -- "; without an envelope area no balance ran, so every H_T share
    // reads " -- " too. The placed rows' H_T rests on their own input and stands.
    ASSERT_FALSE(BilanzGelaufen(*u.v));
    int striche = 0;
    for (const TDCPrimitiv* p : s[0].Texte()) {
        striche += p->text == " -- " ? 1 : 0;
    }
    EXPECT_EQ(striche, 2 + 2 + 2 * 2);
    EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf", 8.0)));
    // No minimum applies: no verdict and no footnote mark, the existing resistance alone.
    const TDCPrimitiv* r = Text(s[0], " Keine Mindestanforderung nach DIN 4108-2 ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->farbe, TColor::Black);
    for (const TDCPrimitiv* p : s[0].Texte()) {
        EXPECT_EQ(p->text.find("---"), std::string::npos) << p->text;
        EXPECT_EQ(p->text.find("! * "), std::string::npos) << p->text;
    }
    u.Schliessen(f);
}

TEST_F(Bauteilblatt, ErdberuehrtOhneGlaserdiagrammUndTauwasserbloecke) {
    // A section whose Glaser result fails, with condensate in the evaporation period.
    e->FeuchteschutzErfuellt = 0;
    e->Diffusion.VerdunstungZuKlein = 1;
    e->Diffusion.m_W_T = 0.4321;
    e->Diffusion.m_V = 0.1234;
    e->TauwasserInVerdunstung = 1;
    wand->Bauteilart = 5;
    struct Fall {
        int16_t erdreich;
        bool glaser; // the Glaser method applies
    };
    const Fall faelle[] = {{0, false}, {1, true}, {2, false}, {3, true}};
    NachweisListenart = 0;
    std::array<int, 400> auswahl{wand->TypNummer};
    std::array<int, 400> fenster{};
    for (const Fall& fall : faelle) {
        wand->Erdreichart = fall.erdreich;
        // The sheet of one component (view mode 5) and the moisture proof (view mode 4).
        for (int ansicht : {5, 4}) {
            SCOPED_TRACE(std::to_string(fall.erdreich) + " in Ansicht " + std::to_string(ansicht));
            TDatenWindow* f =
                ansicht == 5 ? Oeffnen()
                             : u.Oeffnen(new TFeuchteschutzWindow(*u.client, "Feuchte", 4, 1, 0,
                                                                  auswahl.data(), fenster.data()));
            int glaserbloecke = 0;
            for (const TBlock& x : Bloecke(*f)) {
                glaserbloecke += x.Blockart == 4 && x.Hoehe >= 650 ? 1 : 0;
            }
            EXPECT_EQ(glaserbloecke, fall.glaser ? 1 : 0);
            const std::vector<TAnzeigeliste> s = Seiten(
                f, ("erdreich" + std::to_string(fall.erdreich) + "_" + std::to_string(ansicht))
                       .c_str());
            EXPECT_EQ(Enthaelt(s, "Grenzwerte f\xFCr Tauwasserausfall"), fall.glaser);
            EXPECT_EQ(Enthaelt(s, "Verdunstungsmenge ist kleiner als Tauwassermenge!"),
                      fall.glaser);
            EXPECT_EQ(Enthaelt(s, "nicht unbedenklich"), fall.glaser);
            EXPECT_EQ(Enthaelt(s, Formatiert("%4.3lf", 0.4321)), fall.glaser);
            EXPECT_EQ(Enthaelt(s, Formatiert("%4.3lf", 0.1234)), fall.glaser);
            EXPECT_EQ(Enthaelt(s, "Tauwasserausfall in Verdunstungsperiode"), fall.glaser);
            EXPECT_EQ(
                Enthaelt(s, "Glaser-Verfahren f\xFCr erdber\xFChrte Bauteile nicht anwendbar."),
                !fall.glaser);
            u.Schliessen(f);
        }
    }
}

TEST(Glaserblock, HoeheNachFallUndFormeln) {
    struct Fall {
        int fall;
        bool formeln;
        int hoehe;
    };
    const Fall faelle[] = {{0, true, 650},  {1, true, 650}, {2, true, 650}, {3, true, 850},
                           {4, true, 950},  {5, true, 850}, {6, true, 650}, {7, true, 650},
                           {4, false, 650}, {3, false, 650}};
    for (const Fall& f : faelle) {
        TEinfachBauteil e;
        e.Taupunkt.Fall = int16_t(f.fall);
        EXPECT_EQ(GlaserBlockhoehe(e, f.formeln), f.hoehe) << f.fall;
    }
}

TEST(Tauwasserbewertung, TextNachDenMerkmalen) {
    TEinfachBauteil e;
    EXPECT_EQ(TauwasserBewertungText(e), "");
    e.Diffusion.m_W_T = 0.5;
    e.Diffusion.TauwasserZuGross = 1;
    e.TauwasserBewertung = 1;
    std::snprintf(e.TauwasserKommentar, sizeof e.TauwasserKommentar, "trocknet aus");
    EXPECT_EQ(TauwasserBewertungText(e),
              "\nDie Tauwassermenge = " + Formatiert("%4.3lf", 0.5) +
                  " kg/m\xB2 wird als unbedenklich eingestuft!\ntrocknet aus");
    e.TauwasserBewertung = 0;
    EXPECT_EQ(TauwasserBewertungText(e),
              "\nErhebliche Tauwassermenge = " + Formatiert("%4.3lf", 0.5) +
                  " kg/m\xB2!\nBitte pr\xFC"
                  "fen Sie, ob Tauwassermenge unbedenklich ist!");
    e.TauwasserBewertung = 1;
    e.Diffusion.VerdunstungZuKlein = 1;
    e.Diffusion.OberflaechenTauwasser = 1;
    const std::string t = TauwasserBewertungText(e);
    EXPECT_EQ(t.rfind("\nVerdunstungsmenge ist kleiner als Tauwassermenge!\n", 0), 0u);
    EXPECT_NE(t.find("trocknet ausTauwasserausfall an der Innenoberfl\xE4"
                     "che des Bauteils!   --->     Tauwassermenge = 0,0 kg/m\xB2 \n"),
              std::string::npos);
}

class BauteilblattOhneFeuchte : public Bauteilblatt {
protected:
    BauteilblattOhneFeuchte() : Bauteilblatt("[Seitenlayout]\r\nFeuchte-Daten=0\r\n") {}
};

TEST_F(BauteilblattOhneFeuchte, KeineFeuchtespaltenUndKeinUrteil) {
    wand->Waermestromrichtung = 1;
    TDatenWindow* f = Oeffnen();
    const std::vector<TAnzeigeliste> s = Seiten(f, "ohne_feuchte");
    EXPECT_FALSE(Enthaelt(s, "Tauwasserschutz"));
    EXPECT_FALSE(Enthaelt(s, "Tauperiode"));
    EXPECT_FALSE(Enthaelt(s, "Anforderungen nach DIN 4108-3"));
    EXPECT_FALSE(Enthaelt(s, "Grenzwerte f\xFCr Tauwasserausfall"));
    // The column-number row reads 6 in the temperature column; K1 stays empty.
    int sechs = 0;
    for (const TDCPrimitiv* p : s[0].Texte()) {
        sechs += p->text == "6" ? 1 : 0;
    }
    EXPECT_EQ(sechs, 2);
    EXPECT_EQ(Text(s[0], Formatiert("%2.1lf", e->AussenKnoten.Theta[0])), nullptr);
    u.Schliessen(f);
}

TEST_F(Bauteilblatt, KataloglisteOhneFeuchtebloecke) {
    BauteilKatalog = new TBauteilDatei(u.daten);
    auto* k = new TRBauteil(*wand);
    k->TypNummer = -1;
    BauteilKatalog->Liste.Add(k);
    k->SetEBGrafikDatenNeu();
    k->Flaechenanteile[0]->Diffusion.VerdunstungZuKlein = 1;
    k->Flaechenanteile[0]->RollladenkastenStatus = 1;
    TRBauteil* liste[1] = {k};
    TDatenWindow* f = u.Oeffnen(new TBtAusDateiWindow(*u.client, "Katalog", 9, 1, liste));
    const std::vector<TBlock> b = Bloecke(*f);
    ASSERT_EQ(b.size(), 3u); // structure table, cross-section, layer table
    EXPECT_EQ(b[0].Hoehe, 2 * f->Tabellenzeilenhoehe);
    const std::vector<TAnzeigeliste> s = Seiten(f, "katalog");
    EXPECT_FALSE(Enthaelt(s, "Grenzwerte f\xFCr Tauwasserausfall"));
    EXPECT_FALSE(Enthaelt(s, "Verdunstungsmenge ist kleiner"));
    EXPECT_FALSE(Enthaelt(s, "Rollladenkasten"));
    EXPECT_TRUE(Enthaelt(s, " Bauteilaufbau"));
    u.Schliessen(f);
    delete BauteilKatalog;
    BauteilKatalog = nullptr;
}

TEST_F(Bauteilblatt, FeuchteschutzAnsicht4UndNachweisMitInhalt) {
    // A second section, so that the first component spans several pages.
    wand->FlaechenanteilNeu();
    wand->SetEBGrafikDatenNeu();
    NachweisListenart = 0;
    std::array<int, 400> auswahl{wand->TypNummer, 999, (*u.v->Bauteile)[1]->TypNummer};
    std::array<int, 400> fenster{(*u.v->Fenster)[0]->TypNummer};
    TDatenWindow* f4 = u.Oeffnen(
        new TFeuchteschutzWindow(*u.client, "Feuchte", 4, 3, 1, auswahl.data(), fenster.data()));
    // The missing number 999 is skipped; both types are laid out, no window sheet.
    int tabellen = 0;
    for (const TBlock& x : Bloecke(*f4)) {
        tabellen += x.Rasterart == 1 ? 1 : 0;
        EXPECT_NE(x.Blockart, 5);
    }
    EXPECT_EQ(tabellen, 3);
    EXPECT_FALSE(Enthaelt(Seiten(f4, "ansicht4"), "Fensteraufbau"));
    u.Schliessen(f4);

    TDatenWindow* f0 = u.Oeffnen(
        new TWaermeschutzWindow(*u.client, "Nachweis", 0, 3, 1, auswahl.data(), fenster.data()));
    int ersteTabelle = -1, ersterFensterblock = -1;
    for (int i = 1; i < f0->LetzterBlock; ++i) {
        if (ersteTabelle < 0 && f0->Bloecke[i].Blockart == 4 && f0->Bloecke[i].Rasterart == 1) {
            ersteTabelle = i;
        }
        if (ersterFensterblock < 0 && f0->Bloecke[i].Blockart == 5) {
            ersterFensterblock = i;
        }
    }
    ASSERT_GT(ersteTabelle, 0);
    ASSERT_GT(ersterFensterblock, 0);
    const std::vector<TInhaltseintrag>& inhalt = Nachweiszustand(*f0).InhaltGezeigt;
    ASSERT_EQ(inhalt.size(), 2u);
    EXPECT_EQ(inhalt[0].Titel, "Bauteile");
    EXPECT_EQ(inhalt[0].Seite, f0->Bloecke[ersteTabelle].Seite);
    EXPECT_EQ(inhalt[1].Titel, "Fenster");
    EXPECT_EQ(inhalt[1].Seite, f0->Bloecke[ersterFensterblock].Seite);
    // View mode 0 shows no Glaser diagram.
    for (int i = 1; i < f0->LetzterBlock; ++i) {
        EXPECT_LT(f0->Bloecke[i].Hoehe, 650);
    }
    u.Schliessen(f0);
}

TEST_F(Bauteilblatt, PdfMitQuerschnittImBlock) {
    TDatenWindow* f = Oeffnen();
    const std::string pdf = Ausgabeordner("bauteilblatt") + "/wand.pdf";
    std::vector<TAnzeigeliste> s;
    ASSERT_TRUE(SeitenAlsPDF(*f, pdf, &s));
    const std::string text = PdfSeitenText(pdf, 1);
    if (!text.empty()) {
        EXPECT_NE(text.find("Kalksandstein"), std::string::npos);
        EXPECT_NE(text.find("Summe Bauteil"), std::string::npos);
    }
    // The cross-section: block 2, drawn inside its block.
    const TBlock q = f->Bloecke[2];
    EXPECT_EQ(q.Hoehe, 320);
    const TAnzeigeliste im = BlockPrimitive(*f, 2);
    EXPECT_GT(im.primitive.size(), 20u);
    // Whatever is drawn between the structure table and the layer table lies in the block.
    const int oben = f->Bloecke[1].Unten + 1, unten = f->Bloecke[3].Oben - 1;
    int ausserhalb = 0;
    for (const TDCPrimitiv& p : s[0].primitive) {
        const TRect r = PrimitivGrenzen(p);
        if (r.top >= oben && r.bottom <= unten) {
            // Hatch lines run past their layer and are clipped to it when drawn: for lines the
            // height counts.
            const bool linie = p.art == TPrimitivArt::Linie;
            const bool aus = r.top < q.Oben - 2 || r.bottom > q.Unten + 2 ||
                             (!linie && (r.left < q.Links - 2 || r.right > q.Rechts + 2));
            ausserhalb += aus ? 1 : 0;
            EXPECT_FALSE(aus) << PrimitivName(p.art) << " " << p.text << " " << r.left << ","
                              << r.top << "-" << r.right << "," << r.bottom << " block " << q.Oben
                              << "-" << q.Unten;
        }
    }
    EXPECT_EQ(ausserhalb, 0);
    u.Schliessen(f);
}

} // namespace

namespace {

class BauteilblattMitEingabefeldern : public Bauteilblatt {
protected:
    BauteilblattMitEingabefeldern() : Bauteilblatt("[Seitenlayout]\r\nEingabefelder=1\r\n") {}
};

TEST_F(BauteilblattMitEingabefeldern, FelderZwischenDenBloecken) {
    TDatenWindow* f = Oeffnen();
    // Structure table, field, cross-section, field, layer table, Glaser diagram, limits,
    // field, evaluation (the wall's condensate is significant), field at the end: the fields
    // carry the component's and the section's numbers.
    ASSERT_TRUE(e->Diffusion.TauwasserZuGross);
    const std::vector<TBlock> b = Bloecke(*f);
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b[0].Rasterart, 1);
    EXPECT_EQ(b[2].Hoehe, 320);
    EXPECT_EQ(b[4].Rasterart, 2);
    for (int i : {1, 3, 7, 9}) {
        EXPECT_GE(b[std::size_t(i)].Eingabefeldnummer, 0) << i;
        EXPECT_EQ(b[std::size_t(i)].Objektnummer, wand->TypNummer) << i;
    }
    Seiten(f, "eingabefelder");
    u.Schliessen(f);
}

} // namespace

// A layer of some thickness without a thermal conductivity (a catalogue material taken after
// the chooser's warning): the type's U-value cannot be formed, so the layer table says so
// instead of printing a U of 0,000, the structure table shows no U and no minimum verdict.
namespace {

TEST_F(Bauteilblatt, SchichtOhneWaermeleitfaehigkeitZeigtKeinenUWert) {
    e->Schicht(2)->Lambda = 0.0;
    Rechnen();
    ASSERT_LT(wand->U, 0.0005); // what the sheet printed: "U = 0,000"
    ASSERT_EQ(UWertHindernisSuchen(*wand).Code, 5);
    TDatenWindow* f = Oeffnen();
    const std::vector<TAnzeigeliste> s = Seiten(f, "ohne_lambda");
    ASSERT_FALSE(s.empty());
    EXPECT_TRUE(Enthaelt(s, Utf8NachAnsi(" U  nicht vollständig ")));
    EXPECT_FALSE(Enthaelt(s, " U  = "));
    EXPECT_FALSE(Enthaelt(s, Formatiert("%s%4.3lf%s", " ", wand->U, "  ")));
    // No minimum heat protection is judged from the resistance of such a layer: the row names it.
    EXPECT_TRUE(Enthaelt(s, Utf8NachAnsi(" Nicht vollständig: Schicht 3 des Bauteils „")));
    EXPECT_FALSE(Enthaelt(s, " vorh. R = "));
    // Nor does the layer table give the layer or the section a resistance.
    EXPECT_FALSE(Enthaelt(s, "E+05"));
    EXPECT_FALSE(Enthaelt(s, "175.001"));
    u.Schliessen(f);
}

} // namespace

// A type whose U-value cannot be formed (a layer without λ) but with a minimum to meet and the
// moisture data on: the data sheet, the moisture document, the proof's component pages, the
// catalogue list and the component overview print no resistance, no verdict on minimum heat
// protection and none after DIN 4108-3. The same sheets of the intact type print them, so that
// the test would see them.
namespace {

struct TBlatt {
    const char* name;
    bool nenntEingabe; // the sheet has the room to name the layer
};
const TBlatt kBlaetter[] = {
    {"Datenblatt", true},   {"Feuchteschutz", true},      {"Nachweis", true},
    {"Katalogliste", true}, {"Bauteiluebersicht", false},
};

class BauteilblattOhneUWert : public Bauteilblatt {
protected:
    void SetUp() override {
        Bauteilblatt::SetUp();
        TabellenTreiberRegistrieren();
        wand->MindestwaermeschutzPruefen = 1;
        wand->R_min = 1.2;
    }
    std::vector<TAnzeigeliste> Blatt(const std::string& name) {
        NachweisListenart = 0;
        std::array<int, 400> auswahl{wand->TypNummer};
        std::array<int, 400> fenster{};
        TDatenWindow* f = nullptr;
        TRBauteil* liste[1] = {nullptr};
        if (name == "Datenblatt") {
            f = Oeffnen();
        } else if (name == "Feuchteschutz") {
            f = u.Oeffnen(new TFeuchteschutzWindow(*u.client, "Feuchte", 4, 1, 0, auswahl.data(),
                                                   fenster.data()));
        } else if (name == "Nachweis") {
            f = u.Oeffnen(new TWaermeschutzWindow(*u.client, "Nachweis", 0, 1, 0, auswahl.data(),
                                                  fenster.data()));
        } else if (name == "Katalogliste") {
            BauteilKatalog = new TBauteilDatei(u.daten);
            liste[0] = new TRBauteil(*wand);
            liste[0]->TypNummer = -1;
            BauteilKatalog->Liste.Add(liste[0]);
            liste[0]->SetEBGrafikDatenNeu();
            f = u.Oeffnen(new TBtAusDateiWindow(*u.client, "Katalog", 9, 1, liste));
        } else {
            f = u.Oeffnen(new TBauteilViewWindow(*u.client, "B", 7));
        }
        std::vector<TAnzeigeliste> s = Seiten(f, ("ohne_u_" + name).c_str());
        u.Schliessen(f);
        if (liste[0]) {
            delete BauteilKatalog;
            BauteilKatalog = nullptr;
        }
        return s;
    }
};

TEST_F(BauteilblattOhneUWert, KeinRKeinMindestschutzUndKeinFeuchteurteil) {
    const std::string urteile[3] = {LadeText(8106), LadeText(8107), LadeText(8108)};
    auto feuchteurteil = [&](const std::vector<TAnzeigeliste>& s) {
        return std::any_of(std::begin(urteile), std::end(urteile),
                           [&](const std::string& t) { return Enthaelt(s, t); });
    };
    // The intact wall: each sheet shows the figures the test looks for.
    for (const TBlatt& b : kBlaetter) {
        SCOPED_TRACE(b.name);
        const std::vector<TAnzeigeliste> s = Blatt(b.name);
        if (b.nenntEingabe) {
            EXPECT_TRUE(Enthaelt(s, "vorh. R = "));
            EXPECT_TRUE(Enthaelt(s, Formatiert("%4.3lf", e->R)));
            EXPECT_TRUE(feuchteurteil(s));
        } else {
            EXPECT_TRUE(Enthaelt(s, Formatiert("%4.3lf", wand->U)));
            EXPECT_TRUE(Enthaelt(s, Formatiert("%3.2lf", 1 / wand->U - wand->R_si - wand->R_se)));
        }
    }

    e->Schicht(2)->Lambda = 0.0;
    Rechnen();
    ASSERT_FALSE(BauteilwerteZeigbar(*wand));
    ASSERT_GT(e->R, 1000.0); // what the sheets printed as "vorh. R"
    const std::string eingabe = UWertHindernis(*wand);
    for (const TBlatt& b : kBlaetter) {
        SCOPED_TRACE(b.name);
        const std::vector<TAnzeigeliste> s = Blatt(b.name);
        ASSERT_FALSE(s.empty());
        EXPECT_FALSE(Enthaelt(s, "vorh. R = "));
        EXPECT_FALSE(Enthaelt(s, Formatiert("%4.3lf", e->R)));
        EXPECT_FALSE(Enthaelt(s, Formatiert("%4.3lf", wand->R)));
        EXPECT_FALSE(Enthaelt(s, Formatiert("%3.2lf", 1 / wand->U - wand->R_si - wand->R_se)));
        EXPECT_FALSE(Enthaelt(s, Utf8NachAnsi("Mindestwärmeschutz: ")));
        EXPECT_FALSE(Enthaelt(s, "Anforderung nach DIN 4108-2"));
        EXPECT_FALSE(feuchteurteil(s));
        EXPECT_FALSE(Enthaelt(s, "Grenzwerte f\xFCr Tauwasserausfall"));
        EXPECT_FALSE(Enthaelt(s, "Verdunstungsmenge ist kleiner"));
        if (b.nenntEingabe) {
            EXPECT_TRUE(Enthaelt(s, Utf8NachAnsi(" Nicht vollständig: ") + eingabe));
        }
    }
}

// H_T of the placed walls, of the type and of the envelope are results of the balance: printed
// when it ran on these inputs, "--" when the variant could not be balanced (no heated volume)
// and holds the figures of an earlier run.
TEST_F(Bauteilblatt, HTNurAusEinerGelaufenenBilanz) {
    u.v->H_T_ohneWB[0] = 87.85;
    for (TPBauteil* p : *u.v->PBauteile) {
        p->H_T[0] = 7.84;
    }
    const struct {
        double V_e;
        bool gelaufen;
    } faelle[] = {{500.0, true}, {0.0, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.V_e);
        u.v->V_e = fall.V_e;
        ASSERT_EQ(BilanzGelaufen(*u.v), fall.gelaufen) << BilanzStand(*u.v).Satz;
        TDatenWindow* f = Oeffnen();
        const std::vector<TAnzeigeliste> s = Seiten(f, fall.gelaufen ? "ht_gelaufen" : "ht_alt");
        u.Schliessen(f);
        // H_T without thermal bridges and the wall's share of it are the balance's; each wall's
        // H_T and their sum rest on the walls' own input, which needs no volume.
        for (const std::string& zahl :
             {Formatiert("%3.2lf", 87.85), Formatiert("%3.2lf", 15.68 / 87.85 * 100)}) {
            EXPECT_EQ(Enthaelt(s, zahl), fall.gelaufen) << zahl;
        }
        for (const std::string& zahl : {Formatiert("%3.2lf", 15.68), Formatiert("%3.2lf", 7.84)}) {
            EXPECT_TRUE(Enthaelt(s, zahl)) << zahl;
        }
        // Geometry stays: the walls' area and their share of the envelope.
        EXPECT_TRUE(Enthaelt(s, Formatiert("%s%3.2lf%s", " ", 20.0, "  ")));
        if (!fall.gelaufen) {
            EXPECT_TRUE(Enthaelt(s, " --  "));
        }
    }
}

// Walls renamed to one name on one facade differ only by their number in the lists: the type's
// sheet lists them, and each wall's own sheet heads it, by that same name.
TEST_F(Bauteilblatt, GleichnamigeBauteileMitIhrerNummer) {
    std::vector<TPBauteil*> waende;
    for (TPBauteil* p : *u.v->PBauteile) {
        std::snprintf(p->Name, sizeof p->Name, "Wand");
        waende.push_back(p);
    }
    ASSERT_EQ(waende.size(), 2u);
    TDatenWindow* f = Oeffnen();
    const std::vector<TAnzeigeliste> typblatt = Seiten(f, "gleichnamig_typ");
    u.Schliessen(f);
    for (std::size_t i = 0; i < waende.size(); ++i) {
        const std::string name = "Wand (Nr. " + std::to_string(i + 1) + ")";
        SCOPED_TRACE(name);
        // The lists' own naming, not a second spelling of it.
        EXPECT_EQ(PlatziertName(*u.v, *waende[i]), name);
        EXPECT_TRUE(Enthaelt(typblatt, " " + name)) << "type sheet";
        TDatenWindow* g = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", wand, waende[i]));
        const std::vector<TAnzeigeliste> eigenes =
            Seiten(g, ("gleichnamig_" + std::to_string(i + 1)).c_str());
        u.Schliessen(g);
        EXPECT_TRUE(Enthaelt(eigenes, " " + name)) << "own sheet";
    }
}

} // namespace
