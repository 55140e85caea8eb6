// The sample's proof and project data sheet without a heated volume, and with every area 0 (the
// volume there), printed from a window left open while the input changes and from one opened
// afterwards. Every figure of the window sheets is one the input gives (a window's H_T needs no
// volume) or "--" with the reason on the sheet; no page prints a share of a total of nothing
// ("100,00 %" beside 0,00) or an A/Ve of no area.
#include "nachweis_umgebung.h"

#include "main/shell/shell_zustand.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/unvollstaendig.h"
#include "model/projekt.h"
#include "platform/kern/text.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

namespace {

struct TGeometrieFall {
    const char* was;
    std::function<void(TProjekt&)> aendern;
    const char* satz; // the sentence the sheets give (UTF-8)
    bool volumen;
};

const TGeometrieFall kGeometrieFaelle[] = {
    // As the take-off leaves the variant when its last line is deleted.
    {"kein Volumen",
     [](TProjekt& v) {
         v.Volumen->Flush();
         v.V_e = 0.0;
     },
     "Berechnung nicht möglich: Kein beheiztes Gebäudevolumen eingegeben!", false},
    {"keine Fläche",
     [](TProjekt& v) {
         for (TPBauteil* b : *v.PBauteile) {
             b->A = b->A_Brutto = 0.0;
         }
         for (TPFenster* f : *v.PFenster) {
             f->A = f->A_Brutto = 0.0;
         }
     },
     "Berechnung nicht möglich: Keine Bauteilflächen eingegeben!", true},
};

std::string Zahl(const char* format, double wert) {
    char t[64];
    DOR_odiruzi(t, sizeof t, format, wert);
    return t;
}

// The flowing text of the pages in UTF-8 (a sign and its index are runs of their own: "H T").
std::string Text(const std::vector<TAnzeigeliste>& seiten) {
    return AnsiNachUtf8(SeitenFliesstext(seiten));
}

// Every share printed beside a total of nothing: "0,00 m² 100,00 %", "0 kWh/a 100,00 %", the
// component sheet's "0,00 100,00" and the like.
std::vector<std::string> AnteileVonNichts(const std::string& text) {
    static const std::regex muster("(^|[^0-9,.])0(,00)?( (m²|W/K|kWh/a))? (100,00|100,0) ?%?");
    std::vector<std::string> funde;
    for (auto i = std::sregex_iterator(text.begin(), text.end(), muster);
         i != std::sregex_iterator(); ++i) {
        const std::size_t von = std::size_t(std::max<long>(0, long(i->position()) - 60));
        funde.push_back(text.substr(von, 120));
    }
    return funde;
}

class OhneGeometrieSeiten : public ::testing::Test {
protected:
    void SetUp() override {
        // The proof with the data sheets of its components and windows.
        DokumenteRegistrieren();
        beispiel = BeispielkopieOeffnen(u.verzeichnis.Datei("beispiel"));
        ASSERT_NE(beispiel, nullptr);
        NachweisListenart = 1;
    }
    void TearDown() override {
        for (TDatenWindow* f : offen) {
            u.Schliessen(f);
        }
        OffenesProjekt = u.projekt;
        NachweisListenart = listenart;
    }
    // 0: the proof as the consultant prints it, every placed component and window chosen (their
    // data sheets and window sheets in it); 1: the project data sheet.
    TDatenWindow* Fenster(int art) {
        if (art == 1) {
            offen.push_back(u.Fenster(1));
            return offen.back();
        }
        TProjekt& v = *beispiel->AktuellesProjekt;
        // The window takes the chosen numbers as a list of 400, as the proofs dialog keeps them.
        bauteile.assign(400, 0);
        fenster.assign(400, 0);
        int nb = 0, nf = 0;
        for (const TPBauteil* b : *v.PBauteile) {
            bauteile[std::size_t(nb++)] = b->Nummer;
        }
        for (const TPFenster* f : *v.PFenster) {
            fenster[std::size_t(nf++)] = f->Nummer;
        }
        TDatenWindow* w = new TWaermeschutzWindow(*u.client, "Nachweis", 0, nb, nf, bauteile.data(),
                                                  fenster.data());
        u.Oeffnen(w);
        SeitenLayout(*w);
        offen.push_back(w);
        return w;
    }
    std::vector<int> bauteile, fenster;
    const int listenart = NachweisListenart;
    void Schliessen(TDatenWindow* f) {
        offen.erase(std::find(offen.begin(), offen.end(), f));
        u.Schliessen(f);
    }
    TNachweisUmgebung u;
    std::unique_ptr<TGesamtProjekt> beispiel;
    std::vector<TDatenWindow*> offen;
};

TEST_F(OhneGeometrieSeiten, FensterblaetterZeigenWasDieEingabeGibtUndKeinenAnteilVonNichts) {
    for (const TGeometrieFall& f : kGeometrieFaelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(beispiel->Oeffnen(beispiel->ProjektPfad()), 0);
        TProjekt& v = *beispiel->AktuellesProjekt;
        v.Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(v));
        const int m = v.Verfahrensindex == 1 ? 1 : 0;
        // Each window's H_T with the volume: its own input gives it, the volume does not.
        std::vector<std::string> fensterH_T;
        std::vector<std::string> alteGewinne;
        for (const TPFenster* p : *v.PFenster) {
            fensterH_T.push_back(Zahl("%3.2lf", p->H_T[m]));
            alteGewinne.push_back(Zahl("%1.0lf", m == 1 ? p->Q_SHP : p->Q_S));
        }
        ASSERT_FALSE(fensterH_T.empty());
        // Proof and project data sheet stay open while the input changes.
        TDatenWindow* nachweis = Fenster(0);
        TDatenWindow* blatt = Fenster(1);
        f.aendern(v);
        v.Neuberechnen();
        ASSERT_FALSE(BilanzGelaufen(v));

        for (int frisch = 0; frisch < 2; ++frisch) {
            SCOPED_TRACE(frisch ? "frisch geöffnet" : "offen geblieben");
            if (frisch) {
                Schliessen(nachweis);
                Schliessen(blatt);
                nachweis = Fenster(0);
                blatt = Fenster(1);
            }
            for (TDatenWindow* d : {nachweis, blatt}) {
                SCOPED_TRACE(d == nachweis ? "Nachweis" : "Projektdatenblatt");
                SeitenLayout(*d);
                const std::string text = Text(SeitenAufzeichnen(*d));
                if (frisch == 0) {
                    std::ofstream(std::string(KV_TEST_AUSGABE) + "/ohne_geometrie_" +
                                  (f.volumen ? "flaeche" : "volumen") +
                                  (d == nachweis ? "_nachweis" : "_blatt") + ".txt")
                        << text;
                }
                EXPECT_EQ(AnteileVonNichts(text), std::vector<std::string>());
                EXPECT_EQ(text.find("A/Ve = 0,00"), std::string::npos);
                if (d != nachweis) {
                    continue;
                }
                // The window sheets: the reason of their "--" stands on them.
                EXPECT_NE(text.find(f.satz), std::string::npos);
                EXPECT_EQ(text.find("Nutzbare QS: " + alteGewinne[0] + " kWh/a"),
                          std::string::npos);
                if (!f.volumen) {
                    for (const std::string& h : fensterH_T) {
                        EXPECT_NE(text.find("H T : " + h + " W/K"), std::string::npos) << h;
                    }
                    EXPECT_EQ(text.find("H T : 0,00 W/K"), std::string::npos);
                }
            }
        }
        for (TDatenWindow* d : std::vector<TDatenWindow*>(offen)) {
            Schliessen(d);
        }
    }
}

} // namespace
