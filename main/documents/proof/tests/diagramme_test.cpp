// The graphics of the proof: the pie chart with its labels, the bar chart of the annual
// balance, the project picture, and the monthly balance table and chart, through their display
// lists; the chart blocks keep what they draw inside the height the layout reserved.
#include "nachweis_umgebung.h"

#include "main/documents/proof/diagramme.h"
#include "model/projekt.h"
#include "model/waermebedarf.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <limits>

namespace {

// Texts of the heat-demand table that the charts share; registered here when the string
// table does not have them yet.
void GemeinsameTexte() {
    static const TStringEintrag texte[] = {
        {7938, "Jahres-Heizwärmebedarf"},        {7943, "Wärmebedarf"},
        {7946, "Lüftungswärmebedarf"},           {7947, "Nachtabschaltung"},
        {7948, "Nutzbare interne Wärmegewinne"}, {7950, "Nutzbare solare Wärmegewinne"}};
    for (const TStringEintrag& t : texte) {
        if (LadeText(t.nummer).empty()) {
            StringTabelleRegistrieren(nullptr, &t, 1);
        }
    }
}

std::string F(const char* format, double wert) {
    char puffer[128];
    DOR_odiruzi(puffer, sizeof puffer, format, wert);
    return puffer;
}

// An annual balance of the monthly method: Q_h 8000 kWh; transmission 125 %, ventilation 50 %,
// internal gains 25 %, solar gains 37.5 %, opaque 6.25 %, night set-back -6.25 %; groups of
// H_T 45, 25, 15, 10, 3 and 2 %.
void JahresbilanzSetzen(TProjekt& v) {
    ErgebnisseGehoerenZuPlatziertem(v, 100.0, true);
    v.NormaleInnentemperatur = 1;
    v.Verfahrensindex = 0;
    v.Jahresspalte = 12;
    v.H_T_ohneWB[0] = 200;
    const double gruppen[6] = {90, 50, 30, 20, 6, 4};
    for (int i = 0; i < 6; ++i) {
        v.H_T_Gruppen[0][i] = gruppen[i];
    }
    v.Q_T_Bilanz[0] = 10000;
    v.Q_V_Bilanz[0] = 4000;
    v.Q_i_Bilanz[0] = 2000;
    v.Q_S_genutzt[12] = 3000;
    v.Q_S_opak[12] = 500;
    v.Q_NA[12] = -500;
    v.Q_h[12] = 8000;
}

// Months: losses Q_T 1000 + 100 m, Q_V 400; gains; the year at 12.
void MonatsbilanzSetzen(TProjekt& v, double verlustGroesst = 0) {
    v.Jahresspalte = 12;
    double summen[10] = {};
    for (int m = 0; m < 12; ++m) {
        v.eta[m] = 0.95;
        v.Q_T[m] = 1000 + 100 * m;
        v.Q_V[m] = 400;
        v.Q_NA[m] = 50;
        v.Q_i_genutzt[m] = 300;
        v.Q_S_Fenster_genutzt[m] = 200;
        v.Q_S_TWD_genutzt[m] = 10;
        v.Q_S_opak[m] = 20;
        v.Q_S_genutzt[m] = 210;
        v.Q_h[m] = v.Q_T[m] + v.Q_V[m] - v.Q_NA[m] - 300 - 230;
        summen[0] += v.Q_T[m];
        summen[1] += v.Q_V[m];
        summen[2] += v.Q_NA[m];
        summen[3] += v.Q_i_genutzt[m];
        summen[4] += v.Q_h[m];
    }
    if (verlustGroesst > 0) {
        // One month with the given largest loss, all months' gains small.
        for (int m = 0; m < 12; ++m) {
            v.Q_T[m] = 500;
            v.Q_V[m] = 100;
            v.Q_NA[m] = 0;
            v.Q_i_genutzt[m] = 100;
            v.Q_S_genutzt[m] = 100;
            v.Q_S_opak[m] = 0;
            v.Q_h[m] = 400;
        }
        v.Q_T[0] = verlustGroesst - 100;
    }
    v.Q_h[6] = -25.5; // July without heating demand
    v.eta_Mittel = 0.9;
    v.Q_T[12] = summen[0];
    v.Q_V[12] = summen[1];
    v.Q_NA[12] = -summen[2];
    v.Q_i_genutzt[12] = summen[3];
    v.Q_S_Fenster_genutzt[12] = 2400;
    v.Q_S_TWD_genutzt[12] = 120;
    v.Q_S_opak[12] = 240;
    v.Q_h[12] = 12345.6;
}

TColor Farbe(const TDCPrimitiv& p) {
    return p.brush.Farbe();
}

// The chart block of the proof drawn alone onto a recording, at the block's place.
class Diagramm : public ::testing::Test {
protected:
    void SetUp() override {
        GemeinsameTexte();
        NachweisfallSetzen(*u.v, 0);
        JahresbilanzSetzen(*u.v);
        w = u.Fenster(1);
        w->AktuellerBlock = TBlock();
        w->AktuellerBlock.Links = 40;
        w->AktuellerBlock.Oben = 200;
        w->AktuellerBlock.Rechts = 851;
    }
    std::vector<TDCPrimitiv> Zeichnen(const double anteile[6]) {
        TAufzeichnungsDC dc;
        dc.SelectObject(w->Gestaltung.Tabelle.Schrift);
        WaermebilanzGrafikZeichnen(*w, dc, 350, 350, 0, anteile, 6, 1);
        return dc.Aufzeichnung().Primitive();
    }
    static std::vector<const TDCPrimitiv*> Art(const std::vector<TDCPrimitiv>& l, TPrimitivArt a) {
        std::vector<const TDCPrimitiv*> r;
        for (const auto& p : l) {
            if (p.art == a) {
                r.push_back(&p);
            }
        }
        return r;
    }
    static const TDCPrimitiv* TextMit(const std::vector<TDCPrimitiv>& l, const std::string& s) {
        for (const auto& p : l) {
            if (p.art == TPrimitivArt::Text && p.text.find(s) != std::string::npos) {
                return &p;
            }
        }
        return nullptr;
    }
    // The fill of a bar by its colour.
    static std::vector<TRect> Balkenflaechen(const std::vector<TDCPrimitiv>& l, TColor farbe) {
        std::vector<TRect> r;
        for (const auto& p : l) {
            if (p.art == TPrimitivArt::Fuellen && Farbe(p) == farbe) {
                r.push_back(p.rechteck);
            }
        }
        return r;
    }

    TNachweisUmgebung u;
    TDatenWindow* w = nullptr;
    const int L = 40, T0 = 200;
};

TEST_F(Diagramm, EineGruppeMitHundertProzentIstEineEllipseMitEinerBeschriftungUnterDerMitte) {
    const double anteile[6] = {0, 0, 100, 0, 0, 0};
    const auto l = Zeichnen(anteile);
    EXPECT_TRUE(Art(l, TPrimitivArt::Torte).empty());
    // The body and the whole slice in the roof's colour.
    int dach = 0;
    for (const TDCPrimitiv* p : Art(l, TPrimitivArt::Ellipse)) {
        EXPECT_EQ(p->rechteck, TRect(L, T0 + 100, L + 350, T0 + 450));
        dach += Farbe(*p) == TColor(0, 255, 255);
    }
    EXPECT_EQ(Art(l, TPrimitivArt::Ellipse).size(), 2u);
    EXPECT_EQ(dach, 1);
    // One label, "Dach D" over "100,0 %", centred below the middle (middle angle 180°).
    const int cx = L + 175, cy = T0 + 275;
    const TDCPrimitiv* name = TextMit(l, A("Dach D"));
    const TDCPrimitiv* wert = TextMit(l, "100,0 %");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(TextMit(l, A("Außenwände")), nullptr);
    EXPECT_EQ(TextMit(l, "Fenster"), nullptr);
    EXPECT_GT(name->rechteck.top, cy);
    EXPECT_GT(wert->rechteck.top, name->rechteck.top);
    EXPECT_NEAR((name->rechteck.left + name->rechteck.right) / 2, cx, 12);
    const TRect& hot = w->HeisseRechtecke[2];
    EXPECT_FALSE(hot.IsNull());
    EXPECT_LE(hot.top, name->rechteck.top);
    EXPECT_TRUE(hot.Contains(TPoint(cx, cy + 116)));
    for (int s : {0, 1, 3, 4, 5}) {
        EXPECT_TRUE(w->HeisseRechtecke[s].IsNull()) << s;
    }
    // Title above the pie.
    const TDCPrimitiv* titel = TextMit(l, A(" Transmissionswärmebedarf"));
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->rechteck.top, T0 + 50);
}

TEST_F(Diagramm, EinUeberlappendesEtikettRuecktZehnNachRechtsUndUnterDasFruehere) {
    const double anteile[6] = {2, 2, 96, 0, 0, 0};
    const auto l = Zeichnen(anteile);
    EXPECT_EQ(Art(l, TPrimitivArt::Torte).size(), 3u);
    // The labels where the algorithm puts them before any move.
    TAufzeichnungsDC dc;
    w->SchriftWaehlen(dc, "TabellenKopf");
    const int cx = L + 175, cy = T0 + 275, r = 350 / 3;
    const double k = 2 * 3.1415 / 360;
    auto rechteck = [&](int s, double mitte) {
        const std::string name = NText(s == 0 ? 7157 : 7087);
        const std::string text = " " + name + (s == 0 ? " W  \n " : " F  \n ") + "2,0 % ";
        const TSize e = dc.GetTextExtent(text.c_str());
        const TPoint p(cx + int(std::sin(k * mitte) * r), cy - int(std::cos(k * mitte) * r));
        const int links = p.x - e.cx / 2, oben = p.y - e.cy / 2;
        return TRect(links, oben, links + e.cx - 20, oben + 2 * e.cy + 5);
    };
    const TRect erstes = rechteck(0, 3.6);
    TRect zweites = rechteck(1, 10.8);
    ASSERT_TRUE(erstes.left < zweites.right && erstes.right > zweites.left &&
                erstes.top < zweites.bottom && erstes.bottom > zweites.top);
    // The first label stays; the second lies above it, so it moves 10 right and as far down
    // as it stood below the first one's top.
    ASSERT_LT(erstes.top, zweites.top);
    zweites.Offset(10, zweites.top - erstes.top);
    // Where that still lies over the first label, it goes on below it: the labels of small
    // slices are never printed over each other.
    if (erstes.left < zweites.right && erstes.right > zweites.left && erstes.top < zweites.bottom &&
        erstes.bottom > zweites.top) {
        zweites.Offset(0, erstes.bottom - zweites.top + 2);
    }
    EXPECT_GE(zweites.top, erstes.bottom);
    EXPECT_EQ(w->HeisseRechtecke[0], erstes);
    EXPECT_EQ(w->HeisseRechtecke[1], zweites);
    const TDCPrimitiv* f = TextMit(l, A("Fenster F"));
    ASSERT_NE(f, nullptr);
    EXPECT_GE(f->rechteck.left, zweites.left);
    EXPECT_GE(f->rechteck.top, zweites.top);
}

// Bars by colour: transmission, ventilation, set-back, internal, opaque, solar, demand.
const TColor kBalkenfarben[7] = {
    TColor(192, 220, 192), TColor(64, 128, 128),  TColor(0, 0, 255), TColor(128, 255, 128),
    TColor(255, 255, 255), TColor(255, 255, 128), TColor(255, 0, 0)};

TEST_F(Diagramm, DerGroessteBalkenIst150LangUndDieAnderenFolgenDemMassstab) {
    const double anteile[6] = {45, 25, 15, 10, 3, 2};
    const auto l = Zeichnen(anteile);
    const int ox = L + 400, null = T0 + 275;
    // Shares 125, 50, 6.25 (set-back), 25, 6.25 (opaque), 37.5 and 100: scale 1.25.
    const int laengen[7] = {150, 60, 7, 29, 7, 44, 120};
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n + 1);
        const auto flaechen = Balkenflaechen(l, kBalkenfarben[n]);
        ASSERT_EQ(flaechen.size(), 1u);
        const TRect& r = flaechen[0];
        EXPECT_EQ(r.left, ox + 45 * (n + 1));
        EXPECT_EQ(r.Width(), 20);
        EXPECT_EQ(r.Height(), laengen[n]);
        const bool aufwaerts = n == 0 || n == 1 || n == 6;
        EXPECT_EQ(aufwaerts ? r.bottom : r.top, null);
    }
    // Labels run upward below the bars, with their values.
    const TDCPrimitiv* opak = TextMit(l, A("Opake Bauteile"));
    ASSERT_NE(opak, nullptr);
    EXPECT_EQ(opak->winkel, 900);
    EXPECT_GT(opak->rechteck.top, null + 7);
    EXPECT_NE(TextMit(l, "125,0 %"), nullptr);
    EXPECT_NE(TextMit(l, "37,5 %"), nullptr);
    EXPECT_NE(TextMit(l, A(" Wärmebedarf / Wärmegewinne")), nullptr);
    EXPECT_NE(TextMit(l, A(" Wärmegewinne")), nullptr);
}

TEST_F(Diagramm, VereinfachtesVerfahrenOhneBalkenDreiUndFuenf) {
    u.v->VereinfachtesVerfahren = 1;
    u.v->Verfahrensindex = 1;
    u.v->Jahresspalte = 13;
    u.v->H_T_ohneWB[1] = 200;
    u.v->Q_T_Bilanz[1] = 10000;
    u.v->Q_V_Bilanz[1] = 4000;
    u.v->Q_i_Bilanz[1] = 2000;
    u.v->Q_S_genutzt[13] = 3000;
    u.v->Q_S_opak[13] = 500;
    u.v->Q_h[13] = 8000;
    const double anteile[6] = {45, 25, 15, 10, 3, 2};
    const auto l = Zeichnen(anteile);
    const int ox = L + 400;
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n + 1);
        const auto flaechen = Balkenflaechen(l, kBalkenfarben[n]);
        if (n == 2 || n == 4) {
            EXPECT_TRUE(flaechen.empty());
        } else {
            ASSERT_EQ(flaechen.size(), 1u);
            // The places of the missing bars stay free.
            EXPECT_EQ(flaechen[0].left, ox + 45 * (n + 1));
        }
    }
    EXPECT_EQ(TextMit(l, A("Nachtabschaltung")), nullptr);
    EXPECT_EQ(TextMit(l, A("Opake Bauteile")), nullptr);
    EXPECT_NE(TextMit(l, A("Interne Wärmegewinne")), nullptr);
    // The pages of the simplified proof with one group at 100 %, to look at.
    u.v->H_T_Gruppen[1][0] = 200;
    SeitenLayout(*w);
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(
        SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/nachweis_vereinfacht", 1, &seiten));
    EXPECT_EQ(Finden(seiten, A("Monatsbilanzen")).seite, 0);
    EXPECT_NE(Finden(seiten, A("Außenwände W")).seite, 0);
}

TEST_F(Diagramm, OhneGroessenDerBilanzZeigtDasBalkendiagrammNurRahmenUndTitel) {
    u.v->Q_h[12] = 0; // every share 0: no scale
    const double anteile[6] = {45, 25, 15, 10, 3, 2};
    const auto l = Zeichnen(anteile);
    for (const TColor& c : kBalkenfarben) {
        EXPECT_TRUE(Balkenflaechen(l, c).empty());
    }
    EXPECT_NE(TextMit(l, A(" Wärmebedarf / Wärmegewinne")), nullptr);
    EXPECT_EQ(Art(l, TPrimitivArt::Polygon).size(), 2u); // wall and floor
}

TEST_F(Diagramm, FaelleOhneJahresbilanzZeigenNurDenKreis) {
    EXPECT_TRUE(BilanzBalkenGezeigt(0, false));
    EXPECT_TRUE(BilanzBalkenGezeigt(2, false));
    EXPECT_TRUE(BilanzBalkenGezeigt(6, false));
    for (int k : {1, 3, 7}) {
        EXPECT_FALSE(BilanzBalkenGezeigt(k, true)) << k;
    }
    for (int k : {4, 5}) {
        EXPECT_FALSE(BilanzBalkenGezeigt(k, false)) << k;
        EXPECT_TRUE(BilanzBalkenGezeigt(k, true)) << k;
    }
    NachweisfallSetzen(*u.v, 1);
    const double anteile[6] = {45, 25, 15, 10, 3, 2};
    const auto l = Zeichnen(anteile);
    EXPECT_EQ(TextMit(l, A(" Wärmebedarf / Wärmegewinne")), nullptr);
    EXPECT_EQ(Art(l, TPrimitivArt::Torte).size(), 6u);
}

TEST(MonatsbilanzTeilung, StufenDerTeilung) {
    const struct {
        double u, kwh;
    } faelle[] = {{0.0005, 100000}, {0.001, 100000}, {0.003, 20000}, {0.008, 10000},
                  {0.03, 2000},     {0.0567, 1000},  {0.5, 100},     {5, 10},
                  {50, 1},          {500, 0.1},      {5000, 0.01}};
    for (const auto& f : faelle) {
        EXPECT_NEAR(MonatsbilanzTeilung(f.u), f.kwh * f.u, 1e-9) << f.u;
    }
    EXPECT_EQ(MonatsbilanzTeilung(20000), 0);
    EXPECT_EQ(MonatsbilanzTeilung(0), 0);
}

// The proof of a new residential building with the monthly method, laid out.
class Monatsbilanz : public ::testing::Test {
protected:
    void SetUp() override {
        GemeinsameTexte();
        NachweisfallSetzen(*u.v, 0);
        JahresbilanzSetzen(*u.v);
    }
    TDatenWindow* Oeffnen() {
        w = u.Fenster(1);
        seiten = SeitenAufzeichnen(*w);
        seite = Finden(seiten, A("Monatsbilanzen: Wärmeverluste")).seite;
        return w;
    }
    // The texts in the row of the label, left to right.
    std::vector<std::string> Zeile(const std::string& beschriftung, int ab = 0) {
        std::vector<std::string> r;
        const TAnzeigeliste& l = seiten[std::size_t(seite - 1)];
        const TDCPrimitiv* b = nullptr;
        for (const TDCPrimitiv* p : l.Texte()) {
            if (p->text == beschriftung && p->rechteck.top > ab) {
                b = p;
                break;
            }
        }
        if (!b) {
            return r;
        }
        std::vector<const TDCPrimitiv*> zeile;
        for (const TDCPrimitiv* p : l.Texte()) {
            if (p->rechteck.top == b->rechteck.top &&
                p->text.find_first_not_of(' ') != std::string::npos) {
                zeile.push_back(p);
            }
        }
        std::sort(zeile.begin(), zeile.end(),
                  [](auto* a, auto* c) { return a->rechteck.left < c->rechteck.left; });
        for (auto* p : zeile) {
            r.push_back(p->text);
        }
        return r;
    }
    // Block (index) whose rectangle on the page holds the text.
    int BlockMit(const std::string& text) {
        const TDCPrimitiv* p = seiten[std::size_t(seite - 1)].TextMit(text);
        if (!p) {
            return -1;
        }
        for (int i = 0; i < w->Bloecke.Anzahl(); ++i) {
            const TBlock& b = w->Bloecke[i];
            if (b.Seite == seite && b.Oben <= p->rechteck.top && p->rechteck.top < b.Unten) {
                return i;
            }
        }
        return -1;
    }

    TNachweisUmgebung u;
    TDatenWindow* w = nullptr;
    std::vector<TAnzeigeliste> seiten;
    int seite = 0;
};

TEST_F(Monatsbilanz, TabelleDruecktVerlustePositivGewinneNegativUndDasJahr) {
    MonatsbilanzSetzen(*u.v);
    u.v->Q_S_TWD_genutzt[0] = 0;
    Oeffnen();
    ASSERT_GT(seite, 0);
    // First half: January to June; second: July to December and the year.
    EXPECT_EQ(Zeile(" Jan "), (std::vector<std::string>{" Jan ", " Feb ", A(" März "), " April ",
                                                        " Mai ", " Juni "}));
    const auto kopf2 = Zeile(" Juli ");
    ASSERT_EQ(kopf2.size(), 7u);
    EXPECT_EQ(kopf2.back(), " Jahr ");
    // Utilisation factor with two decimals; losses as stored.
    const std::string eta = " " + NText(7977) + " ";
    EXPECT_EQ(Zeile(eta), (std::vector<std::string>{eta, "0,95 ", "0,95 ", "0,95 ", "0,95 ",
                                                    "0,95 ", "0,95 "}));
    const std::string qt = " " + NText(7718) + " QT ";
    const auto qt1 = Zeile(qt);
    ASSERT_EQ(qt1.size(), 7u);
    EXPECT_EQ(qt1[1], "1.000,0 ");
    EXPECT_EQ(qt1[6], "1.500,0 ");
    const int zweiteHaelfte = Finden(seiten, " Juli ").y;
    const auto qt2 = Zeile(qt, zweiteHaelfte);
    ASSERT_EQ(qt2.size(), 8u);
    EXPECT_EQ(qt2[1], "1.600,0 ");
    // The year in whole kWh, as the proof's other annual amounts.
    EXPECT_EQ(qt2[7], F("%1.0lf ", u.v->Q_T[12]));
    // Set-back: the months negated, the year as stored (already negative).
    // Its label ends in the symbol ΔQil: the sign Δ of the symbol face, then "Qil ".
    const std::string na = " " + NText(7947) + " ";
    const auto na1 = Zeile(na);
    ASSERT_GE(na1.size(), 4u);
    EXPECT_EQ(na1[1], "D");
    EXPECT_EQ(na1[2], "Qil ");
    EXPECT_EQ(na1[3], "-50,0 ");
    const auto na2 = Zeile(na, zweiteHaelfte);
    ASSERT_EQ(na2.size(), 10u);
    EXPECT_EQ(na2[9], "-600 ");
    // Gains negative, the year too.
    const std::string qi = " " + NText(7948) + " Qi ";
    EXPECT_EQ(Zeile(qi)[1], "-300,0 ");
    EXPECT_EQ(Zeile(qi, zweiteHaelfte)[7], "-3.600 ");
    EXPECT_EQ(Zeile(" . . . " + NText(7978) + " ")[1], "-200,0 ");
    EXPECT_EQ(Zeile(" . . . " + NText(7979) + " ", zweiteHaelfte)[7], "-120 ");
    // A gain of zero is 0, without a minus.
    EXPECT_EQ(Zeile(" . . . " + NText(7979) + " ")[1], "0,0 ");
    EXPECT_EQ(Zeile(" . . . " + NText(7980) + " ")[1], "-20,0 ");
    // The solar heading has blank value cells and no year.
    const auto qs = Zeile(" " + NText(7950) + " . . . ", zweiteHaelfte);
    EXPECT_EQ(qs.size(), 1u);
    // Heating demand: a negative month unchanged; the year as calculated, in whole kWh.
    const std::string qh = " " + NText(7719) + " Qh ";
    const auto qh2 = Zeile(qh, zweiteHaelfte);
    ASSERT_EQ(qh2.size(), 8u);
    EXPECT_EQ(qh2[1], "-25,5 ");
    EXPECT_EQ(qh2[7], "12.346 ");
    EXPECT_EQ(Zeile(eta, zweiteHaelfte).back(), "0,90 ");
}

TEST_F(Monatsbilanz, BeiDreitausendKWhTeiltDieAchseInTausender) {
    MonatsbilanzSetzen(*u.v, 3000);
    Oeffnen();
    ASSERT_GT(seite, 0);
    const int i = BlockMit(A(" Wärmeverluste und Wärmegewinne in kWh"));
    ASSERT_GE(i, 0);
    const TBlock b = w->Bloecke[i];
    const TAnzeigeliste& l = seiten[std::size_t(seite - 1)];
    const int y0 = b.Oben + 250;
    std::vector<std::pair<int, std::string>> marken;
    for (const TDCPrimitiv* p : l.Texte()) {
        if (p->rechteck.right <= b.Links + 50 && p->rechteck.top > b.Oben + 30 &&
            p->rechteck.top < b.Oben + 500) {
            marken.emplace_back((p->rechteck.top + p->rechteck.bottom) / 2, p->text);
        }
    }
    std::sort(marken.begin(), marken.end());
    std::vector<std::string> texte;
    for (auto& [y, t] : marken) {
        texte.push_back(t);
    }
    // Three upper ticks 56.7 units apart (the fourth would lie beyond 200), one lower tick
    // (gains up to half the losses: lower axis 100, ticks within 85).
    // The axis is labelled at its zero as well, where losses and gains part.
    EXPECT_EQ(texte, (std::vector<std::string>{"3.000", "2.000", "1.000", " 0", "-1.000"}));
    ASSERT_EQ(marken.size(), 5u);
    EXPECT_NEAR(marken[2].first, y0 - 56.7, 2);
    EXPECT_NEAR(marken[0].first, y0 - 170, 2);
    EXPECT_NEAR(marken[3].first, y0, 2);
    EXPECT_NEAR(marken[4].first, y0 + 56.7, 2);
}

// Every primitive of block i drawn alone at its place lies inside the block's rectangle.
void InnerhalbDesBlocks(TDatenWindow& w, int i, const std::function<void(TDC&)>& zeichnen) {
    const TBlock b = w.Bloecke[i];
    w.AktuellerBlock = b;
    w.AktuelleSeite = b.Seite - 1;
    TAufzeichnungsDC dc;
    dc.SelectObject(w.Gestaltung.Tabelle.Schrift);
    zeichnen(dc);
    const auto& l = dc.Aufzeichnung().Primitive();
    ASSERT_GT(l.size(), 20u);
    const TRect r = b.Rechteck();
    int unten = r.top;
    for (const TDCPrimitiv& p : l) {
        const TRect g = PrimitivGrenzen(p);
        unten = std::max<int>(unten, g.bottom);
        EXPECT_GE(g.left, r.left) << PrimitivName(p.art) << " " << p.text;
        EXPECT_LE(g.right, r.right) << PrimitivName(p.art) << " " << p.text;
        EXPECT_GE(g.top, r.top) << PrimitivName(p.art) << " " << p.text;
        EXPECT_LE(g.bottom, r.bottom) << PrimitivName(p.art) << " " << p.text;
    }
    // The block is as high as the drawing reaches, no more.
    EXPECT_GE(unten, r.bottom - 2);
    EXPECT_LE(r.bottom, w.SeitenRechteck.bottom);
}

TEST_F(Monatsbilanz, DieGrafikenBleibenInDemReserviertenBlock) {
    MonatsbilanzSetzen(*u.v);
    u.v->Q_S_genutzt[12] = 12000; // the solar gain bar is the longest: its label reaches down
    Oeffnen();
    ASSERT_GT(seite, 0);
    const int monat = BlockMit(A(" Wärmeverluste und Wärmegewinne in kWh"));
    ASSERT_GE(monat, 0);
    EXPECT_GT(w->Bloecke[monat].Hoehe, 400); // the default block is 5 high
    InnerhalbDesBlocks(*w, monat, [&](TDC& dc) { MonatsbilanzGrafikZeichnen(*w, dc, 1); });

    seite = Finden(seiten, A(" Wärmebedarf / Wärmegewinne")).seite;
    ASSERT_GT(seite, 0);
    const int bilanz = BlockMit(A(" Wärmebedarf / Wärmegewinne"));
    ASSERT_GE(bilanz, 0);
    // The labels of the gain bars reach below the 550 units of pie and frame.
    EXPECT_GT(w->Bloecke[bilanz].Hoehe, 550);
    PJStruct pj;
    u.v->SetPjGroessen(pj);
    InnerhalbDesBlocks(*w, bilanz, [&](TDC& dc) {
        WaermebilanzGrafikZeichnen(*w, dc, 350, 350, 0, pj.H_T_GruppenAnteil[0], 6, 1);
    });
    EXPECT_TRUE(SeitenAlsPNG(*w, std::string(KV_TEST_AUSGABE) + "/nachweis_diagramme", 1));
}

// Stored monthly values of a damaged file (−7.1e41 kWh, 1e300, no number) and shares of the
// pie that are none: the charts stay in their blocks, and no value becomes an int unbounded.
TEST_F(Monatsbilanz, BeschaedigteWerteBleibenInDerGrafik) {
    MonatsbilanzSetzen(*u.v);
    u.v->Q_i_genutzt[3] = -7.1e41;
    u.v->Q_S_genutzt[4] = 1e300;
    u.v->Q_h[5] = std::nan("");
    u.v->Q_T[6] = -1e300;
    Oeffnen();
    ASSERT_GT(seite, 0);
    const int monat = BlockMit(A(" Wärmeverluste und Wärmegewinne in kWh"));
    ASSERT_GE(monat, 0);
    InnerhalbDesBlocks(*w, monat, [&](TDC& dc) { MonatsbilanzGrafikZeichnen(*w, dc, 1); });

    seite = Finden(seiten, A(" Wärmebedarf / Wärmegewinne")).seite;
    ASSERT_GT(seite, 0);
    const int bilanz = BlockMit(A(" Wärmebedarf / Wärmegewinne"));
    ASSERT_GE(bilanz, 0);
    const double anteile[6] = {
        std::numeric_limits<double>::infinity(), 20, std::nan(""), 30, -1e300, 10};
    InnerhalbDesBlocks(*w, bilanz, [&](TDC& dc) {
        WaermebilanzGrafikZeichnen(*w, dc, 350, 350, 0, anteile, 6, 1);
    });
}

// A 24-bit Windows bitmap of w x h pixels in one colour.
void BitmapSchreiben(const std::string& pfad, int breite, int hoehe) {
    const int zeile = (breite * 3 + 3) / 4 * 4;
    const uint32_t groesse = 54 + uint32_t(zeile * hoehe);
    std::string d(groesse, '\0');
    auto u32 = [&](int o, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            d[std::size_t(o + i)] = char((v >> (8 * i)) & 0xFF);
        }
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, groesse);
    u32(10, 54);
    u32(14, 40);
    u32(18, uint32_t(breite));
    u32(22, uint32_t(hoehe));
    d[26] = 1;
    d[28] = 24;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const std::size_t o = std::size_t(54 + y * zeile + x * 3);
            d[o] = char(200);
            d[o + 1] = char(80);
            d[o + 2] = char(40);
        }
    }
    std::ofstream(pfad, std::ios::binary) << d;
}

TEST(Projektgrafik, StehtDreissigRechtsUndFuenfUnterDemBlockUndWirdEinmalJeLayoutGelesen) {
    GemeinsameTexte();
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 0);
    ErgebnisseGehoerenZuPlatziertem(*u.v, 100.0, true);
    BitmapSchreiben(u.daten + "/ProjektGrafik.bmp", 120, 80);
    TDatenWindow* w = u.Fenster(1);
    TFirmenLogo* gelesen = Diagrammzustand(*w).ProjektGrafik.get();
    ASSERT_NE(gelesen, nullptr);
    const auto seiten = SeitenAufzeichnen(*w);
    // The draw passes use the picture of the layout.
    EXPECT_EQ(Diagrammzustand(*w).ProjektGrafik.get(), gelesen);
    const TDCPrimitiv* bild = nullptr;
    int seite = 0;
    for (std::size_t s = 0; s < seiten.size() && !bild; ++s) {
        for (const TDCPrimitiv& p : seiten[s].primitive) {
            if (p.art == TPrimitivArt::Bild) {
                bild = &p;
                seite = int(s) + 1;
            }
        }
    }
    ASSERT_NE(bild, nullptr);
    const int definition = Finden(seiten, A("Primärenergiebedarf und Anlagenbewertung")).seite;
    EXPECT_EQ(seite, definition);
    // The block below the definition: picture at its left + 30 (+1), top + 5 (+1).
    bool gefunden = false;
    for (int i = 0; i < w->Bloecke.Anzahl(); ++i) {
        const TBlock& b = w->Bloecke[i];
        if (b.Seite == seite && bild->rechteck.left == b.Links + 31 &&
            bild->rechteck.top == b.Oben + 6) {
            gefunden = true;
            EXPECT_GE(b.Hoehe, 350);
        }
    }
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(bild->rechteck.Width(), 120);
    EXPECT_EQ(bild->rechteck.Height(), 80);
}

TEST(Projektgrafik, EineUnlesbareDateiIstKeinBild) {
    GemeinsameTexte();
    TNachweisUmgebung u;
    NachweisfallSetzen(*u.v, 0);
    ErgebnisseGehoerenZuPlatziertem(*u.v, 100.0, true);
    std::ofstream(u.daten + "/ProjektGrafik.bmp", std::ios::binary) << "BM kein Bild";
    TDatenWindow* w = u.Fenster(1);
    EXPECT_EQ(Diagrammzustand(*w).ProjektGrafik, nullptr);
    for (const TAnzeigeliste& l : SeitenAufzeichnen(*w)) {
        for (const TDCPrimitiv& p : l.primitive) {
            EXPECT_NE(p.art, TPrimitivArt::Bild);
        }
    }
}

} // namespace
