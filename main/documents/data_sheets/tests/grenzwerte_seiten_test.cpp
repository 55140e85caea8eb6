// Pages over values at and beyond their limits: stored results a damaged file holds (a vapour
// pressure of 3.6e306 Pa, a profile of millions of degrees, a density of 1e40), 50 layers,
// a conductivity so small that the periodic method breaks down, and user texts with "&".
// Whatever the values, everything drawn stays on its page, numbers fit their cells and no
// page shows "nan" or "inf".
#include "main/documents/data_sheets/vergleich_seiten.h"
#include "main/documents/dokumente.h"
#include "main/report/ansichten.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/heindl.h"
#include "platform/kern/text.h"
#include "testing/seiten/seitenguete.h"
#include "testing/seiten/seiten_werkzeug.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// A section of `anzahl` layers of masonry with stored results of a sound calculation.
void Schichten(TEinfachBauteil* e, int anzahl, double lambda = 0.5) {
    for (int i = 0; i < anzahl; ++i) {
        TBaustoff m;
        std::snprintf(m.Name, sizeof m.Name, "Schicht %d", i + 1);
        m.Dicke = 10;
        m.Lambda = lambda;
        m.Rohdichte = 1200;
        m.c = 1000;
        m.Schluessel.Datenbank = 0;
        m.Schluessel.Gruppe = 4;
        m.Schluessel.Nummer = 1;
        e->SchichtHinzufuegen(short(e->AnzahlSchichten() - 1), &m);
        TSchicht* s = e->Schicht(e->AnzahlSchichten() - 1);
        s->s_d = 0.1;
        s->Theta_Verlauf[0] = 19 - 28.0 * i / anzahl;
        s->Theta_Verlauf[1] = 20;
        s->Theta_Verlauf[2] = 22;
        s->p_s[0] = 2200 - 1900.0 * i / anzahl;
        s->p_s[1] = 1400;
        s->p[0] = 1170 - 900.0 * i / anzahl;
    }
    e->s_dSumme = 0.1 * anzahl;
    e->AussenKnoten.Theta_Verlauf[0] = -9.5;
    e->AussenKnoten.p_s[0] = 270;
    e->AussenKnoten.p_s[1] = 1400;
    e->AussenKnoten.p[0] = 210;
}

TRBauteil* Bauteil(TBerichtUmgebung& u, const char* name, int schichten, double lambda = 0.5) {
    auto* b = new TRBauteil;
    std::strcpy(b->Name, name);
    b->FlaechenanteilNeu();
    u.v->BauteilNeu(b);
    Schichten(b->Flaechenanteile[0], schichten, lambda);
    return b;
}

// What lies outside the page, as text for the failure message.
std::string Ausserhalb(const std::vector<TAnzeigeliste>& seiten, const TRect& seite) {
    std::string r;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv& p : seiten[s].primitive) {
            // A text may run on to the right beyond the cell that clips it.
            const TRect g = PrimitivGrenzen(p);
            const bool rechts =
                p.art == TPrimitivArt::Text ? g.left > seite.right : g.right > seite.right + 2;
            if (g.left < seite.left - 2 || g.top < seite.top - 2 || rechts ||
                g.bottom > seite.bottom + 2) {
                r += "Seite " + std::to_string(s + 1) + " " + PrimitivName(p.art) + " [" +
                     std::to_string(g.left) + "," + std::to_string(g.top) + "," +
                     std::to_string(g.right) + "," + std::to_string(g.bottom) + "] " + p.text +
                     "\n";
            }
        }
    }
    return r;
}

std::size_t Linienanzahl(const std::vector<TAnzeigeliste>& seiten) {
    std::size_t n = 0;
    for (const TAnzeigeliste& s : seiten) {
        n += s.Linien().size();
    }
    return n;
}

bool Zeigt(const std::vector<TAnzeigeliste>& seiten, const std::string& stueck) {
    for (const TAnzeigeliste& s : seiten) {
        if (s.Enthaelt(stueck)) {
            return true;
        }
    }
    return false;
}

class GrenzwerteSeiten : public ::testing::Test {
protected:
    void SetUp() override { DokumenteRegistrieren(); }
    std::vector<TAnzeigeliste> Seiten(TDatenWindow* f, const std::string& name) {
        std::vector<TAnzeigeliste> seiten;
        EXPECT_TRUE(SeitenAlsPDF(*f, std::string(KV_TEST_AUSGABE) + "/" + name + ".pdf", &seiten));
        SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/" + name, 1);
        return seiten;
    }
    TRect Seite(TDatenWindow* f) { return TRect(0, 0, f->Seitenbreite, f->Seitenhoehe); }
    TBerichtUmgebung u;
};

} // namespace

// A vapour pressure of 3.6e306 Pa in one layer and a profile that a layer of λ = 0 leaves:
// the comparison pages draw their curves to the edge of the diagram, with as many lines as a
// sound component.
TEST_F(GrenzwerteSeiten, VergleichsseitenMitBeschaedigtenErgebnissen) {
    TRBauteil* gut = Bauteil(u, "Gut", 4);
    TRBauteil* b = Bauteil(u, "Beschaedigt", 4);
    TEinfachBauteil* e = b->Flaechenanteile[0];
    e->Schicht(1)->p[0] = 3.6e306;
    e->Schicht(2)->p_s[0] = 3.6e306;
    e->Schicht(1)->Theta_Verlauf[0] = 3837851;
    e->Schicht(2)->Theta_Verlauf[1] = -3837851;
    b->Temperaturen.Theta_se_dunkel = 1e300;
    std::size_t linienGut[2] = {0, 0};
    for (TRBauteil* typ : {gut, b}) {
        const int i = typ == gut ? 0 : 1;
        auto* t = u.Oeffnen(
            new TVergleichDatenWindow(*u.client, "Temperatur", typ, nullptr, nullptr, nullptr, 12));
        std::vector<TAnzeigeliste> seiten = Seiten(t, "grenz_temperatur");
        EXPECT_EQ(Ausserhalb(seiten, Seite(t)), "");
        const std::size_t nt = Linienanzahl(seiten);
        u.Schliessen(t);
        auto* g = u.Oeffnen(new TVergleichDatenWindow(
            *u.client, "Glaser", typ, typ->Flaechenanteile[0], gut, gut->Flaechenanteile[0], 14));
        seiten = Seiten(g, "grenz_glaser");
        EXPECT_EQ(Ausserhalb(seiten, Seite(g)), "");
        const std::size_t ng = Linienanzahl(seiten);
        u.Schliessen(g);
        if (i == 0) {
            linienGut[0] = nt;
            linienGut[1] = ng;
        } else {
            // A pressure axis to its highest top has its thousand ticks; no more.
            EXPECT_LT(nt, linienGut[0] + 1000);
            EXPECT_LT(ng, linienGut[1] + 1200);
        }
    }
}

// 50 layers: the comparison blocks stay within their page, with every layer in the list (its
// number and its material on one line: the list of so many layers stands in a block of its own,
// the numbers in a column).
TEST_F(GrenzwerteSeiten, FuenfzigSchichtenImVergleich) {
    TRBauteil* b = Bauteil(u, "Viele", 50);
    auto* t = u.Oeffnen(
        new TVergleichDatenWindow(*u.client, "Temperatur", b, nullptr, nullptr, nullptr, 12));
    std::vector<TAnzeigeliste> seiten = Seiten(t, "fuenfzig_temperatur");
    EXPECT_EQ(Ausserhalb(seiten, Seite(t)), "");
    EXPECT_TRUE(ZeileEnthaelt(seiten, "50Schicht 50"));
    for (int i = 1; i < t->BlockAnzahl; ++i) {
        EXPECT_LE(t->Bloecke[i].Unten, t->Seitenhoehe) << "Block " << i;
    }
    u.Schliessen(t);
    auto* g = u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", b, b->Flaechenanteile[0], b,
                                                  b->Flaechenanteile[0], 14));
    seiten = Seiten(g, "fuenfzig_glaser");
    EXPECT_EQ(Ausserhalb(seiten, Seite(g)), "");
    EXPECT_TRUE(ZeileEnthaelt(seiten, "50Schicht 50"));
    for (int i = 1; i < g->BlockAnzahl; ++i) {
        EXPECT_LE(g->Bloecke[i].Unten, g->Seitenhoehe) << "Block " << i;
    }
    u.Schliessen(g);
}

// λ = 1e-6: the transfer matrix overflows. The page says why there is no value instead of
// showing "nan" or a dynamic U-value of 1000000.
TEST_F(GrenzwerteSeiten, PeriodischerWaermedurchgangBeiKleinstemLambda) {
    TRBauteil* b = Bauteil(u, "Daemmung", 3, 1e-6);
    for (int i = 0; i < 3; ++i) {
        b->Flaechenanteile[0]->Schicht(i)->Dicke = i == 1 ? 100 : 10;
    }
    auto* f = u.Oeffnen(new TPeriodenDatenWindow(*u.client, "Perioden", b, 11));
    std::vector<TAnzeigeliste> seiten = Seiten(f, "perioden_lambda");
    EXPECT_EQ(b->Flaechenanteile[0]->HeindlBerechnet, kHeindlVersagt);
    EXPECT_EQ(b->Flaechenanteile[0]->U_dyn, 0);
    EXPECT_TRUE(Zeigt(seiten, Utf8NachAnsi(" - Wärmeleitfähigkeit einer Schicht")));
    EXPECT_FALSE(Zeigt(seiten, "nan"));
    EXPECT_FALSE(Zeigt(seiten, "1000000"));
    EXPECT_EQ(Ausserhalb(seiten, Seite(f)), "");
    u.Schliessen(f);
}

// A thickness of −3.27e214 mm and a conductivity of −1e40 in the layer table (a damaged file):
// their cells hold them in exponent form; a thickness that is no number prints as "--".
TEST_F(GrenzwerteSeiten, ZahlenPassenInIhreZelle) {
    TRBauteil* b = Bauteil(u, "Wand", 3);
    b->Flaechenanteile[0]->Schicht(0)->Dicke = -3.27e214;
    b->Flaechenanteile[0]->Schicht(1)->Lambda = -1e40;
    b->Flaechenanteile[0]->Schicht(2)->Dicke = std::numeric_limits<double>::quiet_NaN();
    auto* f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", b, nullptr));
    std::vector<TAnzeigeliste> seiten = Seiten(f, "zahlen_in_zellen");
    EXPECT_EQ(Ausserhalb(seiten, Seite(f)), "");
    EXPECT_TRUE(Zeigt(seiten, "E+214"));
    EXPECT_TRUE(Zeigt(seiten, "E+40"));
    EXPECT_FALSE(Zeigt(seiten, "nan"));
    EXPECT_FALSE(Zeigt(seiten, "000.000.000"));
    // Every number of the layer rows stands within the page's text area.
    for (const TAnzeigeliste& l : seiten) {
        for (const TDCPrimitiv* t : l.Texte()) {
            if (t->text.find("E+") != std::string::npos) {
                EXPECT_GE(t->rechteck.left, f->SeitenRechteck.left) << t->text;
                EXPECT_LE(t->rechteck.right, f->SeitenRechteck.right) << t->text;
            }
        }
    }
    u.Schliessen(f);
}

// "Mayer & Sohn" prints as typed in title blocks and table cells.
TEST_F(GrenzwerteSeiten, UndZeichenInNutzertexten) {
    TRBauteil* b = Bauteil(u, "Mayer & Sohn", 2);
    std::strcpy(b->Flaechenanteile[0]->Schicht(0)->Name, "Putz & Farbe");
    auto* f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", b, nullptr));
    std::vector<TAnzeigeliste> seiten = Seiten(f, "und_zeichen");
    EXPECT_TRUE(Zeigt(seiten, "Mayer & Sohn"));
    EXPECT_TRUE(Zeigt(seiten, "Putz & Farbe"));
    EXPECT_FALSE(Zeigt(seiten, "Mayer  Sohn"));
    u.Schliessen(f);
}

// The proof and the moisture proof over chosen components that are no longer in the variant:
// no page without anything on it at the end.
TEST_F(GrenzwerteSeiten, AuswahlOhneBauteileGibtKeineLeereSeite) {
    for (int art : {0, 4}) {
        SCOPED_TRACE(art);
        auto* ohne = u.Oeffnen(art, TSeitentreiber::EnEVNachweis, {});
        const int seitenOhne = ohne->Seitenanzahl;
        u.Schliessen(ohne);
        auto* f = u.Oeffnen(art, TSeitentreiber::EnEVNachweis, {}, {77, 78}, {79});
        EXPECT_EQ(f->Seitenanzahl, seitenOhne);
        std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*f);
        ASSERT_FALSE(seiten.empty());
        EXPECT_FALSE(seiten.back().primitive.empty());
        u.Schliessen(f);
    }
}
