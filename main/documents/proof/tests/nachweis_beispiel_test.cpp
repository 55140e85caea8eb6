// The sample project's proof as the consultant prints it: a PDF whose pages hold the cover,
// the contents and the project data in this order; its pages as images to look at.
#include "nachweis_umgebung.h"

#include "main/documents/proof/anforderungen.h"
#include "model/gesamtprojekt.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The sample project opened from a copy in the test's folder, in place of the report world's
// own project while the test runs.
class NachweisBeispiel : public ::testing::Test {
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

TEST_F(NachweisBeispiel, PdfHaeltDeckblattInhaltUndProjektdatenInDieserFolge) {
    fenster = u.Fenster(0);
    const std::string pdf = u.verzeichnis.Datei("nachweis.pdf");
    std::vector<TAnzeigeliste> listen;
    ASSERT_TRUE(SeitenAlsPDF(*fenster, pdf, &listen));
    ASSERT_GE(fenster->Seitenanzahl, 4);
    const std::string seite1 = PdfSeitenText(pdf, 1);
    if (seite1.empty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    auto vor = [](const std::string& t, const std::string& a, const std::string& b) {
        const auto i = t.find(a), j = t.find(b);
        return i != std::string::npos && j != std::string::npos && i < j;
    };
    EXPECT_TRUE(vor(seite1, "Nachweis nach Energieeinsparverordnung",
                    "für ein Gebäude mit normaler Innentemperatur"));
    EXPECT_TRUE(
        vor(seite1, "Bauvorhaben",
            "Dieser Nachweis umfasst die Seiten 1 - " + std::to_string(fenster->Seitenanzahl)));
    const std::string seite2 = PdfSeitenText(pdf, 2);
    EXPECT_TRUE(vor(seite2, "Inhalt", "Berechnungsgrundlagen"));
    EXPECT_TRUE(vor(seite2, "Berechnungsgrundlagen", "Projektdaten und Anforderungen"));
    // The project data on the page the contents names.
    const auto& inhalt = Nachweiszustand(*fenster).InhaltGezeigt;
    ASSERT_GE(inhalt.size(), 2u);
    ASSERT_EQ(inhalt[1].Titel, "Projektdaten und Anforderungen");
    const std::string daten = PdfSeitenText(pdf, inhalt[1].Seite);
    EXPECT_TRUE(vor(daten, "Projektdaten und Anforderungen", "Gebäudetyp"));
    EXPECT_TRUE(vor(daten, "Gebäudetyp", "Heizsystem"));
    EXPECT_TRUE(vor(daten, "Heizsystem", "Lüftungsanlage"));
    // Pages to look at.
    ASSERT_TRUE(SeitenAlsPNG(*fenster, std::string(KV_TEST_AUSGABE) + "/nachweis_beispiel", 1));
}

// A Beiblatt 1 plant whose table values are not known: the requirement block says the proof
// is not complete and what is missing, judges H_T' all the same, and never states met or not
// met for QP. What the user can do is said on screen, never in the printed proof.
TEST_F(NachweisBeispiel, OhneEPNichtVollstaendigMitGrundOhneAnweisung) {
    TProjekt& v = *beispiel->AktuellesProjekt;
    v.AnlagenVerfahren = 0;
    v.Beiblatt1AnlageNr = 1;
    v.Neuberechnen();
    ASSERT_FALSE(v.eP_Verfuegbar(0));
    const std::vector<TTabellenzeile> zeilen = VergleichZeilen(v, 100000);
    ASSERT_EQ(zeilen.size(), 9u);
    EXPECT_EQ(zeilen[6].Zellen[4].Text, Ansi("nicht vollständig"));
    EXPECT_EQ(zeilen[8].Zellen[4].Text, Ansi(v.StatusH_T[0] == 1 ? "erfüllt" : "nicht erfüllt"));
    const std::string urteil = AnforderungenUrteilText(v);
    EXPECT_EQ(urteil.rfind(Ansi("Nachweis nicht vollständig: Anlagenaufwandszahl e_P fehlt "
                                "(Tabellenwert der Anlage 2 nach Beiblatt 1). Die Anforderung an "
                                "den spezifischen Transmissionswärmebedarf HT' ist"),
                           0),
              0u)
        << urteil;
    EXPECT_EQ(urteil.find(Ansi("Beispielanlagen")), std::string::npos);
    EXPECT_EQ(urteil.find(Ansi("Primärenergiebedarfs QP und")), std::string::npos);

    fenster = u.Fenster(0);
    const std::string pdf = u.verzeichnis.Datei("nachweis.pdf");
    ASSERT_TRUE(SeitenAlsPDF(*fenster, pdf));
    ASSERT_TRUE(
        SeitenAlsPNG(*fenster, std::string(KV_TEST_AUSGABE) + "/nachweis_unvollstaendig", 1));
    const std::string flach = PdfFliesstext(pdf, fenster->Seitenanzahl);
    if (flach.empty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    // e_P with its index, which the text of the PDF reads as "eP".
    EXPECT_EQ(flach.find("e_P"), std::string::npos);
    EXPECT_NE(flach.find("Nachweis nicht vollständig: Anlagenaufwandszahl eP fehlt "
                         "(Tabellenwert der Anlage 2 nach Beiblatt 1)"),
              std::string::npos)
        << flach;
    for (const char* anweisung : {"So kommen Sie weiter", "Extras >", "Projekt >"}) {
        EXPECT_EQ(flach.find(anweisung), std::string::npos) << anweisung;
    }
    EXPECT_EQ(flach.find("NICHT erfüllt"), std::string::npos);
    EXPECT_EQ(flach.find("Die Anforderungen der Energieeinsparverordnung sind"), std::string::npos);
}

} // namespace
