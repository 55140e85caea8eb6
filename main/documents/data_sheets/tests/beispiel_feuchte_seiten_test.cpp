// The moisture side of the sample project's data sheets: the outer wall's inside surface
// temperature reads the same on its data sheet as on its temperature-profile page (both the
// model's, from the wall's U-value), and a slab on the ground, which the Glaser method does not
// describe, gets no moisture verdict but a note saying so; nor does any of its pages show a
// temperature, a pressure or a curve of the outside-air climate the method would put on its
// soil side.
#include "main/documents/data_sheets/tests/datenblatt_umgebung.h"
#include "main/documents/data_sheets/vergleich_seiten.h"
#include "model/gesamtprojekt.h"
#include "model/katalog.h"
#include "main/shell/shell_zustand.h"

#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

std::string Beispielpfad() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / ".." / "examples" /
            "einfamilienhaus.pbt")
        .lexically_normal()
        .string();
}

class BeispielFeuchte : public ::testing::Test {
protected:
    void SetUp() override {
        DatenblattTreiberRegistrieren();
        VergleichTreiberRegistrieren();
        auto* g = new TGesamtProjekt(u.projektordner);
        ASSERT_EQ(g->Oeffnen(Beispielpfad()), 0) << Beispielpfad();
        u.ProjektOeffnen(g);
    }

    TRBauteil* Typ(int art) {
        for (TRBauteil* t : *u.v->Bauteile)
            if (t->Bauteilart == art)
                return t;
        return nullptr;
    }

    std::vector<TAnzeigeliste> Datenblatt(TRBauteil* t, const std::string& name) {
        TDatenWindow* f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Bauteil", t, nullptr));
        std::vector<TAnzeigeliste> s;
        EXPECT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("beispielfeuchte") + "/" + name, 1, &s));
        u.Schliessen(f);
        return s;
    }

    TBerichtUmgebung u;
};

// As the pages print it, with the configured separators.
std::string Grad(const char* format, double wert) {
    char t[32];
    DOR_odiruzi(t, format, wert);
    return t;
}

TEST_F(BeispielFeuchte, AussenwandThetaSiAufDatenblattUndTemperaturseiteGleich) {
    TRBauteil* wand = Typ(0);
    ASSERT_NE(wand, nullptr);
    const TEinfachBauteil& e = *wand->Flaechenanteile[0];
    const TSchicht& innen = *(*e.Schichten)[0];
    // The stored values are those of the wall's U-value, not the room temperature.
    const double q = (wand->Klima.Theta_i_T - wand->Klima.Theta_e_T) * e.U;
    ASSERT_NEAR(e.Theta_si, wand->Klima.Theta_i_T - wand->R_si * q, 1e-9);
    ASSERT_LT(e.Theta_si, 19.95);
    ASSERT_NEAR(innen.Theta_Verlauf[0], e.Theta_si, 1e-9);

    const std::vector<TAnzeigeliste> blatt = Datenblatt(wand, "aussenwand");
    // The limit block: "Ist-Temperatur Θi,O = " and the value.
    EXPECT_TRUE(Enthaelt(blatt, Grad(" %3.1f", e.Theta_si))) << Grad(" %3.1f", e.Theta_si);

    TDatenWindow* f = u.Oeffnen(
        new TVergleichDatenWindow(*u.client, "Temperatur", wand, nullptr, nullptr, nullptr, 12));
    const std::vector<TAnzeigeliste> seite = SeitenAufzeichnen(*f);
    u.Schliessen(f);
    EXPECT_TRUE(HatText(SeitenTexte(seite), Grad(" %3.1f ", innen.Theta_Verlauf[0])));
    EXPECT_FALSE(HatText(SeitenTexte(seite), Grad(" %3.1f ", 20.0)));
}

TEST_F(BeispielFeuchte, BodenplatteOhneGlaserUrteil) {
    TRBauteil* platte = Typ(5);
    ASSERT_NE(platte, nullptr);
    struct Fall {
        int16_t erdreich;
        bool urteil;
    };
    for (const Fall& fall : {Fall{0, false}, Fall{1, true}}) {
        SCOPED_TRACE(fall.erdreich);
        platte->Erdreichart = fall.erdreich;
        TEinfachBauteil& e = *platte->Flaechenanteile[0];
        // A section whose Glaser result fails.
        e.FeuchteschutzErfuellt = 0;
        e.Diffusion.VerdunstungZuKlein = 1;
        if (e.Diffusion.m_W_T <= 0)
            e.Diffusion.m_W_T = 0.2;
        const std::vector<TAnzeigeliste> s =
            Datenblatt(platte, "bodenplatte" + std::to_string(fall.erdreich));
        EXPECT_EQ(Enthaelt(s, "Anforderungen nach DIN 4108-3 sind nicht erf\xFCllt."), fall.urteil);
        EXPECT_EQ(Enthaelt(s, "nicht unbedenklich"), fall.urteil);
        EXPECT_EQ(Enthaelt(s, "Glaser-Verfahren f\xFCr erdber\xFChrte Bauteile nicht anwendbar."),
                  !fall.urteil);
    }
}

// Temperatures in degrees on a page, apart from the unit of the layer table's column head.
int Gradangaben(const std::vector<TAnzeigeliste>& seiten) {
    int n = 0;
    for (const std::string& t : SeitenTexte(seiten))
        n += t.find("\xB0") != std::string::npos && t.find("[\xB0"
                                                           "C]") == std::string::npos
                 ? 1
                 : 0;
    return n;
}

int Laeufe(const std::vector<TAnzeigeliste>& seiten, const std::string& stueck) {
    int n = 0;
    for (const std::string& t : SeitenTexte(seiten))
        n += t.find(stueck) != std::string::npos ? 1 : 0;
    return n;
}

// The data sheet, the temperature-profile page and the two comparisons with the outer wall, of
// a slab on the ground and of a basement wall (the method does not apply) and of a raised slab
// (it does): where the method does not apply, the pages keep the layers, R and U and show the
// note instead of temperatures, pressures and curves.
TEST_F(BeispielFeuchte, ErdberuehrtOhneWerteDesAussenklimas) {
    TRBauteil* platte = Typ(5);
    TRBauteil* wand = Typ(0);
    ASSERT_NE(platte, nullptr);
    ASSERT_NE(wand, nullptr);
    // The notes' last words (a narrow diagram wraps them): the Glaser page names the method,
    // the temperature pages the temperatures that do not hold at the soil.
    const std::string hinweis = "nicht anwendbar.";
    const std::string temperaturhinweis = "erdber\xFChrte Bauteile.";
    struct Fall {
        int16_t erdreich;
        bool anwendbar;
    };
    for (const Fall& fall : {Fall{0, false}, Fall{2, false}, Fall{1, true}}) {
        SCOPED_TRACE(fall.erdreich);
        platte->Erdreichart = fall.erdreich;
        TEinfachBauteil* e = platte->Flaechenanteile[0];
        const std::string name = "erdreich" + std::to_string(fall.erdreich);

        const std::vector<TAnzeigeliste> blatt = Datenblatt(platte, name + "_blatt");
        // Layers, R and U stay.
        EXPECT_TRUE(Enthaelt(blatt, Grad("%4.3lf", e->U)));
        EXPECT_TRUE(Enthaelt(blatt, Grad("%3.2lf", 1 / e->U)));
        for (const TSchicht* s : *e->Schichten)
            EXPECT_TRUE(Enthaelt(blatt, s->Name)) << s->Name;
        // No climate row, no face temperature of the drawing, no interface value.
        EXPECT_EQ(Gradangaben(blatt) == 0, !fall.anwendbar) << Gradangaben(blatt);
        // Without climate lines the layer table's head has no band for them: its column
        // numbers ("Sp") follow the row of its groups directly (one table row of 19 units;
        // with the band, three half rows more).
        {
            const TDCPrimitiv* gruppe = nullptr;
            const TDCPrimitiv* sp = nullptr;
            for (const TAnzeigeliste& l : blatt) {
                for (const TDCPrimitiv* p : l.Texte()) {
                    if (!gruppe && p->text == "Tauwasserschutz")
                        gruppe = p;
                    if (!sp && p->text == "Sp")
                        sp = p;
                }
            }
            ASSERT_TRUE(gruppe && sp);
            const double abstand = sp->rechteck.top - gruppe->rechteck.top;
            EXPECT_EQ(abstand < 30, !fall.anwendbar) << abstand;
        }
        EXPECT_EQ(Enthaelt(blatt, Grad("%2.1lf", e->AussenKnoten.Theta[0])), fall.anwendbar);

        auto seiten = [&](TDatenWindow* f, const std::string& datei) {
            std::vector<TAnzeigeliste> s;
            EXPECT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("beispielfeuchte") + "/" + datei, 1, &s));
            u.Schliessen(f);
            return s;
        };
        const std::vector<TAnzeigeliste> profil =
            seiten(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Temperatur", platte, nullptr,
                                                       nullptr, nullptr, 12)),
                   name + "_profil");
        EXPECT_EQ(Laeufe(profil, temperaturhinweis), fall.anwendbar ? 0 : 1);
        EXPECT_EQ(Laeufe(profil, "Glaser"), 0);
        EXPECT_EQ(Laeufe(profil, "Winter (Luft"), fall.anwendbar ? 1 : 0);
        EXPECT_EQ(Laeufe(profil, "Sommer (dunkle"), fall.anwendbar ? 1 : 0);
        EXPECT_TRUE(Enthaelt(profil, (*e->Schichten)[0]->Name));

        // Beside the wall the legend stays, for the wall's curves.
        const std::vector<TAnzeigeliste> vergleich =
            seiten(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Temperatur", wand,
                                                       wand->Flaechenanteile[0], platte, e, 13)),
                   name + "_vergleich");
        EXPECT_EQ(Laeufe(vergleich, temperaturhinweis), fall.anwendbar ? 0 : 1);
        EXPECT_EQ(Laeufe(vergleich, "Glaser"), 0);
        EXPECT_EQ(Laeufe(vergleich, "Winter (Luft"), 1);

        // The Glaser comparison: the climate lines of the boundary conditions only for the
        // component the method describes (two rows of two periods each).
        const std::vector<TAnzeigeliste> glaser =
            seiten(u.Oeffnen(new TVergleichDatenWindow(*u.client, "Glaser", wand,
                                                       wand->Flaechenanteile[0], platte, e, 14)),
                   name + "_glaser");
        // Each climate line "θ / φ: 20°C / 50% " ends in a run of its own after the sign.
        EXPECT_EQ(Laeufe(glaser, "\xB0"
                                 "C / "),
                  fall.anwendbar ? 8 : 4);
        EXPECT_EQ(Laeufe(glaser, hinweis), fall.anwendbar ? 0 : 1);
    }
}

} // namespace

namespace {

// Primitives beyond the print area of a report window (the white sheet under the page aside).
std::string AusserhalbDerSeite(const TDatenWindow& f, const std::vector<TAnzeigeliste>& seiten) {
    std::string r;
    const TRect a = f.SeitenRechteck;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        for (const TDCPrimitiv& p : seiten[s].primitive) {
            const TRect g = PrimitivGrenzen(p);
            if (g == TRect(0, 0, f.Seitenbreite, f.Seitenhoehe)) {
                continue;
            }
            if (g.left < a.left - 2 || g.top < a.top - 2 || g.right > a.right + 2 ||
                g.bottom > a.bottom + 2) {
                r += "Seite " + std::to_string(s + 1) + " " + PrimitivName(p.art) + " [" +
                     std::to_string(g.left) + "," + std::to_string(g.top) + "," +
                     std::to_string(g.right) + "," + std::to_string(g.bottom) + "] " + p.text +
                     "\n";
            }
        }
    }
    return r;
}

// The sample's component types as a list of catalogue records and each as a record's own data
// sheet: every layer drawing keeps to the print area.
TEST_F(BeispielFeuchte, KatalogblaetterBleibenAufDerSeite) {
    std::vector<TRBauteil*> liste(u.v->Bauteile->begin(), u.v->Bauteile->end());
    ASSERT_FALSE(liste.empty());
    // The catalogue the list's window shows its records from: the sample's types, borrowed.
    TBauteilDatei katalog(u.projektordner);
    katalog.Liste.OwnsElements(false);
    for (TRBauteil* t : liste) {
        katalog.Liste.Add(t);
    }
    BauteilKatalog = &katalog;
    TDatenWindow* f =
        u.Oeffnen(new TBtAusDateiWindow(*u.client, "Liste", 9, int(liste.size()), liste.data()));
    std::vector<TAnzeigeliste> s;
    EXPECT_TRUE(SeitenAlsPNG(*f, Ausgabeordner("beispielfeuchte") + "/katalogliste", 1, &s));
    EXPECT_GE(s.size(), liste.size());
    EXPECT_EQ(AusserhalbDerSeite(*f, s), "");
    u.Schliessen(f);
    BauteilKatalog = nullptr;
    for (TRBauteil* t : liste) {
        SCOPED_TRACE(t->Name);
        const int16_t nummer = t->TypNummer;
        t->TypNummer = -1;
        f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Katalog", t, nullptr));
        s.clear();
        EXPECT_TRUE(SeitenAlsPNG(
            *f, Ausgabeordner("beispielfeuchte") + "/katalogblatt" + std::to_string(t->Bauteilart),
            1, &s));
        EXPECT_EQ(AusserhalbDerSeite(*f, s), "");
        u.Schliessen(f);
        t->TypNummer = nummer;
    }
    // The ceiling with its insulation a tenth as thick (24 mm beside 180 mm of concrete).
    TRBauteil* decke = Typ(4);
    ASSERT_NE(decke, nullptr);
    TEinfachBauteil* e = decke->Flaechenanteile[0];
    for (TSchicht* sch : *e->Schichten) {
        if (sch->Dicke == 240) {
            sch->Dicke = 24;
        }
    }
    e->Berechnungen(decke->Klima, decke->Temperaturen, decke->R_si, decke->R_se, 0, 0, false, 0, 0,
                    1);
    decke->Mittlerer_k_wertBerechnen();
    decke->SetEBGrafikDatenNeu();
    for (int liste : {0, 1}) {
        SCOPED_TRACE(liste);
        katalog.Liste.Add(decke);
        BauteilKatalog = &katalog;
        if (liste) {
            f = u.Oeffnen(new TBtAusDateiWindow(*u.client, "Liste", 9, 1, &decke));
        } else {
            f = u.Oeffnen(new TBauteilDatenWindow(*u.client, "Decke", decke, nullptr));
        }
        s.clear();
        EXPECT_TRUE(SeitenAlsPNG(
            *f, Ausgabeordner("beispielfeuchte") + "/decke24_" + std::to_string(liste), 1, &s));
        EXPECT_EQ(AusserhalbDerSeite(*f, s), "");
        u.Schliessen(f);
        BauteilKatalog = nullptr;
    }
}

} // namespace
