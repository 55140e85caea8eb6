/*
 * Tests the profile functions on INI files. Sections and keys are matched without regard to case,
 * a changed value is rewritten in its place while the rest of the file keeps its bytes, and null
 * keys or values list or delete. Results are cut to the buffer, and bare file names and the user
 * data folder come from the set folders and the environment.
 */
#include "platform/kern/profile.h"
#include "platform/kern/text.h"
#include "testing/test_hilfen.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(Profil, EinSchluesselWirdAnOrtUndStelleNeuGeschrieben) {
    TTestVerzeichnis tmp;
    std::string datei = tmp.Datei("layout.ini");
    std::string kopf = Utf8NachAnsi("[Kopf/Fußzeile]\n");
    TextAlsDatei(datei, kopf + "Schrift=0,0,0,400\nFarbe=255\n\n[Andere]\nA=1\n");

    char buf[64];
    std::string sektion = Utf8NachAnsi("kopf/fusszeile"); // not the same: ß is no ss here
    // A missed section copies the default and returns its length, four for "leer".
    EXPECT_EQ(
        GetPrivateProfileString(sektion.c_str(), "Schrift", "leer", buf, sizeof buf, datei.c_str()),
        4u);
    EXPECT_STREQ(buf, "leer");

    // Upper case matches the stored section and key, the ß being compared as itself.
    std::string richtig = Utf8NachAnsi("KOPF/FUßZEILE");
    GetPrivateProfileString(richtig.c_str(), "schrift", "", buf, sizeof buf, datei.c_str());
    EXPECT_STREQ(buf, "0,0,0,400");

    ASSERT_TRUE(WritePrivateProfileString(richtig.c_str(), "FARBE", "0,128,0", datei.c_str()));
    // Only the value is replaced: the key keeps its stored spelling and the file keeps its LF line
    // ends.
    EXPECT_EQ(DateiAlsText(datei), kopf + "Schrift=0,0,0,400\nFarbe=0,128,0\n\n[Andere]\nA=1\n");

    // A new key goes at the end of its section, found here without regard to case; backslash and
    // semicolon are stored as given.
    ASSERT_TRUE(WritePrivateProfileString("andere", "B", "x\\y;z", datei.c_str()));
    EXPECT_EQ(DateiAlsText(datei),
              kopf + "Schrift=0,0,0,400\nFarbe=0,128,0\n\n[Andere]\nA=1\nB=x\\y;z\n");
    EXPECT_EQ(GetPrivateProfileInt("Andere", "A", 7, datei.c_str()), 1u);
    EXPECT_EQ(GetPrivateProfileInt("Andere", "fehlt", 7, datei.c_str()), 7u);
}

TEST(Profil, ListenLoeschenUndNeueDatei) {
    TTestVerzeichnis tmp;
    std::string datei = tmp.Datei("neu.ini");
    ASSERT_TRUE(WritePrivateProfileString("S1", "a", "1", datei.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("S1", "b", "2", datei.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("S2", "c", "3", datei.c_str()));
    // A file made from nothing gets CRLF line ends, with sections in the order first written.
    EXPECT_EQ(DateiAlsText(datei), "[S1]\r\na=1\r\nb=2\r\n[S2]\r\nc=3\r\n");

    char buf[32];
    DWORD n = GetPrivateProfileString("S1", nullptr, "", buf, sizeof buf, datei.c_str());
    // With a null key the names come null-terminated, closed by one more null; n counts up to the
    // last name's terminator, so n + 1 bytes cover the list.
    EXPECT_EQ(std::string(buf, n + 1), std::string("a\0b\0\0", 5));
    n = GetPrivateProfileString(nullptr, nullptr, "", buf, sizeof buf, datei.c_str());
    EXPECT_EQ(std::string(buf, n + 1), std::string("S1\0S2\0\0", 7));

    ASSERT_TRUE(WritePrivateProfileString("S1", "a", nullptr, datei.c_str()));
    // A null value deletes one key, a null key deletes the whole section with its header.
    ASSERT_TRUE(WritePrivateProfileString("S2", nullptr, nullptr, datei.c_str()));
    EXPECT_EQ(DateiAlsText(datei), "[S1]\r\nb=2\r\n");

    char kurz[4];
    GetPrivateProfileString("S1", "b", "", kurz, sizeof kurz, datei.c_str());
    EXPECT_STREQ(kurz, "2");
    // A value longer than the buffer is cut to three characters plus the terminator.
    GetPrivateProfileString("S1", "x", "abcdef", kurz, sizeof kurz, datei.c_str());
    EXPECT_STREQ(kurz, "abc");
}

TEST(Profil, DateinameOhneOrdnerLiegtImKonfigurationsordner) {
    TTestVerzeichnis tmp;
    WindowsVerzeichnisSetzen(tmp.Pfad());
    TProfile p("Fenster", "gebplan.ini");
    EXPECT_TRUE(p.WriteInt("Breite", -12));
    EXPECT_EQ(p.GetInt("breite", 0), -12);
    EXPECT_EQ(DateiAlsText(tmp.Datei("gebplan.ini")), "[Fenster]\r\nBreite=-12\r\n");
    WindowsVerzeichnisSetzen("");
}

TEST(Profil, BenutzerDatenLiegenUnterXdgDataHome) {
    // The environment is saved and put back at the end, since setenv changes it for every later
    // test in the process.
    const char* vorherDaten = std::getenv("XDG_DATA_HOME");
    const std::string daten = vorherDaten ? vorherDaten : "";
    const char* vorherHome = std::getenv("HOME");
    const std::string home = vorherHome ? vorherHome : "";

    setenv("XDG_DATA_HOME", "/tmp/daten", 1);
    EXPECT_EQ(BenutzerDatenVerzeichnis(), "/tmp/daten/kolviren");
    // Unset or empty: the XDG default under the home folder.
    TTestVerzeichnis anna;
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", anna.Pfad().c_str(), 1);
    EXPECT_EQ(BenutzerDatenVerzeichnis(), anna.Pfad() + "/.local/share/kolviren");
    // A folder from the environment comes in as a path of the suite (Windows-1252).
    setenv("XDG_DATA_HOME", "/tmp/M\xC3\xBCller", 1);
    EXPECT_EQ(BenutzerDatenVerzeichnis(), "/tmp/M\xFCller/kolviren");

    if (vorherDaten) {
        setenv("XDG_DATA_HOME", daten.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    if (vorherHome) {
        setenv("HOME", home.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
}
