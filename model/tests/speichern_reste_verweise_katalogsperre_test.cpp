// Saves of project and catalogue files: what a killed save left behind is cleaned up, a save
// through a symbolic link keeps the link, and a catalogue of an older or unknown version is
// locked until converted, so that no save shrinks it to an empty catalogue.
#include "model/tests/bearbeiten_pruefung.h"
#include "model/tests/katalog_hilfen.h"
#include "testing/test_hilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(Speichern, RestEinesAbgebrochenenSpeichernsWirdEntfernt) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    const std::string pfad = dir.Datei("haus.pbt");
    // What a save killed before its rename leaves: the temporary file beside the target.
    TextAlsDatei(dir.Datei(".haus.pbt.a1B2c3"), "halb geschrieben");
    // Files of other names, or not of the temporary pattern, stay.
    TextAlsDatei(dir.Datei(".anders.pbt.a1B2c3"), "x");
    TextAlsDatei(dir.Datei(".haus.pbt.kurz"), "x");
    ASSERT_TRUE(g->SpeichernAls(pfad));
    EXPECT_FALSE(fs::exists(dir.Datei(".haus.pbt.a1B2c3")));
    EXPECT_TRUE(fs::exists(dir.Datei(".anders.pbt.a1B2c3")));
    EXPECT_TRUE(fs::exists(dir.Datei(".haus.pbt.kurz")));
    // Nothing of the save itself stays beside the file.
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(dir.Pfad()))
        dateien += e.path().filename().string().rfind(".haus.pbt.", 0) == 0;
    EXPECT_EQ(dateien, 1);
    TGesamtProjekt h(dir.Pfad());
    EXPECT_EQ(h.Oeffnen(pfad), 0);
}

TEST(Speichern, DurchEinenVerweisBleibtDerVerweis) {
    TTestVerzeichnis dir;
    auto g = bearbeiten::Beispielprojekt(dir.Pfad());
    ASSERT_TRUE(g);
    fs::create_directory(dir.Datei("echt"));
    const std::string echt = dir.Datei("echt/haus.pbt");
    TextAlsDatei(echt, "alt");
    // A relative link, as users make them, and a link to that link.
    fs::create_symlink("echt/haus.pbt", dir.Datei("verweis.pbt"));
    fs::create_symlink("verweis.pbt", dir.Datei("verweis2.pbt"));
    for (const char* name : {"verweis.pbt", "verweis2.pbt"}) {
        SCOPED_TRACE(name);
        fs::remove(echt);
        TextAlsDatei(echt, "alt");
        ASSERT_TRUE(g->Speichern(dir.Datei(name).c_str()));
        EXPECT_TRUE(fs::is_symlink(dir.Datei(name)));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(echt)));
        TGesamtProjekt h(dir.Pfad());
        EXPECT_EQ(h.Oeffnen(echt), 0);
        // The temporary file went to the folder of the real file, and from there away.
        for (const auto& e : fs::directory_iterator(dir.Datei("echt")))
            EXPECT_EQ(e.path().filename().string(), "haus.pbt");
    }
    EXPECT_TRUE(fs::is_symlink(dir.Datei("verweis.pbt")));
}

// The user's window catalogue with two elements, its version then changed in place.
class KatalogVersion : public ::testing::TestWithParam<const char*> {};

TEST_P(KatalogVersion, UnbekannteOderAeltereVersionWirdNichtGeschrumpft) {
    TTestVerzeichnis dir;
    {
        TFensterDatei k(dir.Pfad());
        ASSERT_EQ(k.Oeffnen(2), 0);
        ASSERT_EQ(k.Einfuegen(NeuesFenster(2, 1, 0, 0, "Holz")), 1);
        ASSERT_EQ(k.Einfuegen(NeuesFenster(2, 1, 0, 1, "Kunststoff")), 1);
    }
    const std::string pfad = dir.Datei("fnst_anw.dat");
    std::string inhalt = DateiAlsText(pfad);
    const std::string richtig = inhalt;
    std::memset(inhalt.data() + 80, 0, 10);
    std::memcpy(inhalt.data() + 80, GetParam(), std::strlen(GetParam()));
    TextAlsDatei(pfad, inhalt);

    TFensterDatei k(dir.Pfad());
    EXPECT_NE(k.Oeffnen(2), 0);
    EXPECT_TRUE(k.Gesperrt(2));
    const bool unbekannt = std::strcmp(GetParam(), "EN_9.00") == 0;
    EXPECT_EQ(k.LetzterFehler.Grund,
              unbekannt ? TFehlerGrund::NeuereVersion : TFehlerGrund::AeltereVersion);
    EXPECT_EQ(k.Speichern(2), 0);
    EXPECT_EQ(k.LetzterFehler.Grund, TFehlerGrund::Gesperrt);
    TRFenster* neu = NeuesFenster(2, 1, 0, 2, "Alu");
    EXPECT_EQ(k.Einfuegen(neu), 0);
    delete neu;
    EXPECT_EQ(DateiAlsText(pfad), inhalt);

    // Converted (here: the current version put back), it opens and saves again.
    TextAlsDatei(pfad, richtig);
    EXPECT_EQ(k.Oeffnen(2), 0);
    EXPECT_FALSE(k.Gesperrt(2));
    EXPECT_EQ(k.Speichern(2), 1);
    EXPECT_EQ(DateiAlsText(pfad).size(), richtig.size());
}

INSTANTIATE_TEST_SUITE_P(Versionen, KatalogVersion, ::testing::Values("EN_9.00", "3.00"));

TEST(KatalogFehler, GruendeDerLeserUndSpeicher) {
    TTestVerzeichnis dir;
    TFensterDatei k(dir.Pfad());
    TextAlsDatei(dir.Datei("fnst_anw.dat"), KopfDatei("EN_4.00", DateitypFensterAnwender) + "xyz");
    EXPECT_EQ(k.Oeffnen(2), 1);
    EXPECT_EQ(k.LetzterFehler.Grund, TFehlerGrund::Abgeschnitten);
    EXPECT_EQ(k.LetzterFehler.Satz, TSatzArt::Katalogeintrag);
    TextAlsDatei(dir.Datei("fnst_anw.dat"), KopfDatei("EN_4.00", DateitypBauteileAnwender));
    EXPECT_EQ(k.Oeffnen(2), 1);
    EXPECT_EQ(k.LetzterFehler.Grund, TFehlerGrund::FremdeDatei);

    TFensterDatei ohneOrdner(dir.Datei("fehlt"));
    EXPECT_EQ(ohneOrdner.Oeffnen(2), 0);
    EXPECT_EQ(ohneOrdner.Speichern(2), 0);
    EXPECT_EQ(ohneOrdner.LetzterFehler.Grund, TFehlerGrund::OrdnerFehlt);
}

} // namespace
