// The takeover of an earlier version's user catalogues onto a disk that fills up: a copy is
// whole or not there, a failed one is tried again at the next start, and a copy that an earlier
// takeover cut short is recognised and copied anew, while a copy the user shortened stays.
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "testing/test_hilfen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TUebernahmeOrdner {
    TTestVerzeichnis dir;
    std::string programm = dir.Datei("programm");
    std::string benutzer = dir.Datei("benutzer");
    std::vector<std::string> namen = AnwenderKatalogDateien();

    // An earlier version's user materials of three records in the program folder.
    TUebernahmeOrdner() {
        fs::create_directories(programm);
        TBaustoffDatei b(programm, programm);
        EXPECT_EQ(b.Oeffnen(2), 0);
        for (int nr = 0; nr < 3; ++nr) {
            const std::string name = "Stoff " + std::to_string(nr);
            EXPECT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, nr, name.c_str())), 1);
        }
    }
    std::string Quelle() const { return DateiAlsText(programm + "/bs_anw.dat"); }
    std::string Kopie() const { return DateiAlsText(benutzer + "/bs_anw.dat"); }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> n;
        std::error_code f;
        for (const auto& e : fs::directory_iterator(benutzer, f)) {
            n.push_back(e.path().filename().string());
        }
        return n;
    }
    TDateiUebernahme Uebernehmen() const {
        return BenutzerDateienUebernehmen(programm, benutzer, namen);
    }
};

std::size_t Anzahl(const std::string& benutzer) {
    TBaustoffDatei b(benutzer, benutzer);
    return b.Oeffnen(2) == 0 ? std::size_t(b.Liste.GetItemsInContainer()) : 0;
}

} // namespace

TEST(KatalogUebernahmeGanz, FehlgeschlageneKopieHinterlaesstNichtsUndWirdWiederholt) {
    TUebernahmeOrdner o;
    ASSERT_GT(o.Quelle().size(), 200u);
    {
        // The disk fills up half way through the copy.
        TSchreibsperre voll;
        const TDateiUebernahme u = o.Uebernehmen();
        EXPECT_EQ(u.Fehlgeschlagen, std::vector<std::string>{"bs_anw.dat"});
        EXPECT_TRUE(u.Uebernommen.empty());
    }
    // Neither the file, nor a temporary one, nor a note of it.
    EXPECT_EQ(o.Dateien(), std::vector<std::string>{});

    // Space again: the next start copies it, whole.
    TDateiUebernahme u = o.Uebernehmen();
    EXPECT_EQ(u.Uebernommen, std::vector<std::string>{"bs_anw.dat"});
    EXPECT_TRUE(u.Fehlgeschlagen.empty());
    EXPECT_EQ(o.Kopie(), o.Quelle());
    EXPECT_EQ(Anzahl(o.benutzer), 3u);
    // And once only.
    u = o.Uebernehmen();
    EXPECT_TRUE(u.Uebernommen.empty() && u.Vorhanden.empty() && u.Ersetzt.empty());
}

TEST(KatalogUebernahmeGanz, AbgeschnitteneKopieWirdErsetzt) {
    // What an earlier takeover left on a full disk: nothing, a block, all but the last byte;
    // and it noted the file as taken over.
    for (const double anteil : {0.0, 0.5, -1.0}) {
        SCOPED_TRACE(anteil);
        TUebernahmeOrdner o;
        const std::string quelle = o.Quelle();
        const std::size_t laenge =
            anteil < 0 ? quelle.size() - 1 : std::size_t(double(quelle.size()) * anteil);
        fs::create_directories(o.benutzer);
        TextAlsDatei(o.benutzer + "/bs_anw.dat", quelle.substr(0, laenge));
        TextAlsDatei(o.benutzer + "/uebernommen.txt",
                     (fs::path(o.programm) / "bs_anw.dat").string() + "\n");

        {
            // Still no space: the cut copy stays as it was, nothing else appears.
            TSchreibsperre voll;
            const TDateiUebernahme u = o.Uebernehmen();
            EXPECT_EQ(u.Fehlgeschlagen, std::vector<std::string>{"bs_anw.dat"});
            EXPECT_EQ(o.Kopie(), quelle.substr(0, laenge));
            EXPECT_EQ(o.Dateien().size(), 2u);
        }
        TDateiUebernahme u = o.Uebernehmen();
        EXPECT_EQ(u.Ersetzt, std::vector<std::string>{"bs_anw.dat"});
        EXPECT_TRUE(u.Vorhanden.empty() && u.Fehlgeschlagen.empty());
        EXPECT_EQ(o.Kopie(), quelle);
        EXPECT_EQ(Anzahl(o.benutzer), 3u);
        u = o.Uebernehmen();
        EXPECT_TRUE(u.Ersetzt.empty() && u.Uebernommen.empty());
    }
}

TEST(KatalogUebernahmeGanz, VomAnwenderGekuerzteKopieBleibt) {
    TUebernahmeOrdner o;
    ASSERT_EQ(o.Uebernehmen().Uebernommen, std::vector<std::string>{"bs_anw.dat"});
    {
        // The user deletes the last record: the file is shorter and begins as the source.
        TBaustoffDatei b(o.benutzer, o.benutzer);
        ASSERT_EQ(b.Oeffnen(2), 0);
        TISListImp<TBaustoff> auswahl;
        auswahl.OwnsElements(false);
        auswahl.Add(b.Liste[b.Liste.GetItemsInContainer() - 1]);
        ASSERT_EQ(b.Loeschen(&auswahl, 2), 1);
    }
    const std::string gekuerzt = o.Kopie();
    ASSERT_LT(gekuerzt.size(), o.Quelle().size());
    ASSERT_EQ(o.Quelle().compare(0, gekuerzt.size(), gekuerzt), 0);

    const TDateiUebernahme u = o.Uebernehmen();
    EXPECT_TRUE(u.Ersetzt.empty() && u.Uebernommen.empty() && u.Fehlgeschlagen.empty());
    EXPECT_EQ(o.Kopie(), gekuerzt);
    EXPECT_EQ(Anzahl(o.benutzer), 2u);
}
