// Why e_P has no value is not part of the stored variant: reading the project finds the
// reason again, without changing a stored field, and a copied variant keeps it.
#include "model/gesamtprojekt.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

std::string Beispielpfad() {
    return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "examples" /
            "einfamilienhaus.pbt")
        .lexically_normal()
        .string();
}

TEST(EPFehlgrund, NachDemLesenWiederDa) {
    TTestVerzeichnis dir;
    const std::string pfad = (std::filesystem::path(dir.Pfad()) / "tabellenverfahren.pbt").string();
    TProjektDaten gespeichert;
    {
        TGesamtProjekt g(dir.Pfad());
        ASSERT_EQ(g.Oeffnen(Beispielpfad()), 0);
        TProjekt& v = *g.AktuellesProjekt;
        // The table method cannot give the sample house's e_P: a cell it needs is not known.
        v.AnlagenVerfahren = 2;
        v.Neuberechnen();
        ASSERT_EQ(v.Anlagenfehlwerte.eP_Grund, EPTabellenverfahrenWertFehlt);
        ASSERT_TRUE(g.SpeichernAls(pfad));
        gespeichert = v;
    }
    TGesamtProjekt g(dir.Pfad());
    ASSERT_EQ(g.Oeffnen(pfad), 0);
    const TProjekt& v = *g.AktuellesProjekt;
    EXPECT_EQ(v.Anlagenfehlwerte.eP_Grund, EPTabellenverfahrenWertFehlt);
    EXPECT_EQ(v.Anlagenfehlwerte.eP_Fehlt[0], 1);
    EXPECT_FALSE(EPFehlgrundText(v.Anlagenfehlwerte).empty());
    // Finding the reason changed no stored field.
    EXPECT_EQ(
        std::memcmp(static_cast<const TProjektDaten*>(&v), &gespeichert, sizeof(TProjektDaten)), 0);

    const TProjekt kopie(v);
    EXPECT_EQ(kopie.Anlagenfehlwerte.eP_Grund, EPTabellenverfahrenWertFehlt);
}

TEST(EPFehlgrund, MitWertNachDemLesenKeinGrund) {
    TTestVerzeichnis dir;
    TGesamtProjekt g(dir.Pfad());
    ASSERT_EQ(g.Oeffnen(Beispielpfad()), 0);
    EXPECT_EQ(g.AktuellesProjekt->Anlagenfehlwerte.eP_Grund, EPFehltNicht);
    EXPECT_TRUE(EPFehlgrundText(g.AktuellesProjekt->Anlagenfehlwerte).empty());
}

} // namespace
