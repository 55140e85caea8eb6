#include "model/beschreibung.h"
#include "model/dateikopf.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Kopf(const std::string& version, uint16_t typ) {
    std::string b(512, '\0');
    b.replace(0, 27, "VED Azidurav UzuV Saernholt");
    b.replace(50, 15, "Varevazezoza 95");
    b.replace(80, version.size(), version);
    b[90] = char(typ & 0xFF);
    b[91] = char(typ >> 8);
    return b;
}

std::string Bild(const TBeschreibung& b) {
    return std::string(reinterpret_cast<const char*>(&b), sizeof b);
}

TBeschreibung Beispiel() {
    TBeschreibung b;
    TextKopieren(b.Zeile[2], 50, "Neubau Wohnhaus M\xFCller");
    TextKopieren(b.Zeile[3], 50,
                 "Hauptstra\xDF"
                 "e 1");
    TextKopieren(b.Zeile[24], 50, std::string(60, 'z'));
    TextKopieren(b.Text, sizeof b.Text, "Freitext\r\nzweite Zeile");
    b.Jahr = 2003;
    b.Monat = 11;
    b.Tag = 30;
    return b;
}

TEST(Beschreibung, NeuIstLeerMitDemErstenJanuar2000) {
    TBeschreibung b;
    std::string erwartet(3304, '\0');
    erwartet[3298] = char(0xD0); // 2000
    erwartet[3299] = 0x07;
    erwartet[3300] = 1;
    erwartet[3302] = 1;
    EXPECT_EQ(Bild(b), erwartet);
}

TEST(Beschreibung, DateiHinUndZurueck) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("projekt.pbe");
    const TBeschreibung b = Beispiel();
    ASSERT_TRUE(b.Speichern(pfad));
    const std::string inhalt = DateiAlsText(pfad);
    ASSERT_EQ(inhalt.size(), 3816u);
    EXPECT_EQ(inhalt.substr(0, 512), Kopf("EN_4.00", 20));
    EXPECT_EQ(inhalt.substr(512), Bild(b));

    TBeschreibung gelesen;
    EXPECT_EQ(gelesen.Oeffnen(pfad), 0);
    EXPECT_EQ(Bild(gelesen), Bild(b));
}

TEST(Beschreibung, WelcheDateienGelesenWerden) {
    TTestVerzeichnis dir;
    std::string koerper = Bild(Beispiel());
    std::string ohneEnde = koerper;
    for (size_t i = 0; i < 1250; ++i) // every line and the free text without a zero
        ohneEnde[i] = 'L';
    for (size_t i = 1250; i < 3298; ++i)
        ohneEnde[i] = 'T';
    struct Fall {
        const char* name;
        std::string inhalt;
        int erwartet;
    };
    const Fall faelle[] = {
        {"von der Verwaltung", Kopf("1.00", 20) + koerper, 0},
        {"fremde Version", Kopf("9.99", 20) + koerper, 0},
        {"Projektdatei", Kopf("EN_4.00", 0) + koerper, 1},
        {"zu kurz", Kopf("EN_4.00", 20) + koerper.substr(0, 3303), 1},
        {"nur Kopf", Kopf("EN_4.00", 20), 1},
        {"leer", "", 1},
        {"Texte ohne Ende", Kopf("EN_4.00", 20) + ohneEnde, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string pfad = dir.Datei("d.pbe");
        TextAlsDatei(pfad, f.inhalt);
        TBeschreibung b;
        TextKopieren(b.Zeile[0], 50, "vorher");
        const std::string vorher = Bild(b);
        EXPECT_EQ(b.Oeffnen(pfad), f.erwartet);
        if (f.erwartet == 1) {
            EXPECT_EQ(Bild(b), vorher); // a refused file leaves the record as it was
        } else {
            for (const auto& zeile : b.Zeile)
                EXPECT_LT(strnlen(zeile, 50), 50u);
            EXPECT_LT(strnlen(b.Text, sizeof b.Text), sizeof b.Text);
            EXPECT_EQ(b.Jahr, 2003);
        }
    }
    TBeschreibung b;
    EXPECT_EQ(b.Oeffnen(dir.Datei("fehlt.pbe")), 1);
}

TEST(Beschreibung, MisslungenesSpeichernLaesstDieAlteDatei) {
    TTestVerzeichnis dir;
    const std::string pfad = dir.Datei("p.pbe");
    TextAlsDatei(pfad, "alt");
    EXPECT_FALSE(Beispiel().Speichern(dir.Datei("fehlt/p.pbe")));
    // a folder in the target's place cannot be replaced
    std::filesystem::create_directory(dir.Datei("ordner.pbe"));
    EXPECT_FALSE(Beispiel().Speichern(dir.Datei("ordner.pbe")));
    EXPECT_EQ(DateiAlsText(pfad), "alt");
}

std::string Zeile(int16_t nummer, const std::string& text) {
    std::string b(131, '\0');
    b[0] = char(nummer & 0xFF);
    b[1] = char((nummer >> 8) & 0xFF);
    b.replace(2, text.size(), text);
    return b;
}

TEST(Textzeilen, LesenSchreibenUndKopieren) {
    // three lines, stored out of order; the middle one has no terminating zero
    const std::string z1 = Zeile(5, "f\xFCnf"), z2 = Zeile(-2, std::string(129, 'x')),
                      z3 = Zeile(3, "drei");
    TBinaerLeser leser(z1 + z2 + z3 + "Rest");
    TISListImp<TTextString> liste;
    ASSERT_TRUE(AddTextStringToList(leser, 3, &liste));
    ASSERT_EQ(liste.GetItemsInContainer(), 3);
    EXPECT_EQ(liste[0]->Nummer, -2);
    EXPECT_EQ(std::strlen(liste[0]->Text), 128u);
    EXPECT_STREQ(liste[1]->Text, "drei");
    EXPECT_STREQ(liste[2]->Text, "f\xFCnf");
    EXPECT_EQ(leser.Position(), 3u * 131u);

    TBinaerSchreiber schreiber;
    ASSERT_TRUE(WriteTextStringListToFile(schreiber, 3, &liste));
    std::string z2Abgeschlossen = z2;
    z2Abgeschlossen[130] = '\0';
    EXPECT_EQ(schreiber.Daten(), z2Abgeschlossen + z3 + z1);

    TISListImp<TTextString> kopie;
    kopie.Add(new TTextString);
    InitTextListe(&kopie, &liste);
    ASSERT_EQ(kopie.GetItemsInContainer(), 4);
    TextKopieren(liste[1]->Text, 129, "geaendert");
    EXPECT_STREQ(kopie[2]->Text, "drei"); // copies, not shared lines
    EXPECT_EQ(kopie[1]->Nummer, -1);      // sorted in among the copies
}

TEST(Textzeilen, UnvollstaendigeListen) {
    const std::string zwei = Zeile(1, "a") + Zeile(2, "b");
    struct Fall {
        std::string daten;
        int n;
        bool ok;
        int anzahl;
    };
    const Fall faelle[] = {
        {zwei, 0, true, 0},   {zwei, 2, true, 2},
        {zwei, 3, false, 2},  {zwei + std::string(130, 'x'), 3, false, 2},
        {zwei, -1, false, 0}, {"", 1, false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        TBinaerLeser leser(f.daten);
        TISListImp<TTextString> liste;
        EXPECT_EQ(AddTextStringToList(leser, f.n, &liste), f.ok);
        EXPECT_EQ(liste.GetItemsInContainer(), f.anzahl);
    }
    TISListImp<TTextString> liste;
    liste.Add(new TTextString);
    TBinaerSchreiber schreiber;
    EXPECT_FALSE(WriteTextStringListToFile(schreiber, 2, &liste));
    EXPECT_EQ(schreiber.Groesse(), 0u);
    EXPECT_TRUE(WriteTextStringListToFile(schreiber, 0, &liste));
    EXPECT_EQ(schreiber.Groesse(), 0u);
}

TEST(Textzeilen, GleichheitUndOrdnungNurNachNummer) {
    TTextString a, b;
    a.Nummer = b.Nummer = 7;
    TextKopieren(a.Text, 129, "eins");
    TextKopieren(b.Text, 129, "zwei");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a < b);
    b.Nummer = -1;
    EXPECT_TRUE(b < a);
}

} // namespace
