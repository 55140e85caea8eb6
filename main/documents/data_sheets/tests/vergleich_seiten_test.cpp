// The comparison pages: temperature profiles of every section of one component (view mode 12)
// and the Glaser diagrams of two sections (view mode 14), laid out over components whose
// results the fixture sets directly, as the calculation would have stored them.
#include "main/documents/data_sheets/vergleich_seiten.h"
#include "main/documents/dokumente.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/physics/einfachbauteil.h"
#include "platform/kern/text.h"
#include "testing/seiten/seitenguete.h"
#include "testing/seiten/seiten_werkzeug.h"

#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct TSchichtWert {
    const char* name;
    double dicke;  // mm
    double sd;     // m
    double theta0; // winter profile at the inner face
    double ps;     // saturation pressure of the condensation period at the inner face
    double p;      // partial pressure
};

// A section with the given layers and their stored results; the outer node closes the curves.
void BereichFuellen(TEinfachBauteil* e, const std::vector<TSchichtWert>& schichten) {
    for (const TSchichtWert& w : schichten) {
        TBaustoff m;
        std::strcpy(m.Name, w.name);
        m.Dicke = w.dicke;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = 1;
        m.Schluessel.Nummer = 1;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
        TSchicht* s = e->Schicht(e->AnzahlSchichten() - 1);
        s->s_d = w.sd;
        s->Theta_Verlauf[0] = w.theta0;
        s->Theta_Verlauf[1] = 20;
        s->Theta_Verlauf[2] = 22;
        s->p_s[0] = w.ps;
        s->p_s[1] = 1400;
        s->p[0] = w.p;
    }
    double sd = 0;
    for (const TSchichtWert& w : schichten) {
        sd += w.sd;
    }
    e->s_dSumme = sd;
    e->AussenKnoten.Theta_Verlauf[0] = -9.5;
    e->AussenKnoten.Theta_Verlauf[1] = 25;
    e->AussenKnoten.Theta_Verlauf[2] = 60;
    e->AussenKnoten.p_s[0] = 270;
    e->AussenKnoten.p_s[1] = 1400;
    e->AussenKnoten.p[0] = 210;
    e->Diffusion.m_W_T = 0.123;
    e->Diffusion.m_V = 1.5;
}

// 365 mm of wall: plaster, brick, plaster; s_d 5 m in all.
const std::vector<TSchichtWert> kWand = {
    {"Kalkgipsputz", 15, 0.15, 18.9, 2180, 1170},
    {"Hochlochziegel", 335, 3.35, 18.5, 2130, 1160},
    {"Kalkzementputz", 15, 1.5, -8.9, 290, 260},
};

TRBauteil* Bauteil(TBerichtUmgebung& u, const char* name, int bereiche,
                   const std::vector<TSchichtWert>& schichten) {
    auto* b = new TRBauteil;
    std::strcpy(b->Name, name);
    for (int i = 0; i < bereiche; ++i) {
        b->FlaechenanteilNeu();
    }
    u.v->BauteilNeu(b);
    for (int i = 0; i < bereiche; ++i) {
        TEinfachBauteil* e = b->Flaechenanteile[i];
        std::snprintf(e->Name, sizeof e->Name, "Feld %d", i + 1);
        BereichFuellen(e, schichten);
    }
    return b;
}

class VergleichSeiten : public ::testing::Test {
protected:
    void SetUp() override { VergleichTreiberRegistrieren(); }
    TBerichtUmgebung u;
};

TEST(VergleichAchsen, DickenachseUndSdAchseWieVerlangt) {
    struct Fall {
        double summe;
        int anzahl;
        double intervall;
    };
    const Fall dicken[] = {{365, 18, 20},   {50, 25, 2}, {240, 24, 10},
                           {1000, 10, 100}, {0, 0, 0},   {-3, 0, 0}};
    for (const Fall& f : dicken) {
        SCOPED_TRACE(f.summe);
        int n = -1;
        double i = -1;
        DickenachseTeilen(f.summe, n, i);
        EXPECT_EQ(n, f.anzahl);
        EXPECT_DOUBLE_EQ(i, f.intervall);
    }
    const Fall sd[] = {{5, 25, 0.2},    {20, 20, 1}, {150, 15, 10},
                       {0.3, 15, 0.02}, {0, 0, 0},   {-1, 0, 0}};
    for (const Fall& f : sd) {
        SCOPED_TRACE(f.summe);
        int n = -1;
        double i = -1;
        SdAchseTeilen(f.summe, n, i);
        EXPECT_EQ(n, f.anzahl);
        EXPECT_NEAR(i, f.intervall, 1e-12);
    }
}

TEST_F(VergleichSeiten, TemperaturverlaufJeZweiBereicheEinBlock) {
    TRBauteil* b = Bauteil(u, "Wand Nord", 3, kWand);
    auto* f = u.Oeffnen(
        new TVergleichDatenWindow(*u.client, "Temperatur", b, nullptr, nullptr, nullptr, 12));
    EXPECT_TRUE(f->FehlendeTreiber.empty());
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_GE(seiten.size(), 1u);
    const std::vector<std::string> alle = SeitenTexte(seiten);
    EXPECT_TRUE(HatText(alle, "\n Temperaturverlauf im Bauteil\n") ||
                std::any_of(alle.begin(), alle.end(), [](const std::string& t) {
                    return t.find("Temperaturverlauf im Bauteil") != std::string::npos;
                }));
    // Three sections: one block with two graphics, one with the third alone.
    for (const char* feld : {" Bereich Feld 1", " Bereich Feld 2", " Bereich Feld 3"}) {
        EXPECT_EQ(std::count(alle.begin(), alle.end(), std::string(feld)), 1) << feld;
    }
    EXPECT_EQ(std::count(alle.begin(), alle.end(), std::string(" Wand Nord")), 3);
    // Temperature axis -20 .. 70 in steps of ten, drawn once per graphic (the three curves
    // share it), with the pages' decimal comma.
    for (int t = -20; t <= 70; t += 10) {
        char label[32];
        DOR_odiruzi(label, sizeof label, " %3.1f  ", double(t));
        EXPECT_EQ(std::count(alle.begin(), alle.end(), std::string(label)), 3) << label;
    }
    // The thickness axis of 365 mm: 18 intervals of 20 mm, labels at every fifth tick.
    for (const char* m : {"0,00", "0,10", "0,20", "0,30"}) {
        EXPECT_EQ(std::count(alle.begin(), alle.end(), std::string(m)), 3) << m;
    }
    EXPECT_EQ(std::count(alle.begin(), alle.end(), std::string("0,40")), 0);
    // The legend with the component's design temperatures, in the pages' notation.
    EXPECT_TRUE(
        HatText(alle, Utf8NachAnsi(" c - Sommer (dunkle Oberfläche 65,0 °C,  Luft 12,0 °C)")));
    EXPECT_TRUE(
        HatText(alle, Utf8NachAnsi(" b - Sommer (helle Oberfläche 25,0 °C,  Luft 12,0 °C)")));
    EXPECT_TRUE(HatText(alle, Utf8NachAnsi(" a - Winter (Luft -10,0 °C)")));
    // The inside surface temperature of the winter curve only.
    EXPECT_EQ(std::count(alle.begin(), alle.end(), std::string(" 18,9 ")), 3);
    EXPECT_TRUE(HatText(alle, " 0,015  m "));
    EXPECT_TRUE(HatText(alle, "2     Hochlochziegel"));

    // The dotted 0 °C line, once per graphic (with its axis).
    int punktiert = 0;
    for (const TAnzeigeliste& s : seiten) {
        for (const TDCPrimitiv& p : s.primitive) {
            punktiert += p.art == TPrimitivArt::Linie && p.pen.Stil() == PS_DOT;
        }
    }
    EXPECT_EQ(punktiert, 3);
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/temperaturverlauf", 1);
    u.Schliessen(f);
}

TEST_F(VergleichSeiten, BauteilOhneDickeUndOhneSchichtenEndet) {
    TRBauteil* b = Bauteil(u, "Folie", 1, {{"Folie", 0, 0, 19, 2300, 1100}});
    TRBauteil* leer = Bauteil(u, "Leer", 1, {});
    for (TRBauteil* typ : {b, leer}) {
        auto* f = u.Oeffnen(
            new TVergleichDatenWindow(*u.client, "Temperatur", typ, nullptr, nullptr, nullptr, 12));
        std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
        ASSERT_EQ(seiten.size(), 1u);
        const std::vector<std::string> t = SeitenTexte(seiten, 1);
        EXPECT_FALSE(HatText(t, "0.00")) << "no thickness axis without a thickness";
        EXPECT_TRUE(seiten[0].Enthaelt(" Folie") || seiten[0].Enthaelt(" Leer"));
        u.Schliessen(f);
    }
}

TEST_F(VergleichSeiten, GlaserdiagrammeAchsenKastenUndLegende) {
    TRBauteil* a = Bauteil(u, "Wand alt", 1, kWand);
    TRBauteil* b = Bauteil(u, "Wand neu", 2, kWand);
    auto* f = u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", a, a->Flaechenanteile[0], b,
                                                  b->Flaechenanteile[1], 14));
    EXPECT_TRUE(f->FehlendeTreiber.empty());
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    const TAnzeigeliste& s = seiten[0];
    const std::vector<std::string> t = SeitenTexte(seiten, 1);
    // Pressure axis to 3000 Pa: labels 500 .. 2500, the top tick unlabelled.
    for (const char* p : {"500", "1000", "1500", "2000", "2500"}) {
        EXPECT_EQ(std::count(t.begin(), t.end(), std::string(p)), 2) << p;
    }
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("3000")), 0);
    // s_d of 5 m: 25 intervals of 0.2 m, every third labelled.
    for (const char* m : {"0,00", "0,60", "1,20", "4,80"}) {
        EXPECT_EQ(std::count(t.begin(), t.end(), std::string(m)), 2) << m;
    }
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("0,20")), 0);
    // Names, sections only where the type has more than one, boundary conditions.
    EXPECT_TRUE(HatText(t, " Wand alt"));
    EXPECT_TRUE(HatText(t, " Wand neu"));
    EXPECT_TRUE(HatText(t, " Bereich Feld 2  "));
    // Temperature θ and relative humidity φ in the signs of the symbol face.
    EXPECT_TRUE(ZeileEnthaelt(seiten, " θ / φ: -10°C / 80% "));
    EXPECT_TRUE(ZeileEnthaelt(seiten, " θ / φ: 20°C / 50% "));
    EXPECT_TRUE(HatText(t, " 1.440 Stunden "));
    EXPECT_TRUE(HatText(t, " 2.160 Stunden "));
    // The amounts with the configured decimal comma.
    EXPECT_TRUE(HatText(t, Utf8NachAnsi(" 0,123 kg/m² ")));
    EXPECT_TRUE(HatText(t, Utf8NachAnsi(" 1,500 kg/m²     ")));
    EXPECT_TRUE(HatText(t, " 0,150  m "));

    // The legend lies below the boundary-condition boxes.
    const TDCPrimitiv* legende = s.TextMit("Wasserdampfpartialdruck");
    ASSERT_NE(legende, nullptr);
    int kastenUnten = 0;
    for (const TDCPrimitiv& p : s.primitive) {
        if (p.art == TPrimitivArt::Fuellen && p.brush.Farbe() == TColor(225, 225, 225)) {
            kastenUnten = std::max(kastenUnten, p.rechteck.bottom);
        }
    }
    EXPECT_GT(legende->y, kastenUnten);
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/glaservergleich", 1);
    u.Schliessen(f);
}

TEST_F(VergleichSeiten, BelueftetSchichtBeendetDiagrammUndSdNullEndet) {
    std::vector<TSchichtWert> mitLuft = kWand;
    TRBauteil* a = Bauteil(u, "Fassade", 1, mitLuft);
    // The second layer becomes the strongly ventilated air layer: one layer is left.
    a->Flaechenanteile[0]->Schicht(1)->Schluessel.Gruppe = 9;
    a->Flaechenanteile[0]->Schicht(1)->Schluessel.Nummer = 3;
    TRBauteil* b = Bauteil(u, "Ohne sd", 1, {{"Glas", 10, 0, 18, 2000, 1000}});
    auto* f = u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", a, a->Flaechenanteile[0], b,
                                                  b->Flaechenanteile[0], 14));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].Enthaelt("1     Kalkgipsputz"));
    EXPECT_FALSE(seiten[0].Enthaelt("Hochlochziegel"));
    EXPECT_FALSE(seiten[0].Enthaelt("Kalkzementputz"));
    EXPECT_TRUE(seiten[0].Enthaelt("1     Glas"));
    u.Schliessen(f);
}

TEST_F(VergleichSeiten, SeiteHaengtNichtVonDerBildschirmhoeheAb) {
    TRBauteil* a = Bauteil(u, "Wand", 2, kWand);
    std::string beschreibung[2];
    const int hoehen[2] = {768, 1200};
    for (int i = 0; i < 2; ++i) {
        BildschirmSetzen(1024, hoehen[i], 16);
        auto* f = u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", a, a->Flaechenanteile[0],
                                                      a, a->Flaechenanteile[1], 14));
        std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
        ASSERT_EQ(seiten.size(), 1u);
        beschreibung[i] = seiten[0].Beschreibung();
        u.Schliessen(f);
    }
    BildschirmSetzen(1024, 768, 16);
    EXPECT_EQ(beschreibung[0], beschreibung[1]);
}

} // namespace

TEST_F(VergleichSeiten, ErdberuehrtesBauteilOhneGlaserdiagramm) {
    TRBauteil* wand = Bauteil(u, "Wand", 1, kWand);
    TRBauteil* platte = Bauteil(u, "Bodenplatte", 1, kWand);
    platte->Bauteilart = 5;
    platte->Erdreichart = 0;
    platte->Flaechenanteile[0]->Diffusion.m_W_T = 0.456;
    platte->Flaechenanteile[0]->Diffusion.m_V = 0.789;
    auto* f =
        u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", wand, wand->Flaechenanteile[0],
                                            platte, platte->Flaechenanteile[0], 14));
    std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
    ASSERT_EQ(seiten.size(), 1u);
    const std::vector<std::string> t = SeitenTexte(seiten, 1);
    // The wall keeps its diagram and amounts; the slab has its frame and climate box with the
    // note in place of the diagram, and no amounts.
    EXPECT_TRUE(HatText(t, Utf8NachAnsi(" 0,123 kg/m² ")));
    EXPECT_FALSE(HatText(t, Utf8NachAnsi(" 0,456 kg/m² ")));
    EXPECT_FALSE(HatText(t, Utf8NachAnsi(" 0,789 kg/m²     ")));
    EXPECT_TRUE(HatText(t, " Bodenplatte"));
    // Wrapped in the diagram's frame.
    EXPECT_TRUE(seiten[0].Enthaelt(Utf8NachAnsi("Glaser-Verfahren für erdberührte Bauteile")));
    EXPECT_TRUE(seiten[0].Enthaelt("nicht anwendbar."));
    // The layer list of the diagram appears for the wall only.
    int schichtlisten = 0;
    for (const std::string& s : t) {
        schichtlisten += s == "1     Kalkgipsputz" ? 1 : 0;
    }
    EXPECT_EQ(schichtlisten, 1);
    // The headings of the boundary conditions and amounts stand only over the wall's values.
    for (const char* kopf : {"Randbedingungen", "Tauwassermenge", "Verdunstungsmenge"}) {
        int n = 0;
        for (const std::string& s : t) {
            n += s.find(kopf) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(n, 1) << kopf;
    }
    SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/glaservergleich_erdreich", 1);
    u.Schliessen(f);
}
