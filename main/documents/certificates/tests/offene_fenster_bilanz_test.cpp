// The documents of the sample house left open while an input changes so that the balance stops
// (a layer without λ, a window type's U_w of 0,05, section shares of 80 %, every volume line
// deleted, every element area 0, every placed element deleted), and redrawn after it: the
// proof, the project data sheet, the certificate, the envelope table, the component overview,
// the plant sheets and the results panel. Each prints only figures formed in the new state (no
// stored marker, no figure of the earlier run), every quantity that is formed (the geometry,
// A_N = 0,32 V_e and the permitted values of A/V_e), and says why the rest is missing.
#include "main/documents/proof/tests/nachweis_umgebung.h"

#include "main/documents/certificates/energieausweis.h"
#include "main/documents/plant_assessment/anlagenblatt.h"
#include "main/documents/proof/tabellen.h"
#include "main/report/ansichten.h"
#include "main/report/formelzeichen.h"
#include "main/report/formeltext.h"
#include "main/shell/ergebnis_anzeige.h"
#include "model/fassade.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/kfw_co2.h"
#include "model/physics/schicht.h"
#include "model/physics/tests/anlage_testvariante.h"
#include "model/physics/unvollstaendig.h"
#include "platform/kern/text.h"
#include "testing/beispiel_wand.h"
#include "testing/seiten/seitenguete.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A text with every run of blanks and line breaks as one blank (Windows-1252).
std::string FlachGesamt(const std::vector<TAnzeigeliste>& seiten) {
    return SeitenFliesstext(seiten);
}

// A sentence as FlachGesamt reads it off the page once its signs are set: each piece of a set
// sign is a run of its own.
std::string GesetztFlach(const std::string& satz) {
    std::string flach;
    for (const TFormelStueck& s : FormelStuecke(FormelzeichenSetzen(satz))) {
        for (char c : s.text + " ") {
            if (c == ' ' || c == '\n') {
                if (!flach.empty() && flach.back() != ' ') {
                    flach += ' ';
                }
            } else {
                flach += c;
            }
        }
    }
    while (!flach.empty() && flach.back() == ' ') {
        flach.pop_back();
    }
    return flach;
}

std::size_t Anzahl(const std::string& text, const std::string& stueck) {
    std::size_t n = 0;
    for (std::size_t k = text.find(stueck); k != std::string::npos;
         k = text.find(stueck, k + stueck.size())) {
        ++n;
    }
    return n;
}

std::string Gedruckt(double x, const char* format = "%3.2lf") {
    char t[64];
    DOR_odiruzi(t, format, x);
    return t;
}

enum : unsigned { kMitVolumen = 1, kMitFlaeche = 2, kMitBeidem = 3 };

struct TOffenerZustand {
    const char* was;
    std::function<void(TProjekt&)> aendern;
    unsigned geometrie; // what of the geometry is there afterwards
};

const TOffenerZustand kOffeneZustaende[] = {
    {"Schicht ohne lambda",
     [](TProjekt& v) { MehrschichtigerWandtyp(v)->Flaechenanteile[0]->Schicht(2)->Lambda = 0.0; },
     kMitBeidem},
    {"U_w 0,05", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 0.05; }, kMitBeidem},
    {"Flächenanteile 80 %",
     [](TProjekt& v) { MehrschichtigerWandtyp(v)->Flaechenanteile[0]->Flaechenanteil = 80.0; },
     kMitBeidem},
    {"alle Volumenzeilen gelöscht",
     [](TProjekt& v) {
         v.Volumen->Flush();
         v.V_e = 0.0;
     },
     kMitFlaeche},
    {"jede Fläche 0",
     [](TProjekt& v) {
         for (TPBauteil* b : *v.PBauteile) {
             b->A = b->A_Brutto = 0.0;
         }
         for (TPFenster* f : *v.PFenster) {
             f->A = f->A_Brutto = 0.0;
         }
     },
     kMitVolumen},
    {"alle Elemente gelöscht",
     [](TProjekt& v) {
         v.PBauteile->Flush();
         v.PFenster->Flush();
     },
     kMitVolumen},
};

class OffeneFensterBilanz : public ::testing::Test {
protected:
    void SetUp() override {
        AusweisTreiberRegistrieren();
        TabellenTreiberRegistrieren();
        AnlagenTreiberRegistrieren();
        beispiel = BeispielkopieOeffnen(u.verzeichnis.Datei("beispiel"));
        ASSERT_NE(beispiel, nullptr);
    }
    void TearDown() override { OffenesProjekt = u.projekt; }

    TNachweisUmgebung u;
    std::unique_ptr<TGesamtProjekt> beispiel;
};

TEST_F(OffeneFensterBilanz, ZeigenNachDerAenderungNurWasGebildetIstUndWarum) {
    int nummer = 0;
    for (const TOffenerZustand& z : kOffeneZustaende) {
        SCOPED_TRACE(z.was);
        ASSERT_EQ(beispiel->Oeffnen(beispiel->ProjektPfad()), 0);
        TProjekt& v = *beispiel->AktuellesProjekt;
        // The hot water by the table method, so that the plant sheets have results to show.
        v.AnlagenVerfahren = 2;
        CentralHotWaterWithoutStorage(v);
        v.Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(v));
        ASSERT_EQ(AnlagenblaetterFehlen(v), 0u);
        ASSERT_GT(v.Q_W, 0.0);
        ASSERT_EQ(v.Nutzung, 0);
        const int i = v.Verfahrensindex == 1 ? 1 : 0;
        // Figures of this run that no page may show once the balance stops (those above 0:
        // a 0 stands on the pages for other reasons).
        std::vector<std::string> ergebnisse;
        for (double x : {v.Q_P_Flaeche[i], v.H_T[i], v.q_h_TabV, v.q_tw}) {
            if (x > 0) {
                ergebnisse.push_back(Gedruckt(x));
            }
        }
        for (double x : {v.Q_h[v.Jahresspalte], v.Q_P[i], v.Q_W, v.Q_TW_E, v.Q_h_Anlage[i]}) {
            if (x > 0) {
                ergebnisse.push_back(Gedruckt(x, "%1.0lf"));
            }
        }
        ASSERT_GE(ergebnisse.size(), 3u);
        const std::string altA_N = Gedruckt(v.A_N);
        const std::string altGrenzeH_T = Gedruckt(v.H_T_Strich_max);
        const std::string altGrenzeQ_P = Gedruckt(v.Q_P_Flaeche_max);

        struct TDokument {
            const char* name;
            TDatenWindow* fenster;
            bool geometrie; // prints A_N and the permitted values
        };
        std::vector<TDokument> dokumente = {
            {"Nachweis", u.Fenster(0), true},
            {"Projektdatenblatt", u.Fenster(1), true},
            {"Energiebedarfsausweis",
             u.Oeffnen(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16)), true},
            {"Hüllflächen", u.Oeffnen(new TFassadenDatenWindow(*u.client, "Hüllflächen", 6)),
             false},
            {"Bauteilübersicht", u.Oeffnen(new TBauteilViewWindow(*u.client, "Übersicht", 7)),
             false},
            {"Anlagenbewertung",
             u.Oeffnen(new TAnlagenbewertungWindow(*u.client, "Anlagenbewertung", 15)), false},
        };

        z.aendern(v);
        v.Neuberechnen();
        const TBilanzStand stand = BilanzStand(v);
        ASSERT_FALSE(stand.Gelaufen());
        const bool volumen = z.geometrie & kMitVolumen;
        const bool beides = z.geometrie == kMitBeidem;
        ASSERT_EQ(stand.Gebildet(TBilanzGroesse::A_N), volumen);
        ASSERT_EQ(stand.Gebildet(TBilanzGroesse::Grenzwerte), beides);
        // U-values the refused input leaves unknown: of the type, the window, and the mean of
        // each facade they stand on. The tables print "--" for them.
        std::vector<std::string> ohneU;
        std::set<int> fassaden;
        for (const TPBauteil* b : *v.PBauteile) {
            if (b->Typ && !BauteilwerteZeigbar(*b->Typ)) {
                ohneU.push_back(Gedruckt(b->Typ->U, "%4.3lf"));
                fassaden.insert(b->FassadenNummer);
            }
        }
        for (const TPFenster* f : *v.PFenster) {
            if (f->Typ && !Fenster_U_wHindernis(*f->Typ).empty()) {
                ohneU.push_back(Gedruckt(f->Typ->U_w + f->DeltaU, "%4.3lf"));
                fassaden.insert(f->FassadenNummer);
            }
        }
        for (const TFassade* fa : *v.Fassaden) {
            if (fassaden.count(fa->Nummer) && fa->U_Mittel > 0) {
                ohneU.push_back(Gedruckt(fa->U_Mittel, "%4.3lf"));
            }
        }
        EXPECT_EQ(!ohneU.empty(), z.geometrie == kMitBeidem);

        for (const TDokument& d : dokumente) {
            SCOPED_TRACE(d.name);
            d.fenster->ProjektGeaendert(2);
            SeitenLayout(*d.fenster);
            std::vector<TAnzeigeliste> seiten;
            if (nummer++ < int(dokumente.size())) {
                ASSERT_TRUE(SeitenAlsPNG(
                    *d.fenster, std::string(KV_TEST_AUSGABE) + "/offen_" + std::to_string(nummer),
                    1, &seiten));
            }
            seiten = SeitenAufzeichnen(*d.fenster);
            const std::string flach = FlachGesamt(seiten);
            // The reason's signs are set as every other sign of the page.
            EXPECT_TRUE(SchreibweisenPruefen(seiten).empty())
                << BefundeText(SchreibweisenPruefen(seiten));
            // No stored marker, no figure of the earlier run.
            EXPECT_EQ(flach.find("-1,00"), std::string::npos);
            for (const std::string& alt : ergebnisse) {
                EXPECT_EQ(flach.find(" " + alt + " "), std::string::npos) << alt;
            }
            if (!d.geometrie) {
                if (std::string(d.name) != "Anlagenbewertung") {
                    for (const std::string& u : ohneU) {
                        EXPECT_EQ(flach.find(" " + u + " "), std::string::npos) << u;
                    }
                    // The reason stands above the table.
                    EXPECT_NE(
                        flach.find(A("Berechnung nicht möglich: ") + GesetztFlach(stand.Satz)),
                        std::string::npos);
                }
                continue;
            }
            // What the geometry gives is printed, what it does not give is not: the permitted
            // values of the unchanged geometry, A_N of the volume.
            EXPECT_EQ(flach.find(altA_N) != std::string::npos, volumen) << altA_N;
            EXPECT_EQ(flach.find(altGrenzeH_T) != std::string::npos, beides) << altGrenzeH_T;
            EXPECT_EQ(flach.find(altGrenzeQ_P) != std::string::npos, beides) << altGrenzeQ_P;
            // The reason stands on the page.
            EXPECT_NE(flach.find(A("Nachweis nicht vollständig")), std::string::npos);
            // The requirements of the balance neither met nor failed, and no reason of
            // another state (the additional requirements are judged without the balance).
            for (const char* satz :
                 {"Die Anforderung an den spezifischen Transmissionswärmebedarf",
                  "Die Anforderung bezüglich des Primärenergiebedarfs",
                  "Anforderungen der Energieeinsparverordnung sind", "fehlt ()"}) {
                EXPECT_EQ(flach.find(A(satz)), std::string::npos) << satz;
            }
        }
        // The plant sheets say why they have no results.
        {
            const std::string flach = FlachGesamt(SeitenAufzeichnen(*dokumente.back().fenster));
            EXPECT_NE(flach.find(A("Berechnung nicht möglich: ") + GesetztFlach(stand.Satz)),
                      std::string::npos)
                << AnsiNachUtf8(flach.substr(0, 400));
        }
        // The results panel: the same quantities formed, the same reason.
        const TErgebnisTexte e = ErgebnisseErmitteln(v, beispiel->Beschreibung);
        EXPECT_EQ(e.felder.at(152), volumen ? ErgebnisZahl(v.A_N, " m²") : " -- ");
        EXPECT_EQ(e.felder.at(171), beides ? ErgebnisZahl(v.H_T_Strich_max) : " -- ");
        EXPECT_EQ(e.felder.at(163), beides ? ErgebnisZahl(v.Q_P_Flaeche_max) : " -- ");
        EXPECT_EQ(e.felder.at(170), " -- ");
        EXPECT_EQ(e.felder.at(162), " -- ");
        EXPECT_EQ(e.felder.at(205), A("Berechnung nicht möglich: ") +
                                        FormelzeichenSetzen(stand.Satz, TZeichenziel::Anzeige));
        for (const TDokument& d : dokumente) {
            u.Schliessen(d.fenster);
        }
    }
}

// The KfW CO2 sheet of a two-variant project left open while the variant after the
// modernisation loses its balance (each change above) or its main carrier: redrawn, it prints
// no figure of that variant's earlier run, confirms nothing, and puts "--" and the reason in
// place of what the state no longer forms.
TEST_F(OffeneFensterBilanz, KfWCO2BlattNachDerAenderungOhneFruehereZahlUndBestaetigung) {
    SommerTreiberRegistrieren();
    struct TKfWFall {
        std::string was;
        std::function<void(TGesamtProjekt&, TProjekt&)> aendern;
        bool bilanz; // the change stops the balance
    };
    std::vector<TKfWFall> faelle;
    for (const TOffenerZustand& z : kOffeneZustaende) {
        faelle.push_back({z.was, [&z](TGesamtProjekt&, TProjekt& v) { z.aendern(v); }, true});
    }
    faelle.push_back({"Energieträger danach unbekannt",
                      [](TGesamtProjekt& g, TProjekt&) {
                          g.KfWEnergietraeger[1][0] = -1;
                          g.KfWEnergietraegerName[1][0][0] = 0;
                          g.KfWFaktor_f[1][0] = 0.0;
                      },
                      false});
    const std::string bestaetigt = A("Mit den Maßnahmen wird eine CO2-Einsparung von");
    const std::string nicht = A("Eine CO2-Einsparung kann nicht bestätigt werden.");
    const std::string qhStrich = A("Jahresheizwärmebedarf -- kWh/a");
    const std::string summeStrich = "Summe " + Gedruckt(100.0, "%2.1lf") + " % --";
    int bild = 0;
    for (const TKfWFall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(beispiel->Oeffnen(beispiel->ProjektPfad()), 0);
        TGesamtProjekt& g = *beispiel;
        ASSERT_GE(g.Projekte->GetItemsInContainer(), 2);
        // The table-method variant before, the current one after: a saving.
        g.KfWVariante[0] = 1;
        g.KfWVariante[1] = 0;
        for (TProjekt* p : *g.Projekte) {
            p->Neuberechnen();
        }
        for (int s = 0; s < 2; ++s) {
            g.KfWEnergietraeger[s][0] = 15;
            std::snprintf(g.KfWEnergietraegerName[s][0], sizeof g.KfWEnergietraegerName[s][0], "%s",
                          "Erdgas, Brennwertkessel");
            g.KfWFaktor_f[s][0] = 0.25;
            g.KfWDeckungsanteil[s][0] = 100.0;
        }
        ASSERT_EQ(g.KfWCO2Berechnen(), 0);
        TProjekt* vorher = (*g.Projekte)[1];
        TProjekt* nachher = (*g.Projekte)[0];
        ASSERT_EQ(nachher, g.AktuellesProjekt);
        const TKfWCO2Urteil alt = KfWCO2Urteil(g, vorher, nachher);
        ASSERT_EQ(alt.Hindernis, TKfWCO2Hindernis::Keines);
        ASSERT_GT(alt.Einsparung, 0.0);

        TDatenWindow* w = u.Oeffnen(new TKfWCO2Window(*u.client, "KfW", 19));
        SeitenLayout(*w);
        std::string flach = FlachGesamt(SeitenAufzeichnen(*w));
        ASSERT_NE(flach.find(bestaetigt), std::string::npos) << AnsiNachUtf8(flach);
        ASSERT_EQ(Anzahl(flach, qhStrich), 0u);
        // The figures of the state after that rest on its balance or carrier.
        std::vector<std::string> frueher = {Gedruckt(alt.Einsparung, "%2.1lf"),
                                            Gedruckt(alt.Werte[1].Summe, "%2.1lf")};
        if (f.bilanz) {
            frueher.push_back(Gedruckt(alt.Werte[1].Q_h));
        }
        for (const std::string& zahl : frueher) {
            ASSERT_NE(flach.find(" " + zahl + " "), std::string::npos) << zahl;
        }

        f.aendern(g, *nachher);
        nachher->Neuberechnen();
        const TKfWCO2Urteil jetzt = KfWCO2Urteil(g, vorher, nachher);
        ASSERT_NE(jetzt.Hindernis, TKfWCO2Hindernis::Keines);
        w->ProjektGeaendert(2);
        SeitenLayout(*w);
        std::vector<TAnzeigeliste> seiten;
        if (bild++ == 0 || !f.bilanz) {
            ASSERT_TRUE(SeitenAlsPNG(*w,
                                     std::string(KV_TEST_AUSGABE) + "/offen_kfw_" +
                                         (f.bilanz ? "bilanz" : "traeger"),
                                     1, &seiten));
        }
        seiten = SeitenAufzeichnen(*w);
        flach = FlachGesamt(seiten);
        EXPECT_TRUE(SchreibweisenPruefen(seiten).empty())
            << BefundeText(SchreibweisenPruefen(seiten));
        EXPECT_EQ(flach.find(bestaetigt), std::string::npos);
        EXPECT_NE(flach.find(nicht), std::string::npos);
        for (const std::string& zahl : frueher) {
            EXPECT_EQ(flach.find(" " + zahl + " "), std::string::npos) << zahl;
        }
        // The reason of the comparison, whole.
        const std::string grund = KfWCO2HindernisText(jetzt, vorher, nachher);
        EXPECT_NE(flach.find(GesetztFlach(grund)), std::string::npos) << AnsiNachUtf8(grund) << "\n"
                                                                      << AnsiNachUtf8(flach);
        // "--" for the total after, and for its Q_h when the balance stopped, with the reason
        // of the balance below.
        EXPECT_EQ(Anzahl(flach, summeStrich), 1u);
        EXPECT_EQ(Anzahl(flach, qhStrich), f.bilanz ? 1u : 0u);
        if (f.bilanz) {
            const TBilanzStand stand = BilanzStand(*nachher);
            ASSERT_FALSE(stand.Gelaufen());
            EXPECT_NE(flach.find(GesetztFlach(A("Nachweis nicht vollständig: ") + stand.Grund)),
                      std::string::npos)
                << AnsiNachUtf8(stand.Grund);
        } else {
            EXPECT_NE(flach.find(A("Energieträger nicht gewählt (unbekannt)")), std::string::npos);
        }
        u.Schliessen(w);
    }
}

} // namespace
