// Element catalogues when saving fails or a file is damaged: the failure is reported, the
// catalogue and every file stay as they were, and a damaged file is never overwritten from
// what could be read of it.
#include "model/tests/katalog_hilfen.h"
#include "testing/test_hilfen.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <functional>
#include <type_traits>
#include <vector>

namespace {

// The three catalogues behind one interface, each with a user file of two elements.
struct TFall {
    const char* name;
    const char* datei; // the user file
    std::function<void(const std::string&)> anlegen;
    // Opens the user file in a new catalogue: result, elements held, and an attempt to insert
    // a third element and to save.
    struct Ergebnis {
        int oeffnen;
        int elemente;
        int einfuegen;
        int speichern;
        int loeschen;
    };
    std::function<Ergebnis(const std::string&)> pruefen;
    int schadenCode; // what Oeffnen gives for a damaged file
};

template <class Katalog, class Neu> TFall::Ergebnis Pruefen(const std::string& ordner, Neu neu) {
    Katalog k(ordner);
    TFall::Ergebnis e{};
    e.oeffnen = k.Oeffnen(2);
    e.elemente = k.Liste.GetItemsInContainer();
    auto* element = neu(2, 0);
    e.einfuegen = k.Einfuegen(element);
    if (e.einfuegen == 0) {
        delete element;
    }
    e.speichern = k.Speichern(2);
    TISListImp<std::remove_pointer_t<decltype(element)>> auswahl;
    auswahl.OwnsElements(false);
    if (!k.Liste.IsEmpty()) {
        auswahl.Add(k.Liste[0]);
    }
    e.loeschen = k.Loeschen(&auswahl, 2);
    return e;
}

template <class Katalog, class Neu> void Anlegen(const std::string& ordner, Neu neu) {
    Katalog k(ordner);
    ASSERT_EQ(k.Oeffnen(2), 0);
    ASSERT_EQ(k.Einfuegen(neu(2, 0)), 1);
    ASSERT_EQ(k.Einfuegen(neu(2, 1)), 1);
}

auto baustoff = [](int db, int nr) { return NeuerBaustoff(db, 1, 0, nr, "Stoff"); };
auto fenster = [](int db, int nr) { return NeuesFenster(db, 0, 0, nr, "Fenster"); };
auto bauteil = [](int db, int nr) { return NeuesBauteil(db, 0, nr, "Wand"); };

std::vector<TFall> Faelle() {
    return {
        {"Baustoffe", "bs_anw.dat",
         [](const std::string& o) { Anlegen<TBaustoffDatei>(o, baustoff); },
         [](const std::string& o) { return Pruefen<TBaustoffDatei>(o, baustoff); }, 1},
        {"Fenster", "fnst_anw.dat",
         [](const std::string& o) { Anlegen<TFensterDatei>(o, fenster); },
         [](const std::string& o) { return Pruefen<TFensterDatei>(o, fenster); }, 1},
        {"Bauteile", "bt_anw.dat", [](const std::string& o) { Anlegen<TBauteilDatei>(o, bauteil); },
         [](const std::string& o) { return Pruefen<TBauteilDatei>(o, bauteil); }, 1},
    };
}

} // namespace

TEST(KatalogFehlerfaelle, BeschaedigteDateiBleibtUnberuehrt) {
    for (const TFall& f : Faelle()) {
        SCOPED_TRACE(f.name);
        TTestVerzeichnis dir;
        f.anlegen(dir.Pfad());
        const std::string ganz = DateiAlsText(dir.Datei(f.datei));
        // Cut inside the second record, inside the first, inside the counter; a stray byte.
        const std::vector<std::string> kaputt = {
            ganz.substr(0, ganz.size() - 1),
            ganz.substr(0, 516 + 20),
            ganz.substr(0, 514),
            ganz + "x",
        };
        for (const std::string& inhalt : kaputt) {
            SCOPED_TRACE(inhalt.size());
            TextAlsDatei(dir.Datei(f.datei), inhalt);
            const TFall::Ergebnis e = f.pruefen(dir.Pfad());
            EXPECT_EQ(e.oeffnen, f.schadenCode);
            EXPECT_EQ(e.elemente, 0);
            EXPECT_EQ(e.einfuegen, 0);
            EXPECT_EQ(e.speichern, 0);
            EXPECT_EQ(e.loeschen, 0);
            EXPECT_TRUE(DateiAlsText(dir.Datei(f.datei)) == inhalt);
        }
        // A folder in place of the file, and a file of another kind.
        std::filesystem::remove(dir.Datei(f.datei));
        std::filesystem::create_directory(dir.Datei(f.datei));
        EXPECT_EQ(f.pruefen(dir.Pfad()).oeffnen, 1);
        std::filesystem::remove(dir.Datei(f.datei));
        const std::string fremd = KopfDatei("EN_4.00", DateitypProjekt);
        TextAlsDatei(dir.Datei(f.datei), fremd);
        const TFall::Ergebnis e = f.pruefen(dir.Pfad());
        EXPECT_EQ(e.oeffnen, 1);
        EXPECT_EQ(e.einfuegen, 0);
        EXPECT_TRUE(DateiAlsText(dir.Datei(f.datei)) == fremd);

        // The whole file again: read, and open to changes.
        TextAlsDatei(dir.Datei(f.datei), ganz);
        const TFall::Ergebnis gut = f.pruefen(dir.Pfad());
        EXPECT_EQ(gut.oeffnen, 0);
        EXPECT_EQ(gut.elemente, 2);
        EXPECT_EQ(gut.einfuegen, 1);
        EXPECT_EQ(gut.speichern, 1);
        EXPECT_EQ(gut.loeschen, 1);
    }
}

// A damaged user file costs only its own materials: the DIN materials stay usable and open to
// changes, and the damaged file is not written over.
TEST(KatalogFehlerfaelle, BeschaedigteBaustoffdateiKostetNurIhreEintraege) {
    TTestVerzeichnis dir;
    {
        TBaustoffDatei k(dir.Pfad());
        k.Oeffnen(0);
        ASSERT_EQ(k.Einfuegen(NeuerBaustoff(0, 1, 0, 0, "DIN")), 1);
    }
    Anlegen<TBaustoffDatei>(dir.Pfad(), baustoff);
    const std::string din = DateiAlsText(dir.Datei("bs_din.dat"));
    const std::string anw = DateiAlsText(dir.Datei("bs_anw.dat"));
    const std::string kaputt = anw.substr(0, anw.size() - 5);
    TextAlsDatei(dir.Datei("bs_anw.dat"), kaputt);

    TBaustoffDatei k(dir.Pfad());
    ASSERT_EQ(k.Oeffnen(0), 0);
    EXPECT_EQ(k.Liste.GetItemsInContainer(), 1);
    EXPECT_EQ(k.Oeffnen(2), 1);
    ASSERT_EQ(k.Liste.GetItemsInContainer(), 1);
    EXPECT_EQ(k.Namensliste.GetItemsInContainer(), 1);
    EXPECT_STREQ(k.Liste[0]->Name, "DIN");
    EXPECT_TRUE(k.Gesperrt(2));
    EXPECT_FALSE(k.Gesperrt(0));
    EXPECT_EQ(k.Speichern(2), 0);
    EXPECT_TRUE(DateiAlsText(dir.Datei("bs_anw.dat")) == kaputt);
    EXPECT_EQ(k.Speichern(0), 1);
    EXPECT_TRUE(DateiAlsText(dir.Datei("bs_din.dat")) == din);
}

TEST(KatalogFehlerfaelle, MisslungenesSpeichernAendertNichts) {
    TTestVerzeichnis dir;
    TBaustoffDatei k(dir.Pfad());
    k.Oeffnen(2);
    for (int nr = 0; nr < 3; ++nr) {
        ASSERT_EQ(k.Einfuegen(NeuerBaustoff(2, 1, 0, nr, "Stoff")), 1);
    }
    const std::string vorher = DateiAlsText(dir.Datei("bs_anw.dat"));
    TBaustoff* neu = NeuerBaustoff(2, 1, 0, 1, "Neu");
    int einfuegen = -1, speichern = -1, loeschen = -1;
    TISListImp<TBaustoff> auswahl;
    auswahl.OwnsElements(false);
    auswahl.Add(k.Liste[0]);
    {
        TSchreibsperre sperre;
        einfuegen = k.Einfuegen(neu);
        speichern = k.Speichern(2);
        loeschen = k.Loeschen(&auswahl, 2);
    }
    EXPECT_EQ(einfuegen, 0);
    EXPECT_EQ(speichern, 0);
    EXPECT_EQ(loeschen, 0);
    EXPECT_EQ(k.Liste.IndexOf(neu), -1);
    EXPECT_EQ(neu->Schluessel.Nummer, 1);
    EXPECT_EQ(neu->Schluessel.LaufendeNummer, -1);
    delete neu; // the caller still owns it
    EXPECT_EQ(k.Zaehler[2], 2);
    ASSERT_EQ(k.Liste.GetItemsInContainer(), 3);
    EXPECT_EQ(k.Namensliste.GetItemsInContainer(), 3);
    for (int nr = 0; nr < 3; ++nr) {
        EXPECT_EQ(k.Liste[nr]->Schluessel.Nummer, nr);
    }
    EXPECT_TRUE(DateiAlsText(dir.Datei("bs_anw.dat")) == vorher);
    // No temporary file is left behind; beside the file only its lock file.
    std::set<std::string> dateien;
    for (const auto& e : std::filesystem::directory_iterator(dir.Pfad())) {
        dateien.insert(e.path().filename().string());
    }
    EXPECT_EQ(dateien, (std::set<std::string>{"bs_anw.dat", "bs_anw.dat.sperre"}));
}

TEST(KatalogFehlerfaelle, MisslungeneUebernahmeLaesstDenTypImKatalog) {
    TTestVerzeichnis dir;
    TBauteilDatei k(dir.Pfad());
    k.Oeffnen(1);
    TRBauteil* wand = NeuesBauteil(1, 0, 0, "Wand");
    ASSERT_EQ(k.Einfuegen(wand), 1);
    const std::string vorher = DateiAlsText(dir.Datei("bt_qks.dat"));
    wand->Bauteilart = 4;
    int ergebnis = -1;
    {
        TSchreibsperre sperre;
        ergebnis = k.BauteilUebernehmen(wand);
    }
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(k.Liste.IndexOf(wand), 0);
    EXPECT_EQ(k.Namensliste.GetItemsInContainer(), 1);
    EXPECT_EQ(wand->Schluessel.Gruppe, 1);
    EXPECT_EQ(wand->Schluessel.LaufendeNummer, 0);
    EXPECT_EQ(k.Zaehler[0], 0);
    EXPECT_TRUE(DateiAlsText(dir.Datei("bt_qks.dat")) == vorher);
}
