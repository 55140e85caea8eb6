// The sample project's certificate as the consultant prints it: a PDF of its pages whose text
// holds every field the sample fills, with the values the model computed.
#include "main/documents/certificates/energieausweis.h"
#include "main/documents/dokumente.h"
#include "main/documents/ergebnissatz.h"
#include "main/report/tests/bericht_umgebung.h"
#include "model/gesamtprojekt.h"
#include "platform/kern/text.h"
#include "testing/seiten/seiten_werkzeug.h"
#include "utilities/odiruzi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::string Beispielpfad() {
    return (std::filesystem::path(KV_TEST_QUELLE) / ".." / ".." / ".." / ".." / "examples" /
            "einfamilienhaus.pbt")
        .lexically_normal()
        .string();
}

// pdftotext gives UTF-8; the model's texts are Windows-1252.
std::string Utf8(const std::string& ansi) {
    std::string t;
    for (unsigned char c : ansi) {
        if (c < 0x80) {
            t += char(c);
        } else {
            t += char(0xC0 | (c >> 6));
            t += char(0x80 | (c & 0x3F));
        }
    }
    return t;
}

// A copy of the sample (project and description) in the environment's folder, opened; null
// when it does not open.
std::unique_ptr<TGesamtProjekt> BeispielKopieOeffnen(TBerichtUmgebung& u) {
    const std::string ordner = u.verzeichnis.Datei("beispiel");
    std::filesystem::create_directories(ordner);
    const std::filesystem::path quelle = Beispielpfad();
    std::filesystem::copy_file(quelle, ordner + "/einfamilienhaus.pbt");
    std::filesystem::copy_file(std::filesystem::path(quelle).replace_extension(".pbe"),
                               ordner + "/einfamilienhaus.pbe");
    auto beispiel = std::make_unique<TGesamtProjekt>(ordner);
    if (beispiel->Oeffnen(ordner + "/einfamilienhaus.pbt") != 0) {
        return nullptr;
    }
    return beispiel;
}

TEST(EnergieausweisBeispiel, PdfHaeltJedesGefuellteFeld) {
    TBerichtUmgebung u;
    AusweisTreiberRegistrieren();
    auto beispiel = BeispielKopieOeffnen(u);
    ASSERT_TRUE(beispiel);
    TGesamtProjekt* vorher = OffenesProjekt;
    OffenesProjekt = beispiel.get();
    TProjekt& v = *beispiel->AktuellesProjekt;
    ASSERT_EQ(v.WelcherEnergiebedarfsausweis(), 3);

    auto* f = u.Oeffnen(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16));
    EXPECT_TRUE(f->FehlendeTreiber.empty());
    const std::string pdf = u.verzeichnis.Datei("ausweis.pdf");
    ASSERT_TRUE(SeitenAlsPDF(*f, pdf));
    EXPECT_GE(f->Seitenanzahl, 2);
    std::string text;
    for (int s = 1; s <= f->Seitenanzahl; ++s) {
        text += PdfSeitenText(pdf, s);
    }
    if (text.empty()) {
        u.Schliessen(f);
        OffenesProjekt = vorher;
        GTEST_SKIP() << "pdftotext fehlt";
    }
    // The description lines the form shows, where the sample fills them.
    const TBeschreibung& b = beispiel->Beschreibung;
    for (int zeile : {2, 3, 4, 5, 21, 23}) {
        if (b.Zeile[zeile][0]) {
            EXPECT_NE(text.find(Utf8(b.Zeile[zeile])), std::string::npos) << "Zeile " << zeile;
        }
    }
    // The computed values, formatted as the form formats them.
    const int i = v.Verfahrensindex == 1 ? 1 : 0;
    char wert[64];
    struct {
        const char* format;
        double zahl;
    } const werte[] = {{"%3.2lf", v.A_Fenster + v.A_Bauteile},
                       {"%3.2lf", v.V_e},
                       {"%3.2lf", v.A_N},
                       {"%3.2lf", v.Q_P_Flaeche[i]},
                       {"%3.2lf", v.Q_P_Flaeche_max},
                       {"%3.2lf", v.H_T_Strich[i]},
                       {"%3.2lf", v.H_T_Strich_max},
                       {"%3.2lf", v.e_P[i]}};
    for (const auto& w : werte) {
        DOR_odiruzi(wert, w.format, w.zahl);
        EXPECT_NE(text.find(wert), std::string::npos) << wert;
    }
    for (const char* t :
         {"Energiebedarfsausweis nach § 13 Energieeinsparverordnung", "Objektbeschreibung",
          "Weitere energiebezogene Merkmale", "Name, Anschrift und Funktion des Aufstellers"}) {
        EXPECT_NE(text.find(t), std::string::npos) << t;
    }
    EXPECT_NE(text.find(Utf8(v.AusweisEnergietraeger)), std::string::npos);
    // The sample's example plant gives no final energy: the note stands instead of a number.
    EXPECT_NE(text.find("Der Endenergiebedarf wurde nicht ermittelt"), std::string::npos);
    u.Schliessen(f);
    OffenesProjekt = vorher;
}

// A Beiblatt 1 plant whose table values are not known: the certificate prints no computed
// primary energy and no e_P, says the proof is not complete and what is missing, confirms
// nothing, prints no instruction for the program, and keeps the pages of the form.
TEST(EnergieausweisBeispiel, OhneEPNichtVollstaendigStattWerten) {
    TBerichtUmgebung u;
    AusweisTreiberRegistrieren();
    auto beispiel = BeispielKopieOeffnen(u);
    ASSERT_TRUE(beispiel);
    TGesamtProjekt* vorher = OffenesProjekt;
    OffenesProjekt = beispiel.get();
    TProjekt& v = *beispiel->AktuellesProjekt;
    // The same variant with an e_P: the pages of the form.
    v.AnlagenVerfahren = 3;
    v.eP_Eingabe = 1.3;
    v.AusweisKfW = 1;
    v.Neuberechnen();
    ASSERT_TRUE(v.eP_Verfuegbar(0));
    int formseiten = 0;
    {
        auto* g = u.Oeffnen(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16));
        formseiten = int(SeitenAufzeichnen(*g).size());
        u.Schliessen(g);
    }
    v.AnlagenVerfahren = 0;
    v.Beiblatt1AnlageNr = 1;
    v.AusweisKfW = 1;
    v.Neuberechnen();
    ASSERT_FALSE(v.eP_Verfuegbar(0));
    EXPECT_NE(KfWBestaetigungText(v).find("Es kann nicht best"), std::string::npos);

    auto* f = u.Oeffnen(new TEnergiebedarfsausweisWindow(*u.client, "Ausweis", 16));
    const std::string pdf = u.verzeichnis.Datei("ausweis.pdf");
    std::vector<TAnzeigeliste> seiten;
    ASSERT_TRUE(SeitenAlsPDF(*f, pdf, &seiten));
    ASSERT_TRUE(SeitenAlsPNG(*f, std::string(KV_TEST_AUSGABE) + "/ausweis_unvollstaendig", 1));
    EXPECT_EQ(int(seiten.size()), formseiten);
    const std::vector<std::string> texte = SeitenTexte(seiten);
    EXPECT_TRUE(HatText(texte, " " + Utf8NachAnsi("nicht vollständig") + " ") ||
                HatText(texte, Utf8NachAnsi("nicht vollständig")));
    // No computed value of 0 stands for the missing primary energy.
    char null[64];
    DOR_odiruzi(null, "%3.2lf", 0.0);
    const std::string flach = PdfFliesstext(pdf, f->Seitenanzahl);
    u.Schliessen(f);
    OffenesProjekt = vorher;
    if (flach.empty()) {
        GTEST_SKIP() << "pdftotext fehlt";
    }
    // e_P with its index, which the text of the PDF reads as "eP".
    EXPECT_EQ(flach.find("e_P"), std::string::npos) << flach;
    EXPECT_NE(flach.find("Nachweis nicht vollständig: Anlagenaufwandszahl eP fehlt "
                         "(Tabellenwert der Anlage 2 nach Beiblatt 1)"),
              std::string::npos)
        << flach;
    // What the user can do is said on screen; the client's document names no menu path.
    for (const char* anweisung :
         {"So kommen Sie weiter", "Beispielanlagen", "Extras >", "Projekt >"}) {
        EXPECT_EQ(flach.find(anweisung), std::string::npos) << anweisung;
    }
    EXPECT_EQ(flach.find(std::string(null) + " kWh/m²a"), std::string::npos) << flach;
}

} // namespace
