// Element catalogues in a temporary folder: opening, inserting with renumbering and running
// ids, the two lists, deleting, taking back an edited component type, keyed lookups and the
// codes of older formats.
#include "model/tests/katalog_hilfen.h"
#include "testing/test_hilfen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Collects the Nummer of each element whose key lies in catalogue db, in list order, so one
// comparison checks both the renumbering and the sorted position.
template <class Katalog> std::vector<int> Nummern(const Katalog& k, int db) {
    std::vector<int> n;
    for (const auto* e : k.Liste) {
        if (e->Schluessel.Datenbank == db) {
            n.push_back(e->Schluessel.Nummer);
        }
    }
    return n;
}

// Reads the name list through each entry's Zeiger; the expected vectors below show it ordered by
// name regardless of case, independent of key order.
template <class Katalog> std::vector<std::string> Namen(const Katalog& k) {
    std::vector<std::string> n;
    for (const auto& z : k.Namensliste) {
        n.push_back(z.Zeiger->Name);
    }
    return n;
}

} // namespace

TEST(KatalogDateien, EinfuegenNummeriertUndZaehlt) {
    TTestVerzeichnis dir;
    TBaustoffDatei k(dir.Pfad());
    // With only one folder given, the user files land in that same folder as the shipped ones.
    EXPECT_EQ(k.Pfad[2], dir.Datei("bs_anw.dat"));
    // Missing files are empty catalogues; their counters stay -1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(k.Oeffnen(i), 0);
        // Zaehler has one slot per file index 0 to 3 and holds the last running id handed out, so
        // -1 means none yet.
        EXPECT_EQ(k.Zaehler[i], -1);
    }
    // DIN and maker elements with the same group and number 3 as the user's later ones; they must
    // keep their numbers when the user file is renumbered.
    ASSERT_EQ(k.Einfuegen(NeuerBaustoff(0, 4, 1, 3, "Kalksandstein")), 1);
    ASSERT_EQ(k.Einfuegen(NeuerBaustoff(1, 4, 1, 3, "Porenbeton")), 1);
    const char* namen[] = {"eins", "zwei", "drei", "vier", "f\xfcnf"};
    for (int nr = 1; nr <= 5; ++nr) {
        ASSERT_EQ(k.Einfuegen(NeuerBaustoff(2, 4, 1, nr, namen[nr - 1])), 1);
    }
    // The first element of a file gets the running id 0.
    EXPECT_EQ(k.Zaehler[0], 0);
    // Five user inserts took running ids 0 to 4, so the counter is 4: the last id given, not the
    // count.
    EXPECT_EQ(k.Zaehler[2], 4);

    // User number 3 goes in front of the old 3, 4, 5; DIN and maker keep their numbers.
    TBaustoff* neu = NeuerBaustoff(2, 4, 1, 3, "Ziegel");
    ASSERT_EQ(k.Einfuegen(neu), 1);
    // The running id comes from the counter (4 + 1 = 5) and does not follow the Nummer 3 it was
    // inserted under.
    EXPECT_EQ(neu->Schluessel.LaufendeNummer, 5);
    EXPECT_EQ(k.Zaehler[2], 5);
    // The old 3, 4, 5 moved to 4, 5, 6 to make room, giving the gapless 1 to 6.
    EXPECT_EQ(Nummern(k, 2), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Nummern(k, 0), (std::vector<int>{3}));
    EXPECT_EQ(Nummern(k, 1), (std::vector<int>{3}));
    // The list is sorted by key: DIN at 0, maker at 1, user numbers 1 and 2 at 2 and 3, Ziegel as
    // 3 at 4, and the renumbered "drei" at 5.
    EXPECT_STREQ(k.Liste[2 + 2]->Name, "Ziegel");
    EXPECT_STREQ(k.Liste[2 + 3]->Name, "drei");

    // Search by key and by name.
    TBaustoff probe;
    // Key number 4 finds "drei" only because insertion renumbered it from 3.
    SchluesselSetzen(probe.Schluessel, 2, 4, 1, 4);
    const TBaustoff* gefunden = k.Liste.Find(&probe);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_STREQ(gefunden->Name, "drei");
    EXPECT_EQ(Namen(k), (std::vector<std::string>{"drei", "eins", "f\xfcnf", "Kalksandstein",
                                                  "Porenbeton", "vier", "Ziegel", "zwei"}));

    // A second catalogue reads the same: DIN first, then the maker's file beside it.
    TBaustoffDatei zweiter(dir.Pfad());
    EXPECT_EQ(zweiter.Oeffnen(0), 0);
    EXPECT_EQ(zweiter.Oeffnen(1), 0);
    // One DIN and one maker element, both from their files on disk.
    EXPECT_EQ(zweiter.Liste.GetItemsInContainer(), 2);
    EXPECT_EQ(zweiter.Oeffnen(2), 0);
    // The counter is read back from the file, not recounted: still 5.
    EXPECT_EQ(zweiter.Zaehler[2], 5);
    EXPECT_EQ(Nummern(zweiter, 2), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Namen(zweiter), Namen(k));
    // Opening the old-entries file touches only its own counter.
    EXPECT_EQ(zweiter.Oeffnen(3), 0);
    // No bs_bak.dat was ever written, so its slot stays -1 while slot 0 keeps the DIN file's 0.
    EXPECT_EQ(zweiter.Zaehler[3], -1);
    EXPECT_EQ(zweiter.Zaehler[0], 0);
}

TEST(KatalogDateien, LoeschenSchreibtJedeBetroffeneDatei) {
    TTestVerzeichnis dir;
    TFensterDatei k(dir.Pfad());
    ASSERT_EQ(k.Oeffnen(1), 0);
    ASSERT_EQ(k.Oeffnen(2), 0);
    TRFenster* hersteller = NeuesFenster(1, 0, 0, 0, "Holz");
    TRFenster* anwender = NeuesFenster(2, 0, 0, 0, "Kunststoff");
    TRFenster* bleibt = NeuesFenster(2, 0, 0, 1, "Alu");
    for (TRFenster* f : {hersteller, anwender, bleibt}) {
        ASSERT_EQ(k.Einfuegen(f), 1);
    }
    TISListImp<TRFenster> auswahl;
    // The catalogue still owns these windows, so the selection must not delete them itself.
    auswahl.OwnsElements(false);
    auswahl.Add(hersteller);
    auswahl.Add(anwender);
    // The selection spans the maker file (1) and the user file (2); the reopen below shows both
    // files were rewritten.
    ASSERT_EQ(k.Loeschen(&auswahl, 2), 1);
    EXPECT_EQ(k.Liste.GetItemsInContainer(), 1);
    EXPECT_EQ(Namen(k), (std::vector<std::string>{"Alu"}));

    // The maker's file lost its window too and does not bring it back.
    TFensterDatei neu(dir.Pfad());
    EXPECT_EQ(neu.Oeffnen(1), 0);
    EXPECT_EQ(neu.Oeffnen(2), 0);
    EXPECT_EQ(Namen(neu), (std::vector<std::string>{"Alu"}));
    // Deleting never lowers a counter: the maker file keeps 0 with no windows left, the user file
    // keeps 1.
    EXPECT_EQ(neu.Zaehler[1], 0);
    EXPECT_EQ(neu.Zaehler[2], 1);
}

TEST(KatalogDateien, BauteilUebernehmenOrdnetNachDerArtEin) {
    TTestVerzeichnis dir;
    TBauteilDatei k(dir.Pfad());
    // Components have only two paths, so catalogue 2 maps to Pfad[1] and Zaehler[1].
    EXPECT_EQ(k.Pfad[0], dir.Datei("bt_qks.dat"));
    EXPECT_EQ(k.Pfad[1], dir.Datei("bt_anw.dat"));
    EXPECT_EQ(k.Oeffnen(0), 1); // components have no DIN file
    ASSERT_EQ(k.Oeffnen(2), 0);
    TRBauteil* wand = NeuesBauteil(2, 0, 0,
                                   "Au\xdf"
                                   "enwand");
    TRBauteil* dach = NeuesBauteil(2, 3, 0, "Flachdach");
    ASSERT_EQ(k.Einfuegen(wand), 1);
    ASSERT_EQ(k.Einfuegen(dach), 1);
    // Two inserts took running ids 0 and 1.
    EXPECT_EQ(k.Zaehler[1], 1);

    // The wall becomes a flat roof: group 4, in front of the other flat roof.
    wand->Bauteilart = 3;
    // After Bauteilart changes, taking the type back re-sorts it: group 4 follows from kind 3, it
    // takes number 0 ahead of the other roof, which shifts to 1, and it draws the new running id
    // 2.
    ASSERT_EQ(k.BauteilUebernehmen(wand), 1);
    EXPECT_EQ(wand->Schluessel.Gruppe, 4);
    EXPECT_EQ(wand->Schluessel.Nummer, 0);
    EXPECT_EQ(dach->Schluessel.Nummer, 1);
    EXPECT_EQ(wand->Schluessel.LaufendeNummer, 2);
    // The element was moved in both lists, not added a second time.
    EXPECT_EQ(k.Liste.GetItemsInContainer(), 2);
    EXPECT_EQ(k.Namensliste.GetItemsInContainer(), 2);

    TBauteilDatei neu(dir.Pfad());
    ASSERT_EQ(neu.Oeffnen(2), 0);
    ASSERT_EQ(neu.Liste.GetItemsInContainer(), 2);
    // On reload the former wall comes first, as group 4 number 0, with its kind and its single
    // section stored.
    EXPECT_EQ(neu.Liste[0]->Schluessel.Gruppe, 4);
    EXPECT_EQ(neu.Liste[0]->Bauteilart, 3);
    EXPECT_EQ(neu.Liste[0]->Flaechenanteile.GetItemsInContainer(), 1);
    EXPECT_EQ(neu.Zaehler[1], 2);
}

TEST(KatalogDateien, EintragNachSchluesselLesen) {
    TTestVerzeichnis dir;
    {
        TBaustoffDatei b(dir.Pfad());
        b.Oeffnen(2);
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 0, "Sand")), 1);
        ASSERT_EQ(b.Einfuegen(NeuerBaustoff(2, 1, 0, 1, "Kies")), 1);
        TFensterDatei f(dir.Pfad());
        f.Oeffnen(1);
        ASSERT_EQ(f.Einfuegen(NeuesFenster(1, 0, 0, 0, "Holz")), 1);
    }
    // A material file cut inside its second record.
    const std::string ganz = DateiAlsText(dir.Datei("bs_anw.dat"));
    // Dropping the last 3 bytes breaks only the second record; the first stays readable.
    TextAlsDatei(dir.Datei("kaputt.dat"), ganz.substr(0, ganz.size() - 3));
    // A folder under a file name, for the -1 case below.
    std::filesystem::create_directory(dir.Datei("ordner.dat"));
    // A header of the older EN_1.00 maker-window format with no records.
    TextAlsDatei(dir.Datei("fnst_en1.dat"), KopfDatei("EN_1.00", DateitypFensterHersteller));

    TBaustoffSchluessel sand, kies, fehlt;
    SchluesselSetzen(sand, 2, 1, 0, 0);
    SchluesselSetzen(kies, 2, 1, 0, 1);
    SchluesselSetzen(fehlt, 2, 1, 0, 9);
    TFensterSchluessel holz, holzBeimAnwender;
    SchluesselSetzen(holz, 1, 0, 0, 0);
    SchluesselSetzen(holzBeimAnwender, 2, 0, 0, 0);
    TBaustoff m;
    EXPECT_EQ(KatalogEintragOeffnen(m, kies, dir.Datei("bs_anw.dat")), 1);
    EXPECT_STREQ(m.Name, "Kies");
    EXPECT_EQ(KatalogEintragOeffnen(m, sand, dir.Datei("bs_anw.dat")), 1);
    EXPECT_STREQ(m.Name, "Sand");
    // A missing key gives 0 and leaves m holding the last record read.
    EXPECT_EQ(KatalogEintragOeffnen(m, fehlt, dir.Datei("bs_anw.dat")), 0);
    EXPECT_STREQ(m.Name, "Kies"); // the last record read
    // A missing file counts as not found (0); a folder in its place is an error (-1).
    EXPECT_EQ(KatalogEintragOeffnen(m, sand, dir.Datei("gibtsnicht.dat")), 0);
    EXPECT_EQ(KatalogEintragOeffnen(m, sand, dir.Datei("ordner.dat")), -1);
    // fnst_qks.dat holds windows, so a material key finds the wrong file type: -1.
    EXPECT_EQ(KatalogEintragOeffnen(m, sand, dir.Datei("fnst_qks.dat")), -1);
    // Sand sits in the intact first record and is found before the cut; Kies lies in the cut
    // record, so that read fails.
    EXPECT_EQ(KatalogEintragOeffnen(m, sand, dir.Datei("kaputt.dat")), 1);
    EXPECT_EQ(KatalogEintragOeffnen(m, kies, dir.Datei("kaputt.dat")), -1);

    TRFenster w;
    EXPECT_EQ(KatalogEintragOeffnen(w, holz, dir.Datei("fnst_qks.dat")), 1);
    EXPECT_STREQ(w.Name, "Holz");
    // The key's catalogue decides which file type is expected.
    EXPECT_EQ(KatalogEintragOeffnen(w, holzBeimAnwender, dir.Datei("fnst_qks.dat")), -1);
    // The EN_1.00 window format, which Oeffnen answers with code 9, is not read here: -1.
    EXPECT_EQ(KatalogEintragOeffnen(w, holz, dir.Datei("fnst_en1.dat")), -1);
}

TEST(KatalogDateien, AeltereFormateGebenIhrenCode) {
    struct Fall {
        int art; // 0 materials, 1 windows, 2 components
        const char* version;
        int erwartet;
    };
    // Each file holds only a header, so the code depends on version and kind alone: 0 for the
    // current EN versions listed, 1 for an unknown version, and older versions' codes differ per
    // kind, e.g. 4.00 gives 5 for materials and components but 7 for windows.
    const Fall faelle[] = {
        {0, "1.00", 3}, {0, "2.00", 3}, {0, "3.00", 4},    {0, "4.00", 5},    {0, "5.00", 7},
        {0, "6.00", 7}, {0, "7.00", 8}, {0, "EN_1.00", 0}, {0, "EN_4.00", 0}, {0, "9.99", 1},
        {1, "1.00", 3}, {1, "2.00", 3}, {1, "3.00", 4},    {1, "4.00", 7},    {1, "5.00", 7},
        {1, "6.00", 7}, {1, "7.00", 8}, {1, "EN_1.00", 9}, {1, "EN_2.00", 0}, {1, "8.00", 1},
        {2, "1.00", 2}, {2, "2.00", 3}, {2, "3.00", 4},    {2, "4.00", 5},    {2, "5.00", 6},
        {2, "6.00", 7}, {2, "7.00", 8}, {2, "EN_1.00", 0}, {2, "EN_3.00", 0}, {2, "0.50", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " " + f.version);
        TTestVerzeichnis dir;
        // Starts at a value no case expects, so a branch that never assigns shows up as a failure.
        int ergebnis = -99;
        if (f.art == 0) {
            TextAlsDatei(dir.Datei("bs_anw.dat"), KopfDatei(f.version, DateitypBaustoffeAnwender));
            ergebnis = TBaustoffDatei(dir.Pfad()).Oeffnen(2);
        } else if (f.art == 1) {
            TextAlsDatei(dir.Datei("fnst_anw.dat"), KopfDatei(f.version, DateitypFensterAnwender));
            ergebnis = TFensterDatei(dir.Pfad()).Oeffnen(2);
        } else {
            TextAlsDatei(dir.Datei("bt_anw.dat"), KopfDatei(f.version, DateitypBauteileAnwender));
            ergebnis = TBauteilDatei(dir.Pfad()).Oeffnen(2);
        }
        EXPECT_EQ(ergebnis, f.erwartet);
    }
}
