// Inputs no building has: a layer without a thermal conductivity, a section share of 0 %, a
// window type with a U_w near 0, a heated volume that is no number. Each keeps the balance of
// the sample house from running, and the model names the input; the requirements are then not
// checkable (neither met nor failed). Stored, the values are repaired or refused on reading with
// the quantity named.
#include "model/bauteil.h"
#include "model/dateifehler.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/anlage_fehlwerte.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/schicht.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "model/tests/bearbeiten_pruefung.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"
#include "testing/beispiel_wand.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

std::string Name(const char* feld, std::size_t n) {
    return AnsiNachUtf8(std::string(feld, strnlen(feld, n)));
}

TRFenster* FensterTyp(TProjekt& v) {
    for (TPFenster* f : *v.PFenster) {
        if (f->Typ) {
            return f->Typ;
        }
    }
    return nullptr;
}

struct THindernisFall {
    const char* was;
    std::function<std::string(TProjekt&)> aendern; // gives the expected reason (UTF-8)
    int code;
};

std::string Typname(const TRBauteil& t) {
    return "„" + Name(t.Name, sizeof t.Name) + "“";
}

const THindernisFall kFaelle[] = {
    {"Schicht ohne lambda",
     [](TProjekt& v) {
         TRBauteil* t = MehrschichtigerWandtyp(v);
         TSchicht* s = t->Flaechenanteile[0]->Schicht(2);
         s->Lambda = 0.0;
         return "Schicht 3 des Bauteils " + Typname(*t) + " ohne Wärmeleitfähigkeit (Baustoff „" +
                Name(s->Name, sizeof s->Name) + "“)";
     },
     5},
    {"Flächenanteil 0 %",
     [](TProjekt& v) {
         TRBauteil* t = MehrschichtigerWandtyp(v);
         t->Flaechenanteile[0]->Flaechenanteil = 0.0;
         return "Flächenanteile des Bauteils " + Typname(*t) + " ergeben 0 % statt 100 %";
     },
     6},
    {"Bereich ohne Schichten und ohne U",
     [](TProjekt& v) {
         TRBauteil* t = MehrschichtigerWandtyp(v);
         t->Flaechenanteile[0]->OhneSchichten = 1;
         t->Flaechenanteile[0]->U = 0.0;
         return "U-Wert von Bereich 1 des Bauteils " + Typname(*t) + " fehlt";
     },
     7},
    {"U_w 1e-300",
     [](TProjekt& v) {
         TRFenster* f = FensterTyp(v);
         f->U_w = 1e-300;
         return "U_w des Fenstertyps „" + Name(f->Name, sizeof f->Name) +
                "“ ist 1e-300 W/(m²K), kleiner als 0,1 W/(m²K)";
     },
     8},
    {"U_w 0",
     [](TProjekt& v) {
         TRFenster* f = FensterTyp(v);
         f->U_w = 0.0;
         return "U_w des Fenstertyps „" + Name(f->Name, sizeof f->Name) + "“ fehlt";
     },
     8},
    {"V_e NaN",
     [](TProjekt& v) {
         v.V_e = std::numeric_limits<double>::quiet_NaN();
         return std::string("beheiztes Gebäudevolumen V_e ist keine Zahl");
     },
     9},
    {"V_e 1e308",
     [](TProjekt& v) {
         v.V_e = 1e308;
         return std::string("beheiztes Gebäudevolumen V_e 1e+308 m³ liegt außerhalb von "
                            "-100000000 bis 100000000 m³");
     },
     9},
};

} // namespace

TEST(NachweisHindernis, UnmoeglicheEingabeMachtDenNachweisNichtPruefbarUndNenntSie) {
    TTestVerzeichnis dir;
    for (const THindernisFall& f : kFaelle) {
        SCOPED_TRACE(f.was);
        auto g = bearbeiten::Beispielprojekt(dir.Pfad());
        ASSERT_TRUE(g) << bearbeiten::Beispielpfad();
        TProjekt& v = *g->AktuellesProjekt;
        v.Neuberechnen();
        ASSERT_EQ(v.CanStartEnEV(), 0);
        ASSERT_EQ(NachweisHindernis(v), "");
        ASSERT_EQ(v.WelcherNachweisEnEV(), 0);

        const std::string grund = f.aendern(v);
        v.Neuberechnen();
        EXPECT_EQ(v.CanStartEnEV(), f.code);
        EXPECT_EQ(AnsiNachUtf8(NachweisHindernis(v)), grund);
        // Neither met nor failed: both requirements of the balance cannot be checked.
        EXPECT_EQ(v.NachweisErfuellt, 0);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(v.StatusQ_P[k], StatusNichtPruefbar) << k;
            EXPECT_EQ(v.StatusH_T[k], StatusNichtPruefbar) << k;
            EXPECT_EQ(v.StatusWerte[k], StatusNichtPruefbar) << k;
        }
    }
}

// The component type itself names why its U-value cannot be formed; a sound one gives nothing.
TEST(NachweisHindernis, BauteiltypNenntWarumSeinUWertFehlt) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    for (const TRBauteil* t : *g->AktuellesProjekt->Bauteile) {
        EXPECT_EQ(UWertHindernis(*t), "") << Name(t->Name, sizeof t->Name);
    }
    TRBauteil* t = MehrschichtigerWandtyp(*g->AktuellesProjekt);
    ASSERT_NE(t, nullptr);
    // A second section of 0 % beside one of 100 % is no fault; two of 50 % and 40 % are.
    auto* zweiter = new TEinfachBauteil(*t->Flaechenanteile[0]);
    zweiter->BereichNr = 1;
    zweiter->Flaechenanteil = 0.0;
    t->Flaechenanteile.Add(zweiter);
    EXPECT_EQ(UWertHindernis(*t), "");
    t->Flaechenanteile[0]->Flaechenanteil = 50.0;
    zweiter->Flaechenanteil = 40.0;
    EXPECT_EQ(AnsiNachUtf8(UWertHindernis(*t)),
              "Flächenanteile des Bauteils " + Typname(*t) + " ergeben 90 % statt 100 %");
    zweiter->Flaechenanteil = 49.8;
    EXPECT_EQ(UWertHindernis(*t), "");
    // With two sections the layer names its section.
    zweiter->Schicht(0)->Lambda = 0.0;
    const TUWertHindernis h = UWertHindernisSuchen(*t);
    EXPECT_EQ(h.Code, 5);
    EXPECT_EQ(AnsiNachUtf8(h.Text).rfind("Schicht 1 in Bereich 2 des Bauteils " + Typname(*t) +
                                             " ohne Wärmeleitfähigkeit",
                                         0),
              0u)
        << AnsiNachUtf8(h.Text);
}

// Stored: a share of -100 % is repaired to 0 % with a notice and then named as above; a V_e
// that is no number refuses the file with V_e named.
TEST(NachweisHindernis, GespeichertRepariertOderAbgelehntMitDerGroesse) {
    TTestVerzeichnis dir;
    auto lesen = [&](const TGesamtProjekt& g, TGesamtProjekt& h) {
        TBinaerSchreiber s;
        EXPECT_TRUE(g.Schreiben(s));
        TBinaerLeser l(s.Daten());
        return h.Oeffnen(l, dir.Datei("p.pbt"));
    };
    {
        auto g = bearbeiten::Beispielprojekt(dir.Pfad());
        ASSERT_TRUE(g);
        TRBauteil* t = MehrschichtigerWandtyp(*g->AktuellesProjekt);
        t->Flaechenanteile[0]->Flaechenanteil = -100.0;
        TGesamtProjekt h(dir.Pfad());
        ASSERT_EQ(lesen(*g, h), 0) << AnsiNachUtf8(DateiFehlerText(h.LetzterFehler));
        ASSERT_EQ(h.Reparaturen.size(), 1u);
        EXPECT_NE(AnsiNachUtf8(h.Reparaturen[0]).find("Flächenanteil -100 % lag außerhalb"),
                  std::string::npos)
            << AnsiNachUtf8(h.Reparaturen[0]);
        TProjekt& v = *h.AktuellesProjekt;
        v.Neuberechnen();
        EXPECT_EQ(v.CanStartEnEV(), 6);
        EXPECT_EQ(AnsiNachUtf8(NachweisHindernis(v)), "Flächenanteile des Bauteils " +
                                                          Typname(*MehrschichtigerWandtyp(v)) +
                                                          " ergeben 0 % statt 100 %");
    }
    for (const double v_e : {std::numeric_limits<double>::quiet_NaN(), 1e308}) {
        auto g = bearbeiten::Beispielprojekt(dir.Pfad());
        ASSERT_TRUE(g);
        g->AktuellesProjekt->V_e = v_e;
        TGesamtProjekt h(dir.Pfad());
        ASSERT_EQ(lesen(*g, h), 1);
        const std::string text = AnsiNachUtf8(DateiFehlerText(h.LetzterFehler));
        EXPECT_NE(text.find("unmöglicher Wert V_e, zulässig sind -100000000 bis 100000000 m³"),
                  std::string::npos)
            << text;
    }
}
