// The sample's proof and project data sheet, their windows open, after an input the balance
// cannot compute with (a layer without a thermal conductivity, section shares of 0 % or 80 %, a
// window type with U_w near 0 or of 0,05, a heated volume that is no number) or without which it
// cannot run (every volume line deleted, every element area 0). The requirements block reads
// "Nachweis nicht vollständig" with the reason named, no page shows a figure of the earlier run,
// the comparison says "nicht vollständig" for both requirements, nothing on the pages says
// "erfüllt", and the results panel says the same.
#include "nachweis_umgebung.h"

#include "main/report/formelzeichen.h"
#include "main/documents/proof/anforderungen.h"
#include "main/report/formeltext.h"
#include "main/shell/ergebnis_anzeige.h"
#include "model/bauteil.h"
#include "model/fenster.h"
#include "model/gesamtprojekt.h"
#include "model/pbauteil.h"
#include "model/pfenster.h"
#include "model/physics/einfachbauteil.h"
#include "model/physics/schicht.h"
#include "model/physics/unvollstaendig.h"
#include "model/dimlinie.h"
#include "platform/kern/text.h"
#include "testing/seiten/seitenguete.h"
#include "utilities/odiruzi.h"
#include "testing/beispiel_wand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace {

struct TSeitenFall {
    const char* was;
    std::function<void(TProjekt&)> aendern;
    const char* beginn;                  // how the verdict's reason begins (UTF-8)
    bool volumen = true, flaeche = true; // the geometry that is there afterwards
};

const TSeitenFall kSeitenFaelle[] = {
    {"Schicht ohne lambda",
     [](TProjekt& v) { MehrschichtigerWandtyp(v)->Flaechenanteile[0]->Schicht(2)->Lambda = 0.0; },
     "Schicht 3 des Bauteils „"},
    {"Flächenanteil 0 %",
     [](TProjekt& v) { MehrschichtigerWandtyp(v)->Flaechenanteile[0]->Flaechenanteil = 0.0; },
     "Flächenanteile des Bauteils „"},
    {"Flächenanteil 80 %",
     [](TProjekt& v) { MehrschichtigerWandtyp(v)->Flaechenanteile[0]->Flaechenanteil = 80.0; },
     "Flächenanteile des Bauteils „"},
    {"U_w 1e-300", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 1e-300; },
     "U_w des Fenstertyps „"},
    {"U_w 0,05", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 0.05; }, "U_w des Fenstertyps „"},
    {"V_e NaN", [](TProjekt& v) { v.V_e = std::numeric_limits<double>::quiet_NaN(); },
     "beheiztes Gebäudevolumen V_e ist keine Zahl", false, true},
    // As the take-off leaves the variant when its last line is deleted.
    {"kein Volumen",
     [](TProjekt& v) {
         v.Volumen->Flush();
         v.V_e = 0.0;
     },
     "kein beheiztes Gebäudevolumen eingegeben", false, true},
    {"keine Fläche",
     [](TProjekt& v) {
         for (TPBauteil* b : *v.PBauteile) {
             b->A = b->A_Brutto = 0.0;
         }
         for (TPFenster* f : *v.PFenster) {
             f->A = f->A_Brutto = 0.0;
         }
     },
     "keine Bauteilflächen eingegeben", true, false},
};

// A figure as the pages print it with two decimals, and an annual amount in whole kWh.
std::string Zahl(double wert, const char* format = "%3.2lf") {
    char t[64];
    DOR_odiruzi(t, sizeof t, format, wert);
    return t;
}

class NachweisHindernisSeite : public ::testing::Test {
protected:
    void SetUp() override {
        beispiel = BeispielkopieOeffnen(u.verzeichnis.Datei("beispiel"));
        ASSERT_NE(beispiel, nullptr);
    }
    void TearDown() override {
        if (fenster) {
            u.Schliessen(fenster);
        }
        OffenesProjekt = u.projekt;
    }
    TNachweisUmgebung u;
    std::unique_ptr<TGesamtProjekt> beispiel;
    TDatenWindow* fenster = nullptr;
};

TEST_F(NachweisHindernisSeite, NichtVollstaendigMitDemGrundNieEinWertDesLetztenLaufs) {
    int nummer = 0;
    for (const TSeitenFall& f : kSeitenFaelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(beispiel->Oeffnen(beispiel->ProjektPfad()), 0);
        TProjekt& w = *beispiel->AktuellesProjekt;
        w.Neuberechnen();
        ASSERT_TRUE(BilanzGelaufen(w));
        // Figures of this run that no page may show once the balance cannot run.
        const int i = w.Verfahrensindex == 1 ? 1 : 0;
        const std::vector<std::string> alteZahlen = {
            Zahl(w.H_T[i]), Zahl(w.H_T_ohneWB[i]), Zahl(w.Q_P_Flaeche[i]),
            Zahl(w.Q_h[w.Jahresspalte], "%1.0lf"), Zahl(w.Q_P[i], "%1.0lf")};
        // Both windows stay open while the input changes, and show the variant as it is now.
        fenster = u.Fenster(0);
        TDatenWindow* blatt = u.Fenster(1);
        f.aendern(w);
        w.Neuberechnen();
        ASSERT_FALSE(BilanzGelaufen(w));
        const std::string grund = AnsiNachUtf8(BilanzStand(w).Grund);
        ASSERT_EQ(grund.rfind(f.beginn, 0), 0u) << grund;
        const std::string gesetzt =
            AnsiNachUtf8(FormeltextOhneZeichen(FormelzeichenSetzen(BilanzStand(w).Grund)));

        // The verdict of the page and of the results panel: the one text, with the reason.
        const std::string urteil = AnsiNachUtf8(AnforderungenUrteilText(w));
        EXPECT_EQ(urteil, "Nachweis nicht vollständig: " + grund + ".");
        const TErgebnisTexte e = ErgebnisseErmitteln(w, beispiel->Beschreibung);
        // The panel names the same reason, its signs run together as its controls show them.
        const std::string anzeige =
            AnsiNachUtf8(FormelzeichenSetzen(BilanzStand(w).Grund, TZeichenziel::Anzeige));
        EXPECT_EQ(anzeige.find("_"), std::string::npos) << anzeige;
        if (w.CanStartEnEV() >= 4) {
            EXPECT_EQ(AnsiNachUtf8(e.felder.at(169)), "Nachweis nicht vollständig: " + anzeige);
        } else {
            EXPECT_EQ(AnsiNachUtf8(e.felder.at(169)),
                      "Der Nachweis nach Energieeinsparverordnung konnte nicht geführt werden!");
        }
        EXPECT_EQ(e.felder.at(205),
                  Utf8NachAnsi("Berechnung nicht möglich: ") +
                      FormelzeichenSetzen(BilanzStand(w).Satz, TZeichenziel::Anzeige));
        EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);
        for (int id : {162, 170, 131}) {
            EXPECT_EQ(e.felder.at(id), " -- ") << id;
        }
        // What the geometry gives stands also without a balance: A_N = 0,32 V_e, and the
        // permitted values of A/V_e.
        const bool grenzen = f.volumen && f.flaeche;
        EXPECT_EQ(e.felder.at(152), f.volumen ? ErgebnisZahl(0.32 * w.V_e, " m²") : " -- ");
        EXPECT_EQ(e.felder.at(163), grenzen ? ErgebnisZahl(w.Q_P_Flaeche_max) : " -- ");
        EXPECT_EQ(e.felder.at(171), grenzen ? ErgebnisZahl(w.H_T_Strich_max) : " -- ");

        // The comparison: no figure of the last run, both requirements not complete.
        EXPECT_FALSE(PrimaerenergieTabelleGezeigt(w));
        const std::vector<TTabellenzeile> zeilen = VergleichZeilen(w, 100000);
        ASSERT_EQ(zeilen.size(), 9u);
        // A_N and the permitted values as the geometry gives them, the computed values none.
        EXPECT_EQ(zeilen[2].Zellen[2].Text == " -- ", !f.volumen) << zeilen[2].Zellen[2].Text;
        for (const std::size_t r : {std::size_t(6), std::size_t(8)}) {
            EXPECT_EQ(zeilen[r].Zellen[2].Text, " -- ") << r;
            EXPECT_EQ(zeilen[r].Zellen[3].Text == " -- ", !grenzen) << r;
            EXPECT_EQ(AnsiNachUtf8(zeilen[r].Zellen[4].Text), "nicht vollständig") << r;
        }

        // The printed pages of the proof and of the project data sheet.
        for (TDatenWindow* d : {fenster, blatt}) {
            SCOPED_TRACE(d == fenster ? "Nachweis" : "Projektdatenblatt");
            SeitenLayout(*d);
            // The reason as the page sets it: its formula signs with their index ("Uw", "Ve"),
            // never with the underscore of the plain text.
            const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*d);
            for (const char* zeichen : {"U_w", "V_e", "e_P"}) {
                EXPECT_FALSE(ZeileEnthaelt(seiten, zeichen)) << zeichen;
            }
            // No sign with an underscore, none but the sign table's.
            EXPECT_EQ(BefundeText(SchreibweisenPruefen(seiten)), "");
            const std::string pdf =
                u.verzeichnis.Datei("hindernis" + std::to_string(nummer++) + ".pdf");
            ASSERT_TRUE(SeitenAlsPDF(*d, pdf));
            if (nummer == 1) {
                ASSERT_TRUE(
                    SeitenAlsPNG(*d, std::string(KV_TEST_AUSGABE) + "/nachweis_hindernis", 1));
            }
            const std::string flach = PdfFliesstext(pdf, d->Seitenanzahl);
            if (flach.empty()) {
                GTEST_SKIP() << "pdftotext fehlt";
            }
            EXPECT_NE(flach.find("Nachweis nicht vollständig: " + gesetzt.substr(0, 30)),
                      std::string::npos)
                << flach;
            // No requirement of the balance confirmed, none failed.
            for (const char* satz : {"nicht erfüllt", "sind erfüllt", "sind vorläufig",
                                     "Energieeinsparverordnung sind"}) {
                EXPECT_EQ(flach.find(satz), std::string::npos) << satz;
            }
            for (const std::string& z : alteZahlen) {
                EXPECT_EQ(flach.find(" " + AnsiNachUtf8(z) + " "), std::string::npos) << z;
            }
        }
        u.Schliessen(blatt);
        u.Schliessen(fenster);
        fenster = nullptr;
    }
}

} // namespace
