// The ten catalogue files at start-up: their order, the messages for unreadable and old
// files, the conversion of an old file with the name of its backup, and the notice on a file
// system that cannot lock.
#include "main/shell/katalog_start.h"
#include "main/shell/tests/shell_umgebung.h"
#include "model/dateikopf.h"
#include "model/katalog.h"
#include "model/tests/katalog_hilfen.h"
#include "platform/kern/dateisperre.h"
#include "platform/kern/binio.h"
#include "platform/kern/text.h"
#include "upgrade/records/v3.h"

#include <QCoreApplication>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// A catalogue file that has only its header: the version and type given.
void AlteDatei(const std::string& pfad, const char* version, int16_t typ) {
    TDateiKopf kopf;
    TextKopieren(kopf.Version, sizeof kopf.Version, version);
    kopf.Dateityp = typ;
    TBinaerSchreiber s;
    kopf.Schreiben(s);
    ASSERT_TRUE(s.Speichern(pfad));
}

struct TKataloge {
    TKataloge() {
        BaustoffKatalog = new TBaustoffDatei(ProgrammPfad);
        FensterKatalog = new TFensterDatei(ProgrammPfad);
        BauteilKatalog = new TBauteilDatei(ProgrammPfad);
    }
    ~TKataloge() {
        delete BaustoffKatalog;
        delete FensterKatalog;
        delete BauteilKatalog;
        BaustoffKatalog = nullptr;
        FensterKatalog = nullptr;
        BauteilKatalog = nullptr;
    }
};

} // namespace

TEST(KatalogStart, MeldungstabelleDerKonvertierung) {
    struct Fall {
        int code, art, index;
        const char* ext;
        const char* caption;
        const char* text;
    };
    const Fall faelle[] = {
        {4, KATALOG_BAUSTOFF, 2, "BAK", "Baustoff-Datei konvertieren",
         "Die Anwender Baustoff-Datei Version WSVO 3.0 wurde in die Version EnEV 4.0 "
         "konvertiert.\r\nEine Sicherungskopie der Version WSVO 3.0 wurde unter BS_ANW.BAK "
         "gespeichert."},
        {2, KATALOG_BAUTEIL, 1, "100", "Bauteil-Datei konvertieren",
         "Die Hersteller Bauteil-Datei Version WSVO 1.0 wurde in die Version EnEV 4.0 "
         "konvertiert.\r\nEine Sicherungskopie der Version WSVO 1.0 wurde unter BT_QKS.100 "
         "gespeichert."},
        {9, KATALOG_FENSTER, 3, "BAK", "Fenster-Datei konvertieren",
         "Die BAK Fenster-Datei Version EnEV 1.0 wurde in die Version EnEV 4.0 "
         "konvertiert.\r\nEine Sicherungskopie der Version EnEV 1.0 wurde unter FNST_BAK.BAK "
         "gespeichert."},
        {7, KATALOG_BAUSTOFF, 0, "BAK", "Baustoff-Datei konvertieren",
         "Die DIN Baustoff-Datei Version WSVO 6.0 wurde in die Version EnEV 4.0 "
         "konvertiert.\r\nEine Sicherungskopie der Version 6.0 wurde unter BS_DIN.BAK "
         "gespeichert."},
        {8, KATALOG_FENSTER, 1, "101", "Fenster-Datei konvertieren",
         "Die Hersteller Fenster-Datei Version WSVO 7.0 wurde in die Version EnEV 4.0 "
         "konvertiert.\r\nEine Sicherungskopie der Version 7.0 wurde unter FNST_QKS.101 "
         "gespeichert."},
        {5, KATALOG_BAUTEIL, 2, "BAK", "Bauteil-Datei konvertieren",
         "Die Anwender Bauteil-Datei Version WSVO 4.0 wurde in die Version EnEV 4.0 "
         "konvertiert.\r\nEine Sicherungskopie der Version WSVO 4.0 wurde unter BT_ANW.BAK "
         "gespeichert."},
    };
    for (const Fall& f : faelle) {
        TKatalogMeldung m = KatalogKonvertierMeldung(f.code, f.art, f.index, f.ext);
        EXPECT_EQ(AnsiNachUtf8(m.caption), f.caption) << f.code;
        EXPECT_EQ(AnsiNachUtf8(m.text), f.text) << f.code;
    }
}

TEST(KatalogStart, MeldungEinerUnlesbarenDatei) {
    TKatalogMeldung m = KatalogFehlerMeldung(KATALOG_BAUSTOFF, 1);
    EXPECT_EQ(AnsiNachUtf8(m.caption), "Hersteller Baustoff-Datei");
    EXPECT_EQ(AnsiNachUtf8(m.text),
              "Fehler bei Hersteller Baustoff-Datei öffnen\r\n- Zu viele Dateien offen oder\n- "
              "Falsches Datei-Format\r\nHersteller Baustoff-Datei steht nicht zur Verfügung!");
}

TEST(KatalogStart, KonverterNurWoDieTabelleEinenHat) {
    EXPECT_FALSE(KatalogKonvertierbar(2, KATALOG_BAUSTOFF));
    EXPECT_FALSE(KatalogKonvertierbar(6, KATALOG_BAUSTOFF));
    EXPECT_FALSE(KatalogKonvertierbar(9, KATALOG_BAUSTOFF));
    EXPECT_TRUE(KatalogKonvertierbar(9, KATALOG_FENSTER));
    EXPECT_FALSE(KatalogKonvertierbar(5, KATALOG_FENSTER));
    for (int code = 2; code <= 8; ++code) {
        EXPECT_TRUE(KatalogKonvertierbar(code, KATALOG_BAUTEIL)) << code;
    }
    EXPECT_FALSE(KatalogKonvertierbar(9, KATALOG_BAUTEIL));
}

// All files current or missing: no message; the order of the reads is that of the files.
TEST(KatalogStart, FehlendeDateienOhneMeldung) {
    TShellUmgebung umgebung;
    TKataloge kataloge;
    TMessageBoxProtokoll boxen;
    KatalogeLesen(nullptr);
    EXPECT_TRUE(boxen.Aufrufe().empty());
    EXPECT_EQ(BaustoffKatalog->Liste.GetItemsInContainer(), 0);
}

// An old user material file (format 3.00): the converter runs, renames the old file to its
// backup, and the user is told where the backup lies. The converted file is read again.
TEST(KatalogStart, AlteAnwenderBaustoffdateiWirdKonvertiert) {
    TShellUmgebung umgebung;
    AlteDatei(umgebung.daten + "/bs_anw.dat", "3.00", DateitypBaustoffeAnwender);
    TKataloge kataloge;
    std::vector<std::string> aufrufe;
    TKatalogKonverter vorher =
        SetKatalogKonverter([&](int code, int art, int index, char* ext, std::size_t n) {
            aufrufe.push_back(std::to_string(code) + "/" + std::to_string(art) + "/" +
                              std::to_string(index));
            std::filesystem::rename(umgebung.daten + "/bs_anw.dat", umgebung.daten + "/bs_anw.BAK");
            TextKopieren(ext, n, "BAK");
            return true;
        });
    TMessageBoxProtokoll boxen;
    KatalogeLesen(nullptr);
    SetKatalogKonverter(std::move(vorher));
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"4/0/2"}));
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].caption), "Baustoff-Datei konvertieren");
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
              "Die Anwender Baustoff-Datei Version WSVO 3.0 wurde in die Version EnEV 4.0 "
              "konvertiert.\r\nEine Sicherungskopie der Version WSVO 3.0 wurde unter BS_ANW.BAK "
              "gespeichert.");
    EXPECT_EQ(boxen.Aufrufe()[0].type & MB_ICONMASK, UINT(MB_ICONWARNING));
}

// Without a converter an old file is reported as not available and stays closed; the other
// files are read and the start goes on. A damaged file gets the same message.
TEST(KatalogStart, OhneKonverterUndBeschaedigt) {
    TShellUmgebung umgebung;
    AlteDatei(umgebung.daten + "/fnst_bak.dat", "EN_1.00", DateitypFensterSicherung);
    TextAlsDatei(umgebung.daten + "/bt_qks.dat", "kein Katalog");
    TKataloge kataloge;
    TKatalogKonverter vorher = SetKatalogKonverter(nullptr);
    TMessageBoxProtokoll boxen;
    KatalogeLesen(nullptr);
    SetKatalogKonverter(std::move(vorher));
    ASSERT_EQ(boxen.Aufrufe().size(), 2u);
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].caption), "BAK Fenster-Datei");
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[1].caption), "Hersteller Bauteil-Datei");
    EXPECT_TRUE(FensterKatalog->Gesperrt(3));
    EXPECT_TRUE(std::filesystem::exists(umgebung.daten + "/fnst_bak.dat"));
}

// A converter that fails: the file is reported as not available, never as converted.
TEST(KatalogStart, GescheiterteKonvertierungMeldetKeinenErfolg) {
    TShellUmgebung umgebung;
    AlteDatei(umgebung.daten + "/bs_qks.dat", "7.00", DateitypBaustoffeHersteller);
    TKataloge kataloge;
    TKatalogKonverter vorher =
        SetKatalogKonverter([](int, int, int, char*, std::size_t) { return false; });
    TMessageBoxProtokoll boxen;
    KatalogeLesen(nullptr);
    SetKatalogKonverter(std::move(vorher));
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].caption), "Hersteller Baustoff-Datei");
}

// The upgrade library's converter, installed at start: an old user material file is converted,
// its backup named, and its element is in the catalogue once; an old backup catalogue of a
// version whose conversion has no backup index is left alone, closed and without a message.
TEST(KatalogStart, StandardkonverterWandeltUmUndLaesstSicherungskatalogeStehen) {
    TShellUmgebung umgebung;
    {
        TDateiKopf kopf;
        TextKopieren(kopf.Version, sizeof kopf.Version, "3.00");
        kopf.Dateityp = DateitypBaustoffeAnwender;
        TBinaerSchreiber s;
        kopf.Schreiben(s);
        s.Schreibe(std::int32_t(6));
        TBaustoffVersion3 b;
        b.Schluessel.Datenbank = 2;
        b.Schluessel.Gruppe = 4;
        TextKopieren(b.Name, sizeof b.Name, "Altstoff");
        b.Speichern(s);
        ASSERT_TRUE(s.Speichern(umgebung.daten + "/bs_anw.dat"));
    }
    AlteDatei(umgebung.daten + "/bs_bak.dat", "2.00", DateitypBaustoffeSicherung);
    const std::string bak = DateiAlsText(umgebung.daten + "/bs_bak.dat");
    TKataloge kataloge;
    TMessageBoxProtokoll boxen;
    KatalogeLesen(nullptr);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
              "Die Anwender Baustoff-Datei Version WSVO 3.0 wurde in die Version EnEV 4.0 "
              "konvertiert.\r\nEine Sicherungskopie der Version WSVO 3.0 wurde unter BS_ANW.BAK "
              "gespeichert.");
    ASSERT_EQ(BaustoffKatalog->Liste.GetItemsInContainer(), 1);
    EXPECT_STREQ(BaustoffKatalog->Liste[0]->Name, "Altstoff");
    EXPECT_EQ(BaustoffKatalog->Zaehler[2], 6);
    EXPECT_FALSE(BaustoffKatalog->Gesperrt(2));
    EXPECT_TRUE(std::filesystem::exists(umgebung.daten + "/bs_anw.BAK"));
    EXPECT_TRUE(BaustoffKatalog->Gesperrt(3));
    EXPECT_EQ(DateiAlsText(umgebung.daten + "/bs_bak.dat"), bak);
}

// A user catalogue cut short, foreign or empty, and a shipped one that is foreign: the start
// names the file, the cause the catalogue found and what the user can do, and the file stays
// closed and as it was.
TEST(KatalogStart, UnbrauchbareDateiNenntDateiGrundUndAbhilfe) {
    std::string katalogdatei;
    {
        TTestVerzeichnis dir;
        TBaustoffDatei b(dir.Pfad());
        ASSERT_EQ(b.Oeffnen(2), 0);
        for (int nr = 0; nr < 2; ++nr) {
            auto* m = new TBaustoff;
            m->Schluessel.Datenbank = 2;
            m->Schluessel.Gruppe = 1;
            m->Schluessel.Nummer = int16_t(nr);
            TextKopieren(m->Name, sizeof m->Name, "Stoff");
            ASSERT_EQ(b.Einfuegen(m), 1);
        }
        katalogdatei = DateiAlsText(dir.Datei("bs_anw.dat"));
    }
    const std::string eigene =
        "Ersetzen Sie die Datei durch eine Sicherungskopie oder benennen Sie sie um und starten "
        "Sie das Programm neu; ohne die Datei beginnt dieser Katalog leer. Bis dahin wird die "
        "Datei nicht überschrieben.";
    struct Fall {
        const char* datei;
        std::string inhalt;
        const char* titel;
        const char* grund;
        std::string abhilfe;
    } const faelle[] = {
        {"bs_anw.dat", katalogdatei.substr(0, katalogdatei.size() - 10), "Anwender Baustoff-Datei",
         "Die Datei ist beschädigt: sie endet zu früh (in einem Katalogeintrag).", eigene},
        {"bs_anw.dat", "kein Katalog", "Anwender Baustoff-Datei",
         "Die Datei ist keine Datei dieses Programms oder von anderer Art.", eigene},
        {"bs_anw.dat", "", "Anwender Baustoff-Datei",
         "Die Datei ist beschädigt: sie endet zu früh (im Dateikopf).", eigene},
        {"bt_qks.dat", "kein Katalog", "Hersteller Bauteil-Datei",
         "Die Datei ist keine Datei dieses Programms oder von anderer Art.",
         "Die Datei gehört zur Installation: installieren Sie das Programm erneut."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + " " + std::to_string(f.inhalt.size()));
        TShellUmgebung umgebung;
        const std::string pfad = umgebung.daten + "/" + f.datei;
        TextAlsDatei(pfad, f.inhalt);
        TKataloge kataloge;
        TMessageBoxProtokoll boxen;
        KatalogeLesen(nullptr);
        ASSERT_EQ(boxen.Aufrufe().size(), 1u);
        EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].caption), f.titel);
        EXPECT_EQ(AnsiNachUtf8(boxen.Aufrufe()[0].text),
                  std::string("Fehler bei ") + f.titel + " öffnen\r\nDatei: " + pfad + "\n" +
                      f.grund + "\n" + f.abhilfe + "\r\n" + f.titel +
                      " steht nicht zur Verfügung!");
        EXPECT_EQ(DateiAlsText(pfad), f.inhalt);
    }
}

// The user's catalogues on a file system that cannot lock: the user is told at start, before
// any change, once for the folder; a change afterwards tells nothing more, and nothing is told
// from inside its write.
TEST(KatalogStart, OhneDateisperreVorDerErstenAenderungGesagt) {
    TShellUmgebung umgebung;
    {
        TBauteilDatei d(umgebung.daten);
        ASSERT_EQ(d.Oeffnen(2), 0);
        TRBauteil* t = EinschichtigeWand(0, "Vorher");
        ASSERT_EQ(d.Einfuegen(t), 1);
    }
    TKataloge kataloge;
    const TSperrAufruf vorher = SperrAufrufSetzen([](int, int) {
        errno = ENOLCK;
        return -1;
    });
    TMessageBoxProtokoll boxen;
    KatalogeLesen(nullptr);
    ASSERT_EQ(boxen.Aufrufe().size(), 1u);
    const std::string text = AnsiNachUtf8(boxen.Aufrufe()[0].text);
    EXPECT_NE(text.find("Im Ordner „" + umgebung.daten + "“ können Dateien nicht gesperrt werden"),
              std::string::npos)
        << text;
    TRBauteil* t = EinschichtigeWand(0, "Danach");
    EXPECT_EQ(BauteilKatalog->Einfuegen(t), 1);
    QCoreApplication::processEvents();
    SperrAufrufSetzen(vorher);
    EXPECT_EQ(boxen.Aufrufe().size(), 1u);
}
