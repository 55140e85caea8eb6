// The sample's proof, its window open, after an input the balance cannot compute with: a layer
// without a thermal conductivity, a section share of 0 %, a window type with U_w near 0, a heated
// volume that is no number. The requirements block reads "Nachweis nicht vollständig" with the
// input named, the comparison shows no figure of an earlier run and "nicht vollständig" for both
// requirements, and nothing on the page says "nicht erfüllt".
#include "nachweis_umgebung.h"

#include "main/documents/modellsatz.h"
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
#include "platform/kern/text.h"
#include "testing/seiten/seitenguete.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace {

std::string HindernisBeispielpfad() {
    return (std::filesystem::path(KV_TEST_QUELLE) / ".." / ".." / ".." / ".." / "examples" /
            "einfamilienhaus.pbt")
        .lexically_normal()
        .string();
}

TRBauteil* ErsteWand(TProjekt& v) {
    for (TPBauteil* b : *v.PBauteile) {
        TRBauteil* t = b->Typ;
        if (t && t->Flaechenanteile.GetItemsInContainer() == 1 &&
            t->Flaechenanteile[0]->OhneSchichten == 0 &&
            t->Flaechenanteile[0]->Schichten->GetItemsInContainer() >= 3) {
            return t;
        }
    }
    return nullptr;
}

struct TSeitenFall {
    const char* was;
    std::function<void(TProjekt&)> aendern;
    const char* beginn; // how the verdict's reason begins (UTF-8)
};

const TSeitenFall kSeitenFaelle[] = {
    {"Schicht ohne lambda",
     [](TProjekt& v) { ErsteWand(v)->Flaechenanteile[0]->Schicht(2)->Lambda = 0.0; },
     "Schicht 3 des Bauteils „"},
    {"Flächenanteil 0 %",
     [](TProjekt& v) { ErsteWand(v)->Flaechenanteile[0]->Flaechenanteil = 0.0; },
     "Flächenanteile des Bauteils „"},
    {"U_w 1e-300", [](TProjekt& v) { (*v.PFenster)[0]->Typ->U_w = 1e-300; },
     "U_w des Fenstertyps „"},
    {"V_e NaN", [](TProjekt& v) { v.V_e = std::numeric_limits<double>::quiet_NaN(); },
     "beheiztes Gebäudevolumen V_e ist keine Zahl"},
};

class NachweisHindernisSeite : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string ordner = u.verzeichnis.Datei("beispiel");
        std::filesystem::create_directories(ordner);
        const std::filesystem::path quelle = HindernisBeispielpfad();
        std::filesystem::copy_file(quelle, ordner + "/einfamilienhaus.pbt");
        std::filesystem::copy_file(std::filesystem::path(quelle).replace_extension(".pbe"),
                                   ordner + "/einfamilienhaus.pbe");
        beispiel = std::make_unique<TGesamtProjekt>(ordner);
        ASSERT_EQ(beispiel->Oeffnen(ordner + "/einfamilienhaus.pbt"), 0);
        OffenesProjekt = beispiel.get();
        TIniEinstellungenGroessen::ProjektpfadSetzen(beispiel->ProjektPfad());
        LayoutVorratVerwerfen();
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

TEST_F(NachweisHindernisSeite, NichtVollstaendigMitDerEingabeNieNichtErfuellt) {
    int nummer = 0;
    for (const TSeitenFall& f : kSeitenFaelle) {
        SCOPED_TRACE(f.was);
        ASSERT_EQ(beispiel->Oeffnen(beispiel->ProjektPfad()), 0);
        TProjekt& w = *beispiel->AktuellesProjekt;
        w.Neuberechnen();
        ASSERT_EQ(w.CanStartEnEV(), 0);
        f.aendern(w);
        w.Neuberechnen();
        ASSERT_GE(w.CanStartEnEV(), 4);
        const std::string grund = AnsiNachUtf8(NachweisHindernis(w));
        ASSERT_EQ(grund.rfind(f.beginn, 0), 0u) << grund;

        // The verdict of the page and of the results panel: the one text, with the input.
        const std::string urteil = AnsiNachUtf8(AnforderungenUrteilText(w));
        EXPECT_EQ(urteil, "Nachweis nicht vollständig: " + grund + ".");
        const TErgebnisTexte e = ErgebnisseErmitteln(w, beispiel->Beschreibung);
        EXPECT_EQ(AnsiNachUtf8(e.felder.at(169)), "Nachweis nicht vollständig: " + grund);
        EXPECT_EQ(e.bild, BMP_NACHWEIS_NICHT_GEFUEHRT);

        // The comparison: no figure of the last run, both requirements not complete.
        EXPECT_FALSE(PrimaerenergieTabelleGezeigt(w));
        const std::vector<TTabellenzeile> zeilen = VergleichZeilen(w, 100000);
        ASSERT_EQ(zeilen.size(), 9u);
        for (const std::size_t r : {std::size_t(6), std::size_t(8)}) {
            EXPECT_EQ(zeilen[r].Zellen[2].Text, " -- ") << r;
            EXPECT_EQ(zeilen[r].Zellen[3].Text, " -- ") << r;
            EXPECT_EQ(AnsiNachUtf8(zeilen[r].Zellen[4].Text), "nicht vollständig") << r;
        }

        // The printed page: a proof window stays open while the input changes, and shows the
        // variant as it is now.
        fenster = u.Fenster(0);
        const std::string pdf = u.verzeichnis.Datei("hindernis" + std::to_string(nummer) + ".pdf");
        ASSERT_TRUE(SeitenAlsPDF(*fenster, pdf));
        if (nummer == 0) {
            ASSERT_TRUE(
                SeitenAlsPNG(*fenster, std::string(KV_TEST_AUSGABE) + "/nachweis_hindernis", 1));
        }
        ++nummer;
        // The reason as the page sets it: its formula signs with their index ("Uw", "Ve"),
        // never with the underscore of the plain text.
        const std::string gesetzt =
            AnsiNachUtf8(FormeltextOhneZeichen(ModellsatzSetzen(NachweisHindernis(w))));
        const std::vector<TAnzeigeliste> seiten = SeitenAufzeichnen(*fenster);
        EXPECT_TRUE(ZeileEnthaelt(seiten, "Nachweis nicht vollständig: " + gesetzt.substr(0, 20)));
        for (const char* zeichen : {"U_w", "V_e", "e_P"}) {
            EXPECT_FALSE(ZeileEnthaelt(seiten, zeichen)) << zeichen;
        }
        const std::string flach = PdfFliesstext(pdf, fenster->Seitenanzahl);
        if (flach.empty()) {
            GTEST_SKIP() << "pdftotext fehlt";
        }
        EXPECT_NE(flach.find("Nachweis nicht vollständig: " + gesetzt.substr(0, 30)),
                  std::string::npos)
            << flach;
        EXPECT_EQ(flach.find("nicht erfüllt"), std::string::npos);
        EXPECT_EQ(flach.find("Energieeinsparverordnung sind"), std::string::npos);
        u.Schliessen(fenster);
        fenster = nullptr;
    }
}

} // namespace
